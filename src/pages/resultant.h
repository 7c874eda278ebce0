// Forces in space, each from its first point (X1, Y1, 0) towards its second (X2, Y2, Z2) when
// its magnitude is positive: their components along X, Y and Z, their moments about the axes
// through the origin, the resultant and the point of the ground plane through which RZ acts.
#pragma once

namespace kvt::pages {

struct SpaceForce {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0, load = 0;
};

enum class ForceKind {
  Vertical,    // the two points coincide in plan and Z2 > 0
  General,     // the points differ in plan and Z2 >= 0
  Degenerate,  // no direction: the points coincide in plan with Z2 = 0, or Z2 < 0
};

struct ForceParts {
  ForceKind kind = ForceKind::Degenerate;
  double planLength = 0, forceLength = 0;
  double fx = 0, fy = 0, fz = 0;
  double mx = 0, my = 0, mz = 0;
  double mzFromFy = 0, mzFromFx = 0;
};

ForceKind kindOf(const SpaceForce& f);
// The components and moments of one force; a degenerate force has none (all zero).
ForceParts resolveForce(const SpaceForce& f);

}  // namespace kvt::pages
