#include "design/members/stirrup_legs.h"

#include <string>

#include "app/file_function.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kGrid = ui::RGB(192, 192, 192);
constexpr ui::Color kAxis = ui::RGB(0, 0, 0);
constexpr double kPi = 3.141592654;

}  // namespace

STIRRUPLEGSFRM::STIRRUPLEGSFRM()
    : DesignForm("STIRRUPLEGSFRM",
                 "CALCULATION OF SHEAR FORCE THAT CAN BE CARRIED BY VERTICAL SRIRRUPS (WHEN "
                 "TORSIONAL STIFFNESS IS NEGLECTED IN ANALYSIS) ",
                 15240, 10200),
      Text1(*this, "Text1", {3600, 1560, 1095, 285}),
      Text2(*this, "Text2", {5520, 1560, 1095, 285}),
      Text3(*this, "Text3", {7800, 1560, 735, 285}),
      RichTextBox1(*this, "RichTextBox1", {120, 3600, 7575, 6375}),
      Command1(*this, "Command1", {8520, 9600, 1935, 495}, "CALCULATE"),
      Command2(*this, "Command2", {13200, 9600, 1935, 495}, "REFRESH"),
      Command3(*this, "Command3", {13200, 2640, 1935, 375}, "Permi. shear stress"),
      Command4(*this, "Command4", {11400, 2640, 1695, 375}, "INFORMATION"),
      Command5(*this, "Command5", {13200, 2040, 1935, 495}, "Additional stirrup @ curtailment "),
      Command6(*this, "Command6", {10680, 480, 855, 255}, "Diagram"),
      Command7(*this, "Command7", {13200, 1440, 1935, 495}, "Bent-up bars"),
      Command8(*this, "Command8", {13200, 840, 1935, 495}, "Type of stirrups"),
      Command9(*this, "Command9", {11640, 120, 1455, 615}, "THEORY"),
      Command10(*this, "Command10", {11640, 1920, 975, 255}, "NOTE"),
      Command11(*this, "Command11", {840, 2040, 735, 255}, "NOTE"),
      Command12(*this, "Command12", {13200, 120, 1935, 615}, "Stirrups in doubly reinforced section") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  word(1560, 1560, "Number of legs in stirrup", kText);
  word(4800, 1560, "d in MM", kText);
  word(6720, 1560, "FY in N/MM2", kText);
  Text1.setTabIndex(0);
  Text2.setTabIndex(1);
  Text3.setTabIndex(2);
  Command1.setTabIndex(3);
  text(120, 2880, 7560,
       "FOLLOWING TABLE SHOWS THE VALUE OF SHEAR FORCE CARRIED BY THE STIRRUPS FOR ABOVE ASSUMED "
       "NUMBER OF LEGS IN KN (VUS):-",
       kNote, true);
  word(240, 3360, "Spacing in MM", kText);
  word(1680, 3360, "For 6 MM dia.____", kText);
  word(3120, 3360, "For 8 MM dia.____", kText);
  word(4560, 3360, "For 10 MM dia.____", kText);
  word(6120, 3360, "For 12 MM dia.____", kText);
  text(8640, 2400, 2640, "ALWAYS USE TAB KEY TO ENTER THE DATA IN THE TEXT BOX.", kNote, true);
  // The design procedure and notes.
  word(120, 120, "V = TOTAL DESIGN SHEAR IN KN", kText);
  word(120, 360, "Tv = V / (B*d) in N/MM2", kText);
  word(120, 600, "IF Tv > Permi. shear capacity of conceret then provide stirrups", kText);
  word(120, 840, "VUS = (Tv - Permi. shear) * (B*d) ", kText);
  word(120, 1080, "IF Tv < Permi. shear then provide [(Asv/B*sv)>=(0.4/0.87*fy)]", kText);
  word(120, 1320, "IF Tv > Tcmax then revise the section", kText);
  word(4920, 120, "SV =( 0.87 * FY * Asv * d) / VUS", kText, true);
  text(1680, 1980, 6840,
       "Note :- Minimum shear reinforcement in form of stirrups should be = [Asv/(B*Sv)] >= "
       "[0.4/0.87*Fy]",
       kNote);
  text(1680, 2460, 6840, "Note :- Asv = area of stirrup bar * number of legs", kNote);
  word(4920, 480, "SV <=", kText, true);
  word(5520, 420, "0.75 * d", kText);
  word(5520, 660, "300 MM", kText);
  word(6600, 540, "which ever is less", kText);
  // Inclined stirrups, for information.
  rect(8640, 840, 2760, 1320, kNote);
  word(8760, 900, "Inclined stirrups", kNote, true);
  word(8760, 1140, "just for Information", kNote);
  word(8760, 1380, "VUS=(0.87*Fy*Asv*sina) * X", kText);
  word(8760, 1620, "X= d(cot(b)+cot(a)) / Sv", kText);
  word(8760, 1860, "a => 45 degree", kText);
  // The graph frame.
  line(8280, 3960, 8280, 9360, kAxis, 2);
  line(8280, 9360, 15000, 9360, kAxis, 2);
  for (double x : {9480.0, 10680.0, 11880.0, 13080.0, 14280.0}) line(x, 3960, x, 9480, kGrid);
  for (double y : {8160.0, 6960.0, 5760.0, 4560.0}) line(8160, y, 15000, y, kGrid);
  word(8160, 9420, "0", kAxis);
  word(11700, 9420, "600", kAxis);
  word(7740, 6840, " 200", kAxis);
  word(7680, 3840, "  450", kAxis);
  arrow(12960, 9120, 14880, 9120, kAxis);
  word(13080, 8880, "VUS  in  KN", kAxis, true);
  arrow(8520, 5400, 8520, 4080, kAxis);
  word(8640, 4080, "SV MM", kAxis, true);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  RichTextBox1.setFontName("Courier New");

  Command1.Click = [this] { calculate(); };
  Command2.Click = [this] {
    reset();
    Cls();
    Text1.setFocus();
  };
  auto page = [this](ui::CommandButton& b, const char* name, bool refocus) {
    b.Click = [this, name, refocus] {
      ui::forms().show(name, ui::vbModal, this);
      if (refocus) Text1.setFocus();
    };
  };
  page(Command3, "SHEARGRAPHFRM", false);
  page(Command4, "STIRRUPSTHEORYFRM", true);
  page(Command5, "EXTRASTIRRUPFRM", true);
  page(Command6, "SHEARDIAFRM", true);
  page(Command7, "BENTUPFRM", true);
  page(Command8, "STIRRUPTYPEFRM", true);
  page(Command9, "STIRRUPFORMULAFRM", true);
  page(Command12, "DSTIRRUPSFRM", true);
  Command10.Click = [this] {
    ui::MsgBox(
        "The code says that when nominal shear stress Tv > Tc-max then revise the section , "
        "because if more shear reinforcements are provided then the member will undergo a "
        "brittle shear compression failure without any warning time and also the tensile steel "
        "may not reach at it's yield strength",
        ui::vbOKOnly);
    Text1.setFocus();
  };
  Command11.Click = [this] {
    ui::MsgBox(
        "The minimum shear reinforcement controls the propagation of a diagonal crack , and if "
        "overloaded due to unexpected shear the regions without shear reinforcement can fail in "
        "shear without any warning period",
        ui::vbOKOnly);
    Text1.setFocus();
  };
}

void STIRRUPLEGSFRM::reset() {
  Text1.setText("");
  Text2.setText("");
  Text3.setText("");
  RichTextBox1.setText("");
  spacingStep = 2.5;
  stirrupSpacing = 47.5;
  rowCount = 0;
  for (auto* v : {&rowSpacings, &vus6, &vus8, &vus10, &vus12}) v->assign(10001, 0);
}

void STIRRUPLEGSFRM::Form_Load() {
  reset();
  loadIconQuietly();
}

void STIRRUPLEGSFRM::calculate() {
  // Every press tabulates the inputs now entered, from the first spacing; inputs refused leave
  // no table or curve of the stirrups before.
  Cls();
  RichTextBox1.setText("");
  // Each box must hold a number; the table is not made from a guess.
  const std::pair<ui::TextBox*, const char*> inputs[] = {
      {&Text1, "Number of legs in stirrup"}, {&Text2, "d in MM"}, {&Text3, "FY in N/MM2"}};
  double read[3] = {};
  for (int i = 0; i < 3; ++i)
    if (!ui::readBox(*inputs[i].first, inputs[i].second, read[i], ui::Need::AnySign)) return;
  stirrupLegs = read[0];
  effectiveDepth = read[1];
  fy = read[2];
  // A stirrup of no legs, no depth or no grade carries no shear: a table of zeros says nothing.
  const double given[] = {stirrupLegs, effectiveDepth, fy};
  for (int i = 0; i < 3; ++i)
    if (!ui::valueServes(given[i], *inputs[i].first, inputs[i].second)) return;
  stirrupSpacing = 47.5;
  rowCount = 0;
  std::string table;
  while (true) {
    stirrupSpacing += spacingStep;
    if (stirrupSpacing > 450) break;
    int row = static_cast<int>(rowCount);
    double sv = stirrupSpacing;
    rowSpacings.at(row) = sv;
    double vus[4];
    const double dias[] = {6, 8, 10, 12};
    for (int i = 0; i < 4; ++i) {
      double asv = stirrupLegs * kPi * dias[i] * dias[i] / 4;
      vus[i] = fy * 0.87 * asv * effectiveDepth / sv;
    }
    vus6.at(row) = vus[0];
    vus8.at(row) = vus[1];
    vus10.at(row) = vus[2];
    vus12.at(row) = vus[3];
    table += FormatFixed2(sv, 15) + runtime::Space(10) + FormatFixed2(vus[0] / 1000, 15) +
             runtime::Space(12) + FormatFixed2(vus[1] / 1000, 15) + runtime::Space(12) +
             FormatFixed2(vus[2] / 1000, 15) + runtime::Space(12) +
             FormatFixed2(vus[3] / 1000, 15) + "\r\n";
    rowCount += 1;
  }
  RichTextBox1.setText(table);
  auto x = [](double v) { return v / 20000 * 120 + 8280; };
  auto y = [](double sv) { return 9360 - sv / 10 * 120; };
  const std::pair<const std::vector<double>*, ui::Color> curves[] = {
      {&vus6, ui::RGB(0, 255, 0)},
      {&vus8, ui::RGB(255, 0, 0)},
      {&vus10, ui::RGB(0, 0, 255)},
      {&vus12, ui::RGB(0, 0, 0)}};
  for (auto [v, colour] : curves)
    for (int j = 0; j + 1 < rowCount; ++j)
      Line(x((*v)[j]), y(rowSpacings[j]), x((*v)[j + 1]), y(rowSpacings[j + 1]), colour);
}

}  // namespace kvt::members
