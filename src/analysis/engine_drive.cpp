#include "analysis/engine_drive.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/drive.h"
#include "runtime/text.h"

namespace kvt::analysis {

namespace {
bool namedKvt(const std::filesystem::path& folder) {
  return runtime::LCase(folder.filename().string()) == "kvt";
}
}  // namespace

void configureEngineDrive(int argc, const char* const* argv) {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  const char* env = std::getenv("KVT_DRIVE_C");
  if (host::driveOption(argc, argv) || (env && *env) || ec || !namedKvt(here))
    host::Drive::configure(argc, argv);
  else
    host::Drive::setRoot(here.parent_path());
}

}  // namespace kvt::analysis
