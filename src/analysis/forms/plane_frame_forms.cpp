#include "analysis/forms/plane_frame_forms.h"

#include <cmath>

#include "analysis/plane_frame.h"
#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/save_together.h"
#include "ui/dialogs.h"
#include "ui/types.h"
#include "ui/value_check.h"

namespace kvt {

namespace {
constexpr double kLabelLeft = 120, kLabelWidth = 8200, kBoxLeft = 8520, kBoxWidth = 1455,
                 kRow = 495, kHeight = 375;
ui::Place label(int row) {
  return {kLabelLeft, 120 + row * kRow, kLabelWidth, kHeight};
}
ui::Place box(int row) {
  return {kBoxLeft, 120 + row * kRow, kBoxWidth, kHeight};
}
constexpr double kWide = 9855;  // the options run across the form
ui::Place option(int row) {
  return {kLabelLeft, 120 + row * kRow, kWide, kHeight};
}

constexpr const char* kClickFinish = "Please click 'FINISH' command";
}  // namespace

conti2dfrm::conti2dfrm()
    : ui::Form("conti2dfrm"),
      Label1(*this, "Label1", label(0), "Modulus Of Elasticity In KN/M2 Of Material"),
      Text1(*this, "Text1", box(0)),
      Option1(*this, "Option1", option(1),
              " If no lateral load i.e. wind/earthquake load are concidered(1.5 load factor is "
              "applied)"),
      Option2(*this, "Option2", option(2),
              " If lateral load i.e wind/earthquake load are concidered(1.2 load factor is "
              "applied)"),
      Option3(*this, "Option3", option(3),
              "If load factor is applied from screen(Individual case)"),
      Label6(*this, "Label6", label(4),
             "-VE sign to load factor will reverse the direction of load"),
      Label8(*this, "Label8", label(5), "Write the load factor applied to vertical load"),
      Text2(*this, "Text2", box(5)),
      Label9(*this, "Label9", label(6), "Write the load factor applied to lateral load"),
      Text3(*this, "Text3", box(6)),
      Option4(*this, "Option4", {kLabelLeft, 120 + 7 * kRow, kWide, 2 * kHeight},
              "For load envelope(Maxi. 4 combination can be concidered) (Note:- This condition is "
              "not applicable to  \"FOLDED PLATES\")"),
      Label2(*this, "Label2", label(9),
             "-VE sign to load factor will reverse the direction of load"),
      Label3(*this, "Label3", label(10), "Write number of load combination for load Envelope"),
      Text4(*this, "Text4", box(10)),
      Label7(*this, "Label7", label(11), "For load combination number:-"),
      Text5(*this, "Text5", box(11)),
      Label4(*this, "Label4", label(12), "Write the load factor applied to vertical load"),
      Text6(*this, "Text6", box(12)),
      Label5(*this, "Label5", label(13), "Write the load factor applied to lateral load"),
      Text7(*this, "Text7", box(13)),
      Line1(*this, "Line1", 120, 120 + 7 * kRow - 60, 120 + kWide, 120 + 7 * kRow - 60),
      Label10(*this, "Label10", {kLabelLeft, 120 + 14 * kRow + 60, kLabelWidth, 2 * kHeight},
              "Always use Enter-key after filling data in text box to save it."),
      Command1(*this, "Command1", {kBoxLeft, 120 + 14 * kRow + 60, kBoxWidth, 2 * kHeight},
               "FINISH") {
  setCaption("Input Data For 2D Frame/2D Truss/Conti. Beam or Slab/Folded Plates");
  setClientSize(kBoxLeft + kBoxWidth + 120, 120 + 16 * kRow + 120);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  Label10.setWordWrap(true);
  Text1.setTabIndex(0);
  Command1.setTabIndex(1);

  Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
  Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
  Text3.KeyPress = [this](int& k) { Text3_KeyPress(k); };
  Text4.KeyPress = [this](int& k) { Text4_KeyPress(k); };
  Text6.KeyPress = [this](int& k) { Text6_KeyPress(k); };
  Text7.KeyPress = [this](int& k) { Text7_KeyPress(k); };
  Option1.Click = [this] {
    factorCase = 1;
    ui::MsgBox(kClickFinish);
  };
  Option2.Click = [this] {
    factorCase = 2;
    ui::MsgBox(kClickFinish);
  };
  Option3.Click = [this] {
    factorCase = 3;
    Text2.setFocus();
  };
  Option4.Click = [this] {
    factorCase = 4;
    Text4.setFocus();
  };
  Command1.Click = [this] { Command1_Click(); };
}

void conti2dfrm::Form_Load() {
  loadProgramIcon();
  verticalFactors = {};
  lateralFactors = {};
  combinationEntry = 1;
  Option1.setValue(false);  // no option chosen until the user clicks one
  factorCase.reset();
  Text1.setFocus();
  closeRoad_.loaded(*this, keptValues());
}

std::vector<double> conti2dfrm::keptValues() const {
  std::vector<double> kept = {static_cast<double>(factorCase.value_or(0)),
                              static_cast<double>(combinationEntry)};
  // The factors as typed: a text that is no number counts by its length, so any change shows.
  for (const auto* factors : {&verticalFactors, &lateralFactors})
    for (const std::string& v : *factors) {
      kept.push_back(static_cast<double>(v.size()));
      kept.push_back(ui::boxNumber(v).value_or(0));
    }
  return kept;
}

void conti2dfrm::Form_QueryUnload(int& cancel, int unloadMode) {
  // The analysis would run on CONTI2D.CVL as the last FINISH wrote it (or find none).
  if (unloadMode != ui::vbFormControlMenu) return;
  if (!closeRoad_.mayClose(*this, parameterFileSaved("C:\\KVT\\CONTI2D.CVL"), keptValues()))
    cancel = 1;
}

bool conti2dfrm::enteredIn(ui::TextBox& box, int keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return false;
  if (!box.text().empty()) return true;
  ui::MsgBox("Please Enter the value");
  box.setFocus();
  return false;
}

bool conti2dfrm::factorIn(ui::TextBox& box, const std::string& caption, bool vertical) {
  // A text read as 0 ("abc", "0,9") would analyse the frame unloaded, and so would a vertical
  // factor of 0. A lateral factor of 0 leaves out the wind or earthquake load, as a combination
  // of dead and live load alone (1.5, 0) means to.
  double v = 0;
  return ui::readBox(box, caption, v, vertical ? ui::Need::NotZero : ui::Need::AnySign);
}

bool conti2dfrm::modulusServes() {
  // Every stiffness is the modulus times a section's property: 0, a negative value or no number
  // would reach the analysis as a frame without stiffness.
  double e = 0;
  return ui::readBox(Text1, Label1.caption(), e, ui::Need::AboveZero, ui::Blank::Refused,
                     "the modulus in kN/m2");
}

namespace {
// The number of combinations of an envelope: a whole number from 1 to 4 (the analysis keeps
// result files for four combinations only). 0 and "no number" when the box does not give one;
// the user has been told why, by the box's name.
int combinationsIn(ui::TextBox& box, const std::string& caption) {
  double n = 0;
  if (!ui::readBox(box, caption, n, ui::Need::AboveZero)) return 0;
  if (n > 4) {
    ui::MsgBox("value more then 4 is not allowed");
    // Left in the box, a count of 1e15 would be read again at FINISH as if it served.
    box.setText("");
    ui::focusIfAble(box);
    return 0;
  }
  if (n != std::floor(n)) {
    ui::MsgBox("\"" + caption + "\" " + runtime::CStr(n) +
               " is no whole number: please write 1, 2, 3 or 4.");
    ui::focusIfAble(box);
    return 0;
  }
  return static_cast<int>(n);
}
}  // namespace

bool conti2dfrm::factorsServe(int count) {
  // What was stored with Enter; a factor typed but never stored is read from its box.
  const auto read = [](const std::string& stored, ui::TextBox& box, const std::string& caption,
                       bool vertical) {
    const std::string& text = stored.empty() ? box.text() : stored;
    double v = 0;
    // A lateral factor never given is none: the frame has no lateral load to scale.
    if (ui::readText(text, caption, v, vertical ? ui::Need::NotZero : ui::Need::AnySign,
                     vertical ? ui::Blank::Refused : ui::Blank::Zero))
      return true;
    ui::focusIfAble(box);
    return false;
  };
  if (factorCase == 3)
    return read(verticalFactors[0], Text2, Label8.caption(), true) &&
           read(lateralFactors[0], Text3, Label9.caption(), false);
  if (factorCase != 4) return true;
  for (int i = 0; i < count; ++i) {
    const std::string of = " (load combination " + std::to_string(i + 1) + ")";
    // Only the combination being typed shows in the boxes; an earlier one is its stored text.
    ui::TextBox& vertical = Text6;
    ui::TextBox& lateral = Text7;
    const bool current = i + 1 == combinationEntry;
    if (!current && (verticalFactors[i].empty() || lateralFactors[i].empty())) {
      ui::MsgBox("Load combination " + std::to_string(i + 1) + " of " + std::to_string(count) +
                 " has no load factors yet: please write them and press Enter.");
      ui::focusIfAble(verticalFactors[i].empty() ? vertical : lateral);
      return false;
    }
    if (!read(verticalFactors[i], vertical, Label4.caption() + of, true) ||
        !read(lateralFactors[i], lateral, Label5.caption() + of, false))
      return false;
  }
  return true;
}

void conti2dfrm::Text1_KeyPress(int& k) {
  if (!enteredIn(Text1, k)) return;
  // Refused once where it was typed: the box is emptied, so that FINISH asks for the modulus
  // rather than showing the same refusal a second time.
  if (!modulusServes()) {
    Text1.setText("");
    closeRoad_.typed();
  }
  Text1.setFocus();  // read at FINISH
}

void conti2dfrm::Text2_KeyPress(int& k) {
  if (!enteredIn(Text2, k) || !factorIn(Text2, Label8.caption(), true)) return;
  verticalFactors[0] = Text2.text();
  Text3.setFocus();
}

void conti2dfrm::Text3_KeyPress(int& k) {
  if (!enteredIn(Text3, k) || !factorIn(Text3, Label9.caption(), false)) return;
  lateralFactors[0] = Text3.text();
  ui::MsgBox(kClickFinish);
}

void conti2dfrm::Text4_KeyPress(int& k) {
  if (!enteredIn(Text4, k)) return;
  if (combinationsIn(Text4, Label3.caption()) == 0) {
    closeRoad_.typed();  // a count refused as too large was emptied: it is still not saved
    return;
  }
  Text5.setText(std::to_string(combinationEntry));
  Text6.setFocus();
}

void conti2dfrm::Text6_KeyPress(int& k) {
  if (!enteredIn(Text6, k)) return;
  if (combinationEntry > 5) return;  // every slot is taken
  if (!factorIn(Text6, Label4.caption(), true)) return;
  verticalFactors[combinationEntry - 1] = Text6.text();
  Text7.setFocus();
}

void conti2dfrm::Text7_KeyPress(int& k) {
  if (!enteredIn(Text7, k) || !factorIn(Text7, Label5.caption(), false)) return;
  if (combinationEntry > 5) return;
  lateralFactors[combinationEntry - 1] = Text7.text();
  Text5.setText("");
  Text6.setText("");
  Text7.setText("");
  ++combinationEntry;
  Text5.setText(std::to_string(combinationEntry));
  // Compared as texts, as the boxes hold them.
  if (Text5.text() <= Text4.text()) {
    Text6.setFocus();
  } else {
    Text5.setFocus();
    ui::MsgBox("Please clck 'FINISH' command");
  }
}

void conti2dfrm::Command1_Click() {
  closeRoad_.refused();  // until the files are written
  if (!modulusServes()) return;
  int count = 0;
  if (factorCase == 4 && (count = combinationsIn(Text4, Label3.caption())) == 0) return;
  if (!factorsServe(count)) return;
  const auto factor = [](const std::string& stored, const ui::TextBox& box) {
    return ui::boxNumber(stored.empty() ? box.text() : stored).value_or(0);
  };
  // A missing or empty CUUD.DAT (the start-up creates it empty) reads as 0 joints to report,
  // so that both parameter files are still written and no stale parameters are analysed.
  double joints = 0;
  const std::string cuud = "C:\\KVT\\CUUD.DAT";
  if (FileExists(cuud) && GetFileAttributeLetters(cuud).find('D') == std::string::npos) {
    const int f = runtime::FreeFile();
    runtime::Open(cuud, runtime::OpenMode::Input, f);
    if (!runtime::Eof(f)) joints = runtime::Val(runtime::LineInput(f));
    runtime::Close(f);
  }
  // The two parameter files of the run go in place together; a failure (a read-only drive, a
  // full disk) is told and keeps both as they were, the form open to try again.
  const bool saved = saveOrTell("C:\\KVT\\CONTI2D.CVL", [&] {
    runtime::SaveTogether together(kWorkingFolder);
    runtime::ScopedFile parameters("C:\\KVT\\CONTI2D.CVL", runtime::OpenMode::Output);
    const int f = parameters;
    runtime::Write(f, joints);
    runtime::Write(f, ui::boxNumber(Text1.text()).value_or(0));
    switch (factorCase.value_or(0)) {
      case 1:
        runtime::Write(f, 1);
        break;
      case 2:
        runtime::Write(f, 0);
        break;
      case 3:
        runtime::Write(f, 2);
        runtime::Write(f, factor(verticalFactors[0], Text2));
        runtime::Write(f, factor(lateralFactors[0], Text3));
        break;
      case 4:
        runtime::Write(f, 3);
        runtime::Write(f, count);
        for (int i = 0; i < count; ++i) {
          runtime::Write(f, factor(verticalFactors[i], Text6));
          runtime::Write(f, factor(lateralFactors[i], Text7));
        }
        break;
      default:
        break;
    }
    parameters.close();
    {
      runtime::ScopedFile type("C:\\KVT\\FRAMETYPE.CVL", runtime::OpenMode::Output);
      runtime::Write(type, 1);
      type.close();
    }
    together.commit();
  });
  if (!saved) return;
  Unload();
}

analfrm::analfrm() : ui::Form("analfrm") {
  setCaption("RUN 2D ANALYSIS");
  setClientSize(4680, 3090);
}

void analfrm::Form_Load() {
  loadProgramIcon();
  const analysis::PlaneRunOutcome outcome = analysis::runPlaneFrameAnalysis();
  // A run without results says why, as its report does.
  if (!outcome.completed()) ui::MsgBox(outcome.message);
}

}  // namespace kvt
