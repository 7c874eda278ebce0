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

RunEnd prepareSpaceFrameInput(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
