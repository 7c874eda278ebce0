#include "design/slabs/bar_spacing.h"

#include <algorithm>
#include <optional>
#include <string>

#include "design/core/is456_tables.h"
#include "design/members/calc_support.h"
#include "design/slabs/slab_calcs.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::slabs {

using members::boxValue;
using members::sizeIn;
using members::num;

namespace {

struct Bar {
  double dia, area, half;
  ui::Color color;
  const char* label;
};
const Bar kBars[6] = {
    {8, 50.3, 4, ui::RGB(0, 0, 0), "Ast/1m in MM[8mm]"},
    {10, 78.5, 5, ui::RGB(255, 0, 0), "Ast/1m in MM[10mm]"},
    {12, 113, 6, ui::RGB(0, 255, 0), "Ast/1m in MM[12mm]"},
    {16, 201, 8, ui::RGB(0, 0, 255), "Ast/1m in MM[16mm]"},
    {20, 314.16, 10, ui::RGB(255, 255, 0), "Ast/1m in MM[20mm]"},
    {25, 490.87384, 12.5, ui::RGB(255, 0, 255), "Ast/1m in MM[25mm]"},
};

constexpr ui::Color kAxis = ui::RGB(192, 0, 0);
constexpr ui::Color kGrid = ui::RGB(255, 192, 192);
constexpr ui::Color kText = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr int kPoints = 400;
constexpr int kSlots = 10001;

double plotX(double muKnm) { return 1320 + 60 * muKnm; }
double plotY(double s) { return 7200 - s * 120 / 7.5; }

}  // namespace

SLABSPACINGFRM::SLABSPACINGFRM()
    : DesignForm("SLABSPACINGFRM",
                 "SPACING OF BARS REQUIRED FOR THE PARTICULAR MOMENT KN-M.(ONLY RECTANGULAR "
                 "SINGLY REINFORCED SECTION ARE TAKEN IN ACCOUNT)",
                 15135, 10215),
      Text1(*this, "Text1", {13440, 120, 855, 285}),
      Text2(*this, "Text2", {13440, 480, 855, 285}),
      Text3(*this, "Text3", {13440, 840, 855, 285}),
      Text4(*this, "Text4", {13440, 1200, 855, 285}),
      Text5(*this, "Text5", {13440, 4860, 1455, 285}),
      Text6(*this, "Text6", {13440, 5190, 1455, 285}),
      Text7(*this, "Text7", {13440, 5520, 1455, 285}),
      Text8(*this, "Text8", {13440, 5820, 1455, 285}),
      Text9(*this, "Text9", {13440, 6120, 1455, 285}),
      Text10(*this, "Text10", {13440, 6420, 1455, 285}),
      Text11(*this, "Text11", {13440, 6720, 1455, 285}),
      Text12(*this, "Text12", {13440, 7020, 1455, 285}),
      Text13(*this, "Text13", {13440, 7350, 1455, 285}),
      Text14(*this, "Text14", {13440, 7680, 1455, 285}),
      Text20(*this, "Text20", {13440, 8010, 1455, 285}),
      Frame1(*this, "Frame1", {5520, 8160, 5520, 2040}, "One way shear calculation"),
      Text15(*this, "Text15", {3120, 240, 855, 285}, {}, &Frame1),
      Text16(*this, "Text16", {3120, 540, 855, 285}, {}, &Frame1),
      Text17(*this, "Text17", {3120, 840, 855, 285}, {}, &Frame1),
      Text18(*this, "Text18", {3120, 1140, 855, 285}, {}, &Frame1),
      Text19(*this, "Text19", {3120, 1440, 855, 285}, {}, &Frame1),
      Command4(*this, "Command4", {4080, 240, 1320, 375}, "CALCULATE", &Frame1),
      Command6(*this, "Command6", {14340, 480, 735, 285}, "Note"),
      Command1(*this, "Command1", {11160, 1560, 1815, 375}, "CALCULATE"),
      Command2(*this, "Command2", {13080, 1560, 1815, 375}, "REFRESH"),
      Command5(*this, "Command5", {11160, 1980, 3735, 375}, "HELP:- ASSUME DEPTH OF SLAB"),
      Command10(*this, "Command10", {1320, 7740, 1095, 375}, "3D VIEW"),
      Command11(*this, "Command11", {5520, 7740, 855, 375}, "SP16"),
      Command9(*this, "Command9", {6480, 7740, 1335, 375}, "Defl. Limits"),
      Command8(*this, "Command8", {7920, 7740, 1335, 375}, "Defl. control"),
      Command3(*this, "Command3", {11160, 8400, 3735, 375}, "CALCULATE ONE-WAY SHEAR"),
      Command7(*this, "Command7", {11160, 8820, 3735, 375}, "SHOW ONE WAY SHEAR GRAPH"),
      Option1(*this, "Option1", {11160, 5520, 255, 255}),
      Option2(*this, "Option2", {11160, 5820, 255, 255}),
      Option3(*this, "Option3", {11160, 6120, 255, 255}),
      Option4(*this, "Option4", {11160, 6420, 255, 255}),
      Option5(*this, "Option5", {11160, 6720, 255, 255}),
      Option6(*this, "Option6", {11160, 7020, 255, 255}) {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  for (Curve& c : curves) {
    c.spacing.assign(kSlots, 0);
    c.ast.assign(kSlots, 0);
    c.mu.assign(kSlots, 0);
  }
  // Input column.
  word(11160, 120, "D in MM", kText, true);
  word(11160, 480, "Clear cover in MM", kText, true);
  word(11160, 840, "FY in N/MM2", kText, true);
  word(11160, 1200, "FCK in N/MM2", kText, true);
  // Legend of the curves.
  word(11160, 2460, "GRAPH:-", kNote, true);
  for (int b = 0; b < 6; ++b) {
    double x = 11160 + (b % 2) * 1920, y = 2700 + (b / 2) * 270;
    std::string caption = std::to_string(static_cast<int>(kBars[b].dia)) + " MM BAR COLOUR";
    ui::Color shown = b == 4 ? ui::RGB(160, 160, 0) : kBars[b].color;
    word(x, y, caption, shown).setFontSize(6.75);
    line(x + 1440, y + 120, x + 1800, y + 120, kBars[b].color, 3);
  }
  // The formula panel: nothing computes it.
  word(11160, 3540, " Z = (Mu*1000000) / (1000*d*d)", kText);
  word(11160, 3960, "Ast/1m = estimate", kText);
  word(12480, 3840, "FCK", kText);
  line(12420, 4080, 12840, 4080, kText);
  word(12420, 4100, "2*FY", kText);
  word(12900, 3960, "[1 -", kText);
  line(13260, 4020, 13320, 4080, kText);
  line(13320, 4080, 13380, 3870, kText);
  line(13380, 3870, 14280, 3870, kText);
  word(13380, 3900, "1 - (Z * 4.598)", kText).setFontSize(6.75);
  word(13500, 4120, "FCK", kText).setFontSize(6.75);
  line(13440, 4110, 14220, 4110, kText);
  word(14280, 3960, "]", kText);
  word(13320, 4380, "x (1000*d)", kText);
  word(11160, 4620, "MOVE THE POINTER ON GRAPH.", kNote, true);
  // Read-out labels.
  word(11160, 4860, "Mu in KN-M", kText);
  word(11160, 5190, "Spacing in MM", kText);
  for (int b = 0; b < 6; ++b) word(11460, 5520 + 300.0 * b, kBars[b].label, kText);
  word(11160, 7350, "Minimum reqd. Ast", kText);
  word(11160, 7680, "Max. allowed spacing", kText);
  word(11160, 8010, "Maxi. area of steel=", kText);

  // The graph: Mu 0 to 160 kN-m across, spacing 0 to 450 mm up.
  for (int k = 1; k <= 40; ++k) line(1320 + 240.0 * k, 0, 1320 + 240.0 * k, 7200, kGrid);
  for (int k = 1; k <= 30; ++k) line(1320, 7200 - 240.0 * k, 10920, 7200 - 240.0 * k, kGrid);
  line(1320, 7200, 10920, 7200, kAxis, 2);
  line(1320, 0, 1320, 7200, kAxis, 2);
  for (int k = 1; k <= 8; ++k) line(1320 + 1200.0 * k, 7200, 1320 + 1200.0 * k, 7320, kAxis);
  for (int k = 1; k <= 6; ++k) line(1200, 7200 - 1200.0 * k, 1320, 7200 - 1200.0 * k, kAxis);
  word(2400, 7320, "20", kAxis);
  word(10680, 7320, "160", kAxis);
  word(900, 5880, "75", kAxis);
  word(780, 0, "450", kAxis);
  word(5400, 7380, "Mu in KN-M", kAxis, true);
  text(120, 3000, 1080, "Spacing [MM]", kAxis, true);

  // The strip loaded by w with the critical section at d from the support.
  line(240, 8640, 2760, 8640, kText);
  line(240, 8880, 2760, 8880, kText);
  for (double x = 360; x <= 2640; x += 240) arrow(x, 8280, x, 8620, kNote);
  word(1080, 8160, "w", kNote);
  line(240, 8880, 120, 9060, kText);
  line(240, 8880, 360, 9060, kText);
  line(2760, 8880, 2640, 9060, kText);
  line(2760, 8880, 2880, 9060, kText);
  dotted(600, 8520, 600, 9000, kNote);
  word(360, 9000, "d", kText);
  word(1320, 9060, "Lx", kText);
  word(120, 9180, "1m slab strip", kText);
  word(120, 9420, "VUS=w(0.5Lx - d)", kNote);
  word(120, 9660, "Tv = VUS/(b*d)    b = 1000 mm", kNote);
  // The strip in section with ten bars.
  rect(3000, 8640, 2280, 480, kText);
  for (int k = 0; k < 10; ++k) {
    ui::Shape& bar = rect(3120 + 210.0 * k, 8940, 90, 90, kNote, 3);
    bar.setFillStyle(0);
    bar.setFillColor(kNote);
  }
  word(5280, 8760, "D", kText);
  word(3840, 9180, "1000 MM", kText);
  word(3000, 9420, "Clear Cover", kText);
  word(120, 9930, "ALWAYS USE TAB-KEY TO FILL DATA IN TEXT BOX.", kNote, true);

  // The shear frame's labels.
  auto inFrame = [this](double top, const char* s) {
    ui::Label& l = word(0, 0, s, kText);
    l.setFontSize(6.75);
    l.setContainer(&Frame1);
    l.move(120, top);
  };
  inFrame(270, "Shorter span in M");
  inFrame(570, "w in KN/M2");
  inFrame(870, "Steel- Ast in MM2 selected from graph");
  inFrame(1170, "Permi. shear stress of concrete  N/MM2");
  inFrame(1470, "Actual shear stress @ section in N/MM2");
  ui::Label& note = text(0, 0, 5280,
                         "Note:- If actual shear stress >Per. shear stress then increase the "
                         "depth of section or area of steel(Ast).",
                         kNote);
  note.setFontSize(6.75);
  note.setContainer(&Frame1);
  note.move(120, 1740);

  Command1.Click = [this] { calculate(); };
  Command2.Click = [this] {
    reset();
    Cls();
  };
  Command3.Click = [this] {
    Frame1.setVisible(true);
    Text15.setFocus();
  };
  Command4.Click = [this] { shearCheck(); };
  Command6.Click = [] {
    ui::MsgBox("CLEAR COVER IN MM SHOULD BE GREATER OF 15MM OR THE DIAMETER OF BAR TO BE USED",
               ui::vbOKOnly);
  };
  Command5.Click = [this] { ui::forms().show("BEAMCOLUMNSELECTIONFRM", ui::vbModal, this); };
  Command7.Click = [this] { page("SHEARGRAPHFRM"); };
  Command8.Click = [this] { page("DEFLECTIONCONTROLFRM"); };
  Command9.Click = [this] { page("MODIFACTORFRM"); };
  Command10.Click = [this] { page("SHEARSTRIPFRM"); };
  Command11.Click = [this] { page("USSP16FRM"); };
  ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
  for (int b = 1; b <= 6; ++b) options[b - 1]->Click = [this, b] { selectedBar = b; };
}

ui::TextBox& SLABSPACINGFRM::astBox(int bar) {
  ui::TextBox* b[] = {&Text7, &Text8, &Text9, &Text10, &Text11, &Text12};
  return *b[bar - 1];
}

void SLABSPACINGFRM::page(const char* name) {
  ui::forms().show(name, ui::vbModal, this);
  Text1.setFocus();
}

void SLABSPACINGFRM::Form_Load() {
  reset();
  loadIconQuietly();
}

void SLABSPACINGFRM::reset() {
  Frame1.setVisible(false);
  Command3.setEnabled(false);
  readOut = false;
  ui::TextBox* boxes[] = {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
                          &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14,
                          &Text15, &Text16, &Text17, &Text18, &Text19, &Text20};
  for (ui::TextBox* b : boxes) b->setText("");
  for (Curve& c : curves) {
    c.xuMax = 0;
    std::fill(c.spacing.begin(), c.spacing.end(), 0);
    std::fill(c.ast.begin(), c.ast.end(), 0);
    std::fill(c.mu.begin(), c.mu.end(), 0);
  }
  span = load = shearSteel = halfBar = pt = tauC = depthFactor = tauV = 0;
  selectedBar = 0;
  spacingStart = 50;
  if (visible()) Text1.setFocus();
}

void SLABSPACINGFRM::calculate() {
  double d0 = 0, c0 = 0, fy0 = 0, fck0 = 0;
  members::Results none;
  if (!members::runCalculation(none, [&] {
        d0 = sizeIn(Text1, "D in MM");
        c0 = sizeIn(Text2, "Clear cover in MM");
        fy0 = sizeIn(Text3, "FY in N/MM2");
        fck0 = sizeIn(Text4, "FCK in N/MM2");
      }))
    return;
  // Only the three grades have a limiting depth of the neutral axis.
  std::optional<double> limit = limitingDepthFactor(fy0);
  if (!limit) {
    ui::MsgBox("FY in N/MM2 must be 250, 415 or 500: the limiting depth of the neutral axis is "
               "known for these grades only.",
               ui::vbOKOnly);
    Text3.setFocus();
    return;
  }
  if (fck0 <= 0) {
    ui::MsgBox("FCK in N/MM2 must be greater than 0.", ui::vbOKOnly);
    Text4.setFocus();
    return;
  }
  Frame1.setVisible(false);
  Command3.setEnabled(true);
  readOut = true;
  depth = d0;
  cover = c0;
  fy = fy0;
  fck = fck0;
  for (int b = 0; b < 6; ++b) curves[b].xuMax = *limit * (depth - cover - kBars[b].half);
  largestBar = depth / 8;
  spacingStart = 50;
  for (int i = 0; i < kPoints; ++i) {
    double s = spacingStart + 1 + i;
    for (int b = 0; b < 6; ++b) {
      Curve& c = curves[b];
      double ast = kBars[b].area * 1000 / s;
      double xu = neutralAxisDepth(fy, fck, ast);
      c.ast[i] = ast;
      if (xu > c.xuMax) {
        c.spacing[i] = 0;
        c.mu[i] = 0;
      } else {
        c.spacing[i] = s;
        c.mu[i] = 0.87 * fy * ast * (depth - cover - kBars[b].half - 0.416 * xu);
      }
    }
  }
  for (int b = 0; b < 6; ++b) {
    if (largestBar >= kBars[b].dia) continue;
    for (int i = 0; i < kPoints; ++i) {
      curves[b].spacing[i] = 0;
      curves[b].mu[i] = 0;
    }
  }
  drawCurves();
}

void SLABSPACINGFRM::drawCurves() {
  for (int i = 0; i < kPoints - 1; ++i) {
    for (int b = 0; b < 6; ++b) {
      const Curve& c = curves[b];
      if (c.spacing[i] > 0 && c.mu[i] > 0 && c.spacing[i + 1] > 0 && c.mu[i + 1] > 0)
        Line(plotX(c.mu[i] / 1e6), plotY(c.spacing[i]), plotX(c.mu[i + 1] / 1e6),
             plotY(c.spacing[i + 1]), kBars[b].color);
    }
  }
}

void SLABSPACINGFRM::Form_MouseMove(int, int, float xs, float ys) {
  double x = xs, y = ys;
  ui::TextBox* cleared[] = {&Text5, &Text6, &Text7,  &Text8,  &Text9,
                            &Text10, &Text11, &Text12, &Text13, &Text14};
  if (!readOut || x < 1320 || x > 10920 || y < 0 || y > 7200) {
    for (ui::TextBox* b : cleared) b->setText("");
    return;
  }
  runtime::Single mu = static_cast<runtime::Single>((xs - 1320.0f) * 2.0f / 120.0f);
  Text5.setText(runtime::CStr(mu));
  double s = (7200 - y) * 7.5 / 120;
  Text6.setText(num(s));
  for (int b = 1; b <= 6; ++b)
    if (b != selectedBar) astBox(b).setText("");
  if (selectedBar != 0)
    astBox(selectedBar).setText(num(runtime::divide(kBars[selectedBar - 1].area * 1000, s)));
  Text13.setText(num(1.2 * depth));
  double lever = depth - cover - 8;
  Text14.setText(num(3 * lever < 300 ? 3 * lever : 300));
  Text20.setText(num(30 * lever));
}

void SLABSPACINGFRM::shearCheck() {
  if (selectedBar == 0) {
    ui::MsgBox("please select the dia. of the bar", ui::vbOKOnly);
    return;
  }
  halfBar = kBars[selectedBar - 1].half;
  members::Results shown({&Text18, &Text19});
  members::runCalculation(shown, [&] {
    // The steel is read from the graph, which belongs to the section it was drawn for: a
    // depth, cover or grade typed since would be checked on the graph's without a word.
    const double d0 = sizeIn(Text1, "D in MM"), c0 = sizeIn(Text2, "Clear cover in MM");
    const double fck0 = sizeIn(Text4, "FCK in N/MM2");
    if (d0 != depth || c0 != cover || fck0 != fck)
      members::stopWith("The graph is drawn for D " + num(depth) + " MM, cover " + num(cover) +
                        " MM and FCK " + num(fck) + " N/MM2, where the boxes now hold D " +
                        num(d0) + " MM, cover " + num(c0) + " MM and FCK " + num(fck0) +
                        " N/MM2: press CALCULATE to draw it for the section the boxes show "
                        "and read the steel from it.");
    span = sizeIn(Text15, "Shorter span in M");
    load = sizeIn(Text16, "w in KN/M2");
    shearSteel = sizeIn(Text17, "Steel- Ast in MM2 selected from graph");
    const double d = depth - cover - halfBar;
    if (shearSteel <= 0)
      members::stopWith("Steel- Ast in MM2 selected from graph must be greater than 0.");
    if (d <= 0)
      members::stopWith("The effective depth (D - cover - half the bar) must be greater than 0.");
    pt = 100 * shearSteel / (1000 * d);
    tauC = is456::concreteShearStrength(fck, pt);
    depthFactor = depth <= 150 ? 1.3 : depth < 300 ? 1.6 - 0.002 * depth : 1.0;
    shown.show(Text18, depthFactor * tauC);
    double vus = load * (0.5 * span - d / 1000);
    tauV = vus / (d / 1000) / 1000;
    shown.show(Text19, tauV);
  });
}

}  // namespace kvt::slabs
