#include "design/members/bond.h"

#include <algorithm>
#include <string>

#include "design/core/foundations/footing.h"
#include "design/core/is456.h"
#include "design/core/is456_tables.h"
#include "runtime/error.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/types.h"

namespace kvt::members {

using runtime::divide;

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kSketch = ui::RGB(0, 0, 0);
constexpr ui::Color kSteel = ui::RGB(192, 0, 0);
constexpr ui::Color kPicked = ui::RGB(255, 0, 0);
const char* const kEnterValue = "Please Enter the value";

constexpr double kGrades[] = {15, 20, 25, 30, 35, 40};
// Design bond stress of plain bars in tension, M15 to M40.
constexpr double kPlainBond[] = {1.0, 1.2, 1.4, 1.5, 1.7, 1.9};
constexpr double kMaxShear[] = {2.5, 2.8, 3.1, 3.5, 3.7, 4};
constexpr const char* kGradesHeld = "15, 20, 25, 30, 35 and 40 N/mm2";

int gradeIndex(double fck) {
  for (int i = 0; i < 6; ++i)
    if (kGrades[i] == fck) return i;
  return -1;
}

}  // namespace

// ---- development length table ---------------------------------------------------------------

BONDFRM::BONDFRM()
    : DesignForm("BONDFRM", "CALCULATION OF DEVELOPMENT LENGTH IN MM.", 15240, 9240),
      Option1(*this, "Option1", {7320, 1320, 2175, 255}, "BAR IN TENSION"),
      Option2(*this, "Option2", {9600, 1320, 2415, 255}, "BAR IN COMPRESSION"),
      Option3(*this, "Option3", {12120, 1320, 1935, 255}, "CHANGE OPTION"),
      Command1(*this, "Command1", {7320, 7920, 1455, 435}, "CALCULATE"),
      Command2(*this, "Command2", {8880, 7920, 1455, 435}, "REFRESH"),
      Command3(*this, "Command3", {7320, 8520, 1695, 375}, "HOW TO FIND Ld"),
      Command4(*this, "Command4", {9120, 8520, 1935, 375}, "Lo > d or 12*dia"),
      Command5(*this, "Command5", {11160, 8520, 1935, 375}, "ANCHORAGE VALUE"),
      Command6(*this, "Command6", {13200, 8520, 1935, 375}, "ANCHORAGE LENGTH"),
      Command7(*this, "Command7", {14280, 5520, 735, 315}, "Note"),
      Command8(*this, "Command8", {10440, 7920, 1455, 435}, "FLEXURE BOND"),
      Command9(*this, "Command9", {12000, 7920, 975, 435}, "NOTE"),
      Command10(*this, "Command10", {13080, 7920, 1455, 435}, "CRACK PATERN"),
      Command11(*this, "Command11", {120, 8520, 1695, 375}, "INFORMATION") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  word(120, 120, "FCK IN N/MM2 =", kText, true);
  text_[67] = std::make_unique<ui::TextBox>(*this, "Text67", ui::Place{1800, 120, 855, 285});
  word(3000, 120, "STRESS IN BAR IN N/MM2 =", kText, true);
  text_[68] = std::make_unique<ui::TextBox>(*this, "Text68", ui::Place{5520, 120, 975, 285});
  text(120, 600, 6840, "STRESS IN BAR IS ASSUMED AS = 0.87*FY WHICH CAN BE CHANGED.", kNote);
  text(120, 900, 6840, "ALWAYS USE TAB-KEY AFTER TO FILL THE TEXT BOX", kNote);
  text(120, 1200, 6840,
       "BELOW TABLE SHOW DEVELOPMENT LENGTH IN MM FOR RESPECTIVE BAR-DIA. AND FCK IN N/MM2", kText,
       true);
  const char* grades[] = {"M15", "M20", "M25", "M30", "M35", "M40"};
  const char* rows[] = {"8 MM",  "10 MM", "12 MM", "16 MM", "18 MM", "20 MM",
                        "22 MM", "25 MM", "28 MM", "32 MM", "36 MM"};
  word(120, 1680, "BAR DIA.", kText, true);
  for (int c = 0; c < 6; ++c) word(1200 + 960 * c, 1680, grades[c], kText, true);
  for (int r = 0; r < 11; ++r) {
    word(120, 2160 + 480 * r, rows[r], kText, true);
    for (int c = 0; c < 6; ++c) {
      int n = 6 * r + c + 1;
      text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                               ui::Place{1200 + 960.0 * c, 2160 + 480.0 * r,
                                                         855, 285});
      text_[n]->setLocked(true);
    }
  }
  cellColor_ = text_[1]->foreColor();
  text(7320, 120, 7800,
       "Development length Ld is the length of a bar embedded beyond the section where it is "
       "fully stressed, so that its stress passes to the concrete by bond. It has to be "
       "remembered that Ld is calculated from point of maximum stress i.e FY = 0.87FY",
       kText);
  text(7320, 1800, 7800,
       "Values of Tbd (Bond stress)  in N/MM2 for different concrete mix for plain bar in tension "
       ":-",
       kNote, true);
  word(7320, 2280, "  Mix      M20     M25     M30     M35     M40", kText);
  word(7320, 2520, "  Tdb      1.2     1.4     1.5     1.7     1.9", kText);
  text(7320, 2880, 7800,
       "FOR DEFORMED BARS IN TENSION THIS VALUES OF Tbd ARE INCREASED BY 60% FROM THAT OF PLAIN "
       "BARS IN TENSION (TABLE).",
       kText);
  text(7320, 3360, 7800,
       "FOR DEFORMED BARS IN COMPRESSION THIS VALUES OF Tbd FOR DEFORMED BARS IN TENSION ARE "
       "FURTHER INCREASED BY 25%.",
       kText);
  // Simply supported beam end on its support, and the continuous beam.
  word(7320, 3960, "FOR SIMPLY-SUPPORTED BEAM :-", kNote, true);
  rect(7320, 4320, 3360, 480, kSketch);
  rect(7320, 4800, 600, 360, kSketch);
  line(7440, 4680, 10440, 4680, kSteel, 2);
  word(7320, 5220, "Lo", kSteel);
  word(8160, 5220, "1.3(M/V)", kSteel);
  word(9360, 5220, "A (cut-off point)", kSteel);
  word(10800, 4440, "point of zero moment", kSketch);
  word(10800, 4680, "(d or 12*dia of bar) which ever greater", kSketch);
  text(7320, 5520, 6840,
       "Ld <= (1.3(M/V)) + Lo   and Lo > 1)  d   or  2)  12 times the  dia of bar ", kText);
  word(7320, 6120, "FOR CONTINUOUS BEAM :-", kNote, true);
  rect(7320, 6480, 3360, 360, kSketch);
  line(7440, 6600, 10440, 6600, kSteel, 2);
  word(10800, 6480, "Lo    (M/V)    Actual embedment    point of zero moment", kSketch);
  word(7320, 6900, "Ld <= (M/V) + Lo", kText);
  text(7320, 7200, 3720, "M = Moment due to continuing tensile reinforcements @  assumed section",
       kNote);
  text(11160, 7200, 2160, "V = Shear force at the section.", kNote);
  text(13320, 7200, 1800, "Note:- Anchorage in support should be > Ld/3", kNote);

  Option1.Click = [this] {
    barCase = 1;
    emptyTable();
    Text(1).setFocus();
  };
  Option2.Click = [this] {
    barCase = 2;
    emptyTable();
    Text(1).setFocus();
  };
  Option3.Click = [this] {
    barCase = 0;
    Text(1).setFocus();
  };
  Command1.Click = [this] { calculate(); };
  Command2.Click = [this] {
    barCase = 0;
    for (int n = 1; n <= 67; ++n) Text(n).setText("");
    Text(68).setText("361.05");
    Text(1).setFocus();
  };
  Command7.Click = [] {
    ui::MsgBox(
        "Clause 26.2.3.3 , The value of M/V in the beside expression is increased by 30% when "
        "the ends of the reinforcement are confined by a compressive reaction",
        ui::vbOKOnly);
  };
  auto page = [this](ui::CommandButton& b, const char* name, int focus) {
    b.Click = [this, name, focus] {
      ui::forms().show(name, ui::vbModal, this);
      Text(focus).setFocus();
    };
  };
  page(Command3, "EXPLAINATIONFRM", 1);
  page(Command4, "DFRM", 1);
  page(Command5, "ANCHORAGEFRM", 67);
  page(Command6, "CUTAILMENTFRM", 67);
  page(Command8, "FLEXUREBONDFRM", 1);
  page(Command9, "MVFRM", 1);
  page(Command10, "BONDCRACKFRM", 1);
  page(Command11, "REASONFRM", 1);
}

void BONDFRM::emptyTable() {
  for (int n = 1; n <= 66; ++n) Text(n).setText("");
}

void BONDFRM::Form_Load() {
  barCase = 0;
  for (int n = 1; n <= 67; ++n) Text(n).setText("");
  Text(68).setText("361.05");
  loadIconQuietly();
}

void BONDFRM::calculate() {
  if (barCase == 0) {
    ui::MsgBox("PLEASE SELECT THE OPTION", ui::vbOKOnly);
    return;
  }
  // The stress in the bar is the one value of the table: it must serve before any cell is
  // written.
  if (!ui::valueServes(boxValue(Text(68)), Text(68), "STRESS IN BAR IN N/MM2")) return;
  barStress = boxValue(Text(68));
  // The table holds every grade; the grade typed picks out its own column.
  int picked = -1;
  if (!Text(67).text().empty()) {
    if (!ui::valueServes(boxValue(Text(67)), Text(67), "FCK IN N/MM2")) return;
    picked = gradeIndex(boxValue(Text(67)));
  }
  compressionFactor = barCase == 2 ? 1.25 : 1.0;
  const double dias[] = {8, 10, 12, 16, 18, 20, 22, 25, 28, 32, 36};
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 6; ++c) {
      ui::TextBox& cell = Text(6 * r + c + 1);
      cell.setText(num((barStress * dias[r]) / (kPlainBond[c] * 4 * compressionFactor * 1.6)));
      cell.setForeColor(c == picked ? kPicked : cellColor_);
    }
  if (!Text(67).text().empty() && picked < 0)
    ui::MsgBox("FCK " + num(boxValue(Text(67))) + " is not a grade of the table, which holds " +
                   kGradesHeld + ": no column is picked out.",
               ui::vbOKOnly);
}

// ---- anchorage and permissible stresses -----------------------------------------------------

BONDSTRESSFRM::BONDSTRESSFRM()
    : DesignForm("BONDSTRESSFRM",
                 "CALCULATION OF ANCHORAGE BOND STRESS FOR A CANTILEVER WITH SAME DIA OF "
                 "BARS/SHEAR STRESS.(LIMIT STATE DESIGN)",
                 15240, 9600),
      Option1(*this, "Option1", {120, 4440, 2055, 255}, "BAR IN TENSION"),
      Option2(*this, "Option2", {2280, 4440, 2295, 255}, "BAR IN COMPRESSION"),
      Command1(*this, "Command1", {120, 4800, 1335, 435}, "FINISH"),
      Command2(*this, "Command2", {8040, 8880, 1335, 435}, "Calculate"),
      Command3(*this, "Command3", {120, 8520, 3255, 375}, "GENERAL TABLE FOR BOND STRESS"),
      Command4(*this, "Command4", {120, 8940, 4455, 435},
               "GRAPHICAL REPRESENTATION OF ONE-WAY SHEAR"),
      Command5(*this, "Command5", {4680, 8940, 3255, 435},
               "GRAPHICAL REPRESENTATION OF TWO-WAY SHEAR"),
      Command6(*this, "Command6", {13440, 7320, 1215, 375}, "FORMULA") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  text(120, 60, 15000,
       "ALWAYS PRESS ENTER-KEY AFTER ENTERING VALUE IN TEXTBOX TO SAVE THE DATA .", kNote, true);
  struct Row {
    int n;
    const char* caption;
  };
  const Row anchorage[] = {{1, "NO. OF TENSILE BAR@ SECTION"},
                           {2, "SHEAR IN KN @ SECTION"},
                           {3, "DIA. OF BAR(TENSILE) IN MM"},
                           {4, "FY IN N/MM2"},
                           {5, "FCK IN N/ MM2"},
                           {6, "EFF. DEPTH IN MM"},
                           {7, "MEMBER SPAN - M"},
                           {8, "{Lo}   LENGTH @ SUPP. IN MM"}};
  for (const Row& r : anchorage) {
    double top = 480 + 450 * (r.n - 1);
    text(120, top, 2760, r.caption);
    text_[r.n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(r.n),
                                               ui::Place{3000, top, 1215, 285});
    text_[r.n]->setTabIndex(r.n - 1);
  }
  text(1560, 5400, 4200, "DEVELOPMENT LENGTH REQUIRED IN MM @ SECTION CONCIDERED.", kText);
  text_[9] = std::make_unique<ui::TextBox>(*this, "Text9", ui::Place{5880, 5400, 1215, 285});
  text(1560, 5880, 4200, "DEVELOPMENT LENGTH PROVIDED IN MM @ SECTION CONCIDERED.", kText);
  text_[10] = std::make_unique<ui::TextBox>(*this, "Text10", ui::Place{5880, 5880, 1215, 285});

  // Permissible stresses.
  text(8040, 4560, 7080, "Calculation of permissible one-way shear N/mm2", kNote, true);
  const Row shearInputs[] = {{11, "100*(Ast/bd) mm2"}, {12, "Fck in N/mm2"}};
  for (int i = 0; i < 2; ++i) {
    double top = 4920 + 360 * i;
    text(8040, top, 2160, shearInputs[i].caption);
    text_[shearInputs[i].n] = std::make_unique<ui::TextBox>(
        *this, "Text" + std::to_string(shearInputs[i].n), ui::Place{10320, top, 1095, 285});
  }
  text(11640, 4920, 2100, "Perm. Shear Stress N/mm2");
  text_[15] = std::make_unique<ui::TextBox>(*this, "Text15", ui::Place{13800, 4920, 1215, 285});
  text(11640, 5280, 2100, "Maxi. Perm. Shear Stress N/mm2");
  text_[16] = std::make_unique<ui::TextBox>(*this, "Text16", ui::Place{13800, 5280, 1215, 285});
  text(8040, 5880, 7080, "Calculation of permissible punching shear N/mm2 .(due to column/capital)",
       kNote, true);
  const Row sides[] = {{13, "Shorter side in mm"}, {14, "Longer side in mm"}};
  for (int i = 0; i < 2; ++i) {
    double top = 6240 + 360 * i;
    text(8040, top, 2160, sides[i].caption);
    text_[sides[i].n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(sides[i].n),
                                                      ui::Place{10320, top, 1095, 285});
  }
  text(11640, 6240, 2100, "Perm. Shear Stress N/mm2");
  text_[17] = std::make_unique<ui::TextBox>(*this, "Text17", ui::Place{13800, 6240, 1215, 285});
  text(11640, 6600, 2100, "Maxi. Perm. Shear Stress N/mm2");
  text_[18] = std::make_unique<ui::TextBox>(*this, "Text18", ui::Place{13800, 6600, 1215, 285});
  text(8040, 7440, 2400, "Perm. Bearing stress N/mm2");
  text_[19] = std::make_unique<ui::TextBox>(*this, "Text19", ui::Place{10440, 7440, 1095, 285});
  arrow(11640, 7560, 13380, 7500, kNote);
  text(8040, 7920, 2400, "Perm. Tensile stress  N/mm2");
  text_[20] = std::make_unique<ui::TextBox>(*this, "Text20", ui::Place{10440, 7920, 1095, 285});
  for (int n : {9, 10, 15, 16, 17, 18, 19, 20}) text_[n]->setLocked(true);
  for (int n : {11, 12, 13, 14}) text_[n]->setTabIndex(n - 3);

  // The cantilever projecting from its support, with its bars carried in.
  rect(8040, 600, 1200, 3120, kSketch);
  rect(9240, 1320, 4920, 720, kSketch);
  line(8400, 3360, 8400, 1440, kSteel, 2);
  line(8400, 1440, 13920, 1440, kSteel, 2);
  line(9360, 1920, 13920, 1920, kSteel, 2);
  dotted(9240, 960, 9240, 2400, kNote);
  text(9360, 2160, 2880, "SECTION @ WHICH Ld IS CALCULATED.", kNote);
  word(13080, 1560, "LEVER ARM", kText);
  text(11400, 2520, 3600, "Length (Ld+Lo) provided for anchorage into support", kText);
  arrow(11400, 2640, 8520, 2640, kText);
  word(4440, 600, "Ld  =", kText, true);
  word(5040, 480, "{Dia of bar * Stress in bar}", kText, true);
  line(5040, 740, 7800, 740, kText);
  word(5040, 780, "{4.0  *  Design bond stress}", kText, true);
  text(9360, 2880, 5760,
       "Check ----> (Moment @ the section/shear @ the section) + Lo > Ld", kNote, true);
  text(9360, 3240, 5760, "Lo should exceed d or 12 times the bar diameter.", kText);
  // The notes stand beside the inputs, leaving the space under the results to the check.
  text(4440, 1200, 3360,
       "Anchorage (development) length: the length of bar needed beyond a section to develop "
       "its stress by bond. For a cantilever the anchorage length of tension bars can "
       "practically be taken as 1.5 times the cantilever length.",
       kText);
  text(4440, 3360, 3360,
       "Top bars with more than 300 mm of concrete below them lose 30 to 40 % of their bond "
       "stress.",
       kText);
  // The check the sketch shows, made on the figures of FINISH: up to nine lines.
  anchorageCheck_ = &text(120, 6360, 7680, "", kNote);
  anchorageCheck_->setHeight(2160);

  anchorage_.setBoxes({text_[9].get(), text_[10].get()});
  stresses_.setBoxes({text_[15].get(), text_[16].get(), text_[17].get(), text_[18].get(),
                      text_[19].get(), text_[20].get()});

  Text(1).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(1, bars, 1, 2);
  };
  Text(2).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(2, shear, 1, 3);
  };
  Text(3).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(3, dia, 1, 4);
  };
  Text(4).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(4, fy, 1, 5);
  };
  Text(5).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(5, fck, 1, 6);
  };
  Text(6).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(6, depth, 1, 7);
  };
  Text(7).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(7, span, 1000, 8);
  };
  Text(8).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(8, lo, 1, 8);
  };
  Text(11).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(11, pt, 1, 12);
  };
  Text(12).KeyPress = [this](int& k) {
    if (k == ui::vbKeyReturn) valueBox(12, shearFck, 1, 13);
  };
  Text(13).KeyPress = [this](int& k) {
    if (k != ui::vbKeyReturn) return;
    if (Text(13).text().empty()) {
      Text(13).setText("0");
      Text(14).setText("0");
      Text(13).setFocus();
      return;
    }
    shorterSide = boxValue(Text(13));
    Text(14).setFocus();
  };
  Text(14).KeyPress = [this](int& k) {
    if (k != ui::vbKeyReturn || Text(14).text().empty()) return;
    longerSide = boxValue(Text(14));
  };

  Option1.Click = [this] {
    barCase = 1;
    Text(1).setFocus();
  };
  Option2.Click = [this] {
    barCase = 2;
    Text(1).setFocus();
  };
  Command1.Click = [this] { runCalculation(anchorage_, [this] { finish(); }); };
  Command2.Click = [this] { runCalculation(stresses_, [this] { calculate(); }); };
  Command3.Click = [this] { ui::forms().show("BONDFRM", ui::vbModal, this); };
  Command4.Click = [this] { ui::forms().show("SHEARGRAPHFRM", ui::vbModal, this); };
  Command5.Click = [this] { ui::forms().show("TWOWAYSHEARFRM", ui::vbModal, this); };
  Command6.Click = [this] { ui::forms().show("BEARINGSTRESSFRM", ui::vbModal, this); };
}

void BONDSTRESSFRM::valueBox(int n, double& target, double scale, int next) {
  if (Text(n).text().empty()) {
    ui::MsgBox(kEnterValue, ui::vbOKOnly);
    return;
  }
  target = boxValue(Text(n)) * scale;
  Text(next).setFocus();
}

void BONDSTRESSFRM::Form_Load() {
  Text(9).setEnabled(false);
  Text(10).setEnabled(false);
  barCase = 1;
  loadIconQuietly();
}

void BONDSTRESSFRM::finish() {
  anchorageCheck_->setCaption("");
  // What the boxes show now, so that a box emptied since its Enter is not designed as its old
  // value, nor one never given as 0. The length at the support may be left to the design.
  bars = sizeIn(Text(1), "NO. OF TENSILE BAR@ SECTION");
  dia = sizeIn(Text(3), "DIA. OF BAR(TENSILE) IN MM");
  fy = sizeIn(Text(4), "FY IN N/MM2");
  fck = sizeIn(Text(5), "FCK IN N/ MM2");
  depth = sizeIn(Text(6), "EFF. DEPTH IN MM");
  span = sizeIn(Text(7), "MEMBER SPAN - M") * 1000;
  lo = optionalIn(Text(8), "{Lo}   LENGTH @ SUPP. IN MM");
  int g = gradeIndex(fck);
  if (g < 0) refuseGrade("The concrete grade FCK", fck, kGradesHeld);
  requireNonZero(bars, "NO. OF TENSILE BAR@ SECTION");
  requireNonZero(dia, "DIA. OF BAR(TENSILE) IN MM");
  plainBondStress = kPlainBond[g];
  if (fy < 415)
    designBondStress = barCase == 1 ? plainBondStress : 1.25 * plainBondStress;
  else
    designBondStress = barCase == 1 ? 1.6 * plainBondStress : 1.6 * 1.25 * plainBondStress;
  // The least Lo is a length the bars must be given, not one they have: a Lo typed short of it
  // stays as typed (and is judged against it below), so that the checks and a second FINISH see
  // the length there is. Only a box left empty leaves Lo to the design, which takes the least.
  minimumLo = std::max({0.0, depth, 12 * dia, span / 16});
  loTyped = !Text(8).text().empty();
  if (!loTyped) lo = minimumLo;
  ld = 0.87 * fy * dia / (4 * designBondStress);
  anchorage_.show(Text(9), ld >= minimumLo ? ld : minimumLo);
  anchorage_.show(Text(10), (bars * 0.87 * fy * 3.14 * dia * dia / 4) /
                                    (bars * 3.14 * dia * designBondStress) +
                                lo);
  checkAnchorage();
}

void BONDSTRESSFRM::checkAnchorage() {
  // 26.2.3.3(c): the bars must develop their stress within M1/V + Lo of the section, M1 the
  // moment of resistance with every bar at 0.87 fy. The page has no width, so the lever arm is
  // taken at the balanced depth d - 0.42 xu,max: the least an under-reinforced section has, so
  // M1 is never overstated.
  shear = optionalIn(Text(2), "SHEAR IN KN @ SECTION");
  auto fig = [](double v) { return runtime::Format(v, "0.0"); };
  // The least Lo the page asks, told on every path since the Lo box keeps what was typed.
  std::string least = " LEAST Lo = max(d, 12 dia, span/16) = max(" + fig(depth) + ", " +
                      fig(12 * dia) + ", " + fig(span / 16) + ") = " + fig(minimumLo) +
                      " mm (IS 456 26.2.3.4)";
  if (loTyped)
    least += ": Lo " + fig(lo) + " mm typed " +
             (lo >= minimumLo ? ">= " + fig(minimumLo) + " mm: PASS"
                              : "< " + fig(minimumLo) + " mm: FAILS");
  least += ".";
  // The rule limits the size of bars in tension; a verdict on bars in compression, with their
  // larger bond stress, would pass what the rule never judged.
  if (barCase == 2) {
    anchorageCheck_->setCaption("Ld <= M1/V + Lo (IS 456 26.2.3.3 c) NOT CHECKED: it is the rule "
                                "for bars in tension, and these bars are in compression." +
                                least);
    return;
  }
  if (!(shear > 0)) {
    anchorageCheck_->setCaption("Ld <= M1/V + Lo (IS 456 26.2.3.3 c) NOT CHECKED: give the shear "
                                "at the section." +
                                least);
    return;
  }
  const double z = depth * (1 - 0.42 * design::xuMaxRatio(fy));
  const double m1 = 0.87 * fy * bars * design::barArea(dia) * z / 1e6;  // kN.m
  const double lever = m1 / shear * 1000;                              // M1/V, mm
  auto verdict = [&](double anchorage) {
    const double reach = lever + anchorage;
    return "Ld " + fig(ld) + (ld <= reach ? " <= " : " > ") + "M1/V + Lo = " + fig(lever) +
           " + " + fig(anchorage) + " = " + fig(reach) + " mm: " + (ld <= reach ? "PASS" : "FAILS");
  };
  // Lo is the anchorage the bars have past the support; where they end at a point of inflection
  // no more than the greater of d and 12 dia counts, so a longer Lo is judged both ways.
  const double inflectionLo = std::max(depth, 12 * dia);
  std::string text = "CHECK (IS 456 26.2.3.3 c): " + verdict(lo) + ", Lo " +
                     (loTyped ? "the " + fig(lo) + " mm typed at the support"
                              : "the least Lo, " + fig(lo) + " mm, taken as no Lo is typed");
  if (lo > inflectionLo)
    text += "; at a point of inflection Lo counts at most the greater of d and 12 dia, " +
            fig(inflectionLo) + " mm: " + verdict(inflectionLo);
  anchorageCheck_->setCaption(text + ". M1 = 0.87 fy Ast (d - 0.42 xu,max) = " +
                              runtime::Format(m1, "0.00") + " kN-m, V = " + num(shear) + " kN." +
                              least);
}

void BONDSTRESSFRM::calculate() {
  pt = sizeIn(Text(11), "100*(Ast/bd) mm2");
  shearFck = sizeIn(Text(12), "Fck in N/mm2");
  int g = gradeIndex(shearFck);
  if (g < 0) refuseGrade("The concrete grade Fck", shearFck, kGradesHeld);
  stresses_.show(Text(15), is456::tabulatedShearStrength(shearFck, pt));
  stresses_.show(Text(16), kMaxShear[g]);
  // The punching part needs a number in the shorter-side box, read as strictly as every box of
  // the calculation: "1,5" is named and quoted, not worked as 15.
  if (Text(13).text().empty()) return;
  // The sides as the boxes show them now, not as an earlier Enter stored them.
  shorterSide = boxValue(Text(13));
  if (shorterSide != 0) {
    longerSide = sizeIn(Text(14), "Longer side in mm");
    // Sides typed the other way round still give the short side over the long.
    double tc = 0.25 * runtime::Sqr(shearFck);
    stresses_.show(Text(17), design::punchingShearStrength(shearFck, divide(shorterSide, longerSide)));
    stresses_.show(Text(18), 1.5 * tc);
  }
  if (shearFck > 0) {
    stresses_.show(Text(19), 0.45 * shearFck);
    stresses_.show(Text(20), 0.7 * runtime::Sqr(shearFck));
  }
}

}  // namespace kvt::members
