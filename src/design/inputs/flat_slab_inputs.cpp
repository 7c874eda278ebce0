#include "design/inputs/flat_slab_inputs.h"

#include <cmath>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::inputs {

namespace {

constexpr ui::Color kLabel = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kFigure = ui::RGB(0, 0, 0);
constexpr ui::Color kSlab = ui::RGB(0, 0, 255);
constexpr ui::Color kMark = ui::RGB(255, 0, 0);
const char* const kFlatSlabFile = "C:\\KVT\\CFF.cvl";

}  // namespace

// ---- figure page -----------------------------------------------------------------------------

rtfrm::rtfrm()
    : EngineInputForm(
          "rtfrm",
          "Figure showing area of equivalent frame/clear column length/drop/capital for column",
          15240, 9840) {
  // The three column cases, each with its clear length and height.
  const char* cases[] = {"Slab without drop", "Slab with drop",
                         "Slab with drop and  column with capital"};
  for (int i = 0; i < 3; ++i) {
    const double x = 240 + 2520 * i;
    rect(x, 480, 2160, 180, kSlab);
    if (i > 0) rect(x + 720, 660, 720, 150, kSlab);
    const double colTop = i == 0 ? 660 : 810;
    if (i == 2) {
      line(x + 720, 810, x + 900, 1170, kSlab);
      line(x + 1440, 810, x + 1260, 1170, kSlab);
    }
    rect(x + 900, i == 2 ? 1170 : colTop, 360, 2160 - (i == 2 ? 1170 : colTop) + 480, kFigure);
    rect(x, 2640, 2160, 180, kSlab);
    arrow(x + 1680, 1800, x + 1680, i == 2 ? 1170 : colTop, kMark);
    arrow(x + 1680, 1800, x + 1680, 2640, kMark);
    word(x, 2880, "Clear length of column", kMark);
    arrow(x + 2040, 1560, x + 2040, 480, kLabel);
    arrow(x + 2040, 1560, x + 2040, 2640, kLabel);
    word(x + 1620, 2880, "Height", kLabel);
    text(x, 3180, 2280, cases[i], kLabel, true);
  }
  // The plan of the equivalent frame's area.
  rect(7920, 480, 3600, 2640, kFigure);
  dotted(7920, 1200, 11520, 1200, kMark);
  dotted(7920, 2400, 11520, 2400, kMark);
  for (double x : {8160.0, 9600.0, 11040.0}) {
    rect(x, 1680, 240, 240, kFigure);
  }
  word(9360, 1320, "Area of equivalent frame", kMark, true);
  word(11640, 1680, "L2", kLabel, true);
  word(8760, 1980, "L1", kLabel, true);
  word(8160, 1980, "C1", kLabel);
  word(9960, 1440, "C2", kLabel);
  word(9240, 2640, "M1", kNote);
  word(10440, 2640, "M2", kNote);
  text(11880, 480, 3240, "Edge beam should be provided to take torsion", kNote);
  text(11880, 1080, 3240, "This slab-beam should be design to take torsion MT=M1-M2.", kNote);
  text(240, 3780, 14760,
       "The column strip takes 75 % of the total negative moment in an interior and 100 % in an "
       "exterior column strip and 60 % of the total positive moment; the rest goes to the two "
       "half middle strips beside it. Bars are spaced at less than twice the slab depth.",
       kLabel);
  text(240, 4380, 14760,
       "L1 and L2 are the centre-to-centre distances between columns along the column widths C1 "
       "and C2, with C1/L1 of 0, 0.05 or 0.1 and C2/L2 from 0 to 0.1; slab thickness > longer "
       "span / (1.5 x 26); the moment of inertia of an edge beam > 0.8 times that of the slab; "
       "minimum flat slab thickness 125 mm.",
       kLabel);
  text(240, 5100, 14760,
       "NOTE:- ALL COLUMNS OF THE EQUIVALENT FRAME ARE SQUARE OR CIRCULAR, THE SPANS NEARLY EQUAL "
       "IN BOTH DIRECTIONS, COLUMN WIDTH / SPAN 0, 0.05 OR 0.1, THE DEPTH OF DROP OR CAPITAL "
       "INCLUDING THE SLAB LESS THAN 10 TIMES THE SLAB DEPTH, AND ALL SUPPORTS POINT SUPPORTS.",
       kNote, true);
  double y = 6120;
  y = labelledBox(1, "Clear length of column in M", 240, y, 2880);
  y = labelledBox(2, " Height  in  M", 240, y, 2880);
  makeCommand(1, {240, y + 120, 1215, 375}, "Finish");
  makeCommand(2, {1560, y + 120, 1215, 375}, "Close");
  makeCommand(3, {2880, y + 120, 1695, 375}, "Basic Information");
  makeCommand(4, {4680, y + 120, 1215, 375}, "Theory");
  text(6240, 6180, 4800, "Note:- close this form to run flat slab program", kNote, true);
  text(6240, 6600, 4800, "Always use Enter key to store the input data", kMark, true);

  onEnter(1, [this] {
    disableClose();
    if (filledOrAsk(1)) Text(2).setFocus();
  });
  onEnter(2, [this] { filledOrAsk(2); });
  bindFinish();
  bindClose();
  pageButton(3, "FLATSLABINFORMATIONFRM", 1);
  pageButton(4, "FLATSLABTHEORYFRM", 1);
  fitClientArea();
}

void rtfrm::onLoad() {
  Command(2).setVisible(false);
}

std::vector<ParameterFile> rtfrm::parameterFiles() {
  ParameterFile f(kFlatSlabFile);
  f.record({value(1), value(2)});
  // The second page's run parameters saved before stay under the new first line: the file is
  // whole at every moment, whether or not that page is finished again (its FINISH rewrites
  // them all), and cut short by no crash in between.
  const std::vector<std::string> saved = savedLines(kFlatSlabFile);
  for (std::size_t i = 1; i < saved.size(); ++i) f.kept(saved[i]);
  return {f};
}

std::string rtfrm::savedSummary() {
  const auto cff = savedRecords(kFlatSlabFile);
  if (cff.empty() || cff[0].size() < 2) return EngineInputForm::savedSummary();
  return "clear length of column " + numberText(cff[0][0]) + " m, height " +
         numberText(cff[0][1]) + " m";
}

void rtfrm::finished() {
  secondPageOwner_ = owner();
}

void rtfrm::afterUnload() {
  ui::forms().show("contiflatfrm", ui::vbModal, secondPageOwner_);
}

// ---- run parameters --------------------------------------------------------------------------

contiflatfrm::contiflatfrm()
    : EngineInputForm("contiflatfrm", "Input Data For Flat Slab", 9360, 6600) {
  double y = 240;
  y = labelledBox(1, "Write Modulus of elasticity of material in KN/M2", 240, y, 5400, 1695);
  makeOption(1, {240, y, 8880, 255},
             "If no lateral load i.e Wind/Earthquake load are concidered(1.5 load factor is "
             "applied)");
  makeOption(2, {240, y + 360, 8880, 255},
             "If lateral load i.e Wind/Earthquake load are concidered(1.2 load factor is "
             "applied)");
  makeOption(3, {240, y + 720, 8880, 255},
             "If load factor is applied from screen(Individual case)");
  y += 1140;
  text(240, y, 5400, "-ve sign to load factor will reverse the direction of load", kNote, true);
  y += 360;
  y = labelledBox(2, "Write the load factor applied to vertical load", 240, y, 5400, 1695);
  y = labelledBox(3, "Write the load factor applied to lateral load", 240, y, 5400, 1695);
  y = labelledBox(4, "If Flat slab has Drop write \"1\" else write \"0\"", 240, y, 5400, 1695);
  y = labelledBox(5, "Write FY in  N/mm2", 240, y, 5400, 1695);
  y = labelledBox(6, "Write Fck in  N/mm2", 240, y, 5400, 1695);
  makeCommand(1, {240, y + 120, 1215, 375}, "FINISH");
  text(1560, y + 180, 7560, "Always use Enter-key after filling data in text box to save it.",
       kMark, true);
  fitClientArea();

  Option(1).Click = [this] {
    loadFactorOption = 1;
    Text(4).setFocus();
  };
  Option(2).Click = [this] {
    loadFactorOption = 2;
    Text(4).setFocus();
  };
  Option(3).Click = [this] {
    loadFactorOption = 3;
    Text(2).setFocus();
  };
  onEnter(1, [this] { filledOrAsk(1); });
  onEnter(2, [this] {
    if (!filledOrAsk(2)) return;
    // A vertical factor of 0 analyses the slab unloaded.
    double factor = 0;
    if (!ui::readBox(Text(2), captionOf(Text(2)), factor, ui::Need::NotZero)) return;
    verticalLoadFactorText = Text(2).text();
    Text(3).setFocus();
  });
  onEnter(3, [this] {
    if (!filledOrAsk(3)) return;
    // Read strictly: "1,5" or "1O" is refused, quoting it, not taken as 15 or ended on.
    double factor = 0;
    if (!ui::readBox(Text(3), captionOf(Text(3)), factor, ui::Need::AnySign)) return;
    lateralLoadFactor = factor;
    lateralStored_ = true;
    Text(4).setFocus();
  });
  // Case 3's lateral factor may be 0, but an empty box is no factor.
  check(3, given());
  onEnter(4, [this] {
    if (filledOrAsk(4)) Text(5).setFocus();
  });
  onEnter(5, [this] {
    if (filledOrAsk(5)) Text(6).setFocus();
  });
  onEnter(6, [this] {
    if (filledOrAsk(6)) ui::MsgBox("Please click 'FINFISH' command", ui::vbOKOnly);
  });
  Command(1).Click = [this] { finishClicked(); };
}

void contiflatfrm::onLoad() {
  Option(1).setValue(false);
  loadFactorOption = 0;
  verticalLoadFactorText.clear();
  lateralLoadFactor = 0;
  lateralStored_ = false;
}

std::vector<double> contiflatfrm::typedState() const {
  const double none = std::nan("");
  return {verticalLoadFactorText.empty() ? none : LeadingNumber(verticalLoadFactorText),
          lateralStored_ ? lateralLoadFactor : none};
}

void contiflatfrm::restoreTypedState(const std::vector<double>& state) {
  if (state.size() < 2) return;
  verticalLoadFactorText = std::isnan(state[0]) ? "" : runtime::CStr(state[0]);
  lateralStored_ = !std::isnan(state[1]);
  lateralLoadFactor = lateralStored_ ? state[1] : 0;
}

bool contiflatfrm::savedBefore() {
  return savedLines(kFlatSlabFile).size() > 1;
}

std::string contiflatfrm::savedSummary() {
  const auto cff = savedRecords(kFlatSlabFile);
  auto at = [&cff](std::size_t line, std::size_t field) {
    return line < cff.size() && field < cff[line].size() ? cff[line][field] : 0.0;
  };
  const double code = at(2, 0);
  const std::size_t next = code == 2 ? 5 : 3;  // the drop flag's line
  if (cff.size() < next + 2) return EngineInputForm::savedSummary();
  const std::string factors =
      code == 1   ? "no lateral load (load factor 1.5)"
      : code == 0 ? "lateral load (load factor 1.2)"
                  : "the load factors " + numberText(at(3, 0)) + " on vertical and " +
                        numberText(at(4, 0)) + " on lateral loads";
  return "E " + numberText(at(1, 0)) + " kN/m2, " + factors + ", " +
         (at(next, 0) == 1 ? "with drops" : "without drops") + ", fy " +
         numberText(at(next + 1, 0)) + " and fck " + numberText(at(next + 1, 1)) + " N/mm2";
}

bool contiflatfrm::caseReads(const ui::TextBox& box) const {
  // The two factor boxes are on show in every case; only case 3 reads them.
  return (&box != &Text(2) && &box != &Text(3)) || loadFactorOption == 3;
}

bool contiflatfrm::firstLine(double& clearLength, double& height) {
  if (FileExists(kFlatSlabFile)) {
    runtime::ScopedFile in(kFlatSlabFile, runtime::OpenMode::Input);
    if (!runtime::Eof(in)) {
      const std::vector<double> fields = recordFields(runtime::LineInput(in));
      if (fields.size() >= 2) {
        clearLength = fields[0];
        height = fields[1];
        return true;
      }
    }
  }
  ui::MsgBox(
      "The clear length of column and the height of the first flat slab page are not in "
      "C:\\KVT\\CFF.CVL, so the flat slab input cannot be completed. Please close this page and "
      "give them on the first page again.",
      ui::vbOKOnly + ui::vbExclamation);
  return false;
}

void contiflatfrm::finishClicked() {
  beginFinish();
  if (!allReadable()) return;
  // The engine and the run form read the load-factor code line from every file: a file without
  // it would be misread line by line.
  if (loadFactorOption == 0) {
    ui::MsgBox("Please select one of the three load factor options before FINISH.",
               ui::vbOKOnly);
    return;
  }
  if (loadFactorOption == 3) {
    // The factors stored with Enter, or the boxes' own text where none was stored.
    double factor = 0;
    if (verticalLoadFactorText.empty()) verticalLoadFactorText = Text(2).text();
    if (!ui::readText(verticalLoadFactorText, captionOf(Text(2)), factor, ui::Need::NotZero)) {
      verticalLoadFactorText.clear();
      ui::focusIfAble(Text(2));
      return;
    }
    // A lateral factor typed without its Enter is the one the user sees: it is not written as 0.
    if (!lateralStored_) {
      lateralLoadFactor = value(3);
      lateralStored_ = true;
    }
  }
  if (!firstLine(clearLength_, height_)) return;
  if (!saveFinished(parameterFiles())) return;
  Unload();
}

std::vector<ParameterFile> contiflatfrm::parameterFiles() {
  ParameterFile f(kFlatSlabFile);
  f.record({clearLength_, height_});
  f.record({value(1)});
  switch (loadFactorOption) {
    case 1:
      f.record({1.0});
      break;
    case 2:
      f.record({0.0});
      break;
    case 3:
      f.record({2.0});
      f.record({LeadingNumber(verticalLoadFactorText)});
      f.record({lateralLoadFactor});
      break;
    default:
      break;
  }
  f.record({value(4)});
  f.record({value(5), value(6)});
  return {f};
}

}  // namespace kvt::inputs
