// The plate of a rectangular tank wall, fixed at its base and sides and free at its top, against
// the moment coefficients of the tables for such walls (IS 3370-4, fixed base, free top:
// 0.035 at b/a = 1, 0.086 at 2) and a plate solved apart (a = 3 m of water: 9.455, 23.24 and
// 44.04 kN.m/m at b/a = 1, 2 and 6), and its limits; the shear at the middle of its base
// against the same solution on finer grids, the cantilever's w a^2 / 2 it tends to, and
// the whole load the base and sides carry between them. The finer values: grids of 24 and 48
// steps extrapolated alike.
#include "design/core/tanks/wall_plate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kvt::design::tanks {
namespace {

TEST(WallPlate, BaseMomentMeetsTheTablesAndAPlateSolvedApart) {
  const double wa3 = 10 * 27;
  for (const auto& [ratio, moment] :
       {std::pair{1.0, 9.455}, std::pair{2.0, 23.24}, std::pair{6.0, 44.04}}) {
    SCOPED_TRACE(ratio);
    EXPECT_NEAR(fixedBaseWallMomentCoefficient(ratio) * wa3, moment, 0.003 * moment);
  }
  EXPECT_NEAR(fixedBaseWallMomentCoefficient(1), 0.035, 0.0005);
  EXPECT_NEAR(fixedBaseWallMomentCoefficient(2), 0.086, 0.0005);
}

TEST(WallPlate, GrowsWithLengthTowardsTheCantilever) {
  double last = 0;
  for (double ratio : {0.1, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 5.0, 8.0, 9.99, 10.0, 40.0}) {
    SCOPED_TRACE(ratio);
    const double c = fixedBaseWallMomentCoefficient(ratio);
    EXPECT_GE(c, last);
    EXPECT_LE(c, 1.0 / 6);
    last = c;
  }
  EXPECT_NEAR(fixedBaseWallMomentCoefficient(9.99), 1.0 / 6, 0.001);
  EXPECT_EQ(fixedBaseWallMomentCoefficient(10), 1.0 / 6);
  EXPECT_THROW(fixedBaseWallMomentCoefficient(0), std::invalid_argument);
}

// The base's share falls as the wall shortens and its horizontal bending takes the load to the
// sides. Near b/a = 4 the plate's horizontal strips (each a beam fixed at the sides on the
// vertical strips' springs) press more than their own load onto the middle strip, as a beam on
// springs does beside a fixed end: the base there carries 2.4 % more than w a^2 / 2; in a
// longer wall that zone lies about 1.9 a from each side (1.25 % more) and the middle is a
// cantilever's. The greatest along the base is the value taken.
TEST(WallPlate, BaseShearFallsAsTheWallShortensAndTendsToTheCantilever) {
  for (const auto& [ratio, finer] :
       {std::pair{0.25, 0.107373}, std::pair{0.5, 0.197813}, std::pair{0.75, 0.270993},
        std::pair{1.0, 0.327877}, std::pair{1.5, 0.407913}, std::pair{2.0, 0.460283},
        std::pair{3.0, 0.506720}}) {
    SCOPED_TRACE(ratio);
    EXPECT_NEAR(fixedBaseWallShearCoefficient(ratio), finer, 0.00005);
  }
  double last = 0;
  for (double ratio : {0.1, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0}) {
    const double c = fixedBaseWallShearCoefficient(ratio);
    EXPECT_GE(c, last) << ratio;
    last = c;
  }
  EXPECT_EQ(fixedBaseWallShearCoefficient(0.1), fixedBaseWallShearCoefficient(0.25));
  EXPECT_NEAR(fixedBaseWallShearCoefficient(4), 0.5121, 0.0001);
  for (double ratio : {3.0, 4.0, 5.0, 6.0, 8.0, 9.99}) {
    SCOPED_TRACE(ratio);
    EXPECT_GT(fixedBaseWallShearCoefficient(ratio), 0.5);
    EXPECT_LT(fixedBaseWallShearCoefficient(ratio), 0.513);
  }
  EXPECT_NEAR(fixedBaseWallShearCoefficient(6), 0.50667, 0.00005);
  EXPECT_NEAR(fixedBaseWallShearCoefficient(9.99), 0.50625, 0.00005);
  EXPECT_EQ(fixedBaseWallShearCoefficient(10), fixedBaseWallShearCoefficient(40));
  EXPECT_NEAR(fixedBaseWallShearCoefficient(10), 0.50625, 0.00005);
  EXPECT_THROW(fixedBaseWallShearCoefficient(0), std::invalid_argument);
}

// The base and the two sides together carry the whole load w a b / 2. The sides' shear is
// singular where the free top meets them, which the grids resolve slowly: the sum is within 4 %
// (the base's shear, away from it, converges at the grids' order).
TEST(WallPlate, BaseAndSidesCarryTheWholeLoad) {
  for (double ratio : {0.25, 0.5, 1.0, 2.0, 3.0, 6.0}) {
    SCOPED_TRACE(ratio);
    const WallPlateReactions r = fixedBaseWallReactions(ratio);
    EXPECT_NEAR(r.base + r.sides, ratio / 2, 0.04 * ratio / 2);
    // The base carries less than the whole of each strip's load, the sides the rest.
    EXPECT_LT(r.base, ratio / 2);
    EXPECT_GT(r.sides, 0);
  }
}

}  // namespace
}  // namespace kvt::design::tanks
