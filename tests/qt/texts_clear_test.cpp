// Texts that can be read: on the pages named here no caption, button or box lies over another
// one, measured with this machine's fonts in real (offscreen) Qt windows. Captions fit their own
// boxes (the caption-fit test), so boxes that keep apart keep their texts apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qt_suite.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace {

bool carriesText(const ui::Control& c) {
  switch (c.kind()) {
    case ui::ControlKind::Label:
      return !c.state().text.empty();
    case ui::ControlKind::CommandButton:
    case ui::ControlKind::TextBox:
    case ui::ControlKind::RichTextBox:
    case ui::ControlKind::OptionButton:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::ListBox:
      return true;
    default:
      return false;
  }
}

ui::Rect onForm(const ui::Control& c) {
  ui::Rect r = c.rect();
  for (const ui::Control* k = c.container(); k; k = k->container()) {
    r.left += k->left();
    r.top += k->top();
  }
  return r;
}

// The pairs of text-bearing controls of a shown form whose boxes overlap.
std::vector<std::string> overlaps(ui::Form& f) {
  std::vector<const ui::Control*> shown;
  for (const ui::Control* c : f.controls())
    if (c->effectivelyVisible() && carriesText(*c)) shown.push_back(c);
  std::vector<std::string> found;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const ui::Rect a = onForm(*shown[i]), b = onForm(*shown[j]);
      const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                         a.top + a.height <= b.top || b.top + b.height <= a.top;
      if (!apart)
        found.push_back(shown[i]->fullName() + " \"" + shown[i]->state().text + "\" and " +
                        shown[j]->fullName() + " \"" + shown[j]->state().text + "\"");
    }
  return found;
}

TEST(TextsClear, NoTextLiesOverAnotherOnThesePages) {
  QtSuite suite;
  for (const char* name :
       {"BEAMGRAPHFRM", "QTYMASONARYFRM", "TORSIONALFRM", "STIRRUPTORSIONFRM", "BONDSTRESSFRM",
        "slendercolfrm", "ECCENTRICFRM", "STRAPFOOTFRM", "RTWALLTUTORIALFRM", "YLINEFRM",
        "SLABONTWOTHREEEDGEFRM", "DEFLECTIONFRM", "FIXEDMOMENTFRM", "SHEARWALLFRM",
        "CALCRACKWIDTHFRM", "EFFECTIVEIFRM", "SHEARWALLSHEARFRM", "BEAMDOUBLYFRM",
        "TBEAMDOUBLYFRM", "DDMFRM", "BONDFRM", "FOLDEDSTAIRFRM"}) {
    ui::Form& f = *ui::forms().find(name);
    f.Show();
    for (const std::string& o : overlaps(f)) ADD_FAILURE() << name << ": " << o;
    f.Unload();
  }
}

// The lines a page writes once it has worked a case (the bond page's anchorage check, the crack
// page's verdict on a tension typed) lie over no caption, button or box either, in their longest
// form.
TEST(TextsClear, NoTextLiesOverAnotherOnceTheChecksAreWritten) {
  QtSuite suite;
  struct Page {
    const char* name;
    const char* option;
    std::vector<std::pair<const char*, const char*>> values;
  } const pages[] = {
      {"BONDSTRESSFRM", "Option1",
       {{"Text1", "4"}, {"Text2", "300"}, {"Text3", "20"}, {"Text4", "500"}, {"Text5", "20"},
        {"Text6", "400"}, {"Text7", "10"}, {"Text8", "700"}}},
      {"CALCRACKWIDTHFRM", "Option3",
       {{"Text1", "300"}, {"Text2", "25"}, {"Text3", "415"}, {"Text4", "12"}, {"Text5", "150"},
        {"Text6", "754"}, {"Text8", "200"}, {"Text9", "160"}, {"Text10", "1000"},
        {"Text11", "30"}, {"Text14", "0.123456"}}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.name);
    ui::Form& f = *ui::forms().find(p.name);
    f.Show();
    f.controlNamed(p.option)->userClick();
    for (auto [box, text] : p.values) static_cast<ui::TextBox*>(f.controlNamed(box))->setText(text);
    f.controlNamed("Command1")->userClick();
    std::size_t written = 0;
    for (const ui::Control* c : f.controls())
      if (c->kind() == ui::ControlKind::Label && c->effectivelyVisible() &&
          (c->state().text.find("PASS") != std::string::npos ||
           c->state().text.find("FAILS") != std::string::npos))
        ++written;
    EXPECT_GT(written, 0u) << "no check was written";
    for (const std::string& o : overlaps(f)) ADD_FAILURE() << p.name << ": " << o;
    f.Unload();
  }
}

}  // namespace
