#include "analysis/engine_drive.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/drive.h"

namespace kvt::analysis {

namespace {
bool namedKvt(const std::filesystem::path& folder) {
  const std::string name = folder.filename().string();
  return name.size() == 3 && (name[0] | 0x20) == 'k' && (name[1] | 0x20) == 'v' &&
         (name[2] | 0x20) == 't';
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
