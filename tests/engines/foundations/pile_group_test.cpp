// Friction piles: the arrangements of the pile page, the static formula of IS 2911 by hand, the
// pile loads of the pile theory page's worked example, the pile window on the windowless
// backend, and the program, which without a window to answer reports that no data was given.
#include "design/core/foundations/pile_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "design/core/report.h"
#include "design/piles/pile_window.h"
#include "host/temp_drive.h"
#include "report_values.h"
#include "ui/headless/session.h"

namespace kvt::design {
namespace {

using testing::reported;
using testing::reportLines;

TEST(PileGroup, EveryArrangementIsCentredWithTheSpacingAsItsLeastDistance) {
  struct Row {
    int count, rows;
  } rows[] = {{2, 1}, {4, 2}, {5, 3}, {6, 2}, {7, 3}, {8, 2}, {9, 3},
              {10, 3}, {11, 3}, {12, 3}, {15, 3}, {18, 3}, {21, 3}};
  const double s = 1.5;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    const auto p = pileLayout(r.count, s);
    ASSERT_EQ(static_cast<int>(p.size()), r.count);
    double cx = 0, cy = 0, least = 1e9;
    std::set<long> ys;
    for (std::size_t i = 0; i < p.size(); ++i) {
      cx += p[i].x, cy += p[i].y;
      ys.insert(std::lround(p[i].y * 1000));
      for (std::size_t j = 0; j < i; ++j)
        least = std::min(least, std::hypot(p[i].x - p[j].x, p[i].y - p[j].y));
    }
    EXPECT_NEAR(cx, 0, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    EXPECT_NEAR(least, s, 1e-9);
    EXPECT_EQ(static_cast<int>(ys.size()), r.rows);
  }
  EXPECT_TRUE(pileLayout(3, s).empty());
  EXPECT_FALSE(isPileCount(3));
}

// The pile theory page: 24 piles in four rows of six, X 1.5, 4.5, 7.5 m and Y 1.5, 4.5 m,
// Q = 5000 kN, Mx = 300 kN-m: sum x^2 = 8 (1.5^2 + 4.5^2 + 7.5^2) = 630 m2, and pile 1 at
// (7.5, 4.5) carries 5000/24 + 300 x 7.5 / 630 = 211.905 kN.
TEST(PileGroup, PileLoadsFollowTheWorkedExample) {
  std::vector<PilePlace> piles;
  for (double y : {4.5, 1.5, -1.5, -4.5})
    for (double x : {7.5, 4.5, 1.5, -1.5, -4.5, -7.5}) piles.push_back({x, y});
  const auto loads = pileLoads(piles, 5000, 300, 0);
  EXPECT_NEAR(loads.front(), 211.905, 0.001);
  EXPECT_NEAR(loads[5], 5000.0 / 24 - 300 * 7.5 / 630, 1e-9);
  double total = 0;
  for (double l : loads) total += l;
  EXPECT_NEAR(total, 5000, 1e-9);
}

TEST(PileGroup, CapacityByTheStaticFormula) {
  PileGroupInput clay;
  clay.diameter = 500, clay.length = 10, clay.clay = true;
  clay.layers = {{15, 50, 0.6}};
  // alpha c pi D L = 0.6 x 50 x pi x 0.5 x 10; 9 c pi D^2 / 4.
  PileCapacity c = pileCapacity(clay);
  EXPECT_NEAR(c.skin, 471.239, 0.001);
  EXPECT_NEAR(c.base, 88.357, 0.001);
  EXPECT_NEAR(c.safe, (471.239 + 88.357) / 2.5, 0.001);
  // Two layers: the lower one's cohesion at the tip, each layer's adhesion over its own depth.
  clay.layers = {{4, 30, 1.0}, {20, 80, 0.5}};
  c = pileCapacity(clay);
  EXPECT_NEAR(c.skin, (30 * 4 + 0.5 * 80 * 6) * std::numbers::pi * 0.5, 1e-6);
  EXPECT_NEAR(c.base, 9 * 80 * std::numbers::pi * 0.0625, 1e-6);

  // Sand, gamma 18, phi 30: critical depth 15 D = 7.5 m, Pd = 135 kN/m2 below it; K = 1.5,
  // delta = phi; Nq = 18.40, N gamma = 22.40 (IS 6403 Table 1).
  EXPECT_NEAR(bearingFactorNq(30), 18.40, 0.005);
  EXPECT_NEAR(bearingFactorNgamma(30), 22.40, 0.005);
  EXPECT_NEAR(bearingFactorNq(0), 1, 1e-12);
  PileGroupInput sand = clay;
  sand.clay = false;
  sand.layers = {{12, 18, 30}};
  c = pileCapacity(sand);
  // 1.5 tan 30 pi 0.5 (18 x 7.5^2 / 2 + 135 x 2.5) and pi 0.25/4 (0.5 x 0.5 x 18 x 22.40 +
  // 135 x 18.40).
  EXPECT_NEAR(c.skin, 1147.795, 0.01);
  EXPECT_NEAR(c.base, 507.556, 0.01);
}

PileGroupInput twentyOne() {
  PileGroupInput in;
  in.load = 4200, in.momentX = 378, in.momentY = 0;
  in.columnX = 600, in.columnY = 600;
  in.fck = 25, in.fy = 415;
  in.diameter = 500, in.length = 15, in.count = 21, in.spacing = 1.5;
  in.clay = true;
  in.layers = {{20, 60, 0.6}};
  return in;
}

TEST(PileGroup, ReportOfATwentyOnePileGroup) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  ASSERT_TRUE(runPileGroup(twentyOne()).completed());
  const auto lines = reportLines(d, "Dspile.DOC");
  // Three rows of seven at 1.5 m: sum x^2 = 3 x 2 (1.5^2 + 3^2 + 4.5^2) = 189 m2; the end piles
  // carry 4200/21 + 378 x 4.5 / 189 = 209 kN before the cap's weight.
  EXPECT_NEAR(reported(lines, "sum x^2"), 189, 0.001);
  EXPECT_NEAR(reported(lines, "sum y^2"), 7 * 2 * 1.5 * 1.5, 0.001);
  // The cap: 9 m + 0.5 + 0.3 by 3 m + 0.5 + 0.3.
  EXPECT_NEAR(reported(lines, "Cap along x"), 9800, 0.5);
  EXPECT_NEAR(reported(lines, "Cap along y"), 3800, 0.5);
  const double cap = reported(lines, "Weight of the cap (25 kN/m3)");
  const double D = reported(lines, "D");
  EXPECT_NEAR(cap, 25 * 9.8 * 3.8 * D / 1000, 0.01);
  EXPECT_TRUE(testing::has(lines, "  7   4.500   1.500   " + fixed(209 + cap / 21, 2) + "   " +
                                      fixed(1.5 * 209, 2)));
  // 0.6 x 60 x pi x 0.5 x 15 + 9 x 60 x pi 0.25/4 = 848.23 + 106.03.
  EXPECT_NEAR(reported(lines, "Ultimate capacity Qu"), 954.26, 0.01);
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  punching"));
  // Each IS 2911 check names its clause; the pile steel says where its rule comes from.
  for (const char* row :
       {"Cl. IS 2911 6.5  spacing of friction piles at least three pile diameters",
        "Cl. IS 2911 B-2  largest pile load within the safe load of one pile",
        "Cl. IS 2911 6.6  column load and cap within the group's safe load",
        "are the rules of the suite's pile information page"})
    EXPECT_TRUE(testing::has(lines, row)) << row;
  // L / D = 15000 / 500 = 30: 1.5 % of pi 500^2 / 4 = 2945 mm2.
  EXPECT_NEAR(reported(lines, "Least longitudinal steel (1.50 % of the area, the suite's pile "
                              "information page)"),
              2945, 0.5);
}

// The column's moment passes partly by eccentric shear (31.6.2.2): Mx = 1.5 x 378 = 567 kN.m on
// the 600 x 600 column's closed section a1 = b1 = 600 + d, alpha = 0.4, J = d a1^3 / 6 + a1 d^3
// / 6 + d a1^3 / 2. A corner pile, its face 150 mm from the cap's edges, punches up through the
// cap on the quarter circle at d/2 from its face and the straight runs to the two edges, 400 mm
// each: b0 = pi (500 + d) / 4 + 800; pile 7 at the corner (4.5, 1.5) carries 1.5 x 209 kN.
TEST(PileGroup, TheColumnsMomentAndACornerPilePunch) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  ASSERT_TRUE(runPileGroup(twentyOne()).completed());
  const auto lines = reportLines(d, "Dspile.DOC");
  // Punching on the mean of the two layers' depths, the y bars above the x bars.
  const double D = reported(lines, "D"), de = reported(lines, "Effective depth for punching"),
               a1 = 600 + de;
  ASSERT_GT(de, 0);
  EXPECT_LT(de, D - 225);
  EXPECT_TRUE(testing::has(lines, "d = (d along x + d along y) / 2 = (" + fixed(D - 225, 1) + " + " +
                                      fixed(2 * de - (D - 225), 1) + ") / 2"));
  const double j = de * a1 * a1 * a1 / 6 + a1 * de * de * de / 6 + de * a1 * a1 * a1 / 2;
  EXPECT_NEAR(reported(lines, "Cl. 31.6.2.2  the moment Mx x 1.5 = 567.00 kN.m by eccentric "
                              "shear: alpha = 1 - 1 / (1 + 2/3 sqrt(a1/b1)) = 0.400 (a1 = " +
                                  fixed(a1, 0) + " mm, b1 = " + fixed(a1, 0) +
                                  " mm): alpha M c / J"),
              0.4 * 567e6 * a1 / 2 / j, 5e-4);
  EXPECT_FALSE(testing::has(lines, "the moment My x 1.5"));  // My is 0
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  punching tau,v with the moment's part"));
  EXPECT_TRUE(testing::has(lines, "  Governing pile 7 at (4.500, 1.500) m, its least section the "
                                  "quarter circle at d/2 from its face and the runs to two edges "
                                  "(as at a corner)"));
  const double b0 = std::numbers::pi * (500 + de) / 4 + 800;
  EXPECT_NEAR(reported(lines, "Pile's critical perimeter b0"), b0, 0.5);
  EXPECT_NEAR(reported(lines, "Pile's factored load"), 1.5 * 209, 0.005);
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  the pile punching up: tau,v = V / (b0 d) within "
                                  "ks 0.25 sqrt(fck), ks = 1 (a round pile): " +
                                      fixed(1.5 * 209e3 / (b0 * de), 3) +
                                      " N/mm2 <= 1.250 N/mm2  PASS"));
  // Piles 1500 mm apart with sections of 500 + d across overlap: punching together is not
  // checked, and the report says so.
  EXPECT_TRUE(testing::has(lines, "neighbouring piles punching up through the cap together"));
  EXPECT_TRUE(testing::has(lines, "piles 1500 mm apart, less than Dp + d = " + fixed(500 + de, 0)));
}

// The column's critical section keeps within the cap: on two piles of 500 mm in a row the cap is
// 500 + 2 x 150 = 800 mm wide, narrower than a 400 mm column's section 400 + d, so the section is
// the two sides across the cap, 800 mm each (b0 = 1600 mm, not 4 (400 + d)), and the moment's
// part passes on them alone: a1 = 400 + d along x, b1 = 800 mm, J = 2 x 800 d ((400 + d) / 2)^2.
TEST(PileGroup, TheColumnsSectionKeepsWithinTheCap) {
  PileGroupInput two = twentyOne();
  two.count = 2, two.load = 900, two.momentX = 60, two.columnX = 400, two.columnY = 400;
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  ASSERT_TRUE(runPileGroup(two).completed());
  const auto lines = reportLines(d, "Dspile.DOC");
  EXPECT_NEAR(reported(lines, "Cap along y"), 800, 0.5);
  const double de = reported(lines, "Effective depth for punching"),
               v = reported(lines, "Punching force (piles beyond d/2 from the column faces)");
  EXPECT_LT(de, reported(lines, "D") - 225);
  ASSERT_GT(de, 400);
  EXPECT_NEAR(reported(lines, "Critical perimeter b0 (the sides beyond the cap's edges left out)"),
              1600, 0.5);
  EXPECT_NEAR(reported(lines, "tau,v = V / (b0 d)"), v * 1000 / (1600 * de), 0.0005);
  const double a1 = 400 + de, j = 2 * 800 * de * (a1 / 2) * (a1 / 2);
  const double alpha = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(a1 / 800));
  EXPECT_NEAR(reported(lines, "Cl. 31.6.2.2  the moment Mx x 1.5 = 90.00 kN.m by eccentric shear: "
                              "alpha = 1 - 1 / (1 + 2/3 sqrt(a1/b1)) = " +
                                  fixed(alpha, 3) + " (a1 = " + fixed(a1, 0) +
                                  " mm, b1 = 800 mm): alpha M c / J"),
              alpha * 90e6 * a1 / 2 / j, 0.0005);
}

// The cap takes its column: sized by the piles alone (their spread, the pile and 150 mm beyond
// its faces) a cap can be narrower than the column on it, which would overhang it. It is made
// the column's side and 75 mm of cover beyond each face wherever that is the larger.
TEST(PileGroup, TheCapTakesAColumnWiderThanThePiles) {
  PileGroupInput sand;
  sand.load = 700, sand.fck = 25, sand.fy = 415;
  sand.diameter = 450, sand.length = 12, sand.clay = false;
  sand.layers = {{15, 18, 30}};
  struct Case {
    const char* what;
    int count;
    double columnX, columnY, capX, capY;
    const char* says;
  } cases[] = {
      // 1350 + 450 + 300 by 450 + 300: the 1000 mm column across the cap overhung 750.
      {"two piles, the column's long side across", 2, 300, 1000, 2100, 1150,
       "  Note: along y the column (1000 mm) is wider than the piles' spread (750 mm): the cap "
       "takes the column and 75 mm of cover beyond each face"},
      // Four piles at 1.35 m: 2100 square; a 2400 mm wall-like column along x.
      {"four piles, a long column along x", 4, 2400, 300, 2550, 2100,
       "  Note: along x the column (2400 mm) is wider than the piles' spread (2100 mm): the cap "
       "takes the column and 75 mm of cover beyond each face"},
      {"two piles, the column's long side along", 2, 1000, 300, 2100, 750, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PileGroupInput in = sand;
    in.count = c.count, in.columnX = c.columnX, in.columnY = c.columnY;
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    ASSERT_TRUE(runPileGroup(in).completed());
    const auto lines = reportLines(d, "Dspile.DOC");
    EXPECT_NEAR(reported(lines, "Cap along x"), c.capX, 0.5);
    EXPECT_NEAR(reported(lines, "Cap along y"), c.capY, 0.5);
    if (c.says) {
      EXPECT_TRUE(testing::has(lines, c.says)) << d.read("C:\\KVT\\Dspile.DOC");
    }
    EXPECT_EQ(testing::has(lines, "wider than the piles' spread"), c.says != nullptr);
    const double capWeight = reported(lines, "Weight of the cap (25 kN/m3)");
    EXPECT_NEAR(capWeight, 25 * c.capX * c.capY * reported(lines, "D") / 1e9, 0.01);
  }
}

// The cap's one-way shear takes tau c (IS 456 Table 19) of the bars placed across it, which rises
// with their pt: where the moment's bars leave it short they are raised to the pt that carries
// the shear, in bars that keep their gap and stay within xu,max, before a deeper cap is tried.
// Four piles at 1.5 m under 800 kN and 378 kN.m (M25, Fe 415): the piles at x = +0.75 m carry
// 1.5 (200 + 378 x 0.75 / 2.25) = 489 kN each, their near faces 200 mm beyond the 600 mm
// column's; the cap is 2300 mm wide. It once went to D = 750 mm on the moment's bars. At
// D = 650 mm, d = 425: each of those piles' share beyond d is (200 + 500 - 425) / 500 = 0.55,
// V = 978 x 0.55 = 537.90 kN, tau v = 537 900 / (2300 x 425) = 0.550 N/mm2, which pt 0.671 %
// carries (Table 19: 0.49 at 0.50 %, 0.57 at 0.75 %): 2852 mm2/m. The bars raised must develop
// their stress beyond the column face within the cap (26.2.1): (2300 - 600) / 2 - 50 = 800 mm,
// where 20 mm bars need 0.87 x 415 x 20 / (4 x 1.4 x 1.6) = 806 mm and 16 mm bars 645: 16 @ 70
// (2872 mm2/m, pt 0.676 %), xu = 0.87 x 415 x 2872 / (0.36 x 25 x 1000) = 115 mm within
// 0.479 x 425 = 204. The bars along y cross on those, half of each bar higher:
// d = 425 - (16 + 12) / 2 = 411 mm, where the 600 kN of each row shares (200 + 500 - 411) / 500
// = 0.578 of it, 346.80 kN, 346 800 / (2300 x 411) = 0.367 N/mm2. Punching takes the mean,
// (425 + 411) / 2 = 418 mm: each pile counts (200 + 500 - 209) / 500 = 0.982 of its load,
// 1200 x 0.982 = 1178.40 kN on b0 = 4 (600 + 418) = 4072 mm, 0.692 N/mm2. At 600 mm the
// 0.737 N/mm2 along x needs 1.47 %, beyond xu,max's 1.19 %.
TEST(PileGroup, TheCapRaisesItsBarsForShearBeforeDeepening) {
  PileGroupInput four = twentyOne();
  four.count = 4, four.load = 800;
  host::TempDrive d;
  d.makeFolder(R"(C:\KVT)");
  ASSERT_TRUE(runPileGroup(four).completed());
  const auto lines = reportLines(d, "Dspile.DOC");
  EXPECT_NEAR(reported(lines, "Cap along y"), 2300, 0.5);
  EXPECT_NEAR(reported(lines, "D"), 650, 0.5);
  EXPECT_NEAR(reported(lines, "One-way shear at d from the column face along x"), 537.90, 0.005);
  EXPECT_NEAR(reported(lines, "One-way shear at d from the column face along y"), 346.80, 0.005);
  EXPECT_NEAR(reported(lines, "Effective depth along y, the inner layer, its bars crossing on the "
                              "outer layer's: d = 425 - (16 + 12) / 2"),
              411, 1e-9);
  EXPECT_NEAR(reported(lines, "Effective depth for punching"), 418, 1e-9);
  EXPECT_NEAR(reported(lines, "Punching force (piles beyond d/2 from the column faces)"), 1178.40,
              0.005);
  EXPECT_NEAR(reported(lines, "Critical perimeter b0"), 4072, 0.5);
  EXPECT_NEAR(reported(lines, "tau,v = V / (b0 d)"), 0.692, 0.0005);
  for (const char* row :
       {"raised for the one-way shear along x to 2852 mm2/m (pt 0.671 %",
        "Bars along x: 16 mm dia @ 70 mm c/c (2872 mm2/m) over the cap's width",
        "tau,v along x within tau,c at pt = 0.68 % of the bars placed: 0.550 N/mm2 <= ",
        "Cl. 38.1  bars along x: xu = 0.87 fy Ast / (0.36 fck b) <= xu,max = 0.479 d: 115 mm <= "
        "204 mm  PASS",
        "Cl. 26.2.1  development length of the bars along x within the cap beyond the column face "
        "(less 50 mm cover): 800 mm >= 645 mm  PASS",
        "Cl. 26.2.1  development length of the bars along y within the cap beyond the column face "
        "(less 50 mm cover): 800 mm >= 484 mm  PASS"})
    EXPECT_TRUE(testing::has(lines, row)) << row << "\n" << d.read("C:\\KVT\\Dspile.DOC");
  EXPECT_EQ(testing::failingChecks(lines).count, 0);
}

// The cap's and the piles' bars are checked for their clear gap (26.3.2), and a depth search
// that ends at its limit says so: two piles at 1.5 m under 60000 kN want a cap far deeper than
// 4000 mm.
TEST(PileGroup, CapBarGapsAreCheckedAndADepthSearchAtItsLimitSaysSo) {
  PileGroupInput heavy = twentyOne();
  heavy.count = 2, heavy.load = 60000, heavy.momentX = 0;
  // A pile of 300 mm and 15 m (50 diameters) asks 2 % steel, 1414 mm2: six 32 mm bars on a
  // circle of 300 - 150 - 20 - 32 = 98 mm stand 51.3 - 32 = 19 mm apart, less than a bar.
  PileGroupInput slender = twentyOne();
  slender.diameter = 300, slender.spacing = 0.9, slender.load = 600, slender.momentX = 0;
  struct Case {
    PileGroupInput in;
    std::vector<std::string> says, never;
  } cases[] = {
      {twentyOne(),
       {"Cl. 26.3.2  clear gap between 16 mm bars, at least max(bar, 20 mm aggregate + 5), round "
        "the pile: 50 mm >= 25 mm  PASS"},
       {"reached its limit"}},
      {slender,
       {"Longitudinal bars: 6 - 32 mm dia",
        "Cl. 26.3.2  clear gap between 32 mm bars, at least max(bar, 20 mm aggregate + 5), round "
        "the pile: 19 mm >= 32 mm  FAILS"},
       {}},
      {heavy,
       {"D = 4000 mm: the search reached its limit. No depth from 450 mm to 4000 mm in steps of 50 "
        "mm passes bending, the one-way shears (the bars raised for them where bars that develop "
        "within the cap give it), the punching of the column and of the piles, and the bars' "
        "clear gap and xu,max",
        "-> a deeper cap is not the answer here"},
       {"Least depth D (from 450 mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.load + c.in.diameter);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    ASSERT_TRUE(runPileGroup(c.in).completed());
    const auto lines = reportLines(d, "Dspile.DOC");
    for (const std::string& s : c.says)
      EXPECT_TRUE(testing::has(lines, s)) << s << "\n" << d.read("C:\\KVT\\Dspile.DOC");
    for (const std::string& s : c.never) EXPECT_FALSE(testing::has(lines, s)) << s;
    const testing::FailingChecks failing = testing::failingChecks(lines);
    EXPECT_TRUE(testing::summaryOf(lines.back(), failing.count)) << lines.back();
  }
}

// Two piles stand in one row along x: a moment My about that row cannot be shared by them. It is
// counted apart from the checks made, so the summary never reads as all passing.
TEST(PileGroup, AMomentTheRowCannotShareIsCountedApart) {
  PileGroupInput two = twentyOne();
  two.count = 2, two.load = 900, two.momentX = 0, two.momentY = 50;
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  ASSERT_TRUE(runPileGroup(two).completed());
  const auto lines = reportLines(d, "Dspile.DOC");
  EXPECT_TRUE(testing::has(lines, "  the moment My on the group: not checked (the piles stand in "
                                  "one row along x and cannot share it"));
  EXPECT_TRUE(testing::has({lines.back()}, "1 is not checked")) << lines.back();
  EXPECT_FALSE(testing::has({lines.back()}, "All ")) << lines.back();
}

TEST(PileGroup, NoDataOrBadDataStopsTheRun) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  analysis::RunEnd end = runPileGroup(std::nullopt);
  EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
  EXPECT_EQ(reportLines(d, "Dspile.DOC").back(),
            "The pile group design stopped: no data was given: the pile window was cancelled, so"
            " no pile group was designed");
  PileGroupInput in = twentyOne();
  in.count = 3;
  end = runPileGroup(in);
  EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
  EXPECT_NE(end.message.find("one of 2, 4, 5"), std::string::npos);
  in = twentyOne();
  in.layers = {{10, 60, 0.6}};
  EXPECT_NE(pileGroupInputFault(in).find("less than the pile length 15.00 m"), std::string::npos);
  in.spacing = 1.2;
  EXPECT_NE(pileGroupInputFault(in).find("at least three pile diameters"), std::string::npos);
  // Layers that reach the tip exactly are no fault: 4.1 + 0.1 m sums in binary to a hair short of
  // 4.2 (4.199999999999999).
  in = twentyOne();
  in.length = 4.2;
  in.layers = {{4.1, 60, 0.6}, {0.1, 60, 0.6}};
  EXPECT_EQ(pileGroupInputFault(in), "");
}

TEST(PileWindow, OkGivesTheDataAndCancelGivesNone) {
  ui::headless::Session s;
  s->onModal("PILEGRPFRM", [&](ui::Form& f) {
    auto& w = static_cast<piles::PILEGRPFRM&>(f);
    EXPECT_EQ(w.LayerHeading1.caption(), "Cohesion c in KN/M2");
    const char* values[] = {"4200", "378", "0", "600", "600", "25", "415", "500", "15", "3", "0"};
    for (int n = 1; n <= 11; ++n) w.Text(n).setText(values[n - 1]);
    w.Layer(0, 0).setText("20");
    w.Layer(0, 1).setText("60");
    s->type(w.Layer(0, 2), "0.6");
    // Three piles is no arrangement of the page: the window says so and stays.
    s->expectMsgBox(
        "The number of piles must be one of 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18 or 21.");
    s->click(w.Command1);
    EXPECT_TRUE(w.visible());
    w.Text(10).setText("21");
    s->click(w.Command1);
  });
  const auto data = piles::askPileGroup();
  s->verifyAllShown();
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->count, 21);
  EXPECT_DOUBLE_EQ(data->momentX, 378);
  EXPECT_TRUE(data->clay);
  ASSERT_EQ(data->layers.size(), 1u);
  EXPECT_DOUBLE_EQ(data->layers[0].second, 0.6);

  s->onModal("PILEGRPFRM", [&](ui::Form& f) {
    auto& w = static_cast<piles::PILEGRPFRM&>(f);
    s->click(w.Option2);
    EXPECT_EQ(w.LayerHeading2.caption(), "Angle of friction in degrees");
    s->click(w.Command2);
  });
  EXPECT_FALSE(piles::askPileGroup().has_value());
  // The close box is Cancel too.
  s->onModal("PILEGRPFRM", [](ui::Form&) {});
  EXPECT_FALSE(piles::askPileGroup().has_value());
}

// A number beyond what any number holds, in any box, is named by its label and the window stays
// with what was typed; a count far beyond an int is refused as a count, not converted.
TEST(PileWindow, AnUnreadableNumberIsNamedAndTheWindowStays) {
  ui::headless::Session s;
  struct Case {
    int box;  // 1 to 11, or 0 for the first layer's thickness
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {1, "1e400",
       "\"Column load P (service) in KN\" is far too large: please write a number below "
       "100000000000."},
      {9, "1e400",
       "\"Pile length in M\" is far too large: please write a number below 100000000000."},
      {0, "1e400",
       "\"Thickness in M\" is far too large: please write a number below 100000000000."},
      {10, "3e9",
       "The number of piles must be one of 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18 or 21."},
      {10, "-4294967292",
       "The number of piles must be one of 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18 or 21."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    s->onModal("PILEGRPFRM", [&](ui::Form& f) {
      auto& w = static_cast<piles::PILEGRPFRM&>(f);
      const char* values[] = {"4200", "378", "0", "600", "600", "25", "415", "500", "15", "4", "0"};
      for (int n = 1; n <= 11; ++n) w.Text(n).setText(values[n - 1]);
      w.Layer(0, 0).setText("20");
      w.Layer(0, 1).setText("60");
      w.Layer(0, 2).setText("0.6");
      ui::TextBox& bad = c.box ? w.Text(c.box) : w.Layer(0, 0);
      bad.setText(c.text);
      s->expectMsgBox(c.message);
      s->click(w.Command1);
      EXPECT_TRUE(w.visible());
      EXPECT_EQ(bad.text(), c.text);
      s->click(w.Command2);
    });
    EXPECT_FALSE(piles::askPileGroup().has_value());
    s->verifyAllShown();
  }
}

TEST(PileWindow, TheProgramWithoutAWindowSystemReportsNoData) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  EXPECT_EQ(testing::runEngine(d, "PILEGRP.EXE"), 1);
  EXPECT_TRUE(testing::has(reportLines(d, "Dspile.DOC"), "no data was given"));
}

}  // namespace
}  // namespace kvt::design
