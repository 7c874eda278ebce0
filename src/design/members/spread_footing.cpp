#include "design/members/spread_footing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "design/core/foundations/footing.h"
#include "design/core/is456_tables.h"
#include "design/members/footing_formulas.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::members {

using runtime::divide;
using runtime::Sqr;

namespace {

constexpr ui::Color kBarGreen = ui::RGB(0, 64, 0);
constexpr ui::Color kBaseRed = ui::RGB(192, 0, 0);
constexpr ui::Color kCostRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kHeading = ui::RGB(128, 0, 0);
constexpr ui::Color kSketch = ui::RGB(0, 0, 128);

constexpr double kBoxW = 1215, kBoxH = 285;
// Bar k of the chart: its left edge, 255 twips wide, standing on the base line at 10200.
constexpr double kBarBase = 10200, kBarWidth = 255;
double barLeft(int k) {
  return 9840 + 480 * (k - 1);
}
constexpr int kMaxAlternatives = 15;
// The spacing boxes of the bar schedule by diameter: steel ll to L, steel ll to B.
constexpr int kSpacingL[] = {18, 20, 22, 24, 28};
constexpr int kSpacingB[] = {19, 21, 23, 25, 29};
// More passes than any footing a person would size; a growth loop that reaches it is told.
constexpr int kPassLimit = 2000;

// The resultant of `load` (P + W, kN) and the moments Mz, Mx (kN.m) beyond the middle third of
// a footing L x B (m), as the design grows the footing for it: Mz alone by e/L, Mx with or
// without Mz by the sum of both ratios.
bool beyondMiddleThird(double load, double mz, double mx, double L, double B) {
  const bool caseB = mz != 0 && mx == 0, caseC = mx != 0;
  if (!caseB && !caseC) return false;
  const double ez = divide(1000000 * mz, 1000 * load), ex = divide(1000000 * mx, 1000 * load);
  if (caseB) return 1000 * L / 6 < ez;
  return divide(ez, 0.166666 * (1000 * L)) + divide(ex, 0.166666 * (1000 * B)) > 1;
}

// The greatest service soil pressure (kN/m2) of `load` and the moments on L x B.
double serviceSoilPressure(double load, double mz, double mx, double L, double B) {
  return divide(load, L * B) + divide(6 * mz, B * L * L) + divide(6 * mx, L * B * B);
}

// The text of an empty input box when CALCULATE reads it, and the value it then stands for.
struct InputDefault {
  const char* text;
  double value;
};
constexpr InputDefault kInputDefaults[18] = {
    {"", 0},  {"0", 0},    {"0", 0}, {"0", 0}, {"0", 0}, {"0", 0},
    {"0", 0}, {"0", 0},    {"0", 0}, {"0", 0}, {"0", 0}, {"0.15", 0.15},
    {"0", 0}, {"0", 0},    {"0", 0}, {"1", 1}, {"0", 0}, {"0.075", 0.075}};

// The steel percentage found for flexure, raised to the next step of its span's table.
double stepLongerSpan(double pt) {
  if (pt < 0.125) return 0.125;
  if (pt > 0.125 && pt < 0.25) return 0.25;
  if (pt > 0.25 && pt < 0.275) return 0.275;
  if (pt > 0.275 && pt < 0.3) return 0.3;
  if (pt > 0.3 && pt < 0.325) return 0.325;
  if (pt > 0.325 && pt < 0.35) return 0.35;
  return pt;
}
double stepShorterSpan(double pt) {
  if (pt < 0.125) return 0.125;
  if (pt > 0.125 && pt < 0.155) return 0.15;
  if (pt > 0.155 && pt < 0.2) return 0.2;
  if (pt > 0.2 && pt < 0.225) return 0.225;
  if (pt > 0.225 && pt < 0.25) return 0.25;
  if (pt > 0.25 && pt < 0.275) return 0.275;
  if (pt > 0.275 && pt < 0.3) return 0.3;
  if (pt > 0.3 && pt < 0.325) return 0.325;
  if (pt > 0.325 && pt < 0.35) return 0.35;
  return pt;
}

// Closes a file number however the reading ends.
struct FileGuard {
  int n;
  ~FileGuard() { runtime::Abandon(n); }  // a file read: only its number to free
};

bool readableFile(const std::string& path) {
  return FileExists(path) && GetFileAttributeLetters(path).find('D') == std::string::npos;
}

}  // namespace

void FootingAlternatives::clear() {
  for (Slots* a : {&altPL, &altPW, &altD, &altL, &altB, &altLoadFactor, &altFy, &altFck,
                   &altConcreteRate, &altSteelRate, &altSteelMassL, &altSteelMassB,
                   &altConcreteVolume, &altFootingWeight, &altCover, &altEdgeDepth, &altAstL,
                   &altAstB, &altBarTop, &altBarHeight, &altCostLakh})
    for (int i = 1; i <= kMaxAlternatives; ++i) (*a)[i] = 0;
  altCount = 0;
  chartShown = 0;
}

double FootingAlternatives::cost(int n) const {
  return (altSteelMassB[n] + altSteelMassL[n]) * altSteelRate[n] +
         altConcreteRate[n] * altConcreteVolume[n];
}

INDIVIDUALFOOTINGFRM::INDIVIDUALFOOTINGFRM()
    : DesignForm("INDIVIDUALFOOTINGFRM", "DESIGN OF INDIVIDUAL SPREAD FOOTING.", 15135, 10650),
      Line92(*this, "Line92", 9360, 10200, 14880, 10200),
      Label53(*this, "Label53", {7800, 10320, 1695, 255}, " Material cost in lakh.-->"),
      RichTextBox1(*this, "RichTextBox1", {9360, 3960, 5535, 6015}),
      List1(*this, "List1", {120, 4395, 3255, 1620}),
      Command1(*this, "Command1", {4920, 8400, 1335, 495}, "CALCULATE"),
      Command2(*this, "Command2", {6360, 8400, 1215, 495}, "REFRESH"),
      Command3(*this, "Command3", {7680, 9720, 855, 495}, "Create BarChart"),
      Command4(*this, "Command4", {8520, 9720, 735, 495}, "Close BarChart"),
      Command5(*this, "Command5", {120, 3960, 3255, 435}, "Last executed 2d frame footing data"),
      Command6(*this, "Command6", {120, 9240, 1815, 375}, "3D FRAME OUTPUT"),
      Command7(*this, "Command7", {4920, 9000, 1095, 375}, "THEORY"),
      Command8(*this, "Command8", {6120, 9000, 1215, 375}, "IMP. NOTE"),
      Command9(*this, "Command9", {7680, 8400, 855, 495}, "Note") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  auto box = [&](int n, double left, double top, double width = kBoxW) {
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{left, top, width, kBoxH});
  };

  // ---- result table (top left) -------------------------------------------------------------
  word(120, 120, "Result :-", kHeading, true);
  text(600, 360, 1300, "MM Spacing ll to B", kHeading);
  text(1920, 360, 1300, "Spacing ll to L", kHeading);
  const char* dias[] = {"8", "10", "12", "16", "20"};
  for (int i = 0; i < 5; ++i) {
    double top = 840 + 360 * i;
    word(240, top, dias[i]);
    box(kSpacingL[i], 600, top);
    box(kSpacingB[i], 1920, top);
  }
  word(3360, 840, "Steel ll to L (MM2)");
  box(26, 5880, 840);
  word(3360, 1200, "Steel ll to B (MM2)");
  box(27, 5880, 1200);
  word(3360, 1560, "Quantity of Concrete in CuM");
  box(30, 5880, 1560);
  word(2520, 2640, "No. of bars", kHeading, true);
  const char* barHeads[] = {"8mm Dia bar", "10mm Dia bar", "12mm Dia bar", "16mmDia bar",
                            "20mm Dia bar"};
  for (int j = 0; j < 5; ++j) word(2520 + 1080 * j, 2880, barHeads[j], kHeading);
  text(120, 3240, 1300, "Steel in Kg ll to L");
  box(41, 1440, 3240, 975);
  text(120, 3600, 1300, "Steel in Kg ll to B");
  box(42, 1440, 3600, 975);
  for (int j = 0; j < 5; ++j) {
    box(31 + j, 2520 + 1080 * j, 3240, 975);
    box(36 + j, 2520 + 1080 * j, 3600, 975);
  }

  // ---- data table (top right) --------------------------------------------------------------
  word(9360, 120, " Fill the Data table(service load P,M)", kHeading, true);
  word(9360, 390, "Use Tab Key to fill the Textbox.", kBlue);
  const char* inputs[] = {"S.B.C IN KN / M2",
                          "Service Point load (P) in KN",
                          "Moment (M) @ Z-axis KN-M",
                          "Moment (M) @ X-axis KN-M",
                          "Length of col. in M (L)",
                          "Width of col. in M (W)",
                          "F.Y in N/MM2",
                          "FCK in N/MM2"};
  for (int i = 0; i < 8; ++i) {
    double top = 720 + 390 * i;
    word(9360, top, inputs[i]);
    box(i + 1, 13560, top);
  }

  // ---- assumed values (middle) -------------------------------------------------------------
  word(4920, 3900, "Note:-You can change the Assumed values below", kHeading, true);
  struct Assumed {
    int n;
    const char* caption;
  };
  const Assumed assumed[] = {{9, "Assumed \"L\" of footing in M"},
                             {10, "Assumed \"B\" of footing in M"},
                             {11, "d in M"},
                             {12, "Assumed PL in M ="},
                             {13, "Assumed PW in M ="},
                             {14, "Assumed D in M ="},
                             {15, "Assumed load factor"},
                             {16, "Assumed weight of footing in KN ="},
                             {17, "Assumed Eff-cover(M)"},
                             {43, "Assumed rate of concrete mix 20/25/30/35/40 per Cu-M"},
                             {44, "Assumed rate of steel in Kg"}};
  double top = 4200;
  for (const Assumed& a : assumed) {
    ui::Label& caption = text(4920, top, 2900, a.caption);
    box(a.n, 7920, top);
    top += std::max(360.0, caption.height() + 60);
  }

  // ---- the footing in section and plan, and the column's axes (left) -----------------------
  // Section: flat top PL wide over the column, sloping to the edge depth d.
  line(600, 5400, 1200, 5400, kSketch);          // column
  line(600, 5400, 600, 4560, kSketch);
  line(1200, 5400, 1200, 4560, kSketch);
  line(300, 5400, 1500, 5400, kSketch);          // flat top PL
  line(300, 5400, 120, 5760, kSketch);           // slopes
  line(1500, 5400, 1680, 5760, kSketch);
  line(120, 5760, 120, 6060, kSketch);           // edges of depth d
  line(1680, 5760, 1680, 6060, kSketch);
  line(120, 6060, 1680, 6060, kSketch);          // base
  word(780, 5130, "PL", kSketch);
  word(1800, 5520, "D ", kSketch);
  word(1800, 5880, "d", kSketch);
  word(840, 6120, " L", kSketch);
  // Plan: footing L by W with the flat top and the column inside.
  rect(2160, 4560, 1920, 1440, kSketch);
  rect(2760, 4980, 720, 600, kSketch);
  rect(2970, 5130, 300, 300, kSketch);
  word(3000, 4740, "PL", kSketch);
  word(3540, 5160, "PW", kSketch);
  word(3000, 6060, "L", kSketch);
  word(4140, 5160, "W", kSketch);
  // The column with its axes and the loads on it.
  rect(1080, 6840, 600, 600, kSketch);
  arrow(1380, 7140, 2640, 7140, kBlue);
  arrow(1380, 7140, 1380, 6480, kBlue);
  arrow(1380, 7140, 780, 7740, kBlue);
  word(2700, 7020, "X-axis", kBlue);
  word(1200, 6240, "Y-axis", kBlue);
  word(240, 7800, "Z-axis", kBlue);
  text(2160, 6480, 2640, "Design point load in KN", kSketch);
  text(2160, 7440, 2640, "Design moment @ Xaxis in KN-M", kSketch);
  text(2160, 7800, 2640, "Design moment @ Zaxis in KN-M", kSketch);
  text(2040, 8880, 2760, "NOTE : -TO DESIGN FOOTINGS OF 3D FRAME YOU HAVE TO GIVE DATA MANUALLY ",
       kHeading);

  // ---- the cost chart (bottom right) -------------------------------------------------------
  for (int k = 1; k <= 10; ++k) {
    shape_[k] = std::make_unique<ui::Shape>(*this, "Shape" + std::to_string(k),
                                            ui::Place{barLeft(k), 9000, kBarWidth, 1200});
    shape_[k]->setBorderColor(kBarGreen);
    shape_[k]->setFillColor(kBarGreen);
    shape_[k]->setFillStyle(0);
    shape_[k]->setVisible(false);
    box(44 + k, 9720 + 480 * (k - 1), kBarBase, 495);
    text_[44 + k]->setForeColor(kCostRed);
    text_[44 + k]->setLocked(true);
    text_[44 + k]->setVisible(false);
  }
  Line92.setBorderColor(kBaseRed);
  Line92.setVisible(false);
  Label53.setForeColor(kBlue);
  Label53.setBackStyle(0);
  fitLabel(Label53);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setFontName("Courier New");
  List1.setVisible(false);

  Command3.setToolTipText(
      "Show bar chart for comparition of economy of the section for the number of sections "
      "run.");
  Command4.setToolTipText("Close bar chart.");
  Command5.setToolTipText("Click the footing below which is to be designed.");
  Command6.setToolTipText("Will show the output of last executed 3d frame.");

  // Tab order: the data table, then the assumed values and the rates.
  int tab = 0;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 43, 44})
    text_[n]->setTabIndex(tab++);
  Command1.setTabIndex(tab++);

  std::vector<ui::TextBox*> outputs;
  for (int n = 18; n <= 42; ++n) outputs.push_back(text_[n].get());
  results_.setBoxes(outputs);

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] {
    ui::forms().show("FOOTINGFRM", ui::vbModeless, this);
    Text(1).setFocus();
  };
  Command8.Click = [this] {
    ui::MsgBox(
        "If any of the value of S.B.C,Service load,Moments,Length of column,Width of column,FY or "
        "FCK is edited than press Tab key for value of FY, is must to assume the new values of "
        "L,B,PL,PW,D below",
        ui::vbOKOnly);
    Text(1).setFocus();
  };
  Command9.Click = [] {
    ui::MsgBox(
        "You can change the value of -D- to get the required % of tensile steel, seen in the "
        "detail calculation",
        ui::vbOKOnly);
  };
  List1.Click = [this] { List1_Click(); };
  Text(5).Change = [this] { Text5_Change(); };
  Text(6).Change = [this] { Text6_Change(); };
  Text(7).Change = [this] { Text7_Change(); };
}

void INDIVIDUALFOOTINGFRM::Form_Load() {
  store.chartShown = 0;
  RichTextBox1.setText("");
  List1.Clear();
  List1.setVisible(false);
  Command5.setEnabled(true);
  for (int n = 1; n <= 54; ++n) Text(n).setText(n == 11 ? "0.15" : "");
  for (int n = 45; n <= 54; ++n) Text(n).setVisible(false);
  Line92.setVisible(false);
  for (int k = 1; k <= 10; ++k) Shape(k).setVisible(false);
  store.clear();
  loadIconQuietly();
}

void INDIVIDUALFOOTINGFRM::Command2_Click() {
  List1.Clear();
  List1.setVisible(false);
  Command5.setEnabled(true);
  for (int n = 1; n <= 42; ++n) Text(n).setText(n == 11 ? "0.15" : "");
  Text(43).setText("2500");
  Text(44).setText("45");
  RichTextBox1.setText("");
  Text(1).setFocus();
  Line92.setVisible(false);
  for (int k = 1; k <= 10; ++k) Shape(k).setVisible(false);
  store.clear();
}

void INDIVIDUALFOOTINGFRM::Text5_Change() {
  if (!Text(5).text().empty()) design.columnLength = boxValue(Text(5));
}

void INDIVIDUALFOOTINGFRM::Text6_Change() {
  if (!Text(6).text().empty()) design.columnWidth = boxValue(Text(6));
}

void INDIVIDUALFOOTINGFRM::Text7_Change() {
  // The read-out puts back an alternative's grade; its sizes must stay as they were stored.
  if (readingOut_) return;
  if (!Text(7).text().empty()) design.steelGrade = boxValue(Text(7));
  if (Text(5).text().empty() || Text(6).text().empty()) return;
  proposeTrialSizes();
}

void INDIVIDUALFOOTINGFRM::proposeTrialSizes() {
  double p = boxValue(Text(2));
  double q = boxValue(Text(1));
  double lc = design.columnLength, wc = design.columnWidth;
  // The soil carries the footing's weight too, proposed below as 0.1 P: the area is sized for
  // both, so that the soil pressure check of the design passes on the size proposed.
  double area = divide(p + 0.1 * p, q);
  double s = Sqr(area);
  // The footing takes at least its column's flat top (0.3 m beyond each face, proposed below):
  // on a strong soil the load's area alone gives less than the column, or no size at all.
  double b = std::max(s - wc, wc + 0.6);
  double l = std::max(divide(area, b), lc + 0.6);
  // With moments the size grows as the design grows it for the middle third, until the
  // pressure the design then checks, the moments' included, is within the S.B.C too.
  const double mz = boxValue(Text(3)), mx = boxValue(Text(4)), load = p + 0.1 * p;
  auto fits = [&](double L, double B) {
    return !beyondMiddleThird(load, mz, mx, L, B) &&
           (!(q > 0) || design::withinBearing(serviceSoilPressure(load, mz, mx, L, B), q));
  };
  double grownL = l, grownB = b;
  // The note of an earlier proposal goes when this one is made.
  if (RichTextBox1.text().rfind("No trial size up to ", 0) == 0) RichTextBox1.setText("");
  for (int pass = 1; !fits(grownL, grownB); ++pass) {
    if (pass > kPassLimit) {
      RichTextBox1.setText("No trial size up to " + num(grownL) + " x " + num(grownB) +
                           " M keeps the soil pressure within the S.B.C with the resultant in "
                           "the middle third: the size shown is for the load alone; reduce the "
                           "moments or take a larger S.B.C\r\n");
      grownL = l, grownB = b;
      break;
    }
    grownL += 0.15;
    grownB += 0.15;
  }
  l = grownL, b = grownB;
  Text(9).setText(num(l));
  Text(10).setText(num(b));
  design.footingLength = l;
  design.footingWidth = b;
  Text(12).setText(num(lc + 0.6));
  Text(13).setText(num(wc + 0.6));
  design.pedestalLength = boxValue(Text(12));
  design.pedestalWidth = boxValue(Text(13));
  design.edgeDepth = boxValue(Text(11));
  double d = (b / 2 - boxValue(Text(13)) / 2) / 1.5 + 0.15;
  Text(14).setText(num(d));
  design.footingDepth = d;
  Text(15).setText("1.5");
  design.loadFactor = 1.5;
  p = boxValue(Text(2));
  design.serviceLoad = p;
  Text(16).setText(num(0.1 * p));
  design.footingWeight = 0.1 * p;
  Text(17).setText("0.075");
  Text(43).setText("2500");
  Text(44).setText("45");
}

void INDIVIDUALFOOTINGFRM::Command1_Click() {
  runCalculation(results_, [this] { calculate(); });
}

void INDIVIDUALFOOTINGFRM::calculate() {
  SpreadFootingDesign& f = design;
  RichTextBox1.setText("");
  f.steelPercentL = f.steelPercentB = f.steelAreaL = f.steelAreaB = 0;

  double* values[18] = {nullptr,          &f.soilBearingCapacity, &f.serviceLoad,
                        &f.momentZ,       &f.momentX,             &f.columnLength,
                        &f.columnWidth,   &f.steelGrade,          &f.concreteGrade,
                        &f.footingLength, &f.footingWidth,        &f.edgeDepth,
                        &f.pedestalLength, &f.pedestalWidth,      &f.footingDepth,
                        &f.loadFactor,    &f.footingWeight,       &f.effectiveCover};
  for (int n = 1; n <= 17; ++n) {
    if (Text(n).text().empty()) {
      // Writing the F.Y box proposes sizes, which the boxes after it then give.
      Text(n).setText(kInputDefaults[n].text);
      *values[n] = kInputDefaults[n].value;
    } else {
      *values[n] = boxValue(Text(n));
    }
  }

  const double fy = f.steelGrade, fck = f.concreteGrade;
  const double p = f.serviceLoad, mz = f.momentZ, mx = f.momentX;
  const double a = f.columnLength, b = f.columnWidth;
  const double d = f.edgeDepth, pl = f.pedestalLength, pw = f.pedestalWidth;
  const double lf = f.loadFactor, w = f.footingWeight, c = f.effectiveCover;
  double& L = f.footingLength;
  double& B = f.footingWidth;
  double& D = f.footingDepth;

  // Flexure factors: k1 is the grade's limiting moment factor.
  if (fy == 250) {
    k1 = 0.149, k2 = 0.03;
  } else if (fy == 360) {
    k1 = 0.141, k2 = 0.026;
  } else if (fy == 415) {
    k1 = 0.138, k2 = 0.025;
  } else if (fy == 500) {
    k1 = 0.133, k2 = 0.023;
  } else {
    refuseGrade("The steel grade F.Y", fy, "250, 360, 415 and 500 N/mm2");
  }
  requirePositive(fck, "FCK in N/MM2");
  requireNonZero(a, "Length of col. in M (L)");
  requireNonZero(b, "Width of col. in M (W)");
  requireNonZero(L, "Assumed \"L\" of footing in M");
  requireNonZero(B, "Assumed \"B\" of footing in M");
  requireNonZero(pl, "Assumed PL in M =");
  requireNonZero(pw, "Assumed PW in M =");
  // A size below 0 (a trial width sqrt(1.1 P / S.B.C) - W for a light load) is named here, not
  // met later as the root of a negative number.
  requirePositive(a, "Length of col. in M (L)");
  requirePositive(b, "Width of col. in M (W)");
  requirePositive(L, "Assumed \"L\" of footing in M");
  requirePositive(B, "Assumed \"B\" of footing in M");
  requirePositive(pl, "Assumed PL in M =");
  requirePositive(pw, "Assumed PW in M =");
  // The design and its bearing check take the factored load: a factor of 0 or an uplift would
  // pass them for no load at all.
  requirePositive(lf, "Assumed load factor");
  require(p, "Service Point load (P) in KN", ui::Need::ZeroOrMore);
  // The pressures add each moment's part at the edge it presses: a moment below 0 would lower
  // them, and the middle third would not be checked.
  require(mz, "Moment (M) @ Z-axis KN-M", ui::Need::ZeroOrMore);
  require(mx, "Moment (M) @ X-axis KN-M", ui::Need::ZeroOrMore);
  if (mz != 0 || mx != 0) requireNonZero(w + p, "Service Point load (P) in KN");
  // The column stands on the flat top and the flat top on the footing: a smaller footing would
  // leave them overhanging it, and its cantilevers of negative length.
  if (pl < a || pw < b)
    stopWith("The flat top (PL " + num(pl) + " m, PW " + num(pw) + " m) does not take the column (L " +
             num(a) + " m, W " + num(b) + " m): give PL at least the column's length and PW at least "
             "its width.");
  if (L < pl || B < pw)
    stopWith("The footing (L " + num(L) + " m, B " + num(B) + " m) does not take its flat top (PL " +
             num(pl) + " m, PW " + num(pw) + " m): give L at least PL and B at least PW.");

  // Bearing under the column: the limit-state strength takes the factored load.
  const double fbr = design::bearingStrength(fck, L * B, pl * pw);
  double am = 1000 * a, bm = 1000 * b;
  double sigmaBr = divide(1000 * p * lf, am * bm);
  RichTextBox1.setText(RichTextBox1.text() + "Bearing stress =" + num(sigmaBr) +
                       (sigmaBr > fbr ? " is greater then permissible stress ="
                                      : " is less then permissible stress =") +
                       num(fbr) + "\r\n");
  if (sigmaBr > fbr)
    appendLine(RichTextBox1, "Bearing under the column with the factored load " + num(lf) + " x " +
                                 num(p) + " KN on " + num(a) + " x " + num(b) +
                                 " M: FAILS (IS 456 34.4), carry the excess by dowels or column "
                                 "bars taken into the footing, or enlarge the column");

  // A moment about X alone is designed as the case of both moments with Mz = 0, so that its
  // pressures and the middle third are not left out.
  const bool caseB = mz != 0 && mx == 0;
  const bool caseC = mx != 0;

  // The resultant within the middle third: L and B grow together.
  if (caseB || caseC) {
    int passes = 0;
    while (beyondMiddleThird(w + p, mz, mx, L, B)) {
      if (++passes > kPassLimit)
        stopWith("The resultant force stays beyond L/6 however the footing grows: reduce the "
                 "moments or increase the load.");
      L += 0.15;
      B += 0.15;
      appendLine(RichTextBox1,
                 "As resultant force falls beyond L/6, Length and Width of footing is increased "
                 "by 0.15M");
      Text(9).setText(num(L));
      Text(10).setText(num(B));
    }
    appendLine(RichTextBox1, caseB ? "As resultant force falls within L/6 from C.G of footing"
                                   : "Resultant force falls within L/6 from C.G of footing");
  }

  // Net upward pressures (N/mm2), factored.
  double Lm = 1000 * L, Bm = 1000 * B;
  double p0 = divide(1000 * p * lf, Bm * Lm);
  double pz = divide(6 * 1000000 * mz * lf, Bm * Lm * Lm);
  double px = divide(6 * 1000000 * mx * lf, Lm * Bm * Bm);
  double p1 = p0, p2 = p0, q1 = 0, q2 = 0;
  if (caseB) {
    p1 = p0 + pz + px;
    p2 = p0 - pz - px;
  } else if (caseC) {
    p1 = p0 + pz + px;
    p2 = p0 - pz + px;
    q1 = p0 + pz + px;
    q2 = p0 + pz - px;
  }

  // Moments and shears at the critical sections.
  double c1 = 0.5 * Lm - 0.5 * am, c2 = 0.5 * Bm - 0.5 * bm;
  double de = 1000 * (D - c);
  double ml, mb, v1, v2;
  if (!caseB && !caseC) {
    ml = p1 * Bm * c1 * c1 / 2;
    mb = p1 * Lm * c2 * c2 / 2;
    v1 = (c1 - de) * Bm * p1;
    v2 = (c2 - de) * Lm * p1;
  } else {
    double pf = p2 + divide((0.5 * Lm + 0.5 * am) * (p1 - p2), Lm);
    ml = pf * Bm * c1 * c1 / 2 + (p1 - pf) * 0.5 * Bm * c1 * 0.666666 * c1;
    double pd = p2 + divide((0.5 * Lm + 0.5 * am + de) * (p1 - p2), Lm);
    v1 = (c1 - de) * (pd + p1) / 2 * Bm;
    if (caseB) {
      double pb = ((p1 + p2) / 2 + p1) / 2;
      mb = pb * Lm * c2 * c2 / 2;
      v2 = (c2 - de) * Lm * pb;
    } else {
      double qf = q2 + divide((0.5 * Bm + 0.5 * bm) * (q1 - q2), Bm);
      mb = qf * Lm * c2 * c2 / 2 + (q1 - qf) * 0.5 * Lm * c2 * 0.666666 * c2;
      double qd = q2 + divide((0.5 * Bm + 0.5 * bm + de) * (q1 - q2), Bm);
      v2 = (qd + q1) / 2 * (c2 - de) * Lm;
    }
  }

  // Flexure along each span: the depth is raised to what the moment needs.
  auto flexureDepth = [&](double moment, double widthTerm) {
    double dreq = Sqr(divide(moment, fck * widthTerm));
    if (1000 * D >= 1000 * c + dreq) {
      appendLine(RichTextBox1, "Assumed depth is ok in fluxure D =", D);
    } else {
      D = (1000 * c + dreq) / 1000;
      appendLine(RichTextBox1, "Assumed depth fails in fluxure so now D =", D);
    }
  };
  appendLine(RichTextBox1, "Check for assumed depth in fluxure along longer span");
  flexureDepth(ml, (k1 - k2) * 1000 * pl + k2 * Bm);
  double r = divide(ml, (1000 * (D - c)) * (1000 * (D - c)) * Bm);
  double& pt1 = f.steelPercentL;
  pt1 = stepLongerSpan(is456::tensionSteelPercent(r, fck, fy));
  appendLine(RichTextBox1, "Assumed percent of steel =", pt1);

  appendLine(RichTextBox1, "Check for assumed depth in fluxure along shorter span");
  flexureDepth(mb, (k1 - k2) * 1000 * pw + k2 * Lm);
  r = divide(mb, (1000 * (D - c - 0.006)) * (1000 * (D - c - 0.006)) * Lm);
  double& pt2 = f.steelPercentB;
  pt2 = stepShorterSpan(is456::tensionSteelPercent(r, fck, fy));
  appendLine(RichTextBox1, "Assumed percent of steel =", pt2);
  Text(14).setText(num(D));

  // One-way shear along each span: depth and steel grow together until the concrete carries it.
  auto oneWayShear = [&](const char* heading, double& pt, const auto& stress) {
    appendLine(RichTextBox1, "--------------------------------------");
    appendLine(RichTextBox1, heading);
    double tc = is456::concreteShearStrength(fck, pt);
    int passes = 0;
    while (stress() > tc) {
      if (++passes > kPassLimit)
        stopWith("The one-way shear check does not pass however deep the footing grows: "
                 "increase the plan size of the footing.");
      D += 0.025;
      pt += 0.05;
      tc = is456::concreteShearStrength(fck, pt);
      appendLine(RichTextBox1,
                 "Actual one-way shear stress is > then permissible so increase steel% =", pt);
      appendLine(RichTextBox1,
                 "Actual one-way shear stress is > then permissible so increase depth =", D);
    }
    appendLine(RichTextBox1, "Actual one-way shear stress is < then permissible so depth =", D);
  };
  oneWayShear("Check for one-way shear @ longer span", pt1, [&] {
    double h = D - c > (pl - a) / 2
                   ? divide((0.5 * L - 0.5 * a - (D - c)) * (D - (d - c)), 0.5 * L - 0.5 * pl)
                   : D - (d - c);
    return divide(v1, (pw + B) * 1000 * 0.5 * 1000 * h + 1000 * d * Bm);
  });
  oneWayShear("Check for one-way shear @ shorter span", pt2, [&] {
    double h = D - c > (pw - b) / 2
                   ? divide((0.5 * B - 0.5 * b - (D - c)) * (D - (d - c)), 0.5 * B - 0.5 * pw)
                   : D - (d - c);
    return divide(v2, (pl + L) * 1000 * 0.5 * 1000 * h + 1000 * d * Lm);
  });
  Text(14).setText(num(D));

  // Two-way (punching) shear; the punching force is taken once.
  appendLine(RichTextBox1, "--------------------------------------");
  appendLine(RichTextBox1, "Check for two-way shear");
  // beta_c: the column's short side over its long, whichever of L and B is the longer.
  double tp = design::punchingShearStrength(fck, design::columnSideRatio(a, b));
  double vp = (p1 + p2) / 2 * (Bm * Lm - 1000 * (D - c + b) * 1000 * (D - c + a));
  auto punching = [&] {
    double h = (D - c) / 2 > (pl - a) / 2
                   ? divide((0.5 * L - 0.5 * a - (D - c) / 2) * (D - c - d), 0.5 * L - 0.5 * a)
                   : D - c - d;
    double u = 2 * (D - c + b) + 2 * (D - c + a);
    return divide(vp, 1000 * (h + d) * 1000 * u);
  };
  int passes = 0;
  while (punching() > tp) {
    if (++passes > kPassLimit)
      stopWith("The two-way shear check does not pass however deep the footing grows: increase "
               "the plan size of the footing.");
    D += 0.05;
    appendLine(RichTextBox1,
               "Actual two-way shear stress is > then permissible so increase depth =", D);
  }
  appendLine(RichTextBox1, "Actual two-way shear stress is < then permissible so depth =", D);
  Text(14).setText(num(D));
  checkSoilPressure(L, B);

  // Steel and its schedule.
  double astL = pt1 / 100 *
                (1000 * (D - (d - c)) * 1000 * (pw + B) / 2 + 1000 * (d - c) * Bm);
  double astB = pt2 / 100 *
                (1000 * (D - (d - c)) * 1000 * (pl + L) / 2 + 1000 * (d - c) * Lm);
  f.steelAreaL = astL;
  f.steelAreaB = astB;
  results_.show(Text(26), astL);
  results_.show(Text(27), astB);
  showBarSchedule(astL, astB, L, B, c);

  // Concrete: the frustum between the base and the flat top, on a slab of depth d.
  results_.show(Text(30), (D - d) / 3 * (L * B + pl * pw + Sqr(L * B * pl * pw)) + L * B * d);

  // The finished design is kept as the next alternative while there is room.
  if (store.altCount < kMaxAlternatives) {
    store.altCount += 1;
    int n = static_cast<int>(store.altCount);
    store.altPL[n] = pl;
    store.altPW[n] = pw;
    store.altD[n] = D;
    store.altL[n] = L;
    store.altB[n] = B;
    store.altLoadFactor[n] = lf;
    store.altFy[n] = fy;
    store.altFck[n] = fck;
    store.altConcreteRate[n] = boxValue(Text(43));
    store.altSteelRate[n] = boxValue(Text(44));
    store.altSteelMassL[n] = boxValue(Text(41));
    store.altSteelMassB[n] = boxValue(Text(42));
    store.altConcreteVolume[n] = boxValue(Text(30));
    store.altFootingWeight[n] = w;
    store.altCover[n] = boxValue(Text(17));
    store.altEdgeDepth[n] = d;
    store.altAstL[n] = boxValue(Text(26));
    store.altAstB[n] = boxValue(Text(27));
  }
}

// The soil carries the load, the footing's own weight and the moments on the size the design
// ends with, which the middle-third check may have grown: that pressure is checked here.
void INDIVIDUALFOOTINGFRM::checkSoilPressure(double L, double B) {
  const SpreadFootingDesign& f = design;
  const double sbc = f.soilBearingCapacity, pw = f.serviceLoad + f.footingWeight;
  appendLine(RichTextBox1, "--------------------------------------");
  appendLine(RichTextBox1, "Check for soil pressure under the footing (service load P + weight of "
                           "footing W, with the moments)");
  const double q = serviceSoilPressure(pw, f.momentZ, f.momentX, L, B);
  appendLine(RichTextBox1, "Max. soil pressure = (P + W)/(L x B) + 6 Mz/(B x L^2) + 6 Mx/(L x B^2) = " +
                               num(q) + " KN/M2");
  std::string remedy = "increase L and B until the pressure is within the S.B.C";
  if (f.momentZ == 0 && f.momentX == 0 && sbc > 0)
    remedy = "increase L and B so that L x B is at least (P + W)/S.B.C = " + num(pw / sbc) +
             " M2";
  appendLine(RichTextBox1, soilPressureVerdict(q, sbc, remedy));
}

// The steel masses, then diameter by diameter the two spacings and the two bar counts: a steel
// area of 0 stops at the first spacing with the masses already shown.
void INDIVIDUALFOOTINGFRM::showBarSchedule(double astL, double astB, double L, double B,
                                           double c) {
  results_.show(Text(41), footingSteelMass(astL, L));
  results_.show(Text(42), footingSteelMass(astB, B));
  for (int i = 0; i < 5; ++i) {
    BarScheduleRow rl = footingBars(astL, B, c, kFootingBars[i]);
    BarScheduleRow rb = footingBars(astB, L, c, kFootingBars[i]);
    results_.show(Text(kSpacingL[i]), rl.spacing);
    results_.show(Text(kSpacingB[i]), rb.spacing);
    results_.show(Text(31 + i), rl.count);
    results_.show(Text(36 + i), rb.count);
  }
}

void INDIVIDUALFOOTINGFRM::Command5_Click() {
  List1.setVisible(true);
  List1.Clear();
  for (int i = 1; i <= 2000; ++i) {
    frameRows[i] = FrameRow{};
    footingColumns[i] = 0;
  }
  int row = 1, entry = 1;
  footingColumnCount = 0;
  const std::string path = "C:\\KVT\\TINPUT2.DAT";
  if (!readableFile(path)) return;
  int fn = runtime::FreeFile();
  runtime::Open(path, runtime::OpenMode::Input, fn);
  FileGuard guard{fn};
  jointCount = runtime::Val(runtime::LineInput(fn));
  while (true) {
    std::vector<std::string> fields = runtime::SplitFields(runtime::LineInput(fn));
    double member = runtime::Val(fields.at(0));
    if (member == 0) break;
    if (fields.size() < 7) runtime::raise(runtime::errSubscript);
    FrameRow& r = frameRows[row];  // a row beyond 2000 is out of range
    r = FrameRow{member,
                 runtime::Val(fields[1]),
                 runtime::Val(fields[2]),
                 runtime::Val(fields[3]),
                 runtime::Val(fields[4]),
                 runtime::Val(fields[5]),
                 runtime::Val(fields[6])};
    if (r.ip > jointCount || r.tp > jointCount) {
      List1.AddItem("Footing of col.-" + num(member));
      footingColumns[entry] = member;
      footingColumnCount = entry;
      ++entry;
    }
    ++row;
  }
  Command5.setEnabled(false);
}

void INDIVIDUALFOOTINGFRM::List1_Click() {
  const std::string path = "C:\\KVT\\ELE.DAT";
  if (!readableFile(path)) return;
  double chosen = footingColumns[List1.listIndex() + 1];
  {
    int fn = runtime::FreeFile();
    runtime::Open(path, runtime::OpenMode::Input, fn);
    FileGuard guard{fn};
    while (true) {
      std::vector<std::string> first = runtime::SplitFields(runtime::LineInput(fn));
      runtime::LineInput(fn);  // the member's second line is not used here
      double member = runtime::Val(first.at(0));
      if (member == 0) break;
      if (member != chosen) continue;
      if (first.size() < 4) runtime::raise(runtime::errSubscript);
      double axial = std::fabs(runtime::Val(first[1]));
      double moment =
          std::max(std::fabs(runtime::Val(first[2])), std::fabs(runtime::Val(first[3])));
      const FrameRow& fr = frameRows[static_cast<int>(chosen)];
      Text(1).setText("150");
      Text(2).setText(num(axial));
      Text(3).setText(num(moment));
      Text(4).setText("0");
      Text(5).setText(num(fr.depth));
      Text(6).setText(num(fr.width));
      Text(7).setText("415");
      Text(8).setText("20");
      design.soilBearingCapacity = 150;
      design.serviceLoad = axial;
      design.momentZ = moment;
      design.momentX = 0;
      design.columnLength = fr.depth;
      design.columnWidth = fr.width;
      design.steelGrade = 415;
      design.concreteGrade = 20;
      break;
    }
  }
  List1.Clear();
  List1.setVisible(false);
}

void INDIVIDUALFOOTINGFRM::Command6_Click() {
  outputRequest().outputSelector = 9;
  ui::forms().show("frmMain", ui::vbModeless, this);
  outputRequest().outputSelector = 0;
  Text(1).setFocus();
}

void INDIVIDUALFOOTINGFRM::Command3_Click() {
  List1.Clear();
  List1.setVisible(false);
  Command5.setEnabled(false);
  store.chartShown = -1;
  RichTextBox1.setVisible(false);
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  Line92.setVisible(true);
  double pLoad = design.serviceLoad;
  chartScale = pLoad <= 1000 ? 1000 : pLoad <= 1500 ? 1500 : pLoad <= 2000 ? 2000 : 3000;
  for (int n = 1; n <= kMaxAlternatives; ++n) {
    if (store.altPL[n] == 0) continue;
    double cost = store.cost(n);
    store.altBarTop[n] = kBarBase - cost * 100 / chartScale;
    store.altBarHeight[n] = cost * 100 / chartScale;
    store.altCostLakh[n] = cost / 100000;
  }
  for (int k = 1; k <= 10; ++k) {
    if (store.altBarTop[k] == 0) continue;
    // A negative cost (a negative rate typed) has no bar to stand on the base line.
    if (store.altBarHeight[k] < 0) continue;
    Shape(k).setVisible(true);
    Shape(k).move(barLeft(k), runtime::CSng(store.altBarTop[k]), kBarWidth,
                  runtime::CSng(store.altBarHeight[k]));
    Text(44 + k).setVisible(true);
    Text(44 + k).setText(FormatFraction10(store.altCostLakh[k], 4));
  }
}

void INDIVIDUALFOOTINGFRM::Command4_Click() {
  List1.Clear();
  List1.setVisible(false);
  Command5.setEnabled(false);
  Line92.setVisible(false);
  for (int k = 1; k <= 10; ++k) Shape(k).setVisible(false);
  Command1.setEnabled(true);
  Command2.setEnabled(true);
  for (int n = 45; n <= 54; ++n) Text(n).setVisible(false);
  RichTextBox1.setVisible(true);
  RichTextBox1.setText("");
  store.chartShown = 0;
}

void INDIVIDUALFOOTINGFRM::Form_MouseMove(int, int, float x, float) {
  if (store.chartShown != -1) return;
  for (int k = 1; k <= 10; ++k) {
    if (x >= barLeft(k) && x <= barLeft(k) + kBarWidth && Shape(k).visible()) {
      readOut(k);
      return;
    }
  }
}

void INDIVIDUALFOOTINGFRM::readOut(int n) {
  const FootingAlternatives& s = store;
  Text(12).setText(num(s.altPL[n]));
  Text(13).setText(num(s.altPW[n]));
  Text(14).setText(num(s.altD[n]));
  Text(9).setText(num(s.altL[n]));
  Text(10).setText(num(s.altB[n]));
  Text(15).setText(num(s.altLoadFactor[n]));
  readingOut_ = true;
  try {
    Text(7).setText(num(s.altFy[n]));
  } catch (...) {
    readingOut_ = false;
    throw;
  }
  readingOut_ = false;
  Text(8).setText(num(s.altFck[n]));
  Text(43).setText(num(s.altConcreteRate[n]));
  Text(44).setText(num(s.altSteelRate[n]));
  Text(41).setText(num(s.altSteelMassL[n]));
  Text(42).setText(num(s.altSteelMassB[n]));
  Text(30).setText(num(s.altConcreteVolume[n]));
  Text(16).setText(num(s.altFootingWeight[n]));
  Text(17).setText(num(s.altCover[n]));
  Text(11).setText(num(s.altEdgeDepth[n]));

  SpreadFootingDesign& f = design;
  f.footingWidth = s.altB[n];
  f.footingLength = s.altL[n];
  f.effectiveCover = s.altCover[n];
  f.footingDepth = s.altD[n];
  f.edgeDepth = s.altEdgeDepth[n];
  f.pedestalLength = s.altPL[n];
  f.pedestalWidth = s.altPW[n];
  f.steelAreaL = s.altAstL[n];
  f.steelAreaB = s.altAstB[n];
  const double B = f.footingWidth, L = f.footingLength, c = f.effectiveCover;
  const double D = f.footingDepth, d = f.edgeDepth, pl = f.pedestalLength,
               pw = f.pedestalWidth;
  const double astL = f.steelAreaL, astB = f.steelAreaB;

  Text(26).setText(num(astL));
  Text(27).setText(num(astB));
  showBarSchedule(astL, astB, L, B, c);
  Text(30).setText(num((pl * pw + L * B + Sqr(pl * pw * (L * B))) * ((D - d) / 3) + L * B * d));
}

}  // namespace kvt::members
