// The drawing paper's window: its controls, its start, the scale and frame-type choices, the
// show and hide buttons and the switches of the insert modes.
#include "frame3d/drawing_paper.h"

#include <initializer_list>

#include "frame3d/paper_geometry.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/hint_box.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

using Controls = std::initializer_list<ui::Control*>;

constexpr ui::Color kGrid = ui::RGB(128, 128, 255);
constexpr ui::Color kAxis = ui::RGB(192, 0, 192);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr int kDotted = 3;

// The row of boxes stands a few pixels below the x axis (y = 0 at 10080): a press on the axis,
// or just below it where a press still snaps to 0, belongs to the paper, not to a box.
constexpr double kRowTop = 10140, kBoxW = 1095, kBoxH = 285, kLabelW = 435, kLabelH = 255;
constexpr double kSecondRowTop = kRowTop + 120;
constexpr double kColumn1 = 14040, kColumn1W = 1215, kColumn2 = 12240, kColumn2W = 1695;
constexpr double kButtonTop = 1560, kButtonStep = 360, kButtonH = 345;

ui::Place rowLabel(double left, double top = kRowTop) {
  return {left, top, kLabelW, kLabelH};
}
ui::Place rowBox(double left) {
  return {left, kRowTop, kBoxW, kBoxH};
}
ui::Place column1(int i) {
  return {kColumn1, kButtonTop + i * kButtonStep, kColumn1W, kButtonH};
}
ui::Place column2(int i) {
  return {kColumn2, kButtonTop + i * kButtonStep, kColumn2W, kButtonH};
}

const char* const kInstruction =
    "IF You are drawing 3D frame then 1)draw typical floor beam in plan,2)click :ROTATE: "
    "Command,3)draw the adjoining columns,4)use :Repeatstorey: command,5)fill the Text box";

constexpr int kSolid = 1;

void setLine(ui::Line& l, ui::Color c, int style = kSolid) {
  l.setBorderColor(c);
  l.setBorderStyle(style);
}

}  // namespace

EXAMPLEFRM::EXAMPLEFRM()
    : ui::Form("EXAMPLEFRM"),
      LabelX(*this, "LabelX", rowLabel(240), "X"),
      Label8(*this, "Label8", rowLabel(2040), "Z"),
      Label5(*this, "Label5", rowLabel(2040, kSecondRowTop), "Y"),
      LabelX1(*this, "LabelX1", rowLabel(4080), "X1:"),
      Label9(*this, "Label9", rowLabel(5880), "Z1:"),
      Label2(*this, "Label2", rowLabel(5880, kSecondRowTop), "Y1:"),
      LabelX2(*this, "LabelX2", rowLabel(7680), "X2:"),
      Label10(*this, "Label10", rowLabel(9480), "Z2:"),
      Label4(*this, "Label4", rowLabel(9480, kSecondRowTop), "Y2:"),
      Text6(*this, "Text6", rowBox(720)),
      Text5(*this, "Text5", rowBox(2520)),
      Text1(*this, "Text1", rowBox(4560)),
      Text2(*this, "Text2", rowBox(6360)),
      Text3(*this, "Text3", rowBox(8160)),
      Text4(*this, "Text4", rowBox(9960)),
      Command1(*this, "Command1", {11280, kRowTop, 975, 345}, "UNDO"),
      LabelScale(*this, "LabelScale", {12600, kRowTop, 1035, kLabelH}, "Scale factor"),
      Combo1(*this, "Combo1", {13680, kRowTop, 1335, 315}),
      Text7(*this, "Text7", {0, 0, 1000, 300}),
      RichTextBox1(*this, "RichTextBox1", {11640, 120, 3615, 1335}),
      Label20(*this, "Label20", {120, 10500, 11040, 435},
              "For message (\"The Z-Coordinate for Green line number M\" & P & \"=\" & finalz & "
              "\",if the member is on X-Y plane then click :YES: so Z-Coodinate=0 else click "
              ":NO:\", vbYesNo) allways click :YES: as M is on X-Y plane."),
      Command46(*this, "Command46", column1(0), "Save Edit File"),
      Command45(*this, "Command45", column1(1), "Add"),
      Command44(*this, "Command44", column1(2), "Remove "),
      Command43(*this, "Command43", column1(3), "Edit File Drwg"),
      Command23(*this, "Command23", column1(4), "Fill Property"),
      Command18(*this, "Command18", column1(5), "Move Left"),
      Command17(*this, "Command17", column1(6), "Move Right"),
      Command16(*this, "Command16", column1(7), "Move Up"),
      Command15(*this, "Command15", column1(8), "Move Down"),
      Command14(*this, "Command14", column1(9), "Select Off"),
      Command13(*this, "Command13", column1(10), "Select On"),
      Command11(*this, "Command11", column1(11), "Colunm On"),
      Command12(*this, "Command12", column1(12), "Colunm Off"),
      Command10(*this, "Command10", column1(13), "Text Box On"),
      Command9(*this, "Command9", column1(14), "Text Box Off"),
      Command8(*this, "Command8", column1(15), "Label On"),
      Command7(*this, "Command7", column1(16), "Label Off"),
      Command47(*this, "Command47", column1(17), "Repeat Bay"),
      Command5(*this, "Command5", column1(18), "Repeat storey"),
      Command6(*this, "Command6", column1(19), "Rotate"),
      Command3(*this, "Command3", column1(20), "Existing File"),
      Command2(*this, "Command2", column1(21), "FINISH"),
      Command49(*this, "Command49", column2(0), "Remove joint"),
      Command48(*this, "Command48", column2(1), "Offset"),
      Command19(*this, "Command19", column2(2), "Insert Beam"),
      Command22(*this, "Command22", column2(3), "Insert Column Off"),
      Command21(*this, "Command21", column2(4), "Insert Column On"),
      Command20(*this, "Command20", column2(5), "Fill Text Box"),
      Command4(*this, "Command4", column2(6), "How to fill text box"),
      Label11(*this, "Label11", {12120, 120, 2655, 255}, "SELECT THE TYPE OF FRAME"),
      Option1(*this, "Option1", {12000, 600, 1335, 255}, "3D FRAME"),
      Option2(*this, "Option2", {13440, 600, 1695, 255}, "2D GRID BEAM"),
      ape1(*this, "ape1", {0, 0, 0, 0}, 0),
      Line1(*this, "Line1", paper::kOriginX, 0, paper::kOriginX, paper::kOriginY),
      Line2(*this, "Line2", 0, 10060, 15240, 10060),
      GridLine(*this, "GridLine"),
      Line64(*this, "Line64", 840, 9840, 1440, 9840),
      Line65(*this, "Line65", 1440, 9840, 1320, 9720),
      Line66(*this, "Line66", 1440, 9840, 1320, 9960),
      Line67(*this, "Line67", 840, 9840, 1440, 9360),
      Line68(*this, "Line68", 1440, 9360, 1200, 9360),
      Line69(*this, "Line69", 1440, 9360, 1440, 9600),
      Line70(*this, "Line70", 840, 9840, 480, 9240),
      Line71(*this, "Line71", 480, 9240, 480, 9480),
      Line72(*this, "Line72", 480, 9240, 720, 9240),
      Line73(*this, "Line73", 840, 9840, 840, 8760),
      Line74(*this, "Line74", 840, 8760, 720, 8880),
      Line75(*this, "Line75", 840, 8760, 960, 8880),
      LabelXAxis(*this, "LabelXAxis", {1680, 9360, 615, kLabelH}, "X-Axis"),
      LabelYAxis(*this, "LabelYAxis", {120, 8880, 615, kLabelH}, "Y-AXIS"),
      LabelZAxis(*this, "LabelZAxis", {1080, 8760, 615, kLabelH}, "Z-AXIS"),
      Picture1(*this, "Picture1", {10560, 120, 4815, 3975}),
      Picture2(*this, "Picture2", {0, 0, 15360, 11520}),
      Command24(*this, "Command24", {0, 0, 965, 255}, "ZOOM +VE", &Picture2),
      Command25(*this, "Command25", {960, 0, 965, 255}, "ZOOM -VE", &Picture2),
      Command26(*this, "Command26", {1920, 0, 845, 255}, "MOVE <", &Picture2),
      Command27(*this, "Command27", {2760, 0, 725, 255}, "MOVE >", &Picture2),
      Command28(*this, "Command28", {3480, 0, 965, 255}, "MOVE UP", &Picture2),
      Command29(*this, "Command29", {4440, 0, 1205, 255}, "MOVE DOWN", &Picture2),
      Command33(*this, "Command33", {5640, 0, 1085, 255}, "SELECT ALL", &Picture2),
      Command31(*this, "Command31", {6720, 0, 1215, 255}, "UN-SELECT", &Picture2),
      Command30(*this, "Command30", {7920, 0, 735, 255}, "EXIT", &Picture2),
      Label13(*this, "Label13", {0, 240, 1935, 255}, "Width of member in Mt : --", &Picture2),
      Text8(*this, "Text8", {1920, 240, 735, 285}, {}, &Picture2),
      Label14(*this, "Label14", {2760, 240, 1815, 255}, " Depth of member in Mt : ", &Picture2),
      Text9(*this, "Text9", {4560, 240, 735, 285}, {}, &Picture2),
      Command34(*this, "Command34", {5400, 240, 1325, 255}, "R.C.C. FRAME", &Picture2),
      Command32(*this, "Command32", {6720, 240, 1935, 255}, " MEMBER PROPERTY", &Picture2),
      Shape1(*this, "Shape1", {0, 0, 135, 135}, 1, &Picture2),
      Shape2(*this, "Shape2", {0, 0, 135, 135}, 1, &Picture2),
      ape2(*this, "ape2", {120, 600, 1455, 855}, 0, &Picture2),
      // As tall as a text box's line and as wide as "click M1500": no number is cut.
      Text36(*this, "Text36", {0, 0, 975, 285}),
      Picture3(*this, "Picture3", {0, 0, 15360, 11520}),
      Label17(*this, "Label17", {0, 0, 975, 255}, "Member no : -", &Picture3),
      Text12(*this, "Text12", {1080, 0, 735, 285}, {}, &Picture3),
      Label15(*this, "Label15", {1920, 0, 1095, 255}, "Width in Mt : -", &Picture3),
      Text10(*this, "Text10", {3000, 0, 855, 285}, {}, &Picture3),
      Label16(*this, "Label16", {4080, 0, 1095, 255}, "Depth in Mt : -", &Picture3),
      Text11(*this, "Text11", {5160, 0, 855, 285}, {}, &Picture3),
      Command36(*this, "Command36", {6120, 0, 845, 255}, "ROTATE", &Picture3),
      Command42(*this, "Command42", {6980, 0, 900, 235}, "REVOLVE", &Picture3),
      Command35(*this, "Command35", {7910, 0, 855, 255}, "EXIT", &Picture3),
      Command38(*this, "Command38", {6120, 240, 725, 255}, "FRONT", &Picture3),
      Command39(*this, "Command39", {6870, 240, 680, 255}, "RIGHT", &Picture3),
      Command40(*this, "Command40", {7560, 240, 595, 255}, "REAR", &Picture3),
      Command41(*this, "Command41", {8160, 240, 615, 255}, "LEFT", &Picture3),
      Command37(*this, "Command37", {6120, 480, 965, 255}, "REVOLVE", &Picture3),
      CommonDialog1(*this, "CommonDialog1"),
      CommonDialog2(*this, "CommonDialog2"),
      POSITXT(*this, "POSITXT"),
      SDLBL(*this, "SDLBL") {
  setCaption(
      "DRAWING PAPER (NOTE:ONLY VERTICAL MEMBERS ARE IN SCOPE OF THIS PROGRAM ALONG Z-X PLANE / "
      "Z-Y PLANE i.e only vertical columns allowed.)");
  setClientSize(15240, 10935);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);
  // Maximised, as the frame window of the results is: the drawing file keeps the paper's twips,
  // and the result windows draw them unchanged only when both client areas start at one place.
  setWindowState(ui::WindowState::Maximized);

  for (const char* item : {"1unit:2Mt", "1unit:1Mt", "1unit:0.75Mt", "1unit:.5Mt"})
    Combo1.AddItem(item);
  Combo1.setStyle(2);
  Text7.setBorderStyle(0);
  Text7.setForeColor(kRed);
  Text7.setVisible(false);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  // The member list stands where the frame-type question is asked: it shows once the
  // question has gone, so that the question can be read.
  RichTextBox1.setVisible(false);
  Label20.setWordWrap(true);
  ape1.setBorderColor(kRed);
  ape1.setVisible(false);

  // The grid: a dotted line every 480 twips (one cell is 4 / scale factor metres).
  int g = 0;
  for (int k = 0; k <= 31; ++k) {
    double x = 120 + 480.0 * k;
    if (x == paper::kOriginX) continue;  // the vertical axis stands there
    setLine(GridLine.add(g++, x, 0, x, paper::kOriginY), kGrid, kDotted);
  }
  for (int k = 0; k <= 20; ++k) setLine(GridLine.add(g++, 0, 480.0 * k, 15240, 480.0 * k), kGrid, kDotted);
  setLine(Line1, kAxis, kDotted);
  setLine(Line2, kAxis);
  for (ui::Line* l : {&Line64, &Line65, &Line66}) setLine(*l, kBlue, kDotted);
  for (ui::Line* l : {&Line67, &Line68, &Line69, &Line70, &Line71, &Line72, &Line73, &Line74,
                      &Line75})
    setLine(*l, kRed);
  for (ui::Line* l : {&Line67, &Line68, &Line69}) l->setVisible(false);

  for (ui::PictureBox* p : {&Picture1, &Picture2, &Picture3}) {
    p->setVisible(false);
    p->setAutoRedraw(true);
  }
  Picture3.setForeColor(ui::RGB(255, 128, 0));
  for (ui::Shape* s : {&Shape1, &Shape2}) {
    s->setFillStyle(0);
    s->setFillColor(ui::RGB(0, 0, 192));
    s->setBorderColor(ui::RGB(0, 0, 192));
    s->setVisible(false);
  }
  ape2.setBorderColor(ui::RGB(255, 0, 255));
  ape2.setBorderStyle(2);
  Text36.setVisible(false);
  // The boxes beside the pointer are read, never typed in: the pointer on them is on the paper,
  // or on the property panel, beneath.
  ui::makeHint(Text7, *this);
  ui::makeHint(Text36, Picture2);
  Command37.setVisible(false);
  Command37.setEnabled(false);  // ROTATE makes it usable
  Command32.setToolTipText("Shows member Width and Depth of the selected member as u move mouse");

  for (int i = 0; i <= DrawingPaperModel::lastBox; ++i) {
    boxes_.push_back(&POSITXT.add(i, ui::Place{0, 0, 495, 285}));
    boxes_.back()->setVisible(false);
  }
  for (int i = 0; i <= DrawingPaperModel::lastSlot; ++i) {
    labels_.push_back(&SDLBL.add(i, ui::Place{0, 0, 500, 200}, "M"));
    labels_.back()->setVisible(false);
  }

  struct Tip {
    ui::CommandButton* button;
    const char* text;
  };
  for (const Tip& t : std::initializer_list<Tip>{
           {&Command1, "Delet the last drawn member."},
           {&Command11, "Shows colunm member as blue line"},
           {&Command12, "Stops showing colunm"},
           {&Command10, "Shows textbox"},
           {&Command9, "Closes textbox"},
           {&Command8, "Shows member label"},
           {&Command7, "Closes member label"},
           {&Command19,
            "After all Column are drawn then click this command to insert beam in the frame on "
            "existing joints.(It will ask when required,on which floor does the beam  fall's i.e "
            "write slab number on which the beam fall's)"},
           {&Command21,
            "This command does not creats a new joint, so apply only about existing joint.(It "
            "will ask when required, which floor does the column supports i.e write slab number "
            "which the column supports)"},
           {&Command22, "Close command \"insert column on\""},
           {&Command4,
            "shows how to fill joint numbers in text box and the direction of member depth to "
            "be considered"},
           {&Command49, "To remove the joint from frame."},
           {&Command6, "Rotate the floor beam plan by 30deg."},
           {&Command5, "This command is used to repeat number of storey for the typical floor"},
           {&Command13,
            "Use this command when particular member is to be repeated for required number/s 0f "
            "floor. After completion of using this command stop the action of this command by "
            "\"select off\""},
           {&Command14, "Close the command \"selsct on\""},
           {&Command20, "To number the text box."},
           {&Command23, "Give memberdepth/memberwidth through this command"},
           {&Command3, "Open existing file table."},
           {&Command43, "To edit required file drawing."},
           {&Command44,
            "Click command remove:-To remove member select the member number and reclick the "
            "remove command then the member will be deleted"},
           {&Command45,
            "To Add member to the existing frame through command \"offset/insert beam/insert "
            "counm on\""},
           {&Command46, "If you want edit existing file use this command"},
           {&Command47, "Commad to repeat the bay"},
           {&Command48, "Command to draw parallel member and creates new joint"},
           {&Command18, "Move left"},
           {&Command17, "Move right"},
           {&Command16, "Move up"},
           {&Command15, "Move down"}})
    t.button->setToolTipText(t.text);
  for (ui::Control* c : Controls{&Command46, &Command45, &Command44}) c->setVisible(false);

  Combo1.Click = [this] { Combo1_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command13.Click = [this] { Command13_Click(); };
  Command14.Click = [this] { Command14_Click(); };
  Command19.Click = [this] { Command19_Click(); };
  Command20.Click = [this] { Command20_Click(); };
  Command21.Click = [this] { Command21_Click(); };
  Command22.Click = [this] { Command22_Click(); };
  Command23.Click = [this] { Command23_Click(); };
  Command30.Click = [this] { Command30_Click(); };
  Command34.Click = [this] { Command34_Click(); };
  Command35.Click = [this] { Command35_Click(); };
  Command36.Click = [this] { Command36_Click(); };
  Command37.Click = [this] { Command37_Click(); };
  Command42.Click = [this] { Command42_Click(); };
  Picture3.MouseMove = [this](int b, int s, float x, float y) { Picture3_MouseMove(b, s, x, y); };
  Command43.Click = [this] { Command43_Click(); };
  Command44.Click = [this] { Command44_Click(); };
  Command45.Click = [this] { Command45_Click(); };
  Command46.Click = [this] { Command46_Click(); };
  Command47.Click = [this] { Command47_Click(); };
  Command48.Click = [this] { Command48_Click(); };
  Command49.Click = [this] { Command49_Click(); };
  Command15.Click = [this] { moveDrawing(0, 300); };
  Command16.Click = [this] { moveDrawing(0, -300); };
  Command17.Click = [this] { moveDrawing(300, 0); };
  Command18.Click = [this] { moveDrawing(-300, 0); };
  Command11.Click = [this] { showColumns(kBlue); };
  Command12.Click = [this] { showColumns(kRed); };
  Command10.Click = [this] {
    for (int i = 0; i <= paper.jointBoxIndex; ++i) POSITXT(i).setVisible(true);
  };
  Command9.Click = [this] {
    for (int i = 0; i <= paper.jointBoxIndex; ++i) POSITXT(i).setVisible(false);
  };
  Command8.Click = [this] {
    for (int i = 0; i < paper.labelCount; ++i) SDLBL(i).setVisible(true);
  };
  Command7.Click = [this] {
    for (int i = 0; i < paper.labelCount; ++i) SDLBL(i).setVisible(false);
  };
  Command4.Click = [this] { ui::forms().show("explianationfrm", ui::vbModal, this); };
  Command24.Click = [this] { panelZoomOrMove(1.1, 0.1, 0, 0); };
  Command25.Click = [this] { panelZoomOrMove(1 / 1.1, -0.1, 0, 0); };
  Command26.Click = [this] { panelZoomOrMove(1, 0, -125, 0); };
  Command27.Click = [this] { panelZoomOrMove(1, 0, 125, 0); };
  Command28.Click = [this] { panelZoomOrMove(1, 0, 0, -125); };
  Command29.Click = [this] { panelZoomOrMove(1, 0, 0, 125); };
  Command31.Click = [this] { paper.unselectMode = -1; };
  Command32.Click = [this] { paper.memberPropertyMode = -1; };
  Command33.Click = [this] { paper.panelSelectAll = -1; };
  Text8.Click = [this] { paper.memberPropertyMode = 0; };
  Text9.Click = [this] { paper.memberPropertyMode = 0; };
  Command38.Click = [this] { elevation(15); };
  Command39.Click = [this] { elevation(60); };
  Command40.Click = [this] { elevation(105); };
  Command41.Click = [this] { elevation(150); };
  POSITXT.Click = [this](int i) { POSITXT_Click(i); };
  POSITXT.Change = [this](int i) { POSITXT_Change(i); };
  POSITXT.DblClick = [this](int i) { POSITXT_DblClick(i); };
  Picture2.MouseDown = [this](int b, int s, float x, float y) { Picture2_MouseDown(b, s, x, y); };
  Picture2.MouseMove = [this](int b, int s, float x, float y) { Picture2_MouseMove(b, s, x, y); };
  Picture2.MouseUp = [this](int b, int s, float x, float y) { Picture2_MouseUp(b, s, x, y); };
  Picture2.Click = [this] { Picture2_Click(); };
}

void EXAMPLEFRM::Form_Load() {
  // Every opening starts an empty drawing, whatever stops the rest of the start.
  paper = DrawingPaperModel{};
  freedNumbers_.clear();
  hiddenMarks_.clear();
  boxPlaces_.reset(DrawingPaperModel::lastBox + 1);
  suppressTakeBack_ = false;
  loadProgramIcon();
  Refresh();
  ui::MsgBox(kInstruction);
  for (ui::Control* c : Controls{&Command21, &Command22, &Command48, &Command49, &Command19})
    c->setVisible(false);
  for (ui::Control* c : Controls{&Command20, &Command13, &Command14}) c->setEnabled(false);
  for (ui::Control* c : Controls{&Picture1, &Picture3, &Line67, &Line68, &Line69, &ape1,
                                 &Text36, &Shape1, &Shape2})
    c->setVisible(false);
  for (ui::Control* c : Controls{&Line64, &Line65, &Line66, &Label11, &Option1, &Option2})
    c->setVisible(true);
  Command3.setEnabled(true);
  for (auto& [i, box] : POSITXT) box->setVisible(false);
  for (auto& [i, label] : SDLBL) label->setVisible(false);
  drawingKept({});
}

void EXAMPLEFRM::Combo1_Click() {
  static const double scales[] = {2, 4, 5.3335, 8};
  const int i = Combo1.listIndex();
  if (i >= 0 && i < 4) paper.scaleFactor = scales[i];
}

void EXAMPLEFRM::Option1_Click() {
  paper.frameType = 1;
  RichTextBox1.setVisible(true);
  for (ui::Control* c : Controls{&Label11, &Option1, &Option2, &Label5, &Label2, &Label4})
    c->setVisible(false);
}

void EXAMPLEFRM::Option2_Click() {
  paper.frameType = 2;
  RichTextBox1.setVisible(true);
  for (ui::Control* c : Controls{&Label11, &Option1, &Option2, &Label8, &Label9, &Label10})
    c->setVisible(false);
}

void EXAMPLEFRM::showColumns(ui::Color color) {
  for (int i = 1; i < paper.nextMember; ++i) {
    const double x1 = paper.memberScreen(i, 0), x2 = paper.memberScreen(i, 2);
    if (x2 - 150 < x1 && x2 + 150 > x1) drawMember(i, color);
  }
}

void EXAMPLEFRM::Command19_Click() {
  if (ui::MsgBox("Does both ends of new beam that is to be inserted fall on existing joints?",
                 ui::vbYesNo) == ui::vbNo) {
    ui::MsgBox("Then use command :OFFSET: as it creats new joints for the new beam.");
    return;
  }
  paper.insertBeamMode = -1;
  paper.insertColumnMode = 0;
}

void EXAMPLEFRM::Command21_Click() {
  // The length is asked first: a cancelled or unusable answer leaves the modes as they were,
  // so that no column is drawn with a length of 0.
  std::optional<double> length;
  for (;;) {
    length = askNumber("Write Length Of Member In Mt");
    if (!length || *length > 0) break;
  }
  if (!length) return;
  Command1.setEnabled(true);
  paper.insertBeamMode = 0;
  paper.insertColumnMode = -1;
  paper.columnLength = *length;
  ui::MsgBox("Click on the selected point from where column is to be drawn & click again");
}

void EXAMPLEFRM::Command22_Click() {
  paper.insertColumnMode = 0;
  paper.insertBeamMode = -1;
  paper.columnLength = 0;
}

std::optional<double> EXAMPLEFRM::askNumber(const std::string& prompt) {
  return ui::InputValue(prompt, prompt, ui::Need::AnySign);
}

std::optional<double> EXAMPLEFRM::askWhole(const std::string& prompt, double lo, double hi) {
  return ui::InputWhole(prompt, prompt, lo, hi);
}

}  // namespace kvt

namespace kvt {

DrawingPaperModel::Slots& DrawingPaperModel::editLoad(int k) {
  if (k < 1 || k > loadComponents) runtime::raise(runtime::errSubscript);
  return editLoads[k - 1];
}

}  // namespace kvt
