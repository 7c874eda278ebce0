// The raft by the rigid method: pressures and strip moments of a symmetric raft by hand, each strip
// a free body on its own columns, the conditions of the method, punching on the raft as given, the
// reconciliation of the two forms' y directions, and bad folders.
#include "design/core/foundations/raft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "host/temp_drive.h"
#include "report_values.h"

namespace kvt::design {
namespace {

using testing::reported;
using testing::reportLines;

// A 12 x 8 m raft with nine columns on bays of 5.5 m along the length and 3.5 m along the width,
// 0.5 m cantilevers all round: corners 600 kN, edges 900 kN, the middle 1400 kN (7400 kN).
struct Raft {
  std::string tfl = "1.5\r\n";
  std::string raft = "12,8,150,9\r\n";
  std::string ra =
      "1,.5,.5,600\r\n2,6,.5,900\r\n3,11.5,.5,600\r\n"
      "4,.5,4,900\r\n5,6,4,1400\r\n6,11.5,4,900\r\n"
      "7,.5,7.5,600\r\n8,6,7.5,900\r\n9,11.5,7.5,600\r\n";
  std::string raf = "600,.4,.4,0\r\n900,.4,.4,0\r\n1400,.45,.45,0\r\n";
  std::string rg1 = "25\r\n2\r\n1\r\n5.5\r\n5.5\r\n1\r\n2\r\n1\r\n3.5\r\n3.5\r\n1\r\n";
  void write(host::TempDrive& d) const {
    d.write("C:\\KVT\\tfl.cvl", tfl);
    d.write("C:\\KVT\\raft.cvl", raft);
    d.write("C:\\KVT\\ra.cvl", ra);
    d.write("C:\\KVT\\raf.cvl", raf);
    d.write("C:\\KVT\\rg1.cvl", rg1);
  }
};

// The report of the raft `raft` designed, which must complete, holding each of `holds` and none
// of `lacks`.
std::vector<std::string> designedHolding(const Raft& raft, const std::vector<std::string>& holds,
                                         const std::vector<std::string>& lacks = {}) {
  host::TempDrive d;
  raft.write(d);
  const analysis::RunEnd end = runRaft();
  EXPECT_TRUE(end.completed()) << end.message;
  if (!end.completed()) return {};
  const auto lines = reportLines(d, "Raft.DOC");
  for (const std::string& t : holds) EXPECT_TRUE(testing::has(lines, t)) << t;
  for (const std::string& t : lacks) EXPECT_FALSE(testing::has(lines, t)) << t;
  return lines;
}

TEST(Raft, SymmetricRaftByHand) {
  host::TempDrive d;
  Raft().write(d);
  ASSERT_TRUE(runRaft().completed());
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_NEAR(reported(lines, "Total column load P"), 7400, 0.005);
  EXPECT_NEAR(reported(lines, "Eccentricity ex along the length"), 0, 0.0005);
  EXPECT_NEAR(reported(lines, "Pressure at the top right corner P/A + Mx y/Ix + My x/Iy"),
              7400.0 / 96, 0.005);
  EXPECT_NEAR(reported(lines, "Factored mean net pressure qu = factor P / A"), 115.625, 0.005);
  // Each strip a free body under a uniform pressure here. The edge strips along the length, 2.25
  // m wide: Q = 1.5 x 2100 = 3150 kN, R = 115.625 x 2.25 x 12 = 3121.875 kN, (Q + R) / 2 =
  // 3135.94 kN: the columns x 0.99554 (895.98, 1343.97 kN), 261.33 kN/m (116.15 kN/m2). The
  // shear is nought at 895.98 / 261.33 = 3.4286 m: 261.33 x 3.4286^2 / 2 - 895.98 x 2.9286 =
  // -1087.98 kN.m = -483.55 kN.m/m (top steel); 116.15 x 0.5^2 / 2 = 14.52 kN.m/m at the edge
  // columns (bottom steel). Along the width the edge strips, 3.25 m wide, at 118.39 kN/m2:
  // -565.37 kN.m = -173.96 kN.m/m and 118.39 / 8 = 14.80 kN.m/m.
  EXPECT_NEAR(reported(lines, "Largest hogging moment (top steel) along the length"), 483.55,
              0.01);
  EXPECT_NEAR(reported(lines, "Largest sagging moment (bottom steel) along the length"), 14.52,
              0.01);
  EXPECT_NEAR(reported(lines, "Largest hogging moment (top steel) along the width"), 173.96, 0.01);
  EXPECT_NEAR(reported(lines, "Largest sagging moment (bottom steel) along the width"), 14.80,
              0.01);
  // The middle strip along the length, 3.5 m wide: Q = 4800, R = 4856.25, the columns x 1.00586.
  EXPECT_TRUE(testing::has(lines, "Strip on the bay line at 4.000 m, width 3.500 m"));
  EXPECT_TRUE(testing::has(lines, "column at 6.000 m: factored load 2100.00 kN, carried by the "
                                  "strip as 2112.30 kN"));
  EXPECT_TRUE(testing::has(lines, "largest hogging moment (top steel) -1612.52 kN.m = -460.72 "
                                  "kN.m/m"));
  // 900 kN beside 1400 kN differ by more than the rigid method's 20 %: it FAILS, counted.
  EXPECT_TRUE(testing::has(lines, "Cl. IS 2950  adjacent column loads along the length differ "
                                  "by, of the larger (900 kN and 1400 kN on the bay line at "
                                  "4.000 m): 35.7 % <= 20.0 %  FAILS"));
  EXPECT_EQ(testing::failingChecks(lines).count, 2);
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  interior column"));
  EXPECT_TRUE(testing::has(lines, "Assumed: fy = 415 N/mm2 (Fe 415): no form gives the steel grade"));
  // The rigidity condition asks what no input gives: it is counted apart, never passed over.
  EXPECT_TRUE(testing::has(lines, "Cl. IS 2950  the rigidity condition, column spacing within "
                                  "1.75 / lambda: not checked (it needs the modulus of subgrade "
                                  "reaction, which no input gives"));
  EXPECT_TRUE(testing::has({lines.back()}, "; 2 are not checked")) << lines.back();
  EXPECT_NEAR(reported(lines, "Overall thickness D"), reported(lines, "d") + 75, 0.5);
}

// The one-way shear takes tau c (IS 456 Table 19) of the face in tension at each section at d
// from a column line, and where that face's steel for its moment leaves it short the face is
// raised to the pt that carries the shear before a thicker raft is tried. The 12 x 8 m raft's
// edge strip along the length (2.25 m wide, 261.33 kN/m up, 895.98 kN at its outer column at
// 0.5 m) hogs just past that column, M(x) = 261.33 x^2 / 2 - 895.98 (x - 0.5) < 0 from 0.543 m:
// the top face is in tension there. It once went to d = 850 mm on the lesser face's 0.13 %, the
// bottom's least steel, which no section in tension at the top asks for. At d = 450 mm: V =
// 895.98 - 261.33 x 0.95 = 647.72 kN, 287.88 kN/m, tau v = 0.640 N/mm2, which pt 0.993 % carries
// (Table 19: 0.64 at 1.00 %): 4468 mm2/m in the top face, where its 483.55 kN.m/m asks 3405 (pt
// 0.757 %); the bottom keeps its least steel. At 425 mm the interior column punches:
// (2100 - 115.625 x 0.875^2) / (4 x 875 x 425) = 1.352 > 1.25 N/mm2.
TEST(Raft, TheOneWayShearRaisesTheFaceInTensionBeforeThickening) {
  const auto lines = designedHolding(
      Raft(),
      {"the top face's steel for its moment leaves tau,c short of the one-way shear of the strips "
       "along the length where it is in tension: raised to 4468 mm2/m (pt 0.993 %",
       "Table 19  tau,c at pt = 0.99 % of the top face's steel = 0.640 N/mm2",
       "one-way shear of the strips along the length, at d from the column lines where the top "
       "face is in tension: 0.640 N/mm2 <= 0.640 N/mm2  PASS",
       "interior column: tau,v = Vu / (b0 d) within ks 0.25 sqrt(fck): 1.238 N/mm2 <= 1.250 N/mm2  "
       "PASS",
       "steel provided >= the one-way shear's: 4488 mm2/m >= 4468 mm2/m  PASS"});
  EXPECT_NEAR(reported(lines, "d"), 450, 1e-9);
  EXPECT_NEAR(reported(lines, "Ast required by flexure (G-1.1)", 2), 3405, 0.5);
  EXPECT_NEAR(647.72 * 1000 / (2250 * 450), 0.640, 0.0005);
  // The bottom face along the length keeps the least steel of 0.12 % of b D.
  EXPECT_TRUE(testing::has(lines, "Provided: 10 mm dia @ 120 mm c/c (654 mm2/m)"));
}

// A raft on long bays with nearly even loads: 15 x 15 m, nine columns on 6 m bays with 1.5 m
// cantilevers (corners 600, edges 650, the middle 750 kN, within 20 % of each other; 1.2 m square
// columns), M20. qu = 1.5 x 5750 / 225 = 38.33 kN/m2. The edge strips, 4.5 m wide: Q = 2775 kN,
// R = 38.33 x 4.5 x 15 = 2587.5 kN, (Q + R) / 2 = 2681.25 kN, 178.75 kN/m: 178.75 x 1.5^2 / 2 =
// 201.09 kN.m = 44.69 kN.m/m sagging at the columns; the columns x 0.96622 (869.59 kN), nought
// shear at 4.8648 m: 178.75 x 4.8648^2 / 2 - 869.59 x 3.3648 = -810.9 kN.m = -180.19 kN.m/m.
// The middle strips (6 m, 217.5 kN/m) carry less a metre: 40.78 and -151.4 kN.m/m.
TEST(Raft, TheDepthCarriesTheMomentsSinglyReinforcedWithTheBarsWithinXuMax) {
  host::TempDrive d;
  Raft r;
  r.raft = "15,15,400,9\r\n";
  r.ra = "1,1.5,1.5,600\r\n2,7.5,1.5,650\r\n3,13.5,1.5,600\r\n"
         "4,1.5,7.5,650\r\n5,7.5,7.5,750\r\n6,13.5,7.5,650\r\n"
         "7,1.5,13.5,600\r\n8,7.5,13.5,650\r\n9,13.5,13.5,600\r\n";
  r.raf = "600,1.2,1.2,0\r\n650,1.2,1.2,0\r\n750,1.2,1.2,0\r\n";
  r.rg1 = "20\r\n2\r\n1\r\n6\r\n6\r\n1\r\n2\r\n1\r\n6\r\n6\r\n1\r\n";
  r.write(d);
  ASSERT_TRUE(runRaft().completed());
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_NEAR(reported(lines, "Largest sagging moment (bottom steel) along the width"), 44.69,
              0.005);
  EXPECT_NEAR(reported(lines, "Largest hogging moment (top steel) along the width"), 180.19,
              0.005);
  EXPECT_TRUE(testing::has(lines, "adjacent column loads along the length differ by, of the "
                                  "larger (650 kN and 750 kN on the bay line at 7.500 m): 13.3 % "
                                  "<= 20.0 %  PASS"));
  EXPECT_EQ(testing::failingChecks(lines).count, 0);
  // Each face's bars, as provided, within the steel of xu,max on that face's depth.
  const double xuMax = 0.0035 / (0.0055 + 0.87 * 415 / 2e5);
  int faces = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const auto at = lines[i].find("    d = ");
    if (at == std::string::npos) continue;
    const double depth = std::strtod(lines[i].c_str() + at + 8, nullptr);
    for (std::size_t j = i + 1; j < lines.size() && j < i + 8; ++j) {
      const auto p = lines[j].find("Provided: ");
      if (p == std::string::npos) continue;
      const auto open = lines[j].find('(', p);
      const double area = std::strtod(lines[j].c_str() + open + 1, nullptr);
      EXPECT_LE(area, 0.36 * 20 * 1000 * xuMax * depth / (0.87 * 415)) << lines[j];
      ++faces;
      break;
    }
  }
  EXPECT_EQ(faces, 4);

  // Where no depth up to the search's limit passes, the report says so and never calls the
  // deepest one the least that passes: 100000 kN on 0.2 m columns punches through 3 m.
  host::TempDrive deep;
  Raft heavy;
  heavy.raft = "12,8,5000,9\r\n";
  heavy.ra = "1,.5,.5,60000\r\n2,6,.5,90000\r\n3,11.5,.5,60000\r\n"
             "4,.5,4,90000\r\n5,6,4,100000\r\n6,11.5,4,90000\r\n"
             "7,.5,7.5,60000\r\n8,6,7.5,90000\r\n9,11.5,7.5,60000\r\n";
  heavy.raf = "60000,.2,.2,0\r\n90000,.2,.2,0\r\n100000,.2,.2,0\r\n";
  heavy.write(deep);
  ASSERT_TRUE(runRaft().completed());
  const auto limit = reportLines(deep, "Raft.DOC");
  EXPECT_NEAR(reported(limit, "d"), 3000, 1e-9);
  EXPECT_TRUE(testing::has(limit, "No effective depth (from 150 mm in steps of 25 mm, at most "
                                  "3000 mm) passes punching"));
  EXPECT_FALSE(testing::has(limit, "The least effective depth"));
  EXPECT_GT(testing::failingChecks(limit).count, 0);
}

// Rafts whose strips the rigid supports of a continuous beam misread, each with the rows its
// report must hold (and must not).
//  - 13 x 9.8 m, one heavy corner column (1300 kN, 1950 factored) on bays of 5.5 + 6.5 by 4.8 +
//    4.0 with 0.5 m cantilevers, M25. P = 7200 kN, ex = -0.861, ey = 0.644 m. The strip along
//    the length on the line at 9.3 m, 2.5 m wide (7.3 to 9.8 m): the raft's factored pressure on
//    its centre line 143.38 to 76.00 kN/m2, R = 2.5 x 13 x 109.69 = 3564.84 kN; Q = 1950 + 1200
//    + 750 = 3900 kN; (Q + R) / 2 = 3732.42 kN, the columns x 0.9570 (1866.21, 1148.44, 717.77
//    kN). Their resultant at 17550 / 3900 = 4.5 m, e = -2.0 m: 287.11 (1 +- 12 / 13) = 552.13 and
//    22.08 kN/m, 220.85 and 8.83 kN/m2. V = 552.13 x - 20.387 x^2 - 1866.21 is nought at 3.959 m:
//    M = 4327.0 - 421.7 - 6455.2 = -2549.9 kN.m = -1019.97 kN.m/m, where rigid supports gave 349.
//    Adjacent loads 1300 and 800 kN differ by 38.5 % of the larger: the rigid method's 20 % FAILS.
//    Punching at the corner column on the raft given: 275 mm of raft beyond each outer face, less
//    than d/2, so the section runs to the edges: b0 = 2 x (450 + 275 + d/2) at d = 800 mm = 2250
//    (1300 mm and 2750 where the one-way shear took the lesser face's least steel).
//  - 19 x 19 m, M20, 3000 kN columns and 4000 kN in the middle: the strips hog at d from their
//    column lines, so the one-way shear takes the top face's steel, raised to 5372 mm2/m on
//    d = 1325 mm, pt 0.405 %, tau c = 0.440 N/mm2 by Table 19's fit (its lines give 0.437),
//    where the lesser face's 0.12 % once took the first row's 0.28.
//  - Two columns on one line 1 m from the bottom of an 8 m wide raft: across it, each strip's one
//    column stands 1 m from its low end, beyond the middle third, so only a pull of the soil
//    could balance it: not designed, counted, and no shear check passes on no strip.
TEST(Raft, EachStripIsAFreeBodyOnItsOwnColumns) {
  Raft corner;
  corner.raft = "13.0,9.8,150,9\r\n";
  corner.ra = "1,0.5,0.5,1300\r\n2,6.0,0.5,800\r\n3,12.5,0.5,500\r\n4,0.5,4.5,800\r\n"
              "5,6.0,4.5,1200\r\n6,12.5,4.5,800\r\n7,0.5,9.3,500\r\n8,6.0,9.3,800\r\n"
              "9,12.5,9.3,500\r\n";
  corner.raf = "1300,.45,.45,0\r\n800,.4,.4,0\r\n1200,.45,.45,0\r\n";
  corner.rg1 = "25\r\n2\r\n1\r\n5.5\r\n6.5\r\n1\r\n2\r\n1\r\n4.8\r\n4.0\r\n1\r\n";
  Raft wide;
  wide.raft = "19,19,300,9\r\n";
  wide.ra = "1,.5,.5,3000\r\n2,9.5,.5,3000\r\n3,18.5,.5,3000\r\n4,.5,9.5,3000\r\n"
            "5,9.5,9.5,4000\r\n6,18.5,9.5,3000\r\n7,.5,18.5,3000\r\n8,9.5,18.5,3000\r\n"
            "9,18.5,18.5,3000\r\n";
  wide.raf = "3000,.6,.6,0\r\n3000,.6,.6,0\r\n4000,.7,.7,0\r\n";
  wide.rg1 = "20\r\n2\r\n1\r\n9\r\n9\r\n1\r\n2\r\n1\r\n9\r\n9\r\n1\r\n";
  // Columns on two of the three bay lines across the width: the soil under the middle strip
  // reaches no column along the length, and the strips beside it carry their columns only as
  // far as their own soil balances them: (2700 + 56.25 x 12 x 2.25) / 2 = 2109.38 of 2700 kN.
  Raft empty;
  empty.raft = "12,8,150,6\r\n";
  empty.ra = "1,.5,.5,600\r\n2,6,.5,600\r\n3,11.5,.5,600\r\n7,.5,7.5,600\r\n8,6,7.5,600\r\n"
             "9,11.5,7.5,600\r\n";
  Raft line;
  line.raft = "12,8,150,2\r\n";
  line.ra = "1,1,7,500\r\n2,11,7,500\r\n";
  line.rg1 = "25\r\n1\r\n1\r\n10\r\n1\r\n1\r\n0\r\n1\r\n1\r\n";
  struct Case {
    const char* name;
    Raft raft;
    std::vector<std::string> holds, lacks;
  } cases[] = {
      {"corner column",
       corner,
       {"the raft's pressure on it 143.38 kN/m2 at 0 m to 76.00 kN/m2 at 13.000 m: R = 3564.84 kN",
        // By hand: the soil line 552.13 .. 22.09 kN/m under 1866.21, 1148.44 and 717.77 kN at
        // 0.5, 6.0 and 12.5 m has zero shear at 3.959 m (hogging) and sags most over the
        // corner column's cantilever, 552.13 x 0.5^2 / 2 - (552.13 - 22.09) 0.5^3 / (6 x 13).
        "moments sagging positive (tension at the bottom of the raft), each spread evenly "
        "across the strip's width (per metre, with no column and middle strips apart)",
        "largest sagging moment (bottom steel) 68.17 kN.m = 27.27 kN.m/m, at 0.500 m",
        "largest hogging moment (top steel) -2549.92 kN.m = -1019.97 kN.m/m, at 3.959 m",
        "largest hogging moment (top steel) -1704.42 kN.m = -524.44 kN.m/m, at 6.787 m",
        "column loads Q = 3900.00 kN; (Q + R) / 2 = 3732.42 kN, the column loads x 0.9570",
        "column at 0.500 m: factored load 1950.00 kN, carried by the strip as 1866.21 kN",
        "soil pressure balancing them 220.85 kN/m2 at 0 m to 8.83 kN/m2 at 13.000 m",
        "largest hogging moment (top steel) -2549.92 kN.m = -1019.97 kN.m/m",
        "Largest hogging moment (top steel) along the length = 1019.97 kN.m/m",
        "Cl. IS 2950  adjacent column loads along the length differ by, of the larger (1300 kN "
        "and 800 kN on the bay line at 9.300 m): 38.5 % <= 20.0 %  FAILS",
        "Cl. IS 2950  adjacent spans along the width differ by: 16.7 % <= 20.0 %  PASS",
        "corner column (column 1 governs): critical perimeter b0 = 2250 mm",
        "  2 of 25 checks FAIL"},
       {"reaction of the strip", "for the engineer to judge", "outer faces on the raft's edges",
        "not designed"}},
      {"the face in tension",
       wide,
       {"Table 19  tau,c at pt = 0.41 % of the top face's steel = 0.440 N/mm2",
        "at d from the column lines where the top face is in tension: 0.440 N/mm2 <= 0.440 N/mm2  "
        "PASS"},
       {"(the lesser steel)", "where the bottom face is in tension"}},
      {"a bay line with no column",
       empty,
       {"the strip on the bay line at 4.000 m: not designed; no column stands on this bay line",
        "column loads Q = 2700.00 kN; (Q + R) / 2 = 2109.38 kN, the column loads x 0.7813",
        "1 member is not designed"},
       {"the strip spans to the strips beside it"}},
      {"a strip the soil cannot balance",
       line,
       {"the strip on the bay line at 11.000 m: not designed; its columns' resultant lies outside "
        "the middle third of the strip",
        "the strip on the bay line at 0.000 m: not designed; no column stands on this bay line",
        "One-way shear of the strips along the width: no strip of them is designed, so none is "
        "checked",
        "Steel along the width: no strip of them is designed, so no steel is given",
        "3 members are not designed"},
       {"one-way shear of the strips along the width, at d", "Bottom steel along the width",
        "Largest sagging moment (bottom steel) along the width"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = designedHolding(c.raft, c.holds, c.lacks);
    // Every strip designed closes: nothing is left at its far end.
    int open = 0, closed = 0;
    for (const std::string& l : lines) {
      if (l.find("free-body check at the strip's high end") == std::string::npos) continue;
      ++(l.find("shear 0.00 kN, moment 0.00 kN.m") != std::string::npos ? closed : open);
    }
    EXPECT_EQ(open, 0);
    EXPECT_GT(closed, 0);
  }
}

// The raft form measures y from the top, the load page counts bays from the bottom: a single
// bay line 1 m from the bottom (cantilever at the top only) holds the columns typed 7 m from
// the top of an 8 m raft.
// Four columns on a grid of three lines each way, none on the far lines: the column at the
// middle lines stands on the outer lines of the columns, as the form counts it (no interior
// column is asked for), so it is punched as a corner column, at its own 1400 kN, which is above
// the corners' largest 600 kN. It was left unchecked as an interior one whose row is unused.
TEST(Raft, EveryColumnIsPunchedAsTheFormCountsItsKind) {
  host::TempDrive d;
  Raft raft;
  raft.raft = "12,8,150,4\r\n";
  raft.ra = "1,.5,.5,600\r\n2,6,.5,900\r\n3,.5,4,900\r\n4,6,4,1400\r\n";
  raft.write(d);
  ASSERT_TRUE(runRaft().completed());
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_TRUE(testing::has(lines, "corner column (column 4 governs): critical perimeter b0"));
  EXPECT_TRUE(testing::has(lines, "interior column: none on this raft, so no punching check"));
}

// Corner columns of 30 kN on the raft whose middle takes 1400 kN: the soil inside a corner's
// critical section carries more than its 45 kN factored, and the report says so where it
// printed a negative stress passing.
TEST(Raft, AColumnTheSoilInsideItsSectionOutweighsDoesNotPunch) {
  host::TempDrive d;
  Raft raft;
  raft.ra = "1,.5,.5,30\r\n2,6,.5,900\r\n3,11.5,.5,30\r\n4,.5,4,900\r\n5,6,4,1400\r\n"
            "6,11.5,4,900\r\n7,.5,7.5,30\r\n8,6,7.5,900\r\n9,11.5,7.5,30\r\n";
  raft.raf = "30,.4,.4,0\r\n900,.4,.4,0\r\n1400,.45,.45,0\r\n";
  raft.write(d);
  ASSERT_TRUE(runRaft().completed());
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_LT(reported(lines, "corner column: Vu = factor x largest load - qu x area inside"), 0);
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  corner column: the soil pressure inside the "
                                  "critical section carries more than the column's load, so the "
                                  "column cannot punch through  PASS"));
  EXPECT_FALSE(testing::has(lines, "corner column: tau,v"));
  EXPECT_TRUE(testing::has(lines, "Cl. 31.6.3.1  exterior column: tau,v"));
}

TEST(Raft, YFromTheTopMeetsBaysFromTheBottom) {
  host::TempDrive d;
  Raft r;
  r.raft = "12,8,150,2\r\n";
  r.ra = "1,1,7,500\r\n2,11,7,500\r\n";
  r.rg1 = "25\r\n1\r\n1\r\n10\r\n1\r\n1\r\n0\r\n1\r\n1\r\n";
  r.write(d);
  // One bay of 10 m with 1 m cantilevers both sides along the length; along the width one bay
  // of 1 m from the bottom, no bottom cantilever and one of 6 m at the top.
  const analysis::RunEnd end = runRaft();
  ASSERT_TRUE(end.completed()) << end.message;
  const auto lines = reportLines(d, "Raft.DOC");
  EXPECT_TRUE(testing::has(lines, "1    1.000    7.000    1.000    500.00"));
  EXPECT_TRUE(testing::has(lines, "Strip on the bay line at 1.000 m"));
}

// A raft of `size` ("L,B") with a column of 200 kN at every crossing of the places `xs` (from
// the left) and `ys` (from the top), typed as given, and the load page `rg1`.
Raft grid(const std::string& size, const std::vector<std::string>& xs,
          const std::vector<std::string>& ys, const std::string& rg1) {
  Raft r;
  r.raft = size + ",150," + std::to_string(xs.size() * ys.size()) + "\r\n";
  r.ra.clear();
  int n = 0;
  for (const std::string& y : ys)
    for (const std::string& x : xs) r.ra += std::to_string(++n) + "," + x + "," + y + ",200\r\n";
  r.raf = "200,.3,.3,0\r\n200,.3,.3,0\r\n200,.3,.3,0\r\n";
  r.rg1 = rg1;
  return r;
}

// The load page's bays: `bays` spans typed as `span`, each a line, between the two cantilever
// flags.
std::string bays(int count, const std::string& span, int low, int high) {
  std::string s = std::to_string(count) + "\r\n" + std::to_string(low) + "\r\n";
  for (int b = 0; b < count; ++b) s += span + "\r\n";
  return s + std::to_string(high) + "\r\n";
}

// Spans typed to their places are roundings of spans that fill the raft's side: each may be
// off by half a unit of its last place typed, the side too (a whole number held to the finest
// places typed beside it), so that their sum may miss the side by the sum of those half-units.
//  - 10 m in 7 bays of 10/7 m, typed 1.43: 10.01 m, 0.01 m over where 7 x 0.005 + 0.005 = 0.04
//    m is allowed; the lines at the spans scaled by 10 / 10.01 fall at k x 10/7 m, 1.429, 2.857
//    ... m, the edge strips 0.714 m wide. Across, 5 m in 3 bays of 5/3 typed 1.67 with
//    cantilevers given: 5.01 m, 0.01 over where 0.02 m is allowed, no room for the cantilevers;
//    the lines at k x 5/3 m, the strips between them 1.667 m wide.
//  - 10 m in 3 bays of 10/3 m typed 3.3: 9.9 m, 0.1 m short, more than the 0.5 % of the side the
//    raft's edge was ever let run past the last bay line unstated, and within 3 x 0.05 + 0.05 =
//    0.2 m: the lines at 0, 3.333, 6.667 and 10 m.
//  - 4 bays of 2.49 m on 10 m: 9.96 m, 0.04 short, beyond the 4 x 0.005 + 0.005 = 0.025 m of
//    rounding and within 0.5 % of 10 m (0.05 m): taken as before, the spans as typed from the left
//    edge, the raft running 0.04 m past the last bay line, its strip 1.285 m wide (8.715 to 10 m),
//    and now said so.
TEST(Raft, SpansTypedToTheirPlacesFillTheSide) {
  struct Case {
    const char* name;
    Raft raft;
    std::vector<std::string> holds;
  } cases[] = {
      {"7 x 1.43 on 10 m, 3 x 1.67 on 5 m with cantilevers",
       grid("10,5", {"0", "1.43", "2.86", "4.29", "5.71", "7.14", "8.57", "10"},
            {"0", "1.67", "3.33", "5"}, "25\r\n" + bays(7, "1.43", 0, 0) + bays(3, "1.67", 1, 1)),
       {"Assumed: the spans along the length add up to 10.01 m, taken as the raft's length 10 m: "
        "each span as typed, within the rounding of its figures (0.01 m over, where rounding the "
        "spans and the length to the places typed allows 0.04 m); the bay lines are set at the "
        "spans scaled by 10 / 10.01, at 0.000, 1.429, 2.857, 4.286, 5.714, 7.143, 8.571 and "
        "10.000 m",
        "Assumed: the spans along the width add up to 5.01 m, taken as the raft's width 5 m: each "
        "span as typed, within the rounding of its figures (0.01 m over, where rounding the spans "
        "and the width to the places typed allows 0.02 m); the bay lines are set at the spans "
        "scaled by 5 / 5.01, at 0.000, 1.667, 3.333 and 5.000 m; the spans leave no room for the "
        "cantilevers given, which are taken as 0 m",
        "Strip on the bay line at 1.429 m, width 1.429 m (0.714 to 2.143 m)",
        "Strip on the bay line at 10.000 m, width 0.714 m (9.286 to 10.000 m)",
        "Strip on the bay line at 1.667 m, width 1.667 m (0.833 to 2.500 m)"}},
      {"3 x 3.3 on 10 m",
       grid("10,5", {"0", "3.33", "6.67", "10"}, {".5", "4.5"},
            "25\r\n" + bays(3, "3.3", 0, 0) + bays(1, "4", 1, 1)),
       {"Assumed: the spans along the length add up to 9.9 m, taken as the raft's length 10 m: "
        "each span as typed, within the rounding of its figures (0.1 m short, where rounding the "
        "spans and the length to the places typed allows 0.2 m); the bay lines are set at the "
        "spans scaled by 10 / 9.9, at 0.000, 3.333, 6.667 and 10.000 m",
        "Strip on the bay line at 3.333 m, width 3.333 m (1.667 to 5.000 m)"}},
      {"4 x 2.49 on 10 m",
       grid("10,5", {"0", "2.49", "4.98", "7.47", "10"}, {".5", "4.5"},
            "25\r\n" + bays(4, "2.49", 0, 0) + bays(1, "4", 1, 1)),
       {"Assumed: the spans along the length add up to 9.96 m, 0.04 m short of the raft's length "
        "10 m and more than the rounding of their figures allows (0.025 m), with no cantilever "
        "given: the bay lines are set at the spans as typed from the left edge, and the raft "
        "runs 0.04 m past the last of them (up to 0.5 % of the length, 0.05 m, is taken so)",
        "Strip on the bay line at 9.960 m, width 1.285 m (8.715 to 10.000 m)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    designedHolding(c.raft, c.holds);
  }
  // A span mistyped (1.53 for 1.43) puts the sum 0.11 m past the side, beyond what rounding the
  // figures gives: refused, naming the spans and the rounding allowed; and with cantilevers given
  // the same.
  for (int cantilevers : {0, 1}) {
    host::TempDrive d;
    Raft r = grid("10,5", {"0", "1.43", "2.86", "4.29", "5.71", "7.14", "8.57", "10"},
                  {"0", "1.67", "3.33", "5"},
                  "25\r\n7\r\n" + std::to_string(cantilevers) +
                      "\r\n1.43\r\n1.43\r\n1.43\r\n1.43\r\n1.43\r\n1.43\r\n1.53\r\n" +
                      std::to_string(cantilevers) + "\r\n" + bays(3, "1.67", 1, 1));
    r.write(d);
    const analysis::RunEnd end = runRaft();
    EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
    EXPECT_EQ(end.message,
              "The raft design stopped: rg1.cvl: the spans along the length add up to 10.11 m "
              "(1.43 + 1.43 + 1.43 + 1.43 + 1.43 + 1.43 + 1.53 m), more than the raft's length 10 "
              "m by 0.11 m, where rounding the spans and the length to the places typed allows "
              "0.04 m at most: correct the spans or the raft's length");
  }
}

TEST(Raft, BadFoldersStopWithTheReason) {
  struct Case {
    std::string Raft::*file;
    const char* text;  // nullptr: the file is missing
    const char* says;
  } cases[] = {
      {&Raft::rg1, nullptr, "rg1.cvl is missing from the working folder C:\\KVT\\: fill in the raft load page"},
      {&Raft::tfl, "0\r\n", "the design load factor 0 is outside 1 to 3"},
      {&Raft::raft, "12,8,150,8\r\n", "ra.cvl holds 9 column rows but raft.cvl gives 8 columns"},
      {&Raft::raf, "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n", "the largest corner column load in kN 0 is outside the range of a column's or joint's load, 0.1 to 100000 kN"},
      {&Raft::raf, "600,.4,0,0\r\n900,.4,.4,0\r\n1400,.45,.45,0\r\n", "neither a width and a depth nor a diameter"},
      {&Raft::rg1, "25\r\n2\r\n0\r\n5.5\r\n5.5\r\n0\r\n2\r\n1\r\n3.5\r\n3.5\r\n1\r\n",
       "the spans along the length add up to 11 m but the raft's length is 12 m and no cantilever "
       "is given on either side: the spans (5.5 + 5.5 m) fall 1 m short, where rounding the spans "
       "and the length to the places typed allows 0.15 m at most and 0.5 % of the length is 0.06 "
       "m: give the cantilevers or correct the spans"},
      {&Raft::rg1, "25\r\n2\r\n1\r\n6.5\r\n6.5\r\n1\r\n2\r\n1\r\n3.5\r\n3.5\r\n1\r\n",
       "more than the raft's length 12 m"},
      {&Raft::rg1, "25\r\n2\r\n1\r\n5.5\r\n5.5\r\n1\r\n2\r\n1\r\n3.5\r\n", "rg1.cvl"},
      {&Raft::rg1, "25\r\n1.5\r\n", "the number of bays along the length 1.5 is not a whole number"},
      {&Raft::ra, "1,.5,.5,600\r\n2,6,.5,900\r\n3,11.5,.5,600\r\n4,.5,4,900\r\n5,6,4,1400\r\n"
                  "6,11.5,4,900\r\n7,.5,7.5,600\r\n8,6,7.5,900\r\n9,9,7.5,600\r\n",
       "column 9 at 9.000 m from the left and 7.500 m from the top stands on no bay line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    Raft r;
    if (c.text) r.*c.file = c.text;
    r.write(d);
    if (!c.text) d.write("C:\\KVT\\rg1.cvl", "");  // written, then taken away below
    if (!c.text) std::filesystem::remove(d.real("C:\\KVT\\rg1.cvl"));
    const analysis::RunEnd end = runRaft();
    EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    EXPECT_EQ(reportLines(d, "Raft.DOC").back(), end.message);
  }
}

TEST(Raft, TheProgramWritesTheReport) {
  host::TempDrive d;
  Raft().write(d);
  EXPECT_EQ(testing::runEngine(d, "RAFTFDN.EXE"), 0);
  EXPECT_TRUE(testing::has(reportLines(d, "Raft.DOC"), "RAFT FOUNDATION BY THE CONVENTIONAL"));
}

}  // namespace
}  // namespace kvt::design
