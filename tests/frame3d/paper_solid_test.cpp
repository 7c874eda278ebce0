// The 3D view panel of the drawing paper: the frame as solids, the read-out, ROTATE and the two
// REVOLVEs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "paper_fixture.h"

namespace kvt {
namespace {

using testing::DrawnLine;
using testing::lines;
using testing::Suite;

constexpr ui::Color kOrange = ui::RGB(255, 128, 0);

struct Member {
  double x1, y1, x2, y2;
  double width, depth;
  double floor = 1;
};

// The paper with members given in the property panel's coordinates (drawn at the same place on
// the paper), their sizes and floors.
EXAMPLEFRM& paperWith(Suite& s, const std::vector<Member>& members, double perStorey = 0) {
  auto& f = testing::openPaper(s);
  DrawingPaperModel& p = f.paper;
  p.nextMember = static_cast<runtime::Integer>(members.size() + 1);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    const int n = static_cast<int>(i + 1);
    const double e[4] = {m.x1, m.y1, m.x2, m.y2};
    for (int c = 0; c < 4; ++c)
      p.memberScreen(n, c) = p.panelMemberScreen(n, c) = p.revolve2MemberEnds(n, c) = e[c];
    p.sectionWidth(n) = m.width;
    p.sectionDepth(n) = m.depth;
    p.memberFloor(n) = m.floor;
  }
  p.memberTotal = perStorey;
  return f;
}

// The lines of one face: the `count` lines after `from`, as offsets from a base line.
void expectSteps(const std::vector<DrawnLine>& ls, std::size_t from, int count, double bx,
                 double by, double dx, double dy, double tol = 1e-3) {
  for (int i = 1; i <= count; ++i) {
    const DrawnLine& l = ls.at(from + i - 1);
    EXPECT_NEAR(l.x1 - bx, dx * i, tol) << "line " << i;
    EXPECT_NEAR(l.y1 - by, dy * i, tol) << "line " << i;
  }
}

TEST(PaperSolidView, EveryMemberAPrismOfFillLines) {
  struct Case {
    const char* what;
    Member m;
    int depthLines;
    double ddx, ddy;
    int widthLines;
    double wdx, wdy;
  } cases[] = {
      // A column: depth up and right at 30 degrees, width up and left at 60.
      {"column", {3000, 6000, 3000, 4000, 0.23, 0.30}, 6, 17.3232, -9.9954, 5, -9, -15.930},
      // A beam drawn rightward hangs its depth straight down; leftward its width leans right.
      {"rightward", {4000, 3000, 7000, 3000, 0.23, 0.45}, 9, 0, 19.99999, 5, -9.2085, -15.930},
      {"leftward", {7000, 5000, 4000, 5000, 0.23, 0.45}, 9, 0, 19.99999, 5, 15.93731, -9.19577},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    auto& f = paperWith(s, {c.m});
    f.Command34_Click();
    ASSERT_TRUE(f.Picture3.visible());
    const auto ls = lines(f.Picture3);
    // (The first axis line makes way for the black one drawn over the faces.)
    expectSteps(ls, 0, c.depthLines, c.m.x1, c.m.y1, c.ddx, c.ddy);
    expectSteps(ls, c.depthLines, c.widthLines, c.m.x1, c.m.y1, c.wdx, c.wdy);
    EXPECT_EQ(ls.back(), (DrawnLine{c.m.x1, c.m.y1, c.m.x2, c.m.y2, 0}));
  }
  // A column's width lies in whole twips, rounded line by line (45, not 46.04, at the fifth);
  // its back faces start from the far edges of the front ones.
  Suite s;
  auto& f = paperWith(s, {{3000, 6000, 3000, 4000, 0.23, 0.30}});
  f.Command34_Click();
  const auto ls = lines(f.Picture3);
  const double whole[] = {9, 18, 27, 36, 45};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ls[6 + i].x1, 3000 - whole[i]);
  expectSteps(ls, 11, 5, 3000 - 45, 6000 - 5 * 15.9300, 17.3232, -9.9954);
  EXPECT_NEAR(ls[16].x1, 3000 + 6 * 17.3232 - 9, 1e-3);
}

TEST(PaperSolidView, AMemberWithoutAUsableSizeKeepsItsAxisAndTheRestDraw) {
  Suite s;
  auto& f = paperWith(s, {{3000, 6000, 3000, 4000, 0.23, 0.02},
                          {4000, 3000, 7000, 3000, 0, 0},
                          {4000, 5000, 7000, 5000, 0.23, 0.45}});
  f.Command34_Click();
  const auto ls = lines(f.Picture3);
  EXPECT_EQ(ls[0], (DrawnLine{3000, 6000, 3000, 4000, 0}));
  EXPECT_EQ(ls[1], (DrawnLine{4000, 3000, 7000, 3000, 0}));
  expectSteps(ls, 2, 9, 4000, 5000, 0, 19.99999);
  EXPECT_EQ(ls.back(), (DrawnLine{4000, 5000, 7000, 5000, 0}));
}

TEST(PaperSolidView, AFaceWithoutLinesLeavesItsBaseLineAsItsFarEdge) {
  Suite s;
  auto& f = paperWith(s, {{4000, 3000, 7000, 3000, 0.05, 0.45}});
  f.paper.panelZoom = 0.5;
  f.Command34_Click();
  const auto ls = lines(f.Picture3);
  // No width lines; the second depth face repeats the first from the axis, line on line.
  ASSERT_EQ(ls.size(), 4u + 1u);
  EXPECT_NEAR(ls[0].y1, 3000 + 19.99999, 1e-4);
  EXPECT_EQ(ls[0].x1, 4000);
}

TEST(PaperSolidView, TheReadOutNamesTheMemberUnderThePointer) {
  Suite s;
  auto& f =
      paperWith(s, {{3000, 6000, 3000, 4000, 0.23, 0.30}, {4000, 3000, 7000, 3000, 0.3, 0.45}});
  f.Command34_Click();
  f.Picture3.userMouseMove(0, 0, 5500 + 250, 3000);
  EXPECT_EQ(f.Text12.text(), "");
  f.Picture3.userMouseMove(0, 0, 5500 + 249, 3000);
  EXPECT_EQ(f.Text12.text(), "2");
  EXPECT_EQ(f.Text10.text(), "0.3");
  EXPECT_EQ(f.Text11.text(), "0.45");
  EXPECT_EQ(f.paper.pickedMember, 2);
  f.Picture3.userMouseMove(0, 0, 100, 100);
  EXPECT_EQ(f.Text12.text(), "2");
}

TEST(PaperSolidView, RotateTurnsAboutTheCentreAndStoresWholeSecondX) {
  Suite s;
  auto& f = paperWith(s, {{6000, 4000, 5000, 3000, 0.3, 0.3}});
  f.paper.panelFrameCentre = {5000, 4000};
  f.paper.panelRadius1(1) = 1000;
  f.paper.panelRadius2(1) = 1000;
  f.Command34_Click();
  EXPECT_FALSE(f.Command37.enabled());
  s->click(f.Command36);
  EXPECT_TRUE(f.Command37.enabled());
  const auto& e = f.paper.rotateMemberEnds;
  EXPECT_NEAR(e(1, 0), 5984.716, 1e-3);
  EXPECT_NEAR(e(1, 1), 4173.574, 1e-3);
  EXPECT_EQ(e(1, 2), 5174);  // 5173.574 stored whole
  EXPECT_NEAR(e(1, 3), 3015.284, 1e-3);
  // EXIT puts every turning view back to the property panel's positions.
  s->click(f.Command35);
  EXPECT_FALSE(f.Picture3.visible());
  EXPECT_EQ(e(1, 0), 6000);
}

TEST(PaperSolidView, TurnedBeamsLayTheirWidthSquareToTheirLine) {
  struct Case {
    const char* what;
    Member m;
    int depthLines;
    double ddx, ddy;
    int widthLines;
    double wdx, wdy;
  } cases[] = {
      {"level, rightward", {4000, 3000, 7000, 3000, 0.30, 0.45}, 9, 0, 19.99999, 6, -0.0159, -20.0},
      {"level, leftward", {7000, 3000, 4000, 3000, 0.30, 0.45}, 9, 0, 19.99999, 6, 0.0159, -20.0},
      {"rising at 45",
       {4000, 5000, 6000, 3000, 0.30, 0.45},
       9,
       0,
       19.99999,
       6,
       -14.15198,
       -14.13229},
      // 100 twips off upright is a column in a turned view.
      {"nearly upright", {3000, 6000, 3100, 4000, 0.3, 0.3}, 6, 17.3232, -9.9954, 6, -10, -17.3152},
      // Exactly 125 twips apart: its axis alone.
      {"125 apart", {8000, 6000, 8125, 4000, 0.3, 0.3}, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    // Radii 0: ROTATE draws the turned view of the frame as it stands.
    auto& f = paperWith(s, {c.m});
    f.Command34_Click();
    s->click(f.Command36);
    const auto ls = lines(f.Picture3);
    expectSteps(ls, 0, c.depthLines, c.m.x1, c.m.y1, c.ddx, c.ddy);
    expectSteps(ls, c.depthLines, c.widthLines, c.m.x1, c.m.y1, c.wdx, c.wdy);
    EXPECT_EQ(ls.back(), (DrawnLine{c.m.x1, c.m.y1, c.m.x2, c.m.y2, 0}));
    if (c.depthLines == 0) {
      EXPECT_EQ(ls.size(), 1u);
    }
  }
}

TEST(PaperSolidView, SecondRevolveTurnsEveryStoreyAboutOneCentre) {
  {
    Suite s;
    auto& f = paperWith(s,
                        {{4000, 8000, 4000, 6800, 0.3, 0.3, 1},
                         {4000, 6800, 7000, 6800, 0.3, 0.3, 1},
                         {4000, 5600, 7000, 5600, 0.3, 0.3, 2}},
                        2);
    f.Command34_Click();
    s->click(f.Command42);
    const auto& e = f.paper.revolve2MemberEnds;
    const double want[3][4] = {{4023, 7739.639, 4023, 6539.639},
                               {4022.926, 6539.639, 6977, 7060.361},
                               {4022.926, 5339.639, 6977, 5860.361}};
    for (int m = 1; m <= 3; ++m)
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(e(m, c), want[m - 1][c], 1e-3) << m << "," << c;
  }
  // Four columns and the four beams between their heads, one storey.
  Suite s;
  std::vector<Member> frame;
  const double heads[4][2] = {{3000, 7000}, {6000, 7000}, {4000, 6000}, {7000, 6000}};
  for (auto& h : heads) frame.push_back({h[0], h[1] + 1200, h[0], h[1], 0.3, 0.3});
  frame.push_back({3000, 7000, 6000, 7000, 0.3, 0.3});
  frame.push_back({4000, 6000, 7000, 6000, 0.3, 0.3});
  frame.push_back({3000, 7000, 4000, 6000, 0.3, 0.3});
  frame.push_back({6000, 7000, 7000, 6000, 0.3, 0.3});
  auto& f = paperWith(s, frame, 4);
  f.Command34_Click();
  s->click(f.Command42);
  const auto& e = f.paper.revolve2MemberEnds;
  EXPECT_EQ(f.paper.revolve2CentreX, 5000);
  EXPECT_EQ(f.paper.revolve2CentreY, 6500);
  const double column1[] = {2944, 7845.210, 2944, 6645.210};
  const double beam5[] = {2943.782, 6645.210, 5898, 7165.932};
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(e(1, c), column1[c], 1e-3);
    EXPECT_NEAR(e(5, c), beam5[c], 1e-3);
  }
  for (int i = 1; i < 37; ++i) s->click(f.Command42);
  const double column37[] = {1873, 7754.754, 1873, 6554.754};
  const double beam37[] = {1874.302, 6553.835, 4820, 7065.984};
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(e(1, c), column37[c], 1e-3);
    EXPECT_NEAR(e(5, c), beam37[c], 1e-3);
  }
}

TEST(PaperSolidView, FirstRevolveKeepsColumnsUprightBeforeAnyZoom) {
  Suite s;
  auto& f =
      paperWith(s, {{4000, 8000, 4060, 6800, 0.3, 0.3}, {4060, 6800, 7000, 6800, 0.3, 0.3}}, 2);
  f.Command34_Click();
  f.Command37_Click();
  const auto& e = f.paper.revolveMemberEnds;
  EXPECT_EQ(e(1, 0), 4060);
  EXPECT_EQ(e(1, 2), 4060);
  EXPECT_EQ(e(1, 1), 6800 + 1200);
  EXPECT_EQ(e(2, 2), 7000);
}

}  // namespace
}  // namespace kvt
