#include "analysis/engine_drive.h"

#include <cstdio>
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

int engineMain(int argc, const char* const* argv, const std::string& name,
               const std::string& report, const std::function<RunEnd()>& run,
               ResultSet::ReportRows rows) {
  RunEnd end;
  try {
    configureEngineDrive(argc, argv);
    end = run();
  } catch (...) {
    // The runs end every failure of their own; this is the program failing around them.
    end = {RunEnd::Failed, name + " STOPPED: " + describeCurrentException()};
    ResultSet(std::string("C:\\KVT\\"), {report}, report, rows).fail(end.message);
  }
  if (!end.completed()) std::fprintf(stderr, "%s: %s\n", name.c_str(), end.message.c_str());
  return end.exitStatus();
}

}  // namespace kvt::analysis
