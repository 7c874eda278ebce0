// Preparing the space-frame analysis input: from the geometry the geometry form saved
// (APM11.CVL, APM12.CVL) and the member loads of the load form (input6.lod) to the analysis
// input INPUT4.DOC, the counts in DISP.CVL and the input report INPUT3.DOC. The PREP3DF engine
// is a thin main over it.
#pragma once

#include <string>

#include "analysis/run_end.h"

namespace kvt::analysis {

// The section properties of a rectangle `width` wide and `depth` deep, the depth along the
// member's local z (vertical on a beam): area, inertia about local y (b·d³/12), about local z
// (d·b³/12), and the torsion constant of a solid rectangle.
struct RectangleSection {
  double area = 0, inertia1 = 0, inertia2 = 0, torsionConstant = 0;
};
RectangleSection rectangleSection(double width, double depth);

// The base name of the frame file set (<base>.CCC, <base>.CCL) that the geometry files
// APM11.CVL and APM12.CVL, and the member load file input6.lod, were last written for: one
// line each in the working folder. The input is refused when the two differ, so that one
// frame's geometry is never paired with another frame's loads.
inline constexpr const char* kGeometrySetFile = "GEOMETRY.SET";
inline constexpr const char* kLoadSetFile = "LOADS.SET";

// Six freedoms a joint and the restrained number past them stay within a 16-bit number, as the
// analysis counts them.
inline constexpr int kMostFrameJoints = 32766 / 6;

RunEnd prepareSpaceFrameInput(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
