// Stand-in for the calculation engines whose own program is not written yet. One program is
// installed under every engine name; started in the working folder, it writes into its engine's
// report that the engine ran and that its calculation is not available yet, so that "Output"
// shows something true.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Engine {
  const char* name;
  const char* report;
};

// Each engine and the report the output viewer opens for it.
constexpr Engine kEngines[] = {
    {"SECPROP.EXE", "MINERT.DOC"},    {"PREP2DF.EXE", "INPUT.DOC"},
    {"PREPBEAM.EXE", "INPUT.DOC"},    {"PREPTRUS.EXE", "INPUT.DOC"},
    {"PREP3DF.EXE", "INPUT3.DOC"},    {"FRAME2D.EXE", "APK12.DOC"},
    {"WINDFORC.EXE", "WINDLOAD.DOC"}, {"SEISFORC.EXE", "EARTHLD.DOC"},
    {"FRAME3D.EXE", "APM1.DOC"},      {"SLABRECT.EXE", "SLAB.DOC"},
    {"SLABDISC.EXE", "SLABC.DOC"},    {"EQFRAME.EXE", "FLAT.DOC"},
    {"SLAB1WAY.EXE", "CTSLAB.DOC"},   {"SLABTOBM.EXE", "LOAD.DOC"},
    {"RECTBEAM.EXE", "DESBM.DOC"},    {"RINGBEAM.EXE", "CBEAM.DOC"},
    {"WALLSHR.EXE", "SHWALL.DOC"},    {"DOMEROOF.EXE", "DOME.DOC"},
    {"SHORTCOL.EXE", "COLUNM.DOC"},   {"GENCOL.EXE", "DESCOL.DOC"},
    {"FOOT2COL.EXE", "COMFOT.DOC"},   {"PILEGRP.EXE", "DSPILE.DOC"},
    {"RAFTFDN.EXE", "RAFT.DOC"},      {"TANKHING.EXE", "CTANK.DOC"},
    {"TANKFIX.EXE", "CFTANK.DOC"},    {"TANKOVHD.EXE", "OHTANK.DOC"},
    {"TANKGRND.EXE", "UGTANK.DOC"},   {"ELEVTANK.EXE", "INTZ.DOC"},
    {"CYLSHELL.EXE", "CSHELL.DOC"},   {"FOLDPLT.EXE", "GENFOLD.DOC"},
    {"FOLDSTG2.EXE", "FOLDCT.DOC"},   {"ZFOLD.EXE", "NORTHLIT.DOC"},
    {"WALLRET.EXE", "RTWALL.DOC"},    {"TRUSSDES.EXE", "TRUSS.DOC"},
    {"WAISTSLB.EXE", "CTSLAB.DOC"},
};

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The file of that name in the folder whatever the case of its name, or the name as given.
std::filesystem::path findFile(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (upper(e.path().filename().string()) == upper(name)) return e.path();
  return folder / name;
}

}  // namespace

int main(int, char** argv) {
  std::string self = upper(std::filesystem::path(argv[0]).filename().string());
  const Engine* engine = nullptr;
  for (const Engine& e : kEngines)
    if (self == e.name) engine = &e;
  if (!engine) {
    std::fprintf(stderr, "%s: not a KVT engine name\n", self.c_str());
    return 2;
  }
  std::ofstream out(findFile(std::filesystem::current_path(), engine->report),
                    std::ios::binary | std::ios::trunc);
  out << "KVT engine " << engine->name << " ran; its calculation is not available yet.\r\n";
  return out ? 0 : 1;
}
