// The load pictures of the load drawing: span loads, joint loads and moments, on the drawing's
// retained lines and circles.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/drawn_lines.h"
#include "frame3d/span_loads.h"
#include "load_fixture.h"

namespace kvt {
namespace {

using testing::DrawnLine;
using testing::Suite;

// Sets load values straight into the load form's state, clicks a load option and looks for the
// expected lines and circles on the picture. The picture is cleared after the drawing opens, so
// what is found there comes from the option and not from the frame. Arrow positions follow from a
// load's distance as a share of the member's length. Arrow lengths depend on the kind of load and
// the sign picks the side, while the size of the load has no effect. The last two tests cover the
// command that offers these options and the one that takes them away.
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kCyan = ui::RGB(0, 255, 255);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);

// The load form with its drawing open on these members, their loads set directly.
apmloadfrm& drawingOf(Suite& s, const std::vector<testing::DrawnMember>& members) {
  // The frame file has to be saved before the form opens its drawing from it.
  testing::saveFrame(s, members);
  auto& f = testing::openLoadForm(s);
  testing::openDrawing(s, f);
  // Removes the frame's own lines. Without this, a check that no line starts at some point could
  // fail on a member instead of a load.
  f.Picture1.Cls();
  return f;
}
void setLoad(apmloadfrm& f, int member, int k, double v) {
  // Load kinds count from 1 and the array from 0, hence k - 1; members are indexed by their own
  // number.
  f.state.loadRowValue[k - 1](member) = v;
}

::testing::AssertionResult has(const ui::Surface& s, DrawnLine want, double tolerance = 0.01) {
  return testing::hasLine(s, want, tolerance);
}

TEST(JointSymbols, ArrowsAndRingsOfJointLoadsAndMoments) {
  Suite s;
  auto& f = drawingOf(s, {{1000, 2000, 5000, 3000, 4}, {600, 900, 1600, 900, 4}});
  setLoad(f, 1, 23, 5);      // X at IP, positive
  // A load of 0.001 must give an arrow as long as the load of 5 above: both are 400, as the root
  // of 346.45² + 199.93² and of 200.14² + 346.33² show.
  setLoad(f, 1, 24, 0.001);  // Y at IP, positive
  setLoad(f, 1, 28, -2);     // Z at TP, negative
  setLoad(f, 2, 29, 1000);   // moment about X at IP
  f.Option5_Click();
  EXPECT_TRUE(has(f.Picture1, {1000, 2000, 1346.45, 1800.07, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {1346.45, 1800.07, 1221.45, 1800.07, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {1346.45, 1800.07, 1346.45, 1925.07, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {1000, 2000, 799.86, 1653.67, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {799.86, 1653.67, 799.86, 1778.67, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {799.86, 1653.67, 924.86, 1653.67, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {5000, 3000, 5000, 2600, kBlack}));
  // The barbs meet at the joint, so the negative Z load points down onto it. The positive X and Y
  // arrows have their barbs at the far end and point away.
  EXPECT_TRUE(has(f.Picture1, {5000, 3000, 4875, 2875, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {5000, 3000, 5125, 2875, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {600, 900, 946.45, 700.07, kBlack}));
  // Counting the rings shows that only the moment draws one, at the far end of its arrow; the
  // three forces draw none.
  int circles = 0;
  for (const ui::DrawOp& op : f.Picture1.displayList())
    if (op.kind == ui::DrawOp::Kind::Circle) {
      ++circles;
      EXPECT_NEAR(op.x1, 946.45, 0.01);
      EXPECT_NEAR(op.y1, 700.07, 0.01);
      EXPECT_NEAR(op.radius(), 106.07, 0.01);
      EXPECT_EQ(op.start(), op.end());
    }
  EXPECT_EQ(circles, 1);
}

TEST(SpanLoads, VerticalUniformLoadIsARowOfArrowsWithTheirTailsJoined) {
  Suite s;
  auto& f = drawingOf(s, {{1000, 3000, 2000, 3000, 4}, {3000, 3000, 3100, 3000, 4}});
  setLoad(f, 1, 1, 12.5);
  setLoad(f, 2, 1, -1);  // an extent of 100: one arrow at TP, pointing up
  f.Option1_Click();
  // An extent of 1000 gives arrows 250 apart, five in all with both ends included. The tails are
  // 400 above the member because the load is positive.
  for (double x : {1000.0, 1250.0, 1500.0, 1750.0, 2000.0}) {
    EXPECT_TRUE(has(f.Picture1, {x, 3000, x, 2600, kCyan})) << x;
    EXPECT_TRUE(has(f.Picture1, {x, 3000, x - 125, 2875, kCyan})) << x;
  }
  EXPECT_TRUE(has(f.Picture1, {1000, 2600, 2000, 2600, kCyan}));
  EXPECT_TRUE(has(f.Picture1, {3100, 3000, 3100, 3400, kCyan}));
  // The member is shorter than one step of 250, so IP gets no arrow and the one at TP stands
  // alone, its tail below at 3400.
  EXPECT_FALSE(has(f.Picture1, {3000, 3000, 3000, 3400, kCyan}));
}

TEST(SpanLoads, PointAndAxialLoadsStandAtTheirDistances) {
  Suite s;
  auto& f = drawingOf(s, {{1000, 3000, 2000, 3000, 4}, {3000, 3000, 3000, 1000, 0},
                          {5000, 3000, 6000, 2000, 4}});
  // Kind 2 is placed by kind 8: 2 m of 4 is half the extent, so x = 1000 + 1000 × 2/4 = 1500. Kind
  // 5 is placed by kind 11 in the same way, at 1250.
  setLoad(f, 1, 2, 20);  // Px1 at 2 m of 4
  setLoad(f, 1, 8, 2);
  setLoad(f, 1, 5, 7);  // px4 at 1 m
  setLoad(f, 1, 11, 1);
  setLoad(f, 2, 2, 5);  // a member of no length: its load is left out, the picture goes on
  setLoad(f, 3, 2, -5);
  setLoad(f, 3, 8, 4);  // at TP
  f.Option2_Click();
  EXPECT_TRUE(has(f.Picture1, {1500, 3000, 1500, 2600, kBlue}));
  EXPECT_TRUE(has(f.Picture1, {1500, 3000, 1375, 2875, kBlue}));
  EXPECT_TRUE(has(f.Picture1, {1500, 3000, 1625, 2875, kBlue}));
  // The axial arrow lies along the member and ends at its station, 400 on from 850.
  EXPECT_TRUE(has(f.Picture1, {850, 3000, 1250, 3000, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {1250, 3000, 1125, 2875, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {1250, 3000, 1225, 3200, kBlack}));
  EXPECT_TRUE(has(f.Picture1, {6000, 2000, 6000, 2400, kBlue}));
  // Of the three members only the one of no length starts at x 3000, so this shows its load drew
  // nothing. The arrow at 6000 shows that the member after it was still drawn.
  for (const DrawnLine& l : testing::lines(f.Picture1)) EXPECT_NE(l.x1, 3000);
}

TEST(SpanLoads, VerticalVaryingLoadsOnALevelMember) {
  Suite s;
  auto& f = drawingOf(s, {{1000, 3000, 2000, 3000, 4}});
  setLoad(f, 1, 6, 10);
  f.Option3_Click();
  // The height falls from 500 at IP to zero at TP: a quarter of the way along it is 500 × 3/4 =
  // 375, so that arrow ends at 3000 - 375 = 2625.
  const double feet[] = {1000, 1250, 1500, 1750}, ends[] = {2500, 2625, 2750, 2875};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(has(f.Picture1, {feet[i], 3000, feet[i], ends[i], kGreen})) << i;
    // The barbs keep their size of 125 even on the shortest arrow, which is itself only 125 high.
    EXPECT_TRUE(has(f.Picture1, {feet[i], 3000, feet[i] + 125, 2875, kGreen})) << i;
  }
  EXPECT_TRUE(has(f.Picture1, {1000, 2500, 2000, 3000, kGreen}));
  f.Picture1.Cls();
  // The first load is set back to zero so that only the opposite pattern, full at TP, is drawn
  // after the clearing.
  setLoad(f, 1, 6, 0);
  setLoad(f, 1, 7, 10);
  f.Option3_Click();
  const double tpFeet[] = {2000, 1750, 1500, 1250};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(has(f.Picture1, {tpFeet[i], 3000, tpFeet[i], ends[i], kYellow})) << i;
  EXPECT_TRUE(has(f.Picture1, {1000, 3000, 2000, 2500, kYellow}));
}

TEST(SpanLoads, LateralVaryingLoadsStandSquareToTheMember) {
  Suite s;
  auto& f = drawingOf(s, {{1000, 3000, 2000, 2000, 4}});
  setLoad(f, 1, 17, 5);
  f.Option3_Click();
  const double feet[4][2] = {{1000, 3000}, {1250, 2750}, {1500, 2500}, {1750, 2250}};
  // The first arrow is 600 long and square to a member at 45 degrees, so it moves about 424.2 each
  // way: 1000 - 424.2 = 575.8. The next ones are 450, 300 and 150 long.
  const double ends[4][2] = {{575.8, 2575.7}, {931.8, 2431.8}, {1287.9, 2287.8}, {1643.9, 2143.9}};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(has(f.Picture1, {feet[i][0], feet[i][1], ends[i][0], ends[i][1], kGreen}, 0.1))
        << i;
  EXPECT_TRUE(has(f.Picture1, {1000, 3000, 875, 3000, kGreen}));
  EXPECT_TRUE(has(f.Picture1, {1000, 3000, 1000, 2875, kGreen}));
  // The closing line runs from the tip of the longest arrow to the end where the load is zero. The
  // wider tolerance of 0.1 suits ends given to one decimal.
  EXPECT_TRUE(has(f.Picture1, {575.8, 2575.7, 2000, 2000, kGreen}, 0.1));
  f.Picture1.Cls();
  setLoad(f, 1, 17, 0);
  setLoad(f, 1, 18, 5);
  f.Option3_Click();
  EXPECT_TRUE(has(f.Picture1, {2000, 2000, 1575.8, 1575.7, kYellow}, 0.1));
  // One step from IP the load is a quarter of its full height, so the arrow is 150 long and moves
  // about 106.1 each way.
  EXPECT_TRUE(has(f.Picture1, {1250, 2750, 1143.9, 2643.9, kYellow}, 0.1));
  EXPECT_TRUE(has(f.Picture1, {1000, 3000, 1575.8, 1575.7, kYellow}, 0.1));
}

TEST(SpanLoads, ShowLoadOffersTheOptionsAndHideLoadsLeavesTheBareFrame) {
  Suite s;
  auto& f = drawingOf(s, testing::fiveMembers());
  // Set before Command20, which goes on to offer the options here; the next test does not set it
  // and meets the refusal.
  f.Text1.setText("3");
  setLoad(f, 1, 1, 10);
  s->click(f.Command20);
  EXPECT_TRUE(f.Option4.visible());
  f.Option1_Click();
  f.Option4_Click();
  const auto lines = testing::lines(f.Picture1);
  // Exactly five lines, one for each member, means that the uniform load drawn by Option1 is gone.
  ASSERT_EQ(lines.size(), 5u);
  for (const DrawnLine& l : lines) EXPECT_EQ(l.color, kRed);
  EXPECT_FALSE(f.Option1.visible());
  EXPECT_FALSE(f.Option5.visible());
}

TEST(SpanLoads, ShowLoadRefusesAGridOrNoDrawing) {
  Suite s;
  testing::saveFrame(s, testing::fiveMembers());
  auto& f = testing::openLoadForm(s);
  s->expectMsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME");
  f.Command20_Click();
  // After the refusal the load options must stay hidden, since there is no drawing open for them
  // to act on.
  EXPECT_FALSE(f.Option1.visible());
}

}  // namespace
}  // namespace kvt
