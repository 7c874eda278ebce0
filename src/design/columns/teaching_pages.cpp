#include "design/columns/teaching_pages.h"

#include <algorithm>
#include <string>

#include "design/columns/interaction.h"
#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kHeading = ui::RGB(0, 0, 192);
constexpr ui::Color kNote = ui::RGB(128, 0, 0);
constexpr ui::Color kGrid = ui::RGB(192, 192, 192);
const char* const kGiveFck = "PLEASE GIVE THE VALUE OF FCK";

// Lines of fixed text, one under another from `top`; returns the depth reached.
double lines(columns::Texts& texts, double left, double top, double width,
             std::initializer_list<const char*> items, ui::Color color = ui::vbBlack) {
  for (const char* t : items) top += texts.wrap(left, top, width, t, color).height() + 30;
  return top;
}

}  // namespace

// ---- limit state design basics --------------------------------------------------------------

LSMFRM::LSMFRM()
    : ui::Form("LSMFRM"),
      Option1(*this, "Option1", {120, 120, 2175, 255}, "Serviceability"),
      Option2(*this, "Option2", {120, 420, 2175, 255}, "Service load"),
      Option3(*this, "Option3", {120, 720, 2175, 255}, "Ultimate load"),
      Option4(*this, "Option4", {120, 1020, 2175, 255}, "Characteristic strength"),
      Option5(*this, "Option5", {120, 1320, 2175, 255}, "Characteristic load"),
      Option7(*this, "Option7", {120, 1620, 2175, 255}, "Design strength"),
      Option6(*this, "Option6", {120, 1920, 2175, 255}, "Change option"),
      Text1(*this, "Text1", {11520, 480, 855, 285}),
      Command1(*this, "Command1", {12480, 450, 1455, 345}, "DRAW CURVE"),
      Command2(*this, "Command2", {2520, 120, 3255, 375}, "COVER AND CONCRETE GRADE MIX"),
      Command3(*this, "Command3", {2520, 540, 3255, 375}, "BASIC INFORMATION"),
      Command4(*this, "Command4", {2520, 960, 3255, 375}, "CONCRETE DESIGN CURVE "),
      Command5(*this, "Command5", {5880, 120, 3255, 375}, "CYLINDER vs CUBE"),
      Command6(*this, "Command6", {5880, 540, 3255, 375}, "3D VIEW OF STRESS - SRAIN DIA."),
      Command7(*this, "Command7", {13680, 9720, 1095, 375}, "NOTE"),
      Command8(*this, "Command8", {5880, 960, 3255, 375}, "WSM / ULM / LSM"),
      Label5(*this, "Label5", {9000, 0, 975, 255}, "0.447fck"),
      Label6(*this, "Label6", {12532.8, 0, 2655, 255}, "( 0.362 * fck * xu * B ) @ 0.416 xu"),
      texts(*this),
      sketch(*this) {
  setCaption("BASIC INFORMATION FOR LIMIT STATE DESIGN");
  setClientSize(15255, 10560);
  setWindowState(ui::WindowState::Maximized);
  layout();
  struct Definition {
    ui::OptionButton* option;
    const char* text;
  };
  for (Definition d : std::initializer_list<Definition>{
           {&Option1,
            "Serviceability implies satisfactory performation of structure keeping deflection and "
            "cracking with in the limits"},
           {&Option2,
            "Service load is the expected load to which the structure is expected to be subjected "
            "during it's life and does not include any overloading"},
           {&Option3,
            "Ultimate load is the maximum load that the structure can carry before faliure"},
           {&Option4,
            "Characteristic strength is that strength of material below which not more than 5% of "
            "test results fall"},
           {&Option5,
            "Characteristic load is that load which has 95% probabilty of not being exceeded "
            "during life of structure"},
           {&Option7,
            "Design strength of material = (Characteristic strength / partial safety factor of "
            "that material)"}})
    d.option->Click = [text = d.text] { ui::MsgBox(text); };
  Command1.Click = [this] { Command1_Click(); };
  auto page = [this](const char* name) { ui::forms().show(name, ui::vbModal, this); };
  Command2.Click = [page] { page("COVERFRM"); };
  Command3.Click = [page] { page("REVIEWLSMFRM"); };
  Command4.Click = [page] { page("CONCRETECURVEFRM"); };
  Command5.Click = [page] { page("LIMITSTATEFRM"); };
  Command6.Click = [this, page] {
    page("STRESSFRM");
    Text1.setFocus();
  };
  Command8.Click = [page] { page("WSMFRM"); };
  Command7.Click = [this] {
    ui::MsgBox(
        "The ultimate failure of r.c beam in flexure occurs by crushing of concrete i.e the "
        "strain in most compressed fiber of concrete = 0.0035 , for both under-reinforced and "
        "over-reinforced beam.");
    Text1.setFocus();
  };
}

void LSMFRM::layout() {
  // The limit states, their partial factors and load combinations.
  sketch.box(3360, 1560, 3255, 375, kHeading, 2);
  texts.add(3720, 1620, "LIMIT STATE DESIGN", kHeading, true);
  sketch.line(4980, 1935, 1920, 2400, kHeading);
  sketch.line(4980, 1935, 7560, 2400, kHeading);
  texts.add(120, 2460, "ULTIMATE LIMIT STATE DESIGN", kHeading, true);
  texts.add(5160, 2460, "SERVICEABILITY LIMIT STATE DESIGN", kHeading, true);
  lines(
      texts, 120, 2760, 4800,
      {"Partial factor of safety: concrete 1.5, steel 1.15", "ULTIMATE LOAD COMBINATIONS",
       "UL = 1.5 (DL + LL)", "UL = 1.5 (DL + QL) or (0.9 DL + 1.5 QL)", "UL = 1.2 (LL + QL + DL)"});
  lines(texts, 5160, 2760, 4680,
        {"Partial factor of safety: concrete 1.0, steel 1.0", "SERVICE  LOAD COMBINATIONS",
         "SL = 1.0 (DL + LL)", "SL = 1.0 (DL + QL)", "SL = (1.0 DL) + (0.8 LL) + (0.8 QL)"});

  // The frame of the concrete design curve.
  sketch.box(9720, 120, 5415, 5040, kHeading);
  texts.add(9840, 180, "Design curve for concrete", kHeading, true);
  texts.add(12480, 180, "Design strength = (0.67Fck)/1.5");
  texts.add(10440, 510, "FCK N/MM2");
  sketch.line(10080, 4440, 10080, 840, ui::vbBlack, 2);
  for (double y = 4440; y >= 840; y -= 600) sketch.line(9960, y, 10080, y);
  texts.add(9780, 4380, "0.0");
  texts.add(9840, 780, "30");
  texts.add(9780, 2400, "stress");
  sketch.arrow(9900, 2700, 9900, 2280);
  sketch.line(10080, 4440, 14280, 4440, ui::vbBlack, 2);
  for (double x : {11280.0, 12480.0, 13680.0, 14280.0}) sketch.line(x, 4440, x, 4560);
  texts.add(12240, 4560, "0.002");
  texts.add(14040, 4560, "0.0035");
  texts.add(10800, 4560, "strain");
  sketch.arrow(11280, 4680, 11640, 4680);
  sketch.line(10080, 4920, 14280, 4920);
  sketch.line(12480, 4800, 12480, 5040);
  texts.add(10800, 4860, "( 4 / 7) Xu");
  texts.add(13080, 4860, "( 3 / 7) Xu");
  for (ui::Label* l : {&Label5, &Label6}) {
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->setVisible(false);
  }

  // Tension failure of a flexural member.
  lines(texts, 9840, 5400, 5280,
        {"FOR TENSION FAILURE IN FLEXURE MEMBER THE FOLLOWING CONDITION HAS TO BE SATISFIED",
         "Strain in concrete = 0.0035",
         "Strain in tensile steel >= ( 0.002 +( ( 0.87 FY ) / 200000))",
         "Distance of N.A< Bal. N.A from compression face",
         "Xu-Bal / d = 0.0035 / (0.0055 + ( 0.87 Fy / Es))", "Es = 200000 N/MM2"},
        kNote);

  // The design stresses of Fe 415 and Fe 500 at the SP 16 strains.
  texts.add(120, 4440, " DESIGN STRESSES @ SPECIFIED STRAIN FOR 1) Fe 415  2) Fe 500", kHeading,
            true);
  const char* rows[][4] = {{"STRAIN", "STRESS (MPA)", "STRAIN", "STRESS (MPA)"},
                           {"0.00000", "0.0", "0.00000", "0.0"},
                           {"0.00144", "288.7", "0.00174", "347.8"},
                           {"0.00163", "306.7", "0.00195", "369.6"},
                           {"0.00192", "324.8", "0.00226", "391.3"},
                           {"0.00241", "342.8", "0.00277", "413.0"},
                           {"0.00276", "351.8", "0.00312", "423.9"},
                           {">=0.00380", "361.05", ">=0.00417", "435.0"}};
  texts.add(120, 4740, "Fe 415", kNote, true);
  texts.add(2520, 4740, "Fe 500", kNote, true);
  for (int r = 0; r < 8; ++r) {
    double y = 5040 + r * 300;
    for (int c = 0; c < 4; ++c) texts.add(120 + c * 1200, y, rows[r][c]);
    sketch.line(120, y + 285, 4800, y + 285, kGrid);
  }
  // The design diagram of Fe 250.
  texts.add(5160, 4440, "STRESS - STRAIN DIA. FOR Fe 250", kHeading, true);
  texts.add(5160, 4740, "Design curve FY = ( 250 / 1.15 ) = 217.5 MPA");
  const double ox = 5640, oy = 8760;
  for (double x = ox; x <= ox + 3600; x += 120) sketch.line(x, oy - 3000, x, oy, kGrid);
  for (double y = oy; y >= oy - 3000; y -= 120) sketch.line(ox, y, ox + 3600, y, kGrid);
  sketch.line(ox, oy, ox + 0.0010875 * 600000, oy - 217.5 * 12, kRed, 2);
  sketch.line(ox + 0.0010875 * 600000, oy - 217.5 * 12, ox + 0.0058 * 600000, oy - 217.5 * 12, kRed,
              2);
  sketch.line(ox + 0.0010875 * 600000, oy - 217.5 * 12, ox + 0.0010875 * 600000, oy, kRed);
  texts.add(ox - 120, oy + 60, "0.0");
  texts.add(ox + 1080, oy + 60, "0.002");
  texts.add(ox + 3480, oy + 60, "0.006");
  texts.add(ox - 480, oy - 3060, "250");
  texts.wrap(5160, oy + 360, 4440, "When strain in Fe 250 >= 0.0010875  stress = 217.5 N/MM2");
  texts.add(10080, 9780, "Always use Tab key to enter data in the Text box", kRed);
}

void LSMFRM::Form_Load() {
  Label5.setVisible(false);
  Label6.setVisible(false);
  std::fill(pointStrain.begin(), pointStrain.end(), 0);
  std::fill(pointStress.begin(), pointStress.end(), 0);
  strainCounter = 0;
  loadProgramIcon();
}

void LSMFRM::Command1_Click() {
  Cls();
  Label5.setVisible(true);
  Label6.setVisible(true);
  if (Text1.text().empty()) {
    ui::MsgBox(kGiveFck);
    Text1.setFocus();
  } else {
    members::Results none;
    if (!members::runCalculation(none, [this] { fck = members::sizeIn(Text1, "FCK N/MM2"); })) {
      Text1.setFocus();
      return;
    }
    for (int i = 0; i <= 69; ++i) {
      strainCounter = strainCounter + 0.00005;
      pointStrain[i] = strainCounter;
      pointStress[i] = columns::concreteDesignStress(strainCounter, fck);
    }
    auto x = [this](int i) { return pointStrain[i] * 120 / 0.0001 + 10080; };
    auto y = [this](int i) { return 4440 - pointStress[i] * 120; };
    Line(10080, 4440, x(0), y(0), 255);
    for (int i = 0; i <= 68; ++i) Line(x(i), y(i), x(i + 1), y(i + 1), 255);
    const double s = pointStress[68];
    Line(0.24 / 0.0001 + 10080, 4440, 0.24 / 0.0001 + 10080, 4440 - 120 * s, 255);
    Line(0.42 / 0.0001 + 10080, 4440, 0.42 / 0.0001 + 10080, 4440 - 120 * s, 255);
    const double ax = 12532.8, bottom = 4440 - 60 * s;
    Line(ax, bottom, ax, 4440 - 120 * s - 500, 65280);
    Line(ax, bottom, ax - 120, bottom - 120, 65280);
    Line(ax, bottom, ax + 120, bottom - 120, 65280);
    Label5.setTop(bottom);
    Label6.move(ax, 4440 - 120 * s - 620);
  }
  // The next drawing starts again from strain 0.
  std::fill(pointStrain.begin(), pointStrain.end(), 0);
  std::fill(pointStress.begin(), pointStress.end(), 0);
  strainCounter = 0;
}

// ---- axially loaded column ------------------------------------------------------------------

AXIALCOLUMNTHEORYFRM::AXIALCOLUMNTHEORYFRM()
    : ui::Form("AXIALCOLUMNTHEORYFRM"),
      Text1(*this, "Text1", {2520, 120, 975, 285}),
      Text2(*this, "Text2", {2520, 480, 975, 285}),
      Text3(*this, "Text3", {2520, 840, 975, 285}),
      Text4(*this, "Text4", {8280, 120, 1455, 285}),
      Text5(*this, "Text5", {11280, 120, 1455, 285}),
      Command1(*this, "Command1", {120, 9960, 1455, 375}, "DRAW GRAPH"),
      Command2(*this, "Command2", {1680, 9960, 1455, 375}, "REFRESH"),
      texts(*this),
      sketch(*this) {
  setCaption("BASIC FUNDAMENTAL FOR AXIAL COLUMN");
  setClientSize(15255, 10560);
  setWindowState(ui::WindowState::Maximized);
  layout();
  Command1.Click = [this] { drawGraph(); };
  Command2.Click = [this] {
    Cls();
    reset();
    Text1.setFocus();
  };
}

void AXIALCOLUMNTHEORYFRM::layout() {
  texts.add(120, 150, "FY IN N / MM2");
  texts.add(120, 510, "FCK IN N / MM2");
  texts.add(120, 870, "ASSUMED % OF STEEL");
  texts.add(7200, 150, "Ag IN M2");
  texts.add(10200, 150, "Pu IN KN");
  Text4.setLocked(true);
  Text5.setLocked(true);
  texts.add(120, 1320, "BASIC FUNDAMENTALS FOR PURELY AXIALLY LOADED COLUMNS", kHeading, true);
  sketch.box(600, 1800, 1200, 1800, kHeading, 2);
  texts.add(1080, 1560, "B");
  texts.add(1860, 2580, "D");
  lines(texts, 2040, 1800, 3240,
        {"e <= 0.05 * B", "e <= 0.05 * D", "e is greater of 1) Actual eccentricity",
         "2) Minimum eccentricity", " ex >(unsupported l/500) + (D/30)",
         " ey >(unsupported l/500) + (B/30)", ">= 20 mm  minimum"});
  lines(texts, 120, 4320, 5280,
        {"Maximum compressive strain under axial loading for the limit state of collapse = 0.002",
         "strain = 0.002 @ the whole c/s",
         "Stresses at that strain: concrete 0.447 FCK, Fe 250 0.87 FY, Fe 415 and Fe 500 0.75 FY",
         "Maxi compressive load Puz = (0.447*FCK*Ag)+(0.75*FY*Asc)",
         "Ag = gross area of the section, Asc = total longitudinal steel",
         "Puz is reduced by about 10 % for the ultimate axial load capacity:",
         "Pu  = (0.4*FCK*Ag)+(0.67*FY*Asc)"},
        kNote);
  texts.add(120, 9600, "ALWAYS USE TAB-KEY TO FILL THE DATA IN TEXT BOX", kRed);
  // The graph frame: Ag across to 1.2 m2, Pu up to 3500 kN, grid every 1200 twips.
  for (double x = 6840; x <= 12840; x += 1200) sketch.line(x, 960, x, 9360, kGrid);
  for (double y = 8160; y >= 960; y -= 1200) sketch.line(5640, y, 12840, y, kGrid);
  sketch.line(5640, 9360, 12840, 9360, ui::vbBlack, 2);
  sketch.line(5640, 9360, 5640, 960, ui::vbBlack, 2);
  for (double x = 6840; x <= 12840; x += 1200) sketch.line(x, 9360, x, 9480);
  for (double y = 8160; y >= 960; y -= 1200) sketch.line(5520, y, 5640, y);
  texts.add(6660, 9480, "0.2");
  texts.add(12660, 9480, "1.2");
  texts.add(9000, 9720, "Ag in M2", kHeading, true);
  sketch.arrow(10200, 9840, 10800, 9840);
  texts.add(5100, 8040, "500");
  texts.add(4980, 840, "3500");
  texts.add(4560, 4800, "Pu in KN", kHeading, true);
  sketch.arrow(4920, 4560, 4920, 3960);
}

void AXIALCOLUMNTHEORYFRM::reset() {
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5}) t->setText("");
  drawn = false;
  areaSum = 0;
  std::fill(pointAg.begin(), pointAg.end(), 0);
  std::fill(pointPu.begin(), pointPu.end(), 0);
}

void AXIALCOLUMNTHEORYFRM::Form_Load() {
  reset();
  loadProgramIcon();
}

void AXIALCOLUMNTHEORYFRM::drawPoints() {
  for (int i = 0; i <= 118; ++i) {
    if (!(pointPu[i] <= 3500)) continue;
    Line(pointAg[i] * 120 / 0.02 + 5640, 9360 - pointPu[i] * 120 / 50,
         pointAg[i + 1] * 120 / 0.02 + 5640, 9360 - pointPu[i + 1] * 120 / 50, ui::vbBlue);
  }
}

void AXIALCOLUMNTHEORYFRM::drawGraph() {
  // The points by repeated addition of 0.01 m2; the last graph is the one the read-out redraws.
  members::Results none;
  if (!members::runCalculation(none, [this] {
        fy = members::sizeIn(Text1, "FY IN N / MM2");
        fck = members::sizeIn(Text2, "FCK IN N / MM2");
        // A column without steel is a graph of the concrete alone.
        steelPercent = members::optionalIn(Text3, "ASSUMED % OF STEEL");
      })) {
    // No graph of the column before is left to be read beside the message.
    Cls();
    drawn = false;
    Text4.setText("");
    Text5.setText("");
    return;
  }
  pointAg[0] = pointPu[0] = 0;
  areaSum = 0;
  for (int i = 1; i <= 119; ++i) {
    areaSum = areaSum + 0.01;
    pointAg[i] = areaSum;
    pointPu[i] =
        (areaSum * 1000000 * steelPercent / 100 * 0.67 * fy + areaSum * 1000000 * 0.4 * fck) / 1000;
  }
  drawPoints();
  drawn = true;
}

void AXIALCOLUMNTHEORYFRM::Form_MouseMove(int, int, float x, float y) {
  if (!drawn) return;
  if (x > 5640 && x <= 12840 && y > 960 && y < 9360) {
    Cls();
    drawPoints();
    Line(x, y, 5640, y, kGreen);
    Line(x, y, x, 9360, kGreen);
    Text4.setText(runtime::CStr((x - 5640) * 0.02 / 120));
    Text5.setText(runtime::CStr(static_cast<runtime::Single>((9360 - y) * 50 / 120)));
  } else {
    Text4.setText("");
    Text5.setText("");
  }
}

// ---- uniaxial column ------------------------------------------------------------------------

UNIAXIALCOLUMNFRM::UNIAXIALCOLUMNFRM()
    : ui::Form("UNIAXIALCOLUMNFRM"),
      Text1(*this, "Text1", {1560, 7560, 975, 285}),
      Text2(*this, "Text2", {1560, 7920, 975, 285}),
      Text3(*this, "Text3", {1560, 8280, 975, 285}),
      Command1(*this, "Command1", {120, 9240, 1455, 375}, "DRAW GRAPH"),
      Command2(*this, "Command2", {1680, 9240, 1455, 375}, "REFRESH"),
      Command3(*this, "Command3", {10080, 120, 3975, 375}, "3D VIEW OF STRESS - STRAIN DIAGRAM"),
      texts(*this),
      sketch(*this) {
  setCaption("BASIC FUNDAMENTAL FOR UNIAXIAL COLUMN");
  setClientSize(15255, 10560);
  setWindowState(ui::WindowState::Maximized);
  layout();
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] {
    Cls();
    reset();
    Text1.setFocus();
  };
  Command3.Click = [this] { ui::forms().show("COLSTRESSSTRAINFRM", ui::vbModal, this); };
}

void UNIAXIALCOLUMNFRM::layout() {
  texts.add(120, 120, "When N.A falls with in C/S of column", kHeading, true);
  sketch.box(240, 480, 2400, 1200, kHeading, 2);
  for (double x : {600.0, 1440.0, 2280.0}) {
    sketch.dot(x - 60, 600, 120, kRed);
    sketch.dot(x - 60, 1440, 120, kRed);
  }
  texts.add(240, 1740, "Steel in layer-1   Steel in layer-2   Steel in layer-3");
  lines(texts, 2880, 480, 7080,
        {"Strain 0.0035 at the compressed face, Es1 to Es3 at the layers, (0.0035*(D-Xu)) at "
         "the other face; stress block 0.447FCK over 3/7 * Xu and 4/7 * Xu, Fcc at 0.416Xu",
         "Fcc = (0.362 * FCK * Xu * B)",
         "Fst1 = [( FY  -  (0.447 * FCK)] * Area of steel in layer-1  where stress <= 0.87FY",
         "Fst2 = [(FY  -  (0.447 * FCK)] * Area of steel in layer-2   where stress <= 0.87FY",
         "Fst3 = FY  * Area of steel in layer-3   where stress <= 0.87FY",
         "Pultimate = Fcc + Fst1 + Fst2 + Fst3",
         "Above FY has to be found for corresponding strain from stress strain diagram for steel",
         "For Fe - 250 when strain >= 0.0010875   then stress = 0.87 * FY",
         "For Fe - 415 when strain >= 0.0038100   then stress = 0.87 * FY",
         "For Fe - 500 when strain >= 0.0041750   then stress = 0.87 * FY"});
  texts.add(120, 4080, "When N.A falls outside C/S of column", kHeading, true);
  lines(texts, 120, 4380, 9960,
        {"Strain 0.0035 - (0.75 * Eu) at the compressed face, pivot at 3/7 D with 0.002, Eu at "
         "the other face; the parabolic part of the block over 4/7 D",
         "g = (0.571428 D / (Xu - 0.428571 D))^2;  Area of stress block =  (0.447*FCK*D)  less "
         "g * 0.447 FCK * (0.571428 D) / 3",
         "Fcc = X * FCK * B * D,  X = 0.447 (1 - ((4 * g) / 21))",
         "Taking Moments @ highly compressed face: Fcc J = 0.447 FCK D D B / 2 - (4 g D B 0.447 "
         "fck) / 21 * (3/7 D + 3/4 * 4/7 D)",
         "J =  (0.5 - ((8 * g)/49)) * (D / (1 - ((4 * g)/21))) "});
  texts.add(120, 7590, "Depth D in MM");
  texts.add(120, 7950, "Width B in MM");
  texts.add(120, 8310, "FCK in N / MM2");
  texts.add(120, 8760, "Use Tab-key to fill the data in text box", kRed);
  texts.wrap(120, 9720, 4440, "Red graph shows  --> Fcc / B (varing from 0 to 25000)", kRed);
  texts.wrap(120, 10080, 4440, "Blue graph --> Factor K = J / D   ( varing from 0 to 0.5)", kBlue);
  // The graph frame: xu across to 4000 mm, one axis up for both curves.
  for (double x = 5400; x <= 9600; x += 600) sketch.line(x, 7080, x, 10080, kGrid);
  for (double y = 9480; y >= 7080; y -= 600) sketch.line(4800, y, 9600, y, kGrid);
  sketch.line(4800, 10080, 9600, 10080, ui::vbBlack, 2);
  sketch.line(4800, 10080, 4800, 7080, ui::vbBlack, 2);
  for (double x = 6000; x <= 9600; x += 1200) sketch.line(x, 10080, x, 10200);
  for (double y = 9480; y >= 7080; y -= 600) sketch.line(4680, y, 4800, y);
  texts.add(5820, 10200, "1000");
  texts.add(9420, 10200, "4000");
  texts.add(9720, 9900, "Distance of N.A from comp. face in MM", kHeading);
  texts.add(4260, 9360, "5000", kRed);
  texts.add(4140, 6960, "25000", kRed);
  texts.add(9720, 9360, "0.1", kBlue);
  texts.add(9720, 6960, "0.5", kBlue);
}

void UNIAXIALCOLUMNFRM::reset() {
  for (ui::TextBox* t : {&Text1, &Text2, &Text3}) t->setText("");
  std::fill(pointXu.begin(), pointXu.end(), 0);
  std::fill(pointForce.begin(), pointForce.end(), 0);
  std::fill(pointLever.begin(), pointLever.end(), 0);
  depthSum = 0;
}

void UNIAXIALCOLUMNFRM::Form_Load() {
  reset();
  loadProgramIcon();
}

void UNIAXIALCOLUMNFRM::Command1_Click() {
  members::Results none;
  if (!members::runCalculation(none, [this] {
        depth = members::sizeIn(Text1, "Depth D in MM");
        fck = members::sizeIn(Text3, "FCK in N / MM2");
      }))
    return;
  pointXu[0] = pointForce[0] = pointLever[0] = 0;
  depthSum = 0;
  for (int i = 1; i <= 4000; ++i) {
    depthSum = depthSum + 1;
    columns::BlockResultant r = columns::stressBlockResultant(fck, 1, depth, depthSum);
    pointXu[i] = depthSum;
    pointForce[i] = r.force;
    pointLever[i] = r.depth / depth;
  }
  auto x = [this](int i) { return pointXu[i] * 120 / 100 + 4800; };
  for (int i = 0; i <= 3999; ++i)
    Line(x(i), 10080 - pointForce[i] * 120 / 1000, x(i + 1), 10080 - pointForce[i + 1] * 120 / 1000,
         kRed);
  for (int i = 0; i <= 3999; ++i)
    Line(x(i), 10080 - pointLever[i] * 120 / 0.02, x(i + 1), 10080 - pointLever[i + 1] * 120 / 0.02,
         ui::vbBlue);
}

}  // namespace kvt
