// The ring beam on equally spaced supports: the closed form against the classical table of
// coefficients and against the equilibrium of a curved beam, and the engine's report against
// hand values.
#include "design/core/foundations/ring_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/run_end.h"
#include "host/temp_drive.h"
#include "report_values.h"

namespace kvt::design {
namespace {

using testing::reported;
using testing::reportLines;

// Coefficients of W R (W = 2 pi R w, the whole load) and the angle of the largest torsion from
// the support, as the design handbooks tabulate them for ring girders (Intze tanks).
TEST(RingBeam, ClosedFormMatchesTheTabulatedCoefficients) {
  struct Row {
    int n;
    double support, midspan, torsion, degrees, minutes;
  } rows[] = {{4, 0.0342, 0.0176, 0.0053, 19, 12},
              {6, 0.0148, 0.0075, 0.0015, 12, 44},
              {8, 0.0083, 0.0041, 0.0006, 9, 32},
              {12, 0.0037, 0.0019, 0.0002, 6, 21}};
  const double w = 1, r = 1, W = 2 * std::numbers::pi;
  for (const Row& t : rows) {
    SCOPED_TRACE(t.n);
    const RingBeamForces f = ringBeamForces(w, r, t.n);
    EXPECT_NEAR(-f.supportMoment / W, t.support, 1e-4);
    EXPECT_NEAR(f.midspanMoment / W, t.midspan, 1e-4);
    EXPECT_NEAR(f.maxTorsion / W, t.torsion, 1e-4);
    EXPECT_NEAR(f.maxTorsionAngle * 180 / std::numbers::pi, t.degrees + t.minutes / 60, 0.02);
    EXPECT_NEAR(f.reaction * t.n, W, 1e-9);
    EXPECT_NEAR(f.supportShear * 2, f.reaction, 1e-9);
  }
}

// Statics of a curved beam: dM/dphi = T - R V and dT/dphi = -M all along the span, with the
// moment zero where the torsion peaks and the torsion zero at a support and at mid-span.
TEST(RingBeam, ActionsSatisfyTheEquilibriumOfACurvedBeam) {
  const double w = 30, r = 6, h = 1e-6;
  for (int n : {3, 4, 5, 8}) {
    const double theta = std::numbers::pi / n;
    for (double phi = 0.05; phi < theta; phi += theta / 7) {
      const RingBeamActions a = ringBeamActions(w, r, n, phi);
      const RingBeamActions up = ringBeamActions(w, r, n, phi + h);
      const RingBeamActions down = ringBeamActions(w, r, n, phi - h);
      EXPECT_NEAR((up.moment - down.moment) / (2 * h), a.torsion - r * a.shear, 1e-4);
      EXPECT_NEAR((up.torsion - down.torsion) / (2 * h), -a.moment, 1e-4);
    }
    EXPECT_NEAR(ringBeamActions(w, r, n, theta).torsion, 0, 1e-9);
    EXPECT_NEAR(ringBeamActions(w, r, n, 0).torsion, 0, 1e-12);
    const RingBeamForces f = ringBeamForces(w, r, n);
    EXPECT_NEAR(ringBeamActions(w, r, n, theta - f.maxTorsionAngle).moment, 0, 1e-9);
  }
}

constexpr const char* kRing = "5,8,415,25,.4,.4,50\r\n";

TEST(RingBeam, ReportCarriesTheHandValues) {
  host::TempDrive d;
  d.write("C:\\KVT\\rbm.cvl", kRing);
  ASSERT_TRUE(runRingBeam().completed());
  const auto lines = reportLines(d, "Cbeam.DOC");
  // wu = 1.5 x 50 = 75 kN/m; theta = pi/8; W = 2 pi 5 x 75.
  EXPECT_NEAR(reported(lines, "Factored load wu"), 75, 0.005);
  EXPECT_NEAR(reported(lines, "Total load W = 2 pi R wu"), 2356.19, 0.01);
  EXPECT_NEAR(reported(lines, "Reaction at each support W / n"), 294.52, 0.01);
  EXPECT_NEAR(reported(lines, "Shear each side of a support wu R theta"), 147.26, 0.01);
  EXPECT_NEAR(reported(lines, "Moment at the support centre wu R^2 (theta cot(theta) - 1)"),
              -97.39, 0.01);
  EXPECT_NEAR(reported(lines, "Moment at mid-span wu R^2 (theta / sin(theta) - 1)"), 49.07, 0.01);
  EXPECT_NEAR(reported(lines, "Largest torsion"), 7.40, 0.01);
  // At the face, 0.2 m from the support's centre: phi = pi/8 - 0.04 from mid-span.
  EXPECT_NEAR(reported(lines, "Bending moment Mu (sagging positive)"), -69.37, 0.01);
  EXPECT_NEAR(reported(lines, "Torsion Tu"), 3.33, 0.01);
  EXPECT_NEAR(reported(lines, "Shear Vu"), 132.26, 0.01);
  // Me1 = 69.37 + 3.33 (1 + D/b)/1.7 within Mu,lim of 400 x d, and all checks passing.
  const double D = reported(lines, "D");
  EXPECT_GE(D, 400);
  EXPECT_TRUE(testing::has(lines, "All ")) << d.read("C:\\KVT\\Cbeam.DOC");
  EXPECT_TRUE(testing::has(lines, "Assumed: the load given is a service load; factored by 1.5"));
}

// The bars' clear gap (26.3.2) is a counted check, and a depth search that ends at its limit
// says so: a ring of 20 m radius on three supports under 500 kN/m needs far more than 3000 mm.
TEST(RingBeam, BarGapsAreCheckedAndADepthSearchAtItsLimitSaysSo) {
  struct Case {
    const char* file;
    std::vector<std::string> says, never;
    bool gapChecked;  // the longitudinal bars are designed and their gap checked
  } cases[] = {
      {kRing,
       {"Cl. 26.3.2  clear gap between 12 mm bars, at least max(bar, 20 mm aggregate + 5): "},
       {"reached its limit", "FAILS"},
       true},
      {"20,3,415,25,.3,.4,500\r\n",
       {"D = 3000 mm: the search reached its limit", "-> a deeper beam is not the answer here"},
       {"the least multiple of 25 mm"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    host::TempDrive d;
    d.write("C:\\KVT\\rbm.cvl", c.file);
    ASSERT_TRUE(runRingBeam().completed());
    const auto lines = reportLines(d, "Cbeam.DOC");
    for (const std::string& s : c.says) EXPECT_TRUE(testing::has(lines, s)) << s;
    for (const std::string& s : c.never) EXPECT_FALSE(testing::has(lines, s)) << s;
    const testing::FailingChecks failing = testing::failingChecks(lines);
    EXPECT_EQ(testing::has(lines, "Cl. 26.3.2  clear gap"), c.gapChecked);
    if (c.gapChecked) {
      EXPECT_EQ(failing.gap, failing.count > 0);
    }
    EXPECT_TRUE(testing::summaryOf(lines.back(), failing.count)) << lines.back();
  }
}

// At the depth search's limit no section of a ring of 20 m radius on three supports under
// 500 kN/m carries Me1 singly reinforced (38.1): no steel, stirrups or bars are printed for it as
// if designed, the report says to increase the depth, and the deflection, which needs the bottom
// steel, is listed as not checked.
TEST(RingBeam, ASectionPastMuLimGetsNoSteelAndItsDeflectionIsNotChecked) {
  host::TempDrive d;
  d.write("C:\\KVT\\rbm.cvl", "20,3,415,25,.3,.4,500\r\n");
  ASSERT_TRUE(runRingBeam().completed());
  const auto lines = reportLines(d, "Cbeam.DOC");
  int failed = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("Cl. 38.1, G-1.1  Me1 within") == std::string::npos) continue;
    ASSERT_NE(lines[i].find("FAILS"), std::string::npos) << lines[i];
    ++failed;
    // The remedy under the check, then the notice that no steel is designed.
    EXPECT_TRUE(lines[i + 2].find("No steel is designed for this section: it cannot carry Me1 "
                                  "singly reinforced; increase the depth") == 2)
        << lines[i + 2];
  }
  EXPECT_EQ(failed, 3);
  for (const char* never : {"Steel for Me1", "Steel for Me2", "Table 19  tau,c", "stirrups @",
                            "Top steel required", "Bottom bars:", "Cl. 26.5.1.1",
                            "development length"})
    EXPECT_FALSE(testing::has(lines, never)) << never;
  int deflection = 0;
  for (const std::string& l : lines) deflection += l.find("Cl. 23.2.1") != std::string::npos;
  EXPECT_EQ(deflection, 1);
  EXPECT_TRUE(testing::has(lines, "  No longitudinal steel is designed: a section above cannot "
                                  "carry Me1 singly reinforced; increase the depth"));
  EXPECT_TRUE(testing::has(lines, "  Cl. 23.2.1  span / effective depth: not checked (no steel is "
                                  "designed for the ring beam: a section fails 38.1)"));
  // The shear checks, which need no steel, stay.
  EXPECT_TRUE(testing::has(lines, "Cl. 41.3.2, Table 20  tau,ve within tau,c,max"));
  EXPECT_NE(lines.back().find("checks FAIL"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("; 1 is not checked"), std::string::npos) << lines.back();
}

// A ring of 8 m radius on four supports, 300 mm wide, under 50 kN/m (75 factored): the support
// face needs more 32 mm bars at the top than one layer holds (3), so they go in two layers,
// 3 + 1 vertically in line with 32 mm clear between them (26.3.2 b), and the steel is worked on
// the depth to their centroid: (3 x 56 + 1 x 120) / 4 = 72 mm from the top face, not 50.
TEST(RingBeam, TwoLayersOfBarsAreDesignedOnTheDepthToTheirCentroid) {
  host::TempDrive d;
  d.write("C:\\KVT\\rbm.cvl", "8,4,415,25,.3,.4,50\r\n");
  ASSERT_TRUE(runRingBeam().completed());
  const auto lines = reportLines(d, "Cbeam.DOC");
  const double D = reported(lines, "D");
  EXPECT_EQ(D, 1275);
  EXPECT_TRUE(testing::has(lines, "  Effective depth to the top bars placed (3 + 1 bars of 32 mm "
                                  "in two layers, 32 mm clear between them, 26.3.2 b): d = D - "
                                  "72.0 = 1203 mm; the steel is worked on it"))
      << d.read("C:\\KVT\\Cbeam.DOC");
  EXPECT_TRUE(testing::has(lines, "  Top bars: 4 - 32 mm dia in 2 layers (3217 mm2)"));
  // At the face: Me1 = 937.03 + 24.58 (1 + 1275 / 300) / 1.7 = 1012.95 kN.m; on d = 1203 mm,
  // Ast = 0.5 fck / fy (1 - sqrt(1 - 4.6 Mu / (fck b d2))) b d = 2658 mm2 (on 1225 mm: 2596).
  const double me1 = reported(lines, "Cl. 41.4.2  Me1 = Mu + Mt");
  EXPECT_NEAR(me1, 1012.95, 0.01);
  const double dTop = 1203, b = 300, fck = 25, fy = 415;
  const double ast =
      0.5 * fck / fy * (1 - std::sqrt(1 - 4.6 * me1 * 1e6 / (fck * b * dTop * dTop))) * b * dTop;
  EXPECT_NEAR(ast, 2658, 1);
  EXPECT_NEAR(reported(lines, "Steel for Me1 at the top (at least 0.85 b d / fy, 26.5.1.1)"), ast,
              0.5);
  EXPECT_NEAR(reported(lines, "Top steel required"), ast, 0.5);
  // Shear on the lesser depth: Ve = 456.24 + 1.6 x 24.58 / 0.3 = 587.35 kN, 587.35e3 / (300 x
  // 1203) = 1.627 N/mm2.
  EXPECT_NEAR(reported(lines, "tau,ve = Ve / (b d), d = 1203 mm (the lesser of the two faces')"),
              1.627, 0.0005);
  // The bottom bars (5 - 20 mm) lie in one layer: deflection on d = 1225 mm, 2 pi 8 / 4 = 12.566
  // m / 1.225 m = 10.26.
  EXPECT_TRUE(testing::has(lines, "  Cl. 23.2.1  span / effective depth: 10.26 <= "));
}

TEST(RingBeam, BadFoldersStopWithTheReason) {
  struct Case {
    const char* file;  // nullptr: no rbm.cvl
    const char* says;
  } cases[] = {
      {nullptr, "rbm.cvl is missing from the working folder C:\\KVT\\: fill in the ring beam form"},
      {"", "rbm.cvl is empty"},
      {"5,7.5,415,25,.4,.4,50\r\n", "rbm.cvl line 1: the number of supports 7.5 is not a whole number"},
      {"5,2,415,25,.4,.4,50\r\n", "the number of supports 2 is outside 3 to 360"},
      {"5,8,300,25,.4,.4,50\r\n", "fy 300 N/mm2 is not a grade the design covers"},
      {"0,8,415,25,.4,.4,50\r\n", "the radius R in m 0 is outside the range of a ring's or circular slab's radius, 0.5 to 50 m"},
      {"5,8,415,25,.4,.4\r\n", "rbm.cvl line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    if (c.file) d.write("C:\\KVT\\rbm.cvl", c.file);
    const analysis::RunEnd end = runRingBeam();
    EXPECT_EQ(end.status, analysis::RunEnd::BadInput);
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    const auto lines = reportLines(d, "Cbeam.DOC");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), end.message);
  }
}

TEST(RingBeam, TheProgramWritesTheReport) {
  host::TempDrive d;
  d.write("C:\\KVT\\rbm.cvl", kRing);
  EXPECT_EQ(testing::runEngine(d, "RINGBEAM.EXE"), 0);
  EXPECT_TRUE(testing::has(reportLines(d, "Cbeam.DOC"), "RING BEAM ON 8 EQUALLY SPACED SUPPORTS"));
  d.write("C:\\KVT\\rbm.cvl", "5,2,415,25,.4,.4,50\r\n");
  EXPECT_EQ(testing::runEngine(d, "RINGBEAM.EXE"), 1);
}

}  // namespace
}  // namespace kvt::design
