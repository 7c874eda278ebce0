#include "analysis/engine_drive.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "host/drive.h"
#include "host/path.h"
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
  std::optional<RunMark> mark;
  try {
    configureEngineDrive(argc, argv);
    // Without its working folder a run can read and write nothing: say which folder it looked
    // for, where on this computer, rather than a bare "Path not found".
    std::error_code ec;
    const auto folder = host::realPath("C:\\KVT");
    if (!folder || !std::filesystem::is_directory(*folder, ec)) {
      const std::filesystem::path kvt = host::Drive::root() / "KVT";
      const RunEnd missing{RunEnd::Failed, name + " STOPPED: the working folder C:\\KVT\\ (" +
                                               kvt.string() +
                                               ") is missing: start KVT again to make it"};
      std::fprintf(stderr, "%s: %s\n", name.c_str(), missing.message.c_str());
      return missing.exitStatus();
    }
    // The mark carries the reason of a run that stops even where the report cannot be written
    // (read-only, a folder): the suite reads it first, and never takes an earlier report's last
    // line for this run's reason. A folder where no mark can be made fails in the run itself.
    try {
      mark.emplace(std::string("C:\\KVT\\"), name);
    } catch (const RunMarkNotOnDisk&) {
      throw;  // the drive fails its write-backs: no run goes on without its mark on the disk
    } catch (...) {
    }
    end = run();
  } catch (...) {
    // The runs end every failure of their own; this is the program failing around them.
    end = {RunEnd::Failed, name + " STOPPED: " + describeCurrentException()};
    ResultSet(std::string("C:\\KVT\\"), {report}, report, rows).fail(end.message);
  }
  if (mark) {
    if (end.completed())
      mark->clear();
    else
      mark->fail(end.message);
  }
  if (!end.completed()) std::fprintf(stderr, "%s: %s\n", name.c_str(), end.message.c_str());
  return end.exitStatus();
}

}  // namespace kvt::analysis
