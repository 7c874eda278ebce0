#include "design/columns/wall_page.h"

#include <string>
#include <vector>

#include "design/columns/interaction.h"
#include "design/columns/interaction_plot.h"
#include "design/columns/wall_sections.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kSketch = ui::RGB(0, 0, 128);
constexpr ui::Color kNote = ui::RGB(192, 0, 0);

}  // namespace

SHWALLANALYSISFRM::SHWALLANALYSISFRM()
    : ui::Form("SHWALLANALYSISFRM"),
      Option1(*this, "Option1", {2280, 1200, 615, 255}, "T-1"),
      Option2(*this, "Option2", {6240, 1320, 615, 255}, "T-2"),
      Option3(*this, "Option3", {8400, 1320, 615, 255}, "T-3"),
      Option5(*this, "Option5", {10320, 1200, 615, 255}, "T-4"),
      Option6(*this, "Option6", {12840, 0, 615, 255}, "T-5"),
      Option4(*this, "Option4", {10800, 1680, 1935, 255}, "Change section T"),
      Text1(*this, "Text1", {13920, 360, 1095, 285}),
      Text2(*this, "Text2", {13920, 720, 1095, 285}),
      Text3(*this, "Text3", {13920, 1080, 1095, 285}),
      Text4(*this, "Text4", {13920, 1440, 1095, 285}),
      Text5(*this, "Text5", {4200, 1920, 1335, 285}),
      Text6(*this, "Text6", {2040, 2280, 615, 285}),
      Text7(*this, "Text7", {5760, 2280, 975, 285}),
      Text8(*this, "Text8", {5760, 2640, 975, 285}),
      Text9(*this, "Text9", {8040, 2280, 615, 285}),
      Text10(*this, "Text10", {9960, 2280, 615, 285}),
      Text11(*this, "Text11", {12000, 2280, 735, 285}),
      Text12(*this, "Text12", {14400, 2280, 735, 285}),
      Text13(*this, "Text13", {11520, 9960, 615, 285}),
      Text14(*this, "Text14", {13320, 9960, 615, 285}),
      Text15(*this, "Text15", {14400, 9960, 735, 285}),
      Command3(*this, "Command3", {6840, 2640, 1335, 375}, "EDIT STEEL"),
      Command7(*this, "Command7", {8280, 2640, 2415, 375}, "ILLUSTRATIVE EXAMPLE"),
      Command1(*this, "Command1", {9000, 3230, 1455, 375}, "Analysis of T 1-3"),
      Command4(*this, "Command4", {9000, 3600, 1455, 375}, "Analysis of T 4-5"),
      Command2(*this, "Command2", {9000, 3980, 1455, 375}, "REFRESH"),
      Command5(*this, "Command5", {120, 10080, 2775, 255}, "Basic Information for Shear Wall."),
      Command6(*this, "Command6", {9000, 10080, 1455, 255}, "Graph for shear"),
      RichTextBox1(*this, "RichTextBox1", {10560, 3240, 4455, 6255}),
      Shape15(*this, "Shape15", {0, 0, 105, 135}, 2),
      texts(*this),
      sketch(*this) {
  setCaption(
      "ANALYSIS AND FINDING CO-ORDINATES FOR P-M DIAGRAM OF SHEAR WALL @ X-X AXIS (ELLEVATOR "
      "PIT)");
  setClientSize(15255, 10500);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  layout();

  Option1.Click = [this] {
    sectionType = 1;
    Command4.setEnabled(false);
    Text1.setFocus();
  };
  Option2.Click = [this] {
    sectionType = 2;
    Command4.setEnabled(false);
    Text1.setFocus();
  };
  Option3.Click = [this] {
    sectionType = 3;
    Command4.setEnabled(false);
    Text1.setFocus();
  };
  Option5.Click = [this] {
    sectionType = 4;
    Command1.setEnabled(false);
    Text1.setFocus();
  };
  Option6.Click = [this] {
    sectionType = 5;
    Command1.setEnabled(false);
    Text1.setFocus();
  };
  Option4.Click = [this] {
    sectionType = 0;
    Command1.setEnabled(true);
    Command4.setEnabled(true);
    Text1.setFocus();
  };

  columns::depthOnEnter(Text1, Text2, sectionType, sectionDepth);
  columns::storeOnEnter({{&Text2, &webWidth, &Text3},
                         {&Text3, &flangeWidth, &Text4},
                         {&Text4, &flangeDepth, &Text5},
                         {&Text5, &effectiveCover, &Text6},
                         {&Text6, &layerCount, &Text7, [this] { steel.restart(); }},
                         {&Text9, &fy, &Text10},
                         {&Text10, &fck, &Text11},
                         {&Text11, &designPu, &Text12},
                         {&Text12, &designMu, &Text12}});
  steel.wire();
  columns::onEnter(Text13, [this] {
    if (Text10.text().empty() || Text13.text().empty()) {
      ui::MsgBox("PLEASE GIVE THE VALUE OF FCK");
      return;
    }
    double height = 0;
    if (!ui::readBox(Text13, ui::labelOf(Text13), height, ui::Need::AnySign)) return;
    wallHeight = height;
    Text14.setFocus();
  });
  columns::onEnter(Text14, [this] {
    if (!Text14.text().empty()) {
      double length = 0;
      if (!ui::readBox(Text14, ui::labelOf(Text14), length, ui::Need::AnySign)) return;
      wallLength = length;
    }
    wallShearStrength();
  });

  Command3.Click = [this] { steel.startEdit(); };
  Command2.Click = [this] {
    Cls();
    reset();
    Text1.setFocus();
  };
  Command1.Click = [this] { analyse({1, 2, 3}); };
  Command4.Click = [this] { analyse({4, 5}); };
  Command5.Click = [this] { ui::forms().show("SHWALLINFORMATIONFRM", ui::vbModal, this); };
  Command6.Click = [this] { ui::forms().show("SHEARWALLSHEARFRM", ui::vbModal, this); };
  Command7.Click = [this] { ui::forms().show("ILLSHEARFRM", ui::vbModal, this); };
}

void SHWALLANALYSISFRM::layout() {
  for (auto [caption, box] :
       std::initializer_list<std::pair<const char*, ui::TextBox*>>{{"Wd in MM =", &Text1},
                                                                   {"Wb in MM =", &Text2},
                                                                   {"Fb1 in MM =", &Text3},
                                                                   {"Fd in MM =", &Text4}})
    texts.add(12840, box->top() + 30, caption);
  texts.add(2760, 1950, "Eff.cover in MM =");
  texts.add(7440, 1950, "NOTE :- ALL DIMENSIONS ARE TO BE IN MM.", kNote);
  sketch.line(7440, 2190, 10935, 2190, kNote);
  texts.add(120, 2310, "Number of steel layers =");
  texts.add(2760, 2310, "Distance in MM of steel layer from top =");
  texts.add(2760, 2670, "Area of steel in above layer in MM2 =");
  texts.add(6840, 2310, "FY in N/MM2 =");
  texts.add(8700, 2310, "FCK in N/MM2 =");
  texts.add(10620, 2310, "Design Pu in KN =");
  texts.add(12800, 2310, "Design Mu in KN-M =");
  double x = 10800;
  for (const char* heading : {"Dist. of N.A from Top.", "Ultimate load in KN",
                              "Ultimate Mu in KN-M", "Eccentricity in MM"}) {
    texts.wrap(x, 2880, 1000, heading, ui::RGB(0, 0, 192), true);
    x += 1040;
  }
  texts.add(120, 5760, "PUR", kNote, true);
  texts.add(120, 6120, "FCK*Ag", kNote, true);
  sketch.line(0, 6050, 720, 6050, kNote, 2);
  texts.add(3960, 10080, "MuR/FCK*Ag*D", kNote, true);
  texts.add(5280, 9600, "Black line represents the balance section(Balance MuR/PUR)");
  texts.add(5280, 10080, "Red dot shows the actual position of Design Pu/Mu");
  texts.add(10560, 9600, "Always use Enter-key for filling data in text-box and to save it.",
            kNote);
  sketch.line(10560, 9840, 15015, 9840, kNote);
  texts.wrap(10560, 9900, 900, "Height  Hw in M");
  texts.wrap(12200, 9900, 1080, "Wall length Lw in M");
  texts.add(13980, 9990, "Tcw ");

  // The five sections, each in plan with the X-X axis across.
  auto rect = [&](double l, double t, double w, double h) { sketch.box(l, t, w, h, kSketch); };
  auto axis = [&](double x1, double x2, double y) {
    sketch.line(x1, y, x2, y, kNote);
    texts.add(x2 + 40, y - 120, "X-X", kNote);
  };
  // T-1: two webs joined at the top.
  rect(600, 120, 150, 900);
  rect(750, 120, 900, 150);
  rect(1650, 120, 150, 900);
  axis(360, 1920, 600);
  texts.add(1000, 300, "Fb1");
  texts.add(120, 400, "Wd");
  texts.add(1850, 880, "Wb");
  texts.add(1150, 0, "Fd");
  // T-2: three webs, two flanges at the top.
  rect(3600, 240, 120, 900);
  rect(3720, 240, 900, 120);
  rect(4620, 240, 120, 900);
  rect(4740, 240, 900, 120);
  rect(5640, 240, 120, 900);
  axis(3480, 5880, 720);
  // T-3: the closed box.
  rect(7080, 240, 120, 900);
  rect(7200, 240, 900, 120);
  rect(7200, 1020, 900, 120);
  rect(8100, 240, 120, 900);
  axis(6960, 8340, 720);
  // T-4: two webs joined at the bottom.
  rect(9480, 240, 120, 900);
  rect(9600, 1020, 900, 120);
  rect(10500, 240, 120, 900);
  axis(9360, 10740, 720);
  // T-5: three webs, two flanges at the bottom.
  rect(11040, 360, 120, 780);
  rect(11160, 1020, 600, 120);
  rect(11760, 360, 120, 780);
  rect(11880, 1020, 600, 120);
  rect(12480, 360, 120, 780);

  Shape15.setVisible(false);
  Shape15.setFillStyle(0);
  Shape15.setFillColor(ui::RGB(192, 0, 0));
  Shape15.setBorderColor(ui::RGB(192, 0, 0));
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setFont(ui::Font{"Courier New", 8, false});
  Command1.setToolTipText("Analysis of section type 1 to 3.");
  Command4.setToolTipText("Analysis of section type 4 and 5.");
  Command3.setToolTipText("Edit distance and area of steel layer.");
  Command6.setToolTipText("Shows graph for shear ");
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Text3, &Text4, &Text5,
                                                            &Text6, &Text7, &Text8, &Text9, &Text10,
                                                            &Text11, &Text12, &Text13, &Text14})
    c->setTabIndex(tab++);
}

void SHWALLANALYSISFRM::reset() {
  editMode = false;
  Command1.setEnabled(true);
  Command4.setEnabled(true);
  Shape15.setVisible(false);
  RichTextBox1.setText("");
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                         &Text10, &Text11, &Text12, &Text13, &Text14, &Text15})
    t->setText("");
  for (int i = 0; i <= 10000; ++i) {
    layerDepth(i) = 0;
    layerArea(i) = 0;
    layerStrain(i) = 0;
    layerSteelStress(i) = 0;
    layerConcreteStress(i) = 0;
    rowPu(i) = 0;
    rowMu(i) = 0;
  }
  layerIndex = 1;
  sectionType = 0;
  balancedFound = 0;
  balancedPu = 0;
  balancedMu = 0;
}

void SHWALLANALYSISFRM::Form_Load() {
  // The page starts afresh even when the program's icon cannot be found.
  reset();
  loadProgramIcon();
}

void SHWALLANALYSISFRM::wallShearStrength() {
  if (wallLength <= 0) {
    // No Tcw of the length before stands beside the refusal.
    tauCw = 0;
    Text15.setText("");
    ui::MsgBox("Please give the wall length Lw in M (above 0).");
    return;
  }
  double tcw = columns::wallShearStrength(fck, wallHeight / wallLength);
  double floor = columns::wallShearFloor(fck);
  if (floor > tcw) tcw = floor;
  tauCw = tcw;
  Text15.setText(runtime::CStr(tauCw));
}

void SHWALLANALYSISFRM::analyse(std::initializer_list<int> types) {
  double factor = columns::balancedDepthFactor(fy);
  if (factor > 0) balancedDepth = (sectionDepth - effectiveCover) * factor;
  const int type = static_cast<int>(sectionType);
  bool served = false;
  for (int t : types) served = served || (t == type && t == sectionType);
  if (!served) return;

  // Every run records its own balanced point, and a refused one leaves no old rows beside
  // its message.
  balancedFound = 0;
  balancedPu = 0;
  balancedMu = 0;
  std::string why;
  if (!columns::hasSteelCurve(fy)) {
    why = columns::kGradeMessage;
  } else if (sectionDepth <= 0) {
    why = "Please give the depth Wd of the wall section in MM (above 0).";
  } else if (fck <= 0) {
    why = "Please give FCK in N/MM2 (above 0).";
  } else if (layerCount > 10000) {
    why = "The number of steel layers can be at most 10000.";
  } else if (!steel.missing().empty()) {
    why = steel.missing();
  }
  auto section =
      columns::makeWallSection(type, {sectionDepth, webWidth, flangeWidth, flangeDepth, fck});
  if (why.empty() && !(section->grossArea > 0))
    why = "The wall section has no concrete area: please give Wb and Fb1.";
  if (!why.empty()) {
    RichTextBox1.setText("");
    Shape15.setVisible(false);
    ui::MsgBox(why);
    return;
  }
  grossArea = section->grossArea;
  centroidDepth = section->centroidDepth;

  std::vector<columns::SteelLayer> layers;
  for (int i = 1; i <= layerCount; ++i) layers.push_back({layerDepth(i), layerArea(i)});
  RichTextBox1.setText("");
  const double D = sectionDepth;
  columns::InteractionRun run = columns::runSection(
      {5, 10, 5, true, false}, D, centroidDepth, layers, fck, fy,
      [&](double xu) { return section->force(xu); },
      [&](double xu) { return section->moment(xu); });
  columns::InteractionPlot plot;
  const double ag = grossArea, ck = fck;
  plot.moment = [=](double mu) { return mu * 1000000 / (ck * ag * D); };
  plot.load = [=](double pu) { return pu * 1000 / (ck * ag); };
  columns::showRun(run,
                   {*this,
                    RichTextBox1,
                    Shape15,
                    {rowPu, rowMu, layerStrain, layerSteelStress, layerConcreteStress},
                    layers,
                    D,
                    fck,
                    fy,
                    balancedDepth,
                    {designPu, designMu}},
                   plot);
}

}  // namespace kvt
