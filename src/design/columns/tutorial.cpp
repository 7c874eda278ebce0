#include "design/columns/tutorial.h"

#include <cmath>
#include <string>

#include "app/file_function.h"
#include "design/columns/interaction.h"
#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kTeal = ui::RGB(0, 128, 128);
// The caption of the count of the layers, as the messages quote it.
constexpr const char* kLayerCount = "TOTAL NUMBER OF STEEL LAYERS";
constexpr ui::Color kDim = ui::RGB(0, 64, 64);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kNavy = ui::RGB(0, 0, 128);
constexpr ui::Color kHeading = ui::RGB(0, 0, 192);
constexpr double kTopEdge = 5040, kBottomEdge = 8400, kLeftEdge = 600, kRightEdge = 6480;

}  // namespace

COLUMNTUTORIAL::COLUMNTUTORIAL()
    : ui::Form("COLUMNTUTORIAL"),
      Text1(*this, "Text1", {1440, 120, 975, 285}),
      Text2(*this, "Text2", {1440, 480, 975, 285}),
      Text3(*this, "Text3", {1440, 840, 975, 285}),
      Text4(*this, "Text4", {1440, 1200, 975, 285}),
      Text5(*this, "Text5", {6120, 120, 975, 285}),
      Text6(*this, "Text6", {6120, 480, 975, 285}),
      Text7(*this, "Text7", {4200, 840, 615, 285}),
      Text8(*this, "Text8", {7320, 840, 975, 285}),
      Text9(*this, "Text9", {10440, 840, 975, 285}),
      Text10(*this, "Text10", {10560, 3990, 1455, 285}),
      Text11(*this, "Text11", {10560, 4350, 1455, 285}),
      Text15(*this, "Text15", {10560, 4710, 1455, 285}),
      Text13(*this, "Text13", {7200, 9000, 1455, 285}),
      Text14(*this, "Text14", {8880, 9000, 1455, 285}),
      Text12(*this, "Text12", {2880, 9120, 975, 285}),
      RichTextBox1(*this, "RichTextBox1", {3120, 1320, 4215, 1935}),
      RichTextBox2(*this, "RichTextBox2", {7200, 5880, 1035, 2655}),
      RichTextBox3(*this, "RichTextBox3", {8280, 5880, 1035, 2655}),
      RichTextBox4(*this, "RichTextBox4", {9360, 5880, 1035, 2655}),
      RichTextBox5(*this, "RichTextBox5", {10440, 5880, 1035, 2655}),
      RichTextBox6(*this, "RichTextBox6", {11520, 5880, 1035, 2655}),
      RichTextBox7(*this, "RichTextBox7", {12600, 5880, 1215, 2655}),
      RichTextBox8(*this, "RichTextBox8", {13860, 5880, 1275, 2655}),
      Command1(*this, "Command1", {7440, 1320, 2055, 375}, "EDIT LAYER DETAIL"),
      Command9(*this, "Command9", {7440, 1800, 495, 375}, "+"),
      Command10(*this, "Command10", {8040, 1800, 495, 375}, "-"),
      Command8(*this, "Command8", {8640, 1800, 1215, 375}, "FINISH"),
      Command7(*this, "Command7", {9960, 1800, 1215, 375}, "REFRESH"),
      Command12(*this, "Command12", {7440, 2280, 1935, 375}, " PLOT ON GRAPH"),
      Command2(*this, "Command2", {120, 9600, 2055, 375}, "Concrete stressblock"),
      Command3(*this, "Command3", {2280, 9600, 1335, 375}, "Strain dia."),
      Command4(*this, "Command4", {3720, 9600, 1215, 375}, "All forces"),
      Command5(*this, "Command5", {120, 9120, 2175, 375}, "Distance from cg in mm"),
      Command6(*this, "Command6", {2400, 9120, 375, 375}, "x"),
      Command11(*this, "Command11", {9480, 2280, 1935, 375}, "Illustrative example"),
      Command13(*this, "Command13", {7440, 2760, 1215, 375}, "THEORY"),
      Picture1(*this, "Picture1", {11640, 120, 3495, 3495}),
      graphLines(*this, "Line"),
      graphTexts(*this, "Label"),
      texts(*this, "lblText"),
      sketch(*this, "linSketch", "shpSketch") {
  setCaption(" ANALYSIS OF RECTANGULAR COLUMN(TUTORIAL). Fe 415 and Fe 500 are only applicable.");
  setClientSize(15255, 10560);
  setWindowState(ui::WindowState::Maximized);
  layout();
  valueBoxes();
  layerBoxes();
  Command1.Click = [this] { Command1_Click(); };
  auto step = [this](double by) {
    if (!(naDepth > 0)) return;
    naDepth = naDepth + by;
    Text5.setText(runtime::CStr(naDepth));
    drawingButtons(false);
  };
  Command9.Click = [step] { step(5); };
  Command10.Click = [step] { step(-5); };
  Command8.Click = [this] { Command8_Click(); };
  Command7.Click = [this] {
    clearResults();
    Text1.setFocus();
  };
  Command12.Click = [this] { Command12_Click(); };
  Command2.Click = [this] {
    forcePicture();
    stressBlock();
  };
  Command3.Click = [this] {
    forcePicture();
    strainDiagram();
  };
  Command4.Click = [this] { forcePicture(); };
  Command5.Click = [this] {
    forcePicture();
    distanceMode = true;
  };
  Command6.Click = [this] {
    forcePicture();
    Text12.setText("");
    distanceMode = false;
  };
  Command11.Click = [this] { ui::forms().show("ILLUSTRATIVEFRM", ui::vbModal, this); };
  Command13.Click = [this] {
    ui::forms().show("UNIAXIALCOLUMNFRM", ui::vbModal, this);
    Text1.setFocus();
  };
}

void COLUMNTUTORIAL::layout() {
  texts.add(120, 150, "FY IN N/MM2");
  texts.add(120, 510, "FCK IN N/MM2");
  texts.add(120, 870, "DEPTH IN MM");
  texts.add(120, 1230, "WIDTH IN MM");
  texts.add(3480, 150, "DIST. OF NA FROM LEFT IN MM");
  texts.add(3480, 510, "TOTAL NUMBER OF STEEL LAYERS");
  texts.add(3240, 870, "LAYER NO.");
  texts.wrap(4920, 780, 2340, "Distance of layer from left in MM");
  texts.add(8400, 870, "Area of steel in layer in  MM2");
  texts.add(7200, 3720, "DUE TO CONCRETE:-", kHeading, true);
  texts.add(7200, 4020, "Force Fcc due concrete stress area KN");
  texts.add(7200, 4380, "Dist. of Fcc from left in MM");
  texts.add(7200, 4740, "Moment due to force Fcc @ CG.");
  texts.add(7200, 5160, "DUE TO STEEL:-", kHeading, true);
  double x = 7200;
  for (auto [head, w] :
       std::initializer_list<std::pair<const char*, double>>{{"Layer no.", 1035},
                                                             {"AST MM2", 1035},
                                                             {"Strain", 1035},
                                                             {"Stress", 1035},
                                                             {"Dist from cg. MM ", 1035},
                                                             {"Force KN", 1215},
                                                             {"Mu in KN-M @ cg", 1275}}) {
    texts.wrap(x, 5400, w, head, kHeading);
    x += w + 45;
  }
  texts.add(7200, 8700, "TOTAL FORCE AND MOMENT DUE TO CONCRETE AND STEEL", kHeading, true);
  texts.add(10560, 9030, "Eccentricity = Mu / Force in M");
  texts.add(120, 10080, "Use Enter-key to fill data in Text-box", kRed);
  Command9.setToolTipText("INCREASE NA DEPTH BY 5MM");
  Command10.setToolTipText("REDUCE NA DEPTH BY 5MM");
  Command6.setToolTipText("stop showing distance.");
  for (ui::TextBox* t : {&Text7, &Text10, &Text11, &Text15, &Text13, &Text14, &Text12})
    t->setLocked(true);
  for (ui::RichTextBox* r : {&RichTextBox1, &RichTextBox2, &RichTextBox3, &RichTextBox4,
                             &RichTextBox5, &RichTextBox6, &RichTextBox7, &RichTextBox8}) {
    r->setMultiLine(true);
    r->setScrollBars(2);
    r->setFont(ui::Font{"Courier New", 8, false});
  }

  // The section, drawn with its depth across: its outline, depth and centroid.
  sketch.line(kLeftEdge, kTopEdge, kRightEdge, kTopEdge, kTeal, 2);
  sketch.line(kLeftEdge, kBottomEdge, kRightEdge, kBottomEdge, kTeal, 2);
  sketch.line(kLeftEdge, kTopEdge, kLeftEdge, kBottomEdge, kTeal, 2);
  sketch.line(kRightEdge, kTopEdge, kRightEdge, kBottomEdge, kTeal, 2);
  sketch.arrow(3540, 8040, kLeftEdge, 8040, kDim);
  sketch.arrow(3540, 8040, kRightEdge, 8040, kDim);
  texts.add(3000, 7800, "COLUMN DEPTH", kDim);
  sketch.line(3540, kTopEdge, 3540, 5280, ui::vbBlack);
  texts.add(3420, 5310, "CG");
  // The legend of the arrows.
  texts.add(120, 1680, "IN STEEL:-", kHeading, true);
  sketch.arrow(240, 1920, 240, 2160, kBlue);
  texts.add(480, 1980, "+ve compressive force");
  sketch.arrow(240, 2640, 240, 2400, kRed);
  texts.add(480, 2460, "+ve tensile force");
  texts.add(120, 2760, "CONCRETE:-", kHeading, true);
  sketch.arrow(240, 3000, 240, 3240, kMagenta);
  texts.add(480, 3060, "+ve compressive force");
  texts.add(120, 3480, "Pivot @  strain rotates when na>d");
  sketch.arrow(1440, 3840, 2040, 3840);
  sketch.line(2160, 3720, 2160, 3960, ui::RGB(0, 255, 225), 2);
  // A column section with four rows of steel, under the graph box.
  sketch.box(11760, 240, 3255, 3255, kNavy, 2);
  sketch.box(12000, 480, 2775, 2775, kNavy);
  for (int row = 0; row < 4; ++row) {
    double by = 720 + row * 780;
    sketch.dot(12240, by - 60, 120, kRed);
    sketch.dot(14400, by - 60, 120, kRed);
    texts.add(12600, by - 120, "STEEL LAYER-" + std::to_string(row + 1));
  }
  // The graph box, hidden until the points are plotted.
  Picture1.setBackColor(ui::vbWhite);
  int line = 0;
  auto graphLine = [&](double x1, double y1, double x2, double y2, ui::Color c) {
    graphLines.add(line++, x1, y1, x2, y2, &Picture1).setBorderColor(c);
  };
  graphLine(480, 240, 480, 3000, kNavy);
  graphLine(480, 3000, 3360, 3000, kNavy);
  for (double ty : {240.0, 930.0, 1620.0, 2310.0}) graphLine(360, ty, 480, ty, ui::vbBlack);
  for (double tx : {1200.0, 1920.0, 2640.0, 3360.0}) graphLine(tx, 3000, tx, 3120, ui::vbBlack);
  graphLine(0, 1620, 480, 1620, ui::RGB(128, 0, 0));
  int label = 0;
  for (auto [lx, ly, t] :
       {std::tuple{360.0, 3060.0, "0"}, std::tuple{3300.0, 3120.0, "1"},
        std::tuple{240.0, 120.0, "5"}, std::tuple{120.0, 1380.0, "Pu"},
        std::tuple{0.0, 1650.0, "fckbD"}, std::tuple{1200.0, 3240.0, "Mu/(Fck*b*D*D)"}}) {
    ui::Label& l = graphTexts.add(label++, ui::Place{lx, ly, 100, 255}, t, &Picture1);
    l.setBackStyle(0);
    l.setAutoSize(true);
  }
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Text3, &Text4, &Text5,
                                                            &Text6, &Text8, &Text9, &Command8})
    c->setTabIndex(tab++);
}

void COLUMNTUTORIAL::valueBoxes() {
  struct Store {
    ui::TextBox* box;
    double* value;
    ui::TextBox* next;
    const char* empty;
  };
  for (Store s : std::initializer_list<Store>{
           {&Text1, &fy, &Text2, " PLEASE GIVE THE VALUE OF FY IN N/MM2"},
           {&Text2, &fck, &Text3, " PLEASE GIVE THE VALUE OF FCK IN N/MM2"},
           {&Text3, &sectionDepth, &Text4, " PLEASE GIVE THE VALUE OF DEPTH IN MM"},
           {&Text4, &sectionWidth, &Text5, " PLEASE GIVE THE VALUE OF WIDTH IN MM"},
           {&Text5, &naDepth, &Text6, " PLEASE GIVE THE DISTANCE OF NA FROM LEFT IN MM"},
           {&Text6, &layerCount, &Text8, " PLEASE GIVE THE TOTAL NUMBER OF STEEL LAYERS"}})
    s.box->KeyPress = [this, s](int& key) {
      // Any key in the neutral-axis box makes the pictures wait for a new FINISH.
      if (s.box == &Text5) drawingButtons(false);
      if (key != ui::vbKeyReturn || editMode) return;
      if (s.box->text().empty()) {
        ui::MsgBox(s.empty);
        return;
      }
      double v = 0;
      if (!ui::readBox(*s.box, ui::labelOf(*s.box), v, ui::Need::AnySign)) return;
      *s.value = v;
      if (s.box == &Text6) {
        // The count typed again starts the list afresh: no layer of the list before stays
        // listed, none is skipped.
        RichTextBox1.setText("");
        Text8.setText("");
        Text9.setText("");
        layerCursor = 1;
        Text7.setText(layerCount >= 1 ? "1" : "");
        if (layerCount >= 1) layerNumber(1) = 1;
      }
      s.next->setFocus();
    };
}

void COLUMNTUTORIAL::appendLayerLine(double n) {
  RichTextBox1.setText(RichTextBox1.text() + runtime::CStr(n) + ")" + "Distance of layer" +
                       runtime::CStr(n) + "=" + runtime::CStr(layerDistance(n)) +
                       " Area of steel=" + runtime::CStr(layerArea(n)) + "\r\n");
}

// A layer typed before the count, or beyond it, is refused with a message: the list shows no
// layer FINISH would not take. True when it was.
bool COLUMNTUTORIAL::refusesLayer() {
  if (editMode) return false;
  if (layerCursor < 1) {
    ui::MsgBox(" PLEASE GIVE THE TOTAL NUMBER OF STEEL LAYERS");
  } else if (layerCursor > layerCount) {
    ui::MsgBox(columns::layerBeyondCount(layerCursor, layerCount, kLayerCount));
  } else {
    return false;
  }
  Text8.setText("");
  Text9.setText("");
  Text6.setFocus();
  return true;
}

void COLUMNTUTORIAL::layerBoxes() {
  columns::onEnter(Text8, [this] {
    if (Text8.text().empty()) return;
    double v = 0;
    if (!ui::readBox(Text8, ui::labelOf(Text8), v, ui::Need::AnySign)) return;
    if (refusesLayer()) return;
    layerDistance(editMode ? editLayer : layerCursor) = v;
    Text9.setFocus();
  });
  columns::onEnter(Text9, [this] {
    auto next = [this] {
      if (layerCursor > layerCount) {
        Text9.setFocus();
      } else {
        Text7.setText(runtime::CStr(layerCursor));
        if (!editMode) layerNumber(layerCursor) = layerCursor;
        Text8.setFocus();
      }
    };
    if (!editMode) {
      if (Text9.text().empty()) return;
      double v = 0;
      if (!ui::readBox(Text9, ui::labelOf(Text9), v, ui::Need::AnySign)) return;
      if (refusesLayer()) return;
      layerArea(layerCursor) = v;
      appendLayerLine(layerCursor);
      Text8.setText("");
      Text9.setText("");
      layerCursor = layerCursor + 1;
      next();
      return;
    }
    if (!Text9.text().empty()) {
      double v = 0;
      if (!ui::readBox(Text9, ui::labelOf(Text9), v, ui::Need::AnySign)) return;
      layerArea(editLayer) = v;
      next();
    }
    RichTextBox1.setText("");
    for (double n = 1; n <= layerCursor - 1; ++n) appendLayerLine(n);
    Text8.setText("");
    Text9.setText("");
    editMode = false;
  });
}

void COLUMNTUTORIAL::Command1_Click() {
  const std::optional<double> answer =
      ui::InputSlot("write layer number of steel which is to be edited", "layer of steel",
                    layerNumber.lbound(), layerNumber.ubound());
  if (!answer) return;
  const double n = *answer;
  editLayer = n;
  Text7.setText(runtime::CStr(layerNumber(n)));
  Text8.setText(runtime::CStr(layerDistance(n)));
  Text9.setText(runtime::CStr(layerArea(n)));
  Text8.setFocus();
  editMode = true;
}

void COLUMNTUTORIAL::drawingButtons(bool enabled) {
  for (ui::CommandButton* b : {&Command2, &Command3, &Command4, &Command5, &Command6})
    b->setEnabled(enabled);
}

void COLUMNTUTORIAL::clearResults() {
  Cls();
  drawingButtons(false);
  Command12.setEnabled(false);
  Picture1.Cls();
  Picture1.setVisible(false);
  distanceMode = false;
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                         &Text10, &Text11, &Text12, &Text13, &Text14, &Text15})
    t->setText("");
  for (ui::RichTextBox* r : {&RichTextBox1, &RichTextBox2, &RichTextBox3, &RichTextBox4,
                             &RichTextBox5, &RichTextBox6, &RichTextBox7, &RichTextBox8})
    r->setText("");
  for (int i = 0; i <= 10000; ++i) {
    layerNumber(i) = layerDistance(i) = layerArea(i) = 0;
    layerStrain(i) = steelStress(i) = concreteStressAtLayer(i) = layerForce(i) = 0;
    layerMoment(i) = 0;
  }
  layerCursor = 0;
  concreteForce = concreteLever = totalForce = totalMoment = 0;
  plotCount = 0;
  for (int i = 0; i <= 100; ++i) plotPu(i) = plotMu(i) = 0;
}

void COLUMNTUTORIAL::Form_Load() {
  clearResults();
  loadProgramIcon();
}

double COLUMNTUTORIAL::xAt(double distance) const {
  return kLeftEdge + distance * 5880 / sectionDepth;
}

void COLUMNTUTORIAL::forcePicture() {
  Cls();
  auto down = [this](double x, ui::Color c) {
    Line(x, kTopEdge, x, 4560, c);
    Line(x, kTopEdge, x - 120, 4920, c);
    Line(x, kTopEdge, x + 120, 4920, c);
  };
  for (int i = 1; i <= layerCount; ++i)
    Line(xAt(layerDistance(i)), kTopEdge, xAt(layerDistance(i)), kBottomEdge, kGreen);
  for (int i = 1; i <= layerCount; ++i) {
    double x = xAt(layerDistance(i));
    if (layerDistance(i) < naDepth) {
      down(x, kBlue);
    } else if (layerDistance(i) > naDepth) {
      Line(x, kTopEdge, x, 4560, kRed);
      Line(x, 4560, x - 120, 4680, kRed);
      Line(x, 4560, x + 120, 4680, kRed);
    }
  }
  down(xAt(concreteLever), kMagenta);
}

void COLUMNTUTORIAL::stressBlock() {
  const double xu = naDepth;
  int n = runtime::CInt(xu * 5880 / sectionDepth * (4.0 / 7.0) / 61);
  const double xna = xAt(xu);
  double px = xna, py = kTopEdge, sn = 0;
  for (int k = 1; k <= n; ++k) {
    double ek = 0.00005 * k;
    double sk = columns::concreteDesignStress(ek, fck);
    double x = xna - ek * 120 / 0.0001, y = kTopEdge - sk * 120;
    Line(px, py, x, y, kYellow);
    px = x;
    py = y;
    sn = sk;
  }
  Line(kLeftEdge, kTopEdge - sn * 120, px, py, kYellow);
  Line(kLeftEdge, kTopEdge - sn * 120, kLeftEdge, kTopEdge, kYellow);
}

void COLUMNTUTORIAL::strainDiagram() {
  const double S = 120 / 0.0005, xu = naDepth, D = sectionDepth;
  if (!(xu > 0)) return;
  if (xu <= D) {
    double eb = 0.0035 * (D - xu) / xu;
    Line(kLeftEdge, kTopEdge - 0.0035 * S, kLeftEdge, kTopEdge, kRed);
    Line(kRightEdge, kTopEdge + eb * S, kRightEdge, kTopEdge, kRed);
    Line(kLeftEdge, kTopEdge - 0.0035 * S, kRightEdge, kTopEdge + eb * S, kRed);
    return;
  }
  double emin = 0.002 * (xu - D) / (xu - 0.428571428 * D);
  double etop = 0.0035 - 0.75 * emin;
  Line(kLeftEdge, kTopEdge - etop * S, kLeftEdge, kTopEdge, kRed);
  Line(kRightEdge, kTopEdge - emin * S, kRightEdge, kTopEdge, kRed);
  Line(kLeftEdge, kTopEdge - etop * S, kRightEdge, kTopEdge - emin * S, kRed);
  Line(3120, kTopEdge, 3120, 4560, ui::RGB(0, 255, 225));
}

void COLUMNTUTORIAL::Form_MouseMove(int, int, float x, float y) {
  if (!distanceMode || x < kLeftEdge || x > kRightEdge || y < kTopEdge || y > kBottomEdge) return;
  if (!(sectionDepth > 0)) return;
  forcePicture();
  Line(3540, 5280, x, 5280, kBlue);
  Text12.setText(FormatFixed2(std::fabs(3540 - x) * sectionDepth / 5880, 6));
}

void COLUMNTUTORIAL::Command8_Click() {
  // The section is read again from its boxes: a box emptied since its Enter would otherwise be
  // worked out with the value it no longer shows. A section refused leaves no result of the
  // section before beside the message.
  Cls();
  for (ui::RichTextBox* r : {&RichTextBox2, &RichTextBox3, &RichTextBox4, &RichTextBox5,
                             &RichTextBox6, &RichTextBox7, &RichTextBox8})
    r->setText("");
  members::Results results({&Text10, &Text11, &Text15, &Text13, &Text14});
  if (!members::runCalculation(results, [this] {
        fy = members::sizeIn(Text1, "FY IN N/MM2");
        fck = members::sizeIn(Text2, "FCK IN N/MM2");
        sectionDepth = members::sizeIn(Text3, "DEPTH IN MM");
        sectionWidth = members::sizeIn(Text4, "WIDTH IN MM");
        naDepth = members::sizeIn(Text5, "DIST. OF NA FROM LEFT IN MM");
        if (!columns::hasSteelCurve(fy)) members::stopWith(columns::kGradeMessage);
        // FINISH takes the layers the list shows: every one of the count.
        if (layerCursor >= 1 && layerCursor <= layerCount)
          members::stopWith(members::rowNotEntered("Layer " + members::num(layerCursor),
                                                   layerCount, kLayerCount,
                                                   "distance and area"));
      })) {
    drawingButtons(false);
    return;
  }
  Command12.setEnabled(true);
  for (int i = 0; i <= 10000; ++i)
    layerStrain(i) = steelStress(i) = concreteStressAtLayer(i) = layerForce(i) = layerMoment(i) = 0;
  const double D = sectionDepth, xu = naDepth;
  for (int i = 1; i <= layerCount; ++i)
    Line(xAt(layerDistance(i)), kTopEdge, xAt(layerDistance(i)), kBottomEdge, kGreen);
  columns::BlockResultant block = columns::stressBlockResultant(fck, sectionWidth, D, xu);
  concreteForce = block.force;
  concreteLever = block.depth;
  double forces = 0, moments = 0;
  std::string columnsText[7];
  for (int i = 1; i <= layerCount; ++i) {
    double d = layerDistance(i);
    columns::LayerStress s = columns::designLayer(xu, d, D, fck, fy);
    layerStrain(i) = s.strain;
    concreteStressAtLayer(i) = s.concrete;
    steelStress(i) = s.net();
    layerForce(i) = steelStress(i) * layerArea(i);
    layerMoment(i) = layerForce(i) * (D / 2 - d);
    forces += layerForce(i);
    moments += layerMoment(i);
    const std::string head = runtime::CStr(static_cast<double>(i)) + ")";
    const std::string cells[7] = {"",
                                  runtime::CStr(layerArea(i)),
                                  FormatFixed4(layerStrain(i), 6),
                                  FormatFixed2(steelStress(i), 7),
                                  runtime::CStr(D / 2 - d),
                                  FormatFixed2(layerForce(i) / 1000, 9),
                                  FormatFixed2(layerMoment(i) / 1000000, 9)};
    for (int c = 0; c < 7; ++c) columnsText[c] += head + cells[c] + "\r\n";
  }
  ui::RichTextBox* boxes[] = {&RichTextBox2, &RichTextBox3, &RichTextBox4, &RichTextBox5,
                              &RichTextBox6, &RichTextBox7, &RichTextBox8};
  for (int c = 0; c < 7; ++c) boxes[c]->setText(columnsText[c]);
  Text10.setText(runtime::CStr(concreteForce / 1000));
  Text11.setText(runtime::CStr(concreteLever));
  Text15.setText(runtime::CStr((D / 2 - concreteLever) * concreteForce / 1000000));
  totalForce = (forces + concreteForce) / 1000;
  totalMoment = ((D / 2 - concreteLever) * concreteForce + moments) / 1000000;
  Text13.setText(FormatFixed2(totalForce, 10));
  Text14.setText(FormatFixed2(totalMoment, 10));
  forcePicture();
  drawingButtons(true);
  // The graph keeps a point as shown, to two decimals; it holds 100.
  if (plotCount >= 100) {
    ui::MsgBox("The graph holds 100 points: press REFRESH to start a new one.");
    return;
  }
  plotCount = plotCount + 1;
  plotPu(plotCount) = runtime::Val(Text13.text());
  plotMu(plotCount) = runtime::Val(Text14.text());
}

void COLUMNTUTORIAL::Command12_Click() {
  Picture1.setVisible(true);
  Picture1.Cls();
  const double b = sectionWidth, D = sectionDepth;
  if (!(b * fck * D != 0)) return;
  bool wide = false;
  auto p = [&](int k) { return plotPu(k) * 1000 / (b * fck * D); };
  auto m = [&](int k) { return plotMu(k) * 1000000 / (fck * b * D * D); };
  for (int k = 1; k <= plotCount; ++k)
    if (480 + m(k) * 2880 / 0.18667 > 3495 || 3000 - p(k) * 2760 / 1.06666667 > 3495) wide = true;
  for (int k = 1; k <= plotCount; ++k) {
    double x = wide ? 480 + m(k) * 2880 / 0.5 : 480 + m(k) * 2880 / 0.18667;
    double y = wide ? 3000 - p(k) * 2760 / 2.06666667 : 3000 - p(k) * 2760 / 1.06666667;
    Picture1.Circle(x, y, 25, kRed);
  }
}

}  // namespace kvt
