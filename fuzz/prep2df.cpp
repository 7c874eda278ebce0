// PREP2DF's reading of the editor's member, load and support files.
#include "analysis/frame_input.h"
#include "working_folder.h"

namespace {
const std::vector<std::string> kInputs = {"TINPUT2.DAT", "TINPUT2.LOD", "COOD.DAT"};
const std::vector<std::string> kResults = {"INPUT.DOC", "INP.DOC", "P.CVL", "CUUD.DAT"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvt::fuzz::runEngine(data, size, kInputs, kResults, false,
                       [] { return kvt::analysis::prepareFrameInput(); });
  return 0;
}
