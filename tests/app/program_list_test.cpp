// The program launcher: its layout, its engine buttons, the calculator and page buttons, and
// "Output" and "Chart" with the folded-plate run flags.
#include "app/program_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "host/engine_table.h"
#include "runtime/text.h"
#include "suite.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/headless/headless.h"
#include "viewer/output_codes.h"

namespace kvt {
namespace {

using testing::Suite;

const char* stateName(ui::WindowState s) {
  switch (s) {
    case ui::WindowState::Minimized:
      return "Minimized";
    case ui::WindowState::Maximized:
      return "Maximized";
    default:
      return "Normal";
  }
}

// The headless window system, also noting in the journal each change of the launcher's window
// state, of the screen pointer and each message box, so that one list gives the order of
// everything a click did.
class Traced : public ui::headless::Backend {
 public:
  void formChanged(ui::Form& f, ui::Prop p) override {
    if (p == ui::Prop::Style && f.name() == "ProgramList")
      ui::app().note(std::string("window ") + stateName(f.windowState()));
    Backend::formChanged(f, p);
  }
  void setMousePointer(int p) override {
    ui::app().note(p == ui::vbHourglass ? std::string("pointer hourglass")
                   : p == ui::vbDefault ? std::string("pointer default")
                                        : "pointer " + std::to_string(p));
  }
  int msgBox(const ui::MsgBoxRequest& r) override {
    ui::app().note("MsgBox " + r.prompt);
    return Backend::msgBox(r);
  }
};

// The launcher open in its normal window, with every engine in the working folder unless told
// otherwise.
class Launcher {
 public:
  explicit Launcher(bool withEngines = true) {
    ui::app().setBackend(&ui);
    s.drive().makeFolder("C:\\KVT");
    // The working files the start lays down, the reports the output buttons open among them.
    ui::Form* start = ui::forms().find("flashform");
    start->Load();
    start->Unload();
    for (const char* report : {"C:\\KVT\\GenFold.DOC", "C:\\KVT\\NorthLit.DOC"})
      s.drive().write(report, "");
    if (withEngines) s.installAllEngines();
    f = &s.form<ProgramList>("ProgramList");
    f->Show();
    ui::app().clearJournal();
  }
  ~Launcher() {
    ui.allowUnscriptedMsgBoxes(true);
    ui::app().setBackend(&s.ui());
  }

  ui::CommandButton& button(const std::string& name) {
    auto* b = dynamic_cast<ui::CommandButton*>(f->controlNamed(name));
    if (!b) throw std::logic_error("no button " + name);
    return *b;
  }
  void click(const std::string& name) { ui.click(button(name)); }
  void reopen() {
    ui.closeBox(*f);
    f->Show();
  }
  // What the suite did since the journal was last cleared: window states, pointer, messages,
  // forms shown and engines started. A form not built yet counts as shown, without its notice.
  std::vector<std::string> trace() const {
    static const std::vector<std::string> kept{"window ", "pointer ", "MsgBox ",
                                               "show ",   "start ",   "engine not started"};
    std::vector<std::string> r;
    for (std::string e : ui::app().journal()) {
      bool keep = false;
      for (const auto& k : kept) keep = keep || e.rfind(k, 0) == 0;
      if (!keep || ui::FormRegistry::isNotBuiltText(e.substr(e.find(' ') + 1))) continue;
      const std::string notBuilt = " (not built)";
      if (e.size() > notBuilt.size() &&
          e.compare(e.size() - notBuilt.size(), notBuilt.size(), notBuilt) == 0)
        e.resize(e.size() - notBuilt.size());
      r.push_back(e);
    }
    return r;
  }
  void startTrace() { ui::app().clearJournal(); }

  Suite s;
  Traced ui;
  ProgramList* f = nullptr;
};

OutputRequest& request() {
  return outputRequest();
}

// ---- layout -------------------------------------------------------------------------------

struct FrameRow {
  const char* name;
  double left, top, width, height;
};
const FrameRow kFrames[] = {
    {"Frame1", 120, 120, 3975, 975},     {"Frame2", 120, 1080, 3975, 2175},
    {"Frame3", 120, 3360, 3975, 1815},   {"Frame4", 120, 5280, 3975, 975},
    {"Frame5", 120, 6240, 3975, 2175},   {"Frame6", 4200, 120, 3975, 975},
    {"Frame7", 4200, 1200, 3975, 1335},  {"Frame10", 4200, 2640, 3975, 1335},
    {"Frame11", 4200, 4080, 3975, 2055}, {"Frame8", 4200, 6240, 3975, 855},
    {"Frame9", 4200, 7200, 3975, 735},   {"Frame12", 8280, 120, 3735, 2655},
    {"Frame14", 8280, 2880, 3735, 1695}, {"Frame13", 8280, 4680, 3735, 735},
    {"Frame15", 8280, 5400, 3735, 975},  {"frame16", 8280, 6360, 3735, 735},
    {"Frame17", 8280, 7200, 3735, 735},
};

// Every button: its group ("" for the bottom row), caption and tool-tip.
struct ButtonRow {
  const char* group;
  const char* control;
  const char* caption;
  const char* toolTip;
};
const ButtonRow kButtons[] = {
    {"Frame1", "mintermcmd", "Stress/Strain graph for concrete / steel",
     "Shows design curve for material concrete and steel."},
    {"Frame1", "Minertforcmd", "Calculate C.G / M.I", "To Find C.G/M.I of object. "},
    {"Frame1", "Command26", "#", "Find equivalent rectangular section."},
    {"Frame2", "Inputcmd", "Create Input For", "Program to give database input for analysis"},
    {"Frame2", "Inputforcmd", "2D Frame",
     "create's input  for current 2d frame , flat slab frame (with rectangular/square section) "
     ",folded plate/waist slab staircase file from \" ANALYSIS \" / \" resaved existing file from "
     "DESIGN\" "},
    {"Frame2", "Coninputcmd", "Continuous Beam",
     "create's input for current continuous beam file from \" ANALYSIS\" / \"resaved existing file "
     "from DESIGN\""},
    {"Frame2", "Input1cmd", "2D Truss",
     "create's input for current file for analysis of Truss/2d frame,flat slab  with "
     "non-rectangular section from \"ANALYSIS\" / \"resaved existing file from DESIGN\" (Note:- "
     "this program is to be run after program \"C.G/M.I\")"},
    {"Frame2", "Input3cmd", "3D Frame", "create's input for \"ANALYSIS of 3D Frame\""},
    {"Frame3", "Analysiscmd", "2D Analysis",
     "2D Frame/Continous beam/Truss with fixed joints Analysis program"},
    {"Frame3", "APK12cmd", "Run Analysis",
     " Analysis For 2D FRAME/CONTINUOUS BEAM/2D TRUSS/waist slab staircase."},
    {"Frame3", "Windloadcmd", "Windload Analysis", "calculate's  windload"},
    {"Frame3", "earthldcmd", "Earthquake Analysis", "calculate's earth quake load"},
    {"Frame4", "D3Analysiscmd", "3D Analysis", "program fo 3D Analysis"},
    {"Frame4", "APM1cmd", "Run Analysis", "Analysis for 3D frame"},
    {"Frame5", "SLABcmd", "Slab(click)", "program for various type of slab "},
    {"Frame5", "Command20", "Yeild line of slab",
     "Calculate collapse load of slab by yeild line method."},
    {"Frame5", "Command4", "Waist slab stair",
     "First run 2D analysis on Analysis form and then use this command for design of waist slab "
     "staircase."},
    {"Frame5", "Command3", "Folded stair", "Design of folded stair-case."},
    {"Frame5", "Command21",
     "Graph for Moment co-oeff. for Rectangle slab which is supported on all side.", ""},
    {"Frame5", "Slabprgcmd", "Rectangular", "Rectangular Slab"},
    {"Frame5", "Slabccmd", "Circular", "circular slab"},
    {"Frame5", "Flatcmd", "Flat E.F.M",
     "Equivalent Method for Flat Slab.(To be run after giving frame data to \"2D frame\" on "
     "Analysis command)"},
    {"Frame5", "Command27", "Slab D.D.M", "Direct design method for Flat slab"},
    {"Frame5", "CTslabcmd", "Continu. Slab",
     "For one way continuous slab.(To be run after giving frame data to \"Continuous beam\" on "
     "Analysis command)"},
    {"Frame6", "LOADcmd", "M.I-effective(deflection)",
     "program for calculation of I-effective for finding deflection of beam."},
    {"Frame6", "Loadforcmd", "Slab load --> Beam",
     "gives the magnitude of load distribution from slab to beam (Note:- this program is to be run "
     "after program \"Rectangular  slab\")"},
    {"Frame6", "Command25", "#", "Figure showing transfer of load from slab to beam"},
    {"Frame7", "BEAMcmd", "Beam(click)", "Information for Rectangular/Ring beam."},
    {"Frame7", "Command14", " Design  Of Doubly reinforced T-beam  ",
     "Design of T-Beam(doubly reinforced)"},
    {"Frame7", "Cbeamcmd", "Ring-Beam", "for ring beam  supported on columns"},
    {"Frame7", "Command13", "T-BEAM", "Design of T-Beam(individual)"},
    {"Frame7", "Desbmcmd", "Rectangle beam",
     "Design for rectangular Beam,for the current 2d frame/3D frame(with "
     "rectangular/non-rectangular section) "},
    {"Frame7", "Command7", "Singly reinforced",
     "Shows Mu/bd2 vs Pt graph for a singly reinforced rectangle beam(individual)"},
    {"Frame7", "Command8", "Doubly reinforced",
     "Design of Doubly reinforced beam (balanced rectangle section)"},
    {"Frame10", "COLUMNcmd", "Column(click)",
     "Basic information regarding column under compression and tension "},
    {"Frame10", "Command2", "Interaction Table",
     "Analysis of rectangular column with equally spaced bars."},
    {"Frame10", "Command10", "Bi-Axial Column", "Design of biaxial column."},
    {"Frame10", "Columnprgcmd", "Short-Column",
     "Design for Short and Axially  loaded column,for the current 2d frame(with rectangular or "
     "non-rectangular section)/flat slab frame "},
    {"Frame10", "Command11", "Design Slender  Column", "Slender column"},
    {"Frame10", "Descolcmd", "Regular- Column",
     "Design for column in General,for current 2d frame/3D frame(with rectangular or "
     "non-rectangular section)/flat slab frame"},
    {"Frame10", "Command23", "Tutorial", "COLUMN TUTORIAL."},
    {"Frame10", "Command9", "Design I/T/H/L", "Analysis of various section of column"},
    {"Frame11", "Footingscmd", "Footing(click)",
     "program for Desing of footing(sqaure/Rectnangular)"},
    {"Frame11", "Command6", "Ecc. footing", "Design of eccentric footing."},
    {"Frame11", "Command5", "Individual footing",
     "Design and cost estimation of individual isolated footing or for all isolated footings of "
     "the last executed 2d frame."},
    {"Frame11", "Spreddcmd", "Strap footing", "Design of strap footing"},
    {"Frame11", "Comforcmd", "Combine",
     "Design for combine Footing with two columns on inverted T-Beam"},
    {"Frame11", "Despitecmd", "Friction-Piles", "Design Pile and Pile Cap."},
    {"Frame11", "Command24", "#", "Basic explaination."},
    {"Frame11", "Rattcmd", "Raft-foundation", "Raft Footing"},
    {"Frame8", "SHWallcmd", "Shear Wall design", "Rectangular shear wall"},
    {"Frame8", "Command15", "Analysis", "Analysis of lift pit r.c.c wall"},
    {"Frame8", "Command12", "Empirical Method",
     "Design of r.c.c wall with no lateral force perpendicular to it's plane."},
    {"Frame9", "DOmccmd", "Dome-slab", "Dome"},
    {"Frame9", "Command17", "Stirrup analysis", "Graph shear vs spacing."},
    {"Frame9", "Command22", "Crack width ",
     "Program to calculate probable maximum crack width of a rectangular section."},
    {"Frame12", "WaterTankcmd", "Water Tank (click)", "program for Design of water tanks"},
    {"Frame12", "CTankcmd", "Circular base hinged",
     "Design Of Circular tank Container(only) with base hinge and carring triangular load on "
     "wall.(IS:-3370,PART-4,1967)"},
    {"Frame12", "CFTankcmd", "Circular base fixed",
     "Design Of Circualr Tank Container(only) with Base Fix and carring triangular load on "
     "wall.(IS:-3370,PART-4,1967)"},
    {"Frame12", "OHTankcmd", "Rectangle overhead", "Rectangular Overhead Watertank of a building."},
    {"Frame12", "UGtankcmd", "Rectangle U.Gtank",
     "Rectangualr under ground water tank of a building."},
    {"Frame12", "Intzcmd", "Intz-tank", "IntZ tank for capacity of 3,00,000 liter or more."},
    {"Frame14", "FOLDEDPLATEScmd", "Folded Plates(click)",
     "program for continues symmetrical folded plates(Analysis only)"},
    {"Frame14", "GenFoldcmd", "General",
     "Analysis For General symmetrical  And Simplysupported Folded plates. (To be run after "
     "program \"2d-frame\" on Analysis form)"},
    {"Frame14", "Foldetcmd", "Foldct", "program in continuation with General/Northlight program"},
    {"Frame14", "MorthLitcmd", "NorthLight",
     "Analysis for \"Z\"  type Northlight Frame.  (To be run after program \"2d-frame\" on "
     "Analysis form)"},
    {"Frame13", "SHELLcmd", "Shell",
     "program for Analysis of continues cylinrdical shell with feather  edge beam (analysis only)"},
    {"Frame13", "ashellcmd", "Cylindrical-Shell",
     "Analysis for Simply Supported Cylindrical shell with feather edge beam "},
    {"Frame15", "RetainingWallcmd", "Retaining Wall", ""},
    {"Frame15", "RTWallcmd", "Cantilever-type", "for Cantilever type retaining wall."},
    {"Frame15", "Command16", "Tutorial",
     "Detail work sheet for calculation of cantilever type retaining wall."},
    {"frame16", "TRUSScmd", "2D-Truss(click)", "program for design of truss with fix joints."},
    {"frame16", "Trussprgcmd", "2D-Truss", "for Design of truss with fix joints."},
    {"Frame17", "Command18", "Torsion-->Shear",
     "Calculation of equivalent shear and moment due to torsion."},
    {"Frame17", "Command19", "Bond/Shear stress",
     "Calculate bond / one way and punching shear stress for concrete."},
    {"", "outputbtn", "Output", "Shows Output For The Current Program Opened"},
    {"", "chartbtn", "Chart", "shows result for slab/beam/footing in chart form"},
    {"", "Command1", "Standard Detail", "Show standard steel detailing for beam column."},
};

// On the form itself, over their group's frame.
const std::set<std::string> kOnTheForm{"mintermcmd", "Inputcmd",  "Coninputcmd",
                                       "Input1cmd",  "Input3cmd", "Analysiscmd"};
const std::set<std::string> kDisabled{"Command26", "Windloadcmd", "Descolcmd", "DOmccmd",
                                      "RTWallcmd"};

ui::Rect onForm(const ui::Control& c) {
  ui::Rect r = c.rect();
  if (const ui::Control* box = c.container()) {
    r.left += box->left();
    r.top += box->top();
  }
  return r;
}

bool inside(const ui::Rect& inner, const ui::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(ProgramList, IsASizableCentredWindowWithItsIconAndCaption) {
  Launcher l;
  EXPECT_EQ(l.f->caption(),
            "ProgramList (please read Tool-Tips bringing the arrow on the Command buttons)");
  EXPECT_EQ(l.f->clientWidth(), 12480);
  EXPECT_EQ(l.f->clientHeight(), 9030);
  EXPECT_EQ(l.f->startUpPosition(), ui::StartUpPosition::CenterScreen);
  EXPECT_EQ(l.f->borderStyle(), ui::BorderStyle::Sizable);
  EXPECT_TRUE(l.f->minButton());
  EXPECT_TRUE(l.f->maxButton());
  EXPECT_TRUE(l.f->controlBox());
  EXPECT_NE(l.f->icon(), nullptr);
}

TEST(ProgramList, EveryButtonStandsInItsGroupWithItsCaptionAndToolTip) {
  Launcher l;
  int buttons = 0, frames = 0, labels = 0;
  for (ui::Control* c : l.f->controls()) {
    buttons += c->kind() == ui::ControlKind::CommandButton;
    frames += c->kind() == ui::ControlKind::Frame;
    labels += c->kind() == ui::ControlKind::Label;
  }
  EXPECT_EQ(buttons, 78);
  EXPECT_EQ(frames, 17);
  EXPECT_EQ(labels, 3);
  EXPECT_EQ(std::size(kButtons), 78u);

  for (const FrameRow& row : kFrames) {
    SCOPED_TRACE(row.name);
    auto* frame = dynamic_cast<ui::Frame*>(l.f->controlNamed(row.name));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->caption(), "");
    EXPECT_EQ(frame->rect(), (ui::Rect{row.left, row.top, row.width, row.height}));
    EXPECT_EQ(frame->container(), nullptr);
  }
  for (const ButtonRow& row : kButtons) {
    SCOPED_TRACE(row.control);
    ui::CommandButton& b = l.button(row.control);
    EXPECT_EQ(b.caption(), row.caption);
    EXPECT_EQ(b.toolTipText(), row.toolTip);
    EXPECT_EQ(b.enabled(), !kDisabled.count(row.control));
    EXPECT_TRUE(b.visible() || std::string(row.control) == "chartbtn");
    std::string group = row.group;
    if (group.empty() || kOnTheForm.count(row.control)) {
      EXPECT_EQ(b.container(), nullptr);
      if (!group.empty()) {
        EXPECT_TRUE(inside(b.rect(), l.f->controlNamed(group)->rect()));
      }
    } else {
      ASSERT_NE(b.container(), nullptr);
      EXPECT_EQ(b.container()->name(), group);
    }
  }

  EXPECT_EQ(l.button("outputbtn").rect(), (ui::Rect{5760, 8040, 1695, 495}));
  EXPECT_EQ(l.button("chartbtn").rect(), (ui::Rect{7800, 8040, 1695, 495}));
  EXPECT_EQ(l.button("Command1").rect(), (ui::Rect{9840, 8040, 1575, 495}));
  EXPECT_EQ(l.f->outputbtn.font(), (ui::Font{"MS Sans Serif", 12, true}));
  EXPECT_EQ(l.f->chartbtn.font(), (ui::Font{"MS Sans Serif", 12, true}));
  EXPECT_EQ(l.f->Command1.font(), (ui::Font{"MS Sans Serif", 8.25, true}));
  EXPECT_EQ(l.f->Inputcmd.font(), ui::Font{});

  EXPECT_EQ(l.f->Label1.caption(), " (Note:- Possible values of FY = 415/500  N/mm2). ");
  EXPECT_EQ(l.f->Label1.rect(), (ui::Rect{120, 8520, 5415, 495}));
  EXPECT_EQ(l.f->Label3.caption(),
            "Note:-If u do not find cruser focus on the opened form then click the minimized "
            "-Design form-.");
  EXPECT_EQ(l.f->Label3.rect(), (ui::Rect{5640, 8640, 6735, 255}));
  EXPECT_EQ(l.f->Label2.caption(), "On sandy,clayey, black cotton soil");
  EXPECT_EQ(l.f->Label2.container(), &l.f->Frame11);
}

TEST(ProgramList, ButtonsSitInsideTheirFramesWithoutCoveringOneAnother) {
  Launcher l;
  std::vector<const ui::Control*> placed;
  for (ui::Control* c : l.f->controls())
    if (c->kind() == ui::ControlKind::CommandButton || c->kind() == ui::ControlKind::Label)
      placed.push_back(c);
  ui::Rect client{0, 0, l.f->clientWidth(), l.f->clientHeight()};
  for (const ui::Control* c : placed) {
    SCOPED_TRACE(c->name());
    EXPECT_TRUE(inside(onForm(*c), client));
    if (const ui::Control* frame = c->container()) {
      EXPECT_TRUE(inside(c->rect(), ui::Rect{0, 0, frame->width(), frame->height()}));
    }
  }
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(overlap(onForm(*placed[i]), onForm(*placed[j])))
          << placed[i]->name() << " and " << placed[j]->name();
}

TEST(ProgramList, LinesJoinEachGroupHeaderToItsElementButtons) {
  Launcher l;
  struct Tree {
    const char* frame;
    const char* header;
    std::vector<std::string> leaves;
  };
  const Tree trees[] = {
      {"Frame2", "Inputcmd", {"Inputforcmd", "Coninputcmd", "Input1cmd", "Input3cmd"}},
      {"Frame3", "Analysiscmd", {"APK12cmd", "Windloadcmd", "earthldcmd"}},
      {"Frame4", "D3Analysiscmd", {"APM1cmd"}},
      {"Frame11",
       "Footingscmd",
       {"Command6", "Command5", "Spreddcmd", "Comforcmd", "Despitecmd", "Rattcmd"}},
      {"Frame12", "WaterTankcmd", {"CTankcmd", "CFTankcmd", "OHTankcmd", "UGtankcmd", "Intzcmd"}},
      {"Frame14", "FOLDEDPLATEScmd", {"GenFoldcmd", "Foldetcmd", "MorthLitcmd"}},
      {"Frame13", "SHELLcmd", {"ashellcmd"}},
      {"Frame15", "RetainingWallcmd", {"RTWallcmd", "Command16"}},
      {"frame16", "TRUSScmd", {"Trussprgcmd"}},
  };
  for (const Tree& t : trees) {
    SCOPED_TRACE(t.frame);
    const ui::Control* frame = l.f->controlNamed(t.frame);
    std::set<std::pair<double, double>> ends;
    for (ui::Control* c : l.f->childrenOf(frame))
      if (auto* line = dynamic_cast<ui::Line*>(c)) {
        ends.insert({line->X1(), line->Y1()});
        ends.insert({line->X2(), line->Y2()});
      }
    auto inFrame = [&](const std::string& name) {
      ui::Rect r = onForm(*l.f->controlNamed(name));
      r.left -= frame->left();
      r.top -= frame->top();
      return r;
    };
    ui::Rect h = inFrame(t.header);
    EXPECT_TRUE(ends.count({h.left + h.width, h.top + h.height / 2})) << t.header;
    for (const std::string& leaf : t.leaves) {
      ui::Rect r = inFrame(leaf);
      EXPECT_TRUE(ends.count({r.left, r.top + r.height / 2})) << leaf;
    }
  }
}

// ---- opening ------------------------------------------------------------------------------

TEST(ProgramList, OpeningHidesChartAndClearsGeneralAndFoldctButNotNorthLight) {
  Launcher l;
  EXPECT_FALSE(l.f->chartbtn.visible());
  EXPECT_EQ(request().showChart, 0);

  request().outputSelector = 10;
  l.click("outputbtn");
  ASSERT_TRUE(l.f->chartbtn.visible());
  ASSERT_EQ(request().showChart, -1);
  l.f->generalRun = l.f->northLightRun = l.f->foldctRun = -1;

  l.ui.closeBox(*l.f);
  ASSERT_FALSE(l.f->loaded());
  EXPECT_EQ(l.f->generalRun, -1);  // the flags outlive the window
  l.f->Show();
  EXPECT_FALSE(l.f->chartbtn.visible());
  EXPECT_EQ(request().showChart, 0);
  EXPECT_EQ(l.f->generalRun, 0);
  EXPECT_EQ(l.f->foldctRun, 0);
  EXPECT_EQ(l.f->northLightRun, -1);
}

// ---- engine buttons -----------------------------------------------------------------------

// The engine table: steps taken besides the usual ones, input forms in the order shown, engine,
// output code and what the launch also sets.
struct EngineRow {
  const char* control;
  const char* caption;
  std::string steps;
  std::vector<std::string> inputForms;
  const char* engine;
  int outputCode;
  std::string alsoSets;
};
const EngineRow kEngineTable[] = {
    {"Minertforcmd", "Calculate C.G / M.I", "S, H", {"MINERTFRM"}, "SECPROP.EXE", 1, ""},
    {"Inputforcmd", "2D Frame", "M1", {}, "PREP2DF.EXE", 2, ""},
    {"Coninputcmd", "Continuous Beam", "M1", {}, "PREPBEAM.EXE", 3, ""},
    {"Input1cmd", "2D Truss", "M1", {"linkfrm"}, "PREPTRUS.EXE", 4, ""},
    {"Input3cmd", "3D Frame", "", {"apmfrm", "ldfrm", "apmloadfrm"}, "PREP3DF.EXE", 5, ""},
    {"APK12cmd", "Run Analysis", "", {"conti2dfrm"}, "FRAME2D.EXE", 6, ""},
    {"earthldcmd", "Earthquake Analysis", "", {"earthldfrm"}, "SEISFORC.EXE", 8, ""},
    {"APM1cmd", "Run Analysis", "", {"ANAL3DFRM"}, "FRAME3D.EXE", 9, ""},
    {"Slabprgcmd", "Rectangular", "H", {"slabfrm"}, "SLABRECT.EXE", 10, "outputSubCode := 10"},
    {"Slabccmd", "Circular", "H", {"cslabfrm"}, "SLABDISC.EXE", 11, ""},
    {"Flatcmd", "Flat E.F.M", "", {"rtfrm"}, "EQFRAME.EXE", 12, ""},
    {"CTslabcmd", "Continu. Slab", "H", {"CTSLABFRM"}, "SLAB1WAY.EXE", 13, ""},
    {"Command4", "Waist slab stair", "H", {"CTSLABFRM"}, "WAISTSLB.EXE", 62, ""},
    {"Loadforcmd", "Slab load --> Beam", "M3", {}, "SLABTOBM.EXE", 14, ""},
    {"Cbeamcmd", "Ring-Beam", "H", {"cbeamfrm"}, "RINGBEAM.EXE", 16, ""},
    {"Desbmcmd", "Rectangle beam", "H", {"BEMFRM"}, "RECTBEAM.EXE", 15, "outputSubCode := 15"},
    {"Columnprgcmd", "Short-Column", "H", {"COLUMNFRM"}, "SHORTCOL.EXE", 19, ""},
    {"Comforcmd", "Combine", "H", {"CMFFRM", "comfotfrm"}, "FOOT2COL.EXE", 22, ""},
    {"Despitecmd", "Friction-Piles", "H, M9", {"pilefrm"}, "PILEGRP.EXE", 23, ""},
    {"Rattcmd", "Raft-foundation", "H", {"raftfrm"}, "RAFTFDN.EXE", 24, ""},
    {"SHWallcmd", "Shear Wall design", "H", {"RECTSHWALLFRM"}, "WALLSHR.EXE", 17, ""},
    {"CTankcmd",
     "Circular base hinged",
     "H",
     {"slabfrm", "CTANKFRM", "TANKFRM"},
     "TANKHING.EXE",
     25,
     ""},
    {"CFTankcmd",
     "Circular base fixed",
     "H",
     {"slabfrm", "CTANKFRM", "TANKFRM"},
     "TANKFIX.EXE",
     26,
     ""},
    {"OHTankcmd",
     "Rectangle overhead",
     "H",
     {"slabfrm", "CTANKFRM", "TANKFRM"},
     "TANKOVHD.EXE",
     27,
     ""},
    {"UGtankcmd",
     "Rectangle U.Gtank",
     "H",
     {"slabfrm", "CTANKFRM", "TANKFRM", "FOOTFRM"},
     "TANKGRND.EXE",
     28,
     ""},
    {"Intzcmd", "Intz-tank", "H", {"intzfrm"}, "ELEVTANK.EXE", 29, ""},
    {"GenFoldcmd", "General", "", {"genfoldfrm"}, "FOLDPLT.EXE", 31, "generalRun := -1"},
    {"Foldetcmd", "Foldct", "", {}, "FOLDSTG2.EXE", 32, "foldctRun := -1"},
    {"MorthLitcmd", "NorthLight", "", {"northlitfrm"}, "ZFOLD.EXE", 33, "northLightRun := -1"},
    {"ashellcmd", "Cylindrical-Shell", "H", {"cshellfrm"}, "CYLSHELL.EXE", 30, ""},
    {"Trussprgcmd", "2D-Truss", "H", {}, "TRUSSDES.EXE", 35, ""},
};

struct MessageRow {
  const char* caption;
  std::string step;
  const char* text;
};
const MessageRow kMessages[] = {
    {"2D Frame", "M1",
     "create's input  for current or last executed 2d frame , flat slab frame (with "
     "rectangular/square section) ,folded plate file from  ANALYSIS  /  resaved existing file from "
     "DESIGN "},
    {"Continuous Beam", "M1",
     "create's input for current or last executed continues beam file from  ANALYSIS / resaved "
     "existing file from DESIGN"},
    {"2D Truss", "M1",
     "create's input for current or last executed file for analysis of Truss/2d frame,flat slab  "
     "with non-rectangular section from ANALYSIS / resaved existing file from DESIGN (Note:- this "
     "program is to be run after program MINERT)"},
    {"Slab load --> Beam", "M3",
     "Program 'load ' is to be executed only after program 'slab'(rectangular/square)"},
    {"Friction-Piles", "M9",
     "Please click command **output** on programlist form to see result after carefully giving "
     "data on openscreen"},
};

bool takes(const std::string& steps, const std::string& step) {
  size_t at = 0;
  while (at <= steps.size()) {
    size_t end = steps.find(", ", at);
    if (steps.substr(at, end == std::string::npos ? std::string::npos : end - at) == step)
      return true;
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return false;
}

TEST(ProgramList, EveryEngineButtonRunsTheLaunchOfItsRow) {
  Launcher l;
  for (const EngineRow& row : kEngineTable) {
    SCOPED_TRACE(row.control);
    ui::CommandButton& b = l.button(row.control);
    EXPECT_EQ(b.caption(), row.caption);

    // What the run panel's "Run Input" leaves; no engine button sets 99.
    request().outputSelector = 99;
    request().outputSubCode = 2;
    shared().sectionInputRequest.sectionInputMode = -1;
    l.f->generalRun = l.f->northLightRun = l.f->foldctRun = 0;
    l.startTrace();

    std::vector<std::string> want;
    auto message = [&](const std::string& step) {
      if (!takes(row.steps, step)) return;
      const MessageRow* m = nullptr;
      for (const MessageRow& r : kMessages)
        if (std::string(r.caption) == row.caption) m = &r;
      ASSERT_NE(m, nullptr);
      ASSERT_EQ(m->step, step);
      want.push_back(std::string("MsgBox ") + m->text);
      auto expected = step == "M1" ? ui::WindowState::Normal : ui::WindowState::Minimized;
      l.ui.expectMsgBox(m->text).during(
          [&l, expected] { EXPECT_EQ(l.f->windowState(), expected); });
    };
    message("M1");
    want.push_back("window Minimized");
    message("M3");
    for (const std::string& form : row.inputForms) want.push_back("show modal " + form);
    if (std::string(row.engine) == "CYLSHELL.EXE") {
      // The shell's locked form saves nothing: its close asks before the shell saved earlier
      // is analysed.
      l.s.drive().write("C:\\KVT\\shell1.cvl", "100\r\n30\r\n50,30\r\n40\r\n.25\r\n");
      const std::string ask =
          "This form saves nothing: its boxes cannot be typed in. CYLSHELL.EXE would analyse the "
          "shell saved earlier in C:\\KVT\\shell1.cvl: span 100 ft, radius 30 ft, surface load 50 "
          "psf, U.D.L 30 psf, semi-central angle 40 degrees, thickness 0.25 ft.\r\n\r\nYes: "
          "analyse that shell.\r\nNo: close without starting the analysis.";
      l.ui.expectMsgBox(ask).answer(ui::vbYes);
      want.push_back("MsgBox " + ask);
    }
    if (takes(row.steps, "H")) want.push_back("pointer hourglass");
    want.push_back(std::string("start C:\\KVT\\") + row.engine);
    message("M9");
    want.push_back("window Normal");
    if (takes(row.steps, "H")) want.push_back("pointer default");

    l.ui.click(b);
    l.ui.verifyAllShown();
    EXPECT_EQ(l.trace(), want);
    EXPECT_EQ(request().outputSelector, row.outputCode);
    EXPECT_EQ(request().outputSubCode, row.alsoSets.rfind("outputSubCode := ", 0) == 0
                                           ? std::stoi(row.alsoSets.substr(17))
                                           : 2);
    EXPECT_EQ(request().showChart, 0);
    EXPECT_EQ(shared().sectionInputRequest.sectionInputMode, takes(row.steps, "S") ? 0 : -1);
    EXPECT_EQ(l.f->generalRun, row.alsoSets == "generalRun := -1" ? -1 : 0);
    EXPECT_EQ(l.f->northLightRun, row.alsoSets == "northLightRun := -1" ? -1 : 0);
    EXPECT_EQ(l.f->foldctRun, row.alsoSets == "foldctRun := -1" ? -1 : 0);
    EXPECT_EQ(l.f->windowState(), ui::WindowState::Normal);
    EXPECT_EQ(ui::app().mousePointer(), ui::vbDefault);
  }
}

TEST(ProgramList, AMaximisedLauncherComesBackNormalAfterALaunch) {
  Launcher l;
  l.f->setWindowState(ui::WindowState::Maximized);
  l.click("APK12cmd");
  EXPECT_EQ(l.f->windowState(), ui::WindowState::Normal);
}

// A missing engine is reported by name and the launcher comes back, instead of staying
// minimised under the hourglass with no word.
TEST(ProgramList, AMissingEngineIsReportedAndTheLauncherComesBack) {
  Launcher l(false);
  struct Case {
    const char* control;
    const char* engine;
  };
  for (const Case& c : {Case{"Slabprgcmd", "SLABRECT.EXE"}, Case{"GenFoldcmd", "FOLDPLT.EXE"},
                        Case{"Despitecmd", "PILEGRP.EXE"}}) {
    SCOPED_TRACE(c.control);
    request().outputSelector = 99;
    request().outputSubCode = 2;
    l.startTrace();
    l.ui.expectAnyMsgBox();  // and no M9 message after it
    l.click(c.control);
    l.ui.verifyAllShown();
    ASSERT_FALSE(l.ui.msgBoxTexts().empty());
    EXPECT_NE(l.ui.msgBoxTexts().back().find(c.engine), std::string::npos);
    for (const std::string& e : l.trace()) EXPECT_NE(e.rfind("start ", 0), 0u) << e;
    EXPECT_EQ(l.f->windowState(), ui::WindowState::Normal);
    EXPECT_EQ(ui::app().mousePointer(), ui::vbDefault);
    EXPECT_EQ(request().outputSelector, 99);
    EXPECT_EQ(request().outputSubCode, 2);
    EXPECT_EQ(l.f->generalRun, 0);
  }
}

// ---- buttons that never act ---------------------------------------------------------------

TEST(ProgramList, HeaderAndDisabledButtonsNeverAct) {
  Launcher l;
  for (const char* name :
       {"Command26", "Windloadcmd", "Descolcmd", "DOmccmd", "RTWallcmd", "Inputcmd", "Analysiscmd",
        "D3Analysiscmd", "SHELLcmd", "RetainingWallcmd"}) {
    SCOPED_TRACE(name);
    l.f->setWindowState(ui::WindowState::Maximized);
    request().outputSelector = 99;
    l.startTrace();
    l.click(name);
    EXPECT_EQ(l.trace(), std::vector<std::string>{});
    EXPECT_EQ(l.f->windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(request().outputSelector, 99);
  }
}

// ---- calculators and pages ----------------------------------------------------------------

struct PageRow {
  const char* control;
  const char* form;
  char sequence;
  ui::ShowMode mode;
};
const PageRow kPages[] = {
    {"mintermcmd", "CONCRETESTEELSTRESSFRM", 'A', ui::vbModal},
    {"SLABcmd", "SLABINFORMATIONFRM", 'C', ui::vbModal},
    {"Command20", "YLINEFRM", 'A', ui::vbModal},
    {"Command3", "FOLDEDSTAIRFRM", 'A', ui::vbModal},
    {"Command21", "SLABGRAPHFRM", 'A', ui::vbModal},
    {"Command27", "DDMFRM", 'C', ui::vbModal},
    {"LOADcmd", "EFFECTIVEIFRM", 'A', ui::vbModal},
    {"Command25", "LOADTRANSFERFRM", 'B', ui::vbModal},
    {"BEAMcmd", "BEAMINFORMATIONFRM", 'C', ui::vbModal},
    {"Command14", "TBEAMDOUBLYFRM", 'A', ui::vbModal},
    {"Command13", "TBEAMFRM", 'A', ui::vbModal},
    {"Command7", "BEAMGRAPHFRM", 'A', ui::vbModal},
    {"Command8", "BEAMDOUBLYFRM", 'A', ui::vbModal},
    {"COLUMNcmd", "COLUMNINFORMATIONFRM", 'C', ui::vbModal},
    {"Command2", "DRAWINTERACTIONDIAGRAMFRM", 'A', ui::vbModal},
    {"Command10", "BIAXIALCOLFRM", 'A', ui::vbModeless},
    {"Command11", "slendercolfrm", 'A', ui::vbModeless},
    {"Command23", "COLUMNTUTORIAL", 'A', ui::vbModal},
    {"Command9", "PMDIAFRM", 'A', ui::vbModal},
    {"Footingscmd", "FOOTINGINFORMATIONFRM", 'C', ui::vbModal},
    {"Command6", "ECCENTRICFRM", 'A', ui::vbModal},
    {"Command5", "INDIVIDUALFOOTINGFRM", 'A', ui::vbModeless},
    {"Spreddcmd", "STRAPFOOTFRM", 'A', ui::vbModal},
    {"Command24", "PILESBASICFRM", 'C', ui::vbModal},
    {"Command15", "SHWALLANALYSISFRM", 'A', ui::vbModal},
    {"Command12", "SHEARWALLFRM", 'A', ui::vbModal},
    {"Command17", "STIRRUPLEGSFRM", 'A', ui::vbModal},
    {"Command22", "CALCRACKWIDTHFRM", 'A', ui::vbModal},
    {"WaterTankcmd", "WATERTANKINFORMATIONFRM", 'C', ui::vbModal},
    {"FOLDEDPLATEScmd", "FOLDEDPLATEINFORMATIONFRM", 'C', ui::vbModal},
    {"Command16", "RTWALLTUTORIALFRM", 'A', ui::vbModal},
    {"TRUSScmd", "STEELSTRUCTUREFRM", 'C', ui::vbModeless},
    {"Command18", "TORSIONALFRM", 'A', ui::vbModal},
    {"Command19", "BONDSTRESSFRM", 'A', ui::vbModal},
    {"Command1", "STEELDETAILFRM", 'B', ui::vbModal},
};

TEST(ProgramList, CalculatorAndPageButtonsOpenTheirFormsByTheirSequence) {
  Launcher l;
  for (const PageRow& row : kPages) {
    SCOPED_TRACE(row.control);
    l.f->setWindowState(ui::WindowState::Maximized);
    l.startTrace();
    l.click(row.control);
    std::string shown = std::string(row.mode == ui::vbModal ? "show modal " : "show ") + row.form;
    std::vector<std::string> want;
    switch (row.sequence) {
      case 'A':  // out of the way while the calculator is open, back in the normal window
        want = {"window Minimized", "pointer hourglass", "pointer default", shown, "window Normal"};
        break;
      case 'B':
        want = {shown, "window Normal"};
        break;
      default:
        want = {shown};
    }
    EXPECT_EQ(l.trace(), want);
    EXPECT_EQ(l.f->windowState(),
              row.sequence == 'C' ? ui::WindowState::Maximized : ui::WindowState::Normal);
  }
}

// ---- Output and Chart ---------------------------------------------------------------------

const char* const kFoldctFirst =
    "Please Run Program -Foldct- first,than click command -OUTPUT- to get Out put";

TEST(ProgramList, OutputOpensTheViewerAndOffersTheChartForCodesWithAChartReport) {
  Launcher l;
  struct Case {
    int code;
    bool chart;
  };
  for (Case c : {Case{10, true}, Case{15, true}, Case{21, true}, Case{0, false}, Case{2, false},
                 Case{11, false}, Case{62, false}}) {
    SCOPED_TRACE(c.code);
    l.reopen();
    request().outputSelector = static_cast<Integer>(c.code);
    l.f->setWindowState(ui::WindowState::Maximized);
    l.startTrace();
    l.click("outputbtn");
    EXPECT_EQ(l.trace(), (std::vector<std::string>{"show frmMain", "window Normal"}));
    EXPECT_EQ(l.f->chartbtn.visible(), c.chart);
    EXPECT_EQ(request().showChart, -1);
    // The viewer reads each request, open or not; a quantity report's is used up.
    EXPECT_EQ(request().outputSelector, c.code == 62 ? 0 : c.code);
  }
  // A chart offered earlier stays on offer after the report of another program.
  l.reopen();
  request().outputSelector = 21;
  l.click("outputbtn");
  request().outputSelector = 2;
  l.click("outputbtn");
  EXPECT_TRUE(l.f->chartbtn.visible());
}

TEST(ProgramList, ChartOpensTheViewerOnceAndHidesItselfUntilTheNextOutput) {
  Launcher l;
  request().outputSelector = 15;
  l.click("outputbtn");
  ASSERT_TRUE(l.f->chartbtn.visible());
  l.f->generalRun = -1;  // Chart does not look at the run flags

  l.f->setWindowState(ui::WindowState::Maximized);
  l.startTrace();
  l.click("chartbtn");
  EXPECT_EQ(l.trace(), (std::vector<std::string>{"show frmMain", "window Normal"}));
  EXPECT_EQ(request().showChart, 0);
  EXPECT_FALSE(l.f->chartbtn.visible());
  EXPECT_EQ(l.f->generalRun, -1);
  EXPECT_EQ(request().outputSelector, 15);

  l.f->generalRun = 0;
  l.click("outputbtn");
  ASSERT_TRUE(l.f->chartbtn.visible());
  // The code moved on to a program without a chart: the viewer opens all the same.
  request().outputSelector = 2;
  l.startTrace();
  l.click("chartbtn");
  EXPECT_EQ(l.trace(), (std::vector<std::string>{"show frmMain"}));
  EXPECT_FALSE(l.f->chartbtn.visible());
  EXPECT_EQ(request().showChart, 0);
}

// Run-flag sequences: engine buttons by caption, "reopen" closes and opens the launcher, and
// "Output" either refuses with the Foldct message or opens the viewer.
TEST(ProgramList, OutputWaitsForFoldctAfterGeneralOrNorthLight) {
  struct FlagCase {
    const char* name;
    std::vector<std::string> steps;
  };
  const FlagCase cases[] = {
      {"General needs Foldct", {"General", "refused", "Foldct", "opens", "opens"}},
      {"Foldct alone leaves nothing pending", {"Foldct", "opens"}},
      {"the order of use does not matter", {"General", "Foldct", "General", "opens"}},
      {"NorthLight needs Foldct", {"NorthLight", "refused", "Foldct", "opens"}},
      {"reopening keeps NorthLight pending", {"NorthLight", "reopen", "refused"}},
      {"reopening clears General", {"General", "reopen", "opens"}},
      {"reopening clears Foldct but not NorthLight",
       {"NorthLight", "Foldct", "reopen", "refused", "Foldct", "opens"}},
  };
  const std::map<std::string, std::string> engineButtons{
      {"General", "GenFoldcmd"}, {"NorthLight", "MorthLitcmd"}, {"Foldct", "Foldetcmd"}};
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    Launcher l;
    request().outputSelector = 10;
    for (const std::string& step : c.steps) {
      SCOPED_TRACE(step);
      if (step == "reopen") {
        l.reopen();
      } else if (engineButtons.count(step)) {
        l.click(engineButtons.at(step));
      } else {
        l.f->setWindowState(ui::WindowState::Maximized);
        Integer g = l.f->generalRun, n = l.f->northLightRun, f = l.f->foldctRun;
        Integer showChart = request().showChart;
        bool chart = l.f->chartbtn.visible();
        l.startTrace();
        if (step == "refused") l.ui.expectMsgBox(kFoldctFirst);
        l.click("outputbtn");
        l.ui.verifyAllShown();
        if (step == "refused") {
          EXPECT_EQ(l.trace(), (std::vector<std::string>{std::string("MsgBox ") + kFoldctFirst,
                                                         "window Normal"}));
          EXPECT_EQ(l.f->generalRun, g);
          EXPECT_EQ(l.f->northLightRun, n);
          EXPECT_EQ(l.f->foldctRun, f);
          EXPECT_EQ(request().showChart, showChart);
          EXPECT_EQ(l.f->chartbtn.visible(), chart);
        } else {
          EXPECT_EQ(l.trace(), (std::vector<std::string>{"show frmMain", "window Normal"}));
          EXPECT_EQ(l.f->generalRun, 0);
          EXPECT_EQ(l.f->northLightRun, 0);
          EXPECT_EQ(l.f->foldctRun, 0);
        }
        request().outputSelector = 10;  // the folded-plate launches moved it on
      }
    }
  }
}

// ---- the whole launcher as one table ------------------------------------------------------

// Every button of the launcher belongs to exactly one row of the tables above: an engine it
// starts (with its output code), a calculator or page it opens, or none, as a header or a
// disabled button; the bottom row's three are tested on their own. Engine and page buttons are
// enabled, the ones that never act are not (but for the group headers). And the output code an
// engine button sets makes "Output" show the report that engine writes.
TEST(ProgramList, EveryButtonHasOneRowAndEveryOutputCodeShowsItsEnginesReport) {
  Launcher l;
  const std::set<std::string> headers = {"Inputcmd", "Analysiscmd", "D3Analysiscmd", "SHELLcmd",
                                         "RetainingWallcmd"};
  const std::set<std::string> neverAct = {"Command26",  "Windloadcmd", "Descolcmd", "DOmccmd",
                                          "RTWallcmd",  "Inputcmd",    "Analysiscmd",
                                          "D3Analysiscmd", "SHELLcmd", "RetainingWallcmd"};
  std::map<std::string, int> rows;
  for (const EngineRow& r : kEngineTable) ++rows[r.control];
  for (const PageRow& r : kPages) ++rows[r.control];
  for (const std::string& n : neverAct) ++rows[n];
  for (const char* n : {"outputbtn", "chartbtn"}) ++rows[n];
  int buttons = 0;
  for (const ui::Control* c : l.f->controls()) {
    const auto* b = dynamic_cast<const ui::CommandButton*>(c);
    if (!b) continue;
    ++buttons;
    SCOPED_TRACE(b->name());
    EXPECT_EQ(rows[b->name()], 1);
    const bool acts = !neverAct.count(b->name());
    if (b->name() != "chartbtn") {
      EXPECT_EQ(b->enabled(), acts || headers.count(b->name()) > 0);
    }
  }
  EXPECT_EQ(buttons, static_cast<int>(rows.size()));

  for (const EngineRow& r : kEngineTable) {
    SCOPED_TRACE(r.engine);
    // After General or NorthLight "Output" waits for Foldct, whose report both stages write.
    if (r.alsoSets == "generalRun := -1" || r.alsoSets == "northLightRun := -1") continue;
    OutputRequest request;
    request.outputSelector = static_cast<runtime::Integer>(r.outputCode);
    std::string report;
    ASSERT_TRUE(applyOutputCodeTable(request, report).picked);
    const char* written = host::reportOfEngine(r.engine);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(runtime::UCase(report.substr(report.find_last_of('\\') + 1)), written);
  }
}

}  // namespace
}  // namespace kvt
