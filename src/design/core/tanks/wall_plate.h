// The vertical moment and the shear at the base of a rectangular tank wall taken as a thin plate: fixed along
// its base and both vertical sides, free along its top, under the liquid's (or the earth's)
// pressure rising linearly from nothing at the top to w a at the base. The approximate method's
// cantilever of height max(H/4, 1 m) leaves the base a fraction of what the plate puts there;
// a cantilever from the base, the whole pressure w a^2 / 2 going down to it, overstates the
// shear of a wall whose sides are near (a short wall spans across to them).
#pragma once

namespace kvt::design::tanks {

// The plate's Poisson's ratio for concrete.
constexpr double kWallPlatePoisson = 0.2;
// Beyond this length over height the middle of the base is a cantilever's: w a^3 / 6, w a^2 / 2.
// (The greatest shear along the base, near the sides, is taken at this ratio's.)
constexpr double kWallPlateLongRatio = 10;
// Below this length over height the plate spans across; its coefficient there is taken.
constexpr double kWallPlateShortRatio = 0.25;

// The moment at the middle of the base (liquid face in tension), M = coefficient x w a^3, for a
// wall `lengthOverHeight` = b / a long for its height. A finite-difference solution of
// D lap(lap(w)) = p on a grid of the shorter side in 12 and in 24 steps, extrapolated
// (Richardson) to the plate's own value; each ratio is solved once a process.
double fixedBaseWallMomentCoefficient(double lengthOverHeight);

// The greatest shear along the base, V = coefficient x w a^2, from the same solutions (each
// vertical strip's load less what its horizontal bending carries across it), extrapolated alike:
// at the middle up to b/a of about 4, beyond it about 1.9 a from each side; at most 2.4 % above
// the cantilever's 1/2 (b/a about 4), 1.25 % for long walls (from b/a = kWallPlateLongRatio
// on, the value there).
double fixedBaseWallShearCoefficient(double lengthOverHeight);

// The reactions of the solution over w a^2: the whole base's and both sides' together; with the
// top's corners free of force they carry the whole load, b / a / 2.
struct WallPlateReactions {
  double base = 0, sides = 0;
};
WallPlateReactions fixedBaseWallReactions(double lengthOverHeight);

}  // namespace kvt::design::tanks
