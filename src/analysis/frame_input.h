// Preparing the plane-frame analysis input: from the editor's member, load and support files
// (TINPUT2.DAT, TINPUT2.LOD, COOD.DAT) to INP.DOC, P.CVL, the joint count in CUUD.DAT and the
// input report INPUT.DOC. The PREP2DF engine is a thin main over it.
#pragma once

#include <string>

namespace kvt::analysis {

struct FrameInputOutcome {
  bool prepared = false;
  std::string message;  // why not, as the input report says it
};

FrameInputOutcome prepareFrameInput(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
