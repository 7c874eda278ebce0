// The turning step of the solid views, on the drawing paper and on the geometry form alike: one
// member end moved about a centre along the chord of a turn of twice `half` degrees, clockwise
// on the screen (from +X towards +Y), the direction taken from the end's present angle about the
// centre and the chord from the radius stored for it. Degrees are those of the drawings, 6.2808
// radians to the full turn, the 90 of the chord's direction included, so an end turns a little
// less than the nominal angle and creeps towards the centre.
#pragma once

namespace kvt::frame3d {

// The fixed angles of the solid faces, in radians as the drawings write them: just under 30,
// 60 and 90 degrees.
inline const double kSolidAngle30 = 188.4 / 360;
inline const double kSolidAngle60 = 376.8 / 360;
inline const double kSolidAngle90 = 565.2 / 360;

// An end exactly on the centre stays; r = 0 moves nothing.
void turnEnd(double& x, double& y, double cx, double cy, double r, double half);

// The distance of an end from a centre, told by where it lies about it: along the axis when it
// is level with the centre or straight above or below it.
double distanceFrom(double x, double y, double cx, double cy);

}  // namespace kvt::frame3d
