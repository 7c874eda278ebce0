#include "design/members/beam_graphs.h"

#include <string>

#include "app/file_function.h"
#include "design/core/flexure_tables.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::members {

using runtime::divide;

namespace {

constexpr ui::Color kFrame = ui::RGB(128, 0, 0);
constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr int kPoints = 10001;

// Shows a page modally over the window and puts the focus back in the first box.
void showPage(ui::Form& owner, const char* page, ui::TextBox& focus) {
  ui::forms().show(page, ui::vbModal, &owner);
  focus.setFocus();
}

}  // namespace

void BeamSweep::reset(double originX, double originY) {
  sweepPercent = 0;
  trialDepth = 0;
  pointCount = 1;
  curveX.assign(kPoints, 0);
  curveY.assign(kPoints, 0);
  curvePercent.assign(kPoints, 0);
  curveX[0] = originX;
  curveY[0] = originY;
}

void BeamSweep::addPoint(double x, double y, double percent) {
  curveX.at(pointCount) = x;
  curveY.at(pointCount) = y;
  curvePercent.at(pointCount) = percent;
  ++pointCount;
}

std::string BeamSweep::tableLine(double xu, double muKnm, double percent) {
  return " " + FormatFixed2(xu, 15) + runtime::Space(7) + FormatFixed2(muKnm, 15) +
         runtime::Space(4) + FormatFixed2(percent, 15) + "\r\n";
}

void BeamSweep::draw(ui::Surface& s, double ptLim) const {
  for (int i = 1; i < pointCount; ++i)
    s.Line(curveX[i - 1], curveY[i - 1], curveX[i], curveY[i],
           curvePercent[i] <= ptLim ? kGreen : kRed);
}

// ---- singly reinforced rectangular beam ---------------------------------------------------

BEAMGRAPHFRM::BEAMGRAPHFRM()
    : DesignForm("BEAMGRAPHFRM",
                 "GRAPH FOR BEAM:- Mu/Bd2 vs Pt  (FOR SINGLY REINFORCED RECTANGULAR BEAM)  ",
                 15240, 10560),
      RichTextBox1(*this, "RichTextBox1", {9960, 4440, 5175, 5535}),
      // Above the table's column heads, which they would otherwise hide.
      Command1(*this, "Command1", {11040, 3660, 1815, 435}, "DRAW GRAPH"),
      Command2(*this, "Command2", {12960, 3660, 1815, 435}, "REFRESH"),
      Command3(*this, "Command3", {7200, 5880, 2415, 375}, "BASIC INFORMATION"),
      Command4(*this, "Command4", {7200, 6300, 2415, 375}, "BASIC THEORY"),
      Command5(*this, "Command5", {7200, 6720, 2415, 375}, "Stress/Strain"),
      Command6(*this, "Command6", {7200, 7140, 2415, 375}, "Defl. limits"),
      Command7(*this, "Command7", {7200, 7560, 2415, 375}, "Defl. control"),
      Command8(*this, "Command8", {7200, 7980, 2415, 375}, "BAR AREA TABLE"),
      Command9(*this, "Command9", {7200, 8400, 2415, 375}, "ASSUMPTIONS"),
      Command10(*this, "Command10", {7200, 8820, 2415, 375}, "FACE BARS"),
      Command11(*this, "Command11", {7200, 9240, 2415, 375}, "REFERENCE SP 16"),
      Command12(*this, "Command12", {3960, 9960, 735, 315}, "NOTE"),
      Command13(*this, "Command13", {6360, 720, 735, 315}, "NOTE") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  // The graph frame: axes, dotted grid every 1200 twips, ticks and numbers.
  line(960, 2040, 960, 9240, kFrame);
  line(960, 9240, 6960, 9240, kFrame);
  for (double x : {2160.0, 3360.0, 4560.0, 5760.0}) dotted(x, 2040, x, 9240, kFrame);
  line(6960, 2040, 6960, 9240, kFrame);
  for (double y : {8040.0, 6840.0, 5640.0, 4440.0, 3240.0}) dotted(960, y, 6960, y, kFrame);
  line(960, 2040, 6960, 2040, kFrame);
  const char* xs[] = {"1.0", "2.0", "3.0", "4.0", "5.0"};
  for (int i = 0; i < 5; ++i) {
    double x = 2160 + 1200 * i;
    line(x, 9240, x, 9360, kFrame);
    word(x - 150, 9390, xs[i], kFrame);
  }
  const char* ys[] = {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0"};
  for (int i = 0; i < 6; ++i) {
    double y = 8040 - 1200 * i;
    line(840, y, 960, y, kFrame);
    word(480, y - 120, ys[i], kFrame);
  }
  word(600, 9300, "0,0", kFrame);
  word(120, 1680, "Mu/B*d*d", kFrame, true);
  word(3000, 9660, "Pt --------->", kFrame, true);

  // The section sketch.
  rect(7560, 120, 1200, 2040, kText);
  dotted(7440, 960, 8880, 960, kGreen);
  word(8880, 840, "N.A", kText);
  word(7200, 600, "Xu", kText);
  dotted(7440, 1920, 8880, 1920, kText);
  word(8880, 1800, "C.G of tensile steel", kText);
  word(7200, 1080, " D", kText);
  word(8040, 2220, " B", kText);
  word(8880, 2040, "D1", kText);

  // Inputs and limits, their captions clear of the sketch's "C.G of tensile steel".
  word(10080, 120, "Use Tab Key to fill the data in the Textbox.", kText, true);
  const char* inputs[] = {"D1 in MM", "B in MM", "D in MM", "FY in N/MM2", "FCK in N/MM2"};
  for (int n = 1; n <= 5; ++n) {
    double top = 480 + 360 * (n - 1);
    text(10320, top, 2220, inputs[n - 1]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{12600, top, 1215, 285});
    text_[n]->setTabIndex(n - 1);
  }
  const char* limits[] = {"Xu-balance section in MM", "PT-LIMIT of section (%)",
                          "Mu-LIMIT of section  KN-M"};
  for (int n = 6; n <= 8; ++n) {
    double top = 2400 + 420 * (n - 6);
    text(10320, top, 2220, limits[n - 6]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{12600, top, 1575, 285});
    text_[n]->setLocked(true);
  }
  Command1.setTabIndex(5);
  word(9960, 4200, "N.A from top         in MM", kText);
  word(11760, 4200, "Moment Mu   in KN-M", kText);
  word(13560, 4200, "  Pt       %", kText);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  RichTextBox1.setFontName("Courier New");

  text(120, 9960, 3720, "Ast-minimum = (0.85 * B * d) / FY", kText, true);
  text(120, 10260, 3720, "d = The effective depth of section", kText);
  text(4800, 10260, 4920, "d is the effective depth of beam", kText);
  text(1440, 120, 4800,
       "Lateral stability: clear distance between lateral restraints < 60 b or 250 b*b/d for "
       "simply supported and continuous beams, < 25 b or 100 b*b/d for cantilevers (b = breadth "
       "of the compression face midway between the restraints).",
       kText);
  text(7200, 2880, 2640,
       "The green portion of the graph indicates that the section is under-reinforced and the "
       "red portion indicates the section is over-reinforced which is not allowed.",
       kFrame);
  text(7200, 4560, 2640,
       "The junction point where the green portion of graph ends and red portion of graph "
       "starts, indicates the Balance section.",
       kFrame);

  results_.setBoxes({text_[6].get(), text_[7].get(), text_[8].get()});
  Command1.Click = [this] { runCalculation(results_, [this] { drawGraph(); }); };
  Command2.Click = [this] { refresh(); };
  Command3.Click = [this] { showPage(*this, "BEAMINFORMATIONFRM", Text(1)); };
  Command4.Click = [this] { showPage(*this, "SINGLYFRM", Text(1)); };
  Command5.Click = [this] { showPage(*this, "SINGLYREINFORCEDFRM", Text(1)); };
  Command6.Click = [this] { showPage(*this, "MODIFACTORFRM", Text(1)); };
  Command7.Click = [this] { showPage(*this, "DEFLECTIONCONTROLFRM", Text(1)); };
  Command8.Click = [this] { showPage(*this, "BARAREAFRM", Text(1)); };
  Command9.Click = [this] { showPage(*this, "BEAMREVIEWFRM", Text(1)); };
  Command10.Click = [this] { showPage(*this, "FACEBARFRM", Text(1)); };
  Command11.Click = [this] { showPage(*this, "UBSP16FRM", Text(1)); };
  Command12.Click = [this] {
    ui::MsgBox(
        "IN CASE OF T-BEAM WIDTH OF BEAM *B* WILL BE REPLACED BY T-BEAM WEB WIDTH *Bw* IN ABOVE "
        "FORMULA FOR FINDING AST MINIMUM.",
        ui::vbOKOnly);
    Text(1).setFocus();
  };
  Command13.Click = [this] {
    ui::MsgBox(
        "THIS SLENDERNESS RATIO OF THE BEAM HAS TO BE SATISFIED OTHERWISE THERE ARE CHANCES FOR "
        "BEAM TO BUCKLE LATERALLY WHICH MAY LEAD TO SUDDEN FAILURE",
        ui::vbOKOnly);
    Text(1).setFocus();
  };
}

void BEAMGRAPHFRM::Form_Load() {
  graph.reset(960, 9240);
  for (int n = 1; n <= 8; ++n) Text(n).setText("");
  RichTextBox1.setText("");
  loadIconQuietly();
}

void BEAMGRAPHFRM::refresh() {
  Cls();
  graph.reset(960, 9240);
  for (int n = 1; n <= 8; ++n) Text(n).setText("");
  RichTextBox1.setText("");
  Text(1).setFocus();
}

void BEAMGRAPHFRM::drawGraph() {
  // Every press draws the graph of the section now entered, from its first step.
  Cls();
  graph.reset(960, 9240);
  RichTextBox1.setText("");
  double d1 = sizeIn(Text(1), "D1 in MM"), b = sizeIn(Text(2), "B in MM");
  double depth = sizeIn(Text(3), "D in MM");
  double fy = sizeIn(Text(4), "FY in N/MM2"), fck = sizeIn(Text(5), "FCK in N/MM2");
  double d = depth - d1;
  std::optional<double> lim = limitingPercent(fy, fck);
  if (!lim)
    stopWith("The table of limiting steel holds FY 250, 415 and 500 with FCK 15, 20, 25, 30, "
             "35, 40, 45 and 50 only.");
  ptLim = *lim;
  requireNonZero(b, "B in MM");

  std::string table;
  while (true) {
    graph.sweepPercent += 0.02;
    if (!(graph.sweepPercent < 4)) break;
    double p = graph.sweepPercent / 100;
    double k, xu;
    if (graph.sweepPercent <= ptLim) {
      k = 0.87 * fy * p * (1 - p * fy / fck);
      xu = p * d * 0.87 * fy / (0.362 * fck);
    } else {
      // The steel does not yield: the depth whose force balance meets the trial within 2 mm.
      bool found = false;
      double fs = 0;
      while (true) {
        graph.trialDepth += 0.5;
        if (graph.trialDepth > depth) break;
        double strain = 0.0035 * (d / graph.trialDepth - 1);
        fs = designCurveStress(fy, strain);
        double xc = p * b * d * fs / (0.362 * fck * b);
        // The balancing depth falls as the trial grows, so the first trial within the band or
        // past it is the depth sought: a step that leaps the band is taken, not passed by.
        if (xc - 2 < graph.trialDepth) {
          found = true;
          break;
        }
      }
      if (!found) continue;
      xu = graph.trialDepth;
      k = p * fs * (1 - 1.15 * p * fs / fck);
    }
    double mu = k * b * d * d;
    table += BeamSweep::tableLine(xu, mu / 1000000, graph.sweepPercent);
    graph.addPoint(960 + 1200 * graph.sweepPercent, 9240 - 1200 * k, graph.sweepPercent);
    graph.trialDepth = 0;
  }
  RichTextBox1.setText(table);
  graph.draw(*this, ptLim);
  double xuLim = (0.87 * fy / (0.362 * fck)) * (ptLim / 100) * d;
  double muLim = 0.362 * fck * b * xuLim * (d - 0.416 * xuLim);
  results_.show(Text(6), xuLim);
  results_.show(Text(7), ptLim);
  results_.show(Text(8), muLim / 1000000);
}

// ---- singly reinforced T-beam -------------------------------------------------------------

TBEAMFRM::TBEAMFRM()
    : DesignForm("TBEAMFRM", "DESIGN OF SINGLY REINFORCED T- BEAM.", 15240, 10560),
      RichTextBox1(*this, "RichTextBox1", {9960, 4680, 5175, 5295}),
      Command1(*this, "Command1", {6000, 120, 1455, 435}, "CALCULATE"),
      Command2(*this, "Command2", {6000, 600, 1455, 435}, "REFRESH"),
      Command3(*this, "Command3", {7560, 120, 1095, 375}, "THEORY"),
      Command4(*this, "Command4", {7560, 540, 1095, 375}, "Stress dia."),
      Command5(*this, "Command5", {7560, 960, 1095, 375}, "Defl. limits"),
      Command6(*this, "Command6", {7560, 1380, 1095, 375}, "Defl. control"),
      Command7(*this, "Command7", {8760, 1800, 735, 315}, "Note"),
      Command8(*this, "Command8", {14280, 4080, 855, 315}, "NOTE"),
      Command9(*this, "Command9", {7560, 1800, 1095, 435}, "BAR AREA TABLE"),
      Command10(*this, "Command10", {6000, 1080, 1455, 375}, "Assumption"),
      Command11(*this, "Command11", {6000, 1500, 1455, 375}, "SP 16") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  text(120, 120, 3720, "ALWAYS USE TAB KEY TO FILL DATA IN THE TEXT-BOX  BELOW : -", kText,
       true);
  const char* inputs[] = {"Width of flange in MM", "Depth of flange in MM", "Width of web in MM",
                          "Depth of web in MM",    "Effcover(D1) - MM",     "FY in N/MM2",
                          "FCK in N/MM2"};
  for (int n = 1; n <= 7; ++n) {
    double top = 600 + 360 * (n - 1);
    text(120, top, 2400, inputs[n - 1]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{2640, top, 1215, 285});
    text_[n]->setTabIndex(n - 1);
  }
  Command1.setTabIndex(7);
  const char* results[] = {"Dist of Bal. N.A from top", "Pt-Lim in %", "Mu-Lim. in KN-M"};
  for (int n = 8; n <= 10; ++n) {
    double top = 3240 + 360 * (n - 8);
    text(120, top, 2400, results[n - 8]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{2640, top, 1575, 285});
    text_[n]->setLocked(true);
  }
  // The T section sketch.
  rect(4200, 2520, 1800, 360, kText);
  rect(4860, 2880, 480, 1080, kText);
  word(4920, 2280, "Bf", kText);
  word(6060, 2580, " Df", kText);
  word(5400, 3240, "Dw", kText);
  word(4920, 4020, "Bw", kText);
  word(4440, 3720, "D1", kText);
  word(3900, 3120, " D", kText);
  text(9600, 2280, 5520,
       "Bf =[(lo / 6) + Bw + 6Df]  < ( Bw + half the sum of clear  dist. to adjacent beam on "
       "either side) -->",
       kText);
  word(9600, 2880, "For isolated T-beam Bf = ", kText);
  word(11400, 2760, "Lo", kText);
  line(11280, 3000, 12240, 3000, kText);
  word(11280, 3030, "(Lo / b) + 4", kText);
  text(12360, 2880, 2760, "+ Bw  <= actual width   Cl-23.1.1 Page-37 IS-456 2000", kText);
  text(9600, 3480, 4560, "Ast-minimum = (0.85 * Bw * d) / FY ", kText);
  text(9600, 3780, 4560, "%minimum = (Ast-minimum * 100) / Area of c/s  (reference for Ptmin)",
       kText);
  word(9960, 4440, "N.A from top         in MM", kText);
  word(11760, 4440, "Moment Mu   in KN-M", kText);
  word(13560, 4440, " PT     %", kText);

  // The graph's two axes, without scale marks.
  line(960, 2280, 960, 9720, kFrame);
  line(960, 9720, 8760, 9720, kFrame);
  word(360, 4800, "Mu", kFrame, true);
  line(240, 5100, 840, 5100, kFrame);
  word(240, 5160, "Bf*d*d", kFrame, true);
  word(1200, 9840, "Pt % -->  (100 * Ast / Area of whole T-beam C/S)", kFrame, true);
  text(4560, 4440, 4080,
       "The junction point where the green portion of graph ends and red portion of graph "
       "strats indicates the Balance section.",
       kFrame);

  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  RichTextBox1.setFontName("Courier New");
  results_.setBoxes({text_[8].get(), text_[9].get(), text_[10].get()});

  Command1.Click = [this] { runCalculation(results_, [this] { calculate(); }); };
  Command2.Click = [this] { refresh(); };
  Command3.Click = [this] { showPage(*this, "TEEFRM", Text(1)); };
  Command4.Click = [this] { showPage(*this, "TEEBEAMFRM", Text(1)); };
  Command5.Click = [this] { showPage(*this, "MODIFACTORFRM", Text(1)); };
  Command6.Click = [this] { showPage(*this, "DEFLECTIONCONTROLFRM", Text(1)); };
  Command7.Click = [this] { showPage(*this, "TEEEFFECTIVEFRM", Text(1)); };
  Command8.Click = [this] { showPage(*this, "TEXPLAINFRM", Text(1)); };
  Command9.Click = [this] { showPage(*this, "BARAREAFRM", Text(1)); };
  Command10.Click = [this] { showPage(*this, "BEAMREVIEWFRM", Text(1)); };
  Command11.Click = [this] { showPage(*this, "TBSP16FRM", Text(1)); };
}

void TBEAMFRM::Form_Load() {
  graph.reset(960, 9720);
  for (int n = 1; n <= 10; ++n) Text(n).setText("");
  RichTextBox1.setText("");
  loadIconQuietly();
}

void TBEAMFRM::refresh() {
  Cls();
  graph.reset(960, 9720);
  for (int n = 1; n <= 10; ++n) Text(n).setText("");
  RichTextBox1.setText("");
  Text(1).setFocus();
}

void TBEAMFRM::calculate() {
  // Every press draws the graph of the section now entered, from its first step.
  Cls();
  graph.reset(960, 9720);
  RichTextBox1.setText("");
  double bf = sizeIn(Text(1), "Width of flange in MM"), df = sizeIn(Text(2), "Depth of flange in MM");
  double bw = sizeIn(Text(3), "Width of web in MM"), dw = sizeIn(Text(4), "Depth of web in MM");
  double d1 = sizeIn(Text(5), "Effcover(D1) - MM"), fy = sizeIn(Text(6), "FY in N/MM2");
  double fck = sizeIn(Text(7), "FCK in N/MM2");
  const double depth = df + dw, d = depth - d1, area = bf * df + bw * dw;
  if (!isSteelGrade(fy)) refuseGrade("The steel grade FY", fy, "250, 415 and 500 N/mm2");
  requirePositive(fck, "FCK in N/MM2");
  requireNonZero(bf, "Width of flange in MM");
  requireNonZero(bw, "Width of web in MM");
  requireNonZero(df, "Depth of flange in MM");

  xuMax = fy <= 250 ? 0.531 * d : fy == 415 ? 0.479 * d : 0.456 * d;
  double yf = 0;
  if (xuMax > df)
    yf = 1 < xuMax / df && xuMax / df < 2.333333333 ? 0.15 * xuMax + 0.65 * df : df;
  double muLim, c;
  if (xuMax <= df) {
    muLim = 0.362 * fck * bf * xuMax * (d - 0.416 * xuMax);
    c = 0.362 * fck * bf * xuMax;
  } else {
    muLim = 0.362 * fck * bw * xuMax * (d - 0.416 * xuMax) +
            0.447 * fck * (bf - bw) * yf * (d - yf / 2);
    c = 0.362 * fck * bw * xuMax + 0.447 * fck * (bf - bw) * yf;
  }
  double astLim = c / (0.87 * fy);
  ptLim = divide(100 * astLim, area);
  results_.show(Text(8), xuMax);
  results_.show(Text(9), ptLim);
  results_.show(Text(10), muLim / 1000000);

  // The flange depth that carries compression at a trial depth x.
  auto flangeDepth = [&](double x, double bound) {
    return 1 < x / df && x / df < bound ? 0.15 * x + 0.65 * df : df;
  };
  std::string table;
  while (true) {
    graph.sweepPercent += 0.02;
    if (!(graph.sweepPercent < 4)) break;
    const bool yields = graph.sweepPercent <= ptLim;
    bool found = false;
    while (true) {
      graph.trialDepth += 0.5;
      double x = graph.trialDepth;
      if (x > depth) break;
      if (x > df) yf = flangeDepth(x, yields ? 2.333333333 : 2.3333);
      double t = yields ? area * 0.87 * fy * graph.sweepPercent / 100
                        : area * designCurveStress(fy, 0.0035 * (d / x - 1)) *
                              graph.sweepPercent / 100;
      double xc = x <= df ? t / (0.362 * fck * bf)
                          : (t - 0.447 * fck * (bf - bw) * yf) / (0.362 * fck * bw);
      double band = yields ? 0.5 : 3;
      // The balancing depth falls as the trial grows: the first trial within the band or past
      // it is the depth sought. A wide flange moves it by more than the band in one step, and a
      // step passed by would leave every later step of the sweep starting past its depth.
      if (xc - band < x) {
        found = true;
        break;
      }
    }
    if (!found) continue;
    double x = graph.trialDepth;
    double mu = x <= df ? 0.362 * fck * bf * x * (d - 0.416 * x)
                        : 0.362 * fck * bw * x * (d - 0.416 * x) +
                              0.447 * fck * (bf - bw) * yf * (d - yf / 2);
    double k = mu / (bf * d * d);
    table += BeamSweep::tableLine(x, mu / 1000000, graph.sweepPercent);
    graph.addPoint(960 + 1200 * graph.sweepPercent, 9720 - 1200 * k, graph.sweepPercent);
    graph.trialDepth = 0;
  }
  RichTextBox1.setText(table);
  graph.draw(*this, ptLim);
}

}  // namespace kvt::members
