#include "design/members/folded_stair.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/joint_places.h"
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

}  // namespace

FOLDEDSTAIRFRM::FOLDEDSTAIRFRM()
    : DesignForm("FOLDEDSTAIRFRM",
                 "FOLDED STAIRCASE(CANTILEVER TYPE OR LANDING SUPPORTED ON BOTH EDGES "
                 "PERPENDICULAR TO RISER)",
                 15240, 9960),
      Option1(*this, "Option1", {11640, 240, 1455, 255}, "Cantilever Type"),
      Option2(*this, "Option2", {13200, 240, 1935, 255}, "Side Edges supported"),
      Option3(*this, "Option3", {13200, 600, 1935, 255}, "Change option"),
      Command1(*this, "Command1", {13800, 9360, 1215, 375}, "FINISH"),
      Command2(*this, "Command2", {11400, 9360, 2295, 375}, "SPANNING OF STAIRCASE"),
      Command3(*this, "Command3", {3360, 2760, 495, 255}, "Note"),
      Command4(*this, "Command4", {360, 9360, 975, 375}, "Self weight"),
      Command5(*this, "Command5", {5280, 1680, 495, 255}, "Note"),
      Command6(*this, "Command6", {5400, 2280, 495, 255}, "Note"),
      Command7(*this, "Command7", {9120, 8400, 615, 255}, "Figure"),
      Command8(*this, "Command8", {11400, 9000, 3615, 360}, "REFRESH") {
  setBorderStyle(ui::BorderStyle::FixedSingle);
  const double tops[] = {840, 1200, 1560, 1920, 2280, 2760, 3240, 3720, 4080, 4440};
  const char* labels[] = {"Fy in N/MM2",
                          "Fck in N/MM2",
                          "Length of landing1 M",
                          "Length of going M",
                          "Length of landing2 M",
                          "Factored udl on L1 in KN/M2",
                          "Factored udl on going in KN/M2",
                          "Height of riser in MM",
                          "Thickness in MM",
                          "Width of landing1- M / Width of flight -M"};
  for (int n = 1; n <= 10; ++n) {
    text(240, tops[n - 1], 1740, labels[n - 1]);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{2040, tops[n - 1], 1215, 285});
    text_[n]->setTabIndex(n - 1);
  }
  word(9840, 840, "DESIGN OF TREAD--RISER UNIT", kNote, true);
  word(9840, 1920, "DESIGN OF LANDING SLAB", kNote, true);
  const std::pair<int, const char*> results[] = {
      {11, "MAIN STEEL(AST) REQUIRED IN MM2/M"},
      {12, "DISTRIBUTION STEEL(ASTmin) IN MM2"},
      {13, "MAIN STEEL PARALLEL TO RISER IN MM2/M"},
      {14, "REQUIRED THICKNESS OF LANDING IN MM"}};
  const double resultTops[] = {1200, 1560, 2280, 2760};
  for (int i = 0; i < 4; ++i) {
    int n = results[i].first;
    text(9840, resultTops[i], 3600, results[i].second);
    text_[n] = std::make_unique<ui::TextBox>(*this, "Text" + std::to_string(n),
                                             ui::Place{13560, resultTops[i], 1335, 285});
  }
  for (int n : {11, 12, 13}) text_[n]->setLocked(true);
  word(9840, 240, "Type of folded stair", kText, true);
  text(240, 120, 9000, "Always press enterkey after filling textbox to save the data", kNote,
       true);
  word(3360, 1440, " Dead weight= 25*(T+R)*TH           KN/M For cantilever type", kText);
  word(3360, 2040, " Dead weight=( 25*(T+R)*TH )/T    KN/M2  For Supported type", kText);
  text(3960, 2640, 5400,
       "Factored udl on landing and going for cantilever stair should be in KN/M.", kNote);
  word(3360, 3240, "Spacing=(Area of bar in mm*1000)/Ast.  (Spacing should be <200mm)", kText);
  word(3360, 3540, "Mini. dia 8mm bar @ each corner", kText);
  word(3360, 3840, "Dist. steel spacing not > 200mm", kText);
  text(3360, 4200, 6240,
       "Thickness: span/25 when simply supported, span/30 when continuous, usually limited to "
       "100 mm for appearance.",
       kText);
  // Under the landing sketch's note: beside the thickness it ran into the cantilever sketch.
  text(240, 7560, 4680,
       "Live loads:- 5.0 kN/m2 in general, 3.0 kN/m2 where overcrowding is unlikely; a "
       "concentrated live load of 1.3 kN at the free edge of each cantilever step; load factor "
       "1.5 on each load. For analysis take width = 1m and depth as assumed",
       kText);
  // The side-edges-supported section.
  line(240, 6480, 1440, 6480, kSketch, 2);
  double x = 1440, y = 6480;
  for (int i = 0; i < 5; ++i) {
    line(x, y, x, y - 300, kSketch, 2);
    line(x, y - 300, x + 480, y - 300, kSketch, 2);
    x += 480;
    y -= 300;
  }
  line(x, y, x + 1200, y, kSketch, 2);
  word(240, 6600, "LANDING1 (L1)", kText);
  word(2160, 6600, "GOING", kText);
  word(3480, 4860 + 1200, "LANDING2 (L2)", kText);
  word(1500, 6180, "Riser(R)", kText);
  word(1860, 5880, "Tread(T)", kText);
  word(240, 6240, "Thickness(TH)", kText);
  word(240, 6900, "Edge beam", kText);
  word(2160, 6900, "Side Edge beam support", kText);
  text(240, 7200, 4320, "Above drawn case is of landing supported on two edges.", kNote);
  // The cantilever stair.
  rect(5520, 5400, 240, 1440, kSketch);
  for (int i = 0; i < 4; ++i) rect(5760, 5460 + 360 * i, 1800, 240, kSketch);
  word(7680, 5460, "Main steel", kText);
  word(7680, 5760, "Nominal steel @ each corner of stirrup", kText);
  word(7680, 6060, "Width of Fligth", kText);
  word(7680, 6360, "w in KN/M", kText);
  word(5520, 5160, "Cantilever type folded strair", kNote, true);
  text(5040, 7080, 4560,
       "For the cantilever type the main steel is at the top corners of the stirrups, nominal 8 "
       "mm bars at each bottom corner, the stirrups act as distribution steel, and the anchorage "
       "of the top steel is generally 1.5 times the cantilever span.",
       kText);
  text(9840, 3360, 5280,
       "A regular waist-slab stair is analysed instead as a plane frame of three members "
       "(imaginary joints between members 1 and 2 and 2 and 3) and then designed with the "
       "waist-slab program of the launcher.",
       kText);
  line(10080, 5400, 11040, 5400, kSketch, 2);
  line(11040, 5400, 12480, 4440, kSketch, 2);
  line(12480, 4440, 13440, 4440, kSketch, 2);
  word(10200, 5460, "Member1", kText);
  word(11520, 5040, "Member2", kText);
  word(12600, 4200, "Member3", kText);
  word(11040, 5640, "Waist slab", kText);
  word(12000, 5640, "w in KN/M^2", kText);
  results_.setBoxes({text_[11].get(), text_[12].get(), text_[13].get()});

  double* values[] = {&fy,          &fck,       &landing1Length, &goingLength,
                      &landing2Length, &landingLoad, &goingLoad, &riserHeight,
                      &slabThickness, &stairWidth};
  for (int n = 1; n <= 10; ++n) {
    double* target = values[n - 1];
    Text(n).KeyPress = [this, n, target](int& k) {
      if (k != ui::vbKeyReturn) return;
      if (Text(n).text().empty()) {
        ui::MsgBox("Please Enter the value", ui::vbOKOnly);
        return;
      }
      *target = boxValue(Text(n));
      Text(n < 10 ? n + 1 : 10).setFocus();
    };
  }
  Option1.Click = [this] { stairType = 1; };
  Option2.Click = [this] { stairType = 2; };
  Option3.Click = [this] { stairType = 0; };
  Command1.Click = [this] { runCalculation(results_, [this] { finish(); }); };
  Command8.Click = [this] {
    for (int n = 1; n <= 14; ++n) Text(n).setText("");
    Text(1).setFocus();
    for (int n : {11, 12, 13}) Text(n).setLocked(true);
    stairType = 0;
  };
  Command3.Click = [this] {
    ui::MsgBox(
        "For side edges supported staircase give only u.d.l directly acting on landing , loads "
        "transmitted from going to landing is taken in account by the program",
        ui::vbOKOnly);
    Text(1).setFocus();
  };
  auto page = [this](ui::CommandButton& b, const char* name) {
    b.Click = [this, name] {
      ui::forms().show(name, ui::vbModal, this);
      Text(1).setFocus();
    };
  };
  page(Command2, "STAIRSPANFRM");
  page(Command4, "STAIRLOADFRM");
  page(Command5, "FOLDEDCANTIFRM");
  page(Command6, "FOLDEDSIMPLYFRM");
  page(Command7, "LOADFRM");
}

void FOLDEDSTAIRFRM::Form_Load() {
  for (int n : {11, 12, 13}) Text(n).setLocked(true);
  stairType = 0;
  loadIconQuietly();
}

double FOLDEDSTAIRFRM::depthCheck(double moment, const std::function<double()>& b,
                                  const std::function<double()>& d, double& dimension) {
  double k = divide(moment * 1000000, b() * d() * d());
  while (divide(4.598 * k, fck) > 1) {
    dimension += 10;
    k = divide(moment * 1000000, b() * d() * d());
  }
  return k;
}

double FOLDEDSTAIRFRM::steelRatio(double k) const {
  return divide(fck, 2 * fy) * (1 - Sqr(1 - divide(4.598 * k, fck)));
}

void FOLDEDSTAIRFRM::shearCheck(double& ast, double shear, double steelSection,
                                double shearSection) {
  double tv = divide(shear * 1000, shearSection);
  // No amount of steel raises the concrete's strength beyond its value at beta = 1.
  double tcMax = 0.85 * Sqr(0.8 * fck) * (Sqr(6) - 1) / 6;
  if (tv > tcMax)
    stopWith("The shear stress " + runtime::Format(tv, "0.000") + " N/mm2 exceeds " +
             runtime::Format(tcMax, "0.000") +
             " N/mm2, the most the concrete carries with any steel: increase the thickness "
             "(or the riser) or reduce the loads.");
  while (true) {
    double pt = divide(100 * ast, steelSection);
    double beta = divide(0.8 * fck, 6.89 * pt);
    if (beta < 1) beta = 1;
    double tc = 0.85 * Sqr(0.8 * fck) * (Sqr(1 + 5 * beta) - 1) / (6 * beta);
    if (!(tv > tc)) return;
    ast += 50;
  }
}

void FOLDEDSTAIRFRM::finish() {
  if (stairType == 0) {
    ui::MsgBox("please select the type of foldedstair", ui::vbOKOnly);
    return;
  }
  // What the boxes show now: a box left without its Enter, or emptied since, would otherwise be
  // designed with a value it does not show, or with 0. The landing may carry no load of its own.
  fy = sizeIn(Text(1), "Fy in N/MM2");
  fck = sizeIn(Text(2), "Fck in N/MM2");
  landing1Length = sizeIn(Text(3), "Length of landing1 M");
  if (stairType == 2) goingLength = sizeIn(Text(4), "Length of going M");
  landingLoad = optionalIn(Text(6), "Factored udl on L1 in KN/M2");
  goingLoad = sizeIn(Text(7), "Factored udl on going in KN/M2");
  if (stairType != 2) riserHeight = sizeIn(Text(8), "Height of riser in MM");
  slabThickness = sizeIn(Text(9), "Thickness in MM");
  stairWidth = sizeIn(Text(10), "Width of landing1- M / Width of flight -M");
  // The flight on side edges spans from the middle of landing 1 to the middle of landing 2 and
  // its statics take the two landings alike: a landing 2 of another length would be designed as
  // landing 1 with no word. Each length is good to half the last place it was typed to.
  if (stairType == 2) {
    if (Text(5).text().empty()) {
      landing2Length = landing1Length;
      Text(5).setText(num(landing1Length));
    } else {
      landing2Length = sizeIn(Text(5), "Length of landing2 M");
      auto rounding = [](const std::string& text) {
        return 0.5 * std::pow(10.0, -std::max(2, analysis::writtenPlaces(text)));
      };
      if (std::fabs(landing2Length - landing1Length) >
          rounding(Text(3).text()) + rounding(Text(5).text()) + 1e-9)
        stopWith("\"Length of landing2 M\" is " + num(landing2Length) +
                 " M where \"Length of landing1 M\" is " + num(landing1Length) +
                 " M: the flight supported on its side edges is designed with both landings "
                 "alike; give landing 2 as landing 1, the longer of the two for a design on the "
                 "safe side.");
    }
  }
  if (stairType == 2)
    sideEdgesSupported();
  else
    cantilever();
}

void FOLDEDSTAIRFRM::sideEdgesSupported() {
  const double l1 = landing1Length, g = goingLength, w1 = landingLoad, wg = goingLoad;
  const double b = stairWidth;
  double& th = slabThickness;
  auto width = [] { return 1000.0; };
  auto depth = [&th] { return th - 24; };
  double v = w1 * 0.5 * l1 * 0.5 + g * wg * 0.5;
  double m = (0.5 * g + 0.5 * l1) * v - (0.25 * l1 + 0.5 * g) * (0.25 * w1 * l1) -
             0.125 * wg * (g * g);
  double k = depthCheck(m, width, depth, th);
  Text(9).setText(num(th));
  double ast = steelRatio(k) * 1000 * depth();
  shearCheck(ast, v, 1000 * depth(), 1000 * depth());
  results_.show(Text(11), ast);
  double ad = 0.0012 * th * 1000;
  if (ad < 302) ad = 302;
  results_.show(Text(12), ad);
  double wl = divide(wg * g * 0.5 + w1 * l1, l1);
  double ml = b * (wl * b) / 8;
  if (ml == 0) {
    results_.show(Text(13), 0);
    return;
  }
  k = depthCheck(ml, width, depth, th);
  ast = steelRatio(k) * 1000 * depth();
  shearCheck(ast, (wg * g * 0.5 + w1) * b * 0.5, 1000 * depth(), 1000 * depth());
  if (ast < 1.2 * depth()) ast = 1.2 * depth();
  results_.show(Text(13), ast);
  Text(14).setText(num(th));
}

void FOLDEDSTAIRFRM::cantilever() {
  const double l1 = landing1Length, w1 = landingLoad, wg = goingLoad, b = stairWidth;
  double& r = riserHeight;
  double& th = slabThickness;
  double m1 = wg * (b * b) * 0.5;
  double m2 = b * ((r / 1000 + 300.0 / 1000) * 25 * (th / 1000) * 1.5 * b) * 0.5 + b * 1.3 * 1.5 +
              b * (b * 0.45) * 0.5;
  double m = m1 >= m2 ? m1 : m2;
  // The tread-riser unit: a beam as wide as the slab is thick.
  auto unitWidth = [&th] { return th; };
  auto unitDepth = [&] { return r + th - 24; };
  double k = depthCheck(m, unitWidth, unitDepth, r);
  Text(8).setText(num(r));
  double ast = steelRatio(k) * th * (r + th - 24);
  shearCheck(ast, b * wg + 1.95, (th - 24) * (th + r), th * (r + th - 24));
  results_.show(Text(11), ast);
  results_.show(Text(12), 0.0012 * (r + th - 24) * 1000);
  double ml = w1 * (b * b) * 0.5 + b * 1.3 * 1.5;
  if (ml == 0) {
    results_.show(Text(13), 0);
    return;
  }
  // The landing cantilevers as a section L1 wide.
  auto landingWidth = [l1] { return l1 * 1000; };
  auto landingDepth = [&th] { return th - 24; };
  k = depthCheck(ml, landingWidth, landingDepth, th);
  double d = th - 24;
  ast = steelRatio(k) * l1 * 1000 * d;
  shearCheck(ast, b * w1 * l1, d * l1 * 1000, l1 * d * 1000);
  if (ast < l1 * 1000 * 0.0012 * d) ast = l1 * 1000 * 0.0012 * d;
  results_.show(Text(13), ast);
  Text(14).setText(num(th));
}

}  // namespace kvt::members
