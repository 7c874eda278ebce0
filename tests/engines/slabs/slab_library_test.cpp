// The slab rules of the design library against IS 456's own tables and against closed forms
// worked by hand: Table 26 with its interpolation, the corners of D-1.8 to D-1.10, the 45-degree
// load shares, the thin-plate moments of circular slabs and the rectangular panel design.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "design/core/slabs/circular.h"
#include "design/core/slabs/panel.h"
#include "design/core/slabs/slab_to_beam.h"
#include "design/core/slabs/table26.h"

namespace kvt::design {
namespace {

// A slab layer just inside Mu,lim: d = 100 mm, M20 / Fe 415, Mu,lim = 0.1378 x 20 x 1000 x 100^2
// = 27.55 kN.m/m; 27.5 kN.m/m needs 949 mm2/m, and the bars that give it (12 mm @ 115, 10 @ 80,
// 8 @ 50: 982 to 1005 mm2/m) all exceed Ast,lim = 0.36 x 20 x 1000 x 47.9 / (0.87 x 415) = 955
// mm2/m, leaving xu beyond xu,max: the layer does not hold, and a thicker slab is asked for. At
// 27.3 kN.m/m (940 mm2/m) 12 mm @ 120 (942 mm2/m) keeps within it.
TEST(SlabLayer, BarsBeyondTheLimitingSteelDoNotHold) {
  const SlabLayer over = designSlabLayer(27.5, 100, 0, 300, 20, 415, {8, 10, 12});
  EXPECT_NEAR(limitingSteel(1000, 100, 20, 415), 955.4, 0.1);
  EXPECT_LT(over.moment, limitingMoment(1000, 100, 20, 415));
  EXPECT_GT(over.bars.area, limitingSteel(1000, 100, 20, 415));
  EXPECT_FALSE(slabFlexureHolds(over, 20, 415));
  const SlabLayer within = designSlabLayer(27.3, 100, 0, 300, 20, 415, {8, 10, 12});
  EXPECT_EQ(within.bars.text(), "12 mm dia @ 120 mm c/c (942 mm2/m)");
  EXPECT_TRUE(slabFlexureHolds(within, 20, 415));
}

TEST(Table26, CoefficientsAsPrintedAndInterpolatedInLyOverLx) {
  struct Case {
    int panel;
    double r, xNeg, xPos, yNeg, yPos;
  };
  // Printed columns of IS 456 Table 26, and between them straight-line values: case 4 at 1.22
  // (0.060 + 0.2 x 0.005, 0.045 + 0.2 x 0.004), case 3 at 1.625 (half-way 1.5 to 1.75).
  const Case cases[] = {
      {1, 1.0, 0.032, 0.024, 0.032, 0.024},   {1, 2.0, 0.065, 0.049, 0.032, 0.024},
      {2, 1.3, 0.051, 0.039, 0.037, 0.028},   {3, 1.625, 0.072, 0.055, 0.037, 0.028},
      {4, 1.22, 0.061, 0.0458, 0.047, 0.035}, {5, 1.75, 0.065, 0.049, 0, 0.035},
      {6, 1.4, 0, 0.063, 0.045, 0.035},       {7, 1.1, 0.064, 0.048, 0, 0.043},
      {8, 1.5, 0, 0.076, 0.057, 0.043},       {9, 2.0, 0, 0.107, 0, 0.056},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.panel) + " at " + std::to_string(c.r));
    const Table26Coefficients a = table26(c.panel, c.r);
    EXPECT_NEAR(a.xNeg, c.xNeg, 1e-9);
    EXPECT_NEAR(a.xPos, c.xPos, 1e-9);
    EXPECT_NEAR(a.yNeg, c.yNeg, 1e-12);
    EXPECT_NEAR(a.yPos, c.yPos, 1e-12);
  }
  EXPECT_EQ(table26CaseName(7), "Three edges discontinuous (one long edge continuous)");
  EXPECT_THROW(table26(10, 1.5), std::out_of_range);
  EXPECT_THROW(table26(1, 2.01), std::out_of_range);
}

TEST(Table26, CornerTorsionSteelFollowsTheDiscontinuousEdges) {
  // full (D-1.8), half (D-1.9), none (D-1.10) for cases 1 to 9.
  const int expected[9][3] = {{0, 0, 4}, {0, 2, 2}, {0, 2, 2}, {1, 2, 1}, {0, 4, 0},
                              {0, 4, 0}, {2, 2, 0}, {2, 2, 0}, {4, 0, 0}};
  for (int c = 1; c <= 9; ++c) {
    SCOPED_TRACE(c);
    const TorsionCorners t = torsionCorners(c);
    EXPECT_EQ(t.full, expected[c - 1][0]);
    EXPECT_EQ(t.half, expected[c - 1][1]);
    EXPECT_EQ(t.none, expected[c - 1][2]);
  }
}

TEST(SlabToBeam, FortyFiveDegreeSharesByClosedForms) {
  // 4 m x 6 m under 10 kN/m2: b = 1.5. Triangle: peak 20 kN/m, total 40 kN, w Lx / 3 for
  // bending, w Lx / 4 for shear. Trapezoid: total 10 x 4 x (6 - 2) / 2 = 80 kN,
  // (w Lx / 2)(1 - 1 / (3 b2)) = 17.037 kN/m for bending, 80 / 6 for shear.
  const EdgeShare s = shortEdgeShare(10, 4, 6, false), l = longEdgeShare(10, 4, 6, false);
  EXPECT_EQ(s.shape, EdgeShare::Shape::Triangle);
  EXPECT_EQ(l.shape, EdgeShare::Shape::Trapezoid);
  EXPECT_NEAR(s.peak, 20, 1e-12);
  EXPECT_NEAR(s.total, 40, 1e-12);
  EXPECT_NEAR(s.forBending, 40.0 / 3, 1e-9);
  EXPECT_NEAR(s.forShear, 10, 1e-12);
  EXPECT_NEAR(l.total, 80, 1e-12);
  EXPECT_NEAR(l.forBending, 20 * (1 - 1 / (3 * 2.25)), 1e-9);
  EXPECT_NEAR(l.forShear, 80.0 / 6, 1e-12);
  EXPECT_NEAR(2 * s.total + 2 * l.total, 10 * 4 * 6, 1e-9);
  // A square panel: four triangles of w L2 / 4 each.
  EXPECT_NEAR(longEdgeShare(8, 5, 5, false).forBending, 8 * 5 / 3.0, 1e-9);
  // One way: everything on the long edges, uniform w Lx / 2.
  const EdgeShare o = longEdgeShare(9, 3, 7, true);
  EXPECT_EQ(o.shape, EdgeShare::Shape::Uniform);
  EXPECT_NEAR(o.forBending, 13.5, 1e-12);
  EXPECT_NEAR(o.total, 94.5, 1e-12);
  EXPECT_EQ(shortEdgeShare(9, 3, 7, true).total, 0);
}

TEST(CircularSlab, ThinPlateMomentsAtCentreAndEdge) {
  // q = 10 kN/m2, a = 2 m, v = 0.2: simply supported (3 + v) q a2 / 16 = 8 at the centre and
  // (1 - v) q a2 / 8 = 4 circumferential at the edge; clamped (1 + v) q a2 / 16 = 3,
  // -q a2 / 8 = -5 and -v q a2 / 8 = -1, the radial moment changing sign at a sqrt(1.2 / 3.2).
  const PlateMoments s = circularPlateMoments(10, 2, false);
  EXPECT_NEAR(s.centreRadial, 8, 1e-12);
  EXPECT_NEAR(s.centreCircumferential, 8, 1e-12);
  EXPECT_EQ(s.edgeRadial, 0);
  EXPECT_NEAR(s.edgeCircumferential, 4, 1e-12);
  const PlateMoments c = circularPlateMoments(10, 2, true);
  EXPECT_NEAR(c.centreRadial, 3, 1e-12);
  EXPECT_NEAR(c.edgeRadial, -5, 1e-12);
  EXPECT_NEAR(c.edgeCircumferential, -1, 1e-12);
  EXPECT_NEAR(c.contraflexureRadius, 2 * std::sqrt(1.2 / 3.2), 1e-12);
  EXPECT_NEAR(circularYieldMoment(10, 2), 40.0 / 6, 1e-12);
}

SlabPanelInput panel(double lx, double ly, double w, int condition, double D) {
  SlabPanelInput in;
  in.member = 1;
  in.lx = lx, in.ly = ly, in.load = w, in.condition = condition, in.thickness = D;
  in.fck = 20, in.fy = 415;
  return in;
}

// Ast for Mu (kN.m/m) on b = 1000 mm by G-1.1(b) solved for Ast, M20 / Fe 415.
double handSteel(double mu, double d) {
  return 0.5 * 20 / 415 * (1 - std::sqrt(1 - 4.6 * mu * 1e6 / (20 * 1000 * d * d))) * 1000 * d;
}

TEST(RectangularPanel, InteriorPanelByTable26AndAnnexG) {
  // 4 x 6 m interior panel, 10 kN/m2, D = 150: d = 150 - 20 - 6 = 124 mm (12 mm bars outer),
  // 112 mm inner. Mx = 0.053 / 0.041 x 10 x 16, My = 0.032 / 0.024 x 10 x 16.
  const SlabPanelDesign s = designRectangularPanel(panel(4, 6, 10, 1, 150));
  EXPECT_FALSE(s.oneWay);
  EXPECT_NEAR(s.mxNeg, 8.48, 1e-9);
  EXPECT_NEAR(s.mxPos, 6.56, 1e-9);
  EXPECT_NEAR(s.myNeg, 5.12, 1e-9);
  EXPECT_NEAR(s.myPos, 3.84, 1e-9);
  EXPECT_NEAR(s.shortBottom.d, 124, 1e-9);
  EXPECT_NEAR(s.longBottom.d, 112, 1e-9);
  EXPECT_NEAR(s.shortBottom.required, handSteel(6.56, 124), 0.5);  // 150.4 mm2/m
  EXPECT_NEAR(s.shortTop.required, handSteel(8.48, 124), 0.5);
  EXPECT_NEAR(s.shortBottom.minimum, 180, 1e-9);  // 0.12 % of 1000 x 150
  EXPECT_GE(s.shortBottom.bars.area, 180);
  EXPECT_EQ(s.fullCorners + s.halfCorners, 0);  // D-1.10: no torsion steel in an interior panel
  EXPECT_NEAR(s.basicRatio, 26, 1e-12);         // both long edges continuous
  EXPECT_NEAR(s.vu, 20, 1e-12);                 // w Lx / 2
  EXPECT_NEAR(s.actualRatio, 4000.0 / 124, 1e-9);
}

TEST(RectangularPanel, CornerMeshIsThreeQuartersOfTheMidSpanSteel) {
  // Case 9 (four edges discontinuous), 3 x 4.2 m, 11 kN/m2, D = 130: Mx = 0.085 x 11 x 9.
  const SlabPanelDesign s = designRectangularPanel(panel(3, 4.2, 11, 9, 130));
  EXPECT_EQ(s.fullCorners, 4);
  EXPECT_NEAR(s.mxPos, 0.085 * 99, 1e-9);
  EXPECT_NEAR(s.torsion.minimum, 0.75 * handSteel(0.085 * 99, 104), 0.5);
  EXPECT_NEAR(s.torsionLength, 0.6, 1e-12);
  // Discontinuous edges: top steel half the mid-span steel provided (D-1.6).
  EXPECT_NEAR(s.shortTop.minimum, 0.5 * s.shortBottom.bars.area, 1e-9);
  EXPECT_NEAR(s.basicRatio, 20, 1e-12);
  // Case 4: one corner full, two half at 3/8 of the mid-span steel.
  const SlabPanelDesign a = designRectangularPanel(panel(3, 4.5, 12.5, 4, 130));
  EXPECT_EQ(a.fullCorners, 1);
  EXPECT_EQ(a.halfCorners, 2);
  EXPECT_NEAR(a.torsionHalf.minimum, 0.5 * a.torsion.minimum, 1e-9);
}

TEST(RectangularPanel, OneWayForConditionTenAndLongPanels) {
  for (const SlabPanelInput& in : {panel(3, 7, 9, 1, 130), panel(3, 4, 9, 10, 130)}) {
    const SlabPanelDesign s = designRectangularPanel(in);
    EXPECT_TRUE(s.oneWay);
    EXPECT_NEAR(s.mxPos, 9 * 9 / 8.0, 1e-9);  // w Lx2 / 8
    EXPECT_EQ(s.myPos, 0);
    EXPECT_NEAR(s.longBottom.minimum, 156, 1e-9);  // distribution 0.12 % of 1000 x 130
    EXPECT_LE(s.longBottom.bars.spacing, std::min(5 * s.longBottom.d, 450.0));
  }
}

TEST(RectangularPanel, ChosenThicknessIsTheLeastThatPasses) {
  const SlabPanelInput in = panel(4.5, 5, 14, 3, 0);
  const SlabPanelDesign s = designRectangularPanel(in);
  EXPECT_TRUE(s.thicknessChosen);
  EXPECT_EQ(std::fmod(s.D, 5.0), 0);
  EXPECT_LE(s.actualRatio, s.allowedRatio);
  SlabPanelInput thinner = in;
  thinner.thickness = s.D - 5;
  const SlabPanelDesign t = designRectangularPanel(thinner);
  const bool fails = t.actualRatio > t.allowedRatio || t.tauV > t.k * t.tauC ||
                     t.shortTop.moment > limitingMoment(1000, t.shortTop.d, 20, 415);
  EXPECT_TRUE(fails) << "D - 5 = " << thinner.thickness << " passes too";
}


// The search for a thickness counts a check failing only as its row reads it. Case 5, 5 x 5 m
// under 30 kN/m2 at D = 170: the long span's top steel at the discontinuous short edges is half
// the mid-span steel, 10 mm @ 125 (628.319 mm2/m), and 8 mm @ 160 gives the 314.159 to the last
// bits, one of them below: its row reads "314.159 mm2/m >= 314.159 mm2/m  PASS", and every other
// check the search counts passes there, so 170 mm is the thickness chosen.
TEST(RectangularPanel, TheSearchReadsEachCheckAsItsRowPrintsIt) {
  const SlabPanelDesign given = designRectangularPanel(panel(5, 5, 30, 5, 170));
  EXPECT_EQ(given.longTop.bars.text(), "8 mm dia @ 160 mm c/c (314 mm2/m)");
  EXPECT_NEAR(given.longTop.minimum, 0.5 * given.longBottom.bars.area, 1e-9);
  EXPECT_TRUE(given.failing.empty()) << given.failing.front();
  const SlabPanelDesign chosen = designRectangularPanel(panel(5, 5, 30, 5, 0));
  EXPECT_EQ(chosen.D, 170);
  EXPECT_TRUE(chosen.failing.empty()) << chosen.failing.front();
}
TEST(RectangularPanel, SpansGivenTheWrongWayRoundAreSwappedAndBadRowsRefused) {
  const SlabPanelDesign s = designRectangularPanel(panel(6, 4, 10, 1, 150));
  EXPECT_TRUE(s.swapped);
  EXPECT_EQ(s.lx, 4);
  EXPECT_NEAR(s.mxPos, 6.56, 1e-9);
  EXPECT_THROW(designRectangularPanel(panel(4, 6, 10, 11, 150)), std::invalid_argument);
  EXPECT_THROW(designRectangularPanel(panel(4, 6, 10, 0, 150)), std::invalid_argument);
  EXPECT_THROW(designRectangularPanel(panel(0, 6, 10, 1, 150)), std::invalid_argument);
  EXPECT_THROW(designRectangularPanel(panel(4, 6, 10, 1, 30)), std::invalid_argument);
  SlabPanelInput grade = panel(4, 6, 10, 1, 150);
  grade.fy = 300;
  EXPECT_THROW(designRectangularPanel(grade), std::invalid_argument);
}

}  // namespace
}  // namespace kvt::design
