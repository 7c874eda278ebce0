// The plane-frame editor's window: its controls, what opening and closing it do, the scale
// choice and the buttons that only open other windows.
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "frame2d/plane_editor.h"
#include "ui/hint_box.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "frame2d/unsaved_frame.h"

namespace kvt {

Analisisfrm::Analisisfrm()
    : ui::Form("Analisisfrm"),
      Label1(*this, "Label1", {360, 9900, 345, 240}, "X1:"),
      Label2(*this, "Label2", {1470, 9900, 330, 240}, "Y1:"),
      Label3(*this, "Label3", {2550, 9900, 330, 240}, "X2:"),
      Label4(*this, "Label4", {3630, 9900, 330, 240}, "Y2"),
      Label8(*this, "Label8", {720, 10320, 3615, 255}, "Use Enter Key  to save co-ordinates"),
      x1txt(*this, "x1txt", {720, 9840, 735, 375}),
      y1txt(*this, "y1txt", {1800, 9840, 735, 375}),
      x2txt(*this, "x2txt", {2880, 9840, 735, 375}),
      y2txt(*this, "y2txt", {3960, 9840, 735, 375}),
      drawlinecmd(*this, "drawlinecmd", {4800, 9840, 1335, 375}, "Draw Member"),
      Command3(*this, "Command3", {6240, 9840, 1215, 375}, "Draw Frame"),
      undocmd(*this, "undocmd", {7560, 9840, 975, 375}, "UNDO"),
      Label9(*this, "Label9", {10200, 9720, 975, 240}, "Scale Factor"),
      cmdscalefactor(*this, "cmdscalefactor", {10200, 9960, 975, 315}, "Select"),
      finishedbtn(*this, "finishedbtn", {11280, 9840, 855, 375}, "Finish"),
      Editcmd(*this, "Editcmd", {12240, 9840, 1215, 375}, "Edit Data"),
      runcmd(*this, "runcmd", {13560, 9840, 1335, 375}, "Run Analysis"),
      Command4(*this, "Command4", {6600, 10320, 3015, 375}, "Replace cantilever/Node in frame "),
      Command2(*this, "Command2", {9720, 10320, 555, 375}, "Save"),
      Command1(*this, "Command1", {10320, 10320, 855, 375}, "Assign"),
      Combo1(*this, "Combo1", {11280, 10320, 3615, 315},
             "Select and apply loadtype to frame and click :Assign:"),
      Label10(*this, "Label10", {12240, 180, 2055, 255}, "No.of Member in Frame"),
      Label11(*this, "Label11", {12240, 540, 2055, 240}, "No.of Joints"),
      Label12(*this, "Label12", {12240, 780, 2055, 240}, "(Excluding Base Joints)"),
      Label13(*this, "Label13", {12240, 1140, 2055, 420}, "Select member No. on Frame"),
      noofjointstxt(*this, "noofjointstxt", {14400, 120, 855, 375}),
      membernotxt(*this, "membernotxt", {14400, 600, 855, 375}),
      selectedmemberno(*this, "selectedmemberno", {14400, 1200, 855, 375}),
      Text36(*this, "Text36", {0, 0, 1095, 285}),
      Label14(*this, "Label14", {14040, 1920, 1455, 240}, "Apply load to frame"),
      Option1(*this, "Option1", {14040, 2160, 1455, 255}, "By Mouse "),
      Option2(*this, "Option2", {14040, 2520, 1455, 255}, "Manually"),
      Command31(*this, "Command31", {13920, 8760, 1215, 240}, " SELECT ON "),
      Command32(*this, "Command32", {13920, 8520, 1215, 240}, "SELECT OFF"),
      Command41(*this, "Command41", {13920, 8280, 1215, 240}, "UN-SELECT"),
      Command22(*this, "Command22", {13920, 9000, 1215, 240}, "TEXTBOX ON"),
      Command21(*this, "Command21", {13920, 9240, 1215, 240}, "TEXTBOX OFF"),
      RichTextBox1(*this, "RichTextBox1", {12120, 3360, 3375, 4335}),
      Command119(*this, "Command119", {12000, 9480, 1095, 240}, "Explaination"),
      Command43(*this, "Command43", {13200, 9480, 705, 240}, "Design"),
      Command5(*this, "Command5", {12000, 9240, 1095, 240}, "BM/SF DIA."),
      Command6(*this, "Command6", {13200, 9240, 705, 240}, "SWAY"),
      Picture1(*this, "Picture1", {-240, 0, 12135, 9855}),
      Command107(*this, "Command107", {11160, 7080, 900, 255}, "SF Frame", &Picture1),
      Command105(*this, "Command105", {11160, 7320, 900, 255}, "BM Frame", &Picture1),
      Command10(*this, "Command10", {11160, 7590, 900, 255}, "SWAY ", &Picture1),
      Command102(*this, "Command102", {11160, 7865, 900, 255}, "ZOOM+VE", &Picture1),
      Command101(*this, "Command101", {11160, 8135, 900, 255}, "ZOOM-VE", &Picture1),
      Command104(*this, "Command104", {11160, 8420, 900, 255}, "DOWN", &Picture1),
      Command103(*this, "Command103", {11160, 8690, 900, 245}, "UP", &Picture1),
      Command9(*this, "Command9", {11160, 8960, 900, 255}, "MOVE <", &Picture1),
      Command8(*this, "Command8", {11160, 9225, 900, 255}, "MOVE >", &Picture1),
      Command7(*this, "Command7", {11160, 9480, 900, 255}, "EXIT", &Picture1),
      Command16(*this, "Command16", {12000, 2880, 1335, 375}, "SHOW LOAD"),
      Picture2(*this, "Picture2", {12000, 2880, 3135, 1455}),
      Command111(*this, "Command111", {0, 0, 495, 255}, "+VE", &Picture2),
      Command112(*this, "Command112", {500, 0, 495, 255}, "-VE", &Picture2),
      Command13(*this, "Command13", {1000, 0, 375, 255}, "<", &Picture2),
      Command14(*this, "Command14", {1395, 0, 375, 255}, ">", &Picture2),
      Command113(*this, "Command113", {1800, 0, 375, 255}, "DN", &Picture2),
      Command114(*this, "Command114", {2200, 0, 375, 255}, "UP", &Picture2),
      Command15(*this, "Command15", {2600, 0, 495, 255}, "Exit", &Picture2),
      Option3(*this, "Option3", {0, 360, 615, 375}, "udl", &Picture2),
      Option4(*this, "Option4", {600, 400, 495, 255}, "pl", &Picture2),
      Option5(*this, "Option5", {1080, 400, 375, 255}, "tl", &Picture2),
      Option6(*this, "Option6", {1560, 430, 615, 195}, "vdl", &Picture2),
      Option7(*this, "Option7", {2160, 400, 495, 255}, "m", &Picture2),
      Option8(*this, "Option8", {2640, 400, 615, 255}, "hide", &Picture2),
      Label15(*this, "Label15", {0, 720, 1695, 255}, "Pointer shows member", &Picture2),
      Text1(*this, "Text1", {1680, 720, 855, 285}, {}, &Picture2),
      Label5(*this, "Label5", {12000, 7440, 2655, 240}, "Red text         Roller support"),
      Label6(*this, "Label6", {12000, 7680, 2655, 240}, "green text         Hinge support"),
      Label7(*this, "Label7", {12000, 7920, 2655, 240}, "Blue text         Fix support"),
      ape1(*this, "ape1", {0, 0, 0, 0}, 0),
      CommonDialog1(*this, "CommonDialog1"),
      positiontxt(*this, "positiontxt"),
      lblShow(*this, "lblShow") {
  setCaption(
      "Drawing for 2D Frame/Flat Slab(with rectangular/square section)/Folded Plate.(Note:- "
      "Analysis for settlement and  yeilding of support is not applicable)");
  setClientSize(15600, 10800);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);

  for (const char* item : {"1:1", "1:1.5", "1:2", "1:2.5", "1:3", "1:4", "1:8", "1:10", "1:16",
                           "1:20"})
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

  Label5.setForeColor(ui::RGB(255, 0, 0));
  Label6.setForeColor(ui::RGB(0, 255, 0));
  Label7.setForeColor(ui::RGB(0, 0, 255));
  Text36.setVisible(false);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.setScrollBars(2);
  Picture1.setVisible(false);
  Picture2.setVisible(false);
  wirePanels();
  ape1.setVisible(false);
  ape1.setBorderStyle(3);  // dotted, so that the band reads as a selection and not a member

  for (int i = 0; i <= 1000; ++i) {
    auto& box = positiontxt.add(i, ui::Place{0, 0, 400, 255});
    box.setVisible(false);
    box.setBackColor(ui::vbWhite);
  }
  for (int i = 0; i <= 500; ++i) lblShow.add(i, ui::Place{0, 0, 500, 255}, "M").setVisible(false);

  Command43.setToolTipText("Open form for design of various r.c.c structural elements");
  Command16.setToolTipText("Shows the load acting on members.");
  Command41.setToolTipText("Undo the selection of member.");
  Command32.setToolTipText("Close the action of command \"SELECT ON\".");
  Command31.setToolTipText(
      "You can select multiple members by draging the mouse and assign value.");
  Command22.setToolTipText("Display text-box.");
  Command21.setToolTipText("Hide text-box.");
  Command2.setToolTipText(
      "When all properties of the members and loading on the members are assigned then save "
      "the file.");
  Command1.setToolTipText(
      "Assign's the value of member property and loads  to members of the frame.");
  Option1.setToolTipText(
      "This command cannot be used for continuous beams and frames having members less then 3.");
  Command6.setToolTipText("Shows sway / BM dia. / SF dia. of whole frame.");
  Command5.setToolTipText("Shows BM / SF Diagram of individual member.");
  Command4.setToolTipText(
      "EXPLAINS HOW TO REPLACE CANTILEVER, NODE AND EXTERNAL MOMENT APPLIED @ THE JOINT OF "
      "FRAME");
  Command3.setToolTipText("To draw a typical  rectangular frame");
  runcmd.setToolTipText("command button to run analysis of frame");
  Editcmd.setToolTipText("command button to edit member data");
  finishedbtn.setToolTipText("command button to finish drawing");
  drawlinecmd.setToolTipText("command button to draw");
  Label9.setToolTipText("default scale factor is 1:4");

  ui::makeHint(Text36, *this);
  cmdscalefactor.Click = [this] { cmdscalefactor_Click(); };
  ui::TextBox* boxes[4] = {&x1txt, &y1txt, &x2txt, &y2txt};
  for (int i = 0; i < 4; ++i) boxes[i]->KeyPress = [this, i](int& k) { coordinate_KeyPress(i, k); };
  drawlinecmd.Click = [this] { drawlinecmd_Click(); };
  undocmd.Click = [this] { undocmd_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  finishedbtn.Click = [this] { finishedbtn_Click(); };
  positiontxt.Click = [this](int i) { positiontxt_Click(i); };
  positiontxt.Change = [this](int i) { positiontxt_Change(i); };
  membernotxt.KeyPress = [this](int& k) { membernotxt_KeyPress(k); };
  membernotxt.LostFocus = [this] { membernotxt_LostFocus(); };
  // A key in the member-number box changes nothing.
  selectedmemberno.KeyPress = [](int& k) { k = 0; };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Combo1.Click = [this] { Combo1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command31.Click = [this] { Command31_Click(); };
  Command32.Click = [this] { Command32_Click(); };
  Command41.Click = [this] { Command41_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Editcmd.Click = [this] { Editcmd_Click(); };
  runcmd.Click = [this] { runcmd_Click(); };
  Command22.Click = [this] { textBoxes(true); };
  Command21.Click = [this] { textBoxes(false); };
  Command119.Click = [this] { ui::forms().show("TWODEXPLAINATIONFRM", ui::vbModal, this); };
  Command4.Click = [this] {
    ui::forms().show("CANTIDEMOFRM", ui::vbModal, this);
    x1txt.setFocus();
  };
  Command43.Click = [this] { frame2d::tellHowToDesign(lastSaveFailed); };
}

void Analisisfrm::Form_Load() {
  loadProgramIcon();
  // Supports asked for a frame that was never saved are not this frame's.
  frame2d::DropPendingSupports();
  ui::forms().unload("mainfrm");
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Command43, &Command41, &Command31, &Command32, &Command1, &Combo1, &Option1,
           &Option2, &Command2, &drawlinecmd, &Editcmd})
    c->setEnabled(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RichTextBox1, &Picture1, &Text36,
                                                            &Command5, &Command6})
    c->setVisible(false);
  for (auto& [i, box] : positiontxt) box->setVisible(false);
  for (auto& [i, label] : lblShow) label->setVisible(false);
  // The panels start empty.
  viewX1 = viewY1 = viewX2 = viewY2 = frame2d::ViewSlots();
  sway = frame2d::SwayLines();
  symbols = frame2d::SymbolTables();
  hoverBoxes = frame2d::HitBoxes();

  FrameModel2D& m = frameModel2D();
  shared().propertyTableRequest.editingExisting = false;
  nextJointNumber = 1;
  jointBoxes.clear();
  finishedSupportCount.reset();
  numberedJointCount = drawnMemberCount = enteredMemberCount = membersToEnter = 0;
  jointBoxOffset = 0;
  entryX1 = entryY1 = entryX2 = entryY2 = 0;
  for (bool& f : entryFresh) f = false;
  m.drawingScale = 25;
  m.currentMember = m.memberCount = 0;
  // A new drawing: sizes and loads of a frame drawn before in this session are not this one's.
  m.clearMembers();
  savedSetBase.clear();
  lastSaveFailed = false;
  shared().memberDiagramRequest.frame2dKind = 2;
  noofjointstxt.setText("0");
  mouseMode = selectOn = 0;
  rubberBandDragging = 0;
  for (double* v : {&assignWidth, &assignDepth, &assignUdl, &assignTriLoad, &assignTriApexDist,
                    &assignP1, &assignP1Dist, &assignP2, &assignP2Dist, &assignP3, &assignP3Dist,
                    &assignP4, &assignP4Dist, &assignP5, &assignP5Dist, &assignP6, &assignP6Dist,
                    &assignP7, &assignP7Dist, &assignVdlIp, &assignVdlTp, &assignMomentIp,
                    &assignMomentTp})
    *v = 0;
  savedPrint = drawingPrint();
}

void Analisisfrm::Form_QueryUnload(int& cancel, int unloadMode) {
  if (!frame2d::editorMayClose(unloadMode, lastSaveFailed, drawnMemberCount, drawingPrint(),
                               savedPrint, savedSetBase))
    cancel = 1;
}

std::uint64_t Analisisfrm::drawingPrint() {
  return frame2d::EditorDrawingPrint(
      drawnMemberCount, [this](int r, int c) { return drawnMemberTable(r, c); }, positiontxt,
      membernotxt.text());
}

void Analisisfrm::Form_Unload(int& /*cancel*/) {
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

void Analisisfrm::cmdscalefactor_Click() {
  static const double scales[] = {100, 75, 50, 40, 30, 25, 12.5, 10, 6.25, 5};
  int i = cmdscalefactor.listIndex();
  if (i >= 0 && i < 10) frameModel2D().drawingScale = scales[i];
  x1txt.setFocus();
}

void Analisisfrm::textBoxes(bool show) {
  if (Option1.enabled() || Option2.enabled())
    for (int j = 0; j < 2 * frameModel2D().memberCount; ++j) positiontxt(j).setVisible(show);
  RichTextBox1.setVisible(show);
}

void Analisisfrm::runcmd_Click() {
  Command5.setVisible(true);
  Command6.setVisible(true);
  Command43.setEnabled(true);
  RichTextBox1.setVisible(false);
  Text36.setVisible(false);
  ui::forms().show("frm2Dframe", ui::vbModeless);
}

}  // namespace kvt
