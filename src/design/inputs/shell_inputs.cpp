#include "design/inputs/shell_inputs.h"

#include <cmath>
#include <functional>

#include "ui/dialogs.h"

namespace kvt::inputs {

namespace {

constexpr ui::Color kLabel = ui::RGB(0, 0, 128);
constexpr ui::Color kHint = ui::RGB(192, 0, 0);
constexpr ui::Color kFigure = ui::RGB(0, 0, 0);
constexpr ui::Color kJoint = ui::RGB(255, 0, 0);
constexpr ui::Color kMember = ui::RGB(0, 128, 0);
constexpr ui::Color kLoad = ui::RGB(0, 0, 255);

// The folded plates are drawn in the 2D frame editor first: the button only tells the order of
// work and sends the user back to the first box.
void foldedPlateAdvice(EngineInputForm& f) {
  ui::MsgBox(
      "DRAW THE FOLDED PLATES ON 2D FRAME PROGRAM ON -ANALYSIS FORM-, CREATE INPUT USING *Run "
      "Analysis* COMMAND AND RETURN TO THIS MAIN PAGE TO DO THE ANALYSIS OF FOLDED PLATES",
      ui::vbOKOnly);
  ui::MsgBox(
      "AFTER CREATING THE INPUT, FILL THE REQUIRED DATA ON THIS MAIN PAGE AND CLICK -FINISH- "
      "COMMAND TO DO THE ANALYSIS OF FOLDED PLATES",
      ui::vbOKOnly);
  f.Text(1).setFocus();
}

}  // namespace

// ---- dome ------------------------------------------------------------------------------------

DOMEFRM::DOMEFRM()
    : EngineInputForm("DOMEFRM", "Input Data For Dome With Semicentral Angle < 50 degree", 10200,
                      5640) {
  const char* labels[] = {"Radius of dome in M",        "Semi-central angle in degree",
                          "Load on surface area in KN/M2", "Fck in N/mm2",
                          "Fy in N/mm2",                "Height of dome in M",
                          "Width of ring beam in mm"};
  double y = 240;
  for (int n = 1; n <= 7; ++n) y = labelledBox(n, labels[n - 1], 240, y, 2880);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  text(2880, y + 120, 1800, "Always use Enter key to store the input data", kHint, true);
  // Cross-section of the dome on its ring beam.
  const double cx = 7320, base = 2640, r = 2280;
  for (int i = 0; i < 24; ++i) {
    const double a1 = 0.6 + (3.14159265 - 1.2) * i / 24;
    const double a2 = 0.6 + (3.14159265 - 1.2) * (i + 1) / 24;
    line(cx + r * std::cos(a1), base + 900 - r * std::sin(a1) + r * std::sin(0.6),
         cx + r * std::cos(a2), base + 900 - r * std::sin(a2) + r * std::sin(0.6), kFigure, 2);
  }
  rect(cx - r * std::cos(0.6) - 240, base + 900, 360, 300, kLoad);
  rect(cx + r * std::cos(0.6) - 120, base + 900, 360, 300, kLoad);
  word(cx - r * std::cos(0.6) - 240, base + 1260, "Ring Beam", kLoad);
  line(cx, base + 900, cx, base + 900 - r + r * std::sin(0.6), kHint);
  word(cx + 60, base + 200, "Height of dome", kHint);
  word(cx + r * std::cos(0.6) - 1500, base + 600, "angle < 50 degree", kHint);
  text(5160, 4080, 4800,
       "The dome stands on a ring beam; the angle to its tangent stays below 50 degrees so "
       "that the dome has no tension. The load on the ring beam can be carried to the "
       "ring-beam program to design a ring beam on columns.",
       kLabel);
  enterChain({1, 2, 3, 4, 5, 6, 7});
  bindFinish();
  bindClose();
  fitClientArea();
}

std::vector<ParameterFile> DOMEFRM::parameterFiles() {
  ParameterFile f("C:\\KVT\\dome1.cvl");
  f.record({value(1)}).record({value(2)}).record({value(3)});
  f.record({value(4), value(5)}).record({value(6)}).record({value(7)});
  return {f};
}

// ---- cylindrical shell -----------------------------------------------------------------------

cshellfrm::cshellfrm()
    : EngineInputForm(
          "cshellfrm",
          "Input Data For Cylindrical Shell With Feather Edge Beam Support (Beam Method)", 11160,
          7320) {
  const char* labels[] = {"Longitudnal span in feet",          "Inner radius of shell in feet",
                          "Surface load in PSF",               "U.D.L in PSF",
                          "Semi-central angle  \"O\" in degrees", "Uniform shell thickness in feet"};
  double y = 240;
  for (int n = 1; n <= 6; ++n) {
    y = labelledBox(n, labels[n - 1], 240, y, 2760);
    Text(n).setLocked(true);
  }
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish").setEnabled(false);
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close").setEnabled(false);
  makeCommand(3, {2880, y + 120, 1335, 375}, "See Tutorial")
      .setToolTipText("Shows graphical representation");
  text(240, y + 600, 4000, "Always use Enter key to save input data", kHint, true);
  // Half the shell in plan, in eight equal segments Ds from P-1 to P-9.
  const double px = 4800, py = 360, seg = 660;
  rect(px, py, seg * 8, 1200, kFigure);
  for (int i = 0; i <= 8; ++i) {
    line(px + seg * i, py, px + seg * i, py + 1200, kFigure);
    word(px + seg * i - 120, py + 1260, "P-" + std::to_string(i + 1), kHint);
  }
  for (int i = 0; i < 8; ++i) word(px + seg * i + 180, py + 480, "Ds", kLabel);
  // The cross-section with its semi-central angle, the load and the edge forces.
  const double cx = 7440, cy = 4560, r = 1800;
  for (int i = 0; i < 20; ++i) {
    const double a1 = 0.7 + (3.14159265 - 1.4) * i / 20;
    const double a2 = 0.7 + (3.14159265 - 1.4) * (i + 1) / 20;
    line(cx + r * std::cos(a1), cy - r * std::sin(a1), cx + r * std::cos(a2),
         cy - r * std::sin(a2), kFigure, 2);
  }
  line(cx, cy, cx + r * std::cos(0.7), cy - r * std::sin(0.7), kLabel);
  line(cx, cy, cx, cy - r, kLabel);
  word(cx + 180, cy - 900, "O", kHint, true);
  for (int i = 0; i < 5; ++i) arrow(cx - 900 + 450 * i, cy - r - 600, cx - 900 + 450 * i, cy - r - 150, kLoad);
  word(cx - 480, cy - r - 900, "U.D.L", kLoad);
  arrow(cx + r * std::cos(0.7) + 600, cy - r * std::sin(0.7), cx + r * std::cos(0.7) + 60,
        cy - r * std::sin(0.7), kHint);
  word(cx + r * std::cos(0.7) + 660, cy - r * std::sin(0.7) - 120, "H", kHint);
  arrow(cx + r * std::cos(0.7), cy - r * std::sin(0.7) + 600, cx + r * std::cos(0.7),
        cy - r * std::sin(0.7) + 60, kHint);
  word(cx + r * std::cos(0.7) + 60, cy - r * std::sin(0.7) + 420, "V", kHint);
  word(cx - 2400, cy - 480, "XN, XXQN, PNT at the points P-1 to P-9", kLabel);
  double ny = y + 1080;
  text(240, ny, 4200, "Range of validity", kHint, true);
  const char* notes[] = {"1) Single shell without edge beam span/radius > 5.",
                         "2) Long single shell with not too deep edge beam span/radius >3.",
                         "3) For multiple group of shell interior shell with feather edge beam "
                         "span/radius >1.67",
                         "4) Shell can carry only U.D.L"};
  ny += 300;
  for (const char* n : notes) ny += text(240, ny, 4200, n, kLabel).height() + 30;
  enterChain({1, 2, 3, 4, 5, 6});
  bindFinish();
  bindClose();
  pageButton(3, "CSHELLTUTORIALFRM");
  fitClientArea();
}

void cshellfrm::Form_QueryUnload(int& cancel, int unloadMode) {
  EngineInputForm::Form_QueryUnload(cancel, unloadMode);
  if (cancel || unloadMode != ui::vbFormControlMenu || engineOfLaunchUnderWay().empty()) return;
  const std::string file = "C:\\KVT\\shell1.cvl";
  if (!parameterFileSaved(file)) {
    ui::MsgBox("No cylindrical shell has been saved in " + file +
                   " (the boxes of this form cannot be typed in), so there is nothing to "
                   "analyse: CYLSHELL.EXE is not started.",
               ui::vbOKOnly + ui::vbExclamation);
    withdrawLaunch();
    return;
  }
  const std::vector<std::vector<double>> r = savedRecords(file);
  auto at = [&r](std::size_t line, std::size_t field) {
    return line < r.size() && field < r[line].size() ? numberText(r[line][field]) : "?";
  };
  const int answer = ui::MsgBox(
      "This form saves nothing: its boxes cannot be typed in. CYLSHELL.EXE would analyse the "
      "shell saved earlier in " + file + ": span " + at(0, 0) + " ft, radius " + at(1, 0) +
          " ft, surface load " + at(2, 0) + " psf, U.D.L " + at(2, 1) +
          " psf, semi-central angle " + at(3, 0) + " degrees, thickness " + at(4, 0) +
          " ft.\r\n\r\nYes: analyse that shell.\r\nNo: close without starting the analysis.",
      ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
  if (answer == ui::vbNo) withdrawLaunch();
}

std::vector<ParameterFile> cshellfrm::parameterFiles() {
  ParameterFile f("C:\\KVT\\shell1.cvl");
  f.record({value(1)}).record({value(2)}).record({value(3), value(4)});
  f.record({value(5)}).record({value(6)});
  return {f};
}

// ---- general folded plates -------------------------------------------------------------------

void FoldedPlateForm::section(const std::vector<std::pair<double, double>>& points) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    line(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second, kFigure,
         2);
    word((points[i].first + points[i + 1].first) / 2 + 60,
         (points[i].second + points[i + 1].second) / 2 - 240, std::to_string(i + 1), kMember,
         true);
  }
  for (std::size_t i = 0; i < points.size(); ++i)
    word(points[i].first - 60, points[i].second + 60, std::to_string(i + 1), kJoint, true);
}

void FoldedPlateForm::bindAdvice() {
  Command(3).Click = [this] { foldedPlateAdvice(*this); };
}

genfoldfrm::genfoldfrm()
    : FoldedPlateForm("genfoldfrm",
                      "Input Data For Folded Plates (Excluding Northlight Type). This form is to "
                      "be run after \"2D frame\" on Analysis form/Existing file on Design form",
                      11400, 7560) {
  double y = 5040;
  y = labelledBox(1, "Longitudnal span of folded plate in feet", 240, y, 3960);
  y = labelledBox(2, "Condition number", 240, y, 3960);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  makeCommand(3, {2880, y + 120, 3255, 375}, "Draw folded plates and create input");
  text(6480, 5100, 4680, "ALWAYS USE ENTER KEY TO FILL THE DATA IN THE TEXT BOX.", kHint, true);
  // Condition 1: the axis of symmetry through the centre of a member (members 1 to 6).
  section({{360, 1560}, {1080, 1560}, {1800, 840}, {2520, 1560}, {3240, 840}, {3960, 1560},
           {4680, 840}});
  dotted(4320, 480, 4320, 1920, kHint);
  text(240, 2040, 5280,
       "Condition number 1 (axis of symmetry through the centre of a member): members 1 to 6 "
       "are to be drawn to run the 2D analysis.",
       kLabel);
  text(240, 2640, 5280, "First member with one edge free is to be concidered as cantilever",
       kLabel);
  // Condition 0: the axis through a joint (members 1 to 5, member 5 on joint 5).
  section({{6000, 1560}, {6720, 1560}, {7440, 840}, {8160, 1560}, {8880, 840}, {9600, 1560}});
  dotted(8880, 480, 8880, 1920, kHint);
  text(5880, 2040, 5280,
       "Condition number 0 (axis of symmetry through a joint): members 1 to 5 are to be drawn, "
       "and member 5, which falls on joint 5, is taken for the analysis.",
       kLabel);
  text(5880, 2640, 5280, "First member with one edge free is to be concidered as cantilever",
       kLabel);
  text(240, 3360, 10800,
       "Joints are to be numbered from left to right as shown above in red  colour", kJoint);
  text(240, 3720, 10800, "Members are to be numbered from left to right as shown above in green",
       kMember);
  text(240, 4080, 10800, "No joint can carry more or less then 2 members ", kLabel);
  enterChain({1, 2});
  bindFinish();
  bindClose();
  bindAdvice();
  fitClientArea();
}

std::vector<ParameterFile> genfoldfrm::parameterFiles() {
  ParameterFile f("C:\\KVT\\gen1.cvl");
  f.record({value(1)}).record({value(2)});
  return {f};
}

// ---- northlight folded plates ----------------------------------------------------------------

northlitfrm::northlitfrm()
    : FoldedPlateForm("northlitfrm",
                      "Input Data For Northlight Type Folded Plate. This form is to be run after "
                      "\"2D frame\" on Analysis form",
                      11400, 8280) {
  const char* labels[] = {"Type of support condition of northlight folded plate",
                          "Longitudnal length of northlight folded plate in feets",
                          "Extra load due sun-shade / glazing on first member in lb/feet",
                          "Length of sun-shade \"XL\" adjoining first member in feets",
                          "Extra load due sun-shade / glazing on last member in lb/feet",
                          "Length of sun-shade \"XL\" adjoining last member in feets"};
  double y = 3600;
  for (int n = 1; n <= 6; ++n) y = labelledBox(n, labels[n - 1], 240, y, 4560);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  makeCommand(3, {2880, y + 120, 3255, 375}, "Draw folded plates and create input");
  // A northlight section: steep glazed faces and long sloping plates, a sun-shade at each end.
  section({{1080, 1800}, {1800, 1800}, {2160, 720}, {4200, 1800}, {4560, 720}, {6600, 1800},
           {6960, 720}, {7680, 720}});
  word(1200, 2040, "XL", kHint, true);
  word(7080, 480, "XL", kHint, true);
  text(240, 2400, 7680,
       "First and last member with free edge are to be considered as cantilever.", kLabel);
  text(240, 2760, 7680,
       "Joints are to be numbered from left to right as shown above in red colour", kJoint);
  text(240, 3060, 7680, "Members are to be numbered from left to right as shown above in green",
       kMember);
  text(7200, 3600, 3960, "Support code 1 :- simply-supported northlight folded plate.", kLabel);
  text(7200, 4080, 3960, "Support code 2 :- continuous northlight folded plate.", kLabel);
  text(7200, 4560, 3960, "Always use Enter key to store the input data.", kHint, true);
  enterChain({1, 2, 3, 4, 5, 6});
  bindFinish();
  bindClose();
  bindAdvice();
  fitClientArea();
}

std::vector<ParameterFile> northlitfrm::parameterFiles() {
  ParameterFile f("C:\\KVT\\north1.cvl");
  f.record({value(1)}).record({value(2)}).record({value(3), value(4)});
  f.record({value(5), value(6)});
  return {f};
}

}  // namespace kvt::inputs
