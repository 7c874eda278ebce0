// The member table and the support dialogs, driven through their boxes and buttons.
#include "frame2d/property_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../app/suite.h"
#include "app/shared_state.h"
#include "frame2d/property_table_sketches.h"
#include "frame2d/support_dialogs.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;

void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText("");
  if (!text.empty()) s->type(box, text);
  s->pressKey(box, ui::vbKeyReturn);
}

PropertyTable& openNewMember(Suite& s, int slot, int ip, int tp) {
  frameModel2D().currentMember = static_cast<Integer>(slot);
  auto& r = shared().propertyTableRequest;
  r.pendingIp = static_cast<Integer>(ip);
  r.pendingTp = static_cast<Integer>(tp);
  auto& f = s.form<PropertyTable>("PropertyTable");
  f.Show();
  return f;
}

TEST(PropertyTable, NewMemberTakesItsJointsAtOnceAndEnterStoresEachBoxThatIsANumber) {
  Suite s;
  auto& f = openNewMember(s, 4, 3, 7);
  FrameModel2D& m = frameModel2D();
  EXPECT_EQ(f.iptxt.text(), "3");
  EXPECT_EQ(f.tptxt.text(), "7");
  EXPECT_FALSE(f.iptxt.enabled());
  EXPECT_FALSE(f.tptxt.enabled());
  EXPECT_EQ(m.memberIp(4), 3);
  EXPECT_EQ(m.memberTp(4), 7);
  EXPECT_EQ(m.memberIndex(4), 4);
  // The joint boxes are disabled: the focus starts in the width box, and Tab walks the boxes
  // before the buttons.
  EXPECT_TRUE(f.selectedmemberwidth.hasFocus());
  for (ui::Control* next : {static_cast<ui::Control*>(&f.SelectedMemberDepth),
                            static_cast<ui::Control*>(f.loadprop[0].get())}) {
    s->pressKey(*f.activeControl(), ui::vbKeyTab);
    EXPECT_EQ(f.activeControl(), next);
  }
  f.loadprop[20]->setFocus();
  s->pressKey(*f.loadprop[20], ui::vbKeyTab);
  EXPECT_EQ(f.activeControl(), &f.reapetcmd);

  m.memberUdl(4) = 99;
  // A text that is not wholly a number is refused by its box's caption, quoting it, and nothing
  // is stored from it; the box keeps the focus.
  struct Refused {
    ui::TextBox* box;
    const char* text;
    const char* caption;
  } refused[] = {{&f.selectedmemberwidth, "2.5kN", "Width  in M"},
                 {&f.SelectedMemberDepth, "1 2", "Depth in M"},
                 {f.loadprop[1].get(), "abc", "2.load(+ve   )KN/M"},
                 {f.loadprop[0].get(), "0.3O", "1. UDL(+ve        )"},
                 {f.loadprop[0].get(), "1e400", nullptr}};
  for (const Refused& r : refused) {
    r.box->setFocus();
    s->expectMsgBox(r.caption ? "\"" + std::string(r.caption) + "\" holds \"" + r.text +
                                    "\", which is no number: please write a value."
                              : "\"1. UDL(+ve        )\" is far too large: please write a number "
                                "below 100000000000.");
    enter(s, *r.box, r.text);
    EXPECT_TRUE(r.box->hasFocus()) << r.text;
  }
  EXPECT_EQ(m.memberUdl(4), 99);
  struct Case {
    ui::TextBox* box;
    const char* text;
  } cases[] = {{&f.selectedmemberwidth, "2.5"},
               {&f.SelectedMemberDepth, "12"},
               {f.loadprop[0].get(), ""},
               {f.loadprop[1].get(), " "},
               {f.loadprop[19].get(), "-5"}};
  for (const Case& c : cases) enter(s, *c.box, c.text);
  EXPECT_EQ(m.memberWidth(4), 2.5);
  EXPECT_EQ(m.memberDepth(4), 12);
  EXPECT_EQ(m.memberUdl(4), 0);
  EXPECT_EQ(m.memberTriLoad(4), 0);
  EXPECT_EQ(m.memberMomentIp(4), -5);
  EXPECT_TRUE(f.loaded());
  enter(s, *f.loadprop[20], "4");  // the last box closes the table
  EXPECT_EQ(m.memberMomentTp(4), 4);
  EXPECT_FALSE(f.loaded());
}

// A distance that no double holds is refused by its box, on Enter and at the close box alike:
// the table stays open on it and nothing is stored, so no load moves to the member's IP.
TEST(PropertyTable, ADistanceBeyondEveryNumberKeepsTheTableOpenOnIt) {
  struct Case {
    int row;  // the load row of the distance
    const char* caption;
  } cases[] = {{10, "10.Dist of apex of load2 from IP \"a\""},
               {11, "11.Dist of p(1) from IP in M"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Suite s;
    FrameModel2D& m = frameModel2D();
    m.memberDx(2) = 4;
    m.memberDy(2) = 0;
    auto& f = openNewMember(s, 2, 2, 3);
    m.load(c.row, 2) = 1.5;
    enter(s, *f.loadprop[1], "10");
    ui::TextBox& box = *f.loadprop[c.row - 1];
    const std::string tooLarge =
        "\"" + std::string(c.caption) + "\" is far too large: please write a number below "
        "100000000000.";
    s->expectMsgBox(tooLarge);
    enter(s, box, "1e400");
    s->expectMsgBox(tooLarge);
    s->closeBox(f);
    s->verifyAllShown();
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(m.load(c.row, 2), 1.5);
    enter(s, box, "3");
    s->closeBox(f);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(m.load(c.row, 2), 3);
    EXPECT_EQ(m.memberTriLoad(2), 10);
  }
}

// A distance is judged as the input preparer will judge the files saved: the projections and the
// distance each to the places they are written with. The rafter at 30° of projections 5 and
// 2.887 is 5.773627 m long by them, good to 0.000683 m; a distance to the mm is good to 0.0005
// m. So 5.774, 0.37 mm past the end, is taken (the preparer sets it at the end and says so), and
// 5.80, 26 mm past, is refused naming the rounding allowed. A level member of 6 takes 6.0.
TEST(PropertyTable, ADistancePastTheEndWithinTheRoundingOfTheFiguresTypedIsTaken) {
  struct Case {
    double dx, dy;
    int row;
    const char* typed;
    const char* refusal;  // nullptr: stored
  } cases[] = {
      {5, 2.887, 11, "5.774", nullptr},
      {5, 2.887, 10, "5.774", nullptr},
      {6, 0, 11, "6.0", nullptr},
      {5, 2.887, 11, "5.80",
       "Member 3: the distance of P(1) from IP, 5.8 m, is beyond the member, which is 5.77363 m "
       "long: 0.02637 m past its end, where rounding the figures typed gives at most 0.00568 m. "
       "Give a distance from 0 to 5.77363 m."},
      {4, 0, 11, "5",
       "Member 3: the distance of P(1) from IP, 5 m, is beyond the member, which is 4 m long. Give "
       "a distance from 0 to 4 m."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Suite s;
    FrameModel2D& m = frameModel2D();
    m.memberDx(2) = c.dx;
    m.memberDy(2) = c.dy;
    auto& f = openNewMember(s, 2, 2, 3);
    if (c.refusal) s->expectMsgBox(c.refusal);
    enter(s, *f.loadprop[c.row - 1], c.typed);
    s->verifyAllShown();
    EXPECT_EQ(m.load(c.row, 2), c.refusal ? 0 : runtime::Val(c.typed));
  }
}

std::vector<std::string> textsOf(const ui::PictureBox& p) {
  std::vector<std::string> texts;
  for (const ui::DrawOp& op : p.displayList())
    if (op.kind == ui::DrawOp::Kind::Text) texts.push_back(op.text());
  return texts;
}
int countOf(const ui::PictureBox& p, ui::DrawOp::Kind kind) {
  int n = 0;
  for (const ui::DrawOp& op : p.displayList()) n += op.kind == kind;
  return n;
}

TEST(PropertyTable, ItsPicturesShowTheLoadsAndTheBeamFramingIntoAColumn) {
  Suite s;
  auto& f = openNewMember(s, 0, 1, 2);
  using Strings = std::vector<std::string>;
  // Arrows of three lines in the blanks of the load captions, three in the first; arcs with
  // their heads in the two moments'.
  for (int k : {1, 2, 3, 4, 7, 8, 9}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(countOf(f.picLoad(k), ui::DrawOp::Kind::Line), k == 1 ? 9 : 3);
    EXPECT_GT(f.picLoad(k).left(), f.loadCaption[k - 1]->left());
    EXPECT_LT(f.picLoad(k).left() + f.picLoad(k).width(),
              f.loadCaption[k - 1]->left() + f.loadCaption[k - 1]->width());
  }
  for (int k : {20, 21}) EXPECT_EQ(countOf(f.picLoad(k), ui::DrawOp::Kind::Circle), 1) << k;
  EXPECT_EQ(textsOf(f.picLoad(kTriangularSketch)), Strings{"a"});
  EXPECT_EQ(textsOf(f.picLoad(kAxialSketch5)),
            (Strings{"IP", "TP", "x", "  @TP or at any point", "on Member pointing IP"}));
  EXPECT_EQ(textsOf(f.picLoad(kAxialSketch6)),
            (Strings{"IP", "TP", "y", "  @IP or at any point", "on Member pointing TP"}));
  EXPECT_EQ(textsOf(f.picLoad(kVaryingSketch18)), (Strings{"IP", "TP"}));
  EXPECT_EQ(textsOf(f.picLoad(kVaryingSketch19)), (Strings{"TP", "IP"}));
  EXPECT_EQ(textsOf(f.Picture2), (Strings{"Depth of beam in M", "Depth of column in M"}));
}

TEST(PropertyTable, ItsPagesWriteOutTheUnusedPointLoadsAndShadeTheInitialPoint) {
  Suite s;
  auto& page = s.form<Pointloadfrm>("Pointloadfrm");
  std::map<std::string, int> shown;
  for (ui::Control* c : page.controls()) ++shown[c->state().text];
  EXPECT_EQ(shown["Point load P(7) = 0"], 4);
  EXPECT_EQ(shown["Distance of P(7) from IP = 0"], 4);
  EXPECT_EQ(shown["Point load P(2) = 0"], 1);
  EXPECT_EQ(shown["Distance of P(5) from IP = 0"], 2);
  EXPECT_EQ(shown["Point load P(1) = 0"], 0);

  auto& ends = s.form<INTIALTERMINALFRM>("INTIALTERMINALFRM");
  ends.Show();
  EXPECT_GE(countOf(ends.Picture1, ui::DrawOp::Kind::Line), 3);
  EXPECT_EQ(ends.Text1(0).text(), "1");
  EXPECT_EQ(ends.Text1(0).backColor(), ui::RGB(255, 255, 0));
  EXPECT_EQ(ends.Text1(0).container(), &ends.Picture1);
}

TEST(PropertyTable, EditShowsStoredValuesAndRepeatCopiesOnlyIntoTheBoxes) {
  Suite s;
  FrameModel2D& m = frameModel2D();
  m.memberWidth(1) = .3;
  m.memberDepth(1) = .45;
  m.memberP1(1) = 12.5;
  m.memberIp(1) = 2;
  auto& r = shared().propertyTableRequest;
  r.editingExisting = true;
  r.editInSerial = 0;
  r.editMember = 1;
  m.currentMember = 1;
  auto& f = s.form<PropertyTable>("PropertyTable");
  f.Show();
  EXPECT_EQ(f.iptxt.text(), "2");
  EXPECT_EQ(f.selectedmemberwidth.text(), "0.3");
  EXPECT_EQ(f.loadprop[2]->text(), "12.5");
  EXPECT_FALSE(r.editingExisting);
  f.Unload();

  // Entering member 5: member 2 can be repeated, member 5 and texts cannot.
  auto& g = openNewMember(s, 4, 3, 7);
  for (const char* answer : {"5", "x", "0"}) {
    s->expectInputBox("Enter Member No. whose Data are to Repeated").answer(answer);
    if (answer[0] == 'x') {  // no number: refused, quoting it, and asked again
      s->expectMsgBox(
          "\"Member number\" holds \"x\", which is no whole number: please write a whole number.");
      s->expectInputBox("Enter Member No. whose Data are to Repeated").cancel();
    }
    s->click(g.reapetcmd);
    EXPECT_EQ(g.selectedmemberwidth.text(), "") << answer;
  }
  s->expectInputBox("Enter Member No. whose Data are to Repeated").answer("2");
  s->click(g.reapetcmd);
  EXPECT_EQ(g.selectedmemberwidth.text(), "0.3");
  EXPECT_EQ(g.loadprop[2]->text(), "12.5");
  EXPECT_EQ(g.iptxt.text(), "3");
  EXPECT_EQ(m.memberWidth(4), 0);
  EXPECT_TRUE(g.selectedmemberwidth.hasFocus());
}

TEST(PropertyTable, TrussMemberHasNoSectionToType) {
  Suite s;
  shared().propertyTableRequest.noSectionSize = -1;
  frameModel2D().memberWidth(0) = 9;
  auto& f = openNewMember(s, 0, 1, 2);
  EXPECT_EQ(f.selectedmemberwidth.text(), "0");
  EXPECT_TRUE(f.selectedmemberwidth.locked());
  s->pressKey(f.selectedmemberwidth, ui::vbKeyReturn);
  EXPECT_EQ(frameModel2D().memberWidth(0), 0);
}

TEST(SupportDialogs, AnswerByOptionAndNeverReuseAnEarlierAnswer) {
  Suite s;
  SupportQuery& q = shared().supportQuery;
  q.currentSupport = 5;
  q.supportType = 3;  // the previous joint's answer
  s->onModal("supportfrm", [&](ui::Form& f) {
    auto& d = static_cast<supportfrm&>(f);
    EXPECT_EQ(d.Label1.caption(), "Support Number 5 is");
    EXPECT_EQ(q.supportType, 0);
    s->expectMsgBox(kChooseSupportMessage);
    s->click(d.Command1);  // OK before a choice keeps the dialog open
    EXPECT_TRUE(d.loaded());
    s->click(d.Option2);
    s->click(d.Command1);
  });
  ui::forms().show("supportfrm", ui::vbModal);
  EXPECT_EQ(q.supportType, 2);

  s->onModal("supportfrm", [](ui::Form&) {});  // closed with its close box
  ui::forms().show("supportfrm", ui::vbModal);
  EXPECT_EQ(q.supportType, 0);

  s->onModal("RollerSupport", [&](ui::Form& f) {
    auto& d = static_cast<RollerSupport&>(f);
    EXPECT_EQ(d.Label1.caption(), "The Roller Support Number5");
    EXPECT_EQ(d.Label2.caption(), "allows the Frame to displace ");
    s->click(d.Option2);
    s->click(d.Command1);
  });
  ui::forms().show("RollerSupport", ui::vbModal);
  EXPECT_EQ(q.rollerDirection, 20);
}

}  // namespace
}  // namespace kvt
