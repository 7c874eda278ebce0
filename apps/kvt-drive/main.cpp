// kvt-drive: runs any form of the suite from a plain text script on the headless window system
// and prints what happened. The suite is set up as kvt sets it up at its start: the drive and the
// working folder with its working files (the engines go in when the first one is started).
//
//   kvt-drive [--drive-c DIR] [SCRIPT]      (the script from standard input when none is named)
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "driver.h"
#include "host/drive.h"
#include "host/process.h"
#include "suite/register.h"
#include "ui/application.h"

namespace fs = std::filesystem;

namespace {

// A program folder of the run's own: the files of the real one are linked in (copied where
// they cannot be), while what the suite writes there stays with this run, so that one run never
// sees another's. The settings live in the settings folder that the run's environment names
// ($XDG_CONFIG_HOME/kvt), as kvt's do; settings files an earlier version left beside the program
// are not taken over by a scripted run. The suite follows no link that leaves its folder, hence
// hard links.
class PrivateProgramFolder {
 public:
  PrivateProgramFolder() {
    fs::path real = host::programFolderPath();
    std::string pattern = (fs::temp_directory_path() / "kvt-drive-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(real, ec)) {
      if (entry.is_directory(ec)) {
        mirror(entry.path(), folder_ / entry.path().filename());
      } else if (entry.is_regular_file(ec) && entry.path().extension() != ".ini" &&
                 entry.path().extension() != ".syn" &&
                 (entry.status(ec).permissions() & fs::perms::owner_exec) == fs::perms::none) {
        // Settings of earlier runs and the programs beside this one stay out.
        place(entry.path(), folder_ / entry.path().filename());
      }
    }
    host::setProgramFolder(folder_);
  }
  ~PrivateProgramFolder() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  PrivateProgramFolder(const PrivateProgramFolder&) = delete;
  PrivateProgramFolder& operator=(const PrivateProgramFolder&) = delete;

 private:
  static void place(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, ec);
  }
  static void mirror(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directory(to, ec);
    for (const auto& entry : fs::recursive_directory_iterator(from, ec)) {
      fs::path target = to / fs::relative(entry.path(), from, ec);
      if (entry.is_directory(ec))
        fs::create_directories(target, ec);
      else if (entry.is_regular_file(ec))
        place(entry.path(), target);
    }
  }
  fs::path folder_;
};

int usage() {
  std::cerr << "usage: kvt-drive [--drive-c DIR] [SCRIPT]\n";
  return 2;
}

// The start of kvt without its windows: the first run's working folder (the start-up form's
// load) and the working-file set (the start form's load). The engines are installed as kvt
// installs them after its first paint: by the first engine started.
void setUpSuite() {
  for (const char* name : {"Startupfrm", "flashform"}) {
    ui::Form* f = ui::forms().find(name);
    f->Load();
    f->Unload();
  }
  ui::app().clearJournal();
}

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--drive-c") {
      if (++i >= argc) return usage();
    } else if (arg.rfind("--drive-c=", 0) == 0) {
      continue;
    } else if (arg == "-h" || arg == "--help" || (!arg.empty() && arg[0] == '-' && arg != "-")) {
      return usage();
    } else if (scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return usage();
    }
  }
  std::ifstream file;
  if (!scriptPath.empty() && scriptPath != "-") {
    file.open(scriptPath, std::ios::binary);
    if (!file) {
      std::cerr << "kvt-drive: cannot read the script " << scriptPath << "\n";
      return 2;
    }
  }

  host::Drive::configure(argc, argv);
  // The engines this driver starts have no user to see a window either: one that opens its own
  // (the pile engine) gets the windowless backend.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  PrivateProgramFolder programFolder;
  host::setExeName("kvt");

  // The set-up and the end run on a quiet backend: only what the script causes is printed.
  ui::headless::Backend quiet;
  quiet.allowUnscriptedMsgBoxes(true);
  ui::app().setBackend(&quiet);
  ui::AppInfo& info = ui::app().info();
  info.path = host::programFolder();
  info.exeName = host::exeName();
  kvt::registerForms();
  setUpSuite();

  int status = 0;
  {
    kvt::drive::Driver driver(std::cout);
    ui::app().setBackend(&driver);
    status = driver.run(file.is_open() ? static_cast<std::istream&>(file) : std::cin);
    ui::app().setBackend(&quiet);
  }
  try {
    ui::app().reset();
  } catch (...) {
    // Forms that will not go quietly: the run is over all the same.
  }
  ui::app().setBackend(nullptr);
  return status;
}
