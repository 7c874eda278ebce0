#include "app/engine_install.h"

#include <filesystem>
#include <system_error>

#include "app/engine_launch.h"
#include "host/fileops.h"
#include "host/path.h"
#include "host/process.h"

namespace kvt {

const std::vector<std::string>& engineNames() {
  static const std::vector<std::string> names = {
      "SECPROP.EXE",  "PREP2DF.EXE",  "PREPBEAM.EXE", "PREPTRUS.EXE", "PREP3DF.EXE",
      "FRAME2D.EXE",  "WINDFORC.EXE", "SEISFORC.EXE", "FRAME3D.EXE",  "SLABRECT.EXE",
      "SLABDISC.EXE", "EQFRAME.EXE",  "SLAB1WAY.EXE", "SLABTOBM.EXE", "RECTBEAM.EXE",
      "RINGBEAM.EXE", "WALLSHR.EXE",  "DOMEROOF.EXE", "SHORTCOL.EXE", "GENCOL.EXE",
      "FOOT2COL.EXE", "PILEGRP.EXE",  "RAFTFDN.EXE",  "TANKHING.EXE", "TANKFIX.EXE",
      "TANKOVHD.EXE", "TANKGRND.EXE", "ELEVTANK.EXE", "CYLSHELL.EXE", "FOLDPLT.EXE",
      "FOLDSTG2.EXE", "ZFOLD.EXE",    "WALLRET.EXE",  "TRUSSDES.EXE", "WAISTSLB.EXE"};
  return names;
}

int installEngines() {
  namespace fs = std::filesystem;
  if (!host::folderExists("C:\\KVT")) return 0;
  fs::path folder = host::programFolderPath() / "engines";
  fs::path standin = folder / "kvt_engine_standin";
  std::error_code ec;
  int copied = 0;
  for (const std::string& name : engineNames()) {
    // A real engine built under its own name wins over the stand-in.
    fs::path source = folder / name;
    if (!fs::exists(source, ec)) source = standin;
    if (!fs::exists(source, ec)) continue;
    auto size = fs::file_size(source, ec);
    std::string target = kWorkingFolder + name;
    auto real = host::realPath(target);
    if (real && fs::file_size(*real, ec) == size && !ec &&
        fs::last_write_time(*real, ec) >= fs::last_write_time(source, ec))
      continue;
    try {
      host::copyFile(source.string(), target, true);
      auto installed = host::realPath(target);
      if (installed)
        fs::permissions(*installed,
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, ec);
      ++copied;
    } catch (...) {
      // An engine that cannot be installed is reported when it is started.
    }
  }
  return copied;
}

}  // namespace kvt
