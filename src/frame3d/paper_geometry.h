// The arithmetic of the drawing paper, kept apart from its window: paper twips to metres and
// back, the 0.05 m snap, where a member's label goes, its direction factors, the projections
// FINISH works out, and the scan by which members are cut where other members end on them.
#pragma once

#include <functional>
#include <optional>

namespace kvt::paper {

// The drawing's origin on the paper; one metre is 120 x scaleFactor twips.
inline constexpr double kOriginX = 3960, kOriginY = 10080;

// Paper twips to metres: each division by 120 taken to single precision, then the division by
// the scale factor in double precision.
double metresX(double X, double scaleFactor);
double metresY(double Y, double scaleFactor);
// Metres back to twips, in single precision.
double twipsX(double x, double scaleFactor);
double twipsY(double y, double scaleFactor);

// Raises a value in metres to the next multiple of 0.05 m; a multiple stays.
double snapUp(double a);
// A pressed or pointed position snapped: x away from the vertical axis, y upward.
struct SnappedPoint {
  double x = 0, y = 0;  // metres
  double X = 0, Y = 0;  // twips
};
SnappedPoint snap(double X, double Y, double scaleFactor);

// The top-left corner of a member's label, or none for a member whose ends coincide.
struct LabelPlace {
  double left = 0, top = 0;
};
std::optional<LabelPlace> labelPlace(double x1, double y1, double x2, double y2);

// Degrees and radians with the drawing's own full turn of 6.2808.
double toRadians(double degrees);
double toDegrees(double radians);

// The two direction factors of a new member of a 3D frame from its ordered ends on the paper
// and its given length. None for a member that fits no direction (its ends coincide). A length
// of 0 for a member slanting in plan divides by zero (raises 11).
struct Factors {
  double cos = 0, sin = 0;
};
std::optional<Factors> directionFactors(double x1, double y1, double x2, double y2,
                                        double length, double scaleFactor, bool oblique,
                                        bool insertBeam);

// FINISH's windows on a stored direction cosine: about 29 to 31 and 59 to 61 degrees.
bool inWindow30(double c);
bool inWindow60(double c);

// How FINISH reads a member's line on the paper.
enum class Direction { None, Up, UpRight, UpLeft, Horizontal };
Direction directionOf(double x1, double y1, double x2, double y2);

// The projections of the terminal point from the initial point and whether X is written with
// its sign reversed.
struct Projection {
  double x = 0, y = 0, z = 0;
  bool reverseX = false;
};
// A space-frame member from its line, its given length L and its stored cosine and sine. Where
// the line leaves the height open, `onXyPlane` is asked with the height worked out (true: the
// member lies on the X-Y plane, Z = 0). None when the member fits no direction, or when its
// length is shorter than the height it keeps (L^2 < Z^2): `tooShort` tells which.
std::optional<Projection> spaceProjection(Direction d, double x1, double y1, double x2,
                                          double y2, double length, double c, double s,
                                          double scaleFactor,
                                          const std::function<bool(double z)>& onXyPlane,
                                          bool& tooShort);
// A grid member (Z = 0), from its line alone.
Projection gridProjection(Direction d, double x1, double y1, double x2, double y2,
                          double scaleFactor);

// Where a member is scanned for cut points: the case of its ends, its scan run and the point
// at offset d along it.
enum class ScanCase { None, RisingRight, RisingLeft, Upright, Level };
ScanCase scanCaseOf(double x1, double y1, double x2, double y2);
double scanRun(ScanCase c, double x1, double y1, double x2, double y2);
void scanPoint(ScanCase c, double x1, double y1, double x2, double y2, double d, double& px,
               double& py);
// The lengths in metres of the two pieces of a member cut at (px, py).
void pieceLengths(ScanCase c, double x1, double y1, double x2, double y2, double px, double py,
                  double scaleFactor, double& first, double& second);

}  // namespace kvt::paper
