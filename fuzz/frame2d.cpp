// FRAME2D's reading of the prepared input, the joints of its members and the run parameters.
#include "analysis/plane_frame.h"
#include "working_folder.h"

namespace {
const std::vector<std::string> kInputs = {"INP.DOC", "P.CVL", "CONTI2D.CVL"};
const std::vector<std::string> kResults = {"APK12.DOC", "ELE.DAT", "ELE1.DAT", "MOMENT.FIX",
                                           "LOAD.FAC",  "TRI.CVL", "M1.CVL",   "M2.CVL",
                                           "M3.CVL",    "M4.CVL",  "APK.CVL",  "DISPL.CVL"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvt::fuzz::runEngine(data, size, kInputs, kResults, true,
                       [] { return kvt::analysis::runPlaneFrameAnalysis(); });
  return 0;
}
