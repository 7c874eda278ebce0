#include "frame2d/diagrams/member_viewer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/shared_state.h"
#include "app/unfinished_run.h"
#include "frame2d/diagrams/member_statics.h"
#include "frame2d/diagrams/result_files.h"
#include "frame2d/frame_files.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

using frame2d::MemberResults;
using runtime::divide;

namespace {

constexpr ui::Color kRed = 255, kBlue = 0xFF0000;
constexpr double kPaneHeight = 4695, kBaseLine = 2300, kCentre = 3428;
const char* const kEleDat = R"(C:\KVT\ELE.DAT)";

// Metres of member to twips of the pane: 720 up to 8 m, 480 beyond.
double horizontalScale(double L) {
  return L <= 8 ? 6 : 4;
}

}  // namespace

HIHFRM::HIHFRM()
    : ui::Form("HIHFRM"),
      Picture1(*this, "Picture1", {0, 0, 6855, 4695}),
      Command3(*this, "Command3", {5760, 120, 975, 255}, "EXIT", &Picture1),
      Command9(*this, "Command9", {5760, 360, 975, 255}, "ZOOM +VE", &Picture1),
      Command7(*this, "Command7", {5760, 360, 975, 255}, "ZOOM +VE", &Picture1),
      Command5(*this, "Command5", {5760, 360, 975, 255}, "ZOOM +VE", &Picture1),
      Command10(*this, "Command10", {5760, 600, 975, 255}, "ZOOM -VE", &Picture1),
      Command8(*this, "Command8", {5760, 600, 975, 255}, "ZOOM -VE", &Picture1),
      Command6(*this, "Command6", {5760, 600, 975, 255}, "ZOOM -VE", &Picture1),
      Command11(*this, "Command11", {5760, 840, 975, 255}, " @ 90DEG.", &Picture1),
      Label8(*this, "Label8", {240, 240, 375, 255}, "J", &Picture1),
      Label9(*this, "Label9", {240, 240, 375, 255}, "J", &Picture1),
      Shape1(*this, "Shape1", {240, 5040, 1575, 1455}),
      Label6(*this, "Label6", {360, 5160, 375, 255}, "+Y"),
      Label7(*this, "Label7", {1440, 6120, 375, 255}, "+X"),
      Command1(*this, "Command1", {1920, 6240, 1335, 255}, "Show S.F Dia"),
      Command4(*this, "Command4", {3360, 6240, 1575, 255}, "Deflection dia."),
      Command2(*this, "Command2", {5040, 6240, 1335, 255}, "Show B.M Dia"),
      Label3(*this, "Label3", {120, 6600, 1695, 255}, "Distance in M"),
      Label4(*this, "Label4", {2640, 6600, 1575, 255}, " S.F in KN"),
      Label5(*this, "Label5", {5160, 6600, 1575, 255}, " B.M  in KN-M"),
      Text2(*this, "Text2", {120, 6960, 1815, 375}),
      Text3(*this, "Text3", {2280, 6960, 1815, 375}),
      Text4(*this, "Text4", {5040, 6960, 1695, 375}),
      Slider1(*this, "Slider1", {720, 7560, 4935, 255}),
      Text5(*this, "Text5", {5160, 7920, 1455, 375}),
      Label2(*this, "Label2", {120, 8040, 4935, 255},
             "Write distance in M  @ which BM-SF are to be calculated"),
      Text1(*this, "Text1", {5160, 8400, 1455, 375}),
      Label1(*this, "Label1", {120, 8520, 4935, 255},
             "Write  member number whose BMD/SFD are to be viewed"),
      Command12(*this, "Command12", {5160, 8880, 1455, 255}, "Sign convention"),
      Label10(*this, "Label10", {120, 8880, 5055, 255},
              "NOTE:- AFTER FILLING TEXT-BOX PRESS \"ENTER KEY\" ALWAYS") {
  setCaption("BM/SF DIA.");
  setClientSize(6840, 9240);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  Picture1.setVisible(false);
  Picture1.setAutoRedraw(true);
  Picture1.setBackColor(ui::vbWhite);
  Command11.setEnabled(false);
  Command11.setToolTipText("CLICK THIS COMMAND IF THE MEMBER IS A COLUNM");
  Label8.setVisible(false);
  Label9.setVisible(false);
  Slider1.setMin(0);
  Slider1.setMax(100);
  Slider1.setSmallChange(1);
  Slider1.setLargeChange(5);
  Text5.setEnabled(false);

  // The axes sign: +Y up, +X to the right, each with its arrowhead, in a frame.
  const double sign[7][4] = {{480, 6240, 480, 5400},   {480, 6240, 1320, 6240},
                             {1320, 6240, 1200, 6160}, {1320, 6240, 1200, 6320},
                             {480, 5400, 400, 5520},   {480, 5400, 560, 5520},
                             {120, 9120, 5040, 9120}};
  for (int i = 0; i < 7; ++i)
    axesSign_.push_back(std::make_unique<ui::Line>(*this, "Line" + std::to_string(i + 1),
                                                   sign[i][0], sign[i][1], sign[i][2],
                                                   sign[i][3]));

  Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
  Text5.KeyPress = [this](int& k) { Text5_KeyPress(k); };
  Slider1.Change = [this] { Slider1_Change(); };
  Command1.Click = [this] { Command1_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command11.Click = [this] { Command11_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { ui::forms().show("DEFLECTIONFRM", ui::vbModal, this); };
  Command12.Click = [this] {
    ui::forms().show("signconventionfrm", ui::vbModal, this);
    Text1.setFocus();
  };
}

void HIHFRM::Form_Load() {
  loadProgramIcon();
  for (ui::Control* c : {static_cast<ui::Control*>(&Command1), static_cast<ui::Control*>(&Command2),
                         static_cast<ui::Control*>(&Command4), static_cast<ui::Control*>(&Command5),
                         static_cast<ui::Control*>(&Command6),
                         static_cast<ui::Control*>(&Picture1),
                         static_cast<ui::Control*>(&Command7),
                         static_cast<ui::Control*>(&Command8)})
    c->setVisible(false);
  Command11.setEnabled(false);
  Label8.setVisible(false);
  Label9.setVisible(false);
  Text5.setEnabled(false);
  deflectionDivisor = 1e-8;
  bmZoomCount = 0;
  sfZoomCount = 0;
  for (int i = 0; i <= 1500; ++i) {
    viewerMemberLength(i) = 0;
    viewerInitialJoint(i).reset();
    viewerTerminalJoint(i) = 0;
  }

  // The joints of every member, for the end labels.
  frame2d::RecordReader table(shared().memberDiagramRequest.frame2dKind == 1
                                  ? frame2d::kTinput1Dat
                                  : frame2d::kTinput2Dat);
  if (!table.isOpen()) return;
  if (table.atEnd()) return;
  table.nextLine();  // the joint count
  while (!table.atEnd()) {
    const std::vector<double> row = table.next(1);
    if (row[0] == 0) break;
    if (row.size() < 4) runtime::raise(runtime::errSubscript);
    viewerInitialJoint(row[0]) = row[1];
    viewerTerminalJoint(row[0]) = row[2];
  }
}

// ---- member choice --------------------------------------------------------------------------

void HIHFRM::Text1_KeyPress(int& keyAscii) {
  for (ui::TextBox* t : {&Text2, &Text3, &Text4, &Text5}) t->setText("");
  Picture1.Cls();
  Label8.setVisible(false);
  Label9.setVisible(false);
  if (keyAscii != ui::vbKeyReturn) return;
  // The diagrams are offered only once the member's results are found: a member refused keeps
  // nothing on offer that would draw it from no length.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &Command4})
    c->setVisible(false);
  Text5.setEnabled(false);
  // Result files a run left part-way are not read, not even for the frame's member numbers.
  if (refuseUnfinishedRun("FRAME2D", "member's diagrams")) return;
  const std::optional<double> chosen = chosenMember();
  if (!chosen) return;
  viewerMemberLength(*chosen) = 0;
  bmZoomCount = 0;
  sfZoomCount = 0;
  // The lengths of the members listed up to the chosen one; the number is matched as typed.
  frame2d::RecordReader ele(kEleDat);
  // Without the results of an analysis there is nothing to show: the user is told to run it.
  if (!ele.isOpen() || ele.atEnd()) {
    ui::MsgBox(frame2d::kNoAnalysisResults);
    return;
  }
  while (!ele.atEnd()) {
    const std::vector<double> first = ele.next(1);
    const double n = first[0];
    if (n == 0) break;
    if (first.size() < 4) runtime::raise(runtime::errSubscript);
    const std::vector<double> second = ele.next(4);
    viewerMemberLength(n) = second[1];
    if (Text1.text() == runtime::CStr(n)) break;
  }
  if (!offered(*chosen)) {
    ui::MsgBox("Member " + runtime::CStr(*chosen) +
               " is not among the members of the last analysis (" + kEleDat +
               "): please give the number of a member of the frame analysed.");
    return;
  }
  Command1.setVisible(true);
  Command2.setVisible(true);
  Command4.setVisible(true);
  Text5.setEnabled(true);
}

bool HIHFRM::offered(double member) {
  return viewerMemberLength(member) > 0;
}

std::optional<double> HIHFRM::chosenMember() {
  // "1l" or "1,0" would be no member, or another one, and blank the pane without a word.
  double member = 0;
  if (!ui::readWholeBox(Text1, Label1.caption(), member, 1, 1500)) return std::nullopt;
  // A member beyond the frame has no results: its pane would stay blank without a word. Without
  // results at all the user is told to run the analysis where they are read.
  frame2d::RecordReader ele(kEleDat);
  double last = 0;
  while (ele.isOpen() && !ele.atEnd()) {
    const std::vector<double> first = ele.next(1);
    if (first.empty() || first[0] == 0) break;
    if (first[0] == member) return member;
    last = std::max(last, first[0]);
    ele.next(4);
  }
  if (last == 0) return member;
  ui::MsgBox("The frame analysed has no member " + runtime::CStr(member) + ": its last member is " +
             runtime::CStr(last) + ".");
  for (ui::CommandButton* b : {&Command1, &Command2, &Command4}) b->setVisible(false);
  Text5.setEnabled(false);
  ui::focusIfAble(Text1);
  return std::nullopt;
}

// ---- values at a distance -------------------------------------------------------------------

void HIHFRM::showValuesAt(double memberNumber, double x) {
  Text2.setText(runtime::CStr(x));
  MemberResults r;
  const std::string chosen = Text1.text();
  const auto asTyped = [&chosen](double n) { return chosen == runtime::CStr(n); };
  if (!frame2d::ReadMemberValues(asTyped, r)) return;
  if (std::isnan(memberNumber)) {
    const std::optional<double> chosen = chosenMember();
    if (!chosen) return;
    memberNumber = *chosen;
  }
  if (!offered(memberNumber)) return;
  const double L = viewerMemberLength(memberNumber);
  const auto v = frame2d::ValuesAtDistance(r, L, x);
  if (!v) return;
  Text3.setText(runtime::CStr(v->V));
  Text4.setText(runtime::CStr(v->M));
}

void HIHFRM::Slider1_Change() {
  // The slider's place is a share of the chosen member's length.
  const std::optional<double> n = chosenMember();
  if (!n) return;
  const double L = viewerMemberLength(*n);
  showValuesAt(*n, L * (Slider1.value() / 100.0));
}

void HIHFRM::Text5_KeyPress(int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  double x = 0;
  if (!ui::readBox(Text5, Label2.caption(), x, ui::Need::ZeroOrMore, ui::Blank::Refused,
                   "the distance in m"))
    return;
  showValuesAt(std::nan(""), x);
}

// ---- the diagrams ---------------------------------------------------------------------------

void HIHFRM::preparePane() {
  Picture1.setVisible(true);
  Picture1.Cls();
  Picture1.setHeight(kPaneHeight);
  Label8.setVisible(false);
  Label9.setVisible(false);
  Label8.setCaption("J");
  Label9.setCaption("J");
}

void HIHFRM::labelEnds(double member, double left1, double top1, double left2, double top2) {
  const std::optional<double>& ip = viewerInitialJoint(member);
  Label8.setVisible(true);
  Label9.setVisible(true);
  Label8.move(left1, top1, 500, 255);
  Label8.setCaption("J" + (ip ? runtime::CStr(*ip) : std::string()));
  Label9.move(left2, top2, 500, 255);
  Label9.setCaption("J" + runtime::CStr(viewerTerminalJoint(member)));
}

void HIHFRM::drawDiagram(Diagram d, int zoom) {
  // zoom: 0 the plain scale; +1 "ZOOM +VE", -1 "ZOOM -VE" after their count went up.
  const std::optional<double> chosen = chosenMember();
  if (!chosen) return;
  const double member = *chosen;
  if (!offered(member)) return;
  MemberResults r;
  if (!frame2d::ReadMemberValues([member](double n) { return n == member; }, r)) return;
  const double L = viewerMemberLength(member);
  const double s = horizontalScale(L);
  const double X0 = kCentre - 0.5 * (s * (120 * L)), Xend = X0 + s * (120 * L);
  stationX(0) = X0;
  stationY(0) = kBaseLine;
  const double n = d == Diagram::Shear ? sfZoomCount : bmZoomCount;
  int last = 0;
  frame2d::WalkMemberStations(r, L, d == Diagram::Moment, [&](const frame2d::Station& st) {
    double h;
    if (d == Diagram::Shear) {
      const double up = -1 * (120 * st.V);
      h = zoom == 0 ? up / 7.5 : zoom > 0 ? up / (7.5 / n) : up / (n * 7.5);
    } else {
      const double down = 120 * st.M;
      h = zoom == 0 ? down / 7.5 : zoom > 0 ? down / (7.5 / n) : down / (n * 7.5);
    }
    Picture1.Line(X0, kBaseLine, Xend, kBaseLine, kRed);
    stationX(st.index) = X0 + s * (120 * st.x);
    stationY(st.index) = kBaseLine + h;
    if (stationY(st.index) > Picture1.height()) Picture1.setHeight(stationY(st.index) + 200);
    Picture1.Line(stationX(st.index - 1), stationY(st.index - 1), stationX(st.index),
                  stationY(st.index), kBlue);
    last = st.index;
  });
  Picture1.Line(stationX(last), stationY(last), Xend, kBaseLine, kBlue);
  labelEnds(member, X0 - 600, kBaseLine, Xend + 300, kBaseLine);
}

void HIHFRM::Command1_Click() {
  preparePane();
  for (ui::CommandButton* b : {&Command5, &Command6, &Command7, &Command8}) b->setVisible(false);
  Command9.setVisible(true);
  Command10.setVisible(true);
  Command11.setEnabled(false);
  drawDiagram(Diagram::Shear, 0);
}

void HIHFRM::Command9_Click() {
  preparePane();
  for (ui::CommandButton* b : {&Command5, &Command6, &Command7, &Command8}) b->setVisible(false);
  sfZoomCount = sfZoomCount + 1;
  drawDiagram(Diagram::Shear, 1);
}

void HIHFRM::Command10_Click() {
  preparePane();
  for (ui::CommandButton* b : {&Command5, &Command6, &Command7, &Command8}) b->setVisible(false);
  sfZoomCount = sfZoomCount + 1;
  drawDiagram(Diagram::Shear, -1);
}

void HIHFRM::Command2_Click() {
  preparePane();
  Command7.setVisible(true);
  Command8.setVisible(true);
  for (ui::CommandButton* b : {&Command5, &Command6, &Command9, &Command10}) b->setVisible(false);
  Command11.setEnabled(false);
  drawDiagram(Diagram::Moment, 0);
}

void HIHFRM::Command7_Click() {
  preparePane();
  for (ui::CommandButton* b : {&Command5, &Command6, &Command9, &Command10}) b->setVisible(false);
  bmZoomCount = bmZoomCount + 1;
  drawDiagram(Diagram::Moment, 1);
}

void HIHFRM::Command8_Click() {
  preparePane();
  for (ui::CommandButton* b : {&Command5, &Command6, &Command9, &Command10}) b->setVisible(false);
  bmZoomCount = bmZoomCount + 1;
  drawDiagram(Diagram::Moment, -1);
}

void HIHFRM::Command3_Click() {
  Picture1.Cls();
  Picture1.setVisible(false);
  Command5.setVisible(false);
  Command6.setVisible(false);
  bmZoomCount = 0;
  sfZoomCount = 0;
}

// ---- the column view ------------------------------------------------------------------------

void HIHFRM::Command11_Click() {
  if (shared().memberDiagramRequest.cantileverMember != 0) {
    ui::MsgBox("THIS COMMAND IS NOT APPLICABLE TO CANTILEVER MEMBER");
    return;
  }
  drawColumn(0);
}

void HIHFRM::Command5_Click() {
  drawColumn(1);
}

void HIHFRM::Command6_Click() {
  drawColumn(-1);
}

void HIHFRM::drawColumn(int zoom) {
  // zoom: 0 the column itself; +1 and -1 the turned views five times larger or smaller.
  const bool turned = zoom != 0;
  preparePane();
  Command5.setVisible(true);
  Command6.setVisible(true);
  for (ui::CommandButton* b : {&Command7, &Command8, &Command9, &Command10}) b->setVisible(false);
  if (zoom > 0) deflectionDivisor = deflectionDivisor / 5;
  if (zoom < 0) deflectionDivisor = deflectionDivisor * 5;
  const std::optional<double> chosen = chosenMember();
  if (!chosen) return;
  const double member = *chosen;
  if (!offered(member)) return;
  MemberResults r;
  if (!frame2d::ReadMemberValues([member](double n) { return n == member; }, r)) return;
  const double L = viewerMemberLength(member);
  const double s = horizontalScale(L);
  const double M1 = r.M1, M2 = r.M2, w = r.w, q1 = r.q1, q2 = r.q2, wt = r.wt, c = r.c;
  const double *P = r.P, *a = r.a;
  const double V1 =
      divide(-M1 + w * L * L / 2 + P[0] * (L - a[0]) + P[1] * (L - a[1]) + P[2] * (L - a[2]) +
                 P[3] * (L - a[3]) + P[4] * (L - a[4]) + L * (0.333 * L * q1) +
                 L * (0.166 * L * q2) + (L - 0.666 * c) * (0.5 * c * wt) +
                 (0.666 * (L - c)) * (0.5 * (L - c) * wt) - M2,
             L);
  const double V2 =
      L * w + P[0] + P[1] + P[2] + P[3] + P[4] + 0.5 * L * q1 + 0.5 * L * q2 + 0.5 * L * wt - V1;
  using std::pow;
  // The ordinate's terms at the terminal joint fix the one constant of integration.
  const double kL = c > 0 ? L * wt / c : 0;
  double endSum = -(V1 * pow(L, 3) / 6) - M1 * pow(L - 0.01, 2) / 2 - w * pow(L, 4) / 24;
  for (int k = 0; k < 5; ++k) endSum = endSum + P[k] * pow(L - a[k], 3) / 6;
  endSum = endSum + 0.333 * q1 * pow(L, 4) / 120 + 0.166 * q2 * pow(L, 4) / 120 +
           (kL * pow(L, 4) / 120 - wt * pow(L - c, 4) / 120 - (kL - wt) * pow(L - c, 4) / 120);
  const double R = V2 * pow((L + 0.01) - L, 3) / 6;
  const double C1 = -(endSum - R) / L;

  const double X0 = kCentre - 0.5 * s * 120 * L;
  if (turned) {
    stationX(0) = X0;
    stationY(0) = kBaseLine;
  } else {
    stationX(0) = kBaseLine;
    stationY(0) = kCentre;
  }
  double x = 0, d0 = L / 300;
  for (int i = 1;; ++i) {
    x = x + d0;
    d0 = L / 300;
    if (x > L + L / 300) break;
    const double q1x = q1 * (L - x) / L, q2x = q2 * x / L;
    double Y = -(V1 * pow(x, 3) / 6) - M1 * pow(x - 0.01, 2) / 2 - w * pow(x, 4) / 24;
    for (int k = 0; k < 5; ++k) Y = Y + (x - a[k] > 0 ? P[k] * pow(x - a[k], 3) / 6 : 0);
    Y = Y + 0.5 * q1x * pow(x, 4) / 24 + 0.333 * (q1 - q1x) * pow(x, 4) / 120 +
        0.166 * q2x * pow(x, 4) / 120;
    if (x <= c) {
      const double t = x < c ? x * wt / c : wt;
      Y = Y + 0.5 * 0.333 * t * pow(x, 4) / 120;
    } else {
      const double k = c > 0 ? x * wt / c : 0;
      Y = Y + (k * pow(x, 4) / 120 - wt * pow(x - c, 4) / 120 - (k - wt) * pow(x - c, 4) / 120);
    }
    Y = Y + C1 * x;
    if (turned)
      Picture1.Line(X0, kBaseLine, X0 + s * 120 * L, kBaseLine, kRed);
    else
      Picture1.Line(kBaseLine, kCentre, kBaseLine, kCentre - s * 120 * L, kRed);
    const double along = turned ? X0 + s * 120 * x : kCentre - s * 120 * x;
    const double depth = divide(r.A, r.b / 1000);
    const double I = (r.b / 1000) * pow(depth, 3) / 12;
    const double h = divide(divide(Y, r.E) * I, deflectionDivisor);
    if (turned) {
      stationX(i) = along;
      stationY(i) = kBaseLine + h;
    } else {
      stationY(i) = along;
      stationX(i) = kBaseLine + h;
    }
    Picture1.Line(stationX(i - 1), stationY(i - 1), stationX(i), stationY(i), kBlue);
  }
  if (turned)
    labelEnds(member, X0 - 600, kBaseLine, X0 + s * 120 * L + 300, kBaseLine);
  else
    labelEnds(member, 2400, kCentre, 2400, kCentre - s * 120 * L - 300);
}

// ---- the sign convention --------------------------------------------------------------------

signconventionfrm::signconventionfrm()
    : ui::Form("signconventionfrm"),
      Label1(*this, "Label1", {600, 240, 1215, 255}, "U.D.L"),
      Label2(*this, "Label2", {600, 2160, 2655, 255}, "SHEAR FORCE DIAGRAM"),
      Label3(*this, "Label3", {600, 4080, 5055, 255},
             "BENDING MOMENT DIAGRAM IS DRAWN ON TENSION FACE") {
  setCaption(" SIGN CONVENTION FOR S.F.D AND B.M.D");
  setClientSize(6240, 5880);
  setStartUpPosition(ui::StartUpPosition::CenterOwner);
  std::vector<std::array<double, 4>> segments = {
      // the beam on two supports under its load
      {840, 1560, 5400, 1560}, {840, 1560, 720, 1800}, {840, 1560, 960, 1800},
      {600, 1800, 1080, 1800}, {5400, 1560, 5280, 1800}, {5400, 1560, 5520, 1800},
      {5160, 1860, 5640, 1860}, {840, 840, 5400, 840}};
  for (double x = 840; x <= 5400; x += 570) {
    segments.push_back({x, 840, x, 1500});
    segments.push_back({x, 1500, x - 90, 1380});
    segments.push_back({x, 1500, x + 90, 1380});
  }
  // positive shear above the base at the left, negative below at the right
  for (const auto& s : std::vector<std::array<double, 4>>{{840, 3120, 5400, 3120},
                                                          {840, 3120, 840, 2640},
                                                          {840, 2640, 5400, 3600},
                                                          {5400, 3600, 5400, 3120}})
    segments.push_back(s);
  // the moment below the base, on the tension face of a sagging beam
  double px = 840, py = 4680;
  for (int k = 1; k <= 12; ++k) {
    const double x = 840 + k * 380, u = (x - 840) / 4560;
    const double y = 4680 + 1000 * 4 * u * (1 - u);
    segments.push_back({px, py, x, y});
    px = x, py = y;
  }
  segments.push_back({840, 4680, 5400, 4680});
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto& s = segments[i];
    lines_.push_back(std::make_unique<ui::Line>(*this, "Line" + std::to_string(i + 1), s[0],
                                                s[1], s[2], s[3]));
  }
}

void signconventionfrm::Form_Load() {
  loadProgramIcon();
}

}  // namespace kvt
