// The column sections of the P-M page: what each shape puts into the interaction run (its
// area, the depth of its centroid and the concrete force and moment for a neutral-axis depth).
#pragma once

#include <memory>

namespace kvt::columns {

// The page's dimensions; their meaning depends on the section type.
struct PmDimensions {
  double depth = 0;         // Wd; the diameter of the circular section
  double webWidth = 0;      // Wb
  double flangeWidth1 = 0;  // Fb1
  double flangeWidth2 = 0;  // Fb2 (T-1 only)
  double flangeDepth = 0;   // Fd
  double fck = 0;
};

class PmSection {
 public:
  virtual ~PmSection() = default;
  double grossArea = 0;      // mm2
  double centroidDepth = 0;  // mm below the top: the axis of every moment
  double plotWidth = 0;      // grossArea / depth
  // Compression of the concrete (N) and its moment about the centroid (N mm), positive when
  // the compression lies above the centroid.
  virtual double force(double xu) const = 0;
  virtual double moment(double xu) const = 0;
};

// Section type codes of the page: T-1 1, T-2 2, T-3 3, T-4 4, T-5 5, T-6 7, T-7 8, T-9 10.
std::unique_ptr<PmSection> makePmSection(int sectionType, const PmDimensions& d);

// The circular section T-8: the curved block integrated in 1 mm strips, or a uniform
// 0.362 fck over the circular segment above the neutral axis.
enum class CircularMethod { Strips, Segment };
std::unique_ptr<PmSection> makeCircularSection(CircularMethod method, double diameter, double fck);

}  // namespace kvt::columns
