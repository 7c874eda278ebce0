// The four engines that design the members of the last analysis, on frames analysed by the
// suite's own engines, against values worked by hand; and the folders they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "analysed_folders.h"
#include "analysis/last_analysis.h"
#include "design/core/members/rect_beam.h"
#include "design/core/members/short_column.h"
#include "design/core/members/truss_design.h"
#include "design/core/members/waist_slab.h"
#include "runtime/files.h"

namespace kvt {
namespace {

using testing::lines;
using testing::runEngine;

// A report file for the designs that write their rows as they go.
struct ScratchReport {
  int file = runtime::FreeFile();
  design::Report report{file};
  ScratchReport() { runtime::Open("C:\\KVT\\scratch.doc", runtime::OpenMode::Output, file); }
  ~ScratchReport() { runtime::Close(file); }
};

std::string lastLine(const host::TempDrive& d, const std::string& report) {
  const auto l = lines(d, report);
  return l.empty() ? std::string() : l.back();
}

// Three 5 m spans, 30 kN/m factored: 75 kN.m over the inner supports needs Ast = 498 mm2 on
// 300 x 452 (Mu/bd2 = 1.224, pt 0.367 % by SP 16 Table 2), 60 kN.m in the end spans 391 mm2;
// the middle span's 18.75 kN.m takes the least steel 0.85 b d / fy = 278 mm2.
TEST(RectBeam, ThreeSpanBeamForItsEnvelope) {
  for (bool combinations : {false, true}) {
    host::TempDrive d;
    // Two combinations, 1.5 and 0.9 on the loads: the envelope is the first.
    testing::threeSpanBeam(d, combinations
                                  ? std::vector<std::string>{"3", "2", "1.5", "0", "0.9", "0"}
                                  : std::vector<std::string>{"1"});
    d.write("C:\\KVT\\bem.cvl", "415,20,600,3\r\n");
    const analysis::LastAnalysis a = analysis::readLastAnalysis();
    const design::BeamParameters p = design::readBeamParameters("C:\\KVT\\");
    const design::BeamDesign end = design::designBeam(a.members[0], a, p, nullptr);
    const design::BeamDesign mid = design::designBeam(a.members[1], a, p, nullptr);
    ASSERT_TRUE(end.designed);
    EXPECT_DOUBLE_EQ(end.d, 452);
    EXPECT_NEAR(end.topRight.mu, 75, 1e-3);
    EXPECT_NEAR(end.topRight.astRequired, 497.7, 0.5);
    EXPECT_GE(end.topRight.bars.area, 497.7);
    EXPECT_NEAR(end.bottom.astRequired, 391.3, 0.5);
    EXPECT_NEAR(mid.bottom.mu, 18.75, 1e-3);
    EXPECT_NEAR(mid.bottom.astRequired, 277.7, 0.5);
    EXPECT_NEAR(end.vu, 90, 1e-3);
    EXPECT_FALSE(end.topRight.flexure.doubly);
    EXPECT_NEAR(end.spanDepth, 5000 / 452.0, 1e-9);

    ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
    const auto chart = lines(d, "CHART.DOC");
    ASSERT_EQ(chart.size(), 7u);
    EXPECT_EQ(chart[4].substr(0, 8), "1       ");
    EXPECT_NE(chart[4].find("PASS"), std::string::npos);
    const std::string report = d.read("C:\\KVT\\Desbm.DOC");
    EXPECT_NE(report.find("Top steel at TP: Mu = 75.00 kN.m" +
                          std::string(combinations ? " (combination 1)" : "")),
              std::string::npos);
    EXPECT_NE(report.find("All "), std::string::npos);
  }
}

// A beam beyond its limiting moment and simply supported: compression steel, carried by the
// bottom bars at the supports, and the anchorage check of the simple supports.
TEST(RectBeam, DoublyReinforcedAndSimplySupported) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{{"4", "1,1,2,5,0,.3,.5", "2,2,3,5,0,.3,.5", "3,3,4,5,0,.3,.5"},
                             {},
                             {"1,80", "0,0", "1,80", "0,0", "1,80"}};
  f.write(d);
  testing::analysePlane(d, "PREPBEAM.EXE", {"1"});
  d.write("C:\\KVT\\bem.cvl", "415,20,600,2\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::BeamDesign g =
      design::designBeam(a.members[0], a, design::readBeamParameters("C:\\KVT\\"), nullptr);
  // 0.1 x 120 x 25 = 300 kN.m over the support, in 32 mm bars inside the 12 mm stirrups its
  // shear takes: d = 500 - 30 - 12 - 16 = 442 mm. Mu,lim = 0.1378 x 20 x 300 x 442^2 =
  // 161.49 kN.m, xu,max = 0.479 d = 211.8 mm; the bottom 25 mm bars (at 54.5 mm) strain 0.00260
  // (fsc 347.7 N/mm2), Asc = 138.51e6 / ((347.7 - 8.9) x 387.5) = 1055 mm2 for Mu; the 3 - 32 mm
  // bars placed (2413 mm2) pull harder, and keep xu within xu,max only with Asc = (0.87 x 415 x
  // 2413 - 0.36 x 20 x 300 x 211.8) / (347.7 - 8.9) = 1221 mm2.
  EXPECT_TRUE(g.topRight.flexure.doubly);
  EXPECT_EQ(g.topRight.bars.dia, 32);
  EXPECT_DOUBLE_EQ(g.stirrupDia, 12);
  EXPECT_DOUBLE_EQ(g.topRight.d, 442);
  EXPECT_NEAR(g.topRight.flexure.mulim, 161.49, 0.01);
  EXPECT_NEAR(g.topRight.flexure.asc, 1221, 2);
  EXPECT_GE(g.bottom.bars.area, g.topRight.flexure.asc);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  EXPECT_NE(report.find("Cl. 26.2.3.3(c)  at IP: Ld <= 1.3 M1 / V + L0"), std::string::npos);
  EXPECT_NE(report.find("A singly reinforced section would need D = "), std::string::npos);
}

// A 10 m simply supported beam drawn as two 5 m members: the span checks take the 10 m between
// the supports, not each member's 5 m. By hand, 9 kN/m: M = 9 x 100 / 8 = 112.5 kN.m at the
// joint, V = 45 kN; on 300 x 402 (Mu/bd2 = 2.32) Ast = 921.6 mm2, 5 - 16 mm (1005 mm2):
// pt 0.833 %, fs = 0.58 x 415 x 921.6 / 1005 = 220.7 N/mm2, kt = 1.128, so span/d 10000 / 402 =
// 24.88 against 20 x 1.128 = 22.57: FAILS (each member alone gave 12.44, a PASS).
TEST(RectBeam, DeflectionOnTheSpanBetweenSupports) {
  host::TempDrive d;
  testing::twoMemberSpan(d);
  d.write("C:\\KVT\\bem.cvl", "415,20,600,2\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::BeamParameters p = design::readBeamParameters("C:\\KVT\\");
  const design::BeamDesign g = design::designBeam(a.members[1], a, p, nullptr);
  ASSERT_TRUE(g.designed);
  EXPECT_NEAR(g.bottom.mu, 112.5, 1e-3);
  EXPECT_NEAR(g.bottom.astRequired, 921.6, 0.5);
  EXPECT_DOUBLE_EQ(g.bottom.bars.area, 5 * design::barArea(16));
  EXPECT_DOUBLE_EQ(g.span, 10);
  EXPECT_NEAR(g.spanDepth, 10000 / 402.0, 1e-9);
  EXPECT_NEAR(g.spanDepthAllowed, 22.57, 0.01);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  for (const char* row : {"Span: 10.000 m between supports (members 1 and 2)",
                          "Cl. 23.2.1  span / d: 24.88 <= 22.57  FAILS",
                          "Simple support at IP (no moment there in the analysis): Ld = ",
                          "Simple support at TP (no moment there in the analysis): Ld = "})
    EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
  EXPECT_EQ(report.find("span / d: 12.44"), std::string::npos);
  const auto chart = lines(d, "CHART.DOC");
  ASSERT_GE(chart.size(), 6u);
  EXPECT_NE(chart[4].find("FAILS"), std::string::npos);
  EXPECT_NE(chart[5].find("FAILS"), std::string::npos);
}

// A cantilever of 4.5 m, 300 x 500, under 10.5 kN/m: M = 10.5 x 4.5^2 / 2 = 106.31 kN.m at the
// support needs Ast = 734.3 mm2 at the top (Mu/bd2 = 1.735), 4 - 16 mm (804 mm2): pt 0.593 %,
// fs = 0.58 x 415 x 734.3 / 804.2 = 219.8 N/mm2, kt = 1.264. Deflection by 23.2.1 (a) for a
// cantilever: 7 x 1.264 = 8.85 against 4500 / 452 = 9.96, FAILS; the bottom steel and the
// continuous ratio 26 gave a PASS. No simple-support anchorage at the free end.
TEST(RectBeam, CantileverRules) {
  host::TempDrive d;
  testing::cantileverBeam(d);
  d.write("C:\\KVT\\bem.cvl", "415,20,600,2\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::BeamDesign g =
      design::designBeam(a.members[0], a, design::readBeamParameters("C:\\KVT\\"), nullptr);
  ASSERT_TRUE(g.designed);
  EXPECT_TRUE(g.runSpan.cantilever);
  EXPECT_NEAR(g.topLeft.mu, 106.3125, 1e-3);
  EXPECT_NEAR(g.topLeft.astRequired, 734.3, 0.5);
  EXPECT_DOUBLE_EQ(g.topLeft.bars.area, 4 * design::barArea(16));
  EXPECT_NEAR(g.spanDepth, 4500 / 452.0, 1e-9);
  EXPECT_NEAR(g.spanDepthAllowed, 8.85, 0.01);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  for (const char* row :
       {"Span: a cantilever of 4.500 m (member 1) from its support to a free end",
        "basic span/d 7.00 (a cantilever, 23.2.1 a)", "On this member's top steel at the support",
        "Cl. 23.2.1  span / d: 9.96 <= 8.85  FAILS",
        "the cantilever's tension steel, from the support over the whole 4.500 m to the free end",
        "no beam runs on in line beyond the support: they are anchored Ld = 752 mm (26.2.1) "
        "beyond the face of the support",
        "Cl. 26.2.1  room for Ld of the top bars in the support at IP: not checked"})
    EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
  EXPECT_EQ(report.find("26.2.3.3(c)"), std::string::npos);
}

// Where the bars end. A 3.5 m cantilever beyond a 5 m span on a pin (joint 2) and a roller
// (joint 3), 300 x 600, 20 kN/m on both, factored by 1.5: 30 x 3.5^2 / 2 = 183.75 kN.m over the
// roller; the pin's reaction (30 x 5 x 2.5 - 183.75) / 5 = 38.25 kN, so the span hogs back from
// the roller to 38.25 / 15 = 2.550 m from the pin, 2.450 m from the roller. The top bars (6 - 16
// mm, d = 600 - 30 - 8 - 10 = 552 mm) run past it by max(552, 12 x 16, 5000 / 16) = 552 mm: 3.002
// m, where Ld = 16 x 0.87 x 415 / (4 x 1.92) = 752 mm alone left them in the hogging (-108 kN.m
// 0.752 m in). The pin's end is a simple support although bem.cvl says continuous: V = 38.25 kN,
// M1 of 3 - 12 mm = 0.87 x 415 x 339 x (552 - 0.42 x 56.7) = 64.7 kN.m, 1.3 M1 / V = 2199 mm.
TEST(RectBeam, BarLengthsPastContraflexure) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{{"1", "1,2,3,5,0,.3,.6", "2,3,1,3.5,0,.3,.6"},
                             {"2,4,0,0", "3,5,6,0"},
                             {"1,20", "0,0", "1,20"}};
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\bem.cvl", "415,20,600,3\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::BeamParameters p = design::readBeamParameters("C:\\KVT\\");
  const design::BeamDesign back = design::designBeam(a.members[0], a, p, nullptr);
  ASSERT_TRUE(back.designed);
  EXPECT_NEAR(back.topRight.mu, 183.75, 1e-3);
  EXPECT_EQ(back.topRight.bars.text(), "6 - 16 mm dia (1206 mm2)");
  const design::TopBarRun& top = back.runSpan.ends[1].top;
  EXPECT_NEAR(top.contraflexure, 2.45, 1e-3);
  EXPECT_DOUBLE_EQ(top.past, 0.552);
  EXPECT_NEAR(top.length, 3.002, 1e-9);
  EXPECT_EQ(back.runSpan.ends[0].hogs, false);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  for (const char* row :
       {"Top bars at TP (6 - 16 mm dia (1206 mm2)): run 3.002 m (contraflexure 2.450 m from the "
        "support + 0.552 m; Ld = 0.752 m) from the support into the span",
        "Top bars at IP (6 - 16 mm dia (1206 mm2)): the cantilever's tension steel, from the "
        "support over the whole 3.500 m to the free end",
        "and on over the support into member 1 behind it, 3.002 m (contraflexure 2.450 m",
        "TP: the free end", "Simple support at IP (no moment there in the analysis): Ld = ",
        "V = 38.25 kN", "Cl. 26.2.3.3(c)  at IP: Ld <= 1.3 M1 / V + L0: 564 mm <= 2199 mm  PASS",
        "past the face of each support"})
    EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
  EXPECT_EQ(report.find("extend Ld"), std::string::npos);
  EXPECT_EQ(report.find("26.2.3.3(c)  at TP"), std::string::npos);
}

// A beam resting on a simple support is not held down by it. A 5 m back span from a pin (joint 2)
// to a roller (joint 3) and a cantilever of 6 m beyond, 300 x 600, 20 kN/m (x 1.5 = 30): over
// the roller 30 x 6^2 / 2 = 540 kN.m, so the pin's reaction is (30 x 5^2 / 2 - 540) / 5 =
// -33.00 kN, a pull; the roller carries 30 x 11 + 33 = 363.00 kN. Built in at joint 2 instead,
// the back span's fixed end turns sagging (540 / 2 - 30 x 25 / 8 = 176.25 kN.m) and pulls
// (-540 - 176.25 + 375) / 5 = -68.25 kN: a force the support must take, left open. The two spans
// of 5 m and a 2 m cantilever on a pin and two rollers rest on all three: 59.25, 169.50 and
// 131.25 kN (three moments: M over the middle support -78.75 kN.m, -60 over the last).
TEST(RectBeam, ASupportThatWouldHoldTheBeamDownIsTold) {
  struct Case {
    testing::PlaneFrameFiles frame;
    std::vector<const char*> rows;
    int failures;
  } cases[] = {
      {{{"1", "1,2,3,5,0,.3,.6", "2,3,1,6,0,.3,.6"}, {"2,4,0,0", "3,5,6,0"}, {"1,20", "0,0", "1,20"}},
       {"At IP of member 1 (simple support, free to turn): reaction >= 0 (the beam rests on it, "
        "nothing holds it down): -33.00 kN >= 0.00 kN  FAILS",
        "-> hold the beam down at the support at IP of member 1 with 33.00 kN",
        "At TP of member 1 and IP of member 2 (simple support, free to turn): reaction >= 0 (the "
        "beam rests on it, nothing holds it down): 363.00 kN >= 0.00 kN  PASS",
        "The design above is for the beam held down at every support"},
       1},
      {{{"1", "1,2,3,5,0,.3,.6", "2,3,1,6,0,.3,.6"}, {"2,0,0,0", "3,4,5,0"}, {"1,20", "0,0", "1,20"}},
       {"At IP of member 1 (built in): the support holds the beam down with 68.25 kN: not checked "
        "(the column, wall or beam it is built into"},
       0},
      {{{"1", "1,2,3,5,0,.3,.5", "2,3,4,5,0,.3,.5", "3,4,1,2,0,.3,.5"},
        {"2,4,0,0", "3,5,6,0", "4,7,8,0"},
        {"1,20", "0,0", "1,20", "0,0", "1,20"}},
       {"At IP of member 1 (simple support, free to turn): reaction >= 0 (the beam rests on it, "
        "nothing holds it down): 59.25 kN >= 0.00 kN  PASS",
        "At TP of member 1 and IP of member 2 (simple support, free to turn): reaction >= 0 (the "
        "beam rests on it, nothing holds it down): 169.50 kN >= 0.00 kN  PASS",
        "At TP of member 2 and IP of member 3 (simple support, free to turn): reaction >= 0 (the "
        "beam rests on it, nothing holds it down): 131.25 kN >= 0.00 kN  PASS"},
       0},
      // Spans of 2 + 6 + 2 m: three moments give -76.36 kN.m over the inner supports, so each
      // end lifts by 30 x 2 / 2 - 76.36 / 2 = -8.18 kN.
      {{{"0", "1,1,2,2,0,.3,.5", "2,2,3,6,0,.3,.5", "3,3,4,2,0,.3,.5"},
        {"1,1,0,0", "2,2,3,0", "3,4,5,0", "4,6,7,0"},
        {"1,20", "0,0", "1,20", "0,0", "1,20"}},
       {"At IP of member 1 (simple support, free to turn): reaction >= 0 (the beam rests on it, "
        "nothing holds it down): -8.18 kN >= 0.00 kN  FAILS",
        "At TP of member 3 (simple support, free to turn): reaction >= 0 (the beam rests on it, "
        "nothing holds it down): -8.18 kN >= 0.00 kN  FAILS",
        "-> hold the beam down at the support at TP of member 3 with 8.18 kN",
        // Pulled, the support presses nothing on the bar ends: 564 <= 52.45e6 / 8.18e3.
        "V = 8.18 kN; the support pulls, so nothing confines the bar ends: M1 / V is not raised",
        "Cl. 26.2.3.3(c)  at IP: Ld <= M1 / V + L0: 564 mm <= 6411 mm  PASS"},
       2},
      // The same with the end spans given right to left: the same pulls.
      {{{"0", "1,2,1,-2,0,.3,.5", "2,2,3,6,0,.3,.5", "3,4,3,-2,0,.3,.5"},
        {"1,1,0,0", "2,2,3,0", "3,4,5,0", "4,6,7,0"},
        {"1,20", "0,0", "1,20", "0,0", "1,20"}},
       {"At TP of member 1 (simple support, free to turn): reaction >= 0 (the beam rests on it, "
        "nothing holds it down): -8.18 kN >= 0.00 kN  FAILS",
        "At IP of member 3 (simple support, free to turn): reaction >= 0 (the beam rests on it, "
        "nothing holds it down): -8.18 kN >= 0.00 kN  FAILS"},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.front());
    host::TempDrive d;
    c.frame.write(d);
    testing::analysePlane(d, "PREP2DF.EXE", {"1"});
    d.write("C:\\KVT\\bem.cvl", "415,20,700,3\r\n");
    ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
    const std::string report = d.read("C:\\KVT\\Desbm.DOC");
    for (const char* row : c.rows) EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
    int fails = 0;
    for (const std::string& l : lines(d, "Desbm.DOC"))
      fails += l.find("nothing holds it down") != std::string::npos &&
               l.size() > 5 && l.substr(l.size() - 5) == "FAILS";
    EXPECT_EQ(fails, c.failures);
  }
  // A frame's supports are its columns' feet: no reaction is formed there.
  host::TempDrive d;
  testing::portal(d);
  d.write("C:\\KVT\\bem.cvl", "415,20,700,3\r\n");
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  EXPECT_EQ(d.read("C:\\KVT\\Desbm.DOC").find("Supports that only beams meet"), std::string::npos);
}

// An over-reinforced section never reads PASS. 230 x 750, M30, Fe 415, 6 m simply supported
// under 60 x 1.5 = 90 kN/m: Mu = 405 kN.m needs 2083 mm2; the fewest bars that give it in the
// 154 mm between the stirrups are 4 - 32 mm (3217 mm2) in two layers (d = 750 - 86 = 664 mm),
// beyond Ast,lim = 0.36 x 30 x 230 x 318 / (0.87 x 415) = 2189 mm2: alone they would put xu at
// 0.87 x 415 x 3217 / (0.36 x 30 x 230) = 468 mm > xu,max = 0.479 x 664 = 318 mm. Compression
// steel at the top keeps xu within xu,max, and the check is printed.
TEST(RectBeam, OverReinforcedBarsAreMadeDoubly) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{{"0", "1,1,2,6,0,.23,.75"}, {"1,1,0,0", "2,2,3,0"}, {"1,60"}};
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\bem.cvl", "415,30,800,2\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::BeamDesign g =
      design::designBeam(a.members[0], a, design::readBeamParameters("C:\\KVT\\"), nullptr);
  ASSERT_TRUE(g.designed);
  EXPECT_NEAR(g.bottom.mu, 405, 1e-3);
  EXPECT_EQ(g.bottom.bars.text(), "4 - 32 mm dia in 2 layers (3217 mm2)");
  EXPECT_TRUE(g.bottom.overBars);
  const double xuMax = design::xuMaxRatio(415) * g.bottom.d;
  EXPECT_GT(design::neutralAxisDepth(g.bottom.bars.area, 0, 0, 230, 30, 415), xuMax);
  // The top bars carry the compression steel, and with them xu stays within xu,max.
  EXPECT_GE(g.topLeft.bars.area, g.bottom.flexure.asc);
  EXPECT_LE(design::neutralAxisDepth(g.bottom.bars.area, g.topLeft.bars.area, g.bottom.flexure.fsc,
                                     230, 30, 415),
            xuMax);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  for (const char* row : {"These bars exceed Ast,lim = 0.36 fck b xu,max / 0.87 fy = ",
                          "alone they would put the neutral axis at xu = 468 mm, beyond xu,max",
                          "Cl. 38.1  bottom steel in the span: 0.87 fy Ast (3217 mm2) <= ",
                          // The pinned ends carry no moment: their top bars are never in
                          // tension and have no neutral axis to check.
                          "top steel at IP: carries no moment in any combination"})
    EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
  for (const std::string& row : lines(d, "Desbm.DOC"))
    if (row.find("Cl. 38.1") != std::string::npos) {
      EXPECT_EQ(row.substr(row.size() - 4), "PASS") << row;
    }
}

// Bars in two layers sit deeper than one layer of 20 mm: a 250 x 600 beam of 6 m simply
// supported under 105 kN/m (472.5 kN.m) needs 4 - 32 mm, three in the first layer (170 mm
// inside the 10 mm stirrups its shear takes) and one 32 mm above it: the centroid (3 x 56 +
// 120) / 4 = 72 mm from the face, d = 528 mm, where 552 mm was taken. On d = 528: Mu,lim =
// 0.1378 x 20 x 250 x 528^2 = 192.0 kN.m, xu,max = 0.479 d = 253.0 mm, fsc = 352.2 N/mm2 at
// d' = 50 mm, Asc = 280.5e6 / ((352.2 - 8.9) x 478) = 1709 mm2 for Mu; the 3217 mm2 placed need
// (0.87 x 415 x 3217 - 0.36 x 20 x 250 x 253.0) / (352.2 - 8.9) = 2057 mm2 to hold xu at xu,max.
TEST(RectBeam, EffectiveDepthOfTwoLayers) {
  host::TempDrive d;
  testing::continuousBeam(d, "2", {"1,1,2,6,0,.25,.6"}, {"1,70"});
  d.write("C:\\KVT\\bem.cvl", "415,20,800,2\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::BeamDesign g =
      design::designBeam(a.members[0], a, design::readBeamParameters("C:\\KVT\\"), nullptr);
  ASSERT_TRUE(g.designed);
  EXPECT_NEAR(g.bottom.mu, 472.5, 1e-3);
  EXPECT_EQ(g.bottom.bars.count, 4);
  EXPECT_EQ(g.bottom.bars.dia, 32);
  EXPECT_EQ(g.bottom.bars.layers, 2);
  EXPECT_DOUBLE_EQ(g.stirrupDia, 10);
  EXPECT_NEAR(g.bottom.d, 528, 1e-9);
  EXPECT_NEAR(g.bottom.flexure.mulim, 192.04, 0.01);
  EXPECT_NEAR(g.bottom.flexure.asc, 2057, 2);
  EXPECT_NEAR(g.spanDepth, 6000 / 528.0, 1e-9);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  EXPECT_NE(report.find("Effective depth to the bars placed (3 + 1 bars of 32 mm in two layers, "
                        "32 mm clear between them, 26.3.2 b): d = D - 72.0 = 528 mm"),
            std::string::npos)
      << report;
  // Each row once: the top bars raised at both ends are one row.
  const auto all = lines(d, "Desbm.DOC");
  for (std::size_t i = 1; i < all.size(); ++i)
    if (!all[i].empty() && all[i].find_first_not_of("-= ") != std::string::npos) {
      EXPECT_NE(all[i], all[i - 1]) << "printed twice: " << all[i];
    }
  EXPECT_NE(report.find("Top bars at IP and TP raised for the compression steel of the span"),
            std::string::npos);
}

// The bars sit inside the stirrups the shear asks for: a 300 x 650 beam of 6 m simply supported
// under 120 kN/m (540 kN.m, 360 kN) takes 10 mm stirrups, leaving 300 - 2 (30 + 10) = 220 mm,
// where four 32 mm bars in one layer would stand 30.7 mm apart, less than 32 mm: three in the
// first layer (56 mm from the face) and one above (120 mm), d = 650 - 72 = 578 mm. The shear of
// the simple supports is taken on the depth of those bottom bars.
TEST(RectBeam, BarsSitInsideTheStirrupsChosen) {
  host::TempDrive d;
  testing::continuousBeam(d, "2", {"1,1,2,6,0,.3,.65"}, {"1,80"});
  d.write("C:\\KVT\\bem.cvl", "415,20,800,2\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::BeamDesign g =
      design::designBeam(a.members[0], a, design::readBeamParameters("C:\\KVT\\"), nullptr);
  ASSERT_TRUE(g.designed);
  EXPECT_NEAR(g.bottom.mu, 540, 1e-3);
  EXPECT_DOUBLE_EQ(g.stirrupDia, 10);
  ASSERT_EQ(g.bottom.bars.dia, 32);
  ASSERT_EQ(g.bottom.bars.count, 4);
  EXPECT_EQ(g.bottom.bars.layers, 2);
  const double inside = g.b - 2 * (30 + g.stirrupDia);
  const int first = std::min(g.bottom.bars.count, static_cast<int>((inside + 32) / (32 + 32)));
  EXPECT_GE((inside - first * 32) / (first - 1), 32);
  EXPECT_NEAR(g.bottom.d, 578, 1e-9);
  EXPECT_NEAR(g.stirrups.tauV, 360e3 / (300 * 578.0), 1e-6);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  EXPECT_NE(report.find("Effective depth to the bars placed (3 + 1 bars of 32 mm in two layers, "
                        "32 mm clear between them, 26.3.2 b): d = D - 72.0 = 578 mm"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Stirrups: 2-legged 10 mm dia"), std::string::npos);
}

// Deep beams (29.1) are listed, not designed: a 300 x 4000 member on a 6 m span is 1.5 D, below
// 2.0 D simply supported; the next span, 300 x 500, is designed. As a continuous beam the limit
// is 2.5 D, so 6 m on D = 2.6 m (2.31 D) is deep there and not simply supported.
TEST(RectBeam, DeepBeamsAreNotDesigned) {
  host::TempDrive d;
  testing::continuousBeam(d, "3", {"1,1,2,6,0,.3,4", "2,2,3,6,0,.3,.5"}, {"1,20", "0,0", "1,20"});
  d.write("C:\\KVT\\bem.cvl", "415,20,5000,2\r\n");
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Desbm.DOC");
  EXPECT_NE(report.find("member 1: a deep beam (IS 456 29.1): span 6.000 m (member 1, centre to "
                        "centre of supports) / D 4.000 m = 1.50 < 2.0 for a simply supported "
                        "beam (condition 2 of bem.cvl): not designed; this suite has no design "
                        "of deep beams: design it by hand as a deep beam by IS 456 29.2 and 29.3"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("Beam 1:"), std::string::npos);
  EXPECT_NE(report.find("Beam 2:"), std::string::npos);
  EXPECT_NE(d.read("C:\\KVT\\CHART.DOC").find("member 1: a deep beam"), std::string::npos);
  // The rest passes, but the design is not complete while the deep beam is not designed.
  EXPECT_EQ(report.find("All "), std::string::npos);
  EXPECT_NE(lastLine(d, "Desbm.DOC").find("; 1 member is not designed"), std::string::npos)
      << lastLine(d, "Desbm.DOC");

  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  analysis::AnalysedMember m = a.members[1];
  m.depth = 2.6;
  for (auto [condition, deep] : {std::pair{2, false}, std::pair{3, true}}) {
    design::BeamParameters p{415, 20, 5000, condition};
    EXPECT_EQ(design::designBeam(m, a, p, nullptr).designed, !deep) << condition;
  }
}

// The members RECTBEAM does not design are named with why, in the report and the schedule: the
// stair's flight slopes, the portal's columns are columns.
TEST(RectBeam, EveryMemberNotDesignedIsNamed) {
  host::TempDrive d;
  testing::stair(d);
  d.write("C:\\KVT\\bem.cvl", "415,20,600,2\r\n");
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  const char* flight =
      "member 1: inclined (rising 1.500 m over 3.000 m): neither a beam nor a column";
  EXPECT_NE(d.read("C:\\KVT\\Desbm.DOC").find(flight), std::string::npos);
  EXPECT_NE(d.read("C:\\KVT\\CHART.DOC").find(flight), std::string::npos);
  // No beam design covers the flight, so the summary leaves it open; the portal's columns are
  // the column design's, and leave nothing open here.
  EXPECT_NE(lastLine(d, "Desbm.DOC").find("1 member is not designed"), std::string::npos)
      << lastLine(d, "Desbm.DOC");
  EXPECT_NE(d.read("C:\\KVT\\Desbm.DOC").find("(DRAWINTERACTIONDIAGRAMFRM)"), std::string::npos);
  host::TempDrive p;
  testing::portal(p);
  p.write("C:\\KVT\\bem.cvl", "415,20,600,3\r\n");
  ASSERT_EQ(runEngine(p, "RECTBEAM.EXE"), 0);
  for (const char* column : {"member 1: vertical: a column, not a beam: \"Short-Column\"",
                             "member 3: vertical: a column"})
    EXPECT_NE(p.read("C:\\KVT\\Desbm.DOC").find(column), std::string::npos) << column;
  EXPECT_EQ(lastLine(p, "Desbm.DOC").find("not checked"), std::string::npos)
      << lastLine(p, "Desbm.DOC");
}

// A space beam's plane 2-2 moment: the section is designed for plane 1-1 alone, so a large
// moment in plane 2-2 FAILS, and a small one leaves the biaxial check "not checked" in the
// summary and the schedule, never a PASS. The beam, 300 x 500, passes every other check; its
// plane 1-1 moments reach 10 x 8^2 / 12 = 53.33 kN.m.
TEST(RectBeam, PlaneTwoMomentIsNeverPassedOver) {
  struct Case {
    const char* moment;
    const char* row;
    const char* summary;
    const char* chart;
  };
  const Case cases[] = {
      {"5000",
       "plane 2-2 moment <= 25 % of the plane 1-1 moment (a design for one plane): "
       "5000.00 kN.m <= 13.33 kN.m  FAILS",
       "checks FAIL", "FAILS"},
      {"5",
       "biaxial bending with the plane 2-2 moment of 5.00 kN.m (9.4 % of plane 1-1's 53.33 "
       "kN.m): not checked",
       "1 is not checked", "not checked"},
  };
  for (const Case& c : cases) {
    host::TempDrive d;
    testing::spaceBeam(d, ".3", ".5");
    d.write("C:\\KVT\\bem.cvl", "415,25,600,3\r\n");
    // Member 1's moment at its initial end in plane 2-2, as COL14.CVL gives it.
    std::string col14 = d.read("C:\\KVT\\COL14.CVL");
    const std::size_t third = col14.find(',', col14.find(',') + 1) + 1;
    col14.replace(third, col14.find(',', third) - third, c.moment);
    d.write("C:\\KVT\\COL14.CVL", col14);
    ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0) << c.moment;
    const std::string report = d.read("C:\\KVT\\Desbm.DOC");
    EXPECT_NE(report.find(c.row), std::string::npos) << c.moment << "\n" << report;
    EXPECT_EQ(report.find("All "), std::string::npos) << c.moment;
    EXPECT_NE(lines(d, "Desbm.DOC").back().find(c.summary), std::string::npos)
        << lines(d, "Desbm.DOC").back();
    const auto chart = lines(d, "CHART.DOC");
    ASSERT_GE(chart.size(), 5u);
    EXPECT_NE(chart[4].find(c.chart), std::string::npos) << chart[4];
    EXPECT_EQ(chart[4].find("PASS"), std::string::npos) << chart[4];
  }
}

// A space beam of 8 m fixed at both ends, made of two members meeting at a free joint in the
// middle, 10 kN/m, and a 6 kN.m torque about the beam's axis at the middle joint: wL^2/12 =
// 53.33 kN.m at the supports, wL^2/24 = 26.67 kN.m at midspan, wL/2 = 40 kN, and half the torque
// in each member. With b = 200, D = 300: Ve = 40 + 1.6 x 3 / 0.2 = 64 kN, and Mt = 3 (1 + 1.5)
// / 1.7 = 4.41 kN.m added to each face's moment.
TEST(RectBeam, SpaceBeamWithTorsion) {
  host::TempDrive d;
  testing::spaceBeam(d);
  d.write("C:\\KVT\\bem.cvl", "415,25,600,3\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  ASSERT_EQ(a.kind, analysis::FrameKind::Space);
  const design::BeamDesign g =
      design::designBeam(a.members[0], a, design::readBeamParameters("C:\\KVT\\"), nullptr);
  ASSERT_TRUE(g.designed);
  EXPECT_NEAR(g.tu, 3, 1e-6);
  const double mt = 3 * (1 + 300 / 200.0) / 1.7;
  EXPECT_NEAR(g.topLeft.mu, 160 / 3.0 + mt, 1e-4);
  EXPECT_NEAR(g.bottom.mu, 80 / 3.0 + mt, 1e-4);
  EXPECT_NEAR(g.vu, 40, 1e-6);
  EXPECT_NEAR(g.stirrups.tauV * 200 * g.d / 1000, 64, 1e-6);
  EXPECT_NEAR(g.plane2Moment, 0, 1e-9);
  ASSERT_EQ(runEngine(d, "RECTBEAM.EXE"), 0);
  EXPECT_NE(d.read("C:\\KVT\\Desbm.DOC").find("Twisting moment Tu = 3.00 kN.m"), std::string::npos);
}

// 400 x 400, M20 / Fe 415, Pu 2000 kN: Asc = (2000e3 - 0.4 x 20 x 160000) / (0.67 x 415 - 8)
// = 2666 mm2, ten 20 mm bars; 6 m of a 300 mm column is slender (20 > 12); 3 m of it has
// e,min 20 mm above 0.05 D = 15 mm.
TEST(ShortColumn, ColumnsFromTheScreen) {
  design::ShortColumn c{1, 415, 20, 2000, 400, 400, 3, 3};
  const design::ShortColumnDesign g = design::designShortColumn(c);
  ASSERT_TRUE(g.designed);
  EXPECT_NEAR(g.ascRequired, 720000 / 270.05, 0.01);
  EXPECT_EQ(g.bars, 10);
  EXPECT_EQ(g.barDia, 20);
  EXPECT_EQ(g.tiePitch, 300);
  EXPECT_GE(g.capacity, 2000);
  EXPECT_TRUE(design::designShortColumn({2, 415, 20, 1000, 300, 300, 6, 6}).slender);
  EXPECT_TRUE(design::designShortColumn({3, 415, 20, 1000, 300, 300, 3, 3}).general);
  // Little load: the least steel, 0.8 % of Ag, in four bars.
  const design::ShortColumnDesign least =
      design::designShortColumn({4, 415, 25, 500, 300, 300, 3, 3});
  EXPECT_TRUE(least.general);  // 300 mm: e,min 20 > 15 mm
  const design::ShortColumnDesign big =
      design::designShortColumn({5, 415, 25, 1500, 450, 450, 3, 3});
  EXPECT_NEAR(big.ascRequired, 0.008 * 450 * 450, 1e-9);
  EXPECT_EQ(big.bars, 10);  // 1620 mm2: 10 - 16 mm (2011 mm2), the smallest size in 12 bars
  EXPECT_EQ(big.barDia, 16);
}

// From the analysis: a portal on 3 m columns (short: 3000 / 300 = 10) carries the beam's 180 kN
// on them; their end moments give eccentricities far above 0.05 D, so they belong to the general
// column design. On 4 m columns they are slender about their 300 mm side.
TEST(ShortColumn, ColumnsOfTheLastAnalysis) {
  host::TempDrive d;
  testing::PlaneFrameFiles f = testing::portalFrame();
  f.tinput2 = {"2", "1,3,1,0,3,.3,.5", "2,1,2,6,0,.3,.5", "3,4,2,0,3,.3,.5"};
  f.lod[1] = "11,3";  // the column's point load at its top, 3 m up
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\COLUMN1.cvl", "1\r\n");
  d.write("C:\\KVT\\COLUMN2.cvl", "415,20\r\n");
  ASSERT_EQ(runEngine(d, "SHORTCOL.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Colunm.DOC");
  EXPECT_NE(report.find("Column 1: b x D = 300 x 500 mm"), std::string::npos);
  EXPECT_NE(report.find("Column 3: b x D = 300 x 500 mm"), std::string::npos);
  EXPECT_EQ(report.find("Column 2:"), std::string::npos);  // the beam
  // Columns in bending are not designed here: no check of theirs FAILS, the summary counts them
  // apart, and the report names what of the suite checks them.
  for (const char* row :
       {"Column 1: not designed; bending with axial load, beyond 39.3; this suite does not design "
        "columns in bending with axial load",
        "check the column on \"Interaction Table\" of the program list "
        "(DRAWINTERACTIONDIAGRAMFRM), whose \"Columns of last run 2d frame\" takes its axial "
        "force and larger end moment from the last plane analysis",
        "\"Bi-Axial Column\" (BIAXIALCOLFRM)", "Column 3: not designed; ",
        "2 members are not designed (marked \"not designed\" above)"})
    EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
  EXPECT_EQ(report.find("FAILS"), std::string::npos) << report;
  EXPECT_EQ(report.find("general column design"), std::string::npos);
  // On 4 m the columns are slender about their 300 mm side: the slender column calculator.
  f.tinput2 = {"2", "1,3,1,0,4,.3,.5", "2,1,2,6,0,.3,.5", "3,4,2,0,4,.3,.5"};
  f.lod[1] = "11,4";
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  ASSERT_EQ(runEngine(d, "SHORTCOL.EXE"), 0);
  const std::string slender = d.read("C:\\KVT\\Colunm.DOC");
  EXPECT_NE(slender.find("Column 1: not designed; this program designs short columns only: "
                         "design it on \"Design Slender  Column\" of the program list "
                         "(slendercolfrm)"),
            std::string::npos)
      << slender;
  EXPECT_EQ(slender.find("FAILS"), std::string::npos);
}

// A symmetric portal of two bays under (1.5, 0) and (1.2, 1.2): by symmetry the interior column
// carries no moment under the beams' loads, and by antisymmetry no axial force under the equal
// pushes at both outer heads, so its Pu in the second combination is exactly 1.2 / 1.5 of the
// first's. A stiffness solution of the frame apart from the suite gives Pu = 245.15 kN with no
// moment, then Pu = 196.12 kN with 47.84 kN.m at its foot: e = 47.84 / 196.12 = 243.9 mm, far
// above 0.05 D = 22.5 mm, though e,min = 3200 / 500 + 450 / 30 = 21.4 mm keeps within it.
TEST(ShortColumn, EveryCombinationsEccentricityIsChecked) {
  host::TempDrive d;
  testing::twoBayPortal(d);
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  ASSERT_EQ(a.combinations, 2);
  const analysis::AnalysedMember& interior = a.members[1];
  EXPECT_NEAR(interior.cases[1].axial, 0.8 * interior.cases[0].axial, 1e-9 * 245);
  EXPECT_NEAR(interior.cases[0].axial, -245.1486, 1e-3);
  EXPECT_NEAR(
      std::max(std::abs(interior.cases[0].plane1.M1), std::abs(interior.cases[0].plane1.M2)), 0,
      1e-9);
  EXPECT_NEAR(std::abs(interior.cases[1].plane1.M1), 47.8417, 1e-3);

  d.write("C:\\KVT\\COLUMN1.cvl", "1\r\n");
  d.write("C:\\KVT\\COLUMN2.cvl", "415,20\r\n");
  ASSERT_EQ(runEngine(d, "SHORTCOL.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Colunm.DOC");
  const std::size_t from = report.find("Column 2:"), to = report.find("Column 3:");
  ASSERT_NE(from, std::string::npos);
  const std::string column = report.substr(from, to - from);
  for (const char* row :
       {"Pu = 245.15 kN (the largest compression, combination 1)",
        "ex,min 21.4 mm <= 22.5 mm (0.05 D)",
        "Combination 1: Pu = 245.15 kN, larger end moment M = 0.00 kN.m, e = M / Pu 0.0 mm <= "
        "22.5 mm (0.05 D)",
        "Combination 2: Pu = 196.12 kN, larger end moment M = 47.84 kN.m, e = M / Pu 243.9 mm > "
        "22.5 mm (0.05 D)",
        "Column 2: not designed; bending with axial load (its load in combination 2 lies beyond "
        "0.05 D), beyond 39.3"})
    EXPECT_NE(column.find(row), std::string::npos) << row << "\n" << column;
  EXPECT_EQ(column.find("Bars:"), std::string::npos);
  // The beams are named among the members not designed.
  EXPECT_NE(report.find("member 4: horizontal: a beam, designed by \"Rectangle beam\""),
            std::string::npos);
  EXPECT_NE(report.find("member 5: horizontal"), std::string::npos);
  // A combination that pulls the column, with however small a moment, is no axial load either.
  const design::ShortColumn pulled{2, 415, 20, 300, 450, 450, 3, 3, {{1, 300, 0}, {2, -50, 1}}, 1};
  const design::ShortColumnDesign g = design::designShortColumn(pulled);
  EXPECT_TRUE(g.general);
  EXPECT_EQ(g.generalCase, 2);
}

// A stair has no column: both its members are listed with why, and a run that designed nothing
// says so with status 1, never "All 0 checks PASS".
TEST(ShortColumn, AFrameWithoutColumnsNamesEveryMember) {
  host::TempDrive d;
  testing::stair(d);
  d.write("C:\\KVT\\COLUMN1.cvl", "1\r\n");
  d.write("C:\\KVT\\COLUMN2.cvl", "415,20\r\n");
  EXPECT_EQ(runEngine(d, "SHORTCOL.EXE"), 1);
  const std::string report = d.read("C:\\KVT\\Colunm.DOC");
  EXPECT_NE(report.find("member 1: inclined (rising 1.500 m over 3.000 m): neither a column nor "
                        "a beam"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("member 2: horizontal: a beam"), std::string::npos);
  EXPECT_EQ(report.find("checks PASS"), std::string::npos);
  EXPECT_NE(lastLine(d, "Colunm.DOC")
                .find("the last analysed frame has no vertical member of rectangular section in "
                      "compression: there is no column to design (the report lists the 2 members "
                      "not designed, each with why)"),
            std::string::npos)
      << lastLine(d, "Colunm.DOC");
}

// A pitched portal: its two columns and its rafters, which no column or beam design covers,
// leave the design open in the summary.
TEST(ShortColumn, SlopingMembersLeaveTheDesignOpen) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{{"3", "1,5,1,0,4,.3,.45", "2,1,2,5,1.5,.3,.5", "3,2,3,5,-1.5,.3,.5",
                              "4,6,3,0,4,.3,.45"},
                             {"5,0,0,0", "6,0,0,0"},
                             {"0,0", "1,10", "0,0", "1,10", "0,0"}};
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\COLUMN1.cvl", "1\r\n");
  d.write("C:\\KVT\\COLUMN2.cvl", "415,20\r\n");
  ASSERT_EQ(runEngine(d, "SHORTCOL.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Colunm.DOC");
  for (const char* rafter : {"member 2: inclined (rising 1.500 m over 5.000 m)", "member 3: inclined"})
    EXPECT_NE(report.find(rafter), std::string::npos) << rafter << "\n" << report;
  // Both columns, 4 m on 300 mm, are slender: nothing here is a design.
  EXPECT_EQ(lastLine(d, "Colunm.DOC"),
            "  No check is made; 4 members are not designed (marked \"not designed\" above): the "
            "design is not complete without them.");
}

// The stair by hand (per metre, loads x 1.5): the roller takes By = 13.5 kN, the flight's
// largest moment 26.24 kN.m at 2.41 m up the slope, the knee 22.28 kN.m, the pin's shear across
// the flight 21.73 kN. On d = 125 mm 26.24 kN.m needs 652 mm2/m.
TEST(WaistSlab, StairByHand) {
  host::TempDrive d;
  testing::stair(d);
  d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n0\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::StairParameters p = design::readStairParameters("C:\\KVT\\");
  const design::StairMember flight = design::designStairMember(a.members[0], p);
  const design::StairMember landing = design::designStairMember(a.members[1], p);
  EXPECT_TRUE(flight.flight);
  EXPECT_FALSE(landing.flight);
  EXPECT_NEAR(flight.sagging, 0.6 * 43.74, 0.01);
  EXPECT_NEAR(landing.sagging, 0.6 * 37.125, 0.01);
  EXPECT_NEAR(flight.shear, 0.6 * 36.2243, 0.01);
  EXPECT_NEAR(flight.astBottom, 652.5, 1);
  EXPECT_GE(flight.bottom.area, flight.astBottom);
  EXPECT_NEAR(flight.astDistribution, 180, 1e-9);  // 0.12 % of 1000 x 150
  ASSERT_EQ(runEngine(d, "WAISTSLB.EXE"), 0);
  // 4.5 m on plan over d = 125 mm: 36 against 20 x 1.22.
  EXPECT_NE(d.read("C:\\KVT\\CTslab.DOC").find("span on plan / d: 36.00 <= 24.33  FAILS"),
            std::string::npos);
  // Each layer's bars keep the clear gap of 26.3.2 ("Cl. 26.3.2  clear gap between ..."), a
  // counted check.
  EXPECT_NE(d.read("C:\\KVT\\CTslab.DOC")
                .find("mm bars, at least max(bar, 20 mm aggregate + 5): "),
            std::string::npos)
      << d.read("C:\\KVT\\CTslab.DOC");
  // A deeper waist kept: the moments stay those of the analysis, the depth is the one given.
  d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n1\r\n200\r\n");
  ASSERT_EQ(runEngine(d, "WAISTSLB.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\CTslab.DOC");
  EXPECT_NE(report.find("D = 200 mm, d = 175 mm"), std::string::npos);
  EXPECT_NE(report.find("Note: the analysis was made with member depths"), std::string::npos);
}

// A load typed on a flight acts at right angles to it, per metre of slope, as the frame's member
// loads do: the stair's 9 kN/m (6 x 1.5) on a flight 3 m on plan rising 1.5 m (3.354 m of slope)
// is 9 x 3.354 = 30.19 kN in all, 9 x 1.5 = 13.50 kN of it horizontal. A gravity load g per plan
// metre is g (3 / 3.354)^2 = 0.800 g at right angles and g 3 x 1.5 / 11.25 = 0.400 g along it.
TEST(WaistSlab, TheReportSaysHowALoadOnTheFlightActs) {
  host::TempDrive d;
  testing::stair(d);
  d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n0\r\n");
  ASSERT_EQ(runEngine(d, "WAISTSLB.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\CTslab.DOC");
  for (const char* text :
       {"A load on a flight acts at right angles to it, per metre along its slope, as the plane "
        "frame's member loads do: it is not a gravity load per metre on plan",
        "Flight, member 1 (run 3.000 m, rise 1.500 m, slope 3.354 m): uniform load 9.00 kN/m "
        "at right angles to it, 30.19 kN in all, of which 13.50 kN (the total x rise / slope) acts "
        "horizontally and is taken by the supports",
        "A gravity load g per metre on plan corresponds to g (run / slope)^2 = 0.800 g at right "
        "angles to this flight and g run rise / slope^2 = 0.400 g along it, per metre of slope, "
        "with no horizontal part"})
    EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
  // The landing's loads are gravity loads already: nothing is said of them.
  EXPECT_EQ(report.find("member 2 (run"), std::string::npos) << report;
}

// A flight 4 m long on the slope (3.2 m on plan, rising 2.4 m), 200 mm deep, from a pin to a
// roller, 21.333 kN/m across it (x 1.5 = 32): 32 x 16 / 8 = 64.0 kN.m/m at mid-span. On d =
// 200 - 20 - 5 = 175 mm that needs 1178 mm2/m, which 16 mm bars @ 170 (1183) give; but 16 mm
// bars sit at d = 200 - 20 - 8 = 172 mm, where 64.0 needs 0.5 x 20 / 415 (1 - sqrt(1 - 4.6 x
// 64e6 / (20 x 1000 x 172^2))) x 1000 x 172 = 1207 mm2/m: 16 mm @ 165 (1219).
TEST(WaistSlab, SteelIsWorkedOnTheDepthToTheBarsPlaced) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{
      {"0", "1,1,2,3.2,2.4,1,.2"}, {"1,1,0,0", "2,2,3,0"}, {"1,21.3333333333333"}};
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n0\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::StairMember s =
      design::designStairMember(a.members[0], design::readStairParameters("C:\\KVT\\"));
  EXPECT_NEAR(s.sagging, 64.0, 0.01);
  EXPECT_NEAR(s.d, 172, 1e-9);
  EXPECT_NEAR(s.astBottom, 1207, 0.5);
  EXPECT_EQ(s.bottom.dia, 16);
  EXPECT_EQ(s.bottom.spacing, 165);
  ASSERT_EQ(runEngine(d, "WAISTSLB.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\CTslab.DOC");
  EXPECT_NE(report.find("D = 200 mm, d = 172 mm"), std::string::npos) << report;
  EXPECT_NE(report.find("Bottom (main) steel: 1207 mm2/m on d = D - 28.0 = 172 mm: 16 mm dia @ 165 "
                        "mm c/c (1219 mm2/m)"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("1183 mm2/m"), std::string::npos);
}

// A landing of 1.2 m from a pin to the knee sags most at the knee, its far end: the stations of
// its walk end there, not a step short of it.
TEST(WaistSlab, ALandingReadsTheMomentAtTheKnee) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{{"1", "1,2,1,1.2,0,1,.15", "2,1,3,3,1.5,1,.15"},
                             {"2,4,0,0", "3,5,6,0"},
                             {"1,4.8", "0,0", "1,6"}};
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n0\r\n");
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  const design::StairMember landing =
      design::designStairMember(a.members[0], design::readStairParameters("C:\\KVT\\"));
  ASSERT_FALSE(landing.flight);
  const double knee = -a.members[0].cases[0].plane1.M2;  // sagging at the landing's TP
  ASSERT_GT(knee, 1);
  EXPECT_NEAR(landing.sagging, knee, 1e-9);
}

// One flight of a dog-legged stair: a 1 m landing from a pin, the flight 3 m on plan rising 1.6 m,
// and a 1.25 m landing built into the wall (joint 4), 200 mm restrained; 9 and 12 kN/m (x 1.5).
// The top landing sags 7.53 kN.m/m at the knee and hogs 75.38 at the wall; its IP half hogs most
// at its middle, 7.53 - 57.89 x 0.625 - 13.5 x 0.625^2 / 2 = -31.29 (V at the knee (-75.38 -
// 7.53 + 13.5 x 1.25^2 / 2) / 1.25 = -57.89): that is the hogging of the IP half, not a moment at
// the knee, and the report says so.
TEST(WaistSlab, HoggingIsNamedByTheHalfOfTheMemberItIsIn) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{{"2", "1,3,1,1,0,1,.18", "2,1,2,3,1.6,1,.18", "3,2,4,1.25,0,1,.18"},
                             {"3,7,0,0", "4,0,0,0"},
                             {"1,9", "0,0", "1,12", "0,0", "1,9"}};
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n1\r\n220\r\n");
  ASSERT_EQ(runEngine(d, "WAISTSLB.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\CTslab.DOC");
  EXPECT_NE(report.find("sagging moment 7.53 kN.m/m, largest hogging in the IP half 31.29 kN.m/m "
                        "(top steel at IP), in the TP half 75.38 kN.m/m (top steel at TP)"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("hogging at IP"), std::string::npos);
}

// A waist beyond its limiting moment gets no steel: the stair's 30 kN/m (x 1.5) gives the
// flight 136 kN.m/m against Mu,lim = 43.05 kN.m/m on d = 125 mm. Printing the least steel as
// its main steel, and a deflection check on it, would read as a design.
TEST(WaistSlab, AWaistPastMuLimGetsNoSteel) {
  host::TempDrive d;
  testing::PlaneFrameFiles f{{"1", "1,2,1,3,1.5,1,.15", "2,1,3,1.5,0,1,.15"},
                             {"2,4,0,0", "3,5,6,0"},
                             {"1,30", "0,0", "1,30"}};
  f.write(d);
  testing::analysePlane(d, "PREP2DF.EXE", {"1"});
  d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n0\r\n");
  ASSERT_EQ(runEngine(d, "WAISTSLB.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\CTslab.DOC");
  EXPECT_NE(report.find("Mu <= Mu,lim (no compression steel in a slab): 136.13 kN.m/m <= 43.05 "
                        "kN.m/m  FAILS"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("No steel is designed for this member: it cannot carry Mu singly "
                        "reinforced; give a deeper waist and design it again"),
            std::string::npos);
  for (const char* never : {"Bottom (main) steel", "Top steel at IP", "main bar spacing",
                            "span on plan / d"})
    EXPECT_EQ(report.find(never), std::string::npos) << never;
  EXPECT_NE(report.find("deflection of the stair: not checked"), std::string::npos);
}

// The triangular truss: 20 kN at the apex puts 20 / (2 sin 45) = 14.14 kN into each rafter and
// 10 kN into the tie, the analysed forces divided by the 1.5 the run applied (rigid joints move
// them by a few tenths of a per cent). A 90 x 90 x 8 angle: A = 1376 mm2, r min = 17.74 mm about
// its minor principal axis; a rafter of 2828 mm has l/r = 159.4, fcc = 77.68 N/mm2 and
// 0.6 fcc fy / (fcc^1.4 + fy^1.4)^(1/1.4) = 41.05 N/mm2. Weld: 6 mm (3/4 of 8 mm), P = 108 x
// 0.707 x 6 = 458.1 N/mm, 14142 / 458.1 = 30.9 mm effective.
TEST(TrussDesign, TriangularTrussByHand) {
  host::TempDrive d;
  testing::truss(d);
  const analysis::LastAnalysis a = analysis::readLastAnalysis();
  ASSERT_EQ(a.table, analysis::MemberTable::Sections);
  ScratchReport s;
  const design::TrussMemberDesign tie = design::designTrussMember(a.members[0], 1, s.report);
  const design::TrussMemberDesign rafter = design::designTrussMember(a.members[1], 1, s.report);
  EXPECT_NEAR(tie.force, 10, 0.05);
  EXPECT_NEAR(rafter.force, -14.142, 0.05);
  EXPECT_EQ(rafter.loadFactor, 1.5);
  EXPECT_NEAR(rafter.slenderness, 159.41, 0.01);
  EXPECT_NEAR(rafter.allowed, 41.05, 0.01);
  EXPECT_EQ(rafter.weldSize, 6);
  EXPECT_NEAR(rafter.weldLength, 30.9, 0.1);
  EXPECT_NEAR(tie.slenderness, 4000 / 17.7434, 0.01);  // above 180: the tie FAILS
  ASSERT_EQ(runEngine(d, "TRUSSDES.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Truss.DOC");
  EXPECT_NE(report.find("slenderness l / r min: 225.4 <= 180.0  FAILS"), std::string::npos);
  EXPECT_NE(report.find("allowable compression (Merchant-Rankine) = 41.0 N/mm2"),
            std::string::npos);
}

// 4.63 times the load: each rafter takes 65.4 kN, fa = 65400 / 1376 = 47.5 N/mm2, just beyond
// 0.6 fcc = 0.6 x 77.68 = 46.6 N/mm2, where the amplifier 1 - fa / 0.6 fcc turns negative (-0.02)
// and the bending term with it: fa/Fa + Cm fb / ((1 - fa / 0.6 fcc) Fb) = 1.16 - 1.9 read as a
// PASS. The rafter fails in compression, and no negative ratio is printed.
TEST(TrussDesign, CompressionBeyondTheAmplifierFails) {
  host::TempDrive d;
  testing::truss(d);
  d.write("C:\\KVT\\TINPUT1.LOD", testing::crlf({"0,0", "3,65.42", "11,2.82842712474619",
                                                    "0,0", "3,65.42", "11,0", "0,0"}));
  testing::analysePlane(d, "PREPTRUS.EXE", {"1"});
  ASSERT_EQ(runEngine(d, "TRUSSDES.EXE"), 0);
  const std::string report = d.read("C:\\KVT\\Truss.DOC");
  EXPECT_NE(report.find("axial and bending: fa = 47.5 N/mm2 >= 0.6 fcc = 46.6 N/mm2, so 1 - fa / "
                        "0.6 fcc is not positive: the member fails in compression"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("fa/Fa + fb/Fb: -"), std::string::npos);
}

// A rafter of a shape that is no steel section is listed, not designed.
TEST(TrussDesign, ShapesThatAreNotSteelSections) {
  host::TempDrive d;
  testing::truss(d, "1", "150,100");
  ASSERT_EQ(runEngine(d, "TRUSSDES.EXE"), 0);
  EXPECT_NE(d.read("C:\\KVT\\Truss.DOC")
                .find("member 2: a RECTANGLE is not a steel section: not designed"),
            std::string::npos)
      << d.read("C:\\KVT\\Truss.DOC");
}

// Folders the engines refuse: bad input, status 1, and the report's last line saying why.
TEST(MemberEngines, BadFoldersAreRefused) {
  struct Case {
    const char* what;
    void (*folder)(const host::TempDrive&);
    const char* engine;
    const char* report;
    const char* says;
  };
  const Case cases[] = {
      {"no bem.cvl", [](const host::TempDrive& d) { testing::portal(d); }, "RECTBEAM.EXE",
       "Desbm.DOC",
       "bem.cvl is missing from the working folder C:\\KVT\\: fill in the form of "
       "\"Rectangle beam\" (BEMFRM)"},
      {"a grade without stresses",
       [](const host::TempDrive& d) {
         testing::portal(d);
         d.write("C:\\KVT\\bem.cvl", "300,20,600,3\r\n");
       },
       "RECTBEAM.EXE", "Desbm.DOC", "fy 300 N/mm2 is not a grade the design covers"},
      {"a fractional condition",
       [](const host::TempDrive& d) {
         testing::portal(d);
         d.write("C:\\KVT\\bem.cvl", "415,20,600,2.5\r\n");
       },
       "RECTBEAM.EXE", "Desbm.DOC", "is not a whole number"},
      {"an analysis that did not complete",
       [](const host::TempDrive& d) {
         testing::portal(d);
         d.write("C:\\KVT\\bem.cvl", "415,20,600,3\r\n");
         d.write("C:\\KVT\\FRAME2D.RUN", "FRAME2D HAS NOT COMPLETED\r\n");
       },
       "RECTBEAM.EXE", "Desbm.DOC", "did not complete"},
      {"a short column row",
       [](const host::TempDrive& d) {
         d.write("C:\\KVT\\COLUMN1.cvl", "2\r\n");
         d.write("C:\\KVT\\COLUMN2.cvl", "1,415,20,2000\r\n0,0,0,0,0,0,0\r\n");
       },
       "SHORTCOL.EXE", "Colunm.DOC", "COLUMN2.cvl"},
      {"columns of a truss asked of a waist slab",
       [](const host::TempDrive& d) {
         testing::truss(d);
         d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n0\r\n");
       },
       "WAISTSLB.EXE", "CTslab.DOC", "not of a waist-slab staircase"},
      {"a missing depth line",
       [](const host::TempDrive& d) {
         testing::stair(d);
         d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n1\r\n");
       },
       "WAISTSLB.EXE", "CTslab.DOC", "ctslab1.cvl"},
      {"a kept waist too thin for its bars",
       [](const host::TempDrive& d) {
         testing::stair(d);
         d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n1\r\n20\r\n");
       },
       "WAISTSLB.EXE", "CTslab.DOC",
       "ctslab1.cvl line 3: the depth to keep in mm 20 is outside the range of a slab's "
       "thickness, 75 to 1500 mm"},
      {"a kept waist of 1E-300 mm",
       [](const host::TempDrive& d) {
         testing::stair(d);
         d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n1\r\n1E-300\r\n");
       },
       "WAISTSLB.EXE", "CTslab.DOC", "ctslab1.cvl line 3: the depth to keep in mm 1E-300 is outside"},
      {"a limiting depth of 1E-300 mm",
       [](const host::TempDrive& d) {
         testing::portal(d);
         d.write("C:\\KVT\\bem.cvl", "415,20,1E-300,3\r\n");
       },
       "RECTBEAM.EXE", "Desbm.DOC",
       "bem.cvl line 1: the limiting depth in mm 1E-300 is outside the range of a section's width "
       "or depth, 100 to 5000 mm"},
      {"a frame without a horizontal member",
       [](const host::TempDrive& d) {
         testing::PlaneFrameFiles f{{"1", "1,2,1,0,3,.3,.3"}, {"2,0,0,0"}, {"3,10", "11,3", "0,0"}};
         f.write(d);
         testing::analysePlane(d, "PREP2DF.EXE", {"1"});
         d.write("C:\\KVT\\bem.cvl", "415,20,600,3\r\n");
       },
       "RECTBEAM.EXE", "Desbm.DOC",
       "the last analysed frame has no horizontal member: there is no beam to design"},
      {"a beam's width and depth swapped after the analysis",
       [](const host::TempDrive& d) {
         testing::portal(d);
         d.write("C:\\KVT\\bem.cvl", "415,20,600,3\r\n");
         testing::PlaneFrameFiles f = testing::portalFrame();
         f.tinput2[2] = "2,1,2,6,0,.5,.3";
         f.write(d);
       },
       "RECTBEAM.EXE", "Desbm.DOC", "member 2 is 500 x 300 mm (b x D) in TINPUT2.DAT"},
      {"mnt.cvl gone since the truss's analysis",
       [](const host::TempDrive& d) {
         testing::truss(d);
         std::filesystem::remove(d.real("C:\\KVT\\mnt.cvl"));
       },
       "TRUSSDES.EXE", "Truss.DOC", "mnt.cvl is missing"},
      {"mnt1.cvl cut short since the truss's analysis",
       [](const host::TempDrive& d) {
         testing::truss(d);
         d.write("C:\\KVT\\mnt1.cvl", "8\r\n8\r\n");
       },
       "TRUSSDES.EXE", "Truss.DOC", "mnt1.cvl ends before line 3"},
      {"a truss of no steel section",
       [](const host::TempDrive& d) { testing::truss(d, "1", "150,100", "1", "150,100"); },
       "TRUSSDES.EXE", "Truss.DOC",
       "no member of the truss is a steel section this program designs (the report lists the 3 "
       "members not designed, each with why)"},
      {"the truss on a fresh drive",
       [](const host::TempDrive& d) { testing::freshWorkingFiles(d); }, "TRUSSDES.EXE", "Truss.DOC",
       "no analysis has been run: analyse the truss first (on its run panel: \"Find M.I\", \"Run "
       "Input\", \"Run Analysis\")"},
      {"the stair on a fresh drive",
       [](const host::TempDrive& d) {
         testing::freshWorkingFiles(d);
         d.write("C:\\KVT\\ctslab1.cvl", "415,20\r\n0\r\n");
       },
       "WAISTSLB.EXE", "CTslab.DOC",
       "no analysis has been run: analyse the frame of the stair first (draw the stair as a 2D "
       "frame, then \"Run Input\" and \"Run Analysis\" on the 2D frame run panel)"},
      {"section properties changed since the analysis to no inertia",
       [](const host::TempDrive& d) {
         testing::truss(d);
         // Member 3's moment of inertia about x-x (the sixth value) made 0.
         std::string minert = d.read("C:\\KVT\\MINERT.CVL");
         const std::size_t row = minert.find("3,8,");
         std::size_t at = row;
         for (int comma = 0; comma < 5; ++comma) at = minert.find(',', at) + 1;
         minert.replace(at, minert.find(',', at) - at, "0");
         d.write("C:\\KVT\\MINERT.CVL", minert);
       },
       "TRUSSDES.EXE", "Truss.DOC", "member 3 is a ANGLE (L) SECTION in MINERT.CVL"},
      // A rafter so thin leaves the truss to turn and sway as nothing holds it: FRAME2D refuses
      // it, and the design the run that did not complete.
      {"a rafter of angles 1E-300 mm thick",
       [](const host::TempDrive& d) {
         EXPECT_THROW(testing::truss(d, "8", "90,1E-300,90"), std::runtime_error);
       },
       "TRUSSDES.EXE", "Truss.DOC",
       "the last plane analysis (FRAME2D) did not complete (its run mark FRAME2D.RUN says \"THE 2D "
       "ANALYSIS STOPPED: JOINT NO. 1 (ROTATION) TURNS 7.729 RAD AND JOINT NO. 1 (Y-TRANSLATION) "
       "MOVES 12.81, PAST WHAT A LINEAR ANALYSIS MEANS"},
      {"a frame asked of the truss design", [](const host::TempDrive& d) { testing::portal(d); },
       "TRUSSDES.EXE", "Truss.DOC", "is not a truss run"},
      {"no analysis at all", [](const host::TempDrive&) {}, "TRUSSDES.EXE", "Truss.DOC",
       "no analysis has been run"},
  };
  for (const Case& c : cases) {
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    c.folder(d);
    EXPECT_EQ(runEngine(d, c.engine), 1) << c.what;
    const std::string last = lastLine(d, c.report);
    EXPECT_NE(last.find(c.says), std::string::npos) << c.what << ": " << last;
  }
}

// The third review's frames, each designed by the engine that failed it, against rows worked by
// hand. Each case's frame is analysed as the 2D road leaves it (load code 1, factor 1.5).
//  - Simply supported 3 m, 230 x 400, M20, 70 kN/m: 118.13 kN.m in the span on d = 349.5 mm
//    (25 mm bars) is past Mu,lim 77.41: G-1.2 gives Asc = 40.72e6 / ((345.0 - 8.9) x 301.5) =
//    402 mm2, raised to (531.7 - 277.3) kN / 336.1 = 757 mm2 by the 3 - 25 bars (1473 mm2)
//    placed; the top bars raised to 4 - 16 carry no moment at the ends and have no neutral axis
//    to check. The shear at the pins takes tauc of the bottom bars in tension there, pt =
//    1473 / (230 x 349.5) = 1.83 %: 0.764 N/mm2.
//  - Fixed 3 m, 230 x 350, M20, 90 kN/m factored: 67.5 kN.m at the supports on d = 302 mm past
//    Mu,lim 57.80 kN.m; the 4 - 12 bottom bars are the supports' compression steel and run Ld
//    in compression = 12 x 0.87 x 415 / (4 x 1.2 x 1.6 x 1.25) = 451 mm past the faces; each
//    fixed end is its own support (the analysis cannot tell fully restrained joints apart).
//  - 10 m, 1000 x 3000, 2933 kN/m (55,000 kN.m): tauv 7.611 beyond tauc,max 2.8: no stirrups.
//  - The stair (landing 1.5 m, flight 4.5 m rising 3 m, landing 1.5 m; 10 / 12 / 10 kN/m, 250 mm
//    waist, M25): at the roller V = 73.80 kN/m on d = 222 mm, tauv = 0.332 N/mm2; the bottom
//    16 @ 155 (1297 mm2/m, 0.58 %) in tension there give k tauc = 1.10 x 0.521 = 0.573.
TEST(MemberEngines, ReviewFramesByHand) {
  struct Case {
    const char* what;
    testing::PlaneFrameFiles frame;
    const char* parameterFile;
    const char* parameters;
    const char* engine;
    const char* report;
    std::vector<std::string> says, never;
  };
  const Case cases[] = {
      {"a face without moment",
       {{"0", "1,1,2,3,0,.23,.4"}, {"1,1,0,0", "2,2,3,0"}, {"1,70"}},
       "bem.cvl",
       "415,20,600,3\r\n",
       "RECTBEAM.EXE",
       "Desbm.DOC",
       {"    top steel at IP: carries no moment in any combination (Mu = 0.00 kN.m): its bars "
        "are never in tension, so it has no neutral axis to check",
        // G-1.2 by hand: (118.13 - 77.41) kN.m / (345.0 x 301.5 mm) = 391 mm2; with the
        // concrete the bars displace deducted, / ((345.0 - 8.92) x 301.5) = 402 mm2.
        "    Asc raised from the 402 mm2 that G-1.2 gives for Mu (Asc = (Mu - Mu,lim) / ((fsc - "
        "0.446 fck) (d - d')), the concrete the bars displace deducted) to 757 mm2: the bars "
        "placed (1473 mm2, more than Ast = 1142 mm2) pull 0.87 fy Ast = 531.7 kN",
        "tauc (Table 19, pt = 1.83 % of the bottom bars: no hogging moment at the end) = "
        "0.764 N/mm2",
        "  Cl. 38.1  bottom steel in the span: 0.87 fy Ast (1473 mm2) <= 0.36 fck b xu,max + "
        "(fsc - 0.446 fck) Asc (804 mm2"},
       {"top steel at IP: xu <= xu,max", "top steel at TP: xu <= xu,max", "of the support bars"}},
      {"compression steel at fixed supports",
       {{"0", "1,1,2,3,0,.23,.35"}, {"1,0,0,0", "2,0,0,0"}, {"1,60"}},
       "bem.cvl",
       "415,20,600,3\r\n",
       "RECTBEAM.EXE",
       "Desbm.DOC",
       {"    Bottom bars at IP: the compression steel of the support section (Asc = 153 mm2 "
        "needed; the check of 38.1 counts all 4 - 12 mm dia (452 mm2)): bars relied on in "
        "compression run their development length in compression Ld = 0.87 fy dia / (4 x 1.25 "
        "tau,bd) = 451 mm (26.2.2.2, 26.2.1.1: tau,bd raised 25 %, 12 mm bars) beyond the face "
        "of the support, into the support",
        "  Cl. 26.2.2.2  room for Ld in compression of the bottom bars in the support at TP: not "
        "checked",
        "Asc raised from the 115 mm2 that G-1.2 gives for Mu (Asc = (Mu - Mu,lim) / ((fsc - "
        "0.446 fck) (d - d')), the concrete the bars displace deducted) to 153 mm2",
        "pt = 1.16 % of the top bars: the end hogs",
        // Each fixed end is a support of its own, with its own wL/2 = 135 kN.
        "  At IP of member 1 (built in): least reaction 135.00 kN",
        "  At TP of member 1 (built in): least reaction 135.00 kN"},
       {"TP of member 1 and IP of member 1"}},
      {"a section beyond its shear",
       {{"0", "1,1,2,10,0,1,3"}, {"1,1,0,0", "2,2,3,0"}, {"1,2933"}},
       "bem.cvl",
       "415,20,3000,3\r\n",
       "RECTBEAM.EXE",
       "Desbm.DOC",
       {"  Cl. 40.2.3  tauv <= tauc,max (Table 20): 7.611 N/mm2 <= 2.800 N/mm2  FAILS",
        "    Stirrups: none designed: tauv beyond tauc,max"},
       {"mm c/c", "Vus = "}},
      {"the landing at the roller",
       {{"2", "1,3,1,1.5,0,1,.22", "2,1,2,4.5,3,1,.22", "3,2,4,1.5,0,1,.22"},
        {"3,7,0,0", "4,8,9,0"},
        {"1,10", "0,0", "1,12", "0,0", "1,10"}},
       "ctslab1.cvl",
       "415,25\r\n1\r\n250\r\n",
       "WAISTSLB.EXE",
       "CTslab.DOC",
       {"  Shear at TP: V = 73.80 kN/m on d = 222 mm of the bottom bars (no hogging moment at "
        "the end), pt = 0.58 %: tauv = 0.332 N/mm2, k tauc (Table 19, 40.2.1.1, k = 1.10) = "
        "0.573 N/mm2",
        "  Cl. 40.2.1  at TP: tauv <= k tauc (no shear steel in the slab): 0.332 N/mm2 <= "
        "0.573 N/mm2  PASS"},
       {"give a deeper waist\r\n  Least", "0.332 N/mm2 <= 0.320"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive d;
    c.frame.write(d);
    testing::analysePlane(d, "PREP2DF.EXE", {"1"});
    d.write(std::string("C:\\KVT\\") + c.parameterFile, c.parameters);
    ASSERT_EQ(runEngine(d, c.engine), 0);
    const std::string report = d.read(std::string("C:\\KVT\\") + c.report);
    for (const std::string& s : c.says) EXPECT_NE(report.find(s), std::string::npos) << s;
    for (const std::string& s : c.never) EXPECT_EQ(report.find(s), std::string::npos) << s;
  }
}

}  // namespace
}  // namespace kvt
