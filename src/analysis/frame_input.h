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

// The continuous beam's input: TINPUT2.DAT opens with the number of simple supports; the
// joints numbered 1 to that number are simple supports, free to rotate only, and every joint
// numbered after them is fixed. Writes the same INP.DOC, P.CVL, CUUD.DAT and INPUT.DOC as
// prepareFrameInput. The PREPBEAM engine is a thin main over it.
FrameInputOutcome prepareBeamInput(const std::string& folder = "C:\\KVT\\");

// The programs that prepare INP.DOC. Each marks its run while it works, and the analysis
// refuses INP.DOC while the mark of any of them stands.
inline constexpr const char* kPlanePreparers[] = {"PREP2DF", "PREPBEAM", "PREPTRUS"};
// Removes every preparer's mark: the input now in place is complete.
void clearPreparerMarks(const std::string& folder);

}  // namespace kvt::analysis
