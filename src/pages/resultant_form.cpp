#include "pages/resultant_form.h"

#include <cmath>
#include <string>

#include "app/file_function.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::pages {

namespace {

constexpr ui::Color kEntryLabel = ui::RGB(128, 0, 128);
constexpr ui::Color kEntryBox = ui::RGB(0, 128, 0);
constexpr ui::Color kResultLabel = ui::RGB(0, 128, 128);
constexpr ui::Color kResultBox = ui::RGB(255, 0, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kDarkRed = ui::RGB(192, 0, 0);
constexpr ui::Color kPlane = ui::RGB(255, 128, 128);
constexpr ui::Color kUnitPoint = ui::RGB(0, 0, 192);
constexpr ui::Color kLegendFrame = ui::RGB(192, 0, 192);
constexpr ui::Color kLegendLine = ui::RGB(255, 128, 255);

// The screen point of the sketch's origin, and twips per drawing unit.
constexpr double kOriginX = 5640, kOriginY = 6240, kUnit = 600;

// A row of the entry and result boxes: 360 twips apart from the top.
ui::Place labelAt(double top, double width = 2295) {
  return {120, top, width, 255};
}
ui::Place boxAt(double top) {
  return {2520, top, 1215, 285};
}

std::string general(double v) {
  return runtime::CStr(v);
}

}  // namespace

RESULTENTFRM::RESULTENTFRM()
    : ui::Form("RESULTENTFRM"),
      Label5(*this, "Label5", labelAt(120), "Number of forces on plain "),
      Label6(*this, "Label6", labelAt(480), "Co-ordinate X1 in M"),
      Label7(*this, "Label7", labelAt(840), "Co-ordinate Y1 in M"),
      Label8(*this, "Label8", labelAt(1200), "Co-ordinate Z1 in M"),
      Label9(*this, "Label9", labelAt(1560), "Co-ordinate X2 in M"),
      Label10(*this, "Label10", labelAt(1920), "Co-ordinate Y2 in M"),
      Label11(*this, "Label11", labelAt(2280), "Co-ordinate Z2 in M"),
      Label12(*this, "Label12", labelAt(2640), "Magnitude of load in KN"),
      Text1(*this, "Text1", boxAt(120)),
      Text2(*this, "Text2", boxAt(480)),
      Text3(*this, "Text3", boxAt(840)),
      Text4(*this, "Text4", boxAt(1200)),
      Text5(*this, "Text5", boxAt(1560)),
      Text6(*this, "Text6", boxAt(1920)),
      Text7(*this, "Text7", boxAt(2280)),
      Text8(*this, "Text8", boxAt(2640)),
      Label13(*this, "Label13", labelAt(3000, 2415), "Resultant force in X-direction(RX)"),
      Label14(*this, "Label14", labelAt(3360, 2415), "Resultant force in Y-direction(RY)"),
      Label15(*this, "Label15", labelAt(3720, 2415), "Resultant force in Z-direction(RZ)"),
      Label16(*this, "Label16", labelAt(4080, 2415), "Resultant Moment @ X-direction"),
      Label17(*this, "Label17", labelAt(4440, 2415), "Resultant Moment @ Y-direction"),
      Label18(*this, "Label18", labelAt(4800, 2415), "Resultant Moment @ Z-direction"),
      Text9(*this, "Text9", boxAt(3000)),
      Text10(*this, "Text10", boxAt(3360)),
      Text11(*this, "Text11", boxAt(3720)),
      Text12(*this, "Text12", boxAt(4080)),
      Text13(*this, "Text13", boxAt(4440)),
      Text14(*this, "Text14", boxAt(4800)),
      Label20(*this, "Label20", {120, 5160, 2415, 255}, "For resultant force RZ :-"),
      Label21(*this, "Label21", {120, 5400, 1095, 255}, "( x ) from c.g ="),
      Label22(*this, "Label22", {120, 5760, 1095, 255}, "( y ) from c.g ="),
      Text16(*this, "Text16", {1320, 5400, 1215, 285}),
      Text17(*this, "Text17", {1320, 5760, 1215, 285}),
      Label23(*this, "Label23", {3840, 120, 975, 255}, "Scale 1unit="),
      Text15(*this, "Text15", {4920, 120, 615, 285}),
      Label24(*this, "Label24", {5640, 120, 255, 255}, "M"),
      RichTextBox2(*this, "RichTextBox2", {6000, 120, 5175, 3135}),
      Command3(*this, "Command3", {4560, 3000, 1335, 255}, "EDIT DATA"),
      Label26(*this, "Label26", {6000, 3360, 4935, 255},
              "NOTE:- 1)  X1 < X2  respective Y1<> or =Y2 , 2 ) Z2 => 0"),
      Command5(*this, "Command5", {10960, 3360, 255, 255}, "#"),
      RichTextBox1(*this, "RichTextBox1", {11280, 120, 3855, 8655}),
      Label19(*this, "Label19", {120, 8760, 6495, 255},
              "ALWAYS USE ENTER KEY TO FILL AND SAVE THE DATA IN TEXT-BOX."),
      Line23(*this, "Line23", 120, 9000, 6480, 9000),
      Command4(*this, "Command4", {5040, 9120, 6135, 495},
               "How to find unknown forces in free body diagram of a space diagram."),
      Command1(*this, "Command1", {11280, 9120, 1815, 495}, "CALCULATE"),
      Command2(*this, "Command2", {13320, 9120, 1695, 495}, "REFRESH"),
      Line1(*this, "Line1"),
      Line2(*this, "Line2"),
      Line3(*this, "Line3", 5640, 6240, 5640, 3720),
      Line4(*this, "Line4", 480, 8400, 4800, 4080),
      Line5(*this, "Line5", 5640, 3720, 5520, 3840),
      Line6(*this, "Line6", 5640, 3720, 5760, 3840),
      Line7(*this, "Line7", 7800, 4080, 7560, 4200),
      Line8(*this, "Line8", 7800, 4080, 7800, 4200),
      Line9(*this, "Line9", 8640, 6240, 8400, 6360),
      Line10(*this, "Line10", 8640, 6240, 8520, 6120),
      Label1(*this, "Label1", {9120, 6120, 495, 255}, "+ X"),
      Label2(*this, "Label2", {7680, 3720, 495, 255}, "+ Y"),
      Label3(*this, "Label3", {5520, 3360, 495, 255}, "+ Z"),
      Shape2(*this, "Shape2"),
      Line45(*this, "Line45", 10080, 5040, 9480, 5640),
      Line46(*this, "Line46", 9960, 5040, 10200, 5040),
      Line47(*this, "Line47", 9360, 5640, 9600, 5640),
      Line48(*this, "Line48", 9720, 5400, 9960, 5400),
      Label25(*this, "Label25", {10080, 5280, 855, 255}, "1 UNIT"),
      Shape1(*this, "Shape1", {8520, 7080, 1575, 1455}),
      legend(*this, "Line11"),
      Label4(*this, "Label4", {8520, 8640, 2415, 255}, "+ve Force and Moment direction") {
  setCaption("RESOLVE FORCES ABOUT X,Y,Z AXIS");
  setClientSize(15135, 9735);
  setBackColor(ui::vbHighlightText);
  setAutoRedraw(true);  // the drawn forces survive covering windows

  for (ui::Label* l : {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12})
    l->setForeColor(kEntryLabel);
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
    t->setForeColor(kEntryBox);
  for (ui::Label* l : {&Label13, &Label14, &Label15, &Label16, &Label17, &Label18}) {
    l->setForeColor(kResultLabel);
    l->setFontSize(7.5);  // the longest captions fit the labels the boxes leave room for
  }
  for (ui::TextBox* t : {&Text9, &Text10, &Text11, &Text12, &Text13, &Text14}) {
    t->setForeColor(kResultBox);
    t->setLocked(true);
  }
  Label20.setForeColor(kRed);
  Label20.setFontBold(true);
  for (ui::Label* l : {&Label21, &Label22}) l->setForeColor(kRed);
  for (ui::TextBox* t : {&Text16, &Text17}) {
    t->setForeColor(kEntryBox);
    t->setLocked(true);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label23, &Text15, &Label24})
    c->setForeColor(kDarkRed);
  Label24.setFontBold(true);
  for (ui::Label* l : {&Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12,
                       &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label20,
                       &Label21, &Label22, &Label23, &Label24, &Label26, &Label19, &Label1,
                       &Label2, &Label3, &Label25, &Label4})
    l->setBackStyle(0);
  Command3.setFontBold(true);
  Command3.setToolTipText("TO EDIT THE LOAD OR COORDINATES. ");
  Label26.setForeColor(ui::RGB(0, 0, 192));
  Label26.setFontBold(true);
  Label19.setForeColor(ui::RGB(0, 0, 255));
  Label19.setFontBold(true);
  Line23.setBorderColor(ui::RGB(0, 0, 255));
  for (ui::CommandButton* b : {&Command4, &Command1, &Command2}) b->setFontBold(true);
  RichTextBox1.setScrollBars(3);
  RichTextBox2.setScrollBars(3);

  // The ground plane, the axes and their heads.
  auto plane = [](ui::Line& l) {
    l.setBorderColor(kPlane);
    l.setBorderWidth(2);
  };
  plane(Line2.add(0, 4800.0, 4080.0, 10800.0, 4080.0));
  plane(Line1.add(0, 10800.0, 4080.0, 6480.0, 8400.0));
  plane(Line1.add(1, 6480.0, 8400.0, 480.0, 8400.0));
  plane(Line4);
  ui::Line& xAxis = Line2.add(1, 2640.0, 6240.0, 8640.0, 6240.0);
  ui::Line& yAxis = Line1.add(2, 3480.0, 8400.0, 7800.0, 4080.0);
  for (ui::Line* l : {&xAxis, &yAxis, &Line3}) {
    l->setBorderColor(kRed);
    l->setBorderStyle(3);  // dotted
  }
  for (ui::Line* l : {&Line5, &Line6, &Line7, &Line8, &Line9, &Line10}) l->setBorderColor(kRed);
  for (ui::Label* l : {&Label1, &Label2, &Label3}) {
    l->setForeColor(kRed);
    l->setFontBold(true);
  }
  // The unit points: X = -4 to 4 and Y = -3 to 3 without the axes, each circle's top-left corner
  // at its plan point.
  int index = 0;
  for (int y = -3; y <= 3; ++y)
    for (int x = -4; x <= 4; ++x) {
      if (x == 0 || y == 0) continue;
      double sx = kOriginX + x * kUnit + y * kUnit, sy = kOriginY - y * kUnit;
      ui::Shape& s = Shape2.add(index++, ui::Place{sx, sy, 30, 30}, 3);
      s.setBorderColor(kUnitPoint);
    }
  // The unit legend.
  for (ui::Line* l : {&Line45, &Line46, &Line47}) l->setBorderColor(ui::vbWindowText);
  Line48.setBorderColor(kDarkRed);
  Label25.setForeColor(kDarkRed);
  // The legend of positive directions: three axes with closed heads.
  Shape1.setBorderColor(kLegendFrame);
  Shape1.setBorderWidth(2);
  const double lx[][4] = {{8760, 8280, 8760, 7320}, {8760, 7320, 8700, 7440},
                          {8760, 7320, 8820, 7440}, {8700, 7440, 8820, 7440},
                          {8760, 8280, 9840, 8280}, {9840, 8280, 9720, 8220},
                          {9840, 8280, 9720, 8340}, {9720, 8220, 9720, 8340},
                          {8760, 8280, 9600, 7440}, {9600, 7440, 9480, 7480},
                          {9600, 7440, 9560, 7560}, {9480, 7480, 9560, 7560}};
  for (int i = 0; i < 12; ++i) {
    ui::Line& l = legend.add(i, lx[i][0], lx[i][1], lx[i][2], lx[i][3]);
    l.setBorderColor(kLegendLine);
  }
  Label4.setForeColor(ui::RGB(0, 0, 192));

  Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
  Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
  Text3.KeyPress = [this](int& k) { enter(Text3, k, forceY1, Text4); };
  Text4.KeyPress = [this](int& k) { Text4_KeyPress(k); };
  Text5.KeyPress = [this](int& k) { enter(Text5, k, forceX2, Text6); };
  Text6.KeyPress = [this](int& k) { enter(Text6, k, forceY2, Text7); };
  Text7.KeyPress = [this](int& k) { enter(Text7, k, forceZ2, Text8); };
  Text8.KeyPress = [this](int& k) { Text8_KeyPress(k); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { ui::forms().show("FREEBODYFRM", ui::vbModal, this); };
  Command5.Click = [] {
    ui::MsgBox(
        "Important note :- coordinate X1 is <= coordinate X2 and coordinate Y1 can be < , = or > "
        "coordinate Y2. coordinate Z1 is = 0 and coordinate Z2 can be > = 0");
  };
}

SpaceForce RESULTENTFRM::force(double row) const {
  return {forceX1(row), forceY1(row), 0.0, forceX2(row), forceY2(row), forceZ2(row),
          forceLoad(row)};
}

void RESULTENTFRM::Form_Load() {
  clearState();
  loadProgramIcon();
}

void RESULTENTFRM::clearState() {
  for (Rows* a : {&forceX1, &forceY1, &forceZ1, &forceX2, &forceY2, &forceZ2, &forceLoad,
                  &planLength, &forceLength, &forceFx, &forceFy, &forceFz, &forceMx, &forceMy,
                  &forceMz, &mzFromFy, &mzFromFx})
    for (int i = 0; i <= 1000; ++i) (*a)(i) = 0;
  RX = RY = RZ = MX = MY = MZ = rzX = rzY = 0;
  nextRow = 0;
  for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                         &Text10, &Text11, &Text12, &Text13, &Text14, &Text16, &Text17})
    t->setText("");
  Text15.setText("1");
  editMode = 0;
  editRow = 0;
}

// Enter in a coordinate box: an empty box asks for a value; otherwise the value goes into the row
// and the next box takes the focus.
void RESULTENTFRM::enter(ui::TextBox& box, int& keyAscii, Rows& into, ui::TextBox& next) {
  if (keyAscii != 13) return;
  if (box.text().empty()) {
    ui::MsgBox("Please Enter the value");
    box.setFocus();
    return;
  }
  // "3m" or "1e400" is named, quoting it, rather than stored as 3 or ending the handler.
  double v = 0;
  if (!ui::readBox(box, ui::labelOf(box), v, ui::Need::AnySign)) return;
  rowOf(into) = v;
  next.setFocus();
}

void RESULTENTFRM::Text1_KeyPress(int& keyAscii) {
  if (keyAscii != 13 || editMode) return;
  if (Text1.text().empty()) {
    ui::MsgBox("Please Enter the value");
    Text1.setFocus();
    return;
  }
  double count = 0;
  if (!ui::readBox(Text1, ui::labelOf(Text1), count, ui::Need::ZeroOrMore)) return;
  Text4.setText("0");
  forceCount = count;
  nextRow = nextRow + 1;
  Text2.setFocus();
}

void RESULTENTFRM::Text2_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  if (!editMode && nextRow > forceCount) {  // the table is full
    Text2.setText("");
    return;
  }
  enter(Text2, keyAscii, forceX1, Text3);
}

// Z1 is always 0: the first key of any kind locks the box and moves on.
void RESULTENTFRM::Text4_KeyPress(int& keyAscii) {
  Text4.setLocked(true);
  keyAscii = 0;
  forceZ1(nextRow) = runtime::Val(Text4.text());
  Text5.setFocus();
}

void RESULTENTFRM::Text8_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  if (Text8.text().empty()) {
    editMode = 0;
    ui::MsgBox("Please Enter the value");
    Text2.setFocus();
    return;
  }
  double load = 0;
  if (!ui::readBox(Text8, ui::labelOf(Text8), load, ui::Need::AnySign)) return;
  if (editMode) {
    forceLoad(editRow) = load;
    editMode = 0;
    RichTextBox2.setText("");
    for (double row = 1; row <= nextRow - 1; ++row) appendTableLine(row);
    emptyEntryBoxes();
    return;
  }
  forceLoad(nextRow) = load;
  if (nextRow > forceCount) return;  // the table is full: the magnitude goes beyond it
  appendTableLine(nextRow);
  nextRow = nextRow + 1;
  emptyEntryBoxes();
}

void RESULTENTFRM::appendTableLine(double row) {
  std::string line = general(row) + ")" + "X1=" + general(forceX1(row)) + ", " + "Y1=" +
                     general(forceY1(row)) + ", " + "Z1=" + general(forceZ1(row)) + ", " +
                     "X2=" + general(forceX2(row)) + ", " + "Y2=" + general(forceY2(row)) + ", " +
                     "Z2=" + general(forceZ2(row)) + ", " + "LOAD=" + general(forceLoad(row)) +
                     "\r\n";
  RichTextBox2.setText(RichTextBox2.text() + line);
}

void RESULTENTFRM::emptyEntryBoxes() {
  for (ui::TextBox* t : {&Text2, &Text3, &Text5, &Text6, &Text7, &Text8}) t->setText("");
  Text4.setText("0");
  Text2.setFocus();
}

// EDIT DATA: the serial number of the row to edit. Cancel leaves the form out of edit mode with
// nothing changed, so that later entries never go to a row nobody chose.
void RESULTENTFRM::Command3_Click() {
  // "1,2", "2O" or "2.5" is refused, quoting it, and asked again, never taken as row 12, 2 or 3.
  const std::optional<double> serial =
      ui::InputWhole("write serialno i.e to be edited:", "Serial number", 1, 1000, "number");
  if (!serial) return;
  editMode = -1;
  editRow = *serial;
  RichTextBox2.setText("");
  RichTextBox1.setText("");
  Text2.setText(general(forceX1(editRow)));
  Text3.setText(general(forceY1(editRow)));
  Text4.setText(general(forceZ1(editRow)));
  Text5.setText(general(forceX2(editRow)));
  Text6.setText(general(forceY2(editRow)));
  Text7.setText(general(forceZ2(editRow)));
  Text8.setText(general(forceLoad(editRow)));
  for (ui::TextBox* t : {&Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text16, &Text17})
    t->setText("");
  Text2.setFocus();
}

void RESULTENTFRM::Command2_Click() {
  Cls();
  RichTextBox1.setText("");
  RichTextBox2.setText("");
  Text1.setFocus();
  clearState();
}

void RESULTENTFRM::Command1_Click() {
  // The scale read strictly: "0,5" or "2x" is refused by its box, and the last drawing and
  // report stay, rather than drawn at its leading digits (at 0, nothing at all).
  double scale = 0;
  if (!ui::readBox(Text15, ui::labelOf(Text15), scale, ui::Need::AnySign, ui::Blank::Zero,
                   "the scale in m"))
    return;
  Cls();
  RichTextBox1.setText("");
  drawScale = scale;
  for (double i = 1; i <= forceCount; ++i) drawForce(i);
  std::string report;
  for (double i = 1; i <= forceCount; ++i) {
    ForceParts p = resolveForce(force(i));
    // A force without a direction adds nothing; it is counted as zero and the report says so.
    planLength(i) = p.planLength;
    forceLength(i) = p.forceLength;
    forceFx(i) = p.fx;
    forceFy(i) = p.fy;
    forceFz(i) = p.fz;
    forceMx(i) = p.mx;
    forceMy(i) = p.my;
    forceMz(i) = p.mz;
    mzFromFy(i) = p.mzFromFy;
    mzFromFx(i) = p.mzFromFx;
    report += "For load number = " + general(i) + "\r\n";
    report += "Magnitude of load KN = " + general(forceLoad(i)) + "\r\n";
    report += "Resultant along X = " + general(forceFx(i)) + "\r\n";
    report += "Resultant along Y = " + general(forceFy(i)) + "\r\n";
    report += "Resultant along Z = " + general(forceFz(i)) + "\r\n";
    report += "Resultant Moment @ X = " + general(forceMx(i)) + "\r\n";
    report += "Resultant Moment @ Y = " + general(forceMy(i)) + "\r\n";
    report += "Resultant Moment @ Z = " + general(forceMz(i)) + "\r\n";
    if (p.kind == ForceKind::Degenerate)
      report +=
          "This force has no direction (its points coincide in plan with Z2 = 0, or Z2 < 0): "
          "it is counted as zero.\r\n";
    report += "--------------------------\r\n";
    RichTextBox1.setText(report);
  }
  RX = RY = RZ = MX = MY = MZ = 0;
  for (double i = 1; i <= forceCount; ++i) {
    RX = RX + forceFx(i);
    RY = RY + forceFy(i);
    RZ = RZ + forceFz(i);
    MX = MX + forceMx(i);
    MY = MY + forceMy(i);
    MZ = MZ + forceMz(i);
  }
  if (RZ != 0) {
    rzX = -(MY / RZ);
    rzY = MX / RZ;
  }
  Text9.setText(FormatFixed4(RX, 12));
  Text10.setText(FormatFixed4(RY, 12));
  Text11.setText(FormatFixed4(RZ, 12));
  Text12.setText(FormatFixed4(MX, 12));
  Text13.setText(FormatFixed4(MY, 12));
  Text14.setText(FormatFixed4(MZ, 12));
  Text16.setText(general(rzX));
  Text17.setText(general(rzY));
  RX = RY = RZ = MX = MY = MZ = rzX = rzY = 0;
}

// One force on the oblique sketch: the plan projection (a vertical force: its height) in the
// colour of its orientation, with an arrowhead at the end it points to.
void RESULTENTFRM::drawForce(double row) {
  auto scaled = [this](double c) { return runtime::divide(c, drawScale) * kUnit; };
  double x1 = scaled(forceX1(row)), y1 = scaled(forceY1(row));
  scaled(forceZ1(row));
  double x2 = scaled(forceX2(row)), y2 = scaled(forceY2(row)), z2 = scaled(forceZ2(row));
  const double X1 = forceX1(row), Y1 = forceY1(row), X2 = forceX2(row), Y2 = forceY2(row),
               Z2 = forceZ2(row), P = forceLoad(row);
  const double p1x = y1 + kOriginX + x1, p1y = kOriginY - y1;
  const double p2x = y2 + kOriginX + x2, p2y = kOriginY - y2;
  auto stroke = [this](double x, double y, double dx, double dy, ui::Color c) {
    Line(x, y, x + dx, y + dy, c);
  };
  auto head = [&](double x, double y, double dx1, double dy1, double dx2, double dy2,
                  ui::Color c) {
    stroke(x, y, dx1, dy1, c);
    stroke(x, y, dx2, dy2, c);
  };
  if (Z2 < 0) return;
  if (X1 == X2 && Y1 != Y2) {  // parallel to Y
    const ui::Color blue = ui::RGB(0, 0, 255);
    Line(p1x, p1y, p2x, p2y, blue);
    if (P >= 0)
      head(p2x, p2y, -240, 120, 60, 120, blue);
    else
      head(p1x, p1y, -60, -120, 240, -120, blue);
  } else if (X1 == X2 && Y1 == Y2) {  // vertical
    if (Z2 <= 0) return;
    const ui::Color green = ui::RGB(0, 255, 0);
    double topY = kOriginY - y1 - z2;
    Line(p1x, p1y, p1x, topY, green);
    if (P >= 0)
      head(p1x, topY, -120, 120, 120, 120, green);
    else
      head(p1x, p1y, -120, -120, 120, -120, green);
  } else if (X1 != X2 && Y1 == Y2) {  // parallel to X
    const ui::Color black = ui::vbBlack;
    Line(p1x, p1y, p2x, p2y, black);
    if (P >= 0)
      head(p2x, p2y, -120, -120, -120, 120, black);
    else
      head(p1x, p1y, 120, -120, 120, 120, black);
  } else {  // oblique: one stroke, by the quadrant of the first point
    const ui::Color magenta = ui::RGB(255, 0, 255);
    Line(p1x, p1y, p2x, p2y, magenta);
    if (P == 0) return;
    bool atOrigin = X1 == 0 && Y1 == 0;
    if (P > 0) {
      if ((atOrigin && Y2 > 0) || (X1 > 0 && Y1 > 0) || (X1 < 0 && Y1 < 0))
        stroke(p2x, p2y, -120, -60, magenta);
      else if (X1 < 0 && Y1 > 0)
        stroke(p2x, p2y, 60, -120, magenta);
      else if ((atOrigin && Y2 < 0) || (X1 > 0 && Y1 < 0))
        stroke(p2x, p2y, -60, -120, magenta);
    } else {
      if ((atOrigin && Y2 > 0) || (X1 > 0 && Y1 > 0))
        stroke(p1x, p1y, 120, 60, magenta);
      else if (X1 < 0 && Y1 < 0)
        stroke(p1x, p1y, 60, -120, magenta);
      else if (X1 < 0 && Y1 > 0)
        stroke(p1x, p1y, p1x > kOriginX ? 60 : -60, 120, magenta);
      else if (atOrigin && Y2 < 0)
        stroke(p1x, p1y, 60, 120, magenta);
      else if (X1 > 0 && Y1 < 0)
        stroke(p1x, p1y, p2x >= kOriginX ? -60 : 60, 120, magenta);
    }
  }
}

}  // namespace kvt::pages
