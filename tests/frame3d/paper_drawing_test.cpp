// Drawing on the paper: the snap, the list, the marks of a member, its length, direction and
// floor, UNDO, selection and its repeat, moving the drawing.
#include <gtest/gtest.h>

#include "paper_fixture.h"

namespace kvt {
namespace {

using namespace testing;

TEST(PaperSnap, RaisesToTheNextTwentiethOfAMetreInSinglePrecision) {
  struct Case {
    double X, Y;
    double x, y, snappedX, snappedY;
  } cases[] = {
      {4005, 9600, 0.05, 0.5, 4008, 9600},   {4020, 9600, 0.10, 0.5, 4056, 9600},
      {4056, 9600, 0.15, 0.5, 4104, 9600},   {4008, 10032, 0.10, 0.10, 4056, 9984},
      {4440, 9600, 0.5, 0.5, 4440, 9600},    {3900, 10395, -0.10, -0.30, 3864, 10368},
      {3960, 10080, 0, 0, 3960, 10080},
  };
  for (const Case& c : cases) {
    const paper::SnappedPoint p = paper::snap(c.X, c.Y, 8);
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.X;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.Y;
    EXPECT_EQ(p.X, c.snappedX) << c.X;
    EXPECT_EQ(p.Y, c.snappedY) << c.Y;
  }
}

TEST(PaperPointer, ShowsTheSnappedPlaceInTheRowAndBesideThePointer) {
  Suite s;
  auto& f = openPaper(s);
  f.userMouseMove(0, 0, 4005, 9600);
  EXPECT_EQ(f.Text6.text(), "0.05");
  EXPECT_EQ(f.Text5.text(), "0.5");
  EXPECT_EQ(f.Text7.text(), " (0.05 ,0.5)");
  EXPECT_TRUE(f.Text7.visible());
  EXPECT_EQ(f.Text7.rect(), (ui::Rect{4305, 9100, 1000, 300}));
  f.userMouseMove(0, 0, 3900, 10395);
  EXPECT_EQ(f.Text6.text(), "-0.1");
  EXPECT_EQ(f.Text5.text(), "-0.3");
  EXPECT_FALSE(f.Text7.visible());
  EXPECT_TRUE(lines(f).empty());  // nothing is drawn between presses
  // The box beside the pointer is the paper's beneath it: the pointer moved onto it is on the
  // paper, and the box keeps beside it; a press on it is a press on the paper. It takes no focus.
  f.userMouseMove(0, 0, 4005, 9600);
  EXPECT_FALSE(f.Text7.tabStop());
  s->mouseMove(f.Text7, 0, 0, 20, 10);  // (4325, 9110) on the paper
  EXPECT_EQ(f.Text7.rect(), (ui::Rect{4625, 8610, 1000, 300}));
  EXPECT_EQ(f.Text6.text(), "0.4");
  s->expectInputBox("Write Length Of Member In Mt").answer("2");
  s->mouseDown(f.Text7, ui::vbLeftButton, 0, 20, 10);
  s->mouseUp(f.Text7, ui::vbLeftButton, 0, 20, 10);
  press(f, X(2.4), Y(0.5));
  s->verifyAllShown();
  EXPECT_EQ(f.paper.nextMember, 2);  // a member drawn from the press on the box
}

TEST(PaperDrawing, AMemberIsDrawnListedBoxedLabelledAndMeasured) {
  Suite s;
  auto& f = openPaper(s);
  // Members 1 and 2 first, so that member 3 gets the list line of the worked example.
  member(s, f, X(0), Y(0), X(2), Y(0), "2");
  member(s, f, X(0), Y(0), X(0), Y(1.5), "1.5");
  member(s, f, X(4.1), Y(1.5), X(2.05), Y(1.5), "2.05");
  EXPECT_EQ(f.RichTextBox1.text(), "1)0,0,2,0\r\n2)0,0,0,1.5\r\n3)4.1,1.5,2.05,1.5\r\n");
  // Stored left end first, listed in the order pressed; on the paper its left end took the x
  // of member 1's end, 48 twips away.
  EXPECT_EQ(f.paper.memberScreen(3, 0), X(2));
  EXPECT_EQ(f.paper.nextMember, 4);
  EXPECT_EQ(lines(f).back(), (DrawnLine{X(2), Y(1.5), X(4.1), Y(1.5), kRed}));
  EXPECT_EQ(f.SDLBL(2).caption(), "M3");
  EXPECT_TRUE(f.SDLBL(2).visible());
  // Box 2 at the shared origin sits on box 0; the column's top box on its own place.
  EXPECT_EQ(f.POSITXT(2).rect(), f.POSITXT(0).rect());
  EXPECT_EQ(f.POSITXT(3).rect(), (ui::Rect{X(0), Y(1.5) + 50, 400, 255}));
  EXPECT_EQ(f.paper.memberCos(3), 1);  // horizontal in plan
}

TEST(PaperDrawing, LabelsStandByTheMembersMiddle) {
  struct Case {
    double x1, y1, x2, y2, left, top;
  } cases[] = {{4440, 9600, 5400, 9600, 4920, 9650},
               {4440, 9600, 5400, 8640, 4920, 9170},
               {5400, 9600, 4440, 8640, 5120, 9070}};
  for (const Case& c : cases) {
    auto p = paper::labelPlace(c.x1, c.y1, c.x2, c.y2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->left, c.left);
    EXPECT_EQ(p->top, c.top);
  }
  EXPECT_FALSE(paper::labelPlace(4440, 9600, 4440, 9600));
}

TEST(PaperDrawing, DirectionFactorsInPlanAndInTheObliqueView) {
  auto plan = paper::directionFactors(5880, 8160, 4920, 7200, 1.4142, 8, false, false);
  EXPECT_NEAR(plan->cos, 0.707114, 1e-6);
  EXPECT_NEAR(plan->sin, 0.707114, 1e-6);
  auto level = paper::directionFactors(4000, 8000, 5000, 8000, 3, 8, true, false);
  EXPECT_NEAR(level->cos, 0.866125, 1e-6);
  EXPECT_NEAR(level->sin, 0.499828, 1e-6);
  auto beam = paper::directionFactors(4000, 8000, 4000, 7000, 3, 8, true, true);
  EXPECT_NEAR(beam->cos, 0.500344, 1e-6);
  EXPECT_NEAR(beam->sin, 0.865827, 1e-6);
  auto column = paper::directionFactors(4000, 8000, 4000, 7000, 3, 8, true, false);
  EXPECT_EQ(column->cos, 1);
  EXPECT_EQ(column->sin, 1);
}

TEST(PaperDrawing, ACancelledLengthTakesTheMemberBackWhole) {
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(0), Y(0), X(2), Y(0), "2");
  press(f, X(2), Y(0));
  s->expectInputBox("Write Length Of Member In Mt").answer("two");  // no number: asked again
  s->expectMsgBox(
      "\"Write Length Of Member In Mt\" holds \"two\", which is no number: please write a value.");
  s->expectInputBox("Write Length Of Member In Mt").cancel();
  press(f, X(2), Y(2));
  EXPECT_EQ(f.paper.nextMember, 2);
  EXPECT_EQ(f.paper.clickStage[1], 0);
  EXPECT_EQ(f.paper.jointBoxIndex, 1);
  EXPECT_FALSE(f.POSITXT(2).visible());
  EXPECT_FALSE(f.POSITXT(3).visible());
  EXPECT_EQ(f.RichTextBox1.text(), "1)0,0,2,0\r\n");
  EXPECT_EQ(lines(f).size(), 1u);
  // The next member takes slot 2, its boxes 2 and 3 and the label it freed.
  member(s, f, X(2), Y(0), X(2), Y(2), "2");
  EXPECT_EQ(f.paper.nextMember, 3);
  EXPECT_EQ(f.POSITXT(3).rect(), (ui::Rect{X(2), Y(2) + 50, 400, 255}));
  EXPECT_EQ(f.SDLBL(1).caption(), "M2");
}

TEST(PaperUndo, ErasesTheLastMemberAndItsLabelComesBackWithItsNumber) {
  Suite s;
  auto& f = openPaper(s);
  for (int i = 0; i < 3; ++i) member(s, f, X(i), Y(0), X(i + 1), Y(0), "1");
  for (int i = 0; i < 2; ++i) {
    s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
    s->click(f.Command1);
  }
  EXPECT_EQ(f.paper.nextMember, 2);
  EXPECT_EQ(f.RichTextBox1.text(), "1)0,0,1,0\r\n");
  EXPECT_EQ(lines(f).size(), 1u);
  member(s, f, X(1), Y(1), X(2), Y(1), "1");
  member(s, f, X(2), Y(1), X(3), Y(1), "1");
  member(s, f, X(3), Y(1), X(4), Y(1), "1");
  EXPECT_EQ(f.SDLBL(1).caption(), "M2");
  EXPECT_EQ(f.SDLBL(2).caption(), "M3");
  EXPECT_EQ(f.SDLBL(3).caption(), "M4");
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
  s->click(f.Command1);
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbNo);
  s->click(f.Command1);
  EXPECT_EQ(f.paper.nextMember, 4);
}

TEST(PaperUndo, OnAnEmptyPaperThereIsNothingToErase) {
  Suite s;
  auto& f = openPaper(s);
  s->expectMsgBox("Are you sure want to delete last line?").answer(ui::vbYes);
  s->expectMsgBox("No Object To Erase");
  s->click(f.Command1);
  EXPECT_EQ(f.paper.nextMember, 1);
}

TEST(PaperMove, ShiftsLinesBoxesLabelsAndTheJointTableAndComesBack) {
  Suite s;
  auto& f = openPaper(s, 2);
  member(s, f, X(0), Y(0), X(2), Y(0));
  fillTextBoxes(s, f);  // a grid is not numbered
  EXPECT_EQ(f.POSITXT(0).text(), "");
  const auto before = lines(f);
  s->click(f.Command15);
  EXPECT_EQ(f.POSITXT(1).top(), Y(0) + 350);
  EXPECT_EQ(f.SDLBL(0).top(), Y(0) + 350);
  EXPECT_EQ(lines(f).size(), 1u);  // the erased line is gone, not kept under its copy
  s->click(f.Command16);
  EXPECT_EQ(lines(f), before);
  EXPECT_EQ(f.POSITXT(1).top(), Y(0) + 50);
}

}  // namespace
}  // namespace kvt

namespace kvt {
namespace {

using namespace testing;

TEST(PaperMove, AFullPaperKeepsOneLineAMemberWhateverIsRedrawn) {
  Suite s;
  auto& f = openPaper(s);
  auto& p = f.paper;
  for (int m = 1; m <= 1500; ++m) {
    const double x = 200 + 420.0 * ((m - 1) % 30), y = 400 + 190.0 * ((m - 1) / 30);
    p.memberScreen(m, 0) = x;
    p.memberScreen(m, 1) = y;
    p.memberScreen(m, 2) = x + 360;
    p.memberScreen(m, 3) = y;
  }
  p.nextMember = 1501;
  f.redrawAll();
  EXPECT_EQ(p.jointBoxIndex, 2999);
  EXPECT_EQ(p.labelCount, 1500);
  EXPECT_TRUE(f.POSITXT(2999).visible());
  EXPECT_EQ(f.SDLBL(1499).caption(), "M1500");
  for (ui::CommandButton* b : {&f.Command15, &f.Command17, &f.Command16, &f.Command18, &f.Command11,
                               &f.Command12})
    s->click(*b);
  EXPECT_EQ(f.displayList().size(), 1500u);
  // The paper is full: a first press of member 1501 stores nothing.
  s->expectMsgBox("The drawing paper holds 1500 members: no further member can be drawn.");
  press(f, X(1), Y(1));
  EXPECT_EQ(p.clickStage[1], 0);
}

}  // namespace
}  // namespace kvt
