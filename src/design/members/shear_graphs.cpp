#include "design/members/shear_graphs.h"

#include "design/core/is456_tables.h"
#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

namespace {

constexpr ui::Color kGrid = ui::RGB(192, 192, 192);
constexpr ui::Color kAxis = ui::RGB(0, 0, 0);
constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);

}  // namespace

// ---- one-way shear --------------------------------------------------------------------------

SHEARGRAPHFRM::SHEARGRAPHFRM()
    : DesignForm("SHEARGRAPHFRM",
                 "GRAPH FOR ONE-WAY SHEAR (100Ast/bd) VS  Permissible shear stress of concrete (Tc)",
                 15240, 9600),
      Text1(*this, "Text1", {1680, 480, 1095, 285}),
      Text2(*this, "Text2", {11400, 7920, 1215, 285}),
      Text3(*this, "Text3", {13920, 7920, 1215, 285}),
      Command1(*this, "Command1", {11760, 8880, 1695, 495}, "DRAW GRAPH"),
      Command2(*this, "Command2", {13560, 8880, 1575, 495}, "REFRESH"),
      Command3(*this, "Command3", {10320, 8880, 1335, 495}, "IMAGE"),
      ptPoints(1001, 0),
      tcPoints(1001, 0) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  word(120, 480, "FCK IN N/MM2", kText, true);
  // Axes, grid every 240 twips, ticks every 1200.
  for (double x = 1920; x <= 10080; x += 240) line(x, 3360, x, 9360, kGrid);
  for (double y = 9120; y >= 3360; y -= 240) line(1680, y, 10080, y, kGrid);
  line(1680, 3360, 1680, 9360, kAxis, 2);
  line(1680, 9360, 10080, 9360, kAxis, 2);
  for (double y = 9360; y >= 3360; y -= 1200) line(1560, y, 1680, y, kAxis);
  for (double x = 1680; x <= 10080; x += 1200) line(x, 9360, x, 9480, kAxis);
  word(1320, 9420, "[0,0]", kAxis);
  word(1260, 6840, "0.5", kAxis);
  word(1260, 4440, "1.0", kAxis);
  word(4320, 9540, "1.0", kAxis);
  word(6720, 9540, "2.0", kAxis);
  word(9120, 9540, "3.0", kAxis);
  word(120, 6000, "Tc N/MM2 ", kAxis, true);
  word(5760, 9000, "100AST", kAxis, true);
  line(5700, 9260, 6420, 9260, kAxis);
  word(5760, 9300, "   b*d", kAxis, true);

  word(11400, 7320, "MOVE POINTER ON THE GRAPH.", kNote, true);
  word(11400, 7620, "Tc in N/MM2", kText);
  word(13920, 7620, "100*AST/b*d", kText);
  word(10320, 7920, "Y-Coordinate", kText);
  word(12720, 7920, "X-coordinate", kText);

  // Design notes that go with the graph.
  word(10320, 240, "Tc = ", kText, true);
  word(10920, 120, "0.85 * ( \\/ 0.8 * Fck ) * (\\/ 1 + (5 * Beta ) - 1)", kText);
  line(10920, 380, 14640, 380, kText);
  word(11880, 420, "( 6 * Beta )", kText);
  text(10320, 720, 4800, "Beta = ( 0.8 * Fck ) / ( 6.89 * Pt ) but not less then 1.0", kText);
  text(10320, 1020, 4800, "Pt = ( 100 * Ast ) / (Bw * d ) i.e % of tensile steel.", kText);
  word(10320, 1440, "Multiplication factor K To Tc", kNote, true);
  word(10320, 1710, "K = 1.3  for D <= 150 MM", kText);
  word(10320, 1950, "K = [1.6 - 0.002D] for 150 < D < 300 MM", kText);
  word(10320, 2190, "K = 1.0  for D >= 300 MM", kText);
  word(10320, 2430, "Where D is the over all depth ", kText);
  word(10320, 2820, "MAXIMUM Tc", kNote, true);
  const char* maxima[] = {"M-15  2.5", "M-20  2.8", "M-25  3.1", "M-30  3.5",
                          "M-35  3.7", "M-40  4.0", "M>40  4.0"};
  for (int i = 0; i < 7; ++i) word(10320 + 1200 * (i % 4), 3090 + 240 * (i / 4), maxima[i], kText);
  word(10320, 3600, "For solid slabs Tc-max = 0.5 *  (MAXIMUM Tc)", kText);
  text(10320, 3960, 4800, "For information :- In presence of axial compression in the member",
       kNote);
  text(10320, 4440, 4800,
       "delta = 1 + [(3 Pu)/(Ag Fck)] or 1.5, whichever is less.", kText);
  text(10320, 4800, 4800, "For information :- In presence of axial tension in the member", kNote);
  text(10320, 5100, 4800, "delta = 1 + Pu/(3.45 Ag)", kText);
  text(10320, 5400, 4800, "Multiply delta to permissible shear stress Tc.", kText);
  word(10320, 5700, "Pu = Factored force", kText);
  word(12720, 5700, "Ag = gross area of c/s", kText);
  // Sketch of a cracked beam with the forces that resist shear.
  line(3480, 600, 9480, 600, kText);
  line(3480, 2400, 9480, 2400, kText);
  line(6240, 2400, 7200, 1080, kNote);
  word(7260, 960, "Cracks", kNote);
  arrow(7200, 840, 7200, 1320, kBlue);
  word(7320, 1200, "Vc", kBlue);
  arrow(6600, 1680, 6840, 1980, kBlue);
  word(6900, 1680, "Va", kBlue);
  arrow(6360, 2640, 6360, 2280, kBlue);
  word(6480, 2520, "Vd", kBlue);
  text(3480, 120, 6000, "Shear resistance by concrete without shear reinforcement.", kNote, true);
  word(3480, 2640, "Vresistance = Vc+Va+Vd", kText);
  text(3480, 2880, 2880, "Va is vertical component of inclined aggregate interlock force", kText);
  text(6480, 2880, 3720, "Vc is shear force across the compression zone above crack", kText);
  text(3480, 3120, 6600, "Vd is dowel force transmitted across the crack by tensile reinforcement",
       kText);

  Command1.Click = [this] { drawGraph(); };
  Command2.Click = [this] {
    Cls();
    Text1.setText("");
    Text2.setText("");
    Text3.setText("");
    Text1.setFocus();
    graphDrawn = false;
  };
  Command3.Click = [this] {
    ui::forms().show("ONEWAYSECTIONFRM", ui::vbModal, this);
    Text1.setFocus();
  };
}

void SHEARGRAPHFRM::Form_Load() {
  Text1.setText("");
  Text2.setText("");
  Text3.setText("");
  graphDrawn = false;
  loadIconQuietly();
}

void SHEARGRAPHFRM::drawGraph() {
  double grade = boxValue(Text1);
  // A grade refused leaves no curve of the grade before to be read beside its message.
  auto refuse = [this] {
    Cls();
    graphDrawn = false;
    Text2.setText("");
    Text3.setText("");
  };
  if (grade > 40) {
    refuse();
    ui::MsgBox("The graph is drawn for FCK up to 40 N/mm2.", ui::vbOKOnly);
    return;
  }
  // A grade of 0 (an empty box) has no shear strength to draw.
  if (!ui::valueServes(grade, Text1, "FCK IN N/MM2")) {
    refuse();
    return;
  }
  fck = grade;
  double pt = 0;
  for (int i = 0; i <= 59; ++i) {
    pt += 0.05;
    ptPoints[i] = pt;
    tcPoints[i] = fck == 0 ? 0 : is456::tabulatedShearStrength(fck, pt);
  }
  drawCurve();
  Text1.setFocus();
  graphDrawn = true;
}

void SHEARGRAPHFRM::drawCurve() {
  auto x = [](double pt) { return 1680 + pt * 10 * 120 / 0.5; };
  auto y = [](double tc) { return 9360 - tc * 10 * 120 / 0.25; };
  for (int i = 0; i < 59; ++i)
    Line(x(ptPoints[i]), y(tcPoints[i]), x(ptPoints[i + 1]), y(tcPoints[i + 1]), kBlue);
  Line(x(ptPoints[59]), y(tcPoints[59]), 10080, y(tcPoints[59]), kBlue);
}

void SHEARGRAPHFRM::Form_MouseMove(int, int, float xs, float ys) {
  if (!graphDrawn) return;
  double x = xs, y = ys;
  if (1680 < x && x <= 10080 && 3360 < y && y < 9360) {
    Cls();
    drawCurve();
    Line(1680, y, x, y, kGreen);
    Line(x, 9360, x, y, kGreen);
    Text2.setText(num((9360 - y) * 0.25 / 1200));
    Text3.setText(num((x - 1680) * 0.5 / 1200));
  } else {
    Text2.setText("");
    Text3.setText("");
  }
}

// ---- punching shear -------------------------------------------------------------------------

TWOWAYSHEARFRM::TWOWAYSHEARFRM()
    : DesignForm("TWOWAYSHEARFRM",
                 "GRAPH FOR PERMISSIBLE PUNCHING SHEAR STRESS OF CONCRETE Tc IN N/MM2  Vs  RATIO "
                 "OF B/D OF COLUMN.",
                 15240, 10440),
      Text1(*this, "Text1", {14640, 240, 495, 285}),
      Text2(*this, "Text2", {14040, 960, 1095, 285}),
      Text3(*this, "Text3", {14040, 1320, 1095, 285}),
      Command3(*this, "Command3", {13560, 8280, 1575, 495}, "IMAGE"),
      Command1(*this, "Command1", {13560, 8880, 1575, 495}, "CALCULATE"),
      Command2(*this, "Command2", {13560, 9480, 1575, 495}, "REFRESH") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  clearArrays();
  word(13560, 240, "FCK  N/MM2", kText, true);
  word(13680, 960, "Tc", kText, true);
  word(13560, 1320, "B/D", kText, true);
  for (double x = 2040; x <= 13440; x += 600) line(x, 9960, x, 360, kGrid);
  for (double y = 9360; y >= 360; y -= 600) line(1440, y, 13440, y, kGrid);
  line(1440, 360, 1440, 9960, kAxis, 2);
  line(1440, 9960, 13440, 9960, kAxis, 2);
  for (double y = 9960; y >= 360; y -= 1200) line(1320, y, 1440, y, kAxis);
  for (double x = 1440; x <= 13440; x += 1200) line(x, 9960, x, 10080, kAxis);
  word(1020, 300, "2.0", kAxis);
  word(960, 8640, "0.25", kAxis);
  word(2460, 10080, "0.05", kAxis);
  word(13260, 10080, "0.5", kAxis);
  word(120, 4800, "Tc N/MM2", kAxis, true);
  word(7200, 10140, "B/D", kAxis, true);
  text(13560, 1920, 1560, "Tc=Ks*(0.25sqrt(Fck))", kNote);
  text(13560, 2520, 1560, "Ks = (0.5 + Bs) <= 1.0", kNote);
  text(13560, 3120, 1560, "Bs = (B/D) of column, capital", kNote);
  text(13560, 3720, 1560, "MAXI. Tc=1.5*Tc", kNote);
  rect(13920, 4560, 600, 1200, kText);
  word(13560, 5040, "  B", kText);
  word(14580, 5040, "D", kText);

  Command1.Click = [this] {
    double grade = boxValue(Text1);
    if (!ui::valueServes(grade, Text1, "FCK  N/MM2")) {
      // No line of the grade before is left to be read beside the message.
      Cls();
      graphDrawn = false;
      Text2.setText("");
      Text3.setText("");
      return;
    }
    fck = grade;
    calculate();
  };
  Command2.Click = [this] {
    Cls();
    graphDrawn = false;
    Text1.setText("");
    Text2.setText("");
    Text3.setText("");
    clearArrays();
    Text1.setFocus();
  };
  Command3.Click = [this] {
    ui::forms().show("PUNCHINGFRM", ui::vbModal, this);
    Text1.setFocus();
  };
}

void TWOWAYSHEARFRM::clearArrays() {
  sideRatios.assign(10001, 0);
  ksFactors.assign(10001, 0);
  punchingStresses.assign(10001, 0);
}

void TWOWAYSHEARFRM::Form_Load() {
  graphDrawn = false;
  Text1.setText("");
  Text2.setText("");
  Text3.setText("");
  clearArrays();
  loadIconQuietly();
}

void TWOWAYSHEARFRM::calculate() {
  double bs = 0;
  for (int i = 0; i <= 999; ++i) {
    bs += 0.0005;
    sideRatios[i] = bs;
    ksFactors[i] = bs + 0.5;
    punchingStresses[i] = runtime::Sqr(fck) * 0.25 * ksFactors[i];
  }
  drawLine();
  graphDrawn = true;
}

void TWOWAYSHEARFRM::drawLine() {
  auto x = [](double bs) { return 1440 + bs * 120 / 0.005; };
  auto y = [](double tc) { return 9960 - tc * 120 / 0.025; };
  for (int i = 0; i < 999; ++i)
    Line(x(sideRatios[i]), y(punchingStresses[i]), x(sideRatios[i + 1]),
         y(punchingStresses[i + 1]), kBlue);
}

void TWOWAYSHEARFRM::Form_MouseMove(int, int, float xs, float ys) {
  double x = xs, y = ys;
  if (1440 <= x && x <= 13440 && 360 <= y && y <= 9960 && graphDrawn) {
    Cls();
    drawLine();
    Line(1440, y, x, y, kGreen);
    Line(x, 9960, x, y, kGreen);
    Text2.setText(num((9960 - y) * 0.025 / 120));
    Text3.setText(num((x - 1440) * 0.005 / 120));
  } else {
    Text2.setText("");
    Text3.setText("");
  }
}

}  // namespace kvt::members
