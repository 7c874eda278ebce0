// The lift-pit wall sections of the wall interaction page: T-1 and T-2 with flanges at the top
// face, T-3 the closed box, T-4 and T-5 with flanges at the bottom face.
#pragma once

#include <memory>

namespace kvt::columns {

struct WallDimensions {
  double depth = 0;        // D, "Wd"
  double webWidth = 0;     // Wb, the thickness of a web
  double flangeWidth = 0;  // Fb1, the clear width of a flange between two webs
  double flangeDepth = 0;  // Fd, the thickness of a flange
  double fck = 0;
};

class WallSection {
 public:
  virtual ~WallSection() = default;
  double grossArea = 0;                        // Ag, mm2
  double centroidDepth = 0;                    // ybar, mm below the top: the axis of every moment
  virtual double force(double xu) const = 0;   // N
  virtual double moment(double xu) const = 0;  // N mm, compression above ybar positive
};

// The shear strength of a wall's concrete for Hw / Lw = r: 0.2 sqrt(fck) (3 - r) up to r = 1,
// beyond it the lesser of 0.045 sqrt(fck) (r + 1) / (r - 1) and that; the floor 0.15 sqrt(fck)
// is applied by the callers.
double wallShearStrength(double fck, double r);
double wallShearFloor(double fck);

// Section types 1 to 5 (T-1 to T-5); null for any other.
std::unique_ptr<WallSection> makeWallSection(int sectionType, const WallDimensions& d);

}  // namespace kvt::columns
