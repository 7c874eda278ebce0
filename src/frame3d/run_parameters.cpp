#include "frame3d/run_parameters.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/save_failure.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/save_together.h"
#include "runtime/text.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

using Controls = std::initializer_list<ui::Control*>;

constexpr const char* kEnterValue = "Please Enter the value";
constexpr ui::Color kOrange = ui::RGB(255, 128, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kTeal = ui::RGB(0, 192, 192);
constexpr ui::Color kBrown = ui::RGB(192, 64, 0);
constexpr double kBoxWidth = 1455, kBoxHeight = 375;
// The moduli, in kN/m2, of the materials frames are built of (timber about 1E7, concrete 2.5E7,
// steel 2E8), with room on both sides; the analysis holds E as a whole number below 2^31.
constexpr double kLeastModulus = 1000, kMostModulus = 1e9;

// The number of load cases of the last analysis input: the leading number of line 2 of
// disp.cvl. A file too short to hold it (missing, or the one-row file of the single member)
// counts as one load case, so that the run still gets its factors.
int loadCaseCount() {
  const std::string disp = R"(C:\KVT\disp.cvl)";
  if (!IsReadableFile(disp)) return 1;
  runtime::ScopedFile in(disp, runtime::OpenMode::Input);
  std::string lines[3];
  for (std::string& line : lines) {
    if (runtime::Eof(in)) return 1;
    line = runtime::LineInput(in);
  }
  const double n = runtime::Val(lines[1]);
  return n < 1 ? 0 : static_cast<int>(runtime::Fix(n));
}

}  // namespace

ANAL3DFRM::ANAL3DFRM()
    : ui::Form("ANAL3DFRM"),
      Label1(*this, "Label1", {360, 120, 8295, 255},
             "EVALUE = MODULUS OF ELASTICITY IN KN/M2 OF THE MATERIAL"),
      // Narrower than the rows below it: FINISH stands at the right of its first line.
      Label2(*this, "Label2", {360, 600, 6960, 705},
             "GVALUE = MODULUS OF RIGIDITY IN KN/M2 OF THE MATERIAL, i.e GVALUE=EVALUE/(2(1+V)), "
             "where V=.15 for R.C.C. and V=.3 for steel structure"),
      Label3(*this, "Label3", {360, 1320, 6855, 255}, "Write Modulus of elasticity in KN/M2"),
      Text1(*this, "Text1", {7320, 1200, kBoxWidth, kBoxHeight}),
      Label4(*this, "Label4", {360, 1800, 6855, 255}, "Write Modulus of Rigidity in KN/M2"),
      Text2(*this, "Text2", {7320, 1680, kBoxWidth, kBoxHeight}),
      Option1(*this, "Option1", {360, 2280, 8415, 375},
              "If no Lateral load  i.e Wind/Earthquake load are applied(i.e 1.5 load factor is "
              "applied)"),
      Option2(*this, "Option2", {360, 2760, 8415, 375},
              "If  lateral load factor i.e Wind/Earthquake load are applied(i.e 1.2 load factor "
              "is applied)"),
      Option3(*this, "Option3", {360, 3240, 8415, 375},
              "If  load factor is applied from screen(i.e individual case)"),
      Label5(*this, "Label5", {600, 3720, 6615, 255},
             "-ve sign to load factor will reverse the direction of load"),
      Label6(*this, "Label6", {480, 4200, 6735, 255},
             "Load factor applied to load(excluding Wind/Earthquake load) on X and Y axis "),
      Text3(*this, "Text3", {7320, 4080, kBoxWidth, kBoxHeight}),
      Label7(*this, "Label7", {480, 4680, 6735, 255},
             "Load factor applied to Wind/Earthquake load on X and Y axis "),
      Text4(*this, "Text4", {7320, 4560, kBoxWidth, kBoxHeight}),
      Label8(*this, "Label8", {360, 5160, 4815, 255},
             "Always use Enter-key after filling data in text box to save it."),
      Line1(*this, "Line1", 360, 5400, 4440, 5400),
      Command1(*this, "Command1", {7440, 240, 1455, 495}, "FINISH") {
  setCaption("Input Data For 3D Analysis");
  setClientSize(9045, 5520);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  setBackColor(ui::vbHighlightText);
  for (ui::Control* c :
       Controls{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Option1,
                &Option2, &Option3, &Text1, &Text2, &Text3, &Text4})
    c->setBackColor(ui::vbHighlightText);
  Label1.setForeColor(kOrange);
  Label2.setForeColor(kOrange);
  Label2.setWordWrap(true);
  Label1.setFontBold(true);
  Label2.setFontBold(true);
  for (ui::Control* c : Controls{&Label3, &Label4, &Option1, &Option2, &Option3})
    c->setForeColor(kBlue);
  Label5.setForeColor(kRed);
  Label6.setForeColor(kTeal);
  Label7.setForeColor(kTeal);
  Label8.setForeColor(kBrown);
  Line1.setBorderColor(ui::RGB(128, 0, 0));
  Line1.setBorderWidth(2);
  Command1.setFontBold(true);
  int tab = 0;
  for (ui::Control* c :
       Controls{&Text1, &Text2, &Text3, &Text4, &Option1, &Option2, &Option3, &Command1})
    c->setTabIndex(tab++);
  for (ui::Control* c : Controls{&Label5, &Label6, &Label7, &Text3, &Text4}) c->setVisible(false);

  Option1.Click = [this] { choose(1, 1); };
  Option2.Click = [this] { choose(2, 0); };
  Option3.Click = [this] {
    choose(3, 2);
    for (ui::Control* c : Controls{&Label5, &Label6, &Label7, &Text3, &Text4}) c->setVisible(true);
    Text3.setFocus();
  };
  // A value refused where it is typed is emptied, so that FINISH asks for it rather than
  // showing the same refusal a second time. A modulus must also lie within what the analysis
  // takes.
  const auto enterIn = [this](ui::TextBox& box, int& k, ui::TextBox* next) {
    if (!entered(box, k)) return;
    const bool modulus = &box == &Text1 || &box == &Text2;
    if (!serves(box) || (modulus && !modulusIn(box, &box == &Text1 ? Label3 : Label4))) {
      box.setText("");
      closeRoad_.typed();
    } else if (next)
      next->setFocus();
  };
  Text1.KeyPress = [this, enterIn](int& k) { enterIn(Text1, k, &Text2); };
  Text2.KeyPress = [this, enterIn](int& k) { enterIn(Text2, k, nullptr); };
  Text3.KeyPress = [this, enterIn](int& k) { enterIn(Text3, k, &Text4); };
  Text4.KeyPress = [this, enterIn](int& k) { enterIn(Text4, k, nullptr); };
  Command1.Click = [this] { Command1_Click(); };
}

void ANAL3DFRM::Form_Load() {
  loadProgramIcon();
  chosenOption = 0;
  optionCode = 0;
  closeRoad_.loaded(*this, {0});
}

void ANAL3DFRM::Form_QueryUnload(int& cancel, int unloadMode) {
  // The analysis would run on APM13.CVL as the last FINISH wrote it (or find none).
  if (unloadMode != ui::vbFormControlMenu) return;
  if (!closeRoad_.mayClose(*this, parameterFileSaved(R"(C:\KVT\APM13.CVL)"),
                           {static_cast<double>(chosenOption)}))
    cancel = 1;
}

bool ANAL3DFRM::modulusIn(ui::TextBox& box, const ui::Label& label) {
  // Asked only of a box serves() has taken: its text is a number above 0.
  const double v = ui::boxNumber(box.text()).value_or(0);
  if (v >= kLeastModulus && v <= kMostModulus) return true;
  ui::MsgBox("\"" + label.caption() + "\" " + runtime::CStr(v) +
             " is outside what the analysis takes: please write a modulus from " +
             runtime::CStr(kLeastModulus) + " to " + runtime::CStr(kMostModulus) + " kN/m2.");
  ui::focusIfAble(box);
  return false;
}

void ANAL3DFRM::choose(int option, int code) {
  chosenOption = option;
  optionCode = code;
}

bool ANAL3DFRM::entered(ui::TextBox& box, int keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return false;
  if (!box.text().empty()) return true;
  ui::MsgBox(kEnterValue);
  box.setFocus();
  return false;
}

bool ANAL3DFRM::serves(ui::TextBox& box) {
  // A modulus of 0 makes the stiffness singular; a factor read as 0 ("abc", "0,9") takes every
  // load away; 1e400 or twelve digits is a slip. The run would give empty or wrong results
  // without a word.
  const bool modulus = &box == &Text1 || &box == &Text2;
  const ui::Label& label = &box == &Text1   ? Label3
                           : &box == &Text2 ? Label4
                           : &box == &Text3 ? Label6
                                            : Label7;
  const std::string caption = runtime::RTrim(label.caption());
  // A lateral factor of 0 leaves out the wind or earthquake load, which a case may mean.
  const ui::Need need = modulus ? ui::Need::AboveZero
                        : &box == &Text3 ? ui::Need::NotZero
                                         : ui::Need::AnySign;
  double v = 0;
  return ui::readBox(box, caption, v, need);
}

ui::TextBox* ANAL3DFRM::firstMissingValue() {
  std::vector<ui::TextBox*> boxes{&Text1, &Text2};
  if (chosenOption == 3) boxes.insert(boxes.end(), {&Text3, &Text4});
  for (ui::TextBox* box : boxes)
    if (box->text().empty()) return box;
  return nullptr;
}

void ANAL3DFRM::Command1_Click() {
  closeRoad_.refused();  // until the files are written
  if (ui::TextBox* missing = firstMissingValue()) {
    ui::MsgBox(kEnterValue);
    missing->setFocus();
    return;
  }
  if (!serves(Text1) || !serves(Text2)) return;
  // A modulus of 0 makes the stiffness singular; one no number can hold ends the run unseen.
  if (!modulusIn(Text1, Label3) || !modulusIn(Text2, Label4)) return;
  if (chosenOption == 3 && (!serves(Text3) || !serves(Text4))) return;
  const auto value = [](const ui::TextBox& box) { return ui::boxNumber(box.text()).value_or(0); };
  // The three parameter files of the run go in place together, never some of this run and some
  // of the last; a failure (a read-only drive, a full disk) is told and keeps them as they were,
  // the form open to try again.
  const int cases = loadCaseCount();
  const bool saved = saveOrTell(R"(C:\KVT\APM13.CVL)", [&] {
    runtime::SaveTogether together(kWorkingFolder);
    {
      runtime::ScopedFile apm13(R"(C:\KVT\APM13.CVL)", runtime::OpenMode::Output);
      runtime::Write(apm13, value(Text1), value(Text2));
      if (chosenOption != 0) runtime::Write(apm13, optionCode);
      if (chosenOption == 3) {
        runtime::Write(apm13, value(Text3));
        runtime::Write(apm13, value(Text4));
      }
      apm13.close();
    }
    {
      runtime::ScopedFile factors(R"(C:\KVT\load.fac)", runtime::OpenMode::Output);
      for (int i = 1; i <= cases; ++i) {
        if (chosenOption == 1) runtime::Write(factors, 1, 1.5);
        if (chosenOption == 2) runtime::Write(factors, 0, 1.2);
        if (chosenOption == 3) runtime::Write(factors, 2, value(Text3));
      }
      factors.close();
    }
    {
      runtime::ScopedFile type(R"(C:\KVT\FRAMETYPE.CVL)", runtime::OpenMode::Output);
      runtime::Write(type, 2);
      type.close();
    }
    together.commit();
  });
  if (!saved) return;
  Unload();
}

}  // namespace kvt
