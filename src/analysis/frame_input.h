// Preparing the plane-frame analysis input: from the editor's member, load and support files
// (TINPUT2.DAT, TINPUT2.LOD, COOD.DAT) to INP.DOC, P.CVL, the joint count in CUUD.DAT and the
// input report INPUT.DOC. The PREP2DF engine is a thin main over it.
#pragma once

#include <string>

#include "analysis/run_end.h"

namespace kvt::analysis {

// Completed, or why not, as the input report's last line says it.
using FrameInputOutcome = RunEnd;

FrameInputOutcome prepareFrameInput(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
