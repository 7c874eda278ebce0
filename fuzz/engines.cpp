// One fuzz target for every engine: the engine is picked by KVT_FUZZ_ENGINE (its name, as in the
// table below), the input is its working folder (see working_folder.h), and every run must pass
// the checks every engine promises. An engine made real later needs one row here and a folder of
// seeds in corpus/engines/NAME.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/cylindrical_shell.h"
#include "analysis/folded_plate.h"
#include "analysis/frame_input.h"
#include "analysis/sections.h"
#include "analysis/space_input.h"
#include "analysis/truss_prep.h"
#include "design/core/foundations/combined_footing.h"
#include "design/core/foundations/pile_group.h"
#include "design/core/foundations/raft.h"
#include "design/core/foundations/ring_beam.h"
#include "design/core/intz/intz_tank.h"
#include "design/core/members/rect_beam.h"
#include "design/core/members/short_column.h"
#include "design/core/members/truss_design.h"
#include "design/core/members/waist_slab.h"
#include "design/core/seismic/seismic_forces.h"
#include "design/core/seismic/shear_wall.h"
#include "design/core/slabs/flat_slab_punching.h"
#include "design/core/slabs/slab_engines.h"
#include "design/core/tanks/circular_tank.h"
#include "design/core/tanks/rectangular_tank.h"
#include "working_folder.h"

namespace {

using kvt::analysis::FoldedStage;
using kvt::analysis::RunEnd;

struct EngineRow {
  const char* name;
  std::vector<std::string> inputs;
  std::vector<std::string> results;  // the report first
  bool quotedReport;
  std::function<RunEnd()> run;
};

const std::vector<std::string> kFoldedResults = {
    "FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT", "FOLDED.DAT", "FOLDED.DT1", "FOLDED.DT6",
    "FOLDED.DT7", "CONDIT.CVL", "GEN2.CVL",  "T1.CVL",     "CHECK.DOC"};
const std::vector<std::string> kNorthlightResults = {
    "FOLDCT.DOC", "FOLDED.CVL", "FOLDED.DT", "FOLDED.DAT", "FOLDED.DT1", "FOLDED.DT6",
    "FOLDED.DT7", "CONDIT.CVL", "SHADE.CVL", "T1.CVL",     "CHECK.DOC"};
const std::vector<std::string> kFrameInputResults = {"INPUT.DOC", "INP.DOC", "P.CVL",
                                                     "CUUD.DAT"};

// The pile group's data comes from its window, never a file: the target reads it from PILE.DAT,
// a line of the window's eleven numbers and 1 for clay or 0 for sand, then a line for each soil
// layer (thickness, then cohesion and adhesion or unit weight and angle of friction), as the
// window hands them over: up to its five layers and a count that is a whole number to 1000.
kvt::analysis::RunEnd runPileGroupOfItsFile() {
  std::istringstream text(kvt::fuzz::workingFile("PILE.DAT"));
  auto numbers = [](const std::string& line) {
    std::vector<double> v;
    std::string token;
    std::istringstream in(line);
    while (std::getline(in, token, ',')) v.push_back(std::strtod(token.c_str(), nullptr));
    v.resize(std::max<std::size_t>(v.size(), 12), 0.0);
    return v;
  };
  std::string line;
  std::getline(text, line);
  const std::vector<double> v = numbers(line);
  kvt::design::PileGroupInput in;
  in.load = v[0], in.momentX = v[1], in.momentY = v[2], in.columnX = v[3], in.columnY = v[4];
  in.fck = v[5], in.fy = v[6], in.diameter = v[7], in.length = v[8];
  in.count = v[9] >= 0 && v[9] <= 1000 && v[9] == std::floor(v[9]) ? static_cast<int>(v[9]) : 0;
  in.spacing = v[10];
  in.clay = v[11] != 0;
  while (in.layers.size() < 5 && std::getline(text, line)) {
    const std::vector<double> l = numbers(line);
    in.layers.push_back({l[0], l[1], l[2]});
  }
  return kvt::design::runPileGroup(in);
}

const std::vector<EngineRow>& engines() {
  static const std::vector<EngineRow> rows = {
      {"CYLSHELL", {"SHELL1.CVL"}, {"CSHELL.DOC"}, true,
       [] { return kvt::analysis::runCylindricalShell(); }},
      {"FOLDPLT", {"GEN1.CVL", "ANGLE.CVL", "DISP.CVL", "TINPUT2.DAT", "TINPUT2.LOD"},
       kFoldedResults, true,
       [] { return kvt::analysis::runGeneralFoldedPlate("C:\\KVT\\", FoldedStage::First); }},
      {"ZFOLD", {"NORTH1.CVL", "ANGLE.CVL", "DISP.CVL", "TINPUT2.DAT", "TINPUT2.LOD"},
       kNorthlightResults, true,
       [] { return kvt::analysis::runNorthlightFoldedPlate("C:\\KVT\\", FoldedStage::First); }},
      // The second stage continues the first stage's files, so they are its input; a stage
      // refused before it starts leaves them as they are and ends the report only.
      {"FOLDSTG2",
       {"DISP.CVL", "TINPUT2.DAT", "T1.CVL", "FOLDED.CVL", "CONDIT.CVL", "FOLDCT.DOC",
        "FOLDED.DT1", "FOLDED.DT6", "FOLDED.DT7", "NORTH1.CVL", "SHADE.CVL"},
       {"FOLDCT.DOC"}, true, [] { return kvt::analysis::runFoldedPlateSecondStage(); }},
      {"EQFRAME", {"INP.DOC", "P.CVL", "CFF.CVL", "SELCT.CVL", "DISP.CVL", "SHEAR.CVL"},
       {"FLAT.DOC", "MOMENT.FIX", "DISPL.CVL", "ELE.DAT", "ELE1.DAT", "COF.CVL", "APK.CVL",
        "CONDI.CVL", "STF.CVL"},
       true, [] { return kvt::design::runEquivalentFrame(); }},
      {"PREPBEAM", {"TINPUT2.DAT", "TINPUT2.LOD"}, kFrameInputResults, false,
       [] { return kvt::analysis::prepareBeamInput(); }},
      {"PREPTRUS", {"TINPUT1.DAT", "TINPUT1.LOD", "COOD.DAT", "MINERT.CVL"}, kFrameInputResults,
       false, [] { return kvt::analysis::prepareTrussInput(); }},
      {"SECPROP", {"MNT.CVL", "MNT1.CVL", "MNT2.CVL"}, {"MINERT.DOC", "MINERT.CVL"}, false,
       [] { return kvt::analysis::computeSectionProperties(); }},
      {"PREP3DF", {"APM11.CVL", "APM12.CVL", "INPUT6.LOD", "EARTHQUACKLOAD.CVL"},
       {"INPUT3.DOC", "INPUT4.DOC", "DISP.CVL"}, false,
       [] { return kvt::analysis::prepareSpaceFrameInput(); }},
      // The element design engines: no list of inputs (every file the input names is given),
      // their results the files they make.
      {"SLABRECT", {}, {"SLAB.DOC"}, false, [] { return kvt::design::runSlabRect(); }},
      {"SLABTOBM", {}, {"LOAD.DOC"}, false, [] { return kvt::design::runSlabToBeam(); }},
      {"SLAB1WAY", {}, {"CTSLAB.DOC"}, false, [] { return kvt::design::runSlabOneWay(); }},
      {"SLABDISC", {}, {"SLABC.DOC"}, false, [] { return kvt::design::runSlabDisc(); }},
      {"TANKFIX", {}, {"CFTANK.DOC"}, false,
       [] { return kvt::design::tanks::runCircularTank(kvt::design::tanks::BaseJoint::Fixed); }},
      {"TANKHING", {}, {"CTANK.DOC"}, false,
       [] { return kvt::design::tanks::runCircularTank(kvt::design::tanks::BaseJoint::Hinged); }},
      {"TANKOVHD", {}, {"OHTANK.DOC"}, false,
       [] { return kvt::design::tanks::runRectangularTank(false); }},
      {"TANKGRND", {}, {"UGTANK.DOC"}, false,
       [] { return kvt::design::tanks::runRectangularTank(true); }},
      {"SEISFORC", {}, {"EARTHLD.DOC"}, false,
       [] { return kvt::design::seismic::runSeismicForces(); }},
      {"WALLSHR", {}, {"SHWALL.DOC"}, false, [] { return kvt::design::seismic::runShearWall(); }},
      {"ELEVTANK", {}, {"INTZ.DOC"}, false, [] { return kvt::design::intz::runIntzTank(); }},
      {"FOOT2COL", {}, {"COMFOT.DOC"}, false, [] { return kvt::design::runCombinedFooting(); }},
      {"PILEGRP", {}, {"DSPILE.DOC"}, false, runPileGroupOfItsFile},
      {"RAFTFDN", {}, {"RAFT.DOC"}, false, [] { return kvt::design::runRaft(); }},
      {"RINGBEAM", {}, {"CBEAM.DOC"}, false, [] { return kvt::design::runRingBeam(); }},
      {"RECTBEAM", {}, {"DESBM.DOC"}, false, [] { return kvt::design::runRectBeam(); }},
      {"SHORTCOL", {}, {"COLUNM.DOC"}, false, [] { return kvt::design::runShortColumn(); }},
      {"TRUSSDES", {}, {"TRUSS.DOC"}, false, [] { return kvt::design::runTrussDesign(); }},
      {"WAISTSLB", {}, {"CTSLAB.DOC"}, false, [] { return kvt::design::runWaistSlab(); }},
  };
  return rows;
}

const EngineRow& chosen() {
  static const EngineRow* row = [] {
    const char* name = std::getenv("KVT_FUZZ_ENGINE");
    std::string known;
    for (const EngineRow& r : engines()) {
      if (name && r.name == std::string(name)) return &r;
      known += std::string(" ") + r.name;
    }
    std::fprintf(stderr, "set KVT_FUZZ_ENGINE to one of:%s\n", known.c_str());
    std::exit(2);
  }();
  return *row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const EngineRow& e = chosen();
  kvt::fuzz::runEngine(data, size, e.inputs, e.results, e.quotedReport, e.run);
  return 0;
}
