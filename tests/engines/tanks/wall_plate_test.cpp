// The plate of a rectangular tank wall, fixed at its base and sides and free at its top, against
// the moment coefficients of the tables for such walls (IS 3370-4, fixed base, free top:
// 0.035 at b/a = 1, 0.086 at 2) and a plate solved apart (a = 3 m of water: 9.455, 23.24 and
// 44.04 kN.m/m at b/a = 1, 2 and 6), and its limits.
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

}  // namespace
}  // namespace kvt::design::tanks
