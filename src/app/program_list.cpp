#include "app/program_list.h"

#include <algorithm>
#include <cmath>

#include "app/engine_launch.h"
#include "app/shared_state.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

using Button = ui::CommandButton ProgramList::*;

// The steps of a launch that only some engine buttons take: the row's message before the
// launcher is minimised (M1), after (M3) or once the engine runs (M9); the section input set
// to work on its own (S); the hourglass while the engine starts (H).
enum Step : unsigned { M1 = 1, M3 = 2, M9 = 4, S = 8, H = 16 };

// What a launch sets besides the output code.
struct AlsoSets {
  runtime::Integer outputSubCode = 0;  // 0: outputSubCode is left alone
  runtime::Integer ProgramList::*runFlag = nullptr;
};
constexpr AlsoSets kNothingElse{0, nullptr};
constexpr AlsoSets subCode(runtime::Integer code) {
  return {code, nullptr};
}
constexpr AlsoSets runFlag(runtime::Integer ProgramList::*flag) {
  return {0, flag};
}

// One engine button: its caption, the steps it takes, its input forms in the order shown,
// the engine it starts and the output code it records.
struct EngineButton {
  Button control;
  const char* caption;
  unsigned steps;
  std::vector<std::string> inputForms;
  const char* engine;
  runtime::Integer outputCode;
  AlsoSets alsoSets;
  const char* message;  // shown at M1, M3 or M9
};

const char* const kFrameInputMessage =
    "create's input  for current or last executed 2d frame , flat slab frame (with "
    "rectangular/square section) ,folded plate file from  ANALYSIS  /  resaved existing file "
    "from DESIGN ";
const char* const kBeamInputMessage =
    "create's input for current or last executed continues beam file from  ANALYSIS / resaved "
    "existing file from DESIGN";
const char* const kTrussInputMessage =
    "create's input for current or last executed file for analysis of Truss/2d frame,flat slab  "
    "with non-rectangular section from ANALYSIS / resaved existing file from DESIGN (Note:- this "
    "program is to be run after program MINERT)";
const char* const kSlabLoadMessage =
    "Program 'load ' is to be executed only after program 'slab'(rectangular/square)";
const char* const kPileMessage =
    "Please click command **output** on programlist form to see result after carefully giving "
    "data on openscreen";

// The engine buttons, group by group as the launcher shows them.
// clang-format off
const EngineButton kEngineButtons[] = {
  {&ProgramList::Minertforcmd, "Calculate C.G / M.I", S | H, {"MINERTFRM"}, "SECPROP.EXE", 1, kNothingElse, nullptr},
  {&ProgramList::Inputforcmd, "2D Frame", M1, {}, "PREP2DF.EXE", 2, kNothingElse, kFrameInputMessage},
  {&ProgramList::Coninputcmd, "Continuous Beam", M1, {}, "PREPBEAM.EXE", 3, kNothingElse, kBeamInputMessage},
  {&ProgramList::Input1cmd, "2D Truss", M1, {"linkfrm"}, "PREPTRUS.EXE", 4, kNothingElse, kTrussInputMessage},
  {&ProgramList::Input3cmd, "3D Frame", 0, {"apmfrm", "ldfrm", "apmloadfrm"}, "PREP3DF.EXE", 5, kNothingElse, nullptr},
  {&ProgramList::APK12cmd, "Run Analysis", 0, {"conti2dfrm"}, "FRAME2D.EXE", 6, kNothingElse, nullptr},
  {&ProgramList::earthldcmd, "Earthquake Analysis", 0, {"earthldfrm"}, "SEISFORC.EXE", 8, kNothingElse, nullptr},
  {&ProgramList::APM1cmd, "Run Analysis", 0, {"ANAL3DFRM"}, "FRAME3D.EXE", 9, kNothingElse, nullptr},
  {&ProgramList::Slabprgcmd, "Rectangular", H, {"slabfrm"}, "SLABRECT.EXE", 10, subCode(10), nullptr},
  {&ProgramList::Slabccmd, "Circular", H, {"cslabfrm"}, "SLABDISC.EXE", 11, kNothingElse, nullptr},
  {&ProgramList::Flatcmd, "Flat E.F.M", 0, {"rtfrm"}, "EQFRAME.EXE", 12, kNothingElse, nullptr},
  {&ProgramList::CTslabcmd, "Continu. Slab", H, {"CTSLABFRM"}, "SLAB1WAY.EXE", 13, kNothingElse, nullptr},
  {&ProgramList::Command4, "Waist slab stair", H, {"CTSLABFRM"}, "WAISTSLB.EXE", 62, kNothingElse, nullptr},
  {&ProgramList::Loadforcmd, "Slab load --> Beam", M3, {}, "SLABTOBM.EXE", 14, kNothingElse, kSlabLoadMessage},
  {&ProgramList::Cbeamcmd, "Ring-Beam", H, {"cbeamfrm"}, "RINGBEAM.EXE", 16, kNothingElse, nullptr},
  {&ProgramList::Desbmcmd, "Rectangle beam", H, {"BEMFRM"}, "RECTBEAM.EXE", 15, subCode(15), nullptr},
  {&ProgramList::Columnprgcmd, "Short-Column", H, {"COLUMNFRM"}, "SHORTCOL.EXE", 19, kNothingElse, nullptr},
  {&ProgramList::Comforcmd, "Combine", H, {"CMFFRM", "comfotfrm"}, "FOOT2COL.EXE", 22, kNothingElse, nullptr},
  {&ProgramList::Despitecmd, "Friction-Piles", H | M9, {"pilefrm"}, "PILEGRP.EXE", 23, kNothingElse, kPileMessage},
  {&ProgramList::Rattcmd, "Raft-foundation", H, {"raftfrm"}, "RAFTFDN.EXE", 24, kNothingElse, nullptr},
  {&ProgramList::SHWallcmd, "Shear Wall design", H, {"RECTSHWALLFRM"}, "WALLSHR.EXE", 17, kNothingElse, nullptr},
  {&ProgramList::CTankcmd, "Circular base hinged", H, {"slabfrm", "CTANKFRM", "TANKFRM"}, "TANKHING.EXE", 25, kNothingElse, nullptr},
  {&ProgramList::CFTankcmd, "Circular base fixed", H, {"slabfrm", "CTANKFRM", "TANKFRM"}, "TANKFIX.EXE", 26, kNothingElse, nullptr},
  {&ProgramList::OHTankcmd, "Rectangle overhead", H, {"slabfrm", "CTANKFRM", "TANKFRM"}, "TANKOVHD.EXE", 27, kNothingElse, nullptr},
  {&ProgramList::UGtankcmd, "Rectangle U.Gtank", H, {"slabfrm", "CTANKFRM", "TANKFRM", "FOOTFRM"}, "TANKGRND.EXE", 28, kNothingElse, nullptr},
  {&ProgramList::Intzcmd, "Intz-tank", H, {"intzfrm"}, "ELEVTANK.EXE", 29, kNothingElse, nullptr},
  {&ProgramList::GenFoldcmd, "General", 0, {"genfoldfrm"}, "FOLDPLT.EXE", 31, runFlag(&ProgramList::generalRun), nullptr},
  {&ProgramList::Foldetcmd, "Foldct", 0, {}, "FOLDSTG2.EXE", 32, runFlag(&ProgramList::foldctRun), nullptr},
  {&ProgramList::MorthLitcmd, "NorthLight", 0, {"northlitfrm"}, "ZFOLD.EXE", 33, runFlag(&ProgramList::northLightRun), nullptr},
  {&ProgramList::ashellcmd, "Cylindrical-Shell", H, {"cshellfrm"}, "CYLSHELL.EXE", 30, kNothingElse, nullptr},
  {&ProgramList::Trussprgcmd, "2D-Truss", H, {}, "TRUSSDES.EXE", 35, kNothingElse, nullptr},
};
// clang-format on

// Runs one engine button's launch with the launcher as the window that gives way.
void launchFrom(ProgramList& launcher, const EngineButton& row) {
  EngineLaunch launch;
  launch.engine = row.engine;
  launch.outputCode = row.outputCode;
  launch.inputForms = row.inputForms;
  if (row.steps & M1) launch.messageBefore = row.message;
  if (row.steps & M3) launch.messageMinimised = row.message;
  if (row.steps & M9) launch.messageAfterStart = row.message;
  launch.resetSectionInput = (row.steps & S) != 0;
  launch.hourglass = (row.steps & H) != 0;
  launch.alsoSet = [&launcher, also = row.alsoSets] {
    if (also.outputSubCode != 0) outputRequest().outputSubCode = also.outputSubCode;
    if (also.runFlag) launcher.*also.runFlag = -1;
  };
  launchEngine(launcher, launch);
}

// The engine buttons that are part of the window but start nothing.
struct IdleEngineButton {
  Button control;
  const char* caption;
};
const IdleEngineButton kIdleEngineButtons[] = {
    {&ProgramList::Windloadcmd, "Windload Analysis"},
    {&ProgramList::Descolcmd, "Regular- Column"},
    {&ProgramList::DOmccmd, "Dome-slab"},
    {&ProgramList::RTWallcmd, "Cantilever-type"},
};

// How a calculator or page is opened: A puts the launcher out of the way while the form is
// open, B only restores the launcher afterwards, C touches nothing.
enum class Sequence { A, B, C };
struct PageButton {
  Button control;
  const char* form;
  Sequence sequence;
  ui::ShowMode mode = ui::vbModal;
};
const PageButton kPageButtons[] = {
    {&ProgramList::mintermcmd, "CONCRETESTEELSTRESSFRM", Sequence::A},
    {&ProgramList::SLABcmd, "SLABINFORMATIONFRM", Sequence::C},
    {&ProgramList::Command20, "YLINEFRM", Sequence::A},
    {&ProgramList::Command3, "FOLDEDSTAIRFRM", Sequence::A},
    {&ProgramList::Command21, "SLABGRAPHFRM", Sequence::A},
    {&ProgramList::Command27, "DDMFRM", Sequence::C},
    {&ProgramList::LOADcmd, "EFFECTIVEIFRM", Sequence::A},
    {&ProgramList::Command25, "LOADTRANSFERFRM", Sequence::B},
    {&ProgramList::BEAMcmd, "BEAMINFORMATIONFRM", Sequence::C},
    {&ProgramList::Command14, "TBEAMDOUBLYFRM", Sequence::A},
    {&ProgramList::Command13, "TBEAMFRM", Sequence::A},
    {&ProgramList::Command7, "BEAMGRAPHFRM", Sequence::A},
    {&ProgramList::Command8, "BEAMDOUBLYFRM", Sequence::A},
    {&ProgramList::COLUMNcmd, "COLUMNINFORMATIONFRM", Sequence::C},
    {&ProgramList::Command2, "DRAWINTERACTIONDIAGRAMFRM", Sequence::A},
    {&ProgramList::Command10, "BIAXIALCOLFRM", Sequence::A, ui::vbModeless},
    {&ProgramList::Command11, "slendercolfrm", Sequence::A, ui::vbModeless},
    {&ProgramList::Command23, "COLUMNTUTORIAL", Sequence::A},
    {&ProgramList::Command9, "PMDIAFRM", Sequence::A},
    {&ProgramList::Footingscmd, "FOOTINGINFORMATIONFRM", Sequence::C},
    {&ProgramList::Command6, "ECCENTRICFRM", Sequence::A},
    {&ProgramList::Command5, "INDIVIDUALFOOTINGFRM", Sequence::A, ui::vbModeless},
    {&ProgramList::Spreddcmd, "STRAPFOOTFRM", Sequence::A},
    {&ProgramList::Command24, "PILESBASICFRM", Sequence::C},
    {&ProgramList::Command15, "SHWALLANALYSISFRM", Sequence::A},
    {&ProgramList::Command12, "SHEARWALLFRM", Sequence::A},
    {&ProgramList::Command17, "STIRRUPLEGSFRM", Sequence::A},
    {&ProgramList::Command22, "CALCRACKWIDTHFRM", Sequence::A},
    {&ProgramList::WaterTankcmd, "WATERTANKINFORMATIONFRM", Sequence::C},
    {&ProgramList::FOLDEDPLATEScmd, "FOLDEDPLATEINFORMATIONFRM", Sequence::C},
    {&ProgramList::Command16, "RTWALLTUTORIALFRM", Sequence::A},
    {&ProgramList::TRUSScmd, "STEELSTRUCTUREFRM", Sequence::C, ui::vbModeless},
    {&ProgramList::Command18, "TORSIONALFRM", Sequence::A},
    {&ProgramList::Command19, "BONDSTRESSFRM", Sequence::A},
    {&ProgramList::Command1, "STEELDETAILFRM", Sequence::B},
    // Stays disabled on the launcher; its click shows the equivalent section all the same.
    {&ProgramList::Command26, "EQUISECTIONFRM", Sequence::C},
};

const char* const kFoldctFirstMessage =
    "Please Run Program -Foldct- first,than click command -OUTPUT- to get Out put";

bool hasChartReport(runtime::Integer code) {
  return code == 10 || code == 15 || code == 21;
}

// A control's rectangle in the coordinates of `frame`, whether it lies inside the frame or on
// the form over it.
ui::Rect inFrame(const ui::Frame& frame, const ui::Control& c) {
  ui::Rect r = c.rect();
  if (c.container() != &frame) {
    r.left -= frame.left();
    r.top -= frame.top();
  }
  return r;
}

}  // namespace

ProgramList::ProgramList()
    : ui::Form("ProgramList"),
      Frame1(*this, "Frame1", {120, 120, 3975, 975}),
      Frame2(*this, "Frame2", {120, 1080, 3975, 2175}),
      Frame3(*this, "Frame3", {120, 3360, 3975, 1815}),
      Frame4(*this, "Frame4", {120, 5280, 3975, 975}),
      Frame5(*this, "Frame5", {120, 6240, 3975, 2175}),
      Frame6(*this, "Frame6", {4200, 120, 3975, 975}),
      Frame7(*this, "Frame7", {4200, 1200, 3975, 1335}),
      Frame10(*this, "Frame10", {4200, 2640, 3975, 1335}),
      Frame11(*this, "Frame11", {4200, 4080, 3975, 2055}),
      Frame8(*this, "Frame8", {4200, 6240, 3975, 855}),
      Frame9(*this, "Frame9", {4200, 7200, 3975, 735}),
      Frame12(*this, "Frame12", {8280, 120, 3735, 2655}),
      Frame14(*this, "Frame14", {8280, 2880, 3735, 1695}),
      Frame13(*this, "Frame13", {8280, 4680, 3735, 735}),
      Frame15(*this, "Frame15", {8280, 5400, 3735, 975}),
      frame16(*this, "frame16", {8280, 6360, 3735, 735}),
      Frame17(*this, "Frame17", {8280, 7200, 3735, 735}),
      mintermcmd(*this, "mintermcmd", {240, 300, 1815, 615},
                 "Stress/Strain graph for concrete / steel"),
      Minertforcmd(*this, "Minertforcmd", {2160, 180, 1215, 615}, {}, &Frame1),
      Command26(*this, "Command26", {3480, 180, 375, 615}, "#", &Frame1),
      Inputcmd(*this, "Inputcmd", {240, 2040, 1455, 375}, "Create Input For"),
      Inputforcmd(*this, "Inputforcmd", {2295, 240, 1560, 375}, {}, &Frame2),
      Coninputcmd(*this, "Coninputcmd", {2415, 1800, 1560, 375}),
      Input1cmd(*this, "Input1cmd", {2415, 2280, 1560, 375}),
      Input3cmd(*this, "Input3cmd", {2415, 2760, 1560, 375}),
      Analysiscmd(*this, "Analysiscmd", {240, 4080, 1455, 375}, "2D Analysis"),
      APK12cmd(*this, "APK12cmd", {2295, 240, 1560, 375}, {}, &Frame3),
      Windloadcmd(*this, "Windloadcmd", {2295, 720, 1560, 375}, {}, &Frame3),
      earthldcmd(*this, "earthldcmd", {2295, 1200, 1560, 375}, {}, &Frame3),
      D3Analysiscmd(*this, "D3Analysiscmd", {120, 300, 1455, 375}, "3D Analysis", &Frame4),
      APM1cmd(*this, "APM1cmd", {2295, 300, 1560, 375}, {}, &Frame4),
      SLABcmd(*this, "SLABcmd", {120, 135, 1335, 285}, "Slab(click)", &Frame5),
      Command20(*this, "Command20", {120, 450, 2535, 285}, "Yeild line of slab", &Frame5),
      Command4(*this, "Command4", {120, 765, 2535, 285}, {}, &Frame5),
      Command3(*this, "Command3", {120, 1140, 2535, 285}, "Folded stair", &Frame5),
      Command21(*this, "Command21", {120, 1455, 2535, 645},
                "Graph for Moment co-oeff. for Rectangle slab which is supported on all side.",
                &Frame5),
      Slabprgcmd(*this, "Slabprgcmd", {2775, 135, 1080, 345}, {}, &Frame5),
      Slabccmd(*this, "Slabccmd", {2775, 540, 1080, 345}, {}, &Frame5),
      Flatcmd(*this, "Flatcmd", {2775, 945, 1080, 345}, {}, &Frame5),
      Command27(*this, "Command27", {2775, 1350, 1080, 345}, "Slab D.D.M", &Frame5),
      CTslabcmd(*this, "CTslabcmd", {2775, 1755, 1080, 345}, {}, &Frame5),
      LOADcmd(*this, "LOADcmd", {120, 180, 1815, 615}, "M.I-effective(deflection)", &Frame6),
      Loadforcmd(*this, "Loadforcmd", {2160, 180, 1215, 615}, {}, &Frame6),
      Command25(*this, "Command25", {3480, 180, 375, 615}, "#", &Frame6),
      BEAMcmd(*this, "BEAMcmd", {120, 150, 1815, 255}, "Beam(click)", &Frame7),
      Command14(*this, "Command14", {120, 435, 1815, 540}, " Design  Of Doubly reinforced T-beam  ",
                &Frame7),
      Cbeamcmd(*this, "Cbeamcmd", {120, 1005, 1815, 255}, {}, &Frame7),
      Command13(*this, "Command13", {2040, 150, 1815, 255}, "T-BEAM", &Frame7),
      Desbmcmd(*this, "Desbmcmd", {2040, 435, 1815, 255}, {}, &Frame7),
      Command7(*this, "Command7", {2040, 720, 1815, 255}, "Singly reinforced", &Frame7),
      Command8(*this, "Command8", {2040, 1005, 1815, 255}, "Doubly reinforced", &Frame7),
      COLUMNcmd(*this, "COLUMNcmd", {120, 150, 1815, 255}, "Column(click)", &Frame10),
      Command2(*this, "Command2", {120, 435, 1815, 255}, "Interaction Table", &Frame10),
      Command10(*this, "Command10", {120, 720, 1815, 255}, "Bi-Axial Column", &Frame10),
      Columnprgcmd(*this, "Columnprgcmd", {120, 1005, 1815, 255}, {}, &Frame10),
      Command11(*this, "Command11", {2040, 150, 1815, 255}, "Design Slender  Column", &Frame10),
      Descolcmd(*this, "Descolcmd", {2040, 435, 1815, 255}, {}, &Frame10),
      Command23(*this, "Command23", {2040, 720, 1815, 255}, "Tutorial", &Frame10),
      Command9(*this, "Command9", {2040, 1005, 1815, 255}, "Design I/T/H/L", &Frame10),
      Footingscmd(*this, "Footingscmd", {120, 930, 1215, 240}, "Footing(click)", &Frame11),
      Command6(*this, "Command6", {1695, 120, 1455, 240}, "Ecc. footing", &Frame11),
      Command5(*this, "Command5", {1695, 390, 1455, 240}, "Individual footing", &Frame11),
      Spreddcmd(*this, "Spreddcmd", {1695, 660, 1455, 240}, "Strap footing", &Frame11),
      Comforcmd(*this, "Comforcmd", {1695, 930, 1455, 240}, {}, &Frame11),
      Despitecmd(*this, "Despitecmd", {1695, 1200, 1455, 240}, {}, &Frame11),
      Command24(*this, "Command24", {3270, 1200, 375, 240}, "#", &Frame11),
      Label2(*this, "Label2", {1635, 1470, 2310, 195}, "On sandy,clayey, black cotton soil",
             &Frame11),
      Rattcmd(*this, "Rattcmd", {1695, 1710, 1455, 240}, {}, &Frame11),
      SHWallcmd(*this, "SHWallcmd", {120, 180, 1185, 495}, {}, &Frame8),
      Command15(*this, "Command15", {1365, 180, 1185, 495}, "Analysis", &Frame8),
      Command12(*this, "Command12", {2610, 180, 1185, 495}, "Empirical Method", &Frame8),
      DOmccmd(*this, "DOmccmd", {120, 150, 1185, 435}, {}, &Frame9),
      Command17(*this, "Command17", {1365, 150, 1185, 435}, "Stirrup analysis", &Frame9),
      Command22(*this, "Command22", {2610, 150, 1185, 435}, "Crack width ", &Frame9),
      WaterTankcmd(*this, "WaterTankcmd", {120, 1155, 1335, 495}, "Water Tank (click)", &Frame12),
      CTankcmd(*this, "CTankcmd", {1815, 255, 1800, 375}, {}, &Frame12),
      CFTankcmd(*this, "CFTankcmd", {1815, 735, 1800, 375}, {}, &Frame12),
      OHTankcmd(*this, "OHTankcmd", {1815, 1215, 1800, 375}, {}, &Frame12),
      UGtankcmd(*this, "UGtankcmd", {1815, 1695, 1800, 375}, {}, &Frame12),
      Intzcmd(*this, "Intzcmd", {1815, 2175, 1800, 375}, {}, &Frame12),
      FOLDEDPLATEScmd(*this, "FOLDEDPLATEScmd", {120, 660, 1335, 495}, "Folded Plates(click)",
                      &Frame14),
      GenFoldcmd(*this, "GenFoldcmd", {1815, 240, 1095, 375}, {}, &Frame14),
      Foldetcmd(*this, "Foldetcmd", {1815, 720, 1095, 375}, {}, &Frame14),
      MorthLitcmd(*this, "MorthLitcmd", {1815, 1200, 1095, 375}, {}, &Frame14),
      SHELLcmd(*this, "SHELLcmd", {120, 180, 1335, 375}, "Shell", &Frame13),
      ashellcmd(*this, "ashellcmd", {1815, 180, 1800, 375}, {}, &Frame13),
      RetainingWallcmd(*this, "RetainingWallcmd", {120, 315, 1335, 345}, "Retaining Wall",
                       &Frame15),
      RTWallcmd(*this, "RTWallcmd", {1815, 120, 1800, 345}, {}, &Frame15),
      Command16(*this, "Command16", {1815, 540, 1800, 345}, "Tutorial", &Frame15),
      TRUSScmd(*this, "TRUSScmd", {120, 180, 1335, 375}, "2D-Truss(click)", &frame16),
      Trussprgcmd(*this, "Trussprgcmd", {1815, 180, 1800, 375}, {}, &frame16),
      Command18(*this, "Command18", {120, 180, 1695, 375}, "Torsion-->Shear", &Frame17),
      Command19(*this, "Command19", {1935, 180, 1695, 375}, "Bond/Shear stress", &Frame17),
      outputbtn(*this, "outputbtn", {5760, 8040, 1695, 495}, "Output"),
      chartbtn(*this, "chartbtn", {7800, 8040, 1695, 495}, "Chart"),
      Command1(*this, "Command1", {9840, 8040, 1575, 495}, "Standard Detail"),
      Label1(*this, "Label1", {120, 8520, 5415, 495},
             " (Note:- Possible values of FY = 415/500  N/mm2). "),
      Label3(*this, "Label3", {5640, 8640, 6735, 255},
             "Note:-If u do not find cruser focus on the opened form then click the minimized "
             "-Design form-.") {
  setCaption("ProgramList (please read Tool-Tips bringing the arrow on the Command buttons)");
  setClientSize(12480, 9030);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBorderStyle(ui::BorderStyle::Sizable);
  setMinButton(true);
  setMaxButton(true);

  mintermcmd.setToolTipText("Shows design curve for material concrete and steel.");
  Minertforcmd.setToolTipText("To Find C.G/M.I of object. ");
  Command26.setToolTipText("Find equivalent rectangular section.");
  Inputcmd.setToolTipText("Program to give database input for analysis");
  Inputforcmd.setToolTipText(
      "create's input  for current 2d frame , flat slab frame (with rectangular/square section) "
      ",folded plate/waist slab staircase file from \" ANALYSIS \" / \" resaved existing file "
      "from DESIGN\" ");
  Coninputcmd.setToolTipText(
      "create's input for current continuous beam file from \" ANALYSIS\" / \"resaved existing "
      "file from DESIGN\"");
  Input1cmd.setToolTipText(
      "create's input for current file for analysis of Truss/2d frame,flat slab  with "
      "non-rectangular section from \"ANALYSIS\" / \"resaved existing file from DESIGN\" (Note:- "
      "this program is to be run after program \"C.G/M.I\")");
  Input3cmd.setToolTipText("create's input for \"ANALYSIS of 3D Frame\"");
  Analysiscmd.setToolTipText("2D Frame/Continous beam/Truss with fixed joints Analysis program");
  APK12cmd.setToolTipText(" Analysis For 2D FRAME/CONTINUOUS BEAM/2D TRUSS/waist slab staircase.");
  Windloadcmd.setToolTipText("calculate's  windload");
  earthldcmd.setToolTipText("calculate's earth quake load");
  D3Analysiscmd.setToolTipText("program fo 3D Analysis");
  APM1cmd.setToolTipText("Analysis for 3D frame");
  SLABcmd.setToolTipText("program for various type of slab ");
  Command20.setToolTipText("Calculate collapse load of slab by yeild line method.");
  Command4.setToolTipText(
      "First run 2D analysis on Analysis form and then use this command for design of waist slab "
      "staircase.");
  Command3.setToolTipText("Design of folded stair-case.");
  Slabprgcmd.setToolTipText("Rectangular Slab");
  Slabccmd.setToolTipText("circular slab");
  Flatcmd.setToolTipText(
      "Equivalent Method for Flat Slab.(To be run after giving frame data to \"2D frame\" on "
      "Analysis command)");
  Command27.setToolTipText("Direct design method for Flat slab");
  CTslabcmd.setToolTipText(
      "For one way continuous slab.(To be run after giving frame data to \"Continuous beam\" on "
      "Analysis command)");
  LOADcmd.setToolTipText("program for calculation of I-effective for finding deflection of beam.");
  Loadforcmd.setToolTipText(
      "gives the magnitude of load distribution from slab to beam (Note:- this program is to be "
      "run after program \"Rectangular  slab\")");
  Command25.setToolTipText("Figure showing transfer of load from slab to beam");
  BEAMcmd.setToolTipText("Information for Rectangular/Ring beam.");
  Command14.setToolTipText("Design of T-Beam(doubly reinforced)");
  Cbeamcmd.setToolTipText("for ring beam  supported on columns");
  Command13.setToolTipText("Design of T-Beam(individual)");
  Desbmcmd.setToolTipText(
      "Design for rectangular Beam,for the current 2d frame/3D frame(with "
      "rectangular/non-rectangular section) ");
  Command7.setToolTipText(
      "Shows Mu/bd2 vs Pt graph for a singly reinforced rectangle beam(individual)");
  Command8.setToolTipText("Design of Doubly reinforced beam (balanced rectangle section)");
  COLUMNcmd.setToolTipText("Basic information regarding column under compression and tension ");
  Command2.setToolTipText("Analysis of rectangular column with equally spaced bars.");
  Command10.setToolTipText("Design of biaxial column.");
  Columnprgcmd.setToolTipText(
      "Design for Short and Axially  loaded column,for the current 2d frame(with rectangular or "
      "non-rectangular section)/flat slab frame ");
  Command11.setToolTipText("Slender column");
  Descolcmd.setToolTipText(
      "Design for column in General,for current 2d frame/3D frame(with rectangular or "
      "non-rectangular section)/flat slab frame");
  Command23.setToolTipText("COLUMN TUTORIAL.");
  Command9.setToolTipText("Analysis of various section of column");
  Footingscmd.setToolTipText("program for Desing of footing(sqaure/Rectnangular)");
  Command6.setToolTipText("Design of eccentric footing.");
  Command5.setToolTipText(
      "Design and cost estimation of individual isolated footing or for all isolated footings of "
      "the last executed 2d frame.");
  Spreddcmd.setToolTipText("Design of strap footing");
  Comforcmd.setToolTipText("Design for combine Footing with two columns on inverted T-Beam");
  Despitecmd.setToolTipText("Design Pile and Pile Cap.");
  Command24.setToolTipText("Basic explaination.");
  Rattcmd.setToolTipText("Raft Footing");
  SHWallcmd.setToolTipText("Rectangular shear wall");
  Command15.setToolTipText("Analysis of lift pit r.c.c wall");
  Command12.setToolTipText(
      "Design of r.c.c wall with no lateral force perpendicular to it's plane.");
  DOmccmd.setToolTipText("Dome");
  Command17.setToolTipText("Graph shear vs spacing.");
  Command22.setToolTipText(
      "Program to calculate probable maximum crack width of a rectangular section.");
  WaterTankcmd.setToolTipText("program for Design of water tanks");
  CTankcmd.setToolTipText(
      "Design Of Circular tank Container(only) with base hinge and carring triangular load on "
      "wall.(IS:-3370,PART-4,1967)");
  CFTankcmd.setToolTipText(
      "Design Of Circualr Tank Container(only) with Base Fix and carring triangular load on "
      "wall.(IS:-3370,PART-4,1967)");
  OHTankcmd.setToolTipText("Rectangular Overhead Watertank of a building.");
  UGtankcmd.setToolTipText("Rectangualr under ground water tank of a building.");
  Intzcmd.setToolTipText("IntZ tank for capacity of 3,00,000 liter or more.");
  FOLDEDPLATEScmd.setToolTipText("program for continues symmetrical folded plates(Analysis only)");
  GenFoldcmd.setToolTipText(
      "Analysis For General symmetrical  And Simplysupported Folded plates. (To be run after "
      "program \"2d-frame\" on Analysis form)");
  Foldetcmd.setToolTipText("program in continuation with General/Northlight program");
  MorthLitcmd.setToolTipText(
      "Analysis for \"Z\"  type Northlight Frame.  (To be run after program \"2d-frame\" on "
      "Analysis form)");
  SHELLcmd.setToolTipText(
      "program for Analysis of continues cylinrdical shell with feather  edge beam (analysis "
      "only)");
  ashellcmd.setToolTipText(
      "Analysis for Simply Supported Cylindrical shell with feather edge beam ");
  RTWallcmd.setToolTipText("for Cantilever type retaining wall.");
  Command16.setToolTipText("Detail work sheet for calculation of cantilever type retaining wall.");
  TRUSScmd.setToolTipText("program for design of truss with fix joints.");
  Trussprgcmd.setToolTipText("for Design of truss with fix joints.");
  Command18.setToolTipText("Calculation of equivalent shear and moment due to torsion.");
  Command19.setToolTipText("Calculate bond / one way and punching shear stress for concrete.");
  outputbtn.setToolTipText("Shows Output For The Current Program Opened");
  chartbtn.setToolTipText("shows result for slab/beam/footing in chart form");
  Command1.setToolTipText("Show standard steel detailing for beam column.");

  outputbtn.setFont(ui::Font{"MS Sans Serif", 12, true});
  chartbtn.setFont(ui::Font{"MS Sans Serif", 12, true});
  Command1.setFont(ui::Font{"MS Sans Serif", 8.25, true});

  for (const IdleEngineButton& b : kIdleEngineButtons) {
    (this->*b.control).setCaption(b.caption);
    (this->*b.control).setEnabled(false);
  }
  Command26.setEnabled(false);

  for (const EngineButton& row : kEngineButtons) {
    ui::CommandButton& button = this->*row.control;
    button.setCaption(row.caption);
    button.Click = [this, &row] { launchFrom(*this, row); };
  }
  for (const PageButton& page : kPageButtons) {
    (this->*page.control).Click = [this, &page] {
      switch (page.sequence) {
        case Sequence::A:
          showCalculator(page.form, page.mode);
          break;
        case Sequence::B:
          showPageThenRestore(page.form);
          break;
        case Sequence::C:
          showPage(page.form, page.mode);
          break;
      }
    };
  }
  outputbtn.Click = [this] { outputbtn_Click(); };
  chartbtn.Click = [this] { chartbtn_Click(); };

  // Decoration: the separators in Frame1 and Frame6, the link between the two stair programs,
  // and each group's tree (header, spine, a branch to each element).
  drawLine(Frame1, 2040, 120, 2040, 855);
  drawTree(Frame2, Inputcmd, {&Inputforcmd, &Coninputcmd, &Input1cmd, &Input3cmd});
  drawTree(Frame3, Analysiscmd, {&APK12cmd, &Windloadcmd, &earthldcmd});
  drawTree(Frame4, D3Analysiscmd, {&APM1cmd});
  drawLine(Frame5, 1387, 1050, 1387, 1140);
  drawLine(Frame6, 2040, 120, 2040, 855);
  drawTree(Frame11, Footingscmd,
           {&Command6, &Command5, &Spreddcmd, &Comforcmd, &Despitecmd, &Rattcmd});
  drawArrow(Frame11, 1515, 1567, 1605, 1567);  // to the soils the piles are meant for
  drawTree(Frame12, WaterTankcmd, {&CTankcmd, &CFTankcmd, &OHTankcmd, &UGtankcmd, &Intzcmd});
  drawTree(Frame14, FOLDEDPLATEScmd, {&GenFoldcmd, &Foldetcmd, &MorthLitcmd});
  drawTree(Frame13, SHELLcmd, {&ashellcmd});
  drawTree(Frame15, RetainingWallcmd, {&RTWallcmd, &Command16});
  drawTree(frame16, TRUSScmd, {&Trussprgcmd});

  // The north-light profile (two saw-tooth bays) that the "NorthLight" program analyses.
  drawLine(Frame14, 3060, 960, 3060, 480);
  drawLine(Frame14, 3060, 480, 3330, 960);
  drawLine(Frame14, 3330, 960, 3330, 480);
  drawLine(Frame14, 3330, 480, 3600, 960);
  drawArrow(Frame14, 2910, 1387, 3195, 1035);
}

void ProgramList::drawLine(ui::Frame& frame, double x1, double y1, double x2, double y2) {
  std::string name = "Line" + std::to_string(lines_.size() + 1);
  lines_.push_back(std::make_unique<ui::Line>(*this, name, x1, y1, x2, y2, &frame));
}

void ProgramList::drawArrow(ui::Frame& frame, double x1, double y1, double x2, double y2) {
  drawLine(frame, x1, y1, x2, y2);
  constexpr double kHead = 90, kSpread = 0.5;  // length and half-angle (radians) of the head
  double back = std::atan2(y1 - y2, x1 - x2);
  for (double side : {-kSpread, kSpread})
    drawLine(frame, x2, y2, std::round(x2 + kHead * std::cos(back + side)),
             std::round(y2 + kHead * std::sin(back + side)));
}

void ProgramList::drawTree(ui::Frame& frame, const ui::Control& header,
                           std::initializer_list<const ui::Control*> leaves) {
  ui::Rect h = inFrame(frame, header);
  double hx = h.left + h.width, hy = h.top + h.height / 2;
  if (leaves.size() == 1) {
    ui::Rect l = inFrame(frame, **leaves.begin());
    drawLine(frame, hx, hy, l.left, hy);
    return;
  }
  double leafLeft = inFrame(frame, **leaves.begin()).left;
  double spine = (hx + leafLeft) / 2;
  double top = hy, bottom = hy;
  drawLine(frame, hx, hy, spine, hy);
  for (const ui::Control* leaf : leaves) {
    ui::Rect l = inFrame(frame, *leaf);
    double y = l.top + l.height / 2;
    drawLine(frame, spine, y, l.left, y);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  drawLine(frame, spine, top, spine, bottom);
}

void ProgramList::Form_Load() {
  loadProgramIcon();
  chartbtn.setVisible(false);
  outputRequest().showChart = 0;
  generalRun = 0;
  foldctRun = 0;
}

void ProgramList::showCalculator(const std::string& form, ui::ShowMode mode) {
  setWindowState(ui::WindowState::Minimized);
  ui::app().setMousePointer(ui::vbHourglass);
  ui::app().setMousePointer(ui::vbDefault);
  ui::forms().show(form, mode, this);
  setWindowState(ui::WindowState::Normal);
}

void ProgramList::showPageThenRestore(const std::string& form) {
  ui::forms().show(form, ui::vbModal, this);
  setWindowState(ui::WindowState::Normal);
}

void ProgramList::showPage(const std::string& form, ui::ShowMode mode) {
  ui::forms().show(form, mode, this);
}

void ProgramList::outputbtn_Click() {
  bool foldctPending =
      (generalRun == -1 && foldctRun == 0) || (northLightRun == -1 && foldctRun == 0);
  if (foldctPending) {
    ui::MsgBox(kFoldctFirstMessage, ui::vbOKOnly);
  } else {
    if (hasChartReport(outputRequest().outputSelector)) {
      chartbtn.setVisible(true);
      outputRequest().showChart = 0;
    }
    ui::forms().show("frmMain", ui::vbModeless);
    outputRequest().showChart = -1;
    generalRun = 0;
    northLightRun = 0;
    foldctRun = 0;
  }
  setWindowState(ui::WindowState::Normal);
}

void ProgramList::chartbtn_Click() {
  outputRequest().showChart = -1;
  ui::forms().show("frmMain", ui::vbModeless);
  outputRequest().showChart = 0;
  chartbtn.setVisible(false);
  setWindowState(ui::WindowState::Normal);
}

}  // namespace kvt
