// FRAME3D: the space-frame analysis as a program of its own. Started in the working folder
// C:\KVT, it runs the same analysis as the run form and leaves the same files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/space_frame.h"
#include "host/drive.h"

namespace {

bool namedKvt(const std::filesystem::path& folder) {
  std::string name = folder.filename().string();
  return name.size() == 3 && (name[0] | 0x20) == 'k' && (name[1] | 0x20) == 'v' &&
         (name[2] | 0x20) == 't';
}

// The drive root: --drive-c or KVT_DRIVE_C as for the suite; else, when the engine was started
// in the working folder, the folder above it, so that it works wherever the suite's drive is.
void configureDrive(int argc, char** argv) {
  const std::filesystem::path here = std::filesystem::current_path();
  const char* env = std::getenv("KVT_DRIVE_C");
  if (host::driveOption(argc, argv) || (env && *env) || !namedKvt(here))
    host::Drive::configure(argc, argv);
  else
    host::Drive::setRoot(here.parent_path());
}

}  // namespace

int main(int argc, char** argv) {
  configureDrive(argc, argv);
  const kvt::analysis::SpaceRunOutcome outcome = kvt::analysis::runSpaceFrame();
  if (outcome.end == kvt::analysis::SpaceRunEnd::Completed) return 0;
  std::fprintf(stderr, "FRAME3D: %s\n", outcome.message.c_str());
  return outcome.end == kvt::analysis::SpaceRunEnd::Unstable ? 3 : 1;
}
