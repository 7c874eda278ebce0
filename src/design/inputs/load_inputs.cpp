#include "design/inputs/load_inputs.h"

#include "design/core/ranges.h"
#include "design/inputs/palette.h"
#include "ui/dialogs.h"

namespace kvt::inputs {

using namespace palette;

earthldfrm::earthldfrm()
    : EngineInputForm("earthldfrm",
                      "Input Data For Calculation Of Earthquake Load For Current Running or "
                      "Resaved Existing 2D Frame.(Design Spectrum)",
                      13200, 8400) {
  const char* labels[] = {"Total height of building in M", "Number of storey in building",
                          "Height of storey in M",         "Class number ",
                          "Type of earth-quake zone 1/2/3/4/5", "Importance factor",
                          "Total width of frame in M",     "Type of soil"};
  double y = 240;
  for (int n = 1; n <= 8; ++n) y = labelledBox(n, labels[n - 1], 240, y, 3000);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  makeCommand(3, {2880, y + 120, 1695, 375}, "Basic Information");
  makeCommand(4, {240, y + 600, 4335, 375}, "Additional shear due to Torsion in building");
  y += 1140;
  text(240, y, 4440,
       "Response Reduction factor \"R\" to be given on command prompt screen, which will be "
       "populated on screen after clicking \"Finish\" command.",
       kHint, true);
  // The codes of the boxes, as the notes give them.
  double ny = 240;
  const double nx = 4920;
  auto note = [&](const char* s, ui::Color c = kLabel, bool bold = false) {
    ny += text(nx, ny, 4200, s, c, bold).height() + 30;
  };
  note("Class number (reduction of live load during an earthquake) :-", kNote, true);
  note("1 :- load class 200, 250 or 300, balcony, stair");
  note("2 :- load class 400, 500, 750 or 1000, garage");
  note("Importance factor :-", kNote, true);
  note("1 :- ordinary structures");
  note("2 :- important structures such as a hospital, school, bridge or hall");
  note("3 :- containers of gas, inflammable liquid and the like");
  note("Type of soil :-", kNote, true);
  note("1 :- hard soil or rock");
  note("2 :- medium soil");
  note("3 :- soft soil");
  note("Share of the imposed load taken in the seismic weight :-", kNote, true);
  note("imposed U.D.L up to and including 3.0 KN/M2 :- 25%");
  note("imposed U.D.L above 3.0 KN/M2 :- 50%");
  // The frame with its storeys and overall dimensions.
  const double fx = 9600, fy = 600, bay = 1080, storey = 720;
  for (int s = 0; s <= 4; ++s) line(fx, fy + storey * s, fx + 3 * bay, fy + storey * s, kFigure, 2);
  for (int b = 0; b <= 3; ++b) line(fx + bay * b, fy, fx + bay * b, fy + storey * 4 + 240, kFigure, 2);
  arrow(fx - 360, fy + 1440, fx - 360, fy, kHint);
  arrow(fx - 360, fy + 1440, fx - 360, fy + storey * 4, kHint);
  // Above its arrow: the notes on the left may reach as far as the arrow.
  word(fx - 300, fy - 300, "Total height", kHint);
  word(fx + 3 * bay + 120, fy + storey * 3 + 240, "Height of storey", kLabel);
  arrow(fx + 1620, fy + storey * 4 + 480, fx, fy + storey * 4 + 480, kHint);
  arrow(fx + 1620, fy + storey * 4 + 480, fx + 3 * bay, fy + storey * 4 + 480, kHint);
  word(fx + 840, fy + storey * 4 + 600, "Total width of frame", kHint);
  // What the seismic engine takes from each box; the codes are those the notes list.
  check(1, inRange(design::Range::BuildingHeight));
  check(2, whole(1, 500));
  check(3, inRange(design::Range::StoreyHeight));
  check(4, whole(1, 2));
  check(5, whole(1, 5));
  check(6, whole(1, 3));
  check(7, inRange(design::Range::PlanSize));
  check(8, whole(1, 3));
  enterChain({1, 2, 3, 4, 5, 6, 7, 8});
  bindFinish();
  bindClose();
  pageButton(3, "EARTHQUAKEINFORMATIONFRM");
  pageButton(4, "EQFRM", 1);
  fitClientArea();
}

std::vector<ParameterFile> earthldfrm::parameterFiles() {
  ParameterFile f("C:\\KVT\\earthld1.cvl");
  f.record({value(1)}).record({value(2), value(3)}).record({value(4)}).record({value(5)});
  f.record({value(6)}).record({value(7)}).record({value(8)});
  return {f};
}

void earthldfrm::finished() {
  // The engine asks for R in its own window once this form has closed.
  ui::MsgBox("please give the value of RESPONSE REDUCTION FACTOR R on the command prompt screen",
             ui::vbOKOnly);
}

WINDLOADFRM::WINDLOADFRM()
    : EngineInputForm("WINDLOADFRM",
                      "Input Data For Calculation Of Windload  For Current Running or Resaved "
                      "Existing 2D Frame",
                      10800, 5400) {
  const char* labels[] = {"Total height of building in M", "Class category according to region",
                          "Number of storey in the frame", "Height of storey in M",
                          "Maximum bay width of the frame in M"};
  double y = 240;
  for (int n = 1; n <= 5; ++n) y = labelledBox(n, labels[n - 1], 240, y, 3000);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  text(240, y + 600, 4200, "Always use Enter key to store the input data", kHint, true);
  const double fx = 5880, fy = 480, bay = 1200, storey = 720;
  for (int s = 0; s <= 4; ++s) line(fx, fy + storey * s, fx + 3 * bay, fy + storey * s, kFigure, 2);
  for (int b = 0; b <= 3; ++b) line(fx + bay * b, fy, fx + bay * b, fy + storey * 4 + 240, kFigure, 2);
  for (int s = 0; s < 4; ++s) arrow(fx - 720, fy + storey * s, fx - 60, fy + storey * s, kHint);
  word(fx - 720, fy + storey * 4 + 120, "Wind", kHint, true);
  word(fx + 120, fy + storey * 4 + 360, "Maximum bay width", kLabel);
  word(fx + 3 * bay + 120, fy + storey * 2, "Height of storey", kLabel);
  enterChain({1, 2, 3, 4, 5});
  bindFinish();
  bindClose();
  fitClientArea();
}

std::vector<ParameterFile> WINDLOADFRM::parameterFiles() {
  ParameterFile f("C:\\KVT\\wind1.cvl");
  f.record({value(1)}).record({value(2)}).record({value(3), value(4)}).record({value(5)});
  return {f};
}

}  // namespace kvt::inputs
