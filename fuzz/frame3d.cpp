// FRAME3D's reading of the 3D analysis input and its count and material files.
#include "analysis/space_frame.h"
#include "working_folder.h"

namespace {
const std::vector<std::string> kInputs = {"INPUT4.DOC", "APM11.CVL", "APM12.CVL", "APM13.CVL"};
const std::vector<std::string> kResults = {"APM1.DOC",  "APM1.CVL",  "ELE.DAT",
                                           "ELE1.DAT",  "MOMENT.FIX", "COL13.CVL",
                                           "COL14.CVL", "COL15.CVL", "DISPL.DAT"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvt::fuzz::runEngine(data, size, kInputs, kResults, true,
                       [] { return kvt::analysis::runSpaceFrame(); });
  return 0;
}
