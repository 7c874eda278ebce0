// Preparing the truss analysis input: the truss editor's TINPUT1.DAT, TINPUT1.LOD and COOD.DAT,
// with every member's area and second moment about its X-X axis from the last section-property
// run, to the same INP.DOC, P.CVL, CUUD.DAT and INPUT.DOC the plane-frame analysis reads. The
// PREPTRUS engine is a thin main over it.
#pragma once

#include <string>

#include "analysis/frame_input.h"

namespace kvt::analysis {

FrameInputOutcome prepareTrussInput(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
