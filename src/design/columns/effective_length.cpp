#include "design/columns/effective_length.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/file_function.h"
#include "design/members/calc_support.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kOrange = ui::RGB(255, 128, 0);
constexpr ui::Color kHeading = ui::RGB(0, 0, 192);
constexpr ui::Color kGreen = ui::RGB(0, 128, 0);
constexpr ui::Color kPanel = ui::RGB(192, 224, 255);

// The Le/L of the numbered curves of each chart.
constexpr double kNoSwayCurves[] = {0.52, 0.55, 0.575, 0.60, 0.625, 0.65, 0.675,
                                    0.70, 0.75, 0.80,  0.85, 0.90,  0.95, 1.0};
constexpr double kSwayCurves[] = {1.05, 1.10, 1.15, 1.20, 1.3, 1.4, 1.5,
                                  1.6,  1.7,  1.8,  1.9,  2.0, 2.5, 3.0};
const char* const kNoSwayLegend[] = {"curve1=0.52",  "curve2=0.55",  "curve3=0.575", "curve4=0.60",
                                     "curve5=0.625", "curve6=0.65",  "curve7=0.675", "curve8=0.70",
                                     "curve9=0.75",  "curve10=0.80", "curve11=0.85", "curve12=0.90",
                                     "curve13=0.95", "curve14=1.0"};
const char* const kSwayLegend[] = {"curve1=1.05", "curve2=1.10", "curve3=1.15", "curve4=1.20",
                                   "curve5=1.3",  "curve6=1.4",  "curve7=1.5",  "curve8=1.6",
                                   "curve9=1.7",  "curve10=1.8", "curve11=1.9", "curve12=2.0",
                                   "curve13=2.5", "curve14=3.0"};

std::string legend(const char* const (&entries)[14]) {
  std::string s = "Le/L on ";
  for (int i = 0; i < 14; ++i) s += std::string(i ? "          " : "") + entries[i];
  return s;
}

// Chart co-ordinates: Kb across from x 600, Kt up from y 6840, 6000 twips to the unit.
double chartX(double kb) {
  return 600 + 6000 * kb;
}
double chartY(double kt) {
  return 6840 - 6000 * kt;
}

}  // namespace

double EFFLENGTHFRM::effectiveLengthRatio(bool sway, double kt, double kb) {
  // The charts' curves, as the code's commentary gives them in closed form.
  if (!sway)
    return (1 + 0.145 * (kt + kb) - 0.265 * kt * kb) / (2 - 0.364 * (kt + kb) - 0.247 * kt * kb);
  double below = 1 - 0.8 * (kt + kb) + 0.6 * kt * kb;
  if (below <= 0) return INFINITY;
  return std::sqrt((1 - 0.2 * (kt + kb) - 0.12 * kt * kb) / below);
}

EFFLENGTHFRM::EFFLENGTHFRM()
    : ui::Form("EFFLENGTHFRM"),
      Text1(*this, "Text1", {11880, 2280, 615, 285}),
      Text2(*this, "Text2", {12960, 2280, 615, 285}),
      Text3(*this, "Text3", {14400, 2280, 615, 285}),
      Text4(*this, "Text4", {8760, 3240, 615, 285}),
      Text5(*this, "Text5", {9840, 3240, 615, 285}),
      Text6(*this, "Text6", {12960, 3240, 615, 285}),
      Text7(*this, "Text7", {14040, 3240, 615, 285}),
      Text8(*this, "Text8", {11880, 4560, 615, 285}),
      Text9(*this, "Text9", {12960, 4560, 615, 285}),
      Text10(*this, "Text10", {14400, 4560, 615, 285}),
      Text11(*this, "Text11", {8760, 5880, 615, 285}),
      Text12(*this, "Text12", {9840, 5880, 615, 285}),
      Text13(*this, "Text13", {12960, 5880, 615, 285}),
      Text14(*this, "Text14", {14040, 5880, 615, 285}),
      Text15(*this, "Text15", {11880, 7080, 615, 285}),
      Text16(*this, "Text16", {12960, 7080, 615, 285}),
      Text17(*this, "Text17", {14400, 7080, 615, 285}),
      Text18(*this, "Text18", {9600, 7800, 855, 285}),
      Text19(*this, "Text19", {13200, 7800, 855, 285}),
      Text20(*this, "Text20", {1200, 7440, 1095, 285}),
      Text21(*this, "Text21", {1200, 7800, 1095, 285}),
      Option1(*this, "Option1", {8400, 120, 2175, 255}, "Frame with no Sway"),
      Option2(*this, "Option2", {8400, 480, 2175, 255}, "Frame with Sway"),
      Command1(*this, "Command1", {3480, 7440, 1455, 375}, "CALCULATE"),
      Command5(*this, "Command5", {10680, 90, 1095, 315}, "Defination"),
      Command6(*this, "Command6", {10680, 450, 1095, 315}, "Defination"),
      Command4(*this, "Command4", {14400, 8640, 735, 315}, "NOTE"),
      Command2(*this, "Command2", {7320, 9960, 735, 315}, "NOTE"),
      Command7(*this, "Command7", {14400, 8160, 735, 315}, "NOTE"),
      Command3(*this, "Command3", {5040, 7440, 2295, 375}, "UNSUPPORTED LENGTH"),
      Label11(*this, "Label11", {6720, 3360, 1560, 3000}, legend(kNoSwayLegend)),
      Label6(*this, "Label6", {6720, 3360, 1560, 3000}, legend(kSwayLegend)),
      markNoSway(*this, "Label12", {6720, 600, 375, 255}, "1.0"),
      mark101(*this, "Label13", {720, 6360, 495, 255}, "1.01"),
      mark2(*this, "Label14", {4920, 2280, 375, 255}, "2.0"),
      mark3(*this, "Label15", {6120, 1560, 375, 255}, "3.0"),
      markInfinity(*this, "Label16", {6600, 360, 735, 255}, "Infinity"),
      Shape20(*this, "Shape20", {14520, 240, 135, 135}, 3),
      texts(*this),
      sketch(*this) {
  setCaption(
      "GRAPH FOR CALCULATION OF EFFECTIVE LENGTH OF COLUMN FOR FRAME WITH/WITHOUT SWAY.( "
      "RECTANGULAR SECTION). AS PER IS-456 : 2000");
  setClientSize(15255, 10560);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  layout();
  Option1.Click = [this] { choose(1); };
  Option2.Click = [this] { choose(2); };
  Command1.Click = [this] { Command1_Click(); };
  auto page = [this](const char* name) {
    ui::forms().show(name, ui::vbModal, this);
    Text1.setFocus();
  };
  Command5.Click = [this] {
    ui::MsgBox(
        "BRACED COLUMN :- A braced column is one which is not subjected to sidesway, i.e there is "
        "no significant relative lateral displacement between the top and bottom ends of the "
        "column. According to code column with Q-stability index <= 0.04 may be considered as "
        "braced column");
    Text1.setFocus();
  };
  Command6.Click = [this] {
    ui::MsgBox(
        "UNBRACED COLUMN :- A unbraced column is one which is subjected to sidesway(lateral "
        "drift), i.e there is significant lateral displacement between the top and bottom ends "
        "of the column. According to code column with Q-stability index > 0.04 will be "
        "considered as unbraced column. Usually this lateral drift may occur due to action of "
        "lateral loads or gravity loads which are not symmetric or the frame is not symmetric.");
    Text1.setFocus();
  };
  Command4.Click = [page] { page("BRACEDFRM"); };
  Command2.Click = [page] { page("BEAMSTIFFFRM"); };
  Command7.Click = [page] { page("colorientationfrm"); };
  Command3.Click = [page] { page("UNSUPPORTEDLENGTHFRM"); };
}

void EFFLENGTHFRM::layout() {
  // The chart's frame, dotted orange grid and axis texts.
  sketch.box(600, 840, 6005, 6015);
  for (double x = 1200; x <= 6000; x += 600)
    sketch.line(x, 840, x, 6840, kOrange).setBorderStyle(3);
  for (double y = 1440; y <= 6240; y += 600)
    sketch.line(600, y, 6600, y, kOrange).setBorderStyle(3);
  texts.add(540, 6900, "0");
  texts.add(240, 780, "1.0");
  texts.add(6480, 6900, "1.0");
  texts.add(120, 3720, "Kt", kHeading, true);
  texts.add(3480, 6900, "Kb", kHeading, true);
  texts.add(360, 7140, "Fixed");
  texts.add(0, 480, "Hinged");
  texts.add(6240, 7140, "Hinged");
  for (ui::Label* l : {&Label11, &Label6}) {
    l->setWordWrap(true);
    l->setBackStyle(0);
    l->setForeColor(kRed);
  }
  for (ui::Label* l : {&markNoSway, &mark101, &mark2, &mark3, &markInfinity}) {
    l->setBackStyle(0);
    l->setForeColor(kRed);
    l->setAutoSize(true);
  }
  Shape20.setFillStyle(0);
  Shape20.setFillColor(kRed);
  Shape20.setBorderColor(kRed);

  // Results and definitions under the chart.
  texts.add(360, 7470, "Kt  =", kHeading, true);
  texts.add(360, 7830, "Kb  =", kHeading, true);
  Text20.setLocked(true);
  Text21.setLocked(true);
  double y = 8220;
  for (const char* t : {"Above red dot shows the graphical representation of Kt and Kb.",
                        "K = Stiffness of the considered column     i.e   ( I / L )",
                        "Ku = Stiffness of the column above the considered column",
                        "Kcb = Stiffness of the column below the considered column",
                        "Kbt = Sum of the stiffness of the beams @ top of considered column",
                        "Kbb = Sum of the stiffness of the beams @ bottom of considered column"}) {
    y += texts.wrap(120, y, 7080, t).height();
  }
  // The formula panel.
  for (auto [x, title, f] : {std::tuple{120.0, "For Braced Columns", "0.5"},
                             std::tuple{3720.0, "For Unbraced Columns", "1.5"}}) {
    ui::Shape& panel = sketch.box(x, 9600, 3480, 900, kPanel);
    panel.setFillStyle(0);
    panel.setFillColor(kPanel);
    texts.add(x + 120, 9630, title, kHeading, true);
    texts.add(x + 120, 9900, std::string("Kt = (K + Ku) / (K + Ku + (Kbt * ") + f + "))");
    texts.add(x + 120, 10170, std::string("Kb = (K + Kcb) / (K + Kcb + (Kbb * ") + f + "))");
  }

  // The input area: notes, the stability index and the diagram of the joint's members.
  texts.wrap(11880, 120, 3300, "Height is  c/c distance between top and bottom slab.");
  texts.wrap(11880, 600, 3300,
             "Unsupported length is clear distance between slab and shallower beam falling on "
             "column in direction considered.");
  texts.add(8400, 1200, "All dimension in M", kRed, true);
  sketch.line(11220, 1680, 11220, 7560, kHeading, 3);  // the column line
  sketch.line(8520, 3720, 15000, 3720, kHeading, 3);   // beams at the top joint
  sketch.line(8520, 6360, 15000, 6360, kHeading, 3);   // beams at the bottom joint
  sketch.line(10980, 3720, 10980, 6360, kGreen, 2);    // the height of the column
  texts.add(10380, 4920, "Height", kGreen);
  texts.add(11640, 1800, "Column", kHeading, true);
  texts.add(11640, 4200, "Column", kHeading, true);
  texts.add(11640, 6600, "Column", kHeading, true);
  auto pairs = [&](std::initializer_list<std::pair<ui::TextBox*, const char*>> rows) {
    for (auto [box, caption] : rows) texts.add(box->left() - 480, box->top() + 30, caption);
  };
  pairs({{&Text1, "Bu"},
         {&Text2, "Du"},
         {&Text4, "Bt"},
         {&Text5, "Dt"},
         {&Text6, "Bt"},
         {&Text7, "Dt"},
         {&Text8, "B"},
         {&Text9, "D"},
         {&Text11, "Bb"},
         {&Text12, "Db"},
         {&Text13, "Bb"},
         {&Text14, "Db"},
         {&Text15, "Bb"},
         {&Text16, "Db"}});
  for (ui::TextBox* h : {&Text3, &Text10, &Text17}) texts.add(13620, h->top() + 30, " Height");
  texts.add(8400, 7830, "Beamlength");
  texts.add(12000, 7830, "Beamlength");
  texts.add(8400, 8400, "Q = ", kHeading, true);
  texts.add(8880, 8280, "Pu * DELTA");
  sketch.line(8880, 8520, 9960, 8520);
  texts.add(8880, 8550, "Hu * h ");
  y = 8880;
  for (const char* t : {"Pu = All Pu on columns in storey", "DELTA =  lateral deflection",
                        "Hu = total lateral force in storey"}) {
    texts.add(8400, y, t);
    y += 240;
  }
  y = 8880;
  for (const char* t :
       {"h = height of storey", "If Q<=0.04 column is braced", "If Q>0.04 column is unbraced"}) {
    texts.add(11640, y, t);
    y += 240;
  }
  texts.add(8400, 10260, "Use Tab Key To Fill The Values In Textbox.", kRed);
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,   &Text7,
           &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13,  &Text14,
           &Text15, &Text16, &Text17, &Text18, &Text19, &Command1})
    c->setTabIndex(tab++);
}

void EFFLENGTHFRM::Form_Load() {
  Shape20.setVisible(false);
  for (ui::Label* l : {&Label11, &Label6, &markNoSway, &mark101, &mark2, &mark3, &markInfinity})
    l->setVisible(false);
  frameType = 0;
  loadProgramIcon();
}

void EFFLENGTHFRM::drawChart(bool sway) {
  // Each curve of constant Le/L: for Kb across the chart, the Kt that gives it.
  Cls();
  const double* values = sway ? kSwayCurves : kNoSwayCurves;
  for (int c = 0; c < 14; ++c) {
    bool drawing = false;
    double px = 0, py = 0;
    for (int i = 0; i <= 200; ++i) {
      double kb = i / 200.0;
      double lo = 0, hi = 1;
      double at0 = effectiveLengthRatio(sway, 0, kb), at1 = effectiveLengthRatio(sway, 1, kb);
      if (!(values[c] >= at0 && values[c] <= at1)) {
        drawing = false;
        continue;
      }
      for (int k = 0; k < 40; ++k) {
        double mid = (lo + hi) / 2;
        (effectiveLengthRatio(sway, mid, kb) < values[c] ? lo : hi) = mid;
      }
      double x = chartX(kb), y = chartY((lo + hi) / 2);
      if (drawing) Line(px, py, x, y, kRed);
      px = x;
      py = y;
      drawing = true;
    }
  }
}

void EFFLENGTHFRM::choose(int type) {
  frameType = type;
  const bool sway = type == 2;
  Label11.setVisible(!sway);
  markNoSway.setVisible(!sway);
  for (ui::Label* l : {&Label6, &mark101, &mark2, &mark3, &markInfinity}) l->setVisible(sway);
  drawChart(sway);
}

void EFFLENGTHFRM::Command1_Click() {
  // A run refused part way leaves no factors, and no point on the chart, of the case before.
  members::Results factors({&Text20, &Text21});
  bool placed = false;
  members::runCalculation(factors, [&] {
    if (frameType == 0) {
      ui::MsgBox("Please select the option");
      return;
    }
    // A member that does not exist is entered as zeros: its length becomes 1E-24, so that its
    // stiffness is 0.
    struct Guard {
      ui::TextBox* box;
      const char* caption;
    };
    for (Guard g : {Guard{&Text3, "Height of the column above"},
                    Guard{&Text18, "Beamlength of the left beams"},
                    Guard{&Text17, "Height of the column below"},
                    Guard{&Text19, "Beamlength of the right beams"}}) {
      const std::string& text = g.box->text();
      if (text.find_first_not_of(" \t") == std::string::npos) {
        ui::MsgBox(std::string("Please give the ") + g.caption + " in M (0 when there is none).");
        return;
      }
      double length = 0;
      if (!ui::readBox(*g.box, g.caption, length, ui::Need::AnySign, ui::Blank::Refused,
                       "the length in M (0 when there is none)"))
        return;
      if (length == 0) g.box->setText(runtime::CStr(1E-24));
    }
    using members::boxValue;
    // A negative size or length gives a stiffness of the wrong sign, and the factors then leave
    // the chart or are no number at all: the box is named.
    for (Guard g :
         {Guard{&Text1, "Bu"}, Guard{&Text2, "Du"}, Guard{&Text3, "Height (above)"},
          Guard{&Text4, "Bt (left)"}, Guard{&Text5, "Dt (left)"}, Guard{&Text6, "Bt (right)"},
          Guard{&Text7, "Dt (right)"}, Guard{&Text8, "B"}, Guard{&Text9, "D"},
          Guard{&Text10, "Height of the considered column"}, Guard{&Text11, "Bb (left)"},
          Guard{&Text12, "Db (left)"}, Guard{&Text13, "Bb (right)"}, Guard{&Text14, "Db (right)"},
          Guard{&Text15, "Bb (below)"}, Guard{&Text16, "Db (below)"},
          Guard{&Text17, "Height (below)"}, Guard{&Text18, "Beamlength (left)"},
          Guard{&Text19, "Beamlength (right)"}})
      if (!ui::valueServes(boxValue(*g.box), *g.box, g.caption, ui::Need::ZeroOrMore)) return;
    auto stiffness = [](const ui::TextBox& b, const ui::TextBox& d, const ui::TextBox& l) {
      double depth = boxValue(d);
      return boxValue(b) * depth * depth * depth / 12 / boxValue(l);
    };
    if (boxValue(Text10) == 0) {
      ui::MsgBox("Please give the Height of the considered column in M (above 0).");
      return;
    }
    // The considered column always exists: a width or depth of 0 has no stiffness to compare.
    if (!ui::valueServes(boxValue(Text8), Text8, "B") ||
        !ui::valueServes(boxValue(Text9), Text9, "D"))
      return;
    K = stiffness(Text8, Text9, Text10);
    Ku = stiffness(Text1, Text2, Text3);
    Kcb = stiffness(Text15, Text16, Text17);
    topBeams[0] = bottomBeams[0] = 0;
    topBeams[1] = stiffness(Text4, Text5, Text18);
    topBeams[2] = stiffness(Text6, Text7, Text19);
    bottomBeams[1] = stiffness(Text11, Text12, Text18);
    bottomBeams[2] = stiffness(Text13, Text14, Text19);
    Kbb = bottomBeams[0] + bottomBeams[1] + bottomBeams[2];
    Kbt = topBeams[0] + topBeams[1] + topBeams[2];
    const double f = frameType == 1 ? 0.5 : 1.5;
    if (K + Ku + f * Kbt == 0 || K + Kcb + f * Kbb == 0) {
      ui::MsgBox(
          "The column and the members at one of its ends have no stiffness: please give "
          "their widths and depths.");
      return;
    }
    Kt = (K + Ku) / (K + Ku + f * Kbt);
    Kb = (K + Kcb) / (K + Kcb + f * Kbb);
    if (!std::isfinite(Kt) || !std::isfinite(Kb)) {
      ui::MsgBox(
          "The sizes given are too large for the chart: please check the widths, depths "
          "and lengths.");
      return;
    }
    factors.show(Text20, FormatFixed4(Kt, 10));
    factors.show(Text21, FormatFixed4(Kb, 10));
    Shape20.move(static_cast<float>(Kb * 5 * 120 / 0.1 + 600),
                 static_cast<float>(6840 - Kt * 5 * 120 / 0.1));
    placed = true;
  });
  Shape20.setVisible(placed);
}

}  // namespace kvt
