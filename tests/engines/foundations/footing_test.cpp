// The footing rules the foundation engines and the footing calculators share, and the strip
// analysis of the raft, against hand values.
#include "design/core/foundations/footing.h"

#include <gtest/gtest.h>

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
