// The editor's readers of a saved plane frame: the coordinate file, the load file and the
// support file copied back into COOD.DAT. They leave a run-time error to their callers, which
// trap it; anything else escaping them, or a model left beyond its slots, is a fault.
#include <memory>

#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "working_folder.h"

namespace {
const std::vector<std::string> kInputs = {"FRAMEXY.TXT", "FRAMEPROP.TXT", "FRAME.SUP"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kvt;
  const auto files = fuzz::filesOf(data, size, kInputs);
  fuzz::putInWorkingFolder(files, kInputs, {"COOD.DAT"});
  static const auto blank = std::make_unique<FrameModel2D>();
  frameModel2D() = *blank;
  const auto guarded = [](const char* what, auto&& read) {
    try {
      read();
    } catch (const runtime::Error&) {
    } catch (const std::exception& e) {
      fuzz::fail(std::string(what) + " let out " + e.what());
    }
    if (runtime::FreeFile() != 1) fuzz::fail(std::string(what) + " left a file open");
  };
  guarded("ReadFrameXyFile", [] { frame2d::ReadFrameXyFile("C:\\KVT\\FRAMEXY.TXT"); });
  const int read = frameModel2D().membersRead;
  if (read < 0 || read > 1501) fuzz::fail("membersRead " + std::to_string(read));
  guarded("ReadFramePropFile", [] { frame2d::ReadFramePropFile("C:\\KVT\\FRAMEPROP.TXT"); });
  guarded("WriteCoodFromSupportFile",
          [] { frame2d::WriteCoodFromSupportFile("C:\\KVT\\FRAME.SUP"); });
  return 0;
}
