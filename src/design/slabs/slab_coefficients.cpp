#include "design/slabs/slab_coefficients.h"

#include <string>

#include "app/file_function.h"
#include "design/members/calc_support.h"
#include "design/slabs/slab_calcs.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::slabs {

using members::num;

namespace {

constexpr ui::Color kAxis = ui::RGB(192, 0, 0);
constexpr ui::Color kGrid = ui::RGB(255, 192, 192);
constexpr ui::Color kTick = ui::RGB(192, 64, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kText = ui::RGB(0, 0, 128);

constexpr int kTableRows = 10001;

double plotX(int i) { return 720 + 120.0 * i; }
double plotY(double a) { return 9840 - (a * 10 / 0.02) * 120; }

const char* const kNote =
    "THIS MOMENT COEFFICIENT FOR TWO WAY SLABS RECOMMENDED IN CODE ARE BASED ON INELASTIC "
    "ANALYSIS. THIS ANALYSIS IS BASED ON FOLLOWING ASSUMPTIONS. 1)THE BOTTOM STEEL IN EITHER "
    "DIRECTION IS UNIFORMLY DISTRIBUTED OVER THE MIDDLE STRIP. 2)THE EDGE STRIP LIES ON THE "
    "EITHER SIDE OF MIDDLE STRIP AND HAS WIDTH EQUAL TO Lx/8 & Ly/8. 3)TOP STEEL IS PROVIDED IN "
    "THE EDGE STRIP SUCH THAT THE FLEXURAL STRENGTH IS 4/3 TIMES THE POSITIVE MOMENT CAPACITY "
    "DUE TO BOTTOM STEEL IN MIDDLE STRIP IN DIRECTION UNDER CONSIDERATION. 4) REQUIRED TORSION "
    "REINFORCEMENT IS PROVIDED AT THE CORNERS. 5) SLABS ARE SUPPORTED ON WALLS OR STIFF BEAMS";

}  // namespace

SLABGRAPHFRM::SLABGRAPHFRM()
    : DesignForm("SLABGRAPHFRM",
                 "GRAPH OF BM. COEFFICIENT FOR RECTANGLE PANELS SUPPORTED ON FOUR SIDES WITH "
                 "TORSION AT CORNERS/ SIMPLY SUPPORTED PANEL",
                 15000, 10440),
      Text1(*this, "Text1", {8400, 3720, 1095, 285}),
      Text2(*this, "Text2", {8400, 4080, 1095, 285}),
      Text3(*this, "Text3", {8400, 4440, 1095, 285}),
      Text4(*this, "Text4", {8400, 4800, 1095, 285}),
      Text5(*this, "Text5", {8400, 5160, 1095, 285}),
      Text6(*this, "Text6", {8400, 5520, 1095, 285}),
      Text7(*this, "Text7", {8400, 5880, 1095, 285}),
      Command9(*this, "Command9", {7200, 6240, 2295, 375}, "Calculate Moments"),
      Command7(*this, "Command7", {7200, 7080, 2295, 375}, "REFERENCE SP 16"),
      Command5(*this, "Command5", {7200, 7560, 2295, 375}, "SLAB THEORY"),
      Command3(*this, "Command3", {7200, 8040, 2295, 375}, "SIMPLY SUPPORTED SLAB"),
      Command1(*this, "Command1", {7200, 8520, 2295, 375}, "RESTRAINED SLAB"),
      Command2(*this, "Command2", {7200, 9000, 2295, 375}, "REFRESH"),
      Command4(*this, "Command4", {7200, 9480, 2295, 375}, "GRAPH[MOMENT VS STEEL] "),
      Command6(*this, "Command6", {12960, 600, 855, 315}, "Figure"),
      Command8(*this, "Command8", {13920, 600, 855, 315}, "Note"),
      Option1(*this, "Option1", {11040, 600, 1815, 315}, "INTERIOR PANEL"),
      Option2(*this, "Option2", {11040, 960, 3855, 315}, "ONE SHORT EDGE DISCONTINUOUS"),
      Option3(*this, "Option3", {11040, 1320, 3855, 315}, "ONE LONG EDGE DISCONTINUOUS"),
      Option4(*this, "Option4", {11040, 1680, 3855, 315}, "TWO ADJACENT EDGE DISCONTINUOUS"),
      Option5(*this, "Option5", {11040, 2040, 3855, 315}, "TWO SHORT EDGE DISCONTINUOUS"),
      Option6(*this, "Option6", {11040, 2400, 3855, 315}, "TWO LONG EDGE DISCONTINUOUS"),
      Option7(*this, "Option7", {11040, 2760, 3855, 315}, "ONE LONG EDGE CONTINUOUS"),
      Option8(*this, "Option8", {11040, 3120, 3855, 315}, "ONE SHORT EDGE CONTINUOUS"),
      Option9(*this, "Option9", {11040, 3480, 3855, 315}, "FOUR EDGES DISCONTINUOUS"),
      Option10(*this, "Option10", {12720, 240, 2175, 315}, "CHANGE OPTION"),
      RichTextBox1(*this, "RichTextBox1", {10200, 4560, 4695, 5295}),
      ratioTable(kTableRows, 0),
      alphaXPosTable(kTableRows, 0),
      alphaXNegTable(kTableRows, 0),
      alphaYSimpleTable(kTableRows, 0) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  RichTextBox1.setScrollBars(3);
  const char* labels[] = {"w in KN/m2",   "LX in M",      "LY in M",     "Mx(+ve) KN-m",
                          "Mx(-ve) KN-m", "My(+ve) KN-m", "My(-ve) KN-m"};
  for (int i = 0; i < 7; ++i) word(7200, 3720 + 360 * i, labels[i], kText, true);
  Command3.setToolTipText("Show graph for moment coefficient for simply supported slab.");
  Command1.setToolTipText("Show graph for moment coefficient for restrained slab.");
  Command4.setToolTipText("Show graph of design moment to required steel.");
  word(11040, 240, "SELECT OPTION:--", kText, true);

  // Column heads of the coefficient table.
  word(10320, 4080, "RATIO LY/LX", kMagenta).setFontSize(6.75);
  word(11160, 4320, "ALPHA (X+VE)", kRed).setFontSize(6.75);
  word(12000, 4080, "ALPHA (X-VE)", kBlue).setFontSize(6.75);
  word(12840, 4320, "ALPHA (Y+VE)", ui::RGB(0, 128, 0)).setFontSize(6.75);
  word(13680, 4080, "ALPHA (Y-VE)", kBlack).setFontSize(6.75);

  // The graph frame: axes, grid every 0.01 of coefficient and 0.1 of Ly/Lx, ticks and labels.
  for (int k = 1; k <= 14; ++k) line(720, 9840 - 600.0 * k, 6720, 9840 - 600.0 * k, kGrid);
  for (int k = 1; k <= 10; ++k) line(720 + 600.0 * k, 9840, 720 + 600.0 * k, 1440, kGrid);
  line(720, 1080, 720, 9840, kAxis);
  line(720, 9840, 6840, 9840, kAxis);
  for (int k = 1; k <= 7; ++k) line(600, 9840 - 1200.0 * k, 720, 9840 - 1200.0 * k, kBlack);
  for (int k = 1; k <= 10; ++k) line(720 + 600.0 * k, 9840, 720 + 600.0 * k, 9960, kBlack);
  word(120, 8520, "0.02", kTick);
  word(120, 1320, "0.14", kTick);
  word(1200, 10080, "1.1", kTick);
  word(6600, 10080, "2.0", kTick);
  word(3480, 10080, "LY / LX -->", kAxis);
  text(8760, 240, 2160, "COLOURS OF THE GRAPH LINE AS BELOW", kText, true);
  const std::pair<const char*, ui::Color> legend[] = {{"ALPHA (X+VE)", kRed},
                                                      {"ALPHA (X-VE)", kBlue},
                                                      {"ALPHA (Y+VE)", kGreen},
                                                      {"ALPHA (Y-VE)", kBlack}};
  for (int k = 0; k < 4; ++k) {
    word(8760, 840 + 360.0 * k, legend[k].first, k == 2 ? ui::RGB(0, 128, 0) : legend[k].second);
    line(10080, 960 + 360.0 * k, 10920, 960 + 360.0 * k, legend[k].second, 2);
  }
  word(8760, 2640, "w = U.D.L / M2", kText);
  word(8760, 3000, "Mx = ALPHAx * w * Lx * Lx", kText);
  word(8760, 3360, "My = ALPHAy * w * Lx * Lx", kText);
  word(120, 240, "LONGER SPAN OF SLAB IN M (LY)", kText, true);
  word(4320, 240, "SHORTER SPAN OF SLAB IN M (LX)", kText, true);
  text(7200, 9960, 7680,
       "NOTE :- This moment coefficients are applicable when slab is supported on beams which "
       "are very stiff.",
       kAxis);
  // A panel sketch beside the spans' titles.
  rect(1320, 600, 3000, 360, kText);
  word(2280, 660, "LY", kText);
  rect(4920, 600, 1440, 360, kText);
  word(5460, 660, "LX", kText);

  Command9.Click = [this] { calculateMoments(); };
  Command7.Click = [this] { ui::forms().show("USSP16FRM", ui::vbModal, this); };
  Command5.Click = [this] { ui::forms().show("SLABTHEORYFRM", ui::vbModal, this); };
  Command3.Click = [this] { simplySupportedSlab(); };
  Command1.Click = [this] { restrainedSlab(); };
  Command2.Click = [this] { refresh(); };
  Command4.Click = [this] { ui::forms().show("SLABSPACINGFRM", ui::vbModal, this); };
  Command6.Click = [this] { ui::forms().show("SLABCONDITIONFRM", ui::vbModal, this); };
  Command8.Click = [] { ui::MsgBox(kNote, ui::vbOKOnly); };
  ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5,
                                 &Option6, &Option7, &Option8, &Option9};
  for (int c = 1; c <= 9; ++c) options[c - 1]->Click = [this, c] { chooseCase(c); };
  Option10.Click = [this] { chooseCase(0); };
}

ui::TextBox& SLABGRAPHFRM::box(int n) {
  ui::TextBox* b[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
  return *b[n - 1];
}

void SLABGRAPHFRM::Form_Load() {
  loadIconQuietly();
  refresh();
}

void SLABGRAPHFRM::chooseCase(int c) {
  slabCase = c;
  Command3.setEnabled(c == 0);
}

void SLABGRAPHFRM::enableEntry() {
  Command9.setEnabled(true);
  for (int n = 1; n <= 7; ++n) box(n).setEnabled(true);
}

void SLABGRAPHFRM::appendRow(double r, double c2, double c3, double c4, double c5) {
  std::string line = FormatFixed2(r, 6) + std::string(11, ' ') + FormatFixed4(c2, 6) +
                     std::string(9, ' ') + FormatFixed4(c3, 6) + std::string(9, ' ') +
                     FormatFixed4(c4, 6) + std::string(9, ' ') + FormatFixed4(c5, 6) + "\r\n";
  RichTextBox1.setText(RichTextBox1.text() + line);
}

void SLABGRAPHFRM::restrainedSlab() {
  enableEntry();
  if (slabCase == 0) {
    ui::MsgBox("PLEASE SELECT THE OPTION", ui::vbOKOnly);
    return;
  }
  alphaYPos = longSpanPositive(slabCase);
  alphaYNeg = longSpanNegative(slabCase);
  for (int i = 0; i < kCoefficientRows; ++i) {
    CoefficientRow row = coefficientRow(slabCase, i);
    ratioTable[i] = row.ratio;
    alphaXPosTable[i] = row.xPos;
    alphaXNegTable[i] = row.xNeg;
    appendRow(row.ratio, row.xPos, row.xNeg, alphaYPos, alphaYNeg);
  }
  bool shortNegative = hasShortNegative(slabCase);
  for (int i = 0; i < kCoefficientRows - 1; ++i) {
    Line(plotX(i), plotY(alphaXPosTable[i]), plotX(i + 1), plotY(alphaXPosTable[i + 1]), kRed);
    if (shortNegative)
      Line(plotX(i), plotY(alphaXNegTable[i]), plotX(i + 1), plotY(alphaXNegTable[i + 1]),
           kBlue);
  }
  Line(720, plotY(alphaYPos), 6720, plotY(alphaYPos), kGreen);
  if (hasLongNegative(slabCase)) Line(720, plotY(alphaYNeg), 6720, plotY(alphaYNeg), kBlack);
  drawn = true;
  Command1.setEnabled(false);
  Command3.setEnabled(false);
}

void SLABGRAPHFRM::simplySupportedSlab() {
  enableEntry();
  slabCase = 0;
  for (int i = 0; i < kCoefficientRows; ++i) {
    CoefficientRow row = coefficientRow(0, i);
    ratioTable[i] = row.ratio;
    alphaXPosTable[i] = row.xPos;
    alphaXNegTable[i] = 0;
    alphaYNeg = 0;
    alphaYSimpleTable[i] = row.yPos;
    appendRow(row.ratio, row.xPos, 0, row.yPos, 0);
  }
  for (int i = 0; i < kCoefficientRows - 1; ++i) {
    Line(plotX(i), plotY(alphaXPosTable[i]), plotX(i + 1), plotY(alphaXPosTable[i + 1]), kRed);
    Line(plotX(i), plotY(alphaYSimpleTable[i]), plotX(i + 1), plotY(alphaYSimpleTable[i + 1]),
         kGreen);
  }
  drawn = true;
  Command1.setEnabled(false);
  Command3.setEnabled(false);
}

void SLABGRAPHFRM::calculateMoments() {
  Text1.setFocus();
  members::Results moments({&Text4, &Text5, &Text6, &Text7});
  members::runCalculation(moments, [&] {
    const double w = members::sizeIn(Text1, "w in KN/m2");
    const double lx = members::sizeIn(Text2, "LX in M");
    const double ly = members::sizeIn(Text3, "LY in M");
    int i = rowForRatio(ly / lx);
    if (i < 0)
      members::stopWith(
          "LY / LX must not be less than 1: LX is the shorter span and LY the "
          "longer.");
    if (i >= kCoefficientRows)
      members::stopWith(
          "LY / LX is greater than 2.0: the slab is a one way slab and these two "
          "way coefficients do not apply.");
    // Nothing drawn and no case chosen: there are no coefficients to use.
    if (!drawn && slabCase == 0) members::stopWith("PLEASE SELECT THE OPTION");
    // The coefficients are those of the case chosen now, whichever case was drawn last.
    CoefficientRow row = coefficientRow(slabCase, i);
    double lx2 = lx * lx;
    if (slabCase == 0) {
      moments.show(Text4, w * row.xPos * lx2);
      moments.show(Text5, 0);
      moments.show(Text6, w * row.yPos * lx2);
      moments.show(Text7, 0);
      return;
    }
    alphaYPos = row.yPos;
    alphaYNeg = row.yNeg;
    moments.show(Text4, w * row.xPos * lx2);
    moments.show(Text5, w * row.xNeg * lx2);
    moments.show(Text6, w * alphaYPos * lx2);
    moments.show(Text7, w * alphaYNeg * lx2);
  });
}

void SLABGRAPHFRM::refresh() {
  Cls();
  Command1.setEnabled(true);
  Command3.setEnabled(true);
  Command9.setEnabled(false);
  for (int n = 1; n <= 7; ++n) {
    box(n).setText("");
    box(n).setEnabled(false);
  }
  RichTextBox1.setText("");
  slabCase = 0;
  for (int i = 0; i < kTableRows; ++i) {
    ratioTable[i] = 0;
    alphaXPosTable[i] = 0;
    alphaXNegTable[i] = 0;
  }
  alphaYPos = 0;
  alphaYNeg = 0;
  drawn = false;
}

}  // namespace kvt::slabs
