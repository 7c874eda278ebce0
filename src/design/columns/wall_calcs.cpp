#include "design/columns/wall_calcs.h"

#include <cmath>
#include <string>

#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/save_failure.h"
#include "design/columns/wall_sections.h"
#include "design/core/is456_tables.h"
#include "design/core/ranges.h"
#include "design/members/calc_support.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

using members::boxValue;
using members::num;

constexpr ui::Color kAxis = ui::RGB(192, 0, 0);
constexpr ui::Color kGrid = ui::RGB(255, 224, 192);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kHeading = ui::RGB(0, 0, 192);
const char* const kStars = "*****************************************";

// A column of labelled boxes: the label at `labelX`, level with its box.
void labelled(columns::Texts& texts, double labelX,
              std::initializer_list<std::pair<ui::TextBox*, const char*>> rows) {
  for (auto [box, caption] : rows) texts.add(labelX, box->top() + 30, caption);
}

void clearBoxes(std::initializer_list<ui::TextBox*> boxes) {
  for (ui::TextBox* b : boxes) b->setText("");
}

const char* const kWallRatioCaption = "Ratio of steel area (As) / area of cross section (Ag)";

// Why the rectangular wall's steel ratio typed cannot be taken; empty when it can. The least is
// the page's own note, 0.0025 (the ratio of steel of a shear wall, IS 13920 9.1.4), the most a
// compression member's 6 %. The ratio is a fraction of the section: 0.25 meant as a percentage
// would show the shear strength of 25 % steel.
std::string wallRatioProblem(const std::string& text) {
  constexpr double kLeast = 0.0025;
  const double most = design::rangeOf(design::Range::WallSteelRatio).hi;
  const std::string wanted = "a number from " + num(kLeast) +
                             ", the least ratio of steel of a shear wall, to " + num(most);
  const std::string hint = " (a fraction of the section: 0.0025 for 0.25 %).";
  std::string problem =
      ui::numberProblem(text, kWallRatioCaption, ui::Need::AboveZero, ui::Blank::Refused, wanted);
  if (!problem.empty()) return problem;
  const double ratio = *ui::boxNumber(text);
  if (ratio >= kLeast && ratio <= most) return {};
  return "\"" + std::string(kWallRatioCaption) + "\" " + num(ratio) +
         " is outside what the design takes: please write " + wanted + hint;
}

// The wall's concrete shear strength with its floor.
double flooredWallShear(double fck, double r) {
  double t = columns::wallShearStrength(fck, r);
  double floor = columns::wallShearFloor(fck);
  return floor > t ? floor : t;
}

}  // namespace

// ---- in-plane shear ------------------------------------------------------------------------

SHEARWALLSHEARFRM::SHEARWALLSHEARFRM()
    : ui::Form("SHEARWALLSHEARFRM"),
      Text1(*this, "Text1", {12720, 240, 1215, 285}),
      Text2(*this, "Text2", {12720, 600, 1215, 285}),
      Text3(*this, "Text3", {12720, 960, 1215, 285}),
      Text4(*this, "Text4", {12720, 1320, 1215, 285}),
      Text5(*this, "Text5", {12720, 1680, 1215, 285}),
      Text6(*this, "Text6", {12720, 2040, 1215, 285}),
      Text7(*this, "Text7", {12720, 2400, 1215, 285}),
      Text8(*this, "Text8", {12720, 3840, 2175, 285}),
      Text9(*this, "Text9", {12720, 4200, 2175, 285}),
      Text10(*this, "Text10", {12720, 4560, 2175, 285}),
      Text11(*this, "Text11", {12720, 4920, 2175, 285}),
      Text12(*this, "Text12", {12720, 5280, 2175, 285}),
      Text13(*this, "Text13", {12720, 5640, 2175, 285}),
      Command1(*this, "Command1", {10320, 2880, 1335, 375}, "CALCULATE"),
      Command2(*this, "Command2", {11760, 2880, 1335, 375}, "REFRESH"),
      Command3(*this, "Command3", {13200, 2880, 1695, 375}, "FLUXURAL SHEAR"),
      texts(*this),
      sketch(*this) {
  setCaption("DESIGN OF WALLS FOR HORIZONTAL SHEAR IN PLANE OF WALL");
  setClientSize(15015, 11040);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  labelled(texts, 10320,
           {{&Text1, "FY in N/MM2"},
            {&Text2, "FCK in N/MM2"},
            {&Text3, "Hw in M"},
            {&Text4, "Lw in M"},
            {&Text5, "T in M"},
            {&Text6, "Dia of stirrup MM Two legged"},
            {&Text7, "Vu in KN Design SF"}});
  texts.add(10320, 3480, "RESULTS :-", kHeading, true);
  labelled(texts, 10320,
           {{&Text8, "Tcw - max N/MM2"},
            {&Text9, "Tcw - mini N/MM2"},
            {&Text10, "Permi. Tcw N/MM2"},
            {&Text11, "Stirrup spacing MM"},
            {&Text12, "Tvw in N/MM2"},
            {&Text13, "Vsw in KN"}});
  for (ui::TextBox* b : {&Text8, &Text9, &Text10, &Text11, &Text12, &Text13}) {
    b->setLocked(true);
    b->setForeColor(ui::RGB(192, 0, 0));
  }
  double y = 6120;
  for (const char* t :
       {"Hori. shear in plane of wall", "Tvw = Vu / [T*0.8*Lw]", "Tcw = Permi. shear of wall",
        "Tcw-max = 0.17 * Fck", "Tcw-mimi = 0.15 * sqrt[Fck]", "Vsw = Vu - (Tcw*T*0.8*Lw)",
        "Sw= (0.87*Fy*As*0.8*Lw)/Vsw"}) {
    texts.add(10320, y, t, kNote);
    y += 270;
  }
  texts.wrap(10320, y, 4600,
             "stirrup spacing<1) 450mm                                <2) 3*Tmm Least of the "
             "above two case.",
             kNote);
  // The wall in elevation with its critical section.
  sketch.box(10440, 8280, 1800, 1080, kHeading);
  sketch.line(10440, 8820, 12240, 8820, kNote);
  texts.add(12300, 8700, "less of [0.5Lw] or [0.5Hw]", kNote);
  texts.add(10080, 8700, "Hw");
  texts.add(11220, 9400, "Lw");
  texts.wrap(10320, 9720, 4600,
             "When the horizontal forces are perpendicular to the plane of wall then calculation "
             "of permi. shear stress that can be taken by wall can be found in the same manner "
             "as in case applicable to slab.");
  texts.add(10320, 3300, "ALWAYS USE TAB KEY TO FILL THE DATA BOX", kAxis);

  // The graph frame: axes, grid, ticks and scale.
  for (double gy = 9000; gy >= 1200; gy -= 600) sketch.line(960, gy, 10080, gy, kGrid);
  for (double gx = 1440; gx <= 10080; gx += 480) sketch.line(gx, 1200, gx, 9600, kGrid);
  for (double ty = 9600; ty >= 1200; ty -= 1200) sketch.line(840, ty, 960, ty, ui::vbBlack);
  for (double tx = 960; tx <= 10080; tx += 480) sketch.line(tx, 9600, tx, 9720, ui::vbBlack);
  sketch.line(960, 9600, 10080, 9600, kAxis, 2);
  sketch.line(960, 1200, 960, 9600, kAxis, 2);
  for (auto [x, t] : std::initializer_list<std::pair<double, const char*>>{
           {900, "0"}, {3240, "1.0"}, {5640, "2.0"}, {8040, "3.0"}, {9960, "3.8"}})
    texts.add(x, 9750, t);
  texts.add(480, 1080, "7.0");
  texts.add(4560, 10020, "Ratio Hw / Lw ", kHeading, true);
  texts.add(120, 720, "Tcw N/MM2", kHeading, true);
  texts.add(120, 10380, "For Hw / Lw <= 1.0");
  texts.add(1800, 10380, "Tcw = 0.2 *\\/FCK [3.0 - (Hw /Lw)]   --> EQ-1");
  texts.add(120, 10740, "For Hw / Lw > 1.0");
  texts.add(1800, 10740, "Tcw = 0.045 *\\/FCK *");
  texts.add(3480, 10560, "[(Hw / Lw) + 1]");
  sketch.line(3480, 10800, 4800, 10800);
  texts.add(3480, 10820, "[(Hw / Lw)  - 1]");
  texts.add(5040, 10740, "EQ-2, Note:- EQ-2 <= EQ-1");

  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Text3, &Text4, &Text5,
                                                            &Text6, &Text7, &Command1, &Command2})
    c->setTabIndex(tab++);
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] {
    reset();
    Text1.setFocus();
  };
  Command3.Click = [this] { ui::forms().show("SHEARGRAPHFRM", ui::vbModal, this); };
}

void SHEARWALLSHEARFRM::reset() {
  Cls();
  clearBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
              &Text11, &Text12, &Text13});
  for (int i = 0; i <= 10000; ++i) curveTcw(i) = 0;
  tcwMax = tcwMin = stirrupSpacing = stirrupLegArea = sweepRatio = 0;
}

void SHEARWALLSHEARFRM::Form_Load() {
  reset();
  loadProgramIcon();
}

void SHEARWALLSHEARFRM::Command1_Click() {
  members::Results results({&Text8, &Text9, &Text10, &Text11, &Text12, &Text13});
  members::runCalculation(results, [&] {
    // Every box must be given: the shear may be of either sign and the height 0, but an emptied
    // box would be worked out as 0 and a result shown for it.
    inPlaneFy = members::sizeIn(Text1, "FY in N/MM2");
    inPlaneFck = members::sizeIn(Text2, "FCK in N/MM2");
    inPlaneHw = members::givenIn(Text3, "Hw in M");
    members::require(inPlaneHw, "Hw in M", ui::Need::ZeroOrMore);
    inPlaneLw = members::sizeIn(Text4, "Lw in M");
    inPlaneThickness = members::sizeIn(Text5, "T in M");
    stirrupDiameter = members::sizeIn(Text6, "Dia of stirrup MM Two legged");
    designShear = members::givenIn(Text7, "Vu in KN Design SF");
    const double fck = inPlaneFck, Lw = inPlaneLw, t = inPlaneThickness;
    tcwMax = 0.17 * fck;
    tcwMin = 0.15 * std::sqrt(fck);
    curveRatio(0) = 0;
    curveTcw(0) = 0.2 * std::sqrt(fck) * 3;
    sweepRatio = 0;
    for (int i = 1; i <= 3799; ++i) {
      sweepRatio = sweepRatio + 0.001;
      curveRatio(i) = sweepRatio;
      curveTcw(i) = flooredWallShear(fck, sweepRatio);
    }
    auto x = [](double r) { return r * 120 / 0.05 + 960; };
    auto y = [](double tcw) { return 9600 - tcw * 120 / 0.1; };
    for (int i = 0; i <= 3798; ++i)
      Line(x(curveRatio(i)), y(curveTcw(i)), x(curveRatio(i + 1)), y(curveTcw(i + 1)),
           ui::RGB(0, 0, 255));
    tcwPermissible = flooredWallShear(fck, inPlaneHw / Lw);
    results.show(Text8, FormatFixed4(tcwMax, 8));
    results.show(Text9, FormatFixed4(tcwMin, 8));
    results.show(Text10, FormatFixed4(tcwPermissible, 8));
    stirrupLegArea = stirrupDiameter * 3.141592654 * stirrupDiameter / 4 * 2;
    // The shear's sign gives its direction along the wall, which the design does not depend on.
    tvw = std::fabs(designShear) * 1000 / (t * 1000 * 0.8 * Lw * 1000);
    results.show(Text12, FormatFixed4(tvw, 8));
    if (tvw > tcwMax)
      // Both to the four places their boxes show.
      members::stopWith("Tvw " + runtime::Format(tvw, "0.0000") +
                        " N/MM2 is above Tcw-max = 0.17 * Fck = " + runtime::Format(tcwMax, "0.0000") +
                        " N/MM2: the wall fails in shear. Please revise T or Lw.");
    double sw;
    // The nominal spacing, the least of 450 mm and 3t, is also the most any shear allows.
    const double nominal = t * 3 * 1000 >= 450 ? 450 : t * 3 * 1000;
    if (tvw >= tcwPermissible) {
      vsw = (std::fabs(designShear) * 1000 - t * 1000 * tcwPermissible * 0.8 * Lw * 1000) / 1000;
      // At the permissible stress the concrete takes the whole shear and the bars none: their
      // spacing is the nominal one, as just below and just above it.
      if (vsw > 0) {
        sw = 0.87 * inPlaneFy * stirrupLegArea * 0.8 * Lw * 1000 / (vsw * 1000);
        if (sw >= 450) sw = 450;
        if (t * 3 * 1000 <= sw) sw = t * 3 * 1000;
      } else {
        vsw = 0;
        sw = nominal;
      }
      results.show(Text13, FormatFixed2(vsw, 8));
    } else {
      sw = nominal;
    }
    stirrupSpacing = sw;
    results.show(Text11, num(sw));
    results.clearUnreached();
  });
}

// ---- braced wall by the empirical method ----------------------------------------------------

SHEARWALLFRM::SHEARWALLFRM()
    : ui::Form("SHEARWALLFRM"),
      Text1(*this, "Text1", {11400, 120, 1215, 285}),
      Text2(*this, "Text2", {11400, 420, 1215, 285}),
      Text3(*this, "Text3", {11400, 720, 1215, 285}),
      Text4(*this, "Text4", {11400, 1020, 1215, 285}),
      Text5(*this, "Text5", {11400, 1320, 1215, 285}),
      Text6(*this, "Text6", {11400, 1620, 1215, 285}),
      Text7(*this, "Text7", {11400, 1920, 1215, 285}),
      Text8(*this, "Text8", {11400, 2220, 1215, 285}, "0"),
      Text9(*this, "Text9", {11400, 2520, 1215, 285}),
      Text10(*this, "Text10", {11400, 2820, 1215, 285}),
      Option1(*this, "Option1", {7680, 3840, 3615, 255}, "Wall edge's restrained against rotation"),
      Option2(*this, "Option2", {7680, 4140, 3615, 255},
              "Wall edge's not restained against rortation"),
      Option3(*this, "Option3", {11400, 3840, 1695, 255}, "change option"),
      Command1(*this, "Command1", {11400, 4380, 1215, 375}, "CALCULATE"),
      Command2(*this, "Command2", {12720, 4380, 1215, 375}, "REFRESH"),
      Command3(*this, "Command3", {14040, 4380, 1095, 375}, "SHEAR"),
      RichTextBox1(*this, "RichTextBox1", {7680, 4860, 7455, 5160}),
      texts(*this),
      sketch(*this) {
  setCaption(
      "DESIGN OF WALL WITH SLAB CUT OFF ON THE WALL FACE BY EMPIRICAL METHOD. (BRACED WALL)");
  setClientSize(15255, 10500);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  labelled(texts, 7680,
           {{&Text1, "Lw in M"},
            {&Text2, "Hw in M"},
            {&Text3, "Length in M"},
            {&Text4, "T in MM"},
            {&Text5, "Vertical load from slab in KN/M(VL)"},
            {&Text6, "Dead load of wall in KN/M (VD)"},
            {&Text7, "Hl in KN"},
            {&Text8, "Hp in KN/M(Absent)"},
            {&Text9, "FY in N/MM2"},
            {&Text10, "FCK in N/MM2"}});
  Text8.setLocked(true);
  texts.wrap(7680, 3180, 7400,
             "When there are no transverse wall or columns in between than give the value of Lw "
             "= Length in above text box.",
             kNote);
  texts.add(7680, 10140, "ALWAYS USE TAB - KEY TO ENTER DATA INTO THE TEXT - BOX FOR THIS PROGRAM.",
            kAxis);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);

  // The wall between its slabs, braced by transverse walls, with its loads.
  sketch.box(360, 480, 6600, 240, kHeading);
  texts.add(2400, 180, "TOP FLOOR SLAB", kHeading, true);
  sketch.box(360, 4080, 6600, 240, kHeading);
  texts.add(2640, 4380, "Bottom slab", kHeading, true);
  sketch.box(1320, 720, 4560, 3360, ui::vbBlack, 2);
  sketch.box(960, 720, 360, 3360);
  sketch.box(5880, 720, 360, 3360);
  texts.add(240, 2160, "TRANSVERSE WALL OR COLUMN");
  texts.add(3240, 2280, "WALL", ui::vbBlack, true);
  sketch.arrow(3600, 120, 3600, 480, kNote);
  texts.add(3720, 120, "VL+VD", kNote);
  sketch.arrow(6720, 1800, 6000, 1800, kNote);
  texts.add(6480, 1560, "Hp", kNote);
  sketch.arrow(1560, 1200, 2880, 1200, kNote);
  texts.add(1560, 900, "In the plain of wall(Hl)", kNote);
  sketch.line(6600, 720, 6600, 4080);
  texts.add(6660, 2400, "Hw");
  sketch.line(960, 3840, 6240, 3840);
  texts.add(3480, 3600, "Lw");
  sketch.line(1320, 3480, 5880, 3480);
  texts.add(3360, 3240, "Length");
  texts.add(5400, 2880, "T");
  double y = 4800;
  for (const char* t :
       {"Thickness of wall not less then the smaller of Hw/25 , Lw/25 , 150mm.",
        "Hw/thickness of wall < 30.", "If Hw/thickness is > 12 then wall is slender.",
        "When restrained against rotation Effective Hw shall less of a) 0.75Hw            "
        "b)0.75Lw",
        "When not restrained against rotation Effective Hw shall less of a) Hw            b)Lw",
        "Design strength of wall Pu=0.3(T-1.2e-2ea)Fck", "e = T / 3"}) {
    y += texts.wrap(240, y, 7200, t, kNote).height() + 60;
  }
  texts.add(240, y + 120, "ea =", kNote);
  texts.add(840, y, "Effective Hw^2", kNote);
  sketch.line(840, y + 250, 2400, y + 250, kNote);
  texts.add(840, y + 270, "      2500 * T", kNote);

  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
           &Option1, &Option2, &Option3, &Command1, &Command2})
    c->setTabIndex(tab++);
  Option1.Click = [this] {
    edgeRestraint = 1;
    Text1.setFocus();
  };
  Option2.Click = [this] {
    edgeRestraint = 2;
    Text1.setFocus();
  };
  Option3.Click = [this] {
    edgeRestraint = 0;
    Text1.setFocus();
  };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { reset(); };
  Command3.Click = [this] { ui::forms().show("SHEARWALLSHEARFRM", ui::vbModal, this); };
}

void SHEARWALLFRM::reset() {
  clearBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text9, &Text10});
  RichTextBox1.setText("");
  edgeRestraint = 0;
}

void SHEARWALLFRM::Form_Load() {
  reset();
  loadProgramIcon();
}

void SHEARWALLFRM::line(const std::string& text) {
  members::appendLine(RichTextBox1, text);
}
void SHEARWALLFRM::line(const std::string& text, double value) {
  members::appendLine(RichTextBox1, text, value);
}
void SHEARWALLFRM::separator() {
  line(kStars);
}

void SHEARWALLFRM::Command1_Click() {
  if (edgeRestraint == 0) {
    ui::MsgBox("Please select the option");
    return;
  }
  // The sizes and grades must be given (an emptied height would make a wall of no slenderness);
  // a load left empty is none, their sum is checked below.
  members::Results none;
  if (!members::runCalculation(none, [this] {
        bracedWallLength = members::sizeIn(Text1, "Lw in M");
        bracedWallHeight = members::sizeIn(Text2, "Hw in M");
        restraintLength = members::sizeIn(Text3, "Length in M");
        bracedWallThickness = members::sizeIn(Text4, "T in MM");
        slabLoad = members::optionalIn(Text5, "Vertical load from slab in KN/M(VL)");
        wallDeadLoad = members::optionalIn(Text6, "Dead load of wall in KN/M (VD)");
        inPlaneLoad = members::optionalIn(Text7, "Hl in KN", ui::Need::AnySign);
        bracedFy = members::sizeIn(Text9, "FY in N/MM2");
        bracedFck = members::sizeIn(Text10, "FCK in N/MM2");
      }))
    return;
  perpendicularLoad = 0;
  Text8.setText("0");
  const double Lw = bracedWallLength, Hw = bracedWallHeight, L = restraintLength;
  const double T = bracedWallThickness, VL = slabLoad, VD = wallDeadLoad, fck = bracedFck;
  // Values the method cannot take are refused before any line of the report.
  std::string why;
  if (L > Lw)
    why =
        "The Length between transverse walls or columns cannot be more than Lw: give "
        "Length = Lw when nothing braces the wall in between.";
  else if (!(Lw > 0))
    why = "Please give Lw in M (above 0).";
  else if (!(T > 0))
    why = "Please give T in MM (above 0).";
  else if (!(VD + VL > 0))
    why = "Please give the vertical loads VL and VD: their sum must be above 0.";
  else if (!(fck > 0))
    why = "Please give FCK in N/MM2 (above 0).";
  if (!why.empty()) {
    ui::MsgBox(why);
    return;
  }
  effectiveHeight = edgeRestraint == 1 ? 0.75 * std::min(Hw, L) : std::min(Hw, L);
  line("EFFECTIVE HEIGHT OF WALL IN M =", effectiveHeight);
  separator();
  slendernessRatio = effectiveHeight * 1000 / T;
  const double sr = slendernessRatio;
  line("SLENDERNESS RATIO =", sr);
  // The strength formula takes the additional eccentricity Hwe^2 / 2500 T of every braced
  // wall, however stocky: a wall of Hwe / T 12 is not exempt from it.
  additionalEccentricity = effectiveHeight * effectiveHeight * 1000 * 1000 / (T * 2500);
  if (sr <= 12) {
    line("WALL IS NOT SLENDER ABOUT MINOR AXIS");
    line(" ADDITIONAL ECCENTRICITY IN MM DUE TO SLEDERNESS=", additionalEccentricity);
    separator();
  } else if (sr <= 30) {
    line("WALL IS SLENDER ABOUT MINOR AXIS");
    separator();
  } else {
    line("PIEASE REVISCE THE SECTION AS SLENDERNESS RATIO IS> 30.", sr);
    separator();
    return;
  }
  loadEccentricity = (0.5 * T - 0.3333 * T) * (VL * 1000) / ((VD + VL) * 1000);
  if (loadEccentricity < 0.05 * T) loadEccentricity = 0.05 * T;
  line("ECCENTRICITY IN MM =", loadEccentricity);
  if (sr > 12) line(" ADDITIONAL ECCENTRICITY IN MM DUE SLEDERNESS=", additionalEccentricity);
  separator();
  totalVerticalLoad = (VD + VL) * Lw;
  slabDesignLimit = 0.04 * fck * T * Lw * 1000;
  line("(0.04*FCK*AREA OF CONCRERET)IN KN =", slabDesignLimit / 1000);
  line("ACTUAL VERTICAL LOAD IN KN =", totalVerticalLoad);
  if (totalVerticalLoad * 1000 < slabDesignLimit)
    line(
        "AS ACTUAL VERTICAL LOAD <(0.04*FCK*AREA OF CONCRERET) WALL CAN BE DESIGNED AS SLAB FOR "
        "LOAD *HP* IF EXIST");
  separator();
  axialStrength = (T - 1.2 * loadEccentricity - 2 * additionalEccentricity) * 0.3 * fck * 1000;
  line("ACTUAL VERTICAL LOAD ON WALL IN KN/M =", VD + VL);
  line("DESIGN AXIAL STRENGTH OF WALL IN KN/M =", axialStrength / 1000);
  if (axialStrength / 1000 < VD + VL) {
    line("AS LOAD CARRING CAPACITY OF THE SECTION IS < ACTUAL VERTICAL LOAD REVISCE THE SECTION");
    return;
  }
  separator();
  bracedShearStress = inPlaneLoad * 1000 / (T * 0.8 * Lw * 1000);
  bracedMaxShear = 0.17 * fck;
  line("ACTUAL SHEAR STRESS N/MM2 =", bracedShearStress);
  line("MAXIMUM ALLOWABLE SHEAR STRESS N/MM2 =", bracedMaxShear);
  if (bracedShearStress > bracedMaxShear) {
    line("MAXIMUM ALLOWABLE SHEAR STRESS < ACTUAL SHEAR STRESS,REVISCE THE SECTION");
    return;
  }
  separator();
  bracedPermissibleShear = columns::wallShearStrength(fck, Hw / Lw);
  bracedMinShear = columns::wallShearFloor(fck);
  line("PERMISSIBLE SHEAR STRESS N/MM2 =", bracedPermissibleShear);
  line("MINIMUM SHEAR STRESS N/MM2(0.15*\\/FCK) =", bracedMinShear);
  if (bracedPermissibleShear < bracedMinShear) {
    bracedPermissibleShear = bracedMinShear;
    line("AS PERMISSIBLE SHEAR STRESS < MINIMUM SHEAR STRESS, PERMISSIBLE SHEAR =",
         bracedPermissibleShear);
  }
  if (bracedPermissibleShear >= bracedShearStress) {
    line(
        "MINIMUN SHEAR REINFORCEMENT IS REQUIRED AS PERMISSIBLE SHEAR STRESS > ACTUAL SHEAR "
        "STRESS");
  } else {
    shearSteelForce = (bracedShearStress - bracedPermissibleShear) * T * 0.8 * Lw * 1000;
    shearBarSpacing = 0.87 * bracedFy * 50.24 * 0.8 * Lw * 1000 / shearSteelForce;
    line("REQUIRED SPACING FOR SHEAR CRITERIA, VERTICAL STEEL OF 8MM DIA IN MM =", shearBarSpacing);
  }
  auto area = [T](double p) { return p / 100 * T * 1000; };
  auto spacingRules = [this] {
    line("SPACING SHOULD BE < THEN SMALLER OF (3*T) / 450 MM ");
    line("ABOVE SPACING CRITERIA HAS TO BE SATISFIED EVEN IF YOU HAVE TO INCREASE STEEL %");
    line("IF T >= 200 MM THEN REINFORCEMENT HAS TO BE PROVIDED ON BOTH FACE");
  };
  separator();
  line("FY IN N/MM2 =", bracedFy);
  line("IF DIA. OF BAR <= 16MM THEN AREA OF VERTICAL REINFORCEMENT IN MM2/M =", area(0.12));
  line("IF DIA. OF BAR > 16MM THEN AREA OF VERTICAL REINFORCEMENT IN MM2/M =", area(0.15));
  spacingRules();
  separator();
  line("FY IN N/MM2 =", bracedFy);
  line("IF DIA. OF BAR <= 16MM THEN AREA OF HORIZONTAL REINFORCEMENT IN MM2/M =", area(0.20));
  line("IF DIA. OF BAR > 16MM THEN AREA OF HORIZONTAL REINFORCEMENT IN MM2/M =", area(0.25));
  spacingRules();
  separator();
  line("PRATICALLY VERTICAL REINFORCEMENT SHOULD BE > 0.25% IN MM2/M =", area(0.25));
  line("PRATICALLY HORIZONTAL REINFORCEMENT SHOULD BE > 0.25% IN MM2/M =", area(0.25));
  separator();
}

// ---- rectangular shear wall -----------------------------------------------------------------

RECTSHWALLFRM::RECTSHWALLFRM()
    : ui::Form("RECTSHWALLFRM"),
      Text1(*this, "Text1", {4920, 480, 1455, 285}),
      Text2(*this, "Text2", {4920, 840, 1455, 285}),
      Text3(*this, "Text3", {4920, 1200, 1455, 285}),
      Text4(*this, "Text4", {4920, 1560, 1455, 285}),
      Text5(*this, "Text5", {4920, 1920, 1455, 285}),
      Text6(*this, "Text6", {4920, 2280, 1455, 285}),
      Text7(*this, "Text7", {4920, 2640, 1455, 285}),
      Text13(*this, "Text13", {4920, 3000, 1455, 285}),
      Text8(*this, "Text8", {4560, 5760, 1575, 285}),
      Text9(*this, "Text9", {4560, 6120, 1575, 285}),
      Text10(*this, "Text10", {4560, 6480, 1575, 285}),
      Text11(*this, "Text11", {4560, 6840, 1575, 285}),
      Text12(*this, "Text12", {4560, 7200, 1575, 285}),
      Text14(*this, "Text14", {4560, 7560, 1575, 285}),
      Text15(*this, "Text15", {4560, 8040, 1575, 285}),
      Text18(*this, "Text18", {6360, 8040, 975, 285}),
      Text16(*this, "Text16", {4560, 8400, 1575, 285}),
      Text17(*this, "Text17", {4560, 8760, 1575, 285}),
      Command1(*this, "Command1", {7080, 7440, 1935, 495}, "REFRESH"),
      Command2(*this, "Command2", {9240, 7440, 2055, 495}, "FINISH"),
      Command3(*this, "Command3", {11520, 7440, 2775, 495}, "SEE OUTPUT ON PROGAM LIST"),
      texts(*this),
      sketch(*this) {
  setCaption("ANALYSIS OF RECTANGULAR SHEAR WALL");
  setClientSize(14520, 9720);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  labelled(texts, 240,
           {{&Text1, "Fck in N/mm2"},
            {&Text2, "Fy in N/mm2"},
            {&Text3, "Ratio of steel area (As) / area of cross section (Ag)"},
            {&Text4, "Length of wall in mm (L)"},
            {&Text5, "Thickness of wall in mm (T)"},
            {&Text6, "Maximum factored total load due to (D.L+L.L+E.L) in KN \"P\""},
            {&Text7, "Maximum factored moment due to (D.L+L.L+E.L) in KN-m \"Mu\""},
            {&Text13, "Maximum factored shear force due to (D.L+L.L+E.L) in KN \"V\""}});
  texts.add(240, 5400, "Some output details:", kHeading, true);
  labelled(texts, 240,
           {{&Text8, "Area of cross section (L*T) in mm2"},
            {&Text9, "Moment of inertia (T*L^3/12) in mm4"},
            {&Text10, "Y in mm"},
            {&Text11, "Maximum stress at extreme fiber (P/A + MuY/I) in N/mm2"},
            {&Text12, "Minimum stress at extreme fiber (P/A - MuY/I) in N/mm2"},
            {&Text15, "Permissible shear stress of concrete in N/mm2"},
            {&Text16, "Maximum allowable shear stress in N/mm2"},
            {&Text17, "Shear force to be carried by stirrups \"Vus\" in KN"}});
  texts.wrap(240, 7500, 4200,
             "Factored (nominal) shear stress = V/(T*d), where d = 0.8L, in N/mm2");
  texts.add(6180, 8070, "*");
  texts.add(7440, 8070, "delta = 1 + (3P/(area of concrete*Fck))");
  for (ui::TextBox* b :
       {&Text8, &Text9, &Text10, &Text11, &Text12, &Text14, &Text15, &Text18, &Text16, &Text17}) {
    b->setLocked(true);
    b->setForeColor(ui::RGB(192, 0, 0));
  }
  texts.add(7080, 240, "ALWAYS USE TAB KEY TO STORE THE DATA IN THE TEXT BOX", kAxis);
  double y = 3480;
  for (const char* t :
       {"Minimum ratio of steel should not be < 0.0025.",
        "The diameter of the bars should not exceed 1/10th of \"T\".",
        "The maximum spacing should not exceed a) L/5", "b) 3*T", "c) 450mm",
        "Minimum thickness of wall should not be < 150mm",
        "If the factored shear stress exceeds 0.25\\/Fck or the thickness exceeds 200mm than "
        "provide steel mesh on both the face."}) {
    y += texts.wrap(240, y, 6600, t, kNote).height();
  }
  texts.wrap(240, 9240, 14000,
             "When the stress in extreme fiber is found to be > 0.2Fck, than boundary elements are "
             "required. When the stress at extreme fiber is found to be negative than there is "
             "tension in that extreme fiber.",
             kNote);
  // The wall in plan.
  sketch.box(7560, 2160, 6000, 600, kHeading, 2);
  sketch.line(7560, 3120, 13560, 3120);
  texts.add(10440, 3180, "L");
  sketch.line(13800, 2160, 13800, 2760);
  texts.add(13920, 2340, "T");
  sketch.line(10560, 1800, 10560, 3000, kAxis);
  texts.add(10620, 1560, "N.A", kAxis);
  sketch.line(7560, 1680, 10560, 1680);
  texts.add(8400, 1440, "Y = L/2");
  texts.add(7560, 3480, "x in mm");
  texts.add(7560, 1080, "compression face", kHeading);

  int tab = 0;
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7,
                                           &Text13, &Command2, &Command1, &Command3})
    c->setTabIndex(tab++);
  Command1.Click = [this] {
    // Values not finished are emptied only as the user says, as the close asks about them.
    if (!closeRoad_.mayLose(*this, {}, "Refreshing the page empties them",
                            "empty it all the same"))
      return;
    clear();
    Text1.setFocus();
  };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] {
    if (mayClose()) Unload();
  };
  Text3.LostFocus = [this] { Text3_LostFocus(); };
}

void RECTSHWALLFRM::Text3_LostFocus() {
  // The page stores a value as the focus leaves its box: the ratio is told there, whatever key
  // or click leaves it. The buttons tell for themselves: FINISH checks the ratio, REFRESH empties
  // it, and the output button closes the page. An empty box is FINISH's to ask for.
  const ui::Control* to = activeControl();
  if (to == &Command1 || to == &Command2 || to == &Command3 || Text3.text().empty()) return;
  const std::string problem = wallRatioProblem(Text3.text());
  if (problem.empty()) return;
  ui::MsgBox(problem);
  ui::focusIfAble(Text3);
}

bool RECTSHWALLFRM::mayClose() {
  return closeRoad_.mayClose(*this, parameterFileSaved(R"(C:\KVT\shw.cvl)"));
}

void RECTSHWALLFRM::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == ui::vbFormControlMenu && !mayClose()) cancel = 1;
}

void RECTSHWALLFRM::clear() {
  clearBoxes({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
              &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18});
}

void RECTSHWALLFRM::Form_Load() {
  clear();
  Text1.setFocus();
  loadProgramIcon();
  closeRoad_.loaded(*this);
}

void RECTSHWALLFRM::Command2_Click() {
  members::Results results(
      {&Text8, &Text9, &Text10, &Text11, &Text12, &Text14, &Text15, &Text18, &Text16, &Text17});
  struct AfterRun {
    RECTSHWALLFRM* f;
    bool done = false;
    // What FINISH wrote is what the form now shows; a refusal leaves the form unsaved.
    ~AfterRun() {
      if (done)
        f->closeRoad_.loaded(*f);
      else
        f->closeRoad_.refused();
    }
  } afterRun{this};
  afterRun.done = members::runCalculation(results, [&] {
    // The loads may be 0 or of either sign, but each must be given: an emptied box would be
    // designed as 0, and a wall of no steel grade has no design.
    const double L = members::sizeIn(Text4, "Length of wall in mm (L)");
    const double T = members::sizeIn(Text5, "Thickness of wall in mm (T)");
    const double fck = members::sizeIn(Text1, "Fck in N/mm2");
    const double fy = members::sizeIn(Text2, "Fy in N/mm2");
    const double P =
        members::givenIn(Text6, "Maximum factored total load due to (D.L+L.L+E.L) in KN \"P\"");
    const double Mu =
        members::givenIn(Text7, "Maximum factored moment due to (D.L+L.L+E.L) in KN-m \"Mu\"");
    const double V = members::givenIn(
        Text13, "Maximum factored shear force due to (D.L+L.L+E.L) in KN \"V\"");
    const double ratio = members::sizeIn(Text3, kWallRatioCaption);
    if (const std::string problem = wallRatioProblem(Text3.text()); !problem.empty()) {
      ui::focusIfAble(Text3);
      members::stopWith(problem);
    }
    double tv = V * 1000 / (T * 0.8 * L);
    double A = L * T, I = T * (L * L * L) / 12, Y = L / 2;
    double maxStress = Mu * 1000000 * Y / I + P * 1000 / A;
    double minStress = P * 1000 / A - Y * Mu * 1000000 / I;
    double delta = 3 * P * 1000 / (A * fck) + 1;
    if (delta > 1.5) delta = 1.5;
    results.show(Text8, A);
    results.show(Text9, I);
    results.show(Text10, Y);
    results.show(Text11, maxStress);
    results.show(Text12, minStress);
    results.show(Text14, tv);
    double tc = is456::concreteShearStrength(fck, 100 * ratio);
    results.show(Text15, tc);
    double tcMax = 0.63 * std::sqrt(fck);
    results.show(Text16, tcMax);
    results.show(Text18, delta);
    if (tv > tcMax)
      members::stopWith("The shear stress Tv " + runtime::Format(tv, "0.000") +
                        " N/mm2 is above the maximum allowable " + runtime::Format(tcMax, "0.000") +
                        " N/mm2: the wall fails in shear. Please revise T or L.");
    double vus = tv > tc ? (tv - tc) * T * 0.8 * L / 1000 : 0.5 * tc * T * 0.8 * L / 1000;
    results.show(Text17, vus);
    // The engine's parameter file: fck, fy, the steel ratio, the thickness and the length. One
    // that cannot be written (a read-only drive) is told: the check stays shown, and the values
    // stand as not saved.
    const std::string parameters =
        num(fck) + "," + num(fy) + "," + num(ratio) + "," + num(T) + "," + num(L) + "\r\n";
    if (!saveOrTell(R"(C:\KVT\shw.cvl)",
                    [&] { runtime::SaveWholeFile(R"(C:\KVT\shw.cvl)", parameters); }))
      throw members::CalculationStopped{};
  });
}

}  // namespace kvt
