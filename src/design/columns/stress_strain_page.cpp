#include "design/columns/stress_strain_page.h"

#include <cmath>
#include <string>

#include "design/columns/interaction.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kFrame = ui::RGB(0, 0, 192);
constexpr ui::Color kAxis = ui::RGB(192, 0, 0);
constexpr ui::Color kTitle = ui::RGB(192, 64, 0);
constexpr ui::Color kPurple = ui::RGB(192, 0, 192);
constexpr ui::Color kPink = ui::RGB(255, 128, 255);
constexpr double kStrainScale = 240000;  // twips per unit strain on the section
const char* const kGiveFck = "PLEASE GIVE THE VALUE OF FCK";
const char* const kGiveDepth = " PLEASE GIVE THE VALUE OF DEPTH IN MM";
const char* const kGiveAxis = "PLEASE GIVE THE N.A DISTANCE FROM TOP AND CLICK COMMAND -RUN-";

// The SP 16 points of each grade as the page draws them, before any cap.
constexpr double k415Strain[6] = {0.00144, 0.00163, 0.00192, 0.00241, 0.00276, 0.00380};
constexpr double k415Stress[6] = {288.7, 306.7, 324.8, 342.8, 351.8, 360.9};
constexpr double k500Strain[6] = {0.00174, 0.00195, 0.00226, 0.00277, 0.00312, 0.00417};
constexpr double k500Stress[6] = {347.8, 369.6, 391.3, 413.0, 423.9, 434.8};

}  // namespace

CONCRETESTEELSTRESSFRM::CONCRETESTEELSTRESSFRM()
    : ui::Form("CONCRETESTEELSTRESSFRM"),
      Text1(*this, "Text1", {1560, 120, 855, 285}),
      Text2(*this, "Text2", {5160, 150, 975, 285}),
      Text3(*this, "Text3", {6840, 150, 975, 285}),
      Text4(*this, "Text4", {1800, 5340, 975, 285}),
      Text5(*this, "Text5", {3480, 5340, 975, 285}),
      Text6(*this, "Text6", {8400, 5340, 975, 285}),
      Text7(*this, "Text7", {10080, 5340, 975, 285}),
      Text8(*this, "Text8", {11880, 570, 735, 285}),
      Text9(*this, "Text9", {14160, 570, 615, 285}),
      Text12(*this, "Text12", {11400, 930, 495, 285}),
      Text10(*this, "Text10", {11940, 930, 735, 285}),
      Text13(*this, "Text13", {11760, 1290, 735, 285}),
      Text11(*this, "Text11", {11160, 1650, 1095, 285}),
      Text14(*this, "Text14", {12840, 1650, 1095, 285}),
      Text15(*this, "Text15", {10560, 2010, 1095, 285}),
      Text16(*this, "Text16", {12600, 2010, 1095, 285}),
      Command7(*this, "Command7", {4560, 480, 1215, 315}, "DRAW GRAPH"),
      Command8(*this, "Command8", {1200, 5700, 1215, 315}, "DRAW GRAPH"),
      Command9(*this, "Command9", {7800, 5700, 1215, 315}, "DRAW GRAPH"),
      Command1(*this, "Command1", {7920, 120, 855, 315}, "<--show"),
      Command3(*this, "Command3", {4560, 5310, 855, 315}, "<--show"),
      Command5(*this, "Command5", {11160, 5310, 855, 315}, "<--show"),
      Command2(*this, "Command2", {8820, 120, 735, 315}, "close"),
      Command4(*this, "Command4", {5460, 5310, 735, 315}, "close"),
      Command6(*this, "Command6", {12060, 5310, 735, 315}, "close"),
      Command10(*this, "Command10", {600, 3360, 1935, 375}, "REFRESH FORM"),
      Command11(*this, "Command11", {12780, 930, 735, 315}, "Edit"),
      Command12(*this, "Command12", {13440, 1290, 615, 315}, "Run"),
      Command13(*this, "Command13", {14100, 1290, 975, 315}, "Refresh"),
      Command14(*this, "Command14", {12600, 1290, 375, 315}, "<"),
      Command15(*this, "Command15", {13020, 1290, 375, 315}, ">"),
      Command16(*this, "Command16", {120, 3840, 2055, 375}, "COLUMN TUTORIAL"),
      Command17(*this, "Command17", {2280, 3840, 2055, 375}, "BASIC FUNDAMENTAL"),
      Command18(*this, "Command18", {120, 4560, 4215, 375}, "BASIC THEORY FOR LIMIT STATE DESIGN"),
      Command19(*this, "Command19", {13200, 5760, 1455, 375}, "code figure"),
      pivotMarker(*this, "Line1", 10920 + 3.0 / 7.0 * 3120, 3000, 10920 + 3.0 / 7.0 * 3120, 2520),
      texts(*this),
      sketch(*this) {
  setCaption("GRAPHICAL REPRESENTATION OF CONCRETE AND STEEL STRESS [N/MM2] / STRAIN DIAGRAM.");
  setClientSize(15255, 10320);
  setWindowState(ui::WindowState::Maximized);
  layout();

  Command7.Click = [this] {
    if (Text1.text().empty()) {
      ui::MsgBox(kGiveFck);
      Text1.setFocus();
      return;
    }
    fck = runtime::Val(Text1.text());
    if (!ui::valueServes(fck, Text1, "FCK in N/MM2")) return;
    concreteStrain(0) = concreteStress(0) = 0;
    for (int i = 1; i <= 70; ++i) {
      strainAccumulator = strainAccumulator + 0.00005;
      concreteStrain(i) = strainAccumulator;
      concreteStress(i) = columns::concreteDesignStress(concreteStrain(i), fck);
    }
    concreteDrawn = true;
    Line(5160, 4320, 5160 + concreteStrain(0) * 120 / 0.0001, 4320 - concreteStress(0) * 120,
         kBlue);
    for (int i = 0; i <= 69; ++i)
      Line(5160 + concreteStrain(i) * 120 / 0.0001, 4320 - concreteStress(i) * 120,
           5160 + concreteStrain(i + 1) * 120 / 0.0001, 4320 - concreteStress(i + 1) * 120, kBlue);
    Command7.setEnabled(false);
  };
  auto steel = [this](Slots& strain, Slots& stress, const double* e, const double* s,
                      double originX, bool& drawn, ui::CommandButton& button) {
    strain(0) = stress(0) = 0;
    for (int i = 1; i <= 6; ++i) {
      strain(i) = e[i - 1];
      stress(i) = s[i - 1];
    }
    strain(7) = 0.007;
    stress(7) = stress(6);
    drawn = true;
    drawSteel(strain, stress, originX);
    button.setEnabled(false);
  };
  Command8.Click = [this, steel] {
    steel(fe415Strain, fe415Stress, k415Strain, k415Stress, 1800, fe415Drawn, Command8);
  };
  Command9.Click = [this, steel] {
    steel(fe500Strain, fe500Stress, k500Strain, k500Stress, 8400, fe500Drawn, Command9);
  };
  Command1.Click = [this] { readConcrete = true, read415 = false, read500 = false; };
  Command3.Click = [this] { readConcrete = false, read415 = true, read500 = false; };
  Command5.Click = [this] { readConcrete = false, read415 = false, read500 = true; };
  for (ui::CommandButton* b : {&Command2, &Command4, &Command6})
    b->Click = [this] { closeReadOut(); };
  Command10.Click = [this] {
    reset();
    Text1.setFocus();
  };
  Command11.Click = [this] {
    editing = true;
    const std::optional<double> answer =
        ui::InputSlot("write Layerno. i.e to be edited:", "layer", layerNumber.lbound(),
                      layerNumber.ubound(), "number");
    if (!answer) return;
    const double n = *answer;
    editIndex = n;
    Text12.setText(runtime::CStr(layerNumber(n)));
    Text10.setText(runtime::CStr(layerSpacing(n)));
  };
  Command12.Click = [this] { Command12_Click(); };
  Command13.Click = [this] {
    pivotMarker.setVisible(false);
    sectionDrawn = false;
    readConcrete = read415 = read500 = false;
    redrawCurves();
    Text8.setFocus();
    for (ui::TextBox* t :
         {&Text8, &Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16})
      t->setText("");
    for (int i = 0; i <= 10000; ++i) layerNumber(i) = layerSpacing(i) = 0;
    depth = layerCounter = layerTotal = naDepth = 0;
    editing = false;
  };
  auto step = [this](double by) {
    if (!(naDepth > 0)) return;
    naDepth = naDepth + by;
    Text13.setText(runtime::CStr(naDepth));
  };
  Command14.Click = [step] { step(-5); };
  Command15.Click = [step] { step(5); };
  Command16.Click = [this] { ui::forms().show("COLUMNTUTORIAL", ui::vbModal, this); };
  Command17.Click = [this] { ui::forms().show("designbasicinformationfrm", ui::vbModal, this); };
  Command18.Click = [this] {
    ui::forms().show("LSMFRM", ui::vbModal, this);
    Text1.setFocus();
  };
  Command19.Click = [this] {
    ui::forms().show("FE415FRM", ui::vbModal, this);
    Text1.setFocus();
  };
  sectionEntry();
}

void CONCRETESTEELSTRESSFRM::layout() {
  texts.add(120, 150, "FCK in N/MM2");
  texts.add(2520, 480, "Move pointer on graph", kAxis);
  // The three graphs: frames, axes, ticks and titles.
  struct Graph {
    double left, top, originX, originY, strainEnd, stressTop;
  };
  for (Graph g :
       {Graph{4440, 120, 5160, 4320, 9360, 720}, Graph{1080, 5280, 1800, 9480, 6000, 5880},
        Graph{7680, 5280, 8400, 9480, 12600, 5880}}) {
    sketch.box(g.left, g.top, 5295, 4935, kFrame, 2);
    sketch.line(g.originX, g.originY, g.strainEnd, g.originY, kAxis);
    sketch.line(g.originX, g.originY, g.originX, g.stressTop, kAxis);
  }
  for (double x : {6360.0, 7560.0, 8760.0, 9360.0}) sketch.line(x, 4320, x, 4440);
  for (double y : {3120.0, 1920.0, 720.0}) sketch.line(5040, y, 5160, y);
  texts.add(6120, 4440, ".001");
  texts.add(9120, 4440, ".0035");
  texts.add(4680, 3000, "10");
  texts.add(4680, 600, "30");
  texts.add(5280, 720, "stress");
  texts.add(8760, 4080, "strain");
  for (double ox : {1800.0, 8400.0}) {
    for (double x : {1200.0, 2400.0, 3600.0, 4200.0}) sketch.line(ox + x, 9480, ox + x, 9600);
    for (double y : {8280.0, 7080.0, 5880.0}) sketch.line(ox - 120, y, ox, y);
    texts.add(ox + 1020, 9600, ".002");
    texts.add(ox + 3960, 9600, ".007");
    texts.add(ox - 480, 8160, "150");
    texts.add(ox - 480, 5760, "450");
    texts.add(ox + 120, 6000, ox == 1800 ? "stress " : "stress");
    texts.add(ox + 3600, 9240, "strain");
  }
  for (auto [x, y, t] : {std::tuple{120.0, 690.0, "STRESS/STRAIN DIA. FOR CONCRETE"},
                         std::tuple{1080.0, 4980.0, "STRESS/STRAIN DIA FOR Fe 415 BAR"},
                         std::tuple{7680.0, 4980.0, "STRESS/STRAIN DIA. FOR Fe500 BAR"}}) {
    ui::Label& l = texts.add(x, y, t, kTitle, true);
    sketch.line(x, y + 255, x + l.width(), y + 255, kTitle);
  }
  texts.add(4560, 180, "Stress");
  texts.add(6240, 180, "Strain");
  texts.add(1200, 5370, "Stress");
  texts.add(2880, 5370, "Strain");
  texts.add(7800, 5370, "Stress");
  texts.add(9480, 5370, "Strain");
  for (ui::TextBox* t :
       {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text11, &Text14, &Text15, &Text16})
    t->setLocked(true);
  for (ui::CommandButton* b : {&Command1, &Command3, &Command5})
    b->setToolTipText("Show stress / strain in text box.");
  for (ui::CommandButton* b : {&Command2, &Command4, &Command6})
    b->setToolTipText("Stop showing stress / strain.");
  Command11.setToolTipText("Edit value of spacing.");
  Command12.setToolTipText("Do the calculation.");
  Command14.setToolTipText("Decrease the dist of N.A by 5MM.");
  Command15.setToolTipText("Increase the dist. of N.A by 5mm. ");
  ui::Label& tab = texts.add(120, 4260, "USE TAB-KEY TO FILL DATA BOX TO DRAW GRAPH.");
  sketch.line(120, 4500, 120 + tab.width(), 4500, kRed);

  // The singly reinforced beam's strain for tension failure.
  sketch.box(600, 960, 3375, 2295, ui::RGB(160, 160, 160));
  texts.wrap(720, 1020, 3120, "For Singly reinforced beam section strain dia", kFrame, true);
  sketch.line(1200, 1560, 1200, 3000, kRed);
  sketch.line(1200, 1680, 1800, 1680, kRed);
  sketch.line(1800, 1680, 3000, 3000, kRed);
  sketch.line(1200, 3000, 3000, 3000, kRed);
  texts.add(1320, 2040, "N.A < Bal N.A");
  texts.add(1560, 2760, "[0.002+(0.87FY/Es)]");
  texts.add(720, 3060, "Strain for tension failure.", kRed);

  // The section panel.
  sketch.box(9960, 240, 5175, 4335, ui::RGB(160, 160, 160), 2);
  texts.add(10080, 300, "Calculation of strain @ column section", kFrame, true);
  texts.add(10080, 600, "Depth of column in MM");
  texts.add(12720, 600, "Total Layer no.");
  texts.add(10080, 960, "Spacing from top");
  texts.add(10080, 1320, "Dist. of N.A from top ");
  texts.add(10080, 1680, "Strain NA<=D");
  texts.add(12360, 1680, "NA>D");
  texts.add(10080, 2040, "Csa=");
  texts.add(11700, 2040, "*B");
  texts.add(12120, 2040, "cg =");
  texts.add(10080, 2400, "Use Enter key to fill the text- box to cal. the strain.", kAxis);
  // How the layers are counted and measured: from the compressed (top) face of a section of
  // six bars in three rows.
  sketch.box(14640, 1740, 360, 780);
  for (double top : {1800.0, 2110.0, 2420.0})
    for (double left : {14690.0, 14900.0}) sketch.dot(left, top, 60, ui::vbBlack);
  texts.add(13700, 2050, "Layer no=2");
  texts.add(13700, 2360, "Layer no=3");
  sketch.line(15000, 1740, 15110, 1740);
  sketch.arrow(15060, 1940, 15060, 1740);
  sketch.arrow(15060, 1940, 15060, 2140);
  sketch.line(14960, 2140, 15110, 2140);
  texts.add(14160, 2580, "Spacing MM");
  for (double x : {10920.0, 14040.0}) sketch.line(x, 3000, x, 4560, kPurple, 2);
  sketch.line(10920, 3000, 14040, 3000, kPurple, 2);
  sketch.line(10920, 4680, 14040, 4680, kPink).setBorderStyle(3);
  for (double x : {10920.0, 14040.0}) sketch.line(x, 4560, x, 4800, kPink);
  texts.add(11880, 4380, "Depth of column", kPink);
  pivotMarker.setBorderColor(kYellow);
  pivotMarker.setBorderWidth(2);
  texts.wrap(13080, 6240, 2055,
             "Csa=concrete stress area.    cg =cg of Csa from top.        B   =width of column.   "
             "   NOTE:-                                Fe 415 max strain = 0.00380 Fe 500 max "
             "strain = 0.00417",
             kFrame);
  int order = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Text1, &Command7, &Command8, &Command9, &Text8, &Text9, &Text10, &Text13, &Command12})
    c->setTabIndex(order++);
}

void CONCRETESTEELSTRESSFRM::reset() {
  pivotMarker.setVisible(false);
  sectionDrawn = false;
  for (ui::CommandButton* b : {&Command7, &Command8, &Command9}) b->setEnabled(true);
  readConcrete = read415 = read500 = false;
  Cls();
  editing = false;
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                         &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16})
    t->setText("");
  for (int i = 0; i <= 10000; ++i) {
    concreteStrain(i) = concreteStress(i) = fe415Strain(i) = fe415Stress(i) = 0;
    fe500Strain(i) = fe500Stress(i) = layerNumber(i) = layerSpacing(i) = 0;
  }
  concreteDrawn = fe415Drawn = fe500Drawn = false;
  strainAccumulator = depth = layerCounter = layerTotal = 0;
}

void CONCRETESTEELSTRESSFRM::Form_Load() {
  reset();
  naDepth = 0;
  Text1.setFocus();
  loadProgramIcon();
}

void CONCRETESTEELSTRESSFRM::drawSteel(const Slots& strain, const Slots& stress, double originX) {
  auto x = [originX](double e) { return originX + e * 120 / 0.0002; };
  auto y = [](double s) { return 9480 - s * 120 / 15; };
  for (int i = 0; i <= 6; ++i)
    Line(x(strain(i)), y(stress(i)), x(strain(i + 1)), y(stress(i + 1)), kBlue);
  // The proof strain: from 0.002 at no stress to the last point of the curve.
  Line(originX + 1200, 9480, x(strain(6)), y(stress(6)), kYellow);
}

void CONCRETESTEELSTRESSFRM::redrawCurves() {
  Cls();
  // A curve whose button has not been pressed has nothing to show.
  if (concreteDrawn) {
    Line(5160, 4320, 5160 + concreteStrain(0) * 120 / 0.0001, 4320 - concreteStress(0) * 120,
         kBlue);
    for (int i = 0; i <= 69; ++i)
      Line(5160 + concreteStrain(i) * 120 / 0.0001, 4320 - concreteStress(i) * 120,
           5160 + concreteStrain(i + 1) * 120 / 0.0001, 4320 - concreteStress(i + 1) * 120, kBlue);
  }
  if (fe415Drawn) drawSteel(fe415Strain, fe415Stress, 1800);
  if (fe500Drawn) drawSteel(fe500Strain, fe500Stress, 8400);
}

bool CONCRETESTEELSTRESSFRM::drawSection(bool writeBlock) {
  const double D = depth, xu = naDepth;
  if (!(D > 0) || !(xu > 0)) return false;
  for (int i = 1; i <= layerTotal; ++i) {
    double x = 10920 + layerSpacing(i) * 3120 / D;
    Line(x, 3000, x, 4575, ui::vbBlack);
  }
  if (xu <= D) {
    yBottom = 3000 + (D - xu) * 0.0035 / xu * kStrainScale;
    Line(10920, 2160, 10920, 3000, kRed);
    Line(14040, yBottom, 14040, 3000, kRed);
    Line(10920, 2160, 14040, yBottom, kRed);
    pivotMarker.setVisible(false);
    if (writeBlock) {
      Text15.setText(runtime::CStr(xu * 0.362 * fck));
      Text16.setText(runtime::CStr(xu * 0.416));
    }
    return true;
  }
  yBottom = 2160;
  emin = (xu - D) * 0.002 / (xu - 0.428571428 * D);
  double top = 3000 - (0.0035 - 0.75 * emin) * kStrainScale;
  Line(10920, top, 10920, 3000, kRed);
  Line(14040, 3000 - emin * kStrainScale, 14040, 3000, kRed);
  Line(10920, top, 14040, 3000 - emin * kStrainScale, kRed);
  pivotMarker.setVisible(true);
  double t = 7 * xu / D - 3;
  blockG = 16 / (t * t);
  blockFactor = 0.447 * (1 - 4 * blockG / 21);
  if (writeBlock) {
    Text15.setText(runtime::CStr(D * blockFactor * fck));
    Text16.setText(runtime::CStr(D / (1 - 4 * blockG / 21) * (0.5 - 8 * blockG / 49)));
  }
  return true;
}

void CONCRETESTEELSTRESSFRM::sectionEntry() {
  columns::onEnter(Text8, [this] {
    if (editing) return;
    if (Text8.text().empty()) {
      ui::MsgBox(kGiveDepth);
      Text8.setFocus();
      return;
    }
    // Read strictly: "450mm" or "4,5" is refused, quoting it, not taken as 450 or 4.
    if (!ui::readBox(Text8, "Depth of column in MM", depth)) return;
    Text9.setFocus();
  });
  columns::onEnter(Text9, [this] {
    if (editing) return;
    if (Text9.text().empty()) {
      ui::MsgBox("PLEASE GIVE THE TOTAL NUMBER OF STEEL LAYERS");
      Text9.setFocus();
      return;
    }
    // The layers are held in the slots 1 to 10000.
    double layers = 0;
    if (!ui::readBox(Text9, "Total Layer no.", layers)) return;
    if (layers > layerNumber.ubound()) {
      ui::MsgBox("\"Total Layer no.\" can be at most " + std::to_string(layerNumber.ubound()) +
                 ".");
      Text9.setFocus();
      return;
    }
    // 2.5 layers would never be all given: the entry would ask for layers without end.
    if (layers != std::floor(layers)) {
      ui::MsgBox(ui::wholeProblem(Text9.text(), "Total Layer no.", 1, layerNumber.ubound()));
      Text9.setFocus();
      return;
    }
    layerTotal = layers;
    layerCounter = layerCounter + 1;
    Text12.setText(runtime::CStr(layerCounter));
    layerNumber(layerCounter) = layerCounter;
    Text10.setFocus();
  });
  columns::onEnter(Text10, [this] {
    if (editing) {
      double spacing = 0;
      if (!ui::readBox(Text10, "Spacing from top", spacing, ui::Need::ZeroOrMore)) return;
      layerNumber(editIndex) = runtime::Val(Text12.text());
      layerSpacing(editIndex) = spacing;
      Text13.setFocus();
      return;
    }
    if (Text10.text().empty()) {
      ui::MsgBox(kGiveDepth);
      return;
    }
    double spacing = 0;
    if (!ui::readBox(Text10, "Spacing from top", spacing, ui::Need::ZeroOrMore)) return;
    layerSpacing(layerCounter) = spacing;
    for (ui::TextBox* t : {&Text10, &Text11, &Text12}) t->setText("");
    layerCounter = layerCounter + 1;
    if (layerCounter != layerTotal + 1) {
      Text12.setText(runtime::CStr(layerCounter));
      layerNumber(layerCounter) = layerCounter;
      Text10.setFocus();
    } else {
      ui::MsgBox(kGiveAxis);
      Text13.setFocus();
    }
  });
  columns::onEnter(Text13, [this] {
    double typed = 0;
    if (ui::readBox(Text13, "Dist. of N.A from top", typed, ui::Need::ZeroOrMore)) naDepth = typed;
  });
}

void CONCRETESTEELSTRESSFRM::Command12_Click() {
  Cls();
  readConcrete = read415 = read500 = false;
  sectionDrawn = true;
  // A section refused below leaves no stress block of the section before beside its message.
  Text15.setText("");
  Text16.setText("");
  if (Text1.text().empty()) {
    ui::MsgBox(kGiveFck);
    return;
  }
  fck = runtime::Val(Text1.text());
  if (!ui::valueServes(fck, Text1, "FCK in N/MM2")) return;
  redrawCurves();
  if (!(depth > 0)) {
    ui::MsgBox(kGiveDepth);
    return;
  }
  if (!(naDepth > 0)) {
    ui::MsgBox(kGiveAxis);
    return;
  }
  if (!ui::valueServes(depth, Text8, "Depth of column in MM") ||
      !ui::valueServes(naDepth, Text13, "Dist. of N.A from top"))
    return;
  drawSection(true);
}

void CONCRETESTEELSTRESSFRM::closeReadOut() {
  readConcrete = read415 = read500 = false;
  redrawCurves();
  if (!drawSection(false)) return;
  for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) t->setText("");
  Text1.setFocus();
}

void CONCRETESTEELSTRESSFRM::Form_MouseMove(int, int, float fx, float fy) {
  const double x = fx, y = fy;
  auto cross = [this, x, y](double ox, double oy) {
    redrawCurves();
    Line(ox, y, x, y, kGreen);
    Line(x, oy, x, y, kGreen);
  };
  if (x > 5160 && x <= 9360 && y > 720 && y < 4320 && readConcrete && !read415 && !read500) {
    cross(5160, 4320);
    Text2.setText(runtime::CStr(static_cast<runtime::Single>((4320 - y) / 120)));
    Text3.setText(runtime::CStr((x - 5160) * 0.0001 / 120));
    for (ui::TextBox* t : {&Text4, &Text5, &Text6, &Text7}) t->setText("");
  }
  if (x > 1800 && x <= 6000 && y > 5880 && y < 9480 && read415 && !readConcrete && !read500) {
    cross(1800, 9480);
    Text4.setText(runtime::CStr(static_cast<runtime::Single>((9480 - y) * 15 / 120)));
    Text5.setText(runtime::CStr((x - 1800) * 0.0002 / 120));
    for (ui::TextBox* t : {&Text2, &Text3, &Text6, &Text7}) t->setText("");
  }
  if (x > 8400 && x <= 12600 && y > 5880 && y < 9480 && read500 && !readConcrete && !read415) {
    cross(8400, 9480);
    Text6.setText(runtime::CStr(static_cast<runtime::Single>((9480 - y) * 15 / 120)));
    Text7.setText(runtime::CStr((x - 8400) * 0.0002 / 120));
    for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5}) t->setText("");
  }
  const bool overSection = x >= 10920 && x <= 14040 && sectionDrawn;
  if (overSection && naDepth <= depth && y >= 2160 && y <= yBottom) {
    redrawCurves();
    if (drawSection(false)) {
      Line(x, y, x, 3000, kGreen);
      Text11.setText(runtime::CStr(std::fabs(y - 3000) * 0.0005 / 120));
    }
  } else {
    Text11.setText("");
  }
  if (overSection && naDepth > depth && y >= 2160 && y <= 3000) {
    redrawCurves();
    if (drawSection(false)) {
      Line(x, y, x, 3000, kGreen);
      Text14.setText(runtime::CStr((3000 - y) * 0.0005 / 120));
    }
  } else {
    Text14.setText("");
  }
}

}  // namespace kvt
