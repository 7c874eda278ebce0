// The texts of the input forms' figures in the suite's fonts: no two of them overlap (nor a text
// and a box or a button), no line of a figure (its arrows above all) runs through one, and no
// box stands on a figure's outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input_fixture.h"
#include "pages/text_fit.h"
#include "ui/controls.h"

namespace kvt::inputs {
namespace {

using testing::InputSuite;

struct Ink {
  ui::Rect box;
  std::string text;
};

// Where a label's words stand on the form: its first line from its top left corner, each line as
// wide as its words, as many lines as they wrap to within the label's width.
Ink inkOf(const ui::Label& l) {
  const ui::Font& font = l.font();
  std::vector<std::string> lines = l.wordWrap()
                                       ? pages::wrapText(font, l.caption(), l.width())
                                       : std::vector<std::string>{l.caption()};
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, pages::textWidth(font, line));
  return {{l.left(), l.top(), widest, pages::drawnLineHeight(font) * lines.size()}, l.caption()};
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Whether the segment passes through the inside of the box (clipped as Liang and Barsky do).
bool crosses(double x1, double y1, double x2, double y2, const ui::Rect& r) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x1 - r.left, r.left + r.width - x1, y1 - r.top, r.top + r.height - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t0 < t1;
}

TEST(InputFigures, NoTwoTextsOverlapAndNoLineRunsThroughOne) {
  for (const char* name : {"CMFFRM", "earthldfrm"}) {
    SCOPED_TRACE(name);
    InputSuite s;
    EngineInputForm& f = s.show(name);
    std::vector<Ink> texts;
    std::vector<const ui::Line*> lines;
    std::vector<Ink> outlines;
    for (const ui::Control* c : f.controls()) {
      if (!c->effectivelyVisible()) continue;
      if (c->kind() == ui::ControlKind::Label) {
        const auto& l = static_cast<const ui::Label&>(*c);
        if (!l.caption().empty()) texts.push_back(inkOf(l));
      } else if (c->kind() == ui::ControlKind::Line) {
        lines.push_back(static_cast<const ui::Line*>(c));
      } else if (c->kind() == ui::ControlKind::Shape) {
        outlines.push_back({{c->left(), c->top(), c->width(), c->height()}, c->fullName()});
      } else if (c->kind() == ui::ControlKind::TextBox ||
                 c->kind() == ui::ControlKind::CommandButton) {
        texts.push_back({{c->left(), c->top(), c->width(), c->height()}, c->name()});
      }
    }
    // Nor does a box or a button stand on a figure's outline.
    for (const Ink& o : outlines)
      for (const Ink& t : texts)
        if (f.controlNamed(t.text)) {
          EXPECT_FALSE(overlap(o.box, t.box)) << t.text << " stands on " << o.text;
        }
    ASSERT_GT(texts.size(), 10u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(overlap(texts[i].box, texts[j].box))
            << "\"" << texts[i].text << "\" and \"" << texts[j].text << "\"";
      for (const ui::Line* l : lines)
        EXPECT_FALSE(crosses(l->X1(), l->Y1(), l->X2(), l->Y2(), texts[i].box))
            << "a line from (" << l->X1() << ", " << l->Y1() << ") to (" << l->X2() << ", "
            << l->Y2() << ") runs through \"" << texts[i].text << "\"";
    }
  }
}

}  // namespace
}  // namespace kvt::inputs
