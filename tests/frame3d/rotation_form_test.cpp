// The load-arrow check form: its line table, centre and turning step, the circle, and the load
// samples on its four sample members.
#include "frame3d/rotation_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../app/suite.h"
#include "../support/drawn_lines.h"

namespace kvt {
namespace {

using testing::DrawnLine;
using testing::lines;
using testing::Suite;

// Clicks the check form's buttons and compares its retained drawing with worked coordinates. The
// tests open the form in a Suite of their own, click, and read back the form's numbers or its list
// of drawn lines. Turning keeps state: a click moves the ends held in the line table, and the next
// click starts from them. The load samples keep none, so a repeated click must give the same lines
// again. Expected load lines are samples, and a drawing may hold more than are listed.
ROTATIONFRM& open(Suite& s) {
  auto& f = s.form<ROTATIONFRM>("ROTATIONFRM");
  f.Show();
  return f;
}

TEST(CheckForm, TheLinesTheirCentreAndOneTurningStep) {
  Suite s;
  auto& f = open(s);
  EXPECT_EQ(f.caption(), "CHECK FILE");
  // Column 1 is the y of a line's first end, so this 4440 is 1020 below the centre's y of 3420;
  // that it equals centerX is chance.
  EXPECT_EQ(f.lineTable(0, 1), 4440);  // the first line from its lower end
  EXPECT_EQ(f.centerX, 4440);
  EXPECT_EQ(f.centerY, 3420);
  // With 1020 down and 1200 across, the distance is the root of 1200² + 1020², which is 1574.929.
  // The first four lines share it.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.firstEndDistance(i), 1574.929, 1e-3);
  EXPECT_NEAR(f.secondEndDistance(4), 1441.249, 1e-3);
  EXPECT_EQ(f.firstEndDistance(5), 1500);
  EXPECT_EQ(f.secondEndDistance(5), 1380);
  s->click(f.Command18);
  const auto ls = lines(f);
  // Stops the test here if the count is off, because the slots below index up to 5.
  ASSERT_EQ(ls.size(), 6u);
  const double want[4][4] = {{3240, 4216.12, 3435.39, 2400},
                             {3240, 4216.12, 5444.61, 4632.70},
                             {3032.42, 3360, 5880, 3610.86},
                             {4700.36, 1920, 4440, 4778.91}};
  const int slot[] = {0, 1, 4, 5};
  for (int k = 0; k < 4; ++k) {
    const DrawnLine& l = ls[slot[k]];
    EXPECT_NEAR(l.x1, want[k][0], 1e-2) << slot[k];
    EXPECT_NEAR(l.y1, want[k][1], 1e-2) << slot[k];
    EXPECT_NEAR(l.x2, want[k][2], 1e-2) << slot[k];
    EXPECT_NEAR(l.y2, want[k][3], 1e-2) << slot[k];
  }
  EXPECT_NEAR(f.lineTable(4, 0), 3032.42, 1e-2);  // the next click goes on from here
}

TEST(CheckForm, CircleDrawsAWholeCircle) {
  Suite s;
  auto& f = open(s);
  s->click(f.Command17);
  ASSERT_EQ(f.displayList().size(), 1u);
  const ui::DrawOp& c = f.displayList()[0];
  EXPECT_EQ(c.kind, ui::DrawOp::Kind::Circle);
  EXPECT_EQ(c.x1, 500);
  EXPECT_NEAR(c.radius(), 106.066, 1e-3);
  // A whole circle has equal start and end angles; an arc would have two different ones.
  EXPECT_EQ(c.start(), c.end());
}

// Whether the drawing holds a line (within a hundredth of a twip) in that colour.
bool holds(const std::vector<DrawnLine>& ls, const DrawnLine& want) {
  // Ends are compared in order, so a line drawn from its other end does not match. Colour must be
  // equal exactly, and an empty drawing holds nothing.
  return std::any_of(ls.begin(), ls.end(), [&](const DrawnLine& l) {
    return std::abs(l.x1 - want.x1) < 1e-2 && std::abs(l.y1 - want.y1) < 1e-2 &&
           std::abs(l.x2 - want.x2) < 1e-2 && std::abs(l.y2 - want.y2) < 1e-2 &&
           l.color == want.color;
  });
}

TEST(CheckForm, LoadSamplesOnEachMember) {
  // Colours are packed with red in the lowest byte: 255 is red, 255 × 256 = 65280 is green and 255
  // × 65536 = 16711680 is blue.
  constexpr ui::Color red = 255, blue = 16711680, green = 65280, yellow = 65535, white = 16777215;
  struct Case {
    const char* what;
    // A pointer to member, because the table is built before a form exists; it is applied to each
    // case's own form in the loop.
    ui::CommandButton ROTATIONFRM::*button;
    DrawnLine member;
    // Blue arrows stand four ninths along the member: on the beam 1440 + 2560 × 4/9 = 2577.78, on
    // the column 4000 - 2080 × 4/9 = 3075.56. Lateral arrows on the beam slant at about 45
    // degrees, so a green one 600 long moves about 424 each way, from (1440, 1920) to (1864.10,
    // 1495.57).
    std::vector<DrawnLine> some;
  } cases[] = {
      // Where a later pattern draws the same line (an arrow of the same length at the same
      // station), its colour is the one seen.
      {"B,+L,VER",
       &ROTATIONFRM::Command13,
       {1440, 1920, 4000, 1920, 0},
       {{1440, 1920, 1440, 1120, red},
        {1440, 1920, 1315, 1795, white},
        {2577.78, 1920, 2577.78, 920, blue},
        {940, 1920, 1440, 1920, white},
        {4000, 1920, 4500, 1920, white},
        {4000, 1920, 4125, 2045, white}}},
      {"B,-L,VER",
       &ROTATIONFRM::Command14,
       {1440, 1920, 4000, 1920, 0},
       {{1440, 1920, 1440, 2720, red},
        {2577.78, 1920, 2577.78, 2920, blue},
        {1440, 2420, 4000, 1920, green},
        {1440, 1920, 4000, 2420, yellow}}},
      {"B,+L,LAT",
       &ROTATIONFRM::Command15,
       {1440, 1920, 4000, 1920, 0},
       {{1440, 1920, 1864.10, 1495.57, green}, {2577.78, 1920, 3143.24, 1354.09, blue}}},
      {"B,-L,LAT",
       &ROTATIONFRM::Command16,
       {1440, 1920, 4000, 1920, 0},
       {{1440, 1920, 1015.90, 2344.43, green}, {2577.78, 1920, 2012.32, 2485.91, blue}}},
      {"COL,+L,VER",
       &ROTATIONFRM::Command9,
       {1440, 4000, 1440, 1920, 0},
       {{1440, 4000, 1093.55, 4199.93, green},
        {1440, 4000, 1315, 3875, green},
        {1440, 3075.56, 1093.55, 3275.49, blue},
        {1093.55, 4199.93, 1440, 1920, green},
        {1440, 4000, 1093.55, 2119.93, yellow},
        {1440, 4500, 1440, 4000, white}}},
      {"COL,-L,VER",
       &ROTATIONFRM::Command10,
       {1440, 4000, 1440, 1920, 0},
       {{1440, 4000, 1786.45, 3800.07, green}, {1440, 3075.56, 1786.45, 2875.62, blue}}},
      {"COL,+L,LAT",
       &ROTATIONFRM::Command11,
       {1440, 4000, 1440, 1920, 0},
       {{1440, 4000, 1239.86, 3653.67, green},
        {1440, 4000, 1415, 3800, green},
        {1440, 3075.56, 1239.86, 2729.22, blue}}},
      {"COL,-L,LAT",
       &ROTATIONFRM::Command12,
       {1440, 4000, 1440, 1920, 0},
       {{1440, 4000, 1640.14, 4346.33, green}, {1440, 4000, 1465, 3800, green}}},
      {"+X,+L,VER",
       &ROTATIONFRM::Command1,
       {1440, 1920, 2400, 1365.74, 0},
       {{1690, 1775.66, 1690, 975.66, red},
        {1440, 1420, 2400, 1365.74, green},
        {1440, 1920, 2400, 865.74, yellow},
        {1440, 1920, 1940, 1631.32, white}}},
      {"+X,-L,VER",
       &ROTATIONFRM::Command2,
       {1440, 1920, 2400, 1365.74, 0},
       {{2400, 1365.74, 2900, 1077.07, white}}},
      {"+X,+L,LAT",
       &ROTATIONFRM::Command3,
       {1440, 1920, 2400, 1365.74, 0},
       {{1093.60, 1319.93, 2400, 1365.74, green}, {1440, 1920, 2053.60, 765.67, yellow}}},
      {"-X,+L,VER",
       &ROTATIONFRM::Command5,
       {1440, 1920, 480, 257.23, 0},
       {{1013.33, 1180.99, 1013.33, 180.99, blue},
        {480, 257.23, 480, -542.77, red},
        {480, 257.23, -20, -608.79, white}}},
      {"-X,+L,LAT",
       &ROTATIONFRM::Command7,
       {1440, 1920, 480, 257.23, 0},
       {{1940, 2786.03, 1440, 1920, white}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    auto& f = open(s);
    s->click(f.*c.button);
    const auto ls = lines(f);
    // Guards ls[0] below. A failure here leaves the whole test, so the cases after it do not run.
    ASSERT_FALSE(ls.empty());
    EXPECT_NEAR(ls[0].y2, c.member.y2, 1e-2);  // the member first, in the foreground colour
    for (const DrawnLine& l : c.some) EXPECT_TRUE(holds(ls, l)) << l;
    // A second click draws the same again.
    s->click(f.*c.button);
    // Comparing the full lists also catches lines left from the first click, which would make the
    // second list longer.
    EXPECT_EQ(lines(f), ls);
  }
}

}  // namespace
}  // namespace kvt
