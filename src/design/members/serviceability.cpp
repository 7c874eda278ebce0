#include "design/members/serviceability.h"

#include <algorithm>
#include <string>

#include "app/file_function.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::members {

using runtime::divide;
using runtime::Sqr;

namespace {

constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kSketch = ui::RGB(0, 0, 0);
const char* const kSelectType = "Please select the type of option";

struct Row {
  int n;
  const char* caption;
};

}  // namespace

// ---- effective moment of inertia ------------------------------------------------------------

EFFECTIVEIFRM::EFFECTIVEIFRM()
    : DesignForm("EFFECTIVEIFRM",
                 "FIND EFF. SECOND MOMENT OF AREA OF A SIMPLY SUPPORTED BEAM TO CALCULATE "
                 "DEFLECTION FOR MAXIMUM DESIGN MOMENT KN-M",
                 15240, 10440),
      Option1(*this, "Option1", {120, 2040, 1215, 255}, "TYPE-1"),
      Option2(*this, "Option2", {4440, 2040, 1215, 255}, "TYPE-2"),
      Option3(*this, "Option3", {1920, 2040, 1815, 255}, "CHANGE OPTION"),
      Command1(*this, "Command1", {10440, 9840, 1455, 435}, "CALCULATE"),
      Command2(*this, "Command2", {12000, 9840, 1335, 435}, "REFRESH"),
      Command3(*this, "Command3", {3240, 9720, 2055, 435}, "Calculate Deflection"),
      Command4(*this, "Command4", {13440, 9840, 1695, 435}, " HOW FIND N.A"),
      Command5(*this, "Command5", {14400, 7200, 735, 255}, "Note"),
      Command6(*this, "Command6", {14400, 8400, 735, 255}, "Note"),
      RichTextBox1(*this, "RichTextBox1", {10320, 2400, 4815, 4695}) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  const Row typeOne[] = {{1, "D in MM"}, {2, "B in MM"}, {3, "D1  in MM"}, {4, "D11 in MM"}};
  for (int i = 0; i < 4; ++i) {
    double top = 240 + 360 * i;
    text(1440, top, 1200, typeOne[i].caption);
    text_[typeOne[i].n] = std::make_unique<ui::TextBox>(
        *this, "Text" + std::to_string(typeOne[i].n), ui::Place{2760, top, 1215, 285});
  }
  const Row typeTwo[] = {{5, "FB in MM"},  {6, "FD in MM"}, {7, "WD in MM"},
                         {8, "WB in MM"},  {9, "D1 in MM"}, {10, "D11 in MM"}};
  for (int i = 0; i < 6; ++i) {
    double top = 120 + 360 * i;
    text(6840, top, 1200, typeTwo[i].caption);
    text_[typeTwo[i].n] = std::make_unique<ui::TextBox>(
        *this, "Text" + std::to_string(typeTwo[i].n), ui::Place{8160, top, 1215, 285});
  }
  const Row common[] = {{11, "FY in N/MM2"},
                        {12, "FCK in N/MM2"},
                        {13, "Design Moment KN-M"},
                        {14, "AST in MM2"},
                        {15, "ASC in MM2"}};
  for (int i = 0; i < 5; ++i) {
    double top = 120 + 360 * i;
    text(9960, top, 2040, common[i].caption);
    text_[common[i].n] = std::make_unique<ui::TextBox>(
        *this, "Text" + std::to_string(common[i].n), ui::Place{12120, top, 1215, 285});
  }
  tabOrder(false);
  // The two section sketches.
  rect(240, 240, 840, 1440, kSketch);
  word(120, 1680, "D, B, D1, D11, ASC, AST", kText);
  rect(4200, 120, 1920, 360, kSketch);
  rect(4920, 480, 480, 1200, kSketch);
  word(4200, 1680, "FB, FD, WB, WD, D, C.G", kText);
  text(120, 2400, 9960,
       "N.A distance is always measured from the extreme compression face, called Top.", kNote);
  text(10320, 2160, 4800, "ALWAYS USE TAB KEY TO FILL DATA IN TEXT-BOX", kNote, true);
  // Reference panels.
  text(120, 2760, 5280, "FOR A CONTINUOUS BEAM Ieff. average =:-", kNote, true);
  text(120, 3120, 5280,
       "M1, M2 design moments and MF1, MF2 fixed-end moments at the left and right ends; Icr1, "
       "Icr2 and Icrm the cracked second moments at the left end, right end and middle.",
       kText);
  word(120, 3960, "VALUES OF COEFFICIENT C1", kNote, true);
  const char* c2[] = {"< = 0.5", "1.0", "1.2", "1.4", "1.6", "1.7", "1.8", "1.9", "2.0"};
  const char* c1[] = {"0", "0.03", "0.08", "0.16", "0.30", "0.50", "0.73", "0.91", "0.97", "1.0"};
  word(120, 4260, "C2", kText, true);
  word(120, 4560, "C1", kText, true);
  for (int i = 0; i < 10; ++i) {
    word(480 + 600 * i, 4260, i < 9 ? c2[i] : "2.0", kText);
    word(480 + 600 * i, 4560, c1[i], kText);
  }
  text(120, 4920, 5280,
       "C2 = [M1 + M2] / [MF1 + MF2]    C1 CAN BE FOUND FROM ABOVE TABLE FOR A KNOWN VALUE OF C2.",
       kText);
  text(120, 5400, 5280, "Icr.average = C1 (Icr1 + Icr2) / 2 + (1 - C1) Icrm, and the same for "
                        "Mcr.average and Iav.average", kText);
  text(120, 6000, 5280,
       "Ieff.average = Icr.average / (1.2 - (Mcr.average / M) (z / d) (1 - x / d) (Bw / B))",
       kText);
  text(120, 6600, 5280,
       "Mcr = Fcr I / Yt with Fcr = 0.7 sqrt(FCK) and Yt from the centroid to the extreme tension "
       "fibre; z lever arm, x depth of the N.A, d effective depth, M moment, Bw web width, B "
       "width.",
       kText);
  word(5640, 5880, "DEFLECTION FORMULA FOR PRISMATIC BEAMS ABOVE", kNote, true);
  const char* distributed[] = {"5/384", "1/8", "1/384", "1/185"};
  const char* point[] = {"1/48", "23/648", "1/192", "5/648", "1/3"};
  for (int i = 0; i < 4; ++i)
    word(5640, 6240 + 270 * i, std::string(distributed[i]) + " W L^3 / EI", kText);
  for (int i = 0; i < 5; ++i)
    word(7920, 6240 + 270 * i, std::string(point[i]) + " P L^3 / EI", kText);
  text(10560, 7200, 3720, "DEFLECTION (DELTA) DUE TO SHRINKAGE", kNote, true);
  text(10560, 7500, 4560,
       "DELTA = K3 K4 Ecs L^2 / D; Ecs = 0.0003; K4 = 0.72 (Pt - Pc) / sqrt(Pt) <= 1 for 0.25 <= "
       "Pt - Pc < 1.0, 0.65 (Pt - Pc) / sqrt(Pt) <= 1 for Pt - Pc >= 1.0; K3 = 0.125, 0.5, "
       "0.063, 0.086",
       kText);
  text(10560, 8340, 3720, "DEFLECTION(DELTA) DUE TO CREEP(Permanent load)", kNote, true);
  text(10560, 8820, 4560,
       "Ecc = Ec / (1 + Theta), Theta = 1.5; DELTA = DELTA(dl) x Theta", kText);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);

  Option1.Click = [this] {
    sectionType = 1;
    Text(1).setFocus();
    for (int n = 1; n <= 10; ++n) Text(n).setLocked(n > 4);
    tabOrder(true);
  };
  Option2.Click = [this] {
    sectionType = 2;
    Text(5).setFocus();
    for (int n = 1; n <= 10; ++n) Text(n).setLocked(n <= 4);
    tabOrder(false);
  };
  Option3.Click = [this] {
    sectionType = 0;
    tabOrder(false);
    Text(1).setFocus();
  };
  Text(1).KeyPress = [this](int& k) { needType(1, k); };
  Text(5).KeyPress = [this](int& k) { needType(5, k); };
  Command1.Click = [this] {
    Results none;
    runCalculation(none, [this] { calculate(); });
  };
  Command2.Click = [this] {
    RichTextBox1.setText("");
    for (int n = 1; n <= 15; ++n) {
      Text(n).setText("");
      Text(n).setLocked(false);
    }
    sectionType = 0;
    tabOrder(false);
    resetResults();
    Text(1).setFocus();
  };
  Command3.Click = [this] { ui::forms().show("DEFLECTIONFRM", ui::vbModal, this); };
  Command4.Click = [this] {
    ui::forms().show("NAFRM", ui::vbModal, this);
    Text(1).setFocus();
  };
  Command5.Click = [this] {
    ui::MsgBox(
        "Shrinkage in concrete introduces stresses in determinate and indeterminate R.C "
        "members. In the case of determinate members, the shortening of beam due to shrinkage "
        "is opposed by the reinforcing steel, thus inducing compressive stresses in steel and "
        "tensile stresses in concrete. The tensile stresses in concrete in the vicinity of "
        "reinforcement are maximum and these combine with tensile stresses resulting from "
        "transverse loads to cause cracking. Shrinkage in redundant R.C members also induces "
        "bending moment and increases the deflection",
        ui::vbOKOnly);
    Text(1).setFocus();
  };
  Command6.Click = [this] {
    ui::MsgBox(
        "Creep deflections are dependent on the loading intensity and pattern. Under permanent "
        "loads, the compression strain in concrete increases with time and an increase in "
        "curvature results. If the compression zone is also reinforced, creep curvature is "
        "reduced due to the transfer of stress from concrete to steel.",
        ui::vbOKOnly);
    Text(1).setFocus();
  };
}

void EFFECTIVEIFRM::tabOrder(bool typeOneFirst) {
  if (!typeOneFirst) {
    for (int n = 1; n <= 15; ++n) Text(n).setTabIndex(n);
    return;
  }
  int tab = 1;
  for (int n : {1, 2, 3, 4, 11, 12, 13, 14, 15, 5, 6, 7, 8, 9, 10}) Text(n).setTabIndex(tab++);
}

void EFFECTIVEIFRM::needType(int n, int& key) {
  if (sectionType != 0) return;
  ui::MsgBox(kSelectType, ui::vbOKOnly);
  key = 0;
  Text(n).setText("");
  Text(n).setFocus();
}

void EFFECTIVEIFRM::resetResults() {
  ycg = igross = yt = modularRatio = fcr = mcr = d = x = z = icr = ieff = 0;
}

void EFFECTIVEIFRM::Form_Load() {
  sectionType = 0;
  RichTextBox1.setText("");
  for (int n = 1; n <= 15; ++n) {
    Text(n).setText("");
    Text(n).setLocked(false);
  }
  tabOrder(false);
  resetResults();
  loadIconQuietly();
}

void EFFECTIVEIFRM::calculate() {
  RichTextBox1.setText("");
  if (sectionType == 0) {
    ui::MsgBox(kSelectType, ui::vbOKOnly);
    return;
  }
  // The cracked section takes m = Es/Ec only: a steel grade typed is read, and said to take no
  // part, rather than passed over.
  const double fy = boxValue(Text(11));
  const double fck = boxValue(Text(12));
  double m = boxValue(Text(13));
  // A section without tension steel has no cracked inertia; compression steel may be nil.
  const double ast = sizeIn(Text(14), "AST in MM2"), asc = optionalIn(Text(15), "ASC in MM2");
  requirePositive(fck, "FCK in N/MM2");
  requireNonZero(m, "Design Moment KN-M");
  const double es = 200000, ec = 5000 * Sqr(fck);
  modularRatio = es / ec;
  const double mr = modularRatio;
  m = m * 1000000;
  fcr = 0.7 * Sqr(fck);
  double widthRatio = 1, a, b, c;
  bool axisInFlange = false;
  double d11;
  if (sectionType == 1) {
    const double depth = boxValue(Text(1)), width = boxValue(Text(2));
    const double d1 = sizeIn(Text(3), "D1  in MM");
    d11 = asc > 0 ? sizeIn(Text(4), "D11 in MM") : boxValue(Text(4));
    requireNonZero(depth, "D in MM");
    requireNonZero(width, "B in MM");
    ycg = depth / 2;
    igross = width * (depth * depth * depth) / 12;
    yt = depth / 2;
    mcr = fcr * igross / yt;
    d = depth - d1;
    a = width / 2;
    b = mr * ast + (mr - 1) * asc;
    c = -(mr - 1) * asc * d11 - mr * ast * d;
    double disc = Sqr(b * b - 4 * a * c);
    double r1 = (disc - b) / (2 * a), r2 = (-b - disc) / (2 * a);
    x = r1 > 0 ? r1 : r2;
    z = d - x / 3;
    icr = (mr - 1) * asc * ((x - d11) * (x - d11)) + width * (x * x * x) / 3 +
          mr * ast * ((d - x) * (d - x));
    requireNonZero(d, "D1  in MM");
    ieff = icr / (1.2 - (mcr / m) * (z / d) * (1 - x / d));
  } else {
    const double fb = boxValue(Text(5)), fd = boxValue(Text(6)), wd = boxValue(Text(7));
    const double wb = boxValue(Text(8)), d1 = sizeIn(Text(9), "D1 in MM");
    d11 = asc > 0 ? sizeIn(Text(10), "D11 in MM") : boxValue(Text(10));
    requirePositive(fd, "FD in MM");
    requireNonZero(fb, "FB in MM");
    requireNonZero(wb, "WB in MM");
    requireNonZero(wd * wb + fd * fb, "WD in MM");
    ycg = ((wd / 2 + fd) * wd * wb + fd * fb * fd / 2) / (wd * wb + fd * fb);
    igross = (wd / 2 + fd - ycg) * (wd / 2 + fd - ycg) * wd * wb + wb * (wd * wd * wd) / 12 +
             (fd / 2 - ycg) * (fd / 2 - ycg) * fd * fb + fb * (fd * fd * fd) / 12;
    yt = wd + fd - ycg;
    mcr = divide(fcr * igross, yt);
    d = wd + fd - d1;
    a = wb / 2;
    b = (mr - 1) * asc + (fb - wb) * fd + mr * ast;
    c = -(fb - wb) * (fd * fd) / 2 - (mr - 1) * asc * d11 - mr * ast * d;
    double disc = Sqr(b * b - 4 * a * c);
    double r1 = (disc - b) / (2 * a), r2 = (-b - disc) / (2 * a);
    x = r1 > 0 ? r1 : r2;
    // The equation above takes the whole flange in compression. An axis it puts in the flange
    // leaves part of the flange below it, in tension and cracked: the section is then a
    // rectangle of the flange width, whose own equation gives the axis.
    axisInFlange = !(x > fd);
    if (axisInFlange) {
      a = fb / 2;
      b = (mr - 1) * asc + mr * ast;
      c = -(mr - 1) * asc * d11 - mr * ast * d;
      disc = Sqr(b * b - 4 * a * c);
      r1 = (disc - b) / (2 * a), r2 = (-b - disc) / (2 * a);
      x = r1 > 0 ? r1 : r2;
    }
    z = d - x / 3;
    if (x > fd)
      icr = (mr - 1) * asc * ((x - d11) * (x - d11)) + fb * (x * x * x) / 3 -
            (fb - wb) * ((x - fd) * (x - fd) * (x - fd)) / 3 + mr * ast * ((d - x) * (d - x));
    else
      icr = (mr - 1) * asc * ((x - d11) * (x - d11)) + fb * (x * x * x) / 3 +
            mr * ast * ((d - x) * (d - x));
    widthRatio = wb / fb;
    requireNonZero(d, "D1 in MM");
    ieff = icr / (1.2 - (mcr / m) * (z / d) * (1 - x / d) * widthRatio);
  }
  const double formula = ieff;
  auto line = [this](const std::string& t) { appendLine(RichTextBox1, t); };
  auto value = [this](const std::string& t, double v) { appendLine(RichTextBox1, t, v); };
  line(sectionType == 1 ? "CALCULATION OF I-EFFECTIVE FOR A RECTANGULAR SECTION"
                        : "CALCULATION OF I-EFFECTIVE FOR A T-SECTION");
  value("DIST. OF C.G FROM TOP IN MM = ", ycg);
  value("MI OF THE GROSS SECTION IN MM4 = ", igross);
  value("DIST. OF C.G FROM BOTTOM IN MM = ", yt);
  value("(M = ES/EC) = ", mr);
  value("(FCR = 0.7*sqr(FCK) IN N/MM2 = ", fcr);
  value("MCR = ((FCR * I) / YT) IN N-MM = ", mcr);
  value("EFFECTIVE DEPTH = (D - D1) IN MM = ", d);
  if (sectionType == 1)
    line("(WEB WIDTH/FLANGE WIDTH) IN MM = 1");
  else
    value("(WEB WIDTH/FLANGE WIDTH) IN MM = ", widthRatio);
  value("DISTANCE OF N.A FROM TOP IN MM = ", x);
  if (sectionType == 2 && axisInFlange)
    line("N.A LIES IN THE FLANGE (X <= FD): THE SECTION IS TAKEN AS RECTANGULAR OF THE FLANGE "
         "WIDTH FB");
  value("MI OF CRACKED SECTION ICR IN MM4 = ", icr);
  value("LEVER ARM Z IN MM = ", z);
  value("I-EFFECTIVE IN MM4 = ", formula);
  if (ieff < icr) {
    ieff = icr;
    value("I-EFFECTIVE < ICR SO = ", icr);
  }
  // The section cannot be stiffer than uncracked: Ieff is bounded by Igross too.
  if (ieff > igross) {
    ieff = igross;
    value("I-EFFECTIVE > IGROSS SO = ", igross);
  }
  line("NOTE:- ICR <= I-EFFECTIVE < Igross");
  line("NOTE:- IF MOMENT < MCR THEN UNCRACKED SECTION");
  if (!Text(11).text().empty())
    line("NOTE:- FY " + num(fy) +
         " N/MM2 TAKES NO PART: THE CRACKED SECTION DEPENDS ON M = ES/EC, NOT ON THE STEEL GRADE");
}

// ---- surface crack width --------------------------------------------------------------------

CALCRACKWIDTHFRM::CALCRACKWIDTHFRM()
    : DesignForm("CALCRACKWIDTHFRM",
                 "ESTIMATION OF PROBABLE MAXIMUM WIDTH OF SURFACE CRACK(ONLY APPLICABLE WHEN "
                 "TENSILE STRESS IN STEEL @ CRACK LOCATION IS < 0.8*Fyd)",
                 15240, 9600),
      Option1(*this, "Option1", {6120, 1440, 1695, 255}, "Singly reinforeced"),
      Option2(*this, "Option2", {7920, 1440, 1935, 255}, "Doubly reinforced"),
      Option3(*this, "Option3", {11040, 1440, 1575, 255}, "Pure Tension"),
      Option4(*this, "Option4", {13320, 1440, 1575, 255}, "Change Option"),
      Command1(*this, "Command1", {11520, 6960, 1695, 435}, "CALCULATE"),
      Command2(*this, "Command2", {13320, 6960, 1695, 435}, "REFRESH"),
      Command3(*this, "Command3", {9240, 6960, 2175, 435}, "HOW TO FIND N.A"),
      Command4(*this, "Command4", {6600, 6960, 2535, 435}, "APPROXIMATE METHOD") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  const char* inputs[] = {"Moment KN-M/Force KN",  "FCK in N/MM2",     "FY in N/MM2",
                          "Diameter of Bar in MM", "Spacing of bar in MM", "Area of AST in MM2",
                          "Area of ASC in MM2",    "D in MM",          "D1 in MM",
                          "Width  B in MM",        "Clear Cover in MM"};
  for (int n = 1; n <= 11; ++n) {
    double top = 3000 + 360 * (n - 1);
    text(360, top, 1800, inputs[n - 1]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{2280, top, 1215, 285});
    text_[n]->setTabIndex(n - 1);
  }
  Command1.setTabIndex(11);
  text(120, 8160, 2160, "Dist. of N.A from top MM", kText);
  text_[12] = std::make_unique<ui::TextBox>(*this, "Text12", ui::Place{2280, 8520, 1215, 285});
  text(5880, 8160, 2160, "Mean tensile stress in steel  in N/MM2", kText);
  text_[13] = std::make_unique<ui::TextBox>(*this, "Text13", ui::Place{8040, 8520, 1215, 285});
  text(9600, 8160, 1800, "Width of crack in MM", kText);
  text_[14] = std::make_unique<ui::TextBox>(*this, "Text14", ui::Place{11520, 8520, 1215, 285});
  text(10080, 5400, 3000,
       "In case of Pure Tension axial tensile force carring capacity of the section in KN /M "
       "Length =",
       kText);
  text_[15] = std::make_unique<ui::TextBox>(*this, "Text15", ui::Place{13200, 6120, 1215, 285});
  // Under the buttons, clear of the pure-tension note beside the force: up to three lines.
  tensionCheck_ = &text(6600, 7470, 8520, "", kNote);
  tensionCheck_->setHeight(630);
  text(10080, 6420, 5040,
       "Over here in this case you can change the required width of crack and get the output.",
       kNote);
  for (int n : {12, 13, 15}) text_[n]->setLocked(true);
  text(6120, 120, 9000, "USE TAB KEY TO FILLTHE DATA IN THE TEXT-BOX", kNote, true);
  // The section sketch.
  rect(480, 360, 1920, 1680, kSketch);
  for (double x : {720.0, 1200.0, 1680.0, 2040.0})
    rect(x, 1680, 120, 120, kSketch, 3).setFillStyle(0);
  dotted(360, 1080, 2520, 1080, kNote);
  word(2580, 960, "NA", kNote);
  word(120, 2100, "D, D1, Spacing, CLEAR COVER, B", kText);
  word(2640, 1560, "AST   ASC   Dia. of Bar   Acr ", kText);
  word(3600, 360, "IN CASE OF PURE FLUXURE", kNote, true);
  word(3600, 960, "IN CASE OF PURE TENSION", kNote, true);
  text(6120, 1800, 9000,
       "NOTE:- TO CONTROL THE CRACK WIDTH WITH IN THE LIMIT FOLLOWING POINT MUST BE KEPT IN MIND",
       kNote, true);
  const char* points[] = {
      "1) THE TENSILE STRESS IN STEEL MUST BE REDUCED.",
      "2) THE SPACING OF REINFORCING BAR SHOULD BE MINIMISED.",
      "3) IN TENSION ZONE PROVIDE CLEAR COVER AS ACCORDING TO CODE AND NOT MORE THEN THAT.",
      "4) SEE IN NO CASE CRACK WIDTH SHOULD BE GREATER THEN 0.3 MM",
      "5) FOR STRUCTURE REQUIRED FOR ADEQUATE WATER-TIGHTNESS CRACK-WIDTH SHOULD BE <0.2 MM",
      "6) TENSILE STRESS OF 0.55 N/MM2 IN CONCRETE AT THE LEVEL OF STEEL ALLOWS FOR THE LONG "
      "TERM EFFECT OF CREEP.",
      "7) CALCULATION OF PROBABLE MAXI. CRACK WIDTH @ TENSION FACE IS ONLY IN SCOPE OF THIS "
      "PROGRAM",
      "8) THIS PROGRAM IS ONLY APPLICABLE FOR RECTANGULAR SECTION.",
      "9) WIDTH OF CRACK IS ALSO DEPENDENT ON THE DEPTH OF N.A AND BOND STRESS AVAILABLE."};
  // One line apart, or below the line before where it wraps to two.
  double pointTop = 2160;
  for (const char* point : points) {
    const ui::Label& l = text(6120, pointTop, 9000, point, kText);
    pointTop = std::max(pointTop + 330, l.top() + l.height() + 30);
  }
  text(3720, 3000, 2280, "Formula for crack width :-", kNote, true);
  text(3720, 3300, 2280,
       "Wcr = 3 * Acr * Mean strain / (1 + 2(Acr - Cmin) / (D - N.A)); Cmin = Clear cover", kText);
  text(3720, 4200, 2280,
       "NOTE:- IF IT IS A CASE OF PURE FLUXURE THEN GIVE MOMENT AS DATA / IF PURE TENSION THEN "
       "GIVE FORCE AS INPUT DATA.",
       kNote);
  text(120, 9000, 15000,
       "NOTE:- IF A COLUMN IS SUBJECTED TO LOAD < 0.2FCK*AREA OF SECTION CHECK FOR CRACK CONTROL "
       "MUST BE DONE",
       kNote, true);

  auto option = [this](ui::OptionButton& o, int c) {
    o.Click = [this, c] {
      // The crack width box is a result in flexure and the width asked for in pure tension: a
      // width of the one case is not the other's, nor the tension verdict another case's.
      if ((c == 3) != (crackCase == 3)) Text(14).setText("");
      tensionCheck_->setCaption("");
      crackCase = c;
      Text(14).setLocked(c != 3);
      Text(1).setFocus();
    };
  };
  option(Option1, 1);
  option(Option2, 2);
  option(Option3, 3);
  option(Option4, 0);
  Command1.Click = [this] {
    // The crack width box is an input in pure tension and a result otherwise.
    if (crackCase == 3)
      results_.setBoxes({text_[12].get(), text_[13].get(), text_[15].get()});
    else
      results_.setBoxes({text_[12].get(), text_[13].get(), text_[14].get()});
    runCalculation(results_, [this] { calculate(); });
  };
  Command2.Click = [this] {
    Text(14).setLocked(true);
    crackCase = 0;
    tensionCheck_->setCaption("");
    for (int n = 1; n <= 15; ++n) Text(n).setText("");
    neutralAxis = 0;
    Text(1).setFocus();
  };
  Command3.Click = [this] {
    ui::forms().show("CRACKFRM", ui::vbModal, this);
    Text(1).setFocus();
  };
  Command4.Click = [this] {
    ui::forms().show("CRACKTHFRM", ui::vbModal, this);
    Text(1).setFocus();
  };
}

void CALCRACKWIDTHFRM::Form_Load() {
  Text(14).setLocked(true);
  crackCase = 0;
  for (int n = 1; n <= 15; ++n) Text(n).setText("");
  neutralAxis = 0;
  loadIconQuietly();
}

void CALCRACKWIDTHFRM::calculate() {
  neutralAxis = 0;
  scanSteps = 0;
  tensionCheck_->setCaption("");
  if (crackCase == 0) {
    ui::MsgBox("PLEASE SELECT THE OPTION", ui::vbOKOnly);
    return;
  }
  double v[12];
  const char* inputs[] = {"",
                          "Moment KN-M/Force KN",  "FCK in N/MM2",     "FY in N/MM2",
                          "Diameter of Bar in MM", "Spacing of bar in MM", "Area of AST in MM2",
                          "Area of ASC in MM2",    "D in MM",          "D1 in MM",
                          "Width  B in MM",        "Clear Cover in MM"};
  // Every value but the compression steel (none in a singly reinforced section), in pure
  // tension the force, and outside pure tension the steel grade (only pure tension caps the
  // steel stress at 0.87 fy) is a size or a grade: left empty it would be worked out as 0.
  for (int n = 1; n <= 11; ++n) {
    const bool mayBeNil = n == 7 || (n == 1 && crackCase == 3) || (n == 3 && crackCase != 3);
    v[n] = mayBeNil ? optionalIn(Text(n), inputs[n]) : sizeIn(Text(n), inputs[n]);
  }
  const double m = v[1] * 1000000, fck = v[2], fy = v[3], dia = v[4], s = v[5], ast = v[6];
  const double asc = v[7], depth = v[8], d = v[9], b = v[10], cmin = v[11];
  const double grades[] = {15, 20, 25, 30, 35, 40};
  const double stresses[] = {5.0, 7.0, 8.5, 10.0, 11.5, 13.0};
  bool held = false;
  for (int i = 0; i < 6; ++i)
    if (grades[i] == fck) {
      sigmaCbc = stresses[i];
      held = true;
    }
  if (!held) refuseGrade("The concrete grade FCK", fck, "15, 20, 25, 30, 35 and 40 N/mm2");
  requireNonZero(ast, "Area of AST in MM2");
  requireNonZero(b, "Width  B in MM");
  const double mr = 280 / (3 * sigmaCbc);
  double& x = neutralAxis;
  if (crackCase == 3) {
    x = -depth;
    double wcr = Text(14).text().empty() ? 0.2 : boxValue(Text(14));
    double acr = Sqr((s / 2) * (s / 2) + (depth - d) * (depth - d)) - dia / 2;
    double em = (1 + divide(2 * (acr - cmin), depth - x)) * divide(wcr, 3 * acr);
    double stiffening = divide(b * ((depth - x) * (depth - x)), 600000 * ast * (d - x));
    double e1 = em + stiffening;
    double fs = divide(200000 * e1 * (d - x), depth - x);
    if (fs > 0.87 * fy) fs = 0.87 * fy;
    results_.show(Text(12), x);
    results_.show(Text(13), fs);
    results_.show(Text(14), wcr);
    results_.show(Text(15), fs * ast / 1000);
    // The force box, given in pure tension, is the tension the section must carry within the
    // crack width: it is judged against the force found.
    if (v[1] != 0) {
      const std::string carried = runtime::Format(fs * ast / 1000, "0.00");
      const bool within = v[1] <= fs * ast / 1000;
      tensionCheck_->setCaption("TENSION " + num(v[1]) + (within ? " KN <= " : " KN > ") +
                                carried + " KN CARRIED AT A CRACK WIDTH OF " + num(wcr) +
                                " MM (IS 456 ANNEX F): " +
                                (within ? "PASS" : "FAILS, THE CRACK IS WIDER"));
    }
    return;
  }
  double fs = 0;
  auto outside = [] { stopWith("NA LIES OUTSIDE THE SECTION"); };
  if (crackCase == 1) {
    x = 0;
    while (true) {
      x += 0.01;
      ++scanSteps;
      if (x >= d) outside();
      double fct = 0.55 * (depth - x) / (d - x);
      fs = (m - fct * b * (depth - x) * depth / 3) / (ast * (d - x / 3));
      double fc = (fct * b * (depth - x) / 2 + fs * ast) / (b * x / 2);
      double xc = divide(d, divide(fs, mr * fc) + 1);
      if (x - 2 < xc && xc < x + 2) {
        x = xc;
        break;
      }
    }
  } else {
    // The first moment of the cracked transformed section about a trial axis grows with the
    // axis's depth, so the axis is the first trial past the depth where it turns positive. The
    // scan starts at the compression face: a thin slab's axis lies above 25 mm, and a deep one's
    // moment can grow past any window in one step. Top bars below the axis are bars in tension,
    // at m; above it, compression bars at 1.5m - 1.
    x = 0;
    while (true) {
      x += 0.01;
      ++scanSteps;
      if (x >= d) outside();
      double top = (x >= cmin ? 1.5 * mr - 1 : mr) * asc * (x - cmin);
      double f = top + b * (x * x) / 2 - mr * ast * (d - x);
      if (f > 0) break;
    }
    double fct = 0.55 * (depth - x) / (d - x);
    fs = (m - depth * b * fct * (depth - x) / 3) / ((d - x / 3) * ast);
  }
  results_.show(Text(12), x);
  results_.show(Text(13), fs);
  crackWidth(depth, d, cmin, s, dia, fs);
}

void CALCRACKWIDTHFRM::crackWidth(double depth, double d, double cover, double spacing,
                                  double dia, double fs) {
  const double x = neutralAxis;
  double acr = Sqr((spacing / 2) * (spacing / 2) + (depth - d) * (depth - d)) - dia / 2;
  double em = divide(depth - x, d - x) * (fs / 200000);
  double wcr = divide(3 * acr * em, 1 + divide(2 * (acr - cover), depth - x));
  results_.show(Text(14), FormatFixed4(wcr, 10));
}

}  // namespace kvt::members
