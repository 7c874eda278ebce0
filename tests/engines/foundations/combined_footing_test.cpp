// The combined footing of two columns: statics of the beam by hand, the report's key numbers,
// a resultant outside the middle third, and bad folders.
#include "design/core/foundations/combined_footing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "host/temp_drive.h"
#include "report_values.h"

namespace kvt::design {
namespace {

using testing::reported;
using testing::reportLines;

// XL 5 m, columns at 1 m and 4 m with factored 900 and 1200 kN: Pu = 2100 kN, the resultant
// at (900 + 4800) / 2100 = 2.714 m, Mu = 2100 x 0.2143 = 450 kN.m about the centre; the net
// line load runs from 420 - 12 x 450 x 2.5 / 125 = 312 to 528 kN/m.
TEST(CombinedFooting, BeamStaticsByHand) {
  TwoColumnBeam b;
  b.length = 5;
  b.p[0] = 900, b.p[1] = 1200;
  b.x[0] = 1, b.x[1] = 4;
  EXPECT_NEAR(b.eccentricMoment(), 450, 1e-9);
  EXPECT_NEAR(b.lineLoad(0), 312, 1e-9);
  EXPECT_NEAR(b.lineLoad(5), 528, 1e-9);
  EXPECT_NEAR(b.shear(0.999999), 333.6, 1e-3);
  EXPECT_NEAR(b.shear(1), 333.6 - 900, 1e-9);
  EXPECT_NEAR(b.moment(1), 163.2, 1e-9);    // 420/2 + 43.2 (1/6 - 5/4)
  EXPECT_NEAR(b.moment(4), 256.8, 1e-9);    // the right cantilever: 484.8/2 + 43.2/3
  EXPECT_NEAR(b.moment(2.46422), -262.768, 1e-3);  // where the shear is zero between them
  EXPECT_NEAR(b.moment(5), 0, 1e-9);
  EXPECT_NEAR(b.shear(5), 0, 1e-9);
  // A clockwise moment at a column moves the resultant right and adds itself to the moment
  // just beyond the column; the ends still close.
  b.couple[0] = 60;
  EXPECT_NEAR(b.eccentricMoment(), 510, 1e-9);
  EXPECT_NEAR(b.moment(1) - b.moment(std::nextafter(1.0, 0.0)), 60, 1e-6);
  EXPECT_NEAR(b.moment(5), 0, 1e-9);
  // Moments about the columns' depths twist the beam: the soil's couple t = (40 + 60) / 5 = 20
  // kN.m per metre against each column's own, closing at the right end.
  b.twist[0] = 40, b.twist[1] = 60;
  EXPECT_NEAR(b.torsion(0.5), 10, 1e-9);
  EXPECT_NEAR(b.torsion(std::nextafter(1.0, 0.0)), 20, 1e-9);
  EXPECT_NEAR(b.torsion(1), -20, 1e-9);
  EXPECT_NEAR(b.torsion(4.5), -10, 1e-9);
  EXPECT_NEAR(b.torsion(5), 0, 1e-9);
}

void writeFooting(host::TempDrive& d, const std::string& cmf, const std::string& cmf1,
                  const std::string& factor) {
  d.write("C:\\KVT\\cmf.cvl", cmf);
  d.write("C:\\KVT\\cmf1.cvl", cmf1);
  d.write("C:\\KVT\\COMFOT1.CVL", factor);
}

// The report of a footing designed from these files, with load factor code 1.
std::vector<std::string> designed(host::TempDrive& d, const std::string& cmf,
                                  const std::string& cmf1) {
  writeFooting(d, cmf, cmf1, "1\r\n");
  EXPECT_TRUE(runCombinedFooting().completed());
  return reportLines(d, "Comfot.DOC");
}

const char* const kCmf = "1,415,25,210,5,400,400,400,400,450,1,3\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n";
const char* const kCmf1 = "900,1200,0,0,0,0\r\n0,0,0,0,0,0\r\n";

TEST(CombinedFooting, ReportCarriesTheHandValues) {
  host::TempDrive d;
  writeFooting(d, kCmf, kCmf1, "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  // Service: 600 + 800 = 1400 kN at 2.714 m; M = 300 kN.m; gross 1540 kN. qmax <= 210 needs
  // (308 + 72) / B <= 210, B >= 1.81 m: 1.85 m.
  EXPECT_NEAR(reported(lines, "Service load P = (P1 + P2) / factor"), 1400, 0.005);
  EXPECT_NEAR(reported(lines, "Its offset from the footing's centre e = x - XL/2"), 0.214, 0.0005);
  EXPECT_NEAR(reported(lines, "Service moment along the length M = P e"), 300, 0.005);
  EXPECT_NEAR(reported(lines, "B"), 1.85, 0.0005);
  EXPECT_NEAR(reported(lines, "P/A"), 1540 / 9.25, 0.005);
  EXPECT_NEAR(reported(lines, "qmax = P/A + M/Z (both ways)"), 1540 / 9.25 + 1800 / 46.25, 0.005);
  EXPECT_NEAR(reported(lines, "qmin = P/A - M/Z (both ways)"), 1540 / 9.25 - 1800 / 46.25, 0.005);
  EXPECT_NEAR(reported(lines, "Largest hogging moment (tension at the top)"), -262.77, 0.01);
  EXPECT_NEAR(reported(lines, "Largest sagging moment (tension at the bottom)"), 256.80, 0.01);
  EXPECT_NEAR(reported(lines, "Closure: moment at the right end (should be 0)"), 0, 0.005);
  // Slab: c = (1.85 - 0.45) / 2 = 0.7 m under 2100/9.25 + 2700/46.25 = 285.41 kN/m2.
  EXPECT_NEAR(reported(lines, "Largest factored net pressure (corner)"), 285.41, 0.01);
  EXPECT_NEAR(reported(lines, "Cl. 34.2.3.2  moment at the beam face q c^2 / 2"),
              285.41 * 0.49 / 2, 0.01);
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  Column 2 tau,v within"));
  EXPECT_TRUE(testing::has(lines, "Cl. 34.4  Column 1 bearing"));
  // The middle third is checked on the gross load, which holds the assumed self weight; the
  // square columns' ks is capped at 1.
  EXPECT_TRUE(testing::has(lines, "Cl. 34.1  no tension under the base (gross load, with the "
                                  "assumed 10 % self weight at the centre)"));
  EXPECT_TRUE(testing::has(lines, "ks = min(0.5 + beta_c, 1) = 1.000 (beta_c = short / long "
                                  "side = 1.000)"));
}

// Each column stands on the beam: a column 500 mm wide on the 450 mm beam overhangs it, which
// FAILS, and its bearing is taken on the 400 x 450 mm it has under it: 900e3 / 180000 = 5.000
// N/mm2. A column within the beam's width passes and bears on its own area (1200e3 / 160000).
TEST(CombinedFooting, AColumnWiderThanTheBeamIsTold) {
  host::TempDrive d;
  writeFooting(d, "1,415,25,210,5,400,400,500,400,450,1,3\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n", kCmf1,
               "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  EXPECT_TRUE(testing::has(lines,
                           "  Column 1 width W1 within the beam's width W (the column "
                           "stands on the beam): 500 mm <= 450 mm  FAILS"));
  EXPECT_NEAR(reported(lines, "Column 1 bearing stress Pu / (T W), on the beam's width W only"),
              5.0, 5e-4);
  EXPECT_TRUE(testing::has(lines,
                           "  Column 2 width W2 within the beam's width W (the column "
                           "stands on the beam): 400 mm <= 450 mm  PASS"));
  EXPECT_NEAR(reported(lines, "Column 2 bearing stress Pu / (T W)"), 7.5, 5e-4);
}

// 30000 kN on each column of a 300 mm beam: even 3000 mm deep, tau,v is far beyond tau,c,max,
// and no stirrups are printed as though they carried it.
TEST(CombinedFooting, ABeamBeyondItsShearGetsNoStirrups) {
  host::TempDrive d;
  writeFooting(d, "1,415,25,300,5,400,400,400,400,300,1,3\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n",
               "30000,30000,0,0,0,0\r\n0,0,0,0,0,0\r\n", "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  EXPECT_TRUE(testing::has(lines,
                           "Cl. 40.2.3, Table 20  tau,v within tau,c,max: 18.072 N/mm2 <= "
                           "3.100 N/mm2  FAILS"));
  EXPECT_TRUE(testing::has(lines, "  Cl. 40.4  stirrups: none designed: tau,v beyond tau,c,max"));
  EXPECT_FALSE(testing::has(lines, "mm stirrups @ "));
}

// The largest moments are read where they stand, at a column's centre or where the shear is
// zero, whatever the spacing of the stations: a 7 m footing with its columns at 1 m and 5 m
// (neither on a station L k / 4000) peaks under the second column.
TEST(CombinedFooting, TheLargestMomentsAreThoseAtTheColumnsAndAtZeroShear) {
  TwoColumnBeam b;
  b.length = 7;
  b.p[0] = 900, b.p[1] = 1200;
  b.x[0] = 1, b.x[1] = 5;
  // Between the columns the shear falls through zero once: found by halving.
  double lo = 1, hi = 5;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (b.shear(mid) > 0 ? hi : lo) = mid;
  }
  const double zeroShear = (lo + hi) / 2;
  ASSERT_LT(b.shear(1), 0);
  const double sag = std::max(b.moment(1), b.moment(5)), hog = b.moment(zeroShear);
  host::TempDrive d;
  writeFooting(d, "1,415,25,210,7,400,400,400,400,450,1,4\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n", kCmf1,
               "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  EXPECT_NEAR(reported(lines, "Largest sagging moment (tension at the bottom)"), sag, 0.005);
  EXPECT_NEAR(reported(lines, "Largest hogging moment (tension at the top)"), hog, 0.005);
  EXPECT_NEAR(sag, b.moment(5), 1e-9);
}

// Moments of 80 and 120 kN.m about the columns' depths on a 5.25 m footing. The rigid footing's
// soil couple across its width is uniform along it: the slabs twist the beam by 200 / 5.25 =
// 38.10 kN.m per metre, against the columns' own 80 and 120. At the left face of column 2
// (x = 3.975 m) Tu = 38.10 x 3.975 - 80 = 71.43 kN.m with Vu = 1081.94 kN: Ve = 1081.94 + 1.6 x
// 71.43 / 0.5 = 1310.51 kN, tau,ve = 1310.51e3 / (500 x 1500) = 1.747 N/mm2, and with tau,c =
// 0.338 closed 2-legged 10 mm stirrups need (1.747 - 0.338) 500 sv <= 0.87 x 415 x 157.08: 80 mm
// (shear alone gave 100 mm: 1104 kN of the 1310 needed). The bottom bars there take Me1 = M + Mt
// = 207.05 + 71.43 (1 + 1575 / 500) / 1.7 = 381.42 kN.m.
const char* const kTwistedCmf = "1,415,25,200,5.25,450,500,450,500,500,.225,4\r\n";
const char* const kTwistedCmf1 = "1200,1800,150,80,-200,120\r\n";

TEST(CombinedFooting, ColumnMomentsAcrossTheWidthTwistTheBeam) {
  host::TempDrive d;
  writeFooting(d, kTwistedCmf, kTwistedCmf1, "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  EXPECT_NEAR(reported(lines, "Torsion from the soil t = (M1 + M2) / XL, about the depths"), 38.10,
              0.005);
  EXPECT_NEAR(reported(lines, "D"), 1575, 0.5);
  EXPECT_NEAR(reported(lines, "Governing section: Vu"), 1081.94, 0.005);
  EXPECT_NEAR(reported(lines, "Governing section: Tu"), 71.43, 0.005);
  EXPECT_NEAR(reported(lines, "Cl. 41.3.1  Ve = Vu + 1.6 Tu / b"), 1310.51, 0.01);
  EXPECT_NEAR(reported(lines, "tau,ve = Ve / (b d)"), 1.747, 0.0005);
  EXPECT_NEAR(reported(lines, "Bottom face: the largest M + Mt"), 381.42, 0.01);
  // The beam's bars are sized at the greatest moments; their anchorage is listed as not made.
  EXPECT_TRUE(testing::has(lines, "the anchorage of the beam's top and bottom bars beyond the "
                                  "columns and at the footing's ends"));
  EXPECT_EQ(lines.back().find("All "), std::string::npos) << lines.back();
  EXPECT_TRUE(testing::has(lines, "    at x = 3.975 m: M = 207.05 kN.m, Tu = 71.43 kN.m: Me1 = |M| +"
                                  " Mt, M puts this face in tension"));
  EXPECT_TRUE(testing::has(lines, "  Governing section: the left face of column 2, x = 3.975 m"));
  EXPECT_TRUE(testing::has(lines, "Cl. 41.4.3  closed 2-legged 10 mm stirrups @ 80 mm c/c"));
  EXPECT_FALSE(testing::has(lines, "Cl. 40.4  2-legged 10 mm stirrups @ 100 mm"));
  EXPECT_TRUE(testing::has(lines, "Cl. 26.5.1.7(b)"));
}

// Where a face's largest M + Mt (or Mt - M) stands where the moment puts the other face in tension,
// it is Me2 = Mt - |M| of 41.4.2.1, not Me1: columns flush with the ends of a 5 m footing, 150 and
// 100 kN.m about their depths of opposite signs, twist the beam by 150 - 10 x 0.4 = 146 kN.m at the
// right face of column 1 (x = 0.4 m), where the beam hogs by 99.30 kN.m: the bottom face takes Mt -
// 99.30 there.
TEST(CombinedFooting, AFaceInCompressionTakesMe2) {
  host::TempDrive d;
  const auto lines =
      designed(d, "1,415,25,200,5,400,400,400,400,450,0.2,4.6\r\n", "900,1200,60,-150,-40,100\r\n");
  const double D = reported(lines, "D"), mt = 146 * (1 + D / 450) / 1.7;
  EXPECT_NEAR(reported(lines, "Bottom face: the largest M + Mt"), mt - 99.30, 0.01);
  EXPECT_TRUE(testing::has(lines, "    at x = 0.400 m: M = -99.30 kN.m, Tu = 146.00 kN.m: Me2 = Mt -"
                                  " |M|, this face in compression (41.4.2.1)"));
  EXPECT_FALSE(testing::has(lines, "Me1 = M + Mt ="));
}

// The columns' moments pass partly by eccentric shear (31.6.2.2). Column 2's section, d = 1500
// mm: 2000 mm along the footing, 500 mm across (the beam's width), b0 = 5000 mm. Its 200 kN.m
// about the width: alpha = 1 - 1 / (1 + 2/3 sqrt(4)) = 0.571, J = 2 (d a1^3 + a1 d^3) / 12 + 2 b1
// d (a1/2)^2 = 4.625e12 mm4, 0.571 x 200e6 x 1000 / J = 0.0247 N/mm2; its 120 kN.m about the
// depth: alpha = 0.25, J = 6.875e11 mm4, c = 250 mm: 0.0109 N/mm2; with 1569.47e3 / (5000 x
// 1500) = 0.2093 N/mm2 from the load, 0.245 N/mm2. Column 1's section is open at the footing's
// left end: its centroid 703.45 mm from it, J = 1.3304e12 mm4, alpha = 0.508. Its load stands
// 478.45 mm off that centroid and the soil inside (142.38 kN) 103.45 mm, so the section takes 150 +
// 1200 (0.225 - 0.70345) - 142.38 (0.600 - 0.70345) = -409.41 kN.m about it: 0.110 N/mm2.
TEST(CombinedFooting, ColumnMomentsPunchByEccentricShear) {
  host::TempDrive d;
  writeFooting(d, kTwistedCmf, kTwistedCmf1, "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  const std::string part = " by eccentric shear: alpha = 1 - 1 / (1 + 2/3 sqrt(a1/b1)) = ";
  EXPECT_TRUE(testing::has(lines, "Column 2 Cl. 31.6.2.2  moment about its width 200.00 kN.m" +
                                      part + "0.571 (a1 = 2000 mm, b1 = 500 mm), J = 4625.00E9 mm4,"
                                             " c = 1000 mm: alpha M c / J = 0.025 N/mm2"));
  EXPECT_TRUE(testing::has(lines, "Column 2 Cl. 31.6.2.2  moment about its depth 120.00 kN.m" +
                                      part + "0.250 (a1 = 500 mm, b1 = 2000 mm), J = 687.50E9 mm4,"
                                             " c = 250 mm: alpha M c / J = 0.011 N/mm2"));
  EXPECT_TRUE(testing::has(lines, "Column 1 Cl. 31.6.2.2  moment about its width about the centroid"
                                  " of the section open at the footing's end, x0 = 0.703 m: M + Pu"
                                  " (x - x0) - q A (xa - x0) = 150.00 - 574.14 + 14.73 = -409.41"
                                  " kN.m" + part + "0.508 (a1 = 1200 mm, b1 = 500 mm), J = "
                                  "1330.45E9 mm4, c = 703 mm: alpha M c / J = 0.110 N/mm2"));
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  Column 2 tau,v with the moments' parts within ks "
                                  "0.25 sqrt(fck), ks = min(0.5 + beta_c, 1) = 1.000 (beta_c = "
                                  "short / long side = 1.000): 0.245 N/mm2 <= 1.250 N/mm2  PASS"));
}

// A column at the footing's end punches through a section open there, whose centroid its load
// misses: columns of 900 and 1200 kN flush with the ends of a 5 m footing, no moments, d = 1375
// mm. Column 2's section runs 1087.5 mm from the right end, 450 mm across: its centroid x0 =
// 4363.04 mm from the left end, J = 9.175e11 mm4, alpha = 1 - 1 / (1 + 2/3 sqrt(1087.5 / 450)) =
// 0.509. About x0 the load gives 1200 x 0.43696 = 524.36 kN.m and the soil inside (133.38 kN at
// 4456.25 mm) takes back 12.43: 511.92 kN.m, 0.509 x 511.92e6 x 636.96 / 9.175e11 = 0.181 N/mm2
// on the 0.296 of the load: 0.476 N/mm2.
TEST(CombinedFooting, AnEndColumnPunchesAboutItsSectionsCentroid) {
  host::TempDrive d;
  const auto lines =
      designed(d, "1,415,25,200,5,400,400,400,400,450,0.2,4.6\r\n", "900,1200,0,0,0,0\r\n");
  const std::string row =
      "Column 2 Cl. 31.6.2.2  moment about its width about the centroid of the section open at "
      "the footing's end, x0 = 4.363 m: M + Pu (x - x0) - q A (xa - x0) = 0.00 + 524.36 - 12.43 = "
      "511.92 kN.m by eccentric shear: alpha = 1 - 1 / (1 + 2/3 sqrt(a1/b1)) = 0.509 (a1 = 1088 "
      "mm, b1 = 450 mm), J = 917.50E9 mm4, c = 637 mm: alpha M c / J = 0.181 N/mm2";
  EXPECT_TRUE(testing::has(lines, row)) << d.read("C:\\KVT\\Comfot.DOC");
  EXPECT_TRUE(testing::has(lines, "Column 2 tau,v with the moments' parts within ks 0.25 sqrt(fck),"
                                  " ks = min(0.5 + beta_c, 1) = 1.000 (beta_c = short / long side ="
                                  " 1.000): 0.476 N/mm2 <= 1.250 N/mm2  PASS"));
  EXPECT_FALSE(testing::has(lines, "Cl. 31.6.2.2  moment about its depth"));
}

// The width is the least multiple of 50 mm (or the beam's own width) that keeps qmax within the
// capacity and the whole base in compression, where a width can.
//  - 2 x 1500 kN factored on a 5 m footing with 2 x 93.75 kN.m about the depths, gross 1.1 x 2000
//    = 2200 kN and 125 kN.m across the width: at B = 2.50 m qmax = 2200 / 12.5 + 6 x 125 / (5 x
//    2.5^2) = 176 + 24 = 200.00 kN/m2 exactly, once passed over to 2.55 m by steps of 0.05 that
//    summed to 2.4999999999999991.
//  - 2 x 450 kN with 2 x 150 kN.m about the depths on 4 m, the columns at 0.4 and 3.4 m: service
//    600 kN at 1.9 m, M = -60 kN.m along and 200 kN.m across, gross 660 kN, so eL = 0.0909 m and eB
//    = 0.3030 m. qmax <= 300 holds from B = 1.35 m, but no tension needs 0.0909 / 4 + 0.3030 / B <=
//    1/6, B >= 2.105 m: 2.15 m, not a design stopped for a base that a wider footing keeps down.
//  - A 475 mm beam under 2 x 300 kN with 2 x 3.375 kN.m about the depths on 5 m: gross 440 kN, the
//    beam's width gives qmax = 185.26 + 6 x 4.5 / (5 x 0.475^2) = 209.2 kN/m2 > 200, and the next
//    width is 0.50 m (qmax = 176 + 21.6 = 197.6), not 0.475 + 0.05.
TEST(CombinedFooting, TheWidthSearch) {
  struct Case {
    const char *cmf, *cmf1;
    double width;
    std::string says;
  } cases[] = {
      {"1,415,25,200,5,400,400,400,400,450,1.5,2\r\n", "1500,1500,0,93.75,0,93.75\r\n", 2.5,
       "  qmax within the safe bearing capacity: 200.00 kN/m2 <= 200.00 kN/m2  PASS"},
      {"1,415,25,300,4,400,400,400,400,450,.4,3\r\n", "450,450,0,150,0,150\r\n", 2.15,
       "Cl. 34.1  no tension under the base (gross load, with the assumed 10 % self weight at the "
       "centre): |e|/XL + |eB|/B = 0.1637 <= 1/6 (e < L/6)  PASS"},
      {"1,415,25,200,5,400,400,400,400,475,1,3\r\n", "300,300,0,3.375,0,3.375\r\n", 0.5,
       "  qmax within the safe bearing capacity: 197.60 kN/m2 <= 200.00 kN/m2  PASS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cmf1);
    host::TempDrive d;
    const auto lines = designed(d, c.cmf, c.cmf1);
    EXPECT_NEAR(reported(lines, "B"), c.width, 1e-9);
    EXPECT_TRUE(testing::has(lines, c.says)) << d.read("C:\\KVT\\Comfot.DOC");
    EXPECT_TRUE(testing::has(lines, "Beam design"));
  }
}

TEST(CombinedFooting, TheLoadFactorCodesAndAResultantBeyondTheKern) {
  host::TempDrive d;
  writeFooting(d, kCmf, kCmf1, "2\r\n1.2\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  EXPECT_NEAR(reported(reportLines(d, "Comfot.DOC"), "Service load P = (P1 + P2) / factor"), 1750,
              0.005);
  writeFooting(d, kCmf, kCmf1, "0\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  EXPECT_NEAR(reported(reportLines(d, "Comfot.DOC"), "Load factor"), 1.2, 0.005);
  // Both columns near the left end of a 6 m footing: the resultant 2 m from the centre.
  writeFooting(d, "1,415,25,200,6,400,400,400,400,450,.5,1\r\n", "900,900,0,0,0,0\r\n", "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  EXPECT_TRUE(testing::has(lines, "(e < L/6)  FAILS"));
  EXPECT_TRUE(testing::has(lines, "the design stops here"));
  EXPECT_FALSE(testing::has(lines, "Beam design"));
}

// Every bar arrangement is checked for the clear gap of 26.3.2 as a counted check, and a depth
// search that ends at its limit says so. The worked footing's 12 mm bars fit; a 300 mm web under
// 9000 and 12000 kN needs seven 32 mm top bars, which no two layers of three hold, and no beam
// up to 3000 mm carries its shear on 2-legged 10 mm stirrups at 100 mm.
TEST(CombinedFooting, BarGapsAreCheckedAndADepthSearchAtItsLimitSaysSo) {
  struct Case {
    const char *cmf, *cmf1;
    std::vector<std::string> says, never;
  } cases[] = {
      {kCmf,
       kCmf1,
       {"Cl. 26.3.2  clear gap between 12 mm bars, at least max(bar, 20 mm aggregate + 5): ",
        "Cl. 26.3.2  clear gap between 16 mm bars", "Cl. 26.3.2  clear gap between 8 mm bars"},
       {"reached its limit", "FAILS"}},
      {"1,415,25,400,6,600,600,600,600,300,1,4\r\n",
       "9000,12000,0,0,0,0\r\n",
       {"D = 3000 mm: the search reached its limit",
        "-> a deeper beam is not the answer here: widen the beam"},
       {"the least multiple of 25 mm (at least 300 mm) whose shear"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cmf1);
    host::TempDrive d;
    writeFooting(d, c.cmf, c.cmf1, "1\r\n");
    ASSERT_TRUE(runCombinedFooting().completed());
    const auto lines = reportLines(d, "Comfot.DOC");
    for (const std::string& s : c.says) EXPECT_TRUE(testing::has(lines, s)) << s;
    for (const std::string& s : c.never) EXPECT_FALSE(testing::has(lines, s)) << s;
    // Each check that fails is counted in the summary, the bar gaps among them.
    const testing::FailingChecks failing = testing::failingChecks(lines);
    EXPECT_EQ(failing.gap, failing.count > 0);
    EXPECT_TRUE(testing::summaryOf(lines.back(), failing.count)) << lines.back();
  }
}

// The slab's one-way shear takes tau c (IS 456 Table 19) of the main bars placed, which rises
// with their pt: where the bars the moment needs leave it short they are raised to the pt that
// carries the shear, in bars that keep their clear gap, stay within xu,max and develop within the
// projection, before a deeper slab is tried. The 5 m footing's cantilevers, c = 0.7 m under
// 285.41 kN/m2 (M25, Fe 415), once went to D = 425 mm on the least steel (10 @ 135, pt 0.17 %,
// tau c 0.299 for 0.285): at D = 300 mm, d = 225, Vu = 285.41 (0.7 - 0.225) = 135.57 kN/m,
// tau v = 0.603 N/mm2 needs pt 0.847 % (Table 19: 0.57 at 0.75 %, 0.64 at 1.00 %): 1907 mm2/m,
// within xu,max's 0.36 x 25 x 0.479 x 225 000 / (0.87 x 415) = 2687, as 16 @ 105 (1915 mm2/m),
// whose Ld 0.87 x 415 x 16 / (4 x 1.6 x 1.4) = 645 mm fits the 650 mm left in the projection
// (20 mm bars, 806 mm, would not); at D = 275 mm tau v = 0.714 needs 1.34 %, beyond xu,max's
// 1.19 %.
TEST(CombinedFooting, TheSlabRaisesItsBarsForShearBeforeDeepening) {
  host::TempDrive d;
  const auto lines = designed(d, kCmf, kCmf1);
  const auto slab = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Slab cantilevers either side of the beam") != std::string::npos;
  });
  ASSERT_NE(slab, lines.end());
  const std::vector<std::string> rows(slab, lines.end());
  EXPECT_NEAR(reported(rows, "D"), 300, 0.5);
  EXPECT_NEAR(reported(rows, "d"), 225, 0.5);
  EXPECT_NEAR(reported(rows, "One-way shear at d from the beam face q (c - d)"), 135.57, 0.01);
  EXPECT_TRUE(testing::has(rows, "raised for the one-way shear to 1907 mm2/m (pt 0.847 %"));
  EXPECT_TRUE(testing::has(rows, "Main bars: 16 mm dia @ 105 mm c/c (1915 mm2/m)"));
  EXPECT_NEAR(reported(rows, "Table 19  tau,c at pt = 100 As / (b d) = 0.851 % of the main bars"),
              0.57 + 0.07 * (0.851 - 0.75) / 0.25, 0.01);
  EXPECT_TRUE(testing::has(rows, "one-way shear tau,v within tau,c: 0.603 N/mm2 <= "));
  EXPECT_TRUE(testing::has(rows, "development length available in the projection (less 50 mm "
                                 "cover): 650 mm >= 645 mm  PASS"));
  EXPECT_EQ(testing::failingChecks(lines).count, 0);
}

// Bars in two layers sit deeper than the effective cover taken: a 300 mm web under 6000 and
// 8000 kN has 3500 kN.m of hogging on D = 3000 mm, five 32 mm top bars, three in the first layer
// (180 mm inside the stirrups) at 50 + 10 + 16 = 76 mm and two above at 140 mm: the centroid
// 101.6 mm from the top, d = 2898 mm, where 2925 mm was taken. On it Mu / b d^2 = 1.389 and
// pt = 0.413 %: 3591 mm2, where d = 2925 mm gave 3555 mm2.
TEST(CombinedFooting, EffectiveDepthOfTwoLayers) {
  host::TempDrive d;
  writeFooting(d, "1,415,25,400,6,600,600,600,600,300,1,4\r\n", "6000,8000,0,0,0,0\r\n",
               "1\r\n");
  ASSERT_TRUE(runCombinedFooting().completed());
  const auto lines = reportLines(d, "Comfot.DOC");
  EXPECT_TRUE(testing::has(lines, "Top bars: 5 - 32 mm dia in 2 layers"));
  EXPECT_TRUE(testing::has(lines, "Effective depth to the top bars placed (3 + 2 bars of 32 mm in "
                                  "two layers): d = D - 101.6 = 2898 mm; the steel is worked on it"))
      << d.read("C:\\KVT\\Comfot.DOC");
  EXPECT_NEAR(reported(lines, "Top steel for the hogging moment (at least 0.85 b d / fy)"), 3591,
              2);
}

// A column flush with the footing's end, or two columns touching, is no fault: 0.15 + 5.7 m to
// column 2's centre and 150 mm to its face reach 6 m exactly, which sums in binary to a hair
// past it (6.000000000000001); Y = 1.001 m between columns 1001 mm deep reads as 1000.9999999
// mm against the 1001 of (T1 + T2) / 2.
TEST(CombinedFooting, AColumnFlushWithTheEndOrTouchingTheOtherIsTaken) {
  for (const char* cmf : {"1,415,25,210,6,300,300,300,300,450,0.15,5.7\r\n",
                          "1,415,25,210,6,1001,1001,400,400,450,1,1.001\r\n"}) {
    SCOPED_TRACE(cmf);
    host::TempDrive d;
    writeFooting(d, cmf, kCmf1, "1\r\n");
    const analysis::RunEnd end = runCombinedFooting();
    EXPECT_TRUE(end.completed()) << end.message;
  }
}

TEST(CombinedFooting, BadFoldersStopWithTheReason) {
  struct Case {
    const char *cmf, *cmf1, *factor, *says;
  } cases[] = {
      {nullptr, kCmf1, "1\r\n", "cmf.cvl is missing from the working folder C:\\KVT\\: fill in the"
                                " combined footing form"},
      {kCmf, kCmf1, "", "COMFOT1.CVL is empty: fill in the load factor page"},
      {kCmf, kCmf1, "2\r\n-1.5\r\n", "COMFOT1.CVL line 2: the load factor -1.5 is negative"},
      {kCmf, kCmf1, "2\r\n", "COMFOT1.CVL"},
      {kCmf, kCmf1, "5\r\n", "the load factor code 5 is outside 0 to 2"},
      {"1,300,25,210,5,400,400,400,400,450,1,3\r\n", kCmf1, "1\r\n", "fy 300 N/mm2"},
      {"1,415,25,210,5,400,400,400,400,450,.1,3\r\n", kCmf1, "1\r\n",
       "column 1 (X = 0.1 m, T1 = 400 mm) reaches beyond the left end"},
      {"1,415,25,210,5,400,400,400,400,450,1,3.9\r\n", kCmf1, "1\r\n",
       "column 2 (X + Y = 4.9 m, T2 = 400 mm) reaches beyond the right end"},
      {kCmf, "0,0,0,0,0,0\r\n", "1\r\n", "the two column loads are both 0"},
      {"1,415,25,210,5,400,400,400,400,450,1,.1\r\n", kCmf1, "1\r\n",
       "cmf.cvl line 1: the columns overlap: Y = 0.1 m is less than (T1 + T2) / 2 = 400 mm "
       "(T1 = 400 mm, T2 = 400 mm)"},
      {"1,415,25,210,5,400,400\r\n", kCmf1, "1\r\n", "cmf.cvl line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    if (c.cmf) d.write("C:\\KVT\\cmf.cvl", c.cmf);
    d.write("C:\\KVT\\cmf1.cvl", c.cmf1);
    d.write("C:\\KVT\\COMFOT1.CVL", c.factor);
    const analysis::RunEnd end = runCombinedFooting();
    EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_EQ(reportLines(d, "Comfot.DOC").back(), end.message);
  }
}

TEST(CombinedFooting, TheProgramWritesTheReport) {
  host::TempDrive d;
  writeFooting(d, kCmf, kCmf1, "1\r\n");
  EXPECT_EQ(testing::runEngine(d, "FOOT2COL.EXE"), 0);
  EXPECT_TRUE(testing::has(reportLines(d, "Comfot.DOC"), "COMBINED FOOTING OF TWO COLUMNS"));
}

}  // namespace
}  // namespace kvt::design
