// The information pages as windows: opening a page from a page, notes, closing labels, the icon,
// the suite's mark under a figure, and the reading of the descriptions themselves.
#include <gtest/gtest.h>

#include <string>

#include "../app/suite.h"
#include "pages/info_page.h"
#include "pages/page_loader.h"
#include "ui/controls.h"

namespace {

using kvt::pages::InfoPage;
using kvt::testing::Suite;

InfoPage& page(Suite& s, const std::string& name) {
  return s.form<InfoPage>(name);
}

ui::Control& control(ui::Form& f, const std::string& name) {
  ui::Control* c = f.controlNamed(name);
  if (!c) throw std::runtime_error("no control " + name + " on " + f.name());
  return *c;
}

int textsOf(const ui::Surface& s, const std::string& text, ui::Color colour) {
  int n = 0;
  for (const ui::DrawOp& op : s.displayList())
    if (op.kind == ui::DrawOp::Kind::Text && op.text() == text && op.color == colour) ++n;
  return n;
}

TEST(InfoPage, AButtonOpensItsPageModallyOverThePageAndItComesBackAsItWas) {
  Suite s;
  InfoPage& slab = page(s, "SLABINFORMATIONFRM");
  slab.Show();
  ui::Form* owner = nullptr;
  s->onModal("MODIFACTORFRM", [&](ui::Form& f) { owner = f.owner(); });
  s->click(control(slab, "Command1"));
  EXPECT_EQ(s->modalForms(), std::vector<std::string>{"MODIFACTORFRM"});
  EXPECT_EQ(owner, &slab);
  EXPECT_TRUE(slab.visible());
  EXPECT_FALSE(s.loaded("MODIFACTORFRM"));
  // "Note" beside item 9 opens a page, the one beside item 2 a message box.
  s->onModal("REVIEWLSMFRM", [](ui::Form&) {});
  s->click(control(slab, "Command5"));
  EXPECT_EQ(s->modalForms().back(), "REVIEWLSMFRM");
}

TEST(InfoPage, ANoteShowsItsTextWithOnlyAnOkAndThePageStaysUsable) {
  Suite s;
  InfoPage& beam = page(s, "BEAMINFORMATIONFRM");
  beam.Show();
  s->expectMsgBox(
      "The code specifies limits to the maximum spacing to ensure that every potential diagonal "
      "crack is intercepted by atleast one stirrup");
  s->click(control(beam, "Command6"));
  s->verifyAllShown();
  EXPECT_TRUE(beam.visible());
  EXPECT_TRUE(beam.enabled());
}

TEST(InfoPage, OnlyTheClosingLabelClosesThePage) {
  Suite s;
  struct Case {
    const char* page;
    const char* closing;
    const char* other;
  };
  for (Case c : {Case{"SLABINFORMATIONFRM", "Label4", "Label3"},
                 Case{"BEAMINFORMATIONFRM", "Label8", "Label7"}}) {
    InfoPage& p = page(s, c.page);
    p.Show();
    s->click(control(p, c.other));
    EXPECT_TRUE(p.loaded()) << c.page;
    s->click(control(p, c.closing));
    EXPECT_FALSE(p.loaded()) << c.page;
  }
}

TEST(InfoPage, APageOpensCompleteWithoutTheProgramIconAndLooksTheSameEachTime) {
  Suite s(false);  // no logo.ico in the program folder
  InfoPage& p = page(s, "FLATSLABINFORMATIONFRM");
  p.Show();
  EXPECT_TRUE(p.visible());
  EXPECT_TRUE(s->msgBoxTexts().empty());
  EXPECT_EQ(p.icon(), nullptr);  // the standard window icon
  size_t drawn = p.figure(0).displayList().size();
  EXPECT_GT(drawn, 20u);
  p.Unload();
  p.Show();
  EXPECT_EQ(p.figure(0).displayList().size(), drawn);
  // A page without a load step shows the icon stored with it.
  InfoPage& figure = page(s, "YIELDLINE1FRM");
  figure.Show();
  ASSERT_NE(figure.icon(), nullptr);
  EXPECT_FALSE(figure.icon()->empty());
}

TEST(InfoPage, APageTakesTheProgramIconWhenItHasALoadStep) {
  Suite s;
  InfoPage& p = page(s, "FLATSLABINFORMATIONFRM");
  p.Show();
  ASSERT_NE(p.icon(), nullptr);
  EXPECT_EQ(p.icon()->format, "ico");
}

TEST(InfoPage, TheSuitesMarkLiesUnderTheFiguresThatCarryIt) {
  Suite s;
  InfoPage& marked = page(s, "UNBALANCEDMFRM");
  marked.Show();
  const ui::PictureBox& picture = marked.figure(0);
  EXPECT_EQ(textsOf(picture, "K V T PROGRAMS", kvt::pages::kMarkColour), 1);
  ASSERT_GE(picture.displayList().size(), 4u);
  for (int i = 0; i < 3; ++i) {  // two posts and the lintel, first, so the drawing lies on them
    EXPECT_EQ(picture.displayList()[i].kind, ui::DrawOp::Kind::Box);
    EXPECT_TRUE(picture.displayList()[i].filled);
    EXPECT_EQ(picture.displayList()[i].color, kvt::pages::kMarkColour);
  }
  InfoPage& curvature = page(s, "curvaturefrm");
  curvature.Show();
  EXPECT_EQ(textsOf(curvature.figure(0), "KVT PROGRAMS", kvt::pages::kMarkColour), 1);
  InfoPage& unmarked = page(s, "tablefrm");
  unmarked.Show();
  EXPECT_EQ(textsOf(unmarked.figure(0), "K V T PROGRAMS", kvt::pages::kMarkColour), 0);
}

TEST(InfoPage, AButtonDoesNothingWhenItsPageIsAlreadyOnScreen) {
  Suite s;
  ui::forms().find("MODIFACTORFRM")->Show();  // as an opener that shows it modeless
  InfoPage& slab = page(s, "SLABINFORMATIONFRM");
  slab.Show();
  s->click(control(slab, "Command1"));
  EXPECT_TRUE(s->modalForms().empty());
}

TEST(InfoPage, ALabelWithItsRowButtonStandsBesideIt) {
  Suite s;
  InfoPage& slab = page(s, "SLABINFORMATIONFRM");
  ui::Control& note = control(slab, "Command4");
  ui::Control& item = control(slab, "Label3");  // item 2, whose row the button ends
  EXPECT_EQ(note.top(), item.top());
  EXPECT_LT(item.left() + item.width(), note.left());
  EXPECT_EQ(static_cast<ui::Label&>(item).caption().rfind("2) ", 0), 0u);
}

// ---- the description files ------------------------------------------------------------------

std::string readError(const std::string& text) {
  try {
    kvt::pages::readPages(text, "test.page");
  } catch (const kvt::pages::PageSyntaxError& e) {
    return e.what();
  }
  return {};
}

TEST(PageDescriptions, AFaultNamesItsFileAndLine) {
  EXPECT_EQ(readError("page A\ncaption \"A\"\nlabl \"x\"\n"), "test.page:3: unknown statement \"labl\"");
  EXPECT_EQ(readError("page A\ncaption \"A\nlabel \"x\"\n"), "test.page:2: a text has no closing quote");
  EXPECT_EQ(readError("page A\nlabel \"x\"\n"), "test.page:1: page A has no caption");
  EXPECT_EQ(readError("page A\ncaption \"A\"\nbutton \"x\" jump B\n"),
            "test.page:3: a button wants open, note or inert, not \"jump\"");
  EXPECT_EQ(readError("page A\ncaption \"A\"\npage a\ncaption \"B\"\n"),
            "test.page:3: page a is described twice");
  EXPECT_EQ(readError("page A\ncaption \"A\"\nfigure 100 100\nline 0 0 10 10 20\n"),
            "test.page:4: line wants pairs of numbers");
  EXPECT_EQ(readError("page A\ncaption \"A\"\nfigure 100 100\n"),
            "test.page:3: figure of page A has no end");
}

TEST(PageDescriptions, TextsKeepTheirQuotesBackslashesAndLineBreaks) {
  auto pages = kvt::pages::readPages(
      "page A\ncaption \" CONTENTS \\\"KVT\\\" \"\nlabel \"5000*( \\\\/FCK )\\nnext\"\n", "t");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].caption, " CONTENTS \"KVT\" ");
  ASSERT_EQ(pages[0].controls.size(), 1u);
  EXPECT_EQ(pages[0].controls[0].text, "5000*( \\/FCK )\r\nnext");
  EXPECT_EQ(pages[0].controls[0].name, "Label1");
}

}  // namespace
