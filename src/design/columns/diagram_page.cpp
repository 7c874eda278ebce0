#include "design/columns/diagram_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/record_lines.h"
#include "app/mod_file_functions.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kOrange = ui::RGB(255, 128, 0);
constexpr double kOriginX = 840, kOriginY = 9240, kRight = 10600, kTop = 450;

// The number of steel layers a column of depth D (mm) is given, 0 beyond the table.
double layersForDepth(double D) {
  const std::pair<double, double> table[] = {{300, 2},   {450, 3},   {600, 4},  {700, 5},
                                             {800, 6},   {900, 7},   {1000, 8}, {1150, 9},
                                             {1500, 10}, {1750, 11}, {2000, 12}};
  for (auto [upTo, n] : table)
    if (D <= upTo) return n;
  return 0;
}

}  // namespace

DRAWINTERACTIONDIAGRAMFRM::DRAWINTERACTIONDIAGRAMFRM()
    : ui::Form("DRAWINTERACTIONDIAGRAMFRM"),
      Text1(*this, "Text1", {1440, 120, 975, 285}),
      Text2(*this, "Text2", {4200, 120, 975, 285}),
      Text3(*this, "Text3", {6840, 120, 975, 285}),
      Text4(*this, "Text4", {9360, 120, 975, 285}),
      Text5(*this, "Text5", {11880, 120, 975, 285}),
      Text6(*this, "Text6", {14280, 120, 855, 285}),
      Text7(*this, "Text7", {14280, 480, 855, 285}),
      // Narrow enough to end before the results table beside them.
      Text14(*this, "Text14", {9720, 3600, 900, 285}),
      Text15(*this, "Text15", {9720, 3960, 900, 285}),
      Text13(*this, "Text13", {3480, 600, 1095, 285}),
      Text10(*this, "Text10", {5520, 600, 1095, 285}),
      Text11(*this, "Text11", {7560, 600, 1095, 285}),
      Text12(*this, "Text12", {9600, 600, 1095, 285}),
      Text8(*this, "Text8", {7560, 960, 1095, 285}),
      Text9(*this, "Text9", {9600, 960, 1095, 285}),
      Shape2(*this, "Shape2", {6480, 960, 135, 135}, 3),
      RichTextBox1(*this, "RichTextBox1", {10680, 1920, 4455, 8535}),
      Command6(*this, "Command6", {8400, 4300, 2175, 375}, "Columns of last run 2d frame"),
      List1(*this, "List1", {9120, 4680, 1455, 4545}),
      Command5(*this, "Command5", {10800, 600, 2055, 375}, "ILLUSTRATIVE EXAMPLE"),
      Command3(*this, "Command3", {6120, 10200, 1095, 375}, "SHOW AXIS"),
      Command2(*this, "Command2", {7320, 10200, 1095, 375}, "CLOSE AXIS"),
      Command1(*this, "Command1", {8520, 10200, 975, 375}, "FINISH"),
      Command4(*this, "Command4", {9600, 10200, 975, 375}, "REFRESH"),
      texts(*this),
      sketch(*this) {
  setCaption(
      "FORM SHOWING COLUMN P - M  INTERACTION DIAGRAM WITH VARING N.A DISTANCE FROM COMPRESSION "
      "FACE.");
  setClientSize(15255, 10680);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  layout();

  columns::storeOnEnter({{&Text1, &effectiveCover, &Text2},
                         {&Text2, &steelPercent, &Text3},
                         {&Text3, &layerCount, &Text4},
                         {&Text4, &width, &Text5},
                         {&Text5, &depth, &Text6},
                         {&Text6, &fy, &Text7},
                         {&Text7, &fck, &Text14},
                         {&Text14, &actualPu, &Text15},
                         {&Text15, &actualMu, &Text15}},
                        "Please Enter the value");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] {
    readOut = false;
    hideList();
  };
  Command3.Click = [this] {
    readOut = true;
    hideList();
  };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { ui::forms().show("ILLUSTRATIVEFRM", ui::vbModal, this); };
  Command6.Click = [this] { Command6_Click(); };
  List1.Click = [this] { List1_Click(); };
}

void DRAWINTERACTIONDIAGRAMFRM::layout() {
  texts.wrap(120, 120, 1280, "EFFECTIVE COVER IN MM");
  texts.wrap(2640, 120, 1520, "% OF STEEL W.R.T C/S COL. AREA");
  texts.wrap(5400, 120, 1400, "NO. OF LAYER OF STEEL REINF.");
  texts.wrap(8040, 120, 1280, "WIDTH IN MM (B)");
  texts.wrap(10560, 120, 1280, "DEPTH IN MM (D)");
  texts.add(13080, 150, "FY IN N/MM2");
  texts.add(13080, 510, "FCK  N/MM2");
  texts.add(8520, 3630, "Act.Pu KN");
  texts.add(8520, 3990, "Act. BM KN-M");
  texts.wrap(120, 600, 3300, "Dist. of Bal-N.A from compression face in mm");
  texts.add(4680, 630, "Bal- MUR");
  texts.add(6720, 630, "Bal-PUR");
  texts.add(8760, 630, "Bal-ECC");
  texts.add(6720, 990, "X-X AXIS");
  texts.add(8760, 990, "Y-Y AXIS");
  texts.add(10800, 1200, "Interaction curve can be drawn with N.A maxi. @ D*1.4");
  double x = 10800;
  for (const char* h : {"Dist. of N.A from comp.", "Ultimate load in KN", "Ultimate Mu in KN-M",
                        "Eccentricity  in MM"}) {
    texts.wrap(x, 1440, 1040, h, ui::RGB(0, 0, 192), true);
    x += 1080;
  }
  texts.add(360, 10200, "ALWAYS PRESS ENTER KEY TO SAVE THE DATA AT EVERY TEXTBOX", kRed);
  sketch.line(360, 10440, 5880, 10440, kRed, 2);
  texts.add(6840, 9480, "Orange dot shows position of Act.Pu and Act.BM.");
  texts.add(6840, 9840, "Yellow line show BAL-ECC,Black line show ECC-min");
  // The plot's captions.
  texts.add(120, 4920, "PUR", kRed, true);
  sketch.line(0, 5160, 720, 5160, kRed, 2);
  texts.add(0, 5280, "(FCK*D*B)", kRed, true);
  texts.add(3720, 9840, "Mu/ (FCK*B*D*D)", kRed, true);
  texts.add(5880, 9840, "X-X AXIS", kRed, true);
  sketch.arrow(5400, 9960, 5760, 9960, kRed);
  // The section with its layers.
  sketch.box(9240, 1680, 1095, 1695, ui::RGB(0, 0, 255), 2);
  for (double by : {1920.0, 2520.0, 3120.0})
    sketch.line(9480, by, 10080, by, ui::RGB(128, 128, 128), 2);
  texts.add(9600, 1320, "  B");
  texts.add(8760, 2400, "  D");
  texts.wrap(7920, 1680, 1200, "Layer of steel reinforcement");
  sketch.arrow(9000, 1920, 9460, 1920);
  texts.add(8280, 3120, "eff.cover", kRed);
  sketch.line(9600, 3120, 9600, 3375, kRed);

  Shape2.setVisible(false);
  Shape2.setFillStyle(0);
  Shape2.setFillColor(kOrange);
  Shape2.setBorderColor(kOrange);
  List1.setVisible(false);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox1.setFont(ui::Font{"Courier New", 8, false});
  Command6.setToolTipText(
      "Shows the column number for the last  2d frame executed in list below and click the "
      "column number which is to be designed.");
  for (ui::TextBox* t : {&Text13, &Text10, &Text11, &Text12, &Text8, &Text9}) t->setLocked(true);
  int tab = 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text14, &Text15, &Command1})
    c->setTabIndex(tab++);
}

void DRAWINTERACTIONDIAGRAMFRM::hideList() {
  List1.Clear();
  List1.setVisible(false);
}

void DRAWINTERACTIONDIAGRAMFRM::Form_Load() {
  readOut = false;
  rows.clear();
  plottedRows = 0;
  Command2.setEnabled(false);
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  Shape2.setVisible(false);
  eMinPu = eMinMu = 0;
  List1.setVisible(false);
  Command6.setEnabled(true);
  loadProgramIcon();
}

columns::PuMu DRAWINTERACTIONDIAGRAMFRM::rowAt(double xu, double D, double n,
                                               double layerArea) const {
  columns::ConcreteResult c = columns::rectangleConcrete(xu, width, D, fck);
  double spacing = (D - 2 * effectiveCover) / (n - 1);
  double force = 0, moment = 0;
  for (int i = 1; i <= n; ++i) {
    double d = effectiveCover + (i - 1) * spacing;
    // The first layer keeps the curve's stress above fy / 1.15.
    double f = columns::interactionLayer(xu, d, D, fck, fy, i > 1).net() * layerArea;
    force += f;
    moment += f * (D / 2 - d);
  }
  return {(c.force + force) / 1000, (c.moment + moment) / 1000000};
}

double DRAWINTERACTIONDIAGRAMFRM::x(double mu) const {
  return kOriginX + plotScale * mu * 1000000 / (fck * width * depth * depth);
}
double DRAWINTERACTIONDIAGRAMFRM::y(double pu) const {
  return kOriginY - 5000 * pu * 1000 / (fck * width * depth);
}

void DRAWINTERACTIONDIAGRAMFRM::Command1_Click() {
  Command2.setEnabled(false);
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  hideList();
  RichTextBox1.setText("");
  // A section refused leaves no balanced point or marker of the section before, nor beside its
  // message as it is read: the run takes them away first and puts its own back.
  Shape2.setVisible(false);
  for (ui::TextBox* t : {&Text10, &Text11, &Text12, &Text13}) t->setText("");
  // The section is read as typed: "450mm" or "1e400" is named rather than drawn as 450.
  double typedDepth = 0, n = 0;
  if (!ui::readBox(Text5, ui::labelOf(Text5), typedDepth, ui::Need::AnySign, ui::Blank::Zero) ||
      !ui::readBox(Text3, ui::labelOf(Text3), n, ui::Need::AnySign, ui::Blank::Zero))
    return;
  depth = typedDepth;
  // The point of minimum eccentricity belongs to this run's section.
  eMinPu = eMinMu = 0;
  rows.clear();
  plottedRows = 0;
  std::string why;
  if (!columns::hasSteelCurve(fy))
    why = columns::kGradeMessage;
  else if (!(width > 0))
    why = "Please give the WIDTH IN MM (B) of the column (above 0).";
  else if (!(depth > 0))
    why = "Please give the DEPTH IN MM (D) of the column (above 0).";
  else if (!(fck > 0))
    why = "Please give FCK in N/MM2 (above 0).";
  else if (!(n >= 2) || !(layerCount > 0))
    why = "Please give the NO. OF LAYER OF STEEL REINF.: at least 2 layers.";
  if (!why.empty()) {
    ui::MsgBox(why);
    return;
  }
  const double D = depth;
  const double layerArea = steelPercent / 100 * width * D / layerCount;
  if (layerArea <= 227) {
    ui::MsgBox("Please increase % of steel or reduce the number of layer of steel");
  } else {
    columns::InteractionRun run = columns::stepNeutralAxis(
        {50, 25, 0, true, true}, D, [&](double xu) { return rowAt(xu, D, n, layerArea); });
    rows = run.rows;
    plottedRows = run.plotted();
    for (int i = 0; i < plottedRows; ++i)
      if (rows[i].e > 0 && rows[i].e <= 0.02) {
        eMinPu = rows[i].pu;
        eMinMu = rows[i].mu;
        break;
      }
    std::string text;
    for (const columns::InteractionRow& r : rows) text += columns::rowText(r);
    RichTextBox1.setText(text);
    if (run.reachedRowLimit)
      ui::MsgBox(
          "The analysis stopped at its limit of 10000 rows: the rows found so far are listed "
          "and plotted.");
  }
  double largest = 0;
  for (int i = 0; i < plottedRows; ++i)
    largest = std::max(largest, rows[i].mu * 1000000 / (fck * width * D * D));
  plotScale = columns::plotScale(largest);
  for (int j = 0; j + 1 < plottedRows; ++j)
    Line(x(rows[j].mu), y(rows[j].pu), x(rows[j + 1].mu), y(rows[j + 1].pu), kBlue);
  Shape2.setVisible(true);
  Shape2.move(x(actualMu), y(actualPu));
  Line(kOriginX, kOriginY, kRight, kOriginY, kRed);
  Line(kOriginX, kOriginY, kOriginX, kTop, kRed);

  // The balanced point: 0.0035 at the compressed face, the yield strain at the far layer.
  double xuBal =
      fy == 415 ? (D - effectiveCover) * 0.0035 / 0.0073 : (D - effectiveCover) * 0.0035 / 0.007675;
  columns::PuMu bal = rowAt(xuBal, D, n, layerArea);
  double eBal = columns::eccentricity(bal.pu, bal.mu);
  Text10.setText(runtime::CStr(bal.mu));
  Text11.setText(runtime::CStr(bal.pu));
  Text12.setText(std::isinf(eBal) ? "infinite" : runtime::CStr(eBal * 1000));
  Text13.setText(runtime::CStr(xuBal));
  Line(kOriginX, kOriginY, x(runtime::Val(Text10.text())), y(runtime::Val(Text11.text())), kYellow);
  Line(kOriginX, kOriginY, x(eMinMu), y(eMinPu), kBlack);
  Command2.setEnabled(true);
  Command3.setEnabled(true);
  Command4.setEnabled(true);
  readOut = true;
}

void DRAWINTERACTIONDIAGRAMFRM::drawPlot() {
  for (int j = 0; j + 1 < plottedRows; ++j)
    Line(x(rows[j].mu), y(rows[j].pu), x(rows[j + 1].mu), y(rows[j + 1].pu), kBlue);
  Line(kOriginX, kOriginY, kRight, kOriginY, kRed);
  Line(kOriginX, kOriginY, kOriginX, kTop, kRed);
  Line(kOriginX, kOriginY, x(runtime::Val(Text10.text())), y(runtime::Val(Text11.text())), kYellow);
  Line(kOriginX, kOriginY, x(eMinMu), y(eMinPu), kBlack);
}

void DRAWINTERACTIONDIAGRAMFRM::Form_MouseMove(int, int, float mx, float my) {
  if (!readOut) return;
  Cls();
  Text8.setText(runtime::CStr((mx - kOriginX) / plotScale));
  Text9.setText(runtime::CStr((kOriginY - my) / 5000));
  // Inputs changed to 0 since the run leave nothing to scale the plot by.
  if (!(fck * width * depth != 0)) return;
  drawPlot();
  if (mx >= kOriginX && mx <= kRight && my >= kTop && my <= kOriginY) {
    Line(kOriginX, my, mx, my, kGreen);
    Line(mx, kOriginY, mx, my, kGreen);
  }
}

void DRAWINTERACTIONDIAGRAMFRM::Command4_Click() {
  Cls();
  Command6.setEnabled(true);
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                         &Text10, &Text11, &Text12, &Text13, &Text14, &Text15})
    t->setText("");
  RichTextBox1.setText("");
  readOut = false;
  Command4.setEnabled(false);
  Command2.setEnabled(false);
  Command3.setEnabled(false);
  Text1.setFocus();
  Shape2.setVisible(false);
  eMinPu = eMinMu = 0;
  hideList();
}

void DRAWINTERACTIONDIAGRAMFRM::Command6_Click() {
  List1.setVisible(true);
  List1.Clear();
  for (int i = 0; i <= 2000; ++i) {
    memberRows(i) = MemberRow{};
    columnMembers(i) = 0;
  }
  columnCount = 0;
  const std::string path = R"(C:\KVT\TINPUT2.DAT)";
  if (!FileExists(path)) return;
  analysis::RecordLines lines(path);
  lines.next();  // the joint count
  for (int row = 1;; ++row) {
    analysis::RecordLine l = lines.next();
    double member = l.value(0);
    if (member == 0) break;
    l.require(7);
    MemberRow& r = memberRows(row);
    r = {member, l.value(1), l.value(2), l.value(3), l.value(4), l.value(5), l.value(6)};
    // Vertical and inclined members are the columns.
    if (r.dy != 0) {
      List1.AddItem("COLUMN-" + runtime::CStr(member));
      columnMembers(++columnCount) = member;
    }
  }
  Command6.setEnabled(false);
}

void DRAWINTERACTIONDIAGRAMFRM::List1_Click() {
  const std::string path = R"(C:\KVT\ELE.DAT)";
  if (!FileExists(path)) return;
  int j = List1.listIndex() + 1;
  if (j < 1 || j > columnCount) {
    Text1.setFocus();
    hideList();
    return;
  }
  const double chosen = columnMembers(j);
  analysis::RecordLines lines(path);
  for (;;) {
    analysis::RecordLine forces = lines.next();
    lines.next();  // the member's second line is not used here
    forces.require(4);
    double member = forces.value(0);
    if (member == 0) break;
    if (member != chosen) continue;
    const MemberRow& r = memberRows(member);
    double axial = forces.value(1);
    auto set = [](double& value, ui::TextBox& box, double v) {
      value = v;
      box.setText(runtime::CStr(v));
    };
    set(effectiveCover, Text1, 50);
    set(steelPercent, Text2, 1.5);
    set(width, Text4, r.width * 1000);
    set(depth, Text5, r.depth * 1000);
    double n = layersForDepth(depth);
    if (n > 0) set(layerCount, Text3, n);
    set(fy, Text6, 415);
    set(fck, Text7, 20);
    set(actualPu, Text14, std::fabs(axial));
    set(actualMu, Text15, std::max(std::fabs(forces.value(2)), std::fabs(forces.value(3))));
    // The analysis gives tension as positive: the diagram takes only the magnitude.
    if (axial > 0)
      ui::MsgBox("COLUMN-" + runtime::CStr(member) + " carries a tension of " +
                 runtime::CStr(axial) +
                 " KN in the last analysis: its point is placed with that magnitude as a "
                 "compression. Check the column for tension.");
    break;
  }
  hideList();
}

}  // namespace kvt
