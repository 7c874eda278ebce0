// The truss editor's window: its controls, opening and closing, the two load options, the scale
// list, the text-box switches, the buttons that lead to other windows and the load view.
#include "frame2d/truss/truss_editor.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "app/shared_state.h"
#include "frame2d/diagrams/load_view_panel.h"
#include "frame2d/frame_files.h"
#include "frame2d/support_legend.h"
#include "ui/hint_box.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "frame2d/unsaved_frame.h"

namespace kvt {

namespace {

ui::Place at(double left, double top, double width, double height) {
  return ui::Place{left, top, width, height};
}

}  // namespace

Analisisfrmtruss::Analisisfrmtruss()
    : ui::Form("Analisisfrmtruss"),
      Label1(*this, "Label1", at(12600, 120, 1755, 375), "No.of Member in Frame"),
      noofjointlbl(*this, "noofjointlbl", at(12600, 600, 1755, 255), "No.of Joints"),
      Label2(*this, "Label2", at(12600, 840, 1755, 240), "(Excluding Base Joints)"),
      Label3(*this, "Label3", at(12600, 1080, 1755, 420), "Select member No. on Frame"),
      noofjointstxt(*this, "noofjointstxt", at(14400, 120, 615, 375)),
      membernotxt(*this, "membernotxt", at(14400, 600, 615, 375)),
      selectedmemberno(*this, "selectedmemberno", at(14400, 1200, 615, 375)),
      x1lbl(*this, "x1lbl", at(360, 9900, 345, 240), "X1:"),
      y1lbl(*this, "y1lbl", at(1470, 9900, 330, 240), "Y1:"),
      x2lbl(*this, "x2lbl", at(2550, 9900, 330, 240), "X2:"),
      Y2lbl(*this, "Y2lbl", at(3630, 9900, 330, 240), "Y2"),
      Label4(*this, "Label4", at(720, 10320, 3615, 255), "Use Enter Key  to save co-ordinates"),
      x1txt(*this, "x1txt", at(720, 9840, 735, 375)),
      y1txt(*this, "y1txt", at(1800, 9840, 735, 375)),
      x2txt(*this, "x2txt", at(2880, 9840, 735, 375)),
      y2txt(*this, "y2txt", at(3960, 9840, 735, 375)),
      xxtxt(*this, "xxtxt", at(12600, 1560, 615, 285)),
      drawlinecmd(*this, "drawlinecmd", at(4800, 9840, 1335, 375), "Draw Member"),
      undocmd(*this, "undocmd", at(7440, 9840, 975, 375), "UNDO"),
      Command3(*this, "Command3", at(6240, 9840, 1095, 375), "Draw frame"),
      finishedbtn(*this, "finishedbtn", at(8520, 9840, 855, 375), "Finish"),
      Option1(*this, "Option1", at(12600, 2160, 1455, 255), "By Mouse"),
      Option2(*this, "Option2", at(12600, 2520, 1455, 255), "Manually"),
      Label8(*this, "Label8", at(12600, 1920, 1935, 240), "Apply load to frame"),
      Combo1(*this, "Combo1", at(9720, 10320, 3615, 315),
             "Select and apply loadtype to frame and click :Assign:"),
      Command1(*this, "Command1", at(13440, 10320, 855, 375), "Assign"),
      Command6(*this, "Command6", at(13920, 8520, 1215, 240), "SELECT ON"),
      Command7(*this, "Command7", at(13920, 8280, 1215, 240), "SELECT OFF"),
      Command41(*this, "Command41", at(13920, 8040, 1215, 240), "UN-SELECT"),
      ape1(*this, "ape1", at(11520, 7680, 1935, 855), 0),
      Command2(*this, "Command2", at(14400, 10320, 855, 375), "Save"),
      Editcmd(*this, "Editcmd", at(9480, 9840, 1215, 375), "Edit Data"),
      runcmd(*this, "runcmd", at(10800, 9840, 1335, 375), "Run Analysis"),
      Command43(*this, "Command43", at(13200, 9600, 705, 240), "Design"),
      Command1119(*this, "Command1119", at(12000, 9600, 1095, 240), "Explaination"),
      Command4(*this, "Command4", at(6360, 10320, 3255, 255), "Replace Cantilever/Node in  frame"),
      Command5(*this, "Command5", at(14040, 9600, 1095, 240), "BM/SF DIA."),
      Command8(*this, "Command8", at(12120, 9360, 1695, 255), "SHOW LOAD"),
      Picture2(*this, "Picture2", at(0, 0, 12135, 9855)),
      Command111(*this, "Command111", at(0, 0, 495, 255), "+VE", &Picture2),
      Command112(*this, "Command112", at(500, 0, 480, 255), "-VE", &Picture2),
      Command13(*this, "Command13", at(980, 0, 375, 255), "<", &Picture2),
      Command14(*this, "Command14", at(1360, 0, 380, 255), ">", &Picture2),
      Command113(*this, "Command113", at(1760, 0, 375, 255), "DN", &Picture2),
      Command114(*this, "Command114", at(2140, 0, 375, 255), "UP", &Picture2),
      Command15(*this, "Command15", at(2540, 0, 495, 255), "EXIT", &Picture2),
      Option3(*this, "Option3", at(0, 360, 615, 195), "udl", &Picture2),
      Option4(*this, "Option4", at(600, 360, 495, 195), "pl", &Picture2),
      Option5(*this, "Option5", at(1080, 360, 375, 195), "tl", &Picture2),
      Option6(*this, "Option6", at(1560, 360, 615, 195), "vdl", &Picture2),
      Option7(*this, "Option7", at(2160, 340, 495, 255), "m", &Picture2),
      Option8(*this, "Option8", at(2640, 360, 735, 195), "hide", &Picture2),
      Label9(*this, "Label9", at(0, 720, 1695, 255), "Pointer shows member", &Picture2),
      Text1(*this, "Text1", at(1680, 720, 975, 285), {}, &Picture2),
      Command21(*this, "Command21", at(13920, 9000, 1215, 240), "TEXTBOX OFF"),
      Command22(*this, "Command22", at(13920, 8760, 1215, 240), "TEXTBOX ON"),
      Label29(*this, "Label29", at(12600, 2880, 975, 240), "Scale Factor"),
      cmdscalefactor(*this, "cmdscalefactor", at(12600, 3120, 975, 315), "Select"),
      Text36(*this, "Text36", at(0, 0, 1455, 285)),
      RichTextBox1(*this, "RichTextBox1", at(12120, 3720, 3015, 3615)),
      CommonDialog1(*this, "CommonDialog1"),
      Label5(*this, "Label5", at(12240, 7320, 2655, 240), "Red text         Roller support"),
      Label6(*this, "Label6", at(12240, 7560, 2655, 240), "Green text         Hinge support"),
      Label7(*this, "Label7", at(12240, 7800, 2655, 240), "Blue text         Fix support"),
      Label38(*this, "Label38", at(12240, 7080, 975, 240), "Note:"),
      Shape2(*this, "Shape2", at(12120, 7020, 3300, 1080), 0),
      positiontxt(*this, "positiontxt"),
      lblShow(*this, "lblShow") {
  setCaption(
      "Drawing for 2D Truss/Flat Slab Frame(non rectangular/non square section) ");
  setClientSize(15600, 10800);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);

  for (const char* item :
       {"1:1", "1:1.5", "1:2", "1:2.5", "1:3", "1:4", "1:8", "1:10", "1:16", "1:20"})
    cmdscalefactor.AddItem(item);
  for (const std::string& item :
       {std::string("WIDTH IN MT"), std::string("DEPTH IN MT\t\t\t\t"),
        std::string("U.D.L IN KN/MT "), std::string("TRIANGULAR LOAD IN KN/MT "),
        std::string("POINT LOAD P1 IN KN "), std::string("POINT LOAD P2 IN KN "),
        std::string("AXIAL LOAD P3 IN KN POINTING I.P"),
        std::string("AXIAL LOAD P4 IN KN POINTING T.P"), std::string("POINT LOAD P5 IN KN "),
        std::string("POINT LOAD P6 IN KN "), "POINT LOAD P7 IN KN" + std::string(21, ' '),
        std::string("V.D.L MAXI. INTENSITY @ I.P IN KN/MT"),
        std::string("V.D.L MAXI. INTENSITY @ T.P IN KN/MT"), std::string("MOMENT IN KN/MT @ I.P"),
        std::string("MOMENT IN KN/MT @ T.P")})
    Combo1.AddItem(item);

  xxtxt.setVisible(false);  // kept for its name; it takes nothing
  Label5.setForeColor(ui::RGB(255, 0, 0));
  Label6.setForeColor(ui::RGB(0, 255, 0));
  Label7.setForeColor(ui::RGB(0, 0, 255));
  legendLines = frame2d::MakeSupportLegend(*this, 14980, 7350, 240);
  RichTextBox1.setMultiLine(true);
  Picture2.setVisible(false);
  Picture2.setBackColor(ui::vbWhite);
  ape1.setVisible(false);
  ape1.setBorderColor(ui::RGB(255, 0, 255));
  ape1.setBorderStyle(2);  // dashed

  for (int i = 0; i <= 1000; ++i) {
    auto& box = positiontxt.add(i, ui::Place{0, 0, 400, 255});
    box.setVisible(false);
    box.setBackColor(ui::vbWhite);
  }
  for (int i = 0; i <= 500; ++i) lblShow.add(i, ui::Place{0, 0, 500, 255}, "M").setVisible(false);

  drawlinecmd.setToolTipText("command button to draw");
  Command3.setToolTipText("To draw typical rectangular frame");
  finishedbtn.setToolTipText("command button to finish drawing");
  Command1.setToolTipText(
      "Assign's the value of member property and loads  to members of the frame.");
  Command6.setToolTipText(
      "You can select multiple members by draging the mouse and assign value.");
  Command7.setToolTipText("Close the action of command \"SELECT ON\".");
  Command41.setToolTipText("Undo the selection of member.");
  Command2.setToolTipText(
      " When all properties of the members and loading on the members are assigned then save "
      "the file.");
  Editcmd.setToolTipText("command button to edit member data");
  runcmd.setToolTipText("command button to run analysis of frame");
  Command43.setToolTipText("Open design form for design of truss.");
  Command4.setToolTipText(
      "EXPLAINS HOW TO REPLACE CANTILEVER, NODE AND EXTERNAL MOMENT APPLIED @ THE JOINT OF "
      "FRAME");
  Command5.setToolTipText("Shows BM / SF Diagram of individual member.");
  Command8.setToolTipText("Shows the load acting on members.");
  Command21.setToolTipText("Hide text-box.");
  Command22.setToolTipText("Display text-box.");
  Label29.setToolTipText("default scale factor is 1:4");
  for (auto [option, tip] : {std::pair{&Option3, "show udl"}, {&Option4, "show point load"},
                             {&Option5, "show triangular load"}, {&Option6, "show vdl"},
                             {&Option7, "show moment"}, {&Option8, "hide all load"}})
    option->setToolTipText(tip);

  ui::makeHint(Text36, *this);
  cmdscalefactor.Click = [this] { cmdscalefactor_Click(); };
  ui::TextBox* boxes[4] = {&x1txt, &y1txt, &x2txt, &y2txt};
  for (int i = 0; i < 4; ++i)
    boxes[i]->KeyPress = [this, i](int& k) { coordinate_KeyPress(i, k); };
  drawlinecmd.Click = [this] { drawlinecmd_Click(); };
  undocmd.Click = [this] { undocmd_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  finishedbtn.Click = [this] { finishedbtn_Click(); };
  positiontxt.Click = [this](int i) { positiontxt_Click(i); };
  positiontxt.Change = [this](int i) { positiontxt_Change(i); };
  membernotxt.KeyPress = [this](int& k) { membernotxt_KeyPress(k); };
  membernotxt.LostFocus = [this] { membernotxt_LostFocus(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Combo1.Click = [this] { Combo1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command41.Click = [this] { Command41_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Editcmd.Click = [this] { Editcmd_Click(); };
  runcmd.Click = [this] { runcmd_Click(); };
  Command21.Click = [this] { textBoxes(false); };
  Command22.Click = [this] { textBoxes(true); };
  Command5.Click = [this] { ui::forms().show("HIHFRM", ui::vbModal, this); };
  Command1119.Click = [this] { ui::forms().show("TWODEXPLAINATIONFRM", ui::vbModal, this); };
  Command43.Click = [this] { frame2d::tellHowToDesign(lastSaveFailed); };
  Command4.Click = [this] {
    ui::forms().show("CANTIDEMOFRM", ui::vbModal, this);
    if (x1txt.enabled()) x1txt.setFocus();
  };
  Command8.Click = [this] { Command8_Click(); };
  frame2d::wireLoadView({Picture2, Command111, Command112, Command13, Command14, Command113,
                         Command114, Command15, Option3, Option4, Option5, Option6, Option7,
                         Option8, Text1},
                        [this] { return loadView(); }, [this] { return lastLoadViewSlot(); },
                        frameModel2D(), [this](float a, float b) { return ATan3(a, b); });
}

void Analisisfrmtruss::Form_Load() {
  loadProgramIcon();
  // Supports asked for a truss that was never saved are not this truss's.
  frame2d::DropPendingSupports();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command8, &Command41, &Command6,
                                                            &Command7, &Command1, &Combo1,
                                                            &Option1, &Option2})
    c->setEnabled(false);
  selectOn = 0;
  RichTextBox1.setVisible(false);
  loadByMouse = 0;
  Text36.setVisible(false);
  Command2.setEnabled(false);
  drawlinecmd.setEnabled(false);
  shared().propertyTableRequest.editingExisting = false;
  Command5.setVisible(false);
  ui::forms().unload("mainfrm");

  FrameModel2D& m = frameModel2D();
  jointsNumbered = 0;
  nextJointNumber = 1;
  jointBoxes.clear();
  finishedSupportCount.reset();
  scaleFactor = 25;
  noofjointstxt.setText("0");
  entrySerial = 0;
  boxOffset = 0;
  m.currentMember = 0;
  m.memberCount = 0;
  // A new truss: sizes and loads of a model drawn before in this session are not this one's.
  m.clearMembers();
  savedSetBase.clear();
  lastSaveFailed = false;
  membersStored = 0;
  shared().memberDiagramRequest.frame2dKind = 1;
  membersDrawn = 0;
  for (bool& f : coordinateFresh) f = false;
  for (auto& [i, box] : positiontxt) box->setVisible(false);
  for (auto& [i, label] : lblShow) label->setVisible(false);
  Editcmd.setEnabled(false);
  for (double* v :
       {&assignWidth, &assignDepth, &assignUdl, &assignTriLoad, &assignP1, &assignP2, &assignP3,
        &assignP4, &assignP5, &assignP6, &assignP7, &assignTriApexDist, &assignP1Dist,
        &assignP2Dist, &assignP3Dist, &assignP4Dist, &assignP5Dist, &assignP6Dist,
        &assignP7Dist, &assignVdlIp, &assignVdlTp, &assignMomentIp, &assignMomentTp})
    *v = 0;
  loadViewX1 = loadViewY1 = loadViewX2 = loadViewY2 = frame2d::ViewSlots();
  loadViewPickBoxes = frame2d::HitBoxes();
  savedPrint = drawingPrint();
}

void Analisisfrmtruss::Form_QueryUnload(int& cancel, int unloadMode) {
  if (!frame2d::editorMayClose(unloadMode, lastSaveFailed, membersDrawn, drawingPrint(),
                               savedPrint, savedSetBase))
    cancel = 1;
}

std::uint64_t Analisisfrmtruss::drawingPrint() {
  return frame2d::EditorDrawingPrint(
      membersDrawn, [this](int r, int c) { return memberGeometry(r, c); }, positiontxt,
      membernotxt.text());
}

void Analisisfrmtruss::Form_Unload(int& /*cancel*/) {
  // Closed after the user chose to lose a frame whose save failed: nothing more to say.
  if (!lastSaveFailed) frame2d::tellHowToDesign(false);
  FrameModel2D& m = frameModel2D();
  for (int i = 0; i < m.memberCount; ++i) {
    m.memberDx(i) = 0;
    m.memberDy(i) = 0;
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, i) = 0;
  }
  ui::forms().show("mainfrm", ui::vbModeless);
}

void Analisisfrmtruss::cmdscalefactor_Click() {
  static const double scales[] = {100, 75, 50, 40, 30, 25, 12.5, 10, 6.25, 5};
  const int i = cmdscalefactor.listIndex();
  if (i >= 0 && i < 10) scaleFactor = scales[i];
  x1txt.setFocus();
}

void Analisisfrmtruss::textBoxes(bool show) {
  if (Option1.enabled() || Option2.enabled())
    for (int j = 0; j < 2 * frameModel2D().memberCount && j <= 1000; ++j)
      positiontxt(j).setVisible(show);
  RichTextBox1.setVisible(show);
}

void Analisisfrmtruss::Option2_Click() {
  loadByMouse = 0;
  Option1.setEnabled(false);
  ui::MsgBox("close this message box, and press 'Enter key' to continue...", ui::vbOKOnly);
  membernotxt.setFocus();
  Text36.setVisible(false);
}

void Analisisfrmtruss::Option1_Click() {
  FrameModel2D& m = frameModel2D();
  const int n = membersDrawn;
  auto screen = [&](int i, int c) {
    return c % 2 == 0 ? toScreenX(memberGeometry(i, c)) : toScreenY(memberGeometry(i, c));
  };
  // The joint at a member end: the last numbered box within 175 twips of it.
  auto jointAt = [&](double X, double Y) -> std::optional<double> {
    std::optional<double> joint;
    for (int j = 0; j < jointsNumbered; ++j) {
      const double left = jointBoxTable(j, 0), top = jointBoxTable(j, 1);
      if (jointBoxTable(j, 2) != 0 && left - 175 < X && X < left + 175 && top - 175 < Y &&
          Y < top + 175)
        joint = jointBoxTable(j, 2);
    }
    return joint;
  };
  // An end without a numbered joint would keep the number its slot held before, which may be
  // another member's: say which, and let the user number it first.
  for (int i = 0; i < n; ++i) {
    const bool ip = jointAt(screen(i, 0), screen(i, 1)).has_value();
    if (ip && jointAt(screen(i, 2), screen(i, 3))) continue;
    ui::MsgBox("The " + std::string(ip ? "terminal" : "initial") + " end of member " +
               runtime::CStr(i + 1) +
               " has no numbered joint box. Please number it and choose \"By Mouse\" again.");
    Option1.setValue(false);
    return;
  }

  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&Command41, &Command6, &Command7, &Command8})
    c->setEnabled(true);
  runcmd.setEnabled(false);
  loadByMouse = -1;
  shared().propertyTableRequest.noSectionSize = -1;
  Option2.setEnabled(false);
  m.memberCount = m.currentMember = static_cast<Integer>(n);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &Command1, &Command2})
    c->setEnabled(true);
  for (int i = 0; i < n; ++i) {
    m.memberIndex(i) = static_cast<Integer>(i);
    for (int c = 0; c < 4; ++c) memberScreenEnds(i, c) = screen(i, c);
    m.memberDx(i) = memberGeometry(i, 4);
    m.memberDy(i) = memberGeometry(i, 5);
    m.memberX1(i) = memberGeometry(i, 0);
    m.memberY1(i) = memberGeometry(i, 1);
    m.memberX2(i) = memberGeometry(i, 2);
    m.memberY2(i) = memberGeometry(i, 3);
    memberX1m(i) = memberGeometry(i, 0) / 10000;
    memberY1m(i) = memberGeometry(i, 1) / 10000;
    memberX2m(i) = memberGeometry(i, 2) / 10000;
    memberY2m(i) = memberGeometry(i, 3) / 10000;
  }
  for (int i = 0; i < n; ++i) {
    m.memberIp(i) = *jointAt(memberScreenEnds(i, 0), memberScreenEnds(i, 1));
    m.memberTp(i) = *jointAt(memberScreenEnds(i, 2), memberScreenEnds(i, 3));
  }
  for (int i = 0; i < n; ++i) {
    m.memberWidth(i) = 0;
    m.memberDepth(i) = 0;
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, i) = 0;
  }
  noofjointstxt.setFocus();
}

void Analisisfrmtruss::runcmd_Click() {
  Command5.setVisible(true);
  shared().sectionInputRequest.sectionInputMode = -1;
  ui::forms().show("frmtrussprop", ui::vbModeless);
}

// ---- the load view ---------------------------------------------------------------------------

frame2d::LoadView Analisisfrmtruss::loadView() {
  return frame2d::LoadView(Picture2, {loadViewX1, loadViewY1, loadViewX2, loadViewY2}, symbols,
                           loadViewPickBoxes);
}

int Analisisfrmtruss::lastLoadViewSlot() const {
  return frame2d::lastSlotFromCountText(noofjointstxt.text());
}

void Analisisfrmtruss::Command8_Click() {
  Picture2.setVisible(true);
  Picture2.Cls();
  Picture2.move(0, 0, 12135, 9855);
  const int last = lastLoadViewSlot();
  // The view starts from the editor's own table and scale, as the members are drawn here.
  auto throughText = [](double v) { return runtime::CDbl(runtime::CStr(v)); };
  for (int i = 0; i <= last; ++i) {
    loadViewX1(i) = throughText(memberGeometry(i, 0) / scaleFactor + 360);
    loadViewY1(i) = throughText(9480 - memberGeometry(i, 1) / scaleFactor);
    loadViewX2(i) = throughText(memberGeometry(i, 2) / scaleFactor + 360);
    loadViewY2(i) = throughText(9480 - memberGeometry(i, 3) / scaleFactor);
    Picture2.Line(loadViewX1(i), loadViewY1(i), loadViewX2(i), loadViewY2(i), ui::RGB(255, 0, 0));
  }
}

}  // namespace kvt
