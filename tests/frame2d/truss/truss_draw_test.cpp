// Drawing a truss: typed members turned into the first or fourth quadrant, their joint boxes,
// UNDO, the regular frame generator and the joint numbering.
#include <gtest/gtest.h>

#include <initializer_list>

#include "truss_fixture.h"

namespace kvt {
namespace {

using testing::DrawnLine;
using testing::Suite;

std::vector<double> row(const Analisisfrmtruss& f, int r) {
  std::vector<double> v;
  for (int c = 0; c < 7; ++c) v.push_back(f.memberGeometry(r, c));
  return v;
}

// The colour key of the support joint numbers: a symbol of each support kind in its label's
// colour, beside its label, the whole key inside its frame.
TEST(TrussDrawing, TheColourKeyShowsASymbolBesideEachLabel) {
  Suite s;
  auto& f = testing::openTruss(s);
  const ui::Label* rows[3] = {&f.Label5, &f.Label6, &f.Label7};
  const int firstLine[4] = {1, 5, 8, 12};  // Line1-4 roller, Line5-7 hinge, Line8-11 fixed
  for (int r = 0; r < 3; ++r) {
    for (int n = firstLine[r]; n < firstLine[r + 1]; ++n) {
      SCOPED_TRACE("Line" + std::to_string(n));
      const auto* line = dynamic_cast<const ui::Line*>(f.controlNamed("Line" + std::to_string(n)));
      ASSERT_NE(line, nullptr);
      EXPECT_TRUE(line->visible());
      EXPECT_EQ(line->borderColor(), rows[r]->foreColor());
      for (double y : {line->Y1(), line->Y2()}) {
        EXPECT_GE(y, rows[r]->top());
        EXPECT_LE(y, rows[r]->top() + rows[r]->height());
      }
      for (double x : {line->X1(), line->X2()}) {
        EXPECT_GT(x, rows[r]->left() + rows[r]->width());
        EXPECT_LT(x, f.Shape2.left() + f.Shape2.width());
      }
    }
  }
  EXPECT_LE(f.Shape2.left(), f.Label38.left());
  EXPECT_LE(f.Shape2.top(), f.Label38.top());
  EXPECT_GE(f.Shape2.top() + f.Shape2.height(), f.Label7.top() + f.Label7.height());
}

TEST(TrussDrawing, MembersAreStoredPointingRightOrUp) {
  struct Case {
    double x1, y1, x2, y2;
    bool swapped;
    std::vector<double> row;
    double box0Left, box0Top, box1Left, box1Top;
  };
  const Case cases[] = {
      {4, 3, 0, 0, true, {0, 0, 40000, 30000, 4, 3, 5}, 360, 9530, 1960, 8330},
      {0, 0, 3, 0, false, {0, 0, 30000, 0, 3, 0, 3}, 360, 9530, 1560, 9530},
      {5, 2, 1, 2, true, {10000, 20000, 50000, 20000, 4, 0, 4}, 760, 8730, 2360, 8730},
      {2, 4, 2, 1, true, {20000, 10000, 20000, 40000, 0, 3, 3}, 1160, 9130, 1160, 7930},
      {0, 3, 4, 0, false, {0, 30000, 40000, 0, 4, -3, 5}, 360, 8330, 1960, 9530},
      {1, 1, 1, 1, false, {10000, 10000, 10000, 10000, 0, 0, 0}, 760, 9130, 760, 9130},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = testing::openTruss(s);
    testing::drawTrussMember(s, f, c.x1, c.y1, c.x2, c.y2, c.swapped);
    EXPECT_EQ(row(f, 0), c.row) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(f.positiontxt(0).left(), c.box0Left);
    EXPECT_EQ(f.positiontxt(0).top(), c.box0Top);
    EXPECT_EQ(f.positiontxt(1).left(), c.box1Left);
    EXPECT_EQ(f.positiontxt(1).top(), c.box1Top);
    EXPECT_TRUE(f.positiontxt(1).visible());
    EXPECT_EQ(f.noofjointstxt.text(), "1");
  }
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawTrussMember(s, f, 0, 0, 3, 0);
  EXPECT_EQ(testing::lines(f).back(), (DrawnLine{360, 9480, 1560, 9480, ui::RGB(255, 0, 0)}));
}

TEST(TrussDrawing, NegativeCoordinateIsRefusedAndScaleIsLockedByTheFirstEnter) {
  Suite s;
  auto& f = testing::openTruss(s);
  s->select(f.cmdscalefactor, 0);  // 1:1
  EXPECT_EQ(f.scaleFactor, 100);
  s->expectMsgBox("value of y1 can not be less than zero");
  testing::enter(s, f.x1txt, "2");
  testing::enter(s, f.y1txt, "-1");
  EXPECT_EQ(f.y1txt.text(), "");
  EXPECT_FALSE(f.cmdscalefactor.enabled());
  EXPECT_FALSE(f.Command3.visible());
}

TEST(TrussDrawing, DrawMemberTwiceAndUndoAtZeroAreRefused) {
  Suite s;
  auto& f = testing::openTruss(s);
  s->expectMsgBox("There is no member to delete");
  s->click(f.undocmd);
  EXPECT_EQ(f.membersStored, 0);
  testing::drawTrussMember(s, f, 0, 0, 3, 0);
  s->expectMsgBox(
      "Please write X1, Y1, X2 and Y2 of the member, pressing the Enter key in each box, "
      "before \"Draw Member\"");
  s->click(f.drawlinecmd);
  EXPECT_EQ(f.membersStored, 1);
  EXPECT_EQ(f.x2Value, 30000);  // not multiplied again
  // The one member undone, the scale can be chosen again.
  EXPECT_FALSE(f.cmdscalefactor.enabled());
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
  s->click(f.undocmd);
  EXPECT_TRUE(f.cmdscalefactor.enabled());
}

TEST(TrussDrawing, UndoTakesTheLastMemberBackAndItsBoxesAreReused) {
  Suite s;
  auto& f = testing::openTruss(s);
  for (int i = 0; i < 3; ++i) testing::drawTrussMember(s, f, i, 0, i + 1, 0);
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbNo);
  s->click(f.undocmd);
  EXPECT_EQ(f.membersStored, 3);
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
  s->click(f.undocmd);
  EXPECT_EQ(f.noofjointstxt.text(), "2");
  EXPECT_FALSE(f.positiontxt(4).visible());
  EXPECT_FALSE(f.positiontxt(5).visible());
  EXPECT_EQ(row(f, 2)[0] + row(f, 2)[2], 0);
  testing::drawTrussMember(s, f, 5, 5, 6, 5);
  EXPECT_TRUE(f.positiontxt(4).visible());
  EXPECT_EQ(f.positiontxt(4).left(), 5 * 400 + 360);
}

TEST(TrussDrawing, MembersBeyondTheJointBoxesAreRefused) {
  Suite s;
  auto& f = testing::openTruss(s);
  f.membersStored = 500;
  s->expectMsgBox(
      "The truss drawing holds at most 500 members (two joint boxes each); 501 members are not "
      "drawn.");
  testing::drawTrussMember(s, f, 0, 0, 3, 0);
  EXPECT_EQ(f.membersStored, 500);
}

void answerGenerator(Suite& s, int bays, int storeys, double height,
                     const std::vector<double>& widths) {
  s->expectInputBox("write number of bays in the frame").answer(std::to_string(bays));
  s->expectInputBox(
       "write number of storey in the frame(number of storey =0 if frame has only one floor)")
      .answer(std::to_string(storeys));
  s->expectInputBox("write typical height of the storey").answer(runtime::CStr(height));
  for (std::size_t i = 0; i < widths.size(); ++i)
    s->expectInputBox("WRITE WIDTH OF BAY" + std::to_string(i + 1)).answer(runtime::CStr(widths[i]));
}

TEST(TrussGenerator, ColumnsLineByLineThenBeamsFloorByFloor) {
  Suite s;
  auto& f = testing::openTruss(s);
  answerGenerator(s, 2, 1, 3, {4, 5});
  s->expectMsgBox("Please click :Finish: command ");
  s->click(f.Command3);
  const double expected[10][4] = {{0, 0, 0, 3}, {0, 3, 0, 6}, {4, 0, 4, 3}, {4, 3, 4, 6},
                                  {9, 0, 9, 3}, {9, 3, 9, 6}, {0, 3, 4, 3}, {4, 3, 9, 3},
                                  {0, 6, 4, 6}, {4, 6, 9, 6}};
  for (int k = 0; k < 10; ++k)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(f.memberGeometry(k, c), expected[k][c] * 10000) << "member " << k + 1;
  EXPECT_EQ(f.noofjointstxt.text(), "10");
  EXPECT_TRUE(f.positiontxt(19).visible());
  EXPECT_FALSE(f.positiontxt(20).visible());
  EXPECT_FALSE(f.Command3.visible());
  EXPECT_FALSE(f.x1txt.enabled());
}

TEST(TrussGenerator, CancelAtAnyQuestionLeavesTheEditorAsItWas) {
  for (int cancelAt : {1, 4}) {
    SCOPED_TRACE(cancelAt);
    Suite s;
    auto& f = testing::openTruss(s);
    const char* prompts[] = {
        "write number of bays in the frame",
        "write number of storey in the frame(number of storey =0 if frame has only one floor)",
        "write typical height of the storey", "WRITE WIDTH OF BAY1"};
    const char* answers[] = {"1", "0", "3"};
    for (int i = 0; i < cancelAt; ++i)
      if (i + 1 == cancelAt)
        s->expectInputBox(prompts[i]).cancel();
      else
        s->expectInputBox(prompts[i]).answer(answers[i]);
    s->click(f.Command3);
    EXPECT_EQ(f.membersStored, 0);
    EXPECT_EQ(f.membersDrawn, 0);
    EXPECT_TRUE(f.Command3.visible());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.x1txt, &f.y1txt, &f.x2txt,
                                                              &f.y2txt, &f.cmdscalefactor})
      EXPECT_TRUE(c->enabled()) << c->name();
    // The drawing goes on by coordinates, as before the button.
    testing::drawTrussMember(s, f, 0, 0, 3, 0);
    EXPECT_EQ(f.membersStored, 1);
  }
}

TEST(TrussGenerator, AFrameBeyondTheJointBoxesIsRefusedBeforeDrawing) {
  Suite s;
  auto& f = testing::openTruss(s);
  // 20 bays, 11 floors: 21 x 12 columns and 20 x 12 beams = 492 members, plus 10 drawn.
  for (int i = 0; i < 10; ++i) testing::drawTrussMember(s, f, i, 0, i + 1, 0);
  f.Command3.setVisible(true);
  answerGenerator(s, 20, 11, 3, {});
  s->expectMsgBox(
      "The truss drawing holds at most 500 members (two joint boxes each); 492 members are not "
      "drawn.");
  s->click(f.Command3);
  EXPECT_EQ(f.membersStored, 10);
  EXPECT_TRUE(f.Command3.visible());
}

TEST(TrussJoints, ClicksNumberTheBoxesAndAnEmptiedBoxGivesItsNumberBack) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawTrussMember(s, f, 0, 0, 3, 0);
  testing::drawTrussMember(s, f, 3, 0, 6, 0);
  for (int b : {0, 1, 3}) s->click(f.positiontxt(b));
  EXPECT_EQ(f.positiontxt(3).text(), "3");
  EXPECT_EQ(f.jointBoxTable(2, 0), 2760);
  EXPECT_EQ(f.jointBoxTable(2, 1), 9530);
  // Box 0 emptied gives its own number, 1, back: the next click takes it, not 3 again.
  f.positiontxt(0).setText("");
  EXPECT_EQ(f.nextJointNumber, 4);
  EXPECT_EQ(f.jointsNumbered, 2);
  s->click(f.positiontxt(0));
  EXPECT_EQ(f.positiontxt(0).text(), "1");
  // The last number given, emptied, is given again.
  f.positiontxt(3).setText("");
  EXPECT_EQ(f.nextJointNumber, 3);
  s->click(f.positiontxt(2));
  EXPECT_EQ(f.positiontxt(2).text(), "3");
  EXPECT_EQ(f.jointBoxTable(2, 0), 1560);  // joint 3 now stands where box 2 does
  EXPECT_EQ(f.jointBoxTable(2, 2), 3);
  // Typing into a numbered box is refused and its number put back.
  s->expectMsgBox(
      "A joint box holds only the number its click gives it: \"31\" is not taken, and the box "
      "shows 3 again. To number this joint otherwise, empty its box (its number is given back) "
      "and click the joint boxes in the order wanted: a click takes the smallest number given "
      "back first.")
      .during([&] { EXPECT_EQ(f.positiontxt(2).text(), "3"); });
  f.positiontxt(2).setText("31");
  EXPECT_EQ(f.positiontxt(2).text(), "3");

  f.positiontxt(1).setText("");
  f.jointsNumbered = 3001;
  s->expectMsgBox("No more than 3001 joint boxes can be numbered in one drawing");
  s->click(f.positiontxt(1));
  EXPECT_EQ(f.jointsNumbered, 3001);
}

}  // namespace
}  // namespace kvt
