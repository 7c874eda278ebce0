// The footing rules the foundation engines and the footing calculators share, and the strip
// analysis of the raft, against hand values.
#include "design/core/foundations/footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/core/foundations/strip.h"

namespace kvt::design {
namespace {

TEST(FootingRules, PressureByPOverAPlusMinusMOverZ) {
  // 1000 kN on 4 x 2.5 m with 200 kN.m along L: P/A 100, M/Z = 6 x 200 / (2.5 x 16) = 30.
  FootingPressure f = footingPressure(1000, 200, 0, 4, 2.5);
  EXPECT_DOUBLE_EQ(f.mean, 100);
  EXPECT_NEAR(f.eL, 0.2, 1e-12);
  EXPECT_NEAR(f.qmax, 130, 1e-9);
  EXPECT_NEAR(f.qmin, 70, 1e-9);
  EXPECT_TRUE(f.noTension);
  // Both ways: + 6 x 100 / (4 x 6.25) = 24 more at the worst corner; signs do not matter.
  f = footingPressure(1000, -200, 100, 4, 2.5);
  EXPECT_NEAR(f.qmax, 154, 1e-9);
  EXPECT_NEAR(f.qmin, 46, 1e-9);
  // The resultant on the kern's edge (e = L/6) leaves qmin = 0; beyond it the base lifts.
  f = footingPressure(1000, 1000 * 4.0 / 6, 0, 4, 2.5);
  EXPECT_NEAR(f.qmin, 0, 1e-9);
  EXPECT_TRUE(f.noTension);
  EXPECT_FALSE(footingPressure(1000, 700, 0, 4, 2.5).noTension);
  EXPECT_FALSE(footingPressure(1000, 400, 200, 4, 2.5).noTension);  // 0.1 + 0.08 > 1/6
  EXPECT_NEAR(cornerPressure(1000, 4, 2.5, -0.2, 0.1), 100 * (1 - 0.3 + 0.24), 1e-9);
}

TEST(FootingRules, PunchingAndBearing) {
  EXPECT_NEAR(punchingShearStrength(25, 1), 1.25, 1e-12);     // ks held at 1
  EXPECT_NEAR(punchingShearStrength(25, 0.25), 0.9375, 1e-12);  // ks = 0.75
  EXPECT_NEAR(punchingPerimeter(400, 300, 500), 2 * 900 + 2 * 800, 1e-12);
  EXPECT_NEAR(bearingStrength(20, 4, 1), 18, 1e-12);   // sqrt(A1/A2) = 2
  EXPECT_NEAR(bearingStrength(20, 16, 1), 18, 1e-12);  // held at 2
  EXPECT_NEAR(bearingStrength(20, 2.25, 1), 13.5, 1e-12);
  EXPECT_NEAR(bearingStrength(20, 1, 1), 9, 1e-12);
  // beta_c is the short side over the long, however the sides are given: a 600 x 250 column
  // has ks = 0.5 + 0.417, not 1 (9 % more), a 1000 x 200 one 0.7, not 1 (43 % more).
  EXPECT_NEAR(columnSideRatio(600, 250), 250.0 / 600, 1e-12);
  EXPECT_NEAR(columnSideRatio(250, 600), 250.0 / 600, 1e-12);
  EXPECT_NEAR(punchingShearStrength(25, 600.0 / 250), (0.5 + 250.0 / 600) * 1.25, 1e-12);
  EXPECT_NEAR(punchingShearStrength(25, 1000.0 / 200), 0.7 * 1.25, 1e-12);
}

// 31.6.2.2: the part alpha of a column's moment passed by eccentric shear, its stress alpha M c /
// J on the faces of the critical section. An interior 400 x 400 column on d = 300 mm: a1 = b1 =
// 700 mm, alpha = 1 - 1 / (1 + 2/3) = 0.4, J = d a1^3 / 6 + a1 d^3 / 6 + d b1 a1^2 / 2 =
// 7.175e10 mm4, 100 kN.m give 0.4 x 1e8 x 350 / 7.175e10 = 0.1951 N/mm2. The same column at an
// edge (its section open there, 550 mm deep from the edge and 700 mm along it): the centroid
// 302500 / 1800 = 168.06 mm from the inner face, J = 2.0499e10 mm4 (as 2 (b1 d^3/12 + d b1^3/12 +
// b1 d (b1/2 - c)^2) + b2 d c^2), c = 381.94 mm to the edge, alpha = 1 - 1 / (1 + 2/3
// sqrt(550/700)) = 0.3713; about the other axis the section is symmetric: a1 = 700, b1 = 550.
TEST(FootingRules, MomentPassedByEccentricShear) {
  const std::vector<PunchingSide> interior = {
      {-350, -350, 350, -350}, {-350, 350, 350, 350}, {-350, -350, -350, 350}, {350, -350, 350, 350}};
  const std::vector<PunchingSide> edge = {{0, -350, 550, -350}, {0, 350, 550, 350}, {550, -350, 550, 350}};
  struct Case {
    const std::vector<PunchingSide>* sides;
    bool alongX;
    double a1, b1, alpha, j, c;
  } cases[] = {
      {&interior, true, 700, 700, 0.4, 7.175e10, 350},
      {&interior, false, 700, 700, 0.4, 7.175e10, 350},
      {&edge, true, 550, 700, 1 - 1 / (1 + 2.0 / 3 * std::sqrt(550.0 / 700)), 2.04989e10, 381.94},
      {&edge, false, 700, 550, 1 - 1 / (1 + 2.0 / 3 * std::sqrt(700.0 / 550)),
       2 * (550 * 300.0 * 350 * 350) + 300 * 700.0 * 700 * 700 / 12 + 700 * 27e6 / 12, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.j);
    const MomentByShear m = momentByShear(*c.sides, 300, -100, c.alongX);
    EXPECT_NEAR(m.a1, c.a1, 1e-9);
    EXPECT_NEAR(m.b1, c.b1, 1e-9);
    EXPECT_NEAR(m.alpha, c.alpha, 1e-12);
    EXPECT_NEAR(m.j / c.j, 1, 1e-5);
    EXPECT_NEAR(m.c, c.c, 0.01);
    EXPECT_NEAR(m.stress, c.alpha * 1e8 * m.c / m.j, 1e-12);
  }
  EXPECT_NEAR(momentByShear(interior, 300, 100, true).stress, 0.19512, 1e-5);
  EXPECT_EQ(momentByShear(interior, 300, 0, true).stress, 0);
}

TEST(RaftStrip, ContinuousBeamsByTheStiffnessMethod) {
  // Two equal spans of 5 m under 10 kN/m: reactions 3/8, 10/8 and 3/8 of w l; -w l^2/8 over
  // the middle support; 9/128 w l^2 in the spans.
  StripResult r = analyseStrip(10, {0, 5, 10}, 10);
  ASSERT_EQ(r.reactions.size(), 3u);
  EXPECT_NEAR(r.reactions[0], 18.75, 1e-6);
  EXPECT_NEAR(r.reactions[1], 62.5, 1e-6);
  EXPECT_NEAR(r.reactions[2], 18.75, 1e-6);
  EXPECT_NEAR(r.maxHogging, -31.25, 1e-6);
  EXPECT_NEAR(r.maxSagging, 9.0 / 128 * 250, 1e-6);
  EXPECT_NEAR(r.momentAt(5), -31.25, 1e-6);
  EXPECT_NEAR(r.shearAt(5, true), 18.75 - 50, 1e-6);
  EXPECT_NEAR(r.shearAt(5, false), 31.25, 1e-6);

  // Overhangs of 1 m beyond supports 4 m apart, 10 kN/m: 30 kN each, -5 kN.m over them.
  r = analyseStrip(6, {1, 5}, 10);
  EXPECT_NEAR(r.reactions[0], 30, 1e-6);
  EXPECT_NEAR(r.reactions[1], 30, 1e-6);
  EXPECT_NEAR(r.momentAt(1), -5, 1e-6);
  EXPECT_NEAR(r.momentAt(3), 30 * 2 - 10 * 9 / 2.0, 1e-6);

  // One support, held against rotation: cantilevers of 2 m and 4 m (20 and 80 kN.m at it, the
  // difference going into the column); an upward (negative) load makes them sagging.
  r = analyseStrip(6, {2}, -10);
  EXPECT_NEAR(r.reactions[0], -60, 1e-6);
  EXPECT_NEAR(r.maxSagging, 80, 1e-6);
  EXPECT_NEAR(r.momentAt(2), 20, 1e-6);
  EXPECT_NEAR(r.maxHogging, 0, 1e-9);

  EXPECT_THROW(analyseStrip(6, {}, 10), std::invalid_argument);
  EXPECT_THROW(analyseStrip(6, {4, 2}, 10), std::invalid_argument);
}

// A raft's strip as a free body: the soil's pressure is the straight line that balances the
// columns, force and moment, and shear and moment close to nothing at the far end.
TEST(RaftStrip, AFreeBodyBalancedByAStraightLineOfPressure) {
  // 100 kN at 2 m and 8 m of 10 m: 20 kN/m throughout; 20 x 2^2 / 2 = 40 kN.m sagging at the
  // columns, 20 x 5^2 / 2 - 100 x 3 = -50 kN.m between them.
  BalancedStrip s = balanceStrip(10, {2, 8}, {100, 100});
  EXPECT_NEAR(s.low, 20, 1e-9);
  EXPECT_NEAR(s.high, 20, 1e-9);
  EXPECT_NEAR(s.maxSagging, 40, 1e-9);
  EXPECT_NEAR(s.maxHogging, -50, 1e-9);
  EXPECT_NEAR(s.shearAt(2, true), 40, 1e-9);
  EXPECT_NEAR(s.shearAt(2, false), -60, 1e-9);

  // 100 kN at 4 m of 10 m: e = -1 m, q = 10 (1 -+ 6 e / 10) = 16 and 4 kN/m. At the column the
  // 4 m on the left give 16 x 4^2 / 2 - 12 x 4^3 / 60 = 115.2 kN.m, and the 6 m on the right
  // the same: a trapezoid of 11.2 and 4 kN/m, 45.6 kN at 2.526 m.
  s = balanceStrip(10, {4}, {100});
  EXPECT_NEAR(s.low, 16, 1e-9);
  EXPECT_NEAR(s.high, 4, 1e-9);
  EXPECT_NEAR(s.momentAt(4), 115.2, 1e-9);
  EXPECT_NEAR(s.maxSagging, 115.2, 1e-9);
  EXPECT_NEAR(s.maxHogging, 0, 1e-9);

  // Uneven columns: whatever the loads, nothing is left at the far end, and the largest moment
  // lies where the shear changes sign (found in closed form, here checked against a fine walk).
  s = balanceStrip(13, {0.5, 6, 12.5}, {1866.21, 1148.44, 717.77});
  EXPECT_NEAR(s.shearAt(13, false), 0, 1e-9);
  EXPECT_NEAR(s.momentAt(13), 0, 1e-8);
  double least = 0;
  for (int i = 0; i <= 130000; ++i) least = std::min(least, s.momentAt(i * 1e-4));
  EXPECT_NEAR(s.maxHogging, least, 1e-3);
  EXPECT_LE(s.maxHogging, least);

  EXPECT_THROW(balanceStrip(6, {}, {}), std::invalid_argument);
  EXPECT_THROW(balanceStrip(6, {4, 2}, {1, 1}), std::invalid_argument);
  EXPECT_THROW(balanceStrip(6, {2}, {0}), std::invalid_argument);
}

}  // namespace
}  // namespace kvt::design
