// The cantilever replacement calculator: the boxes' Enter rules, the point-load slots and the
// reaction and moment of every kind of load.
#include <gtest/gtest.h>

#include <string>

#include "analysis/forms/cantilever_calc.h"
#include "runtime/numbers.h"
#include "app/suite.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;

CANTIDEMOFRM& openCalculator(Suite& s) {
  auto& f = s.form<CANTIDEMOFRM>("CANTIDEMOFRM");
  f.Show();
  return f;
}

void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

// Point loads typed as the user types them: the count, then each magnitude and distance.
void enterPointLoads(Suite& s, CANTIDEMOFRM& f, const std::string& count,
                     std::initializer_list<std::pair<const char*, const char*>> loads) {
  enter(s, f.Text2, count);
  for (auto [p, d] : loads) {
    EXPECT_TRUE(f.Text3.hasFocus());
    enter(s, f.Text3, p);
    enter(s, f.Text4, d);
  }
}

TEST(CantileverCalculator, OpensEmptyWithItsCaptionAndButtons) {
  Suite s;
  auto& f = openCalculator(s);
  EXPECT_EQ(f.caption(), "HOW TO REPLACE CANTILEVER IN THE FRAME");
  EXPECT_EQ(f.Command1.caption(), "Calculate");
  EXPECT_EQ(f.Command2.caption(), "Edit point load.     (see tip)");
  EXPECT_EQ(f.Command5.caption(), "Refresh");
  EXPECT_EQ(f.Command3.caption(), "V.V.V.IMP NOTE:-Please click");
  EXPECT_EQ(f.Command4.caption(), "Frame with support settlement");
  EXPECT_EQ(f.Command2.toolTipText(),
            "Command to edit pointload details,to add pointload increase the value of No. of "
            "pointloads by 1.(for eg if 3 p.l are given then write 4 for No. of pointloads and "
            "give it's detail) ");
  std::vector<std::string> captions;
  for (auto& [i, l] : f.Label1) captions.push_back(l->caption());
  for (const char* want :
       {"Always use enterkey for every text to store the data.", "Span of Cantilever in M.",
        "No. of pointloads", "Pointload K.N", "Dist M from support.", "Triangular Load in K.N :-",
        "Varing Load(1) in K.N :-", "Varing Load(2) in K.N :-", "U.D.L KN/M :-",
        "Reaction on support +ve down", "Moment @ support +ve clockwise"})
    EXPECT_NE(std::find(captions.begin(), captions.end(), want), captions.end()) << want;
  EXPECT_NE(f.icon(), nullptr);
}

TEST(CantileverCalculator, ThePagesOwnExample36KnAt3MGives36And108) {
  Suite s;
  auto& f = openCalculator(s);
  enter(s, f.Text1, "3");
  EXPECT_TRUE(f.Text2.hasFocus());
  EXPECT_EQ(f.cantileverSpan, 3);
  enterPointLoads(s, f, "1", {{"36", "3"}});
  EXPECT_TRUE(f.Text5.hasFocus());
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), " 36KN @  3 M (P.L)\r\n");
  EXPECT_EQ(f.Text18.text(), " 36");
  EXPECT_EQ(f.Text19.text(), " 108");
  // The sums are cleared after showing, so a second Calculate gives the same.
  s->click(f.Command1);
  EXPECT_EQ(f.Text18.text(), " 36");
  EXPECT_EQ(f.Text19.text(), " 108");
  EXPECT_EQ(f.supportReaction, 0);
  EXPECT_EQ(f.supportMoment, 0);
}

TEST(CantileverCalculator, SpanLoadsGiveTheirReactionAndMomentWithTheTruncatedThirds) {
  struct Case {
    const char* name;
    ui::TextBox& (*first)(CANTIDEMOFRM&);
    std::vector<const char*> values;  // maximum, x, y (, z)
    double reaction, moment;
    const char* listLine;
  };
  const std::vector<Case> cases = {
      {"uniform", [](CANTIDEMOFRM& f) -> ui::TextBox& { return f.Text15; },
       {"10", "2", "1"}, 20, 40, " 10KN/M @  1 M (U.D.L)\r\n"},
      {"varying 1", [](CANTIDEMOFRM& f) -> ui::TextBox& { return f.Text9; },
       {"6", "3", "0"}, 9, 9 * 0.999999999, " 6KN @  0 M (V.D.L1)\r\n"},
      {"varying 2", [](CANTIDEMOFRM& f) -> ui::TextBox& { return f.Text12; },
       {"6", "3", "0"}, 9, 9 * 1.99999998, " 6KN @  0 M (V.D.L2)\r\n"},
      {"triangular", [](CANTIDEMOFRM& f) -> ui::TextBox& { return f.Text5; },
       {"4", "3", "2", "1"}, 6, (2 - 2 * 0.3333333) * 4 + (2 + 0.3333333) * 2,
       " 4KN apex @  2 M (Tri.load)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Suite s;
    auto& f = openCalculator(s);
    ui::TextBox* box = &c.first(f);
    for (const char* v : c.values) {
      enter(s, *box, v);
      box = static_cast<ui::TextBox*>(f.activeControl());
    }
    s->click(f.Command1);
    EXPECT_EQ(f.RichTextBox1.text(), c.listLine);
    EXPECT_EQ(f.Text18.text(), runtime::Str(c.reaction));
    EXPECT_EQ(f.Text19.text(), runtime::Str(c.moment));
  }
}

TEST(CantileverCalculator, EveryLoadTogetherIsListedInOrderAndSummed) {
  Suite s;
  auto& f = openCalculator(s);
  enterPointLoads(s, f, "2", {{"36", "3"}, {"-10", "1.5"}});
  for (auto [box, v] : std::initializer_list<std::pair<ui::TextBox*, const char*>>{
           {&f.Text5, "4"}, {&f.Text6, "3"}, {&f.Text7, "2"}, {&f.Text8, "1"},
           {&f.Text9, "6"}, {&f.Text10, "3"}, {&f.Text11, "0"},
           {&f.Text12, "6"}, {&f.Text13, "3"}, {&f.Text14, "0"},
           {&f.Text15, "10"}, {&f.Text16, "2"}, {&f.Text17, "1"}})
    enter(s, *box, v);
  EXPECT_TRUE(f.Text18.hasFocus());
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(),
            " 36KN @  3 M (P.L)\r\n-10KN @  1.5 M (P.L)\r\n 4KN apex @  2 M (Tri.load)\r\n"
            " 6KN @  0 M (V.D.L1)\r\n 6KN @  0 M (V.D.L2)\r\n 10KN/M @  1 M (U.D.L)\r\n");
  double moment = 108 - 15 + (2 - 2 * 0.3333333) * 4 + (2 + 0.3333333) * 2 +
                  (3 * 0.333333333) * 6 * 3 * 0.5 + (3 * 0.66666666) * 3 * 6 * 0.5 + 40;
  EXPECT_EQ(f.Text18.text(), runtime::Str(36.0 - 10 + 6 + 9 + 9 + 20));
  EXPECT_EQ(f.Text19.text(), runtime::Str(moment));
}

TEST(CantileverCalculator, EmptyBoxesAreRefusedOrSkipTheirLoad) {
  Suite s;
  auto& f = openCalculator(s);
  // Boxes inside a load ask for their value and keep the focus.
  for (ui::TextBox* box : {&f.Text1, &f.Text3, &f.Text4, &f.Text6, &f.Text10, &f.Text13,
                           &f.Text16, &f.Text17}) {
    SCOPED_TRACE(box->name());
    box->setFocus();
    s->expectMsgBox("Please Enter the value").answer(ui::vbOK);
    enter(s, *box, "");
    EXPECT_TRUE(box->hasFocus());
  }
  // The first box of each load, left empty, shows 0 and moves to the next load; what it held
  // before stays stored.
  enterPointLoads(s, f, "1", {{"36", "3"}});
  enter(s, f.Text15, "10");
  struct Skip {
    ui::TextBox* box;
    ui::TextBox* next;
  };
  for (Skip k : {Skip{&f.Text2, &f.Text5}, Skip{&f.Text5, &f.Text9}, Skip{&f.Text9, &f.Text12},
                 Skip{&f.Text12, &f.Text15}, Skip{&f.Text15, &f.Text18}}) {
    enter(s, *k.box, "");
    EXPECT_EQ(k.box->text(), "0");
    EXPECT_TRUE(k.next->hasFocus()) << k.box->name();
  }
  EXPECT_EQ(f.pointLoadCount, 1);
  EXPECT_EQ(f.uniformLoad.maximum, 10);
  EXPECT_EQ(s->msgBoxTexts().size(), 8u);
}

TEST(CantileverCalculator, ALargerCountAddsLoadsAfterTheLastOne) {
  Suite s;
  auto& f = openCalculator(s);
  enterPointLoads(s, f, "3", {{"10", "1"}, {"20", "2"}, {"30", "3"}});
  EXPECT_TRUE(f.Text5.hasFocus());
  enterPointLoads(s, f, "4", {{"40", "4"}});
  EXPECT_EQ(f.pointLoadMagnitudes(3), 40);
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(),
            " 10KN @  1 M (P.L)\r\n 20KN @  2 M (P.L)\r\n 30KN @  3 M (P.L)\r\n"
            " 40KN @  4 M (P.L)\r\n");
  EXPECT_EQ(f.Text18.text(), " 100");
  EXPECT_EQ(f.Text19.text(), " 300");
  EXPECT_EQ(f.pointLoadIndex, 4);
}

// Calculate takes only the point loads typed for the count. Three loads 10 @ 1, 20 @ 2, 30 @ 3
// give 60 kN and 140 kN.m; after Refresh, the count 3 again with 5 @ 1 and 5 @ 2 typed once
// took the earlier 30 kN at 3 m still in its slot, listing it: 40 kN and 105 kN.m for loads of
// 10 kN. Now Calculate waits for the third load, naming it; the count 2 gives 5 + 5 = 10 kN and
// 5 x 1 + 5 x 2 = 15 kN.m, and a load typed beyond the count is refused as it is typed.
TEST(CantileverCalculator, OnlyThePointLoadsTypedForTheCountAreTaken) {
  Suite s;
  auto& f = openCalculator(s);
  enterPointLoads(s, f, "3", {{"10", "1"}, {"20", "2"}, {"30", "3"}});
  s->click(f.Command1);
  EXPECT_EQ(f.Text18.text(), " 60");
  EXPECT_EQ(f.Text19.text(), " 140");
  s->click(f.Command5);
  enterPointLoads(s, f, "3", {{"5", "1"}, {"5", "2"}});
  s->expectMsgBox("Point load 3 of the 3 given in \"No. of pointloads\" is not entered yet: "
                  "please type its magnitude and distance, pressing Enter in each, or give a "
                  "smaller number in \"No. of pointloads\".");
  s->click(f.Command1);
  EXPECT_EQ(f.Text18.text(), "");
  EXPECT_EQ(f.Text19.text(), "");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  enter(s, f.Text2, "2");
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), " 5KN @  1 M (P.L)\r\n 5KN @  2 M (P.L)\r\n");
  EXPECT_EQ(f.Text18.text(), " 10");
  EXPECT_EQ(f.Text19.text(), " 15");
  s->expectMsgBox("Point load 3 is beyond the 2 given in \"No. of pointloads\": give a larger "
                  "number there to add it.");
  enter(s, f.Text3, "7");
  EXPECT_EQ(f.pointLoadMagnitudes(2), 30);  // the slot keeps the earlier case's, unused
  EXPECT_TRUE(f.Text2.hasFocus());
}

TEST(CantileverCalculator, EditingAPointLoadChangesOnlyThatSlot) {
  Suite s;
  auto& f = openCalculator(s);
  enterPointLoads(s, f, "2", {{"10", "1"}, {"20", "2"}});
  s->expectInputBox("write serialno of the point load i.e to be edited:").answer("2");
  s->click(f.Command2);
  EXPECT_TRUE(f.pointLoadEditMode);
  EXPECT_EQ(f.Text2.text(), "2");
  EXPECT_EQ(f.Text3.text(), "20");
  EXPECT_EQ(f.Text4.text(), "2");
  EXPECT_TRUE(f.Text3.hasFocus());
  // The count box does nothing while a load is edited; empty boxes say nothing.
  enter(s, f.Text2, "5");
  EXPECT_EQ(f.pointLoadCount, 2);
  enter(s, f.Text3, "");
  enter(s, f.Text3, "25");
  EXPECT_TRUE(f.Text4.hasFocus());
  enter(s, f.Text4, "2.5");
  EXPECT_TRUE(f.Text18.hasFocus());
  EXPECT_EQ(f.pointLoadIndex, 1);
  s->click(f.Command1);
  EXPECT_FALSE(f.pointLoadEditMode);
  EXPECT_EQ(f.RichTextBox1.text(), " 10KN @  1 M (P.L)\r\n 25KN @  2.5 M (P.L)\r\n");
  EXPECT_EQ(f.Text18.text(), " 35");
  EXPECT_EQ(f.Text19.text(), " 72.5");
}

TEST(CantileverCalculator, ACancelledOrWrongSerialLeavesTheCountBoxInactiveUntilCalculate) {
  // A cancelled box ends without a word; a slip is named, quoting it, and asked again.
  const struct {
    const char* answer;
    const char* told;
  } cases[] = {
      {"", nullptr},
      {"two",
       "\"Number of the point load\" holds \"two\", which is no whole number: please write a "
       "whole number from 1 to 26."},
      {"1.5",
       "\"Number of the point load\" holds \"1.5\", which is no whole number: please write a "
       "whole number from 1 to 26."},
      {"0", "\"Number of the point load\" cannot be 0: please write a whole number from 1 to 26."},
      {"27",
       "\"Number of the point load\" cannot be 27: please write a whole number from 1 to 26."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Suite s;
    auto& f = openCalculator(s);
    enterPointLoads(s, f, "1", {{"10", "1"}});
    s->expectInputBox("write serialno of the point load i.e to be edited:").answer(c.answer);
    if (c.told) {
      s->expectMsgBox(c.told);
      s->expectInputBox("write serialno of the point load i.e to be edited:").cancel();
    }
    s->click(f.Command2);
    EXPECT_TRUE(f.pointLoadEditMode);
    enter(s, f.Text2, "3");
    EXPECT_EQ(f.pointLoadCount, 1);
    s->click(f.Command1);
    EXPECT_FALSE(f.pointLoadEditMode);
    enter(s, f.Text2, "3");
    EXPECT_EQ(f.pointLoadCount, 3);
  }
}

TEST(CantileverCalculator, ACountBeyondThe26SlotsIsRefusedByName) {
  Suite s;
  auto& f = openCalculator(s);
  s->expectMsgBox("At most 26 point loads can be given: please write a number from 0 to 26.");
  enter(s, f.Text2, "27");
  EXPECT_EQ(f.pointLoadCount, 0);
  EXPECT_TRUE(f.Text2.hasFocus());
  enter(s, f.Text2, "26");
  for (int i = 0; i < 26; ++i) {
    enter(s, f.Text3, "1");
    enter(s, f.Text4, "1");
  }
  s->click(f.Command1);
  std::string list = f.RichTextBox1.text();
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 26);
  EXPECT_EQ(f.Text18.text(), " 26");
  EXPECT_EQ(f.Text19.text(), " 26");
}

TEST(CantileverCalculator, NoLoadsGiveZerosAndRefreshStartsAgain) {
  Suite s;
  auto& f = openCalculator(s);
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.Text18.text(), " 0");
  EXPECT_EQ(f.Text19.text(), " 0");

  enter(s, f.Text1, "3");
  enterPointLoads(s, f, "1", {{"36", "3"}});
  enter(s, f.Text15, "10");
  enter(s, f.Text16, "3");
  enter(s, f.Text17, "0");
  s->click(f.Command1);
  s->click(f.Command5);
  for (ui::TextBox* t : {&f.Text1, &f.Text2, &f.Text3, &f.Text15, &f.Text18, &f.Text19})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_TRUE(f.Text1.hasFocus());
  EXPECT_EQ(f.pointLoadCount, 0);
  EXPECT_EQ(f.pointLoadIndex, 0);
  EXPECT_EQ(f.uniformLoad.maximum, 0);
  EXPECT_EQ(f.cantileverSpan, 3);  // a length, kept
  s->click(f.Command1);
  EXPECT_EQ(f.Text18.text(), " 0");
}

// A page that only closes, standing in for the note pages.
class PageStandIn : public ui::Form {
 public:
  PageStandIn() : ui::Form("PageStandIn") {}
};

TEST(CantileverCalculator, TheNotePagesOpenModallyOverTheCalculator) {
  Suite s;
  ui::forms().add<PageStandIn>("VVVIMPNOTEFRM");
  ui::forms().add<PageStandIn>("SUPPORTSETTLEMENTFRM");
  auto& f = openCalculator(s);
  std::vector<std::string> shown;
  for (const char* page : {"VVVIMPNOTEFRM", "SUPPORTSETTLEMENTFRM"})
    s->onModal(page, [&](ui::Form& p) {
      shown.push_back(p.name());
      EXPECT_EQ(p.owner(), &f);
    });
  s->click(f.Command3);
  s->click(f.Command4);
  EXPECT_EQ(shown, (std::vector<std::string>{"VVVIMPNOTEFRM", "SUPPORTSETTLEMENTFRM"}));
}

}  // namespace
}  // namespace kvt
