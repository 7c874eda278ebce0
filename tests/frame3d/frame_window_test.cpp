// The frame window of the 3D results: the drawing with its labels and hover, pan and zoom, the
// member box, the whole-frame diagrams, the values at a distance, the member diagrams and the
// elastic curves.
#include "frame3d/frame_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../support/drawn_lines.h"
#include "results_fixture.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::DrawnLine;
using testing::lines;
using testing::PlaneRecord;
using testing::Suite;

constexpr ui::Color kRed = ui::RGB(255, 0, 0), kGreen = ui::RGB(0, 255, 0),
                    kBlue = ui::RGB(0, 0, 255);

// A column, a beam rising to the right (6 m), one rising to the left, a level beam and a 4 m
// member rising to the right. Joint 9 is a support. The paper put it under the window's
// controls (x 3000 to 9000): the window moves it kDx to the right, into its free area.
constexpr double kDx = 6960 - 3000;
void writeFrame(Suite& s) {
  testing::writeDrawing(s, {{1, 3000, 6000, 3000, 3600, 9, 1, 2.5},
                            {2, 3000, 3600, 5000, 2400, 1, 2, 6},
                            {3, 7000, 3600, 5000, 2400, 3, 2, 4},
                            {4, 3000, 3600, 7000, 3600, 1, 3, 5},
                            {5, 8000, 6000, 9000, 5000, 4, 5, 4}});
  s.drive().write(R"(C:\KVT\APM12.CVL)", "5\r\n");
}

HIFRM& open(Suite& s) {
  auto& f = s.form<HIFRM>("HIFRM");
  f.Show();
  return f;
}

void pick(Suite& s, HIFRM& f, const std::string& member) {
  f.Text1.setText(member);
  s->pressKey(f.Text1, ui::vbKeyReturn);
}

int count(const std::vector<DrawnLine>& ls, ui::Color c) {
  return static_cast<int>(
      std::count_if(ls.begin(), ls.end(), [c](const DrawnLine& l) { return l.color == c; }));
}

// A level beam whose middle lies 20 twips right of a column's (a beam copied a storey up onto the
// middle of the column below): the beam's label goes below the column's instead of over it, at
// loading and after a move, so that each reads as its own.
TEST(FrameWindow, ALabelIsLaidClearOfTheLabelsBeforeIt) {
  Suite s;
  testing::writeDrawing(s, {{1, 3000, 6000, 3000, 3600, 9, 1, 2.5},
                            {2, 2020, 4800, 4020, 4800, 1, 2, 4}});
  s.drive().write(R"(C:\KVT\APM12.CVL)", "2\r\n");
  auto& f = open(s);
  auto overlap = [&] {
    const ui::Label &a = f.Label1(0), &b = f.Label1(1);
    return a.left() < b.left() + f.TextWidth(b.caption()) &&
           b.left() < a.left() + f.TextWidth(a.caption()) && a.top() < b.top() + 200 &&
           b.top() < a.top() + 200;
  };
  EXPECT_EQ(f.Label1(0).caption(), "M1");
  EXPECT_EQ(f.Label1(1).caption(), "M2");
  EXPECT_FALSE(overlap()) << "M2 at " << f.Label1(1).left() << "," << f.Label1(1).top()
                          << " over M1 at " << f.Label1(0).left() << "," << f.Label1(0).top();
  EXPECT_EQ(f.Label1(1).top(), f.Label1(0).top() + 200);
  s->click(f.Command5);  // zoom
  EXPECT_FALSE(overlap());
}

TEST(FrameWindow, DrawsTheFrameWithItsLabelsAndNamesTheMemberUnderThePointer) {
  Suite s;
  writeFrame(s);
  auto& f = open(s);
  EXPECT_EQ(f.windowState(), ui::WindowState::Maximized);
  const auto drawn = lines(f);
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[1], (DrawnLine{3000 + kDx, 3600, 5000 + kDx, 2400, kRed}));
  struct Label {
    int index;
    double left, top;
    const char* caption;
  } labels[] = {
      {0, 3000 + kDx, 4850, "M1"},
      {1, 4000 + kDx, 3050, "M2"},
      {2, 6200 + kDx, 2950, "M3"},
      {3, 5000 + kDx, 3650, "M4"}};
  for (const Label& l : labels) {
    EXPECT_EQ(f.Label1(l.index).left(), l.left) << l.caption;
    EXPECT_EQ(f.Label1(l.index).top(), l.top) << l.caption;
    EXPECT_EQ(f.Label1(l.index).caption(), l.caption);
    EXPECT_TRUE(f.Label1(l.index).visible());
  }
  EXPECT_FALSE(f.Label1(5).visible());
  // The hint goes by the line, as a press does: 120 twips off member 4's line, away from its
  // middle, names it, 121 twips off names nothing.
  f.userMouseMove(0, 0, 3800 + kDx, 3600 + 121);
  EXPECT_EQ(f.Text36.text(), "");
  f.userMouseMove(0, 0, 3800 + kDx, 3600 + 120);
  EXPECT_EQ(f.Text36.text(), "M4");
  EXPECT_EQ(count(lines(f), kGreen), 1);
  EXPECT_EQ(lines(f).size(), 5u);  // redrawn in place, not added
}

TEST(FrameWindow, WithoutADrawingItSaysSo) {
  Suite s;
  spaceFrameProject().frameDrawingPath.clear();
  s->expectMsgBox("No Drawing for  the selected frame is availabe");
  auto& f = open(s);
  EXPECT_TRUE(lines(f).empty());
}

TEST(FrameWindow, EnterPicksAMemberAndGivesSupportsTheAnalysisNumber) {
  for (bool memberFile : {true, false}) {
    Suite s;
    writeFrame(s);
    if (!memberFile) std::filesystem::remove(s.drive().real(R"(C:\KVT\APM12.CVL)"));
    auto& f = open(s);
    EXPECT_FALSE(f.Command7.visible());
    pick(s, f, "");  // an empty box picks member 1
    EXPECT_EQ(f.Text1.text(), "1");
    for (ui::CommandButton* b : {&f.Command7, &f.Command9, &f.Command10, &f.Command11, &f.Command12,
                                 &f.Command13, &f.Command32, &f.Command35})
      EXPECT_TRUE(b->visible());
    EXPECT_TRUE(f.Text7.enabled());
    // A column drawn from its foot: both labels 50 twips to the right of its ends.
    EXPECT_EQ(f.Label3.left(), 3050 + kDx);
    EXPECT_EQ(f.Label3.top(), 6000);
    EXPECT_EQ(f.Label4.top(), 3600);
    // Every support is joint count + 1 in the analysis; without the member file the drawing's
    // own numbers stand.
    EXPECT_EQ(f.Label3.caption(), memberFile ? "J6" : "J9");
    EXPECT_EQ(f.Label4.caption(), "J1");
  }
}

// A member number that is no whole number ("1l", "1,2", "1.5") is refused, quoting it, at Enter
// and by the diagram buttons and the slider, never read as another member or blanking the pane.
TEST(FrameWindow, AMemberNumberThatIsNoWholeNumberIsRefusedByName) {
  Suite s;
  writeFrame(s);
  for (bool second : {false, true}) testing::writePlane(s, second, {{5, 0, 0, 0, {{10, 2}}}}, 5);
  auto& f = open(s);
  const std::string named =
      "\"Enter the member number whose joint numbers are to be viewed\" holds \"";
  const std::string want = "\", which is no whole number: please write a whole number from 1 to 1500.";
  for (const char* slip : {"1l", "1,2", "1.5"}) {
    s->expectMsgBox(named + slip + want);
    pick(s, f, slip);
    EXPECT_NO_THROW(s->verifyAllShown());
    EXPECT_FALSE(f.Command7.visible());
  }
  pick(s, f, "5");
  f.Text1.setText("5O");
  s->expectMsgBox(named + "5O" + want);
  s->click(f.Command7);
  EXPECT_NO_THROW(s->verifyAllShown());
  s->expectMsgBox(named + "5O" + want);
  s->scroll(f.Slider1, 50);
  EXPECT_NO_THROW(s->verifyAllShown());
  EXPECT_EQ(f.Text4.text(), "");
}

TEST(FrameWindow, PanAndZoomMoveTheFrameAndItsLabels) {
  Suite s;
  writeFrame(s);
  auto& f = open(s);
  pick(s, f, "2");
  s->click(f.Command2);  // Move Right
  EXPECT_EQ(lines(f)[0], (DrawnLine{3120 + kDx, 6000, 3120 + kDx, 3600, kRed}));
  EXPECT_EQ(f.Label1(0).left(), 3220 + kDx);     // a column's label 100 to the right from now on
  EXPECT_EQ(f.Label3.left(), 3120 + kDx + 150);  // rising to the right
  s->click(f.Command5);
  s->click(f.Command6);
  EXPECT_NEAR(f.view.viewCoords(2, 2), 5120 + kDx, 1e-9);
  s->click(f.Command27);
  EXPECT_FALSE(f.Label1(0).visible());
  s->click(f.Command26);
  EXPECT_TRUE(f.Label1(1500).visible());
}

// Zoomed in until the frame runs past the window, the window scrolls as far as its lowest and
// rightmost line and label go; zoomed out again, back to the frame as it is.
TEST(FrameWindow, AZoomedFrameScrollsAsFarAsItReaches) {
  Suite s;
  writeFrame(s);
  auto& f = open(s);
  for (int i = 0; i < 12; ++i) s->click(f.Command5);  // zoom +ve
  double right = 0, bottom = 0;
  for (const DrawnLine& l : lines(f)) {
    right = std::max({right, l.x1, l.x2});
    bottom = std::max({bottom, l.y1, l.y2});
  }
  ASSERT_GT(bottom, f.clientHeight()) << "the frame did not run past the window";
  EXPECT_GE(f.drawingBottom(), bottom);
  EXPECT_GE(f.drawingRight(), right);
  for (int i = 0; i < 5; ++i) {
    EXPECT_GE(f.drawingBottom(), f.Label1(i).top() + f.Label1(i).height());
    EXPECT_GE(f.drawingRight(), f.Label1(i).left() + f.Label1(i).width());
  }
  for (int i = 0; i < 12; ++i) s->click(f.Command6);  // zoom -ve
  EXPECT_LT(f.drawingBottom(), bottom);
}

TEST(FrameWindow, MemberDiagramsAndTheirZoom) {
  Suite s;
  writeFrame(s);
  testing::writePlane(s, false, {{2, 0, 0, 10}}, 5);
  testing::writePlane(s, true, {{2, -30, 30, 10}}, 5);
  auto& f = open(s);
  pick(s, f, "2");
  const auto peak = [&] {
    double y = 0;
    for (const DrawnLine& l : lines(f.Picture1))
      if (l.color == kBlue) y = std::max(y, std::max(l.y1, l.y2));
    return y;
  };
  // 6 m, w 10, free ends: 45 kN-m at mid-span, 16 twips a unit: 720 below the axis.
  s->click(f.Command7);
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_TRUE(f.Command18.visible());
  EXPECT_FALSE(f.Command20.visible());
  EXPECT_NEAR(peak(), 2300 + 720, 1e-6);
  EXPECT_EQ(f.view.diagramPointX(0), 548);
  EXPECT_EQ(f.Label15.caption(), "J1");
  EXPECT_EQ(f.Label15.left(), 0);  // 600 left of the member's end, held inside the pane
  EXPECT_EQ(f.Label17.caption(), "J2");
  // ZOOM +VE: the divisor 7.5 / z, in equal steps; the pane grows below the lowest point.
  const double divisors[] = {7.5, 3.75, 2.5, 1.875};
  for (double d : divisors) {
    s->click(f.Command18);
    EXPECT_NEAR(peak(), 2300 + 45 * 120 / d, 1e-6) << d;
  }
  EXPECT_GT(f.Picture1.height(), 2300 + 45 * 64);
  s->click(f.Command19);  // ZOOM -VE counts apart: its first click is the plain scale
  EXPECT_NEAR(peak(), 3020, 1e-6);
  // Shear: 30 kN at IP, 480 below.
  s->click(f.Command9);
  EXPECT_EQ(f.Picture1.height(), 4095);
  EXPECT_NEAR(f.view.diagramPointY(1), 2300 + 480, 1e-6);
  // Plane 2-2, held ends: -30 at IP (480 above), 15 at mid-span.
  s->click(f.Command11);
  EXPECT_NEAR(f.view.diagramPointY(1), 2300 - 480, 1e-6);
  EXPECT_NEAR(f.view.diagramPointY(151), 2300 + 240, 1e-6);
  EXPECT_TRUE(f.Command22.visible());
  EXPECT_FALSE(f.Command18.visible());
}

// The stations end at the member's end: the diagram's last point is the end moment of the
// analysis (-M2), not a station one step beyond it, whatever the length's rounding.
// After an analysis killed part-way its result files may be of two runs: a member picked is
// refused with the mark's reason, and no diagram or value of those results is offered.
TEST(FrameWindow, ARunThatDidNotCompleteIsRefusedWithItsReason) {
  Suite s;
  writeFrame(s);
  testing::writePlane(s, false, {{2, 0, 0, 10}}, 5);
  testing::writePlane(s, true, {{2, -30, 30, 10}}, 5);
  s.drive().write(R"(C:\KVT\FRAME3D.RUN)", "FRAME3D HAS NOT COMPLETED\r\n");
  auto& f = open(s);
  const std::string refused =
      "The member's diagrams cannot be shown: the last run of FRAME3D did not complete, so its "
      "result files are not the results of one run.\r\n\r\nFRAME3D HAS NOT COMPLETED\r\n\r\n"
      "Run the analysis again.";
  s->expectMsgBox(refused);
  pick(s, f, "2");
  s->verifyAllShown();
  for (ui::CommandButton* b : {&f.Command7, &f.Command9, &f.Command32, &f.Command33})
    EXPECT_FALSE(b->visible()) << b->name();
  // Nor by a distance, the slider or a press on the member.
  s->expectMsgBox(refused);
  f.Text7.setText("3");
  s->pressKey(f.Text7, ui::vbKeyReturn);
  s->scroll(f.Slider1, 50);
  s->expectMsgBox(refused);
  f.userMouseDown(ui::vbLeftButton, 0, 3800 + kDx, 3600);  // on member 4
  s->verifyAllShown();
  EXPECT_EQ(f.Text3.text(), "");
  EXPECT_EQ(f.Text4.text(), "");
}

TEST(FrameWindow, MemberDiagramsEndAtTheMembersEnd) {
  for (int member : {2, 5}) {  // 6 m and 4 m
    SCOPED_TRACE(member);
    Suite s;
    writeFrame(s);
    testing::writePlane(s, false, {{member, 20, 30, 10}}, 5);
    auto& f = open(s);
    pick(s, f, std::to_string(member));
    s->click(f.Command7);
    std::vector<DrawnLine> blue;
    for (const DrawnLine& l : lines(f.Picture1))
      if (l.color == kBlue) blue.push_back(l);
    ASSERT_EQ(blue.size(), 302u);  // 301 stations from x = 0 to L, and the closing line
    const DrawnLine& last = blue[300];
    EXPECT_NEAR(last.y2, 2300 - 30 * 16, 1e-6);
    EXPECT_NEAR(last.x2, blue.back().x2, 1e-6);  // at the TP end, above the closing line's foot
  }
}

TEST(FrameWindow, AMemberMissingFromTheResultsIsSaidAndNotDrawn) {
  Suite s;
  writeFrame(s);
  // Member 2 lacks end forces; member 5's record is the last before the closing one.
  testing::writePlane(s, false, {{1, 5, 5}, {5, 7, 9}}, 5);
  auto& f = open(s);
  pick(s, f, "2");
  s->expectMsgBox(
      "Member 2 is not in the results of the last 3D analysis (C:\\KVT\\ELE.DAT): "
      "nothing is shown for it.");
  s->click(f.Command7);
  EXPECT_TRUE(lines(f.Picture1).empty());
  // A member number is matched as a number: 05 is member 5.
  f.Text1.setText("05");
  s->click(f.Command7);
  EXPECT_NEAR(f.view.diagramPointY(1), 2300 + 7 * 16, 1e-6);
}

TEST(FrameWindow, PointLoadsOutOfOrderCloseTheDiagram) {
  Suite s;
  writeFrame(s);
  testing::writePlane(s, false, {{5, 0, 0, 0, {{10, 3}, {10, 1}}}}, 5);
  auto& f = open(s);
  pick(s, f, "5");
  s->click(f.Command7);
  // At 2 m the load at 1 m has been passed though the one listed before it has not:
  // 10 x 2 - 10 x 1 = 10 kN-m, and back to 0 at the far end.
  EXPECT_NEAR(f.view.diagramPointY(151), 2300 + 10 * 16, 1e-6);
  EXPECT_NEAR(f.view.diagramPointY(301), 2300, 1e-6);
}

TEST(FrameWindow, WholeFrameDiagramsOfBothPlanes) {
  Suite s;
  writeFrame(s);
  testing::writePlane(s, false, {{1, 4, -4}, {2, 0, 0, 10}, {4, 1, 1}, {5, 0, 0, 10}}, 5);
  auto& f = open(s);
  pick(s, f, "2");
  // Member 3 has no end forces: it gets no diagram and is named; no other member takes its
  // place or runs out of step.
  s->expectMsgBox(
      "Member 3 is not in the results of the last 3D analysis (C:\\KVT\\ELE.DAT): "
      "nothing is shown for it.");
  s->click(f.Command32);
  EXPECT_FALSE(f.Label3.visible());
  const auto ls = lines(f);
  EXPECT_EQ(count(ls, kRed), 5);
  EXPECT_EQ(count(ls, kBlue), 2 * 302);  // members 2 and 5 rise to the right
  EXPECT_EQ(count(ls, kGreen), 302);     // the column
  EXPECT_EQ(count(ls, 0), 0);            // member 3 rises to the left: nothing
  // Member 2 at mid-span: 45 kN-m laid off below its line, 120 twips a unit per metre run.
  const double step = 2000.0 / 300, g = 2000 / (6 * 120 * 0.866025403);
  const DrawnLine mid = ls[5 + 302 + 150];
  EXPECT_NEAR(mid.x2, 3000 + kDx + 150 * step, 1e-9);
  EXPECT_NEAR(mid.y2, 3600 - 0.577350269 * 150 * step + 45 * g, 1e-6);
  // Plane 2-2 of a member rising to the right lays its ordinates at 60 degrees below.
  testing::writePlane(s, true, {{2, 0, 0, 10}}, 5);
  s->expectAnyMsgBox();
  s->click(f.Command34);
  EXPECT_NEAR(f.view.diagramPointX(151), 3000 + kDx + 150 * step + 0.5 * 45 * g, 1e-6);
}

TEST(FrameWindow, ValuesAtADistance) {
  Suite s;
  writeFrame(s);
  for (bool second : {false, true}) testing::writePlane(s, second, {{5, 0, 0, 0, {{10, 2}}}}, 5);
  auto& f = open(s);
  pick(s, f, "5");
  s->scroll(f.Slider1, 50);
  EXPECT_EQ(f.Text2.text(), "2");
  EXPECT_EQ(f.Text4.text(), "10");
  EXPECT_EQ(f.Text3.text(), "-5");
  EXPECT_EQ(f.Text5.text(), "10");
  EXPECT_EQ(f.Text6.text(), "-5");
  s->scroll(f.Slider1, 49);
  EXPECT_EQ(f.Text3.text(), "5");
  // A distance that is not wholly a number is refused, quoting it, never read as 2.5.
  f.Text7.setText("2.5m");
  s->expectMsgBox(
      "\"Enter distance in M  @ which BM-SF are to be calculated\" holds \"2.5m\", which is no "
      "number: please write the distance in m.");
  s->pressKey(f.Text7, ui::vbKeyReturn);
  EXPECT_EQ(f.Text3.text(), "5");
  f.Text7.setText("2.5");
  s->pressKey(f.Text7, ui::vbKeyReturn);
  EXPECT_EQ(f.Text2.text(), "2.5");
  EXPECT_EQ(f.Text4.text(), "7.5");
  // Beyond the member's 4 m: the four values stay and the user is told why.
  f.Text7.setText("4.5");
  s->expectMsgBox(
      "The distance 4.5 m is beyond the end of member 5, which is 4 m long: the values shown "
      "are unchanged.");
  s->pressKey(f.Text7, ui::vbKeyReturn);
  EXPECT_EQ(f.Text2.text(), "4.5");
  EXPECT_EQ(f.Text3.text(), "-5");
  EXPECT_EQ(f.Text4.text(), "7.5");
  EXPECT_EQ(f.Text5.text(), "7.5");
  EXPECT_EQ(f.Text6.text(), "-5");
  // A member without results: said once, and the boxes hold nothing of another member.
  f.Text1.setText("2");
  s->expectMsgBox(
      "Member 2 is not in the results of the last 3D analysis (C:\\KVT\\ELE.DAT): "
      "nothing is shown for it.");
  s->scroll(f.Slider1, 30);
  s->scroll(f.Slider1, 31);
  EXPECT_EQ(f.Text2.text(), "1.86");
  EXPECT_EQ(f.Text3.text(), "");
  EXPECT_EQ(f.Text4.text(), "");
}

// The member named green is the one whose values are shown: a number typed in the member box
// makes that member green and names it, and the pointer passing over others does not take the
// name away; a click on a member picks it for the values, which show at its first end at once.
TEST(FrameWindow, TheGreenMemberIsTheOneWhoseValuesAreShownAndAClickPicksIt) {
  Suite s;
  writeFrame(s);
  for (bool second : {false, true})
    testing::writePlane(s, second, {{4, 0, 0, 2}, {5, 0, 0, 0, {{10, 2}}}}, 5);
  auto& f = open(s);
  f.userMouseMove(0, 0, 5000 + kDx, 3600);  // over the middle of M4
  EXPECT_EQ(f.Text36.text(), "M4");
  pick(s, f, "5");
  EXPECT_EQ(f.Text36.text(), "M5");
  EXPECT_EQ(lines(f)[4].color, kGreen);
  EXPECT_EQ(count(lines(f), kGreen), 1);
  f.userMouseMove(0, 0, 5000 + kDx, 3600);
  EXPECT_EQ(f.Text36.text(), "M5");
  EXPECT_EQ(lines(f)[4].color, kGreen);
  // A press a few pixels off member 4's line, away from its middle, picks it.
  f.userMouseDown(ui::vbLeftButton, 0, 3800 + kDx, 3690);
  f.userMouseUp(ui::vbLeftButton, 0, 3800 + kDx, 3690);
  EXPECT_EQ(f.Text1.text(), "4");
  EXPECT_EQ(f.Text36.text(), "M4");
  EXPECT_EQ(lines(f)[3].color, kGreen);
  EXPECT_EQ(count(lines(f), kGreen), 1);
  EXPECT_TRUE(f.Command7.visible());
  EXPECT_EQ(f.Label3.caption(), "J1");
  EXPECT_EQ(f.Text7.text(), "0");
  EXPECT_EQ(f.Text2.text(), "0");
  EXPECT_EQ(f.Text3.text(), "5");  // w L / 2 at the first end of the 5 m member
  EXPECT_EQ(f.Text4.text(), "0");
  EXPECT_TRUE(f.Text7.hasFocus());
  // A press on no member changes nothing.
  f.userMouseDown(ui::vbLeftButton, 0, 100, 100);
  EXPECT_EQ(f.Text1.text(), "4");
  EXPECT_EQ(f.Text36.text(), "M4");
}

TEST(FrameWindow, ElasticCurvesStraightUprightAndOblique) {
  Suite s;
  writeFrame(s);
  for (bool second : {false, true})
    testing::writePlane(s, second, {{1, 0, 0, 10}, {2, 0, 0, 10}, {5, 0, 0, 10}}, 5);
  auto& f = open(s);
  pick(s, f, "2");
  s->click(f.Command13);
  // The member's first curve draws its largest deflection, 5 w L^4 / 384 E I at mid-span,
  // plainly: 1200 twips below the axis (at the old fixed scale it was 2.1 twips).
  EXPECT_NEAR(f.view.diagramPointY(150) - 2300, 1200, 1e-6);
  EXPECT_NEAR(f.view.curveScale, 2.109e-8 / 1200, 1e-12);
  EXPECT_FALSE(f.Command28.enabled());  // member 2 is no column
  s->click(f.Command14);
  EXPECT_NEAR(f.view.diagramPointY(150) - 2300, 5 * 1200, 1e-6);
  s->click(f.Command12);  // curve 2 at the same scale; only the 30 degree view suits member 2
  EXPECT_NEAR(f.view.diagramPointY(150) - 2300, 5 * 1200, 1e-6);
  EXPECT_TRUE(f.Command30.enabled());
  EXPECT_FALSE(f.Command29.enabled());
  EXPECT_FALSE(f.Command31.enabled());
  // A column gets its upright view.
  pick(s, f, "1");
  s->click(f.Command13);
  EXPECT_TRUE(f.Command28.enabled());
  s->click(f.Command28);
  EXPECT_EQ(f.view.diagramPointX(0), 2300);
  EXPECT_EQ(f.Label15.top(), 3428);
  EXPECT_TRUE(f.Command14.visible());
  // The 30 and 60 degree views of a 4 m member.
  pick(s, f, "5");
  s->click(f.Command12);
  s->click(f.Command30);
  EXPECT_EQ(f.Label15.left(), 908);
  EXPECT_EQ(f.Label15.caption(), "J4");
  EXPECT_NEAR(f.Label17.left(), 4688, 1e-6);
  EXPECT_NEAR(f.Label17.top(), 637.23, 1e-2);
  EXPECT_FALSE(f.Command31.enabled());
  const auto ls = lines(f.Picture1);
  EXPECT_NEAR(ls[ls.size() - 2].x1, 953.74, 1e-2);  // the end line through I
  EXPECT_NEAR(ls[ls.size() - 2].y1, 1340, 1e-6);
  f.obliqueCurve(false);  // the 60 degree layout, offered for members rising to the left
  EXPECT_EQ(f.Label15.left(), 1108);
  EXPECT_EQ(f.Label15.caption(), "J5");
  EXPECT_NEAR(f.Label17.left(), 2468.00, 1e-2);
  EXPECT_NEAR(f.Label17.top(), 2262.77, 1e-2);
}

TEST(FrameWindow, AnElasticCurveSaysWhatIsMissing) {
  Suite s;
  writeFrame(s);
  PlaneRecord noWidth{2, 0, 0, 10};
  noWidth.width = 0;
  testing::writePlane(s, false, {noWidth}, 5);
  auto& f = open(s);
  pick(s, f, "2");
  s->expectMsgBox(
      "The elastic curve of member 2 needs its section width, which "
      "C:\\KVT\\ELE1.DAT gives as 0.");
  s->click(f.Command13);
  EXPECT_TRUE(lines(f.Picture1).empty());
  s->expectMsgBox(
      "The elastic curve of member 2 needs C:\\KVT\\COL14.CVL, which is missing: run "
      "the 3D analysis first.");
  s->click(f.Command12);
}

TEST(FrameWindow, AGridFrameRefusesTheMemberBox) {
  Suite s;
  testing::writeDrawing(s, {{1, 3000, 3600, 7000, 3600, 1, 2, 5}}, 2);
  auto& f = open(s);
  s->expectMsgBox("THIS FORM IS NOT APPLICABLE TO 2D GRID FRAME");
  s->pressKey(f.Text1, ui::vbKeyReturn);
  EXPECT_FALSE(f.Command7.visible());
}

}  // namespace
}  // namespace kvt
