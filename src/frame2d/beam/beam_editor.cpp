// The beam editor's window: its controls, opening and closing, the scale, drawing members from
// typed coordinates, UNDO, numbering the joints, Finish and the buttons that open other windows.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/shared_state.h"
#include "frame2d/beam/beam_editor.h"
#include "frame2d/diagrams/load_view_panel.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"
#include "frame2d/unsaved_frame.h"

namespace kvt {

namespace {
// The co-ordinate boxes as a refusal names them.
const char* const kCoordinateNames[4] = {"X1", "Y1", "X2", "Y2"};
}  // namespace

namespace {

const char* const kSwapMessage =
    "Cordinates of X1,X2 and y2,y1 are swept becuase member has to fall in first or fourth "
    "quadrant";

ui::Place box(double left) {
  return {left, 9840, 615, 285};
}

}  // namespace

Analisisfrmbeam::Analisisfrmbeam()
    : ui::Form("Analisisfrmbeam"),
      x1lbl(*this, "x1lbl", {360, 9840, 345, 255}, "X1:"),
      y1lbl(*this, "y1lbl", {1440, 9840, 345, 255}, "Y1:"),
      x2lbl(*this, "x2lbl", {2520, 9840, 345, 255}, "X2:"),
      Y2lbl(*this, "Y2lbl", {3600, 9840, 345, 255}, "Y2"),
      x1txt(*this, "x1txt", box(720)),
      y1txt(*this, "y1txt", box(1800)),
      x2txt(*this, "x2txt", box(2880)),
      y2txt(*this, "y2txt", box(3960)),
      drawlinecmd(*this, "drawlinecmd", {4920, 9840, 1815, 495}, "Draw Member"),
      undocmd(*this, "undocmd", {7080, 9840, 1215, 495}, "UNDO"),
      Label29(*this, "Label29", {8400, 9960, 1335, 255}, "Scale Factor"),
      cmdscalefactor(*this, "cmdscalefactor", {9840, 9960, 975, 315}, "Select"),
      finishedbtn(*this, "finishedbtn", {10920, 9840, 975, 495}, "Finish"),
      Editcmd(*this, "Editcmd", {12000, 9840, 1215, 495}, "Edit Data"),
      runcmd(*this, "runcmd", {13440, 9840, 1575, 495}, "Run Analysis"),
      Label4(*this, "Label4", {960, 10200, 3615, 255}, "Use Enter Key  to save co-ordinates"),
      Command4(*this, "Command4", {10920, 10320, 4095, 255},
               "Replace Cantilever/Node in the frame"),
      Shape2(*this, "Shape2", {12360, 0, 2775, 1695}, 0),
      Label1(*this, "Label1", {12600, 120, 1695, 375}, "No.of Member in Frame"),
      noofjointlbl(*this, "noofjointlbl", {12600, 600, 1695, 240}, "No.of Supports"),
      Label2(*this, "Label2", {12600, 840, 1695, 240}, "(Excluding Fix Joints)"),
      Label3(*this, "Label3", {12600, 1080, 1695, 495}, "Select member No. on Frame"),
      noofjointstxt(*this, "noofjointstxt", {14400, 120, 615, 375}),
      membernotxt(*this, "membernotxt", {14400, 600, 615, 375}),
      selectedmemberno(*this, "selectedmemberno", {14400, 1200, 615, 375}),
      xxtxt(*this, "xxtxt", {0, 0, 615, 285}),
      Command11(*this, "Command11", {13800, 8760, 1215, 255}, "SHOW LOAD"),
      Command5(*this, "Command5", {13800, 9120, 1215, 255}, "BM/SF DIA."),
      Command119(*this, "Command119", {13800, 9480, 1215, 255}, "Explaination"),
      Picture2(*this, "Picture2", {0, 0, 12135, 9855}),
      Command111(*this, "Command111", {0, 0, 495, 255}, "+VE", &Picture2),
      Command112(*this, "Command112", {500, 0, 495, 255}, "-VE", &Picture2),
      Command113(*this, "Command113", {1000, 0, 375, 255}, "<", &Picture2),
      Command114(*this, "Command114", {1400, 0, 375, 255}, ">", &Picture2),
      Command115(*this, "Command115", {1780, 0, 495, 255}, "DN", &Picture2),
      Command116(*this, "Command116", {2300, 0, 495, 255}, "UP", &Picture2),
      Command117(*this, "Command117", {2800, 0, 615, 255}, "EXIT", &Picture2),
      Option1(*this, "Option1", {0, 360, 615, 255}, "udl", &Picture2),
      Option2(*this, "Option2", {600, 390, 495, 195}, "pl", &Picture2),
      Option3(*this, "Option3", {1080, 360, 375, 255}, "tl", &Picture2),
      Option4(*this, "Option4", {1560, 360, 615, 255}, "vdl", &Picture2),
      Option5(*this, "Option5", {2160, 360, 495, 255}, "m", &Picture2),
      Option6(*this, "Option6", {2640, 360, 615, 255}, "hide", &Picture2),
      Label5(*this, "Label5", {0, 720, 1695, 255}, "Pointer shows member", &Picture2),
      Text1(*this, "Text1", {1680, 720, 975, 285}, {}, &Picture2),
      CommonDialog1(*this, "CommonDialog1"),
      positiontxt(*this, "positiontxt"),
      lblShow(*this, "lblShow") {
  setCaption(
      "Drawing for Continuous Beam (Note:- Analysis of continuous beam with support settlment "
      "is not applicable)");
  setClientSize(15240, 10935);
  setStartUpPosition(ui::StartUpPosition::CenterScreen);

  for (const char* item : {"1:1", "1:1.5", "1:2", "1:3", "1:4", "1:8", "1:10", "1:16", "1:20"})
    cmdscalefactor.AddItem(item);
  xxtxt.setVisible(false);
  Picture2.setVisible(false);
  Picture2.setBackColor(ui::vbWhite);
  for (int i = 0; i <= 500; ++i) {
    auto& b = positiontxt.add(i, ui::Place{0, 0, 400, 255});
    b.setVisible(false);
    b.setBackColor(ui::vbWhite);
  }
  for (int i = 0; i <= 500; ++i) lblShow.add(i, ui::Place{0, 0, 500, 255}, "M").setVisible(false);

  // The save dialog as designed; a walk's save keeps the name last chosen.
  CommonDialog1.DefaultExt = "dat";
  CommonDialog1.Filter = "*.dat|*.dat";
  CommonDialog1.InitDir = "C:\\KVT\\QUBREN\\";
  CommonDialog1.FileName = "*.dat";

  drawlinecmd.setToolTipText("command button to draw ");
  Label29.setToolTipText("default scale factor is 1:4");
  finishedbtn.setToolTipText("command button to finish drawing");
  Editcmd.setToolTipText("command button to edit member data");
  runcmd.setToolTipText("command button to run analysis of frame");
  Command4.setToolTipText(
      "EXPLAINS HOW TO REPLACE CANTILEVER, NODE AND EXTERNAL MOMENT APPLIED @ THE JOINT OF "
      "FRAME");
  Command5.setToolTipText("Shows BM / SF Diagram of individual member.");
  Command11.setToolTipText("Shows the load acting on members.");

  cmdscalefactor.Click = [this] { cmdscalefactor_Click(); };
  ui::TextBox* boxes[4] = {&x1txt, &y1txt, &x2txt, &y2txt};
  for (int i = 0; i < 4; ++i)
    boxes[i]->KeyPress = [this, i](int& k) { coordinate_KeyPress(i, k); };
  drawlinecmd.Click = [this] { drawlinecmd_Click(); };
  undocmd.Click = [this] { undocmd_Click(); };
  positiontxt.Click = [this](int i) { positiontxt_Click(i); };
  positiontxt.Change = [this](int i) { positiontxt_Change(i); };
  membernotxt.KeyPress = [this](int& k) { membernotxt_KeyPress(k); };
  membernotxt.LostFocus = [this] { membernotxt_LostFocus(); };
  finishedbtn.Click = [this] { finishedbtn_Click(); };
  Editcmd.Click = [this] { Editcmd_Click(); };
  runcmd.Click = [this] { runcmd_Click(); };
  Command119.Click = [this] { ui::forms().show("TWODEXPLAINATIONFRM", ui::vbModal, this); };
  Command4.Click = [this] {
    ui::forms().show("CANTIDEMOFRM", ui::vbModal, this);
    x1txt.setFocus();
  };
  Command5.Click = [this] { ui::forms().show("HIHFRM", ui::vbModal, this); };
  Command11.Click = [this] { Command11_Click(); };
  frame2d::wireLoadView({Picture2, Command111, Command112, Command113, Command114, Command115,
                         Command116, Command117, Option1, Option2, Option3, Option4, Option5,
                         Option6, Text1},
                        [this] { return loadView(); }, [this] { return lastViewSlot(); },
                        frameModel2D(), [](float, float) { return 0.0f; });
}

void Analisisfrmbeam::Form_Load() {
  loadProgramIcon();
  Command11.setEnabled(false);
  shared().propertyTableRequest.editingExisting = false;
  Command5.setVisible(false);
  ui::forms().unload("mainfrm");
  clickedJointCount = 0;
  nextJointNumber = 1;
  jointBoxes.clear();
  noofjointstxt.setText("0");
  beamDrawingScale = 25;
  tabledMemberCount = 0;
  labelsPlaced = 0;
  savedSetBase.clear();
  lastSaveFailed = false;
  drawnMemberCount = 0;
  pendingMemberCount = 0;
  enteredX1 = enteredY1 = enteredX2 = enteredY2 = 0;
  for (bool& f : entryFresh) f = false;
  FrameModel2D& m = frameModel2D();
  shared().memberDiagramRequest.frame2dKind = 2;
  m.currentMember = 0;
  m.memberCount = 0;
  // A new beam: sizes and loads of a model drawn before in this session are not this one's.
  m.clearMembers();
  for (auto& [i, b] : positiontxt) b->setVisible(false);
  for (auto& [i, l] : lblShow) l->setVisible(false);
  Editcmd.setEnabled(false);
  // The load view starts empty.
  loadViewX1 = loadViewY1 = loadViewX2 = loadViewY2 = frame2d::ViewSlots();
  pointerBoxes = frame2d::HitBoxes();
  arrows = frame2d::SymbolTables();
  savedPrint = drawingPrint();
}

void Analisisfrmbeam::Form_QueryUnload(int& cancel, int unloadMode) {
  if (!frame2d::editorMayClose(unloadMode, lastSaveFailed, drawnMemberCount, drawingPrint(),
                               savedPrint, savedSetBase))
    cancel = 1;
}

std::uint64_t Analisisfrmbeam::drawingPrint() {
  return frame2d::EditorDrawingPrint(
      drawnMemberCount, [this](int r, int c) { return drawnMemberTable(r, c); }, positiontxt,
      membernotxt.text());
}

void Analisisfrmbeam::Form_Unload(int& /*cancel*/) {
  // Closed after the user chose to lose a beam whose save failed: nothing more to say.
  if (!lastSaveFailed) frame2d::tellHowToDesign(false);
  FrameModel2D& m = frameModel2D();
  for (int i = 0; i < m.memberCount; ++i) {
    m.memberDx(i) = 0;
    m.memberDy(i) = 0;
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, i) = 0;
  }
  ui::forms().show("mainfrm", ui::vbModeless);
}

void Analisisfrmbeam::cmdscalefactor_Click() {
  static const double scales[] = {100, 75, 50, 30, 25, 12.5, 10, 6.25, 5};
  const int i = cmdscalefactor.listIndex();
  if (i >= 0 && i < 9) beamDrawingScale = scales[i];
  x1txt.setFocus();
}

// ---- members by coordinates ------------------------------------------------------------------

void Analisisfrmbeam::coordinate_KeyPress(int box, int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  struct Row {
    ui::TextBox* box;
    double* held;
    const char* refusal;
    ui::Control* next;
  };
  const Row rows[4] = {
      {&x1txt, &enteredX1, "value of x1 can not be less than zero", &y1txt},
      {&y1txt, &enteredY1, "value of y1 can not be less than zero", &x2txt},
      {&x2txt, &enteredX2, "value of x2 can not be less than zero", &y2txt},
      {&y2txt, &enteredY2, "value of y2 can not be less than zero", &drawlinecmd},
  };
  const Row& r = rows[box];
  // One beam, one scale.
  if (box == 0) cmdscalefactor.setEnabled(false);
  // "1e400" or "5m" is refused by the box's name rather than read as its leading digits (or
  // ending the handler unseen).
  double v = 0;
  if (!ui::readBox(*r.box, kCoordinateNames[box], v, ui::Need::AnySign, ui::Blank::Zero,
                   "the co-ordinate in m")) {
    entryFresh[box] = false;
    return;
  }
  *r.held = v;
  if (*r.held < 0) {
    entryFresh[box] = false;
    ui::MsgBox(r.refusal);
    r.box->setText("");
    r.box->setFocus();
    return;
  }
  entryFresh[box] = true;
  r.next->setFocus();
}

void Analisisfrmbeam::drawlinecmd_Click() {
  // A second press without new values would draw the same member over the last one.
  if (!(entryFresh[0] && entryFresh[1] && entryFresh[2] && entryFresh[3])) {
    ui::MsgBox(
        "Please write X1, Y1, X2 and Y2 of the member, pressing the Enter key in each box, "
        "before \"Draw Member\"");
    x1txt.setFocus();
    return;
  }
  if (drawnMemberCount >= maxDrawnMembers) {
    ui::MsgBox("The beam can hold at most " + std::to_string(maxDrawnMembers) +
               " members: this member is not drawn.");
    return;
  }
  for (bool& f : entryFresh) f = false;
  const int m = drawnMemberCount;
  double X1 = 10000 * enteredX1, Y1 = 10000 * enteredY1;
  double X2 = 10000 * enteredX2, Y2 = 10000 * enteredY2;
  double SX1 = 360 + X1 / beamDrawingScale, SY1 = 9480 - Y1 / beamDrawingScale;
  double SX2 = 360 + X2 / beamDrawingScale, SY2 = 9480 - Y2 / beamDrawingScale;
  double dx = (X2 - X1) / 10000, dy = (Y2 - Y1) / 10000;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Members run from left to right, or upward when vertical.
  if (SY1 == SY2 && dx < 0) {
    ui::MsgBox(kSwapMessage, ui::vbOKOnly);
    std::swap(X1, X2);
    std::swap(SX1, SX2);
    dx = -dx;
  }
  if (dx == 0 && SY2 > SY1) {
    ui::MsgBox(kSwapMessage, ui::vbOKOnly);
    std::swap(Y1, Y2);
    std::swap(SY1, SY2);
    dy = -dy;
  }
  if ((dy > 0 && dx < 0) || (dy < 0 && dx < 0)) {
    ui::MsgBox(kSwapMessage, ui::vbOKOnly);
    std::swap(X1, X2);
    std::swap(SX1, SX2);
    std::swap(Y1, Y2);
    std::swap(SY1, SY2);
    dx = -dx;
    dy = -dy;
  }
  Line(SX1, SY1, SX2, SY2, ui::RGB(255, 0, 0));
  auto& first = positiontxt(2 * m);
  first.move(SX1, SY1 + 50, 400, 255);
  first.setVisible(true);
  auto& second = positiontxt(2 * m + 1);
  second.move(SX2, SY2 + 50, 400, 255);
  second.setVisible(true);
  const double row[7] = {X1, Y1, X2, Y2, dx, dy, length};
  for (int c = 0; c < 7; ++c) drawnMemberTable(m, c) = row[c];
  drawnMemberCount = static_cast<Integer>(m + 1);
  pendingMemberCount += 1;
  noofjointstxt.setText(runtime::CStr(pendingMemberCount));
  for (ui::TextBox* b : {&x1txt, &y1txt, &x2txt, &y2txt}) b->setText("");
  x1txt.setFocus();
}

void Analisisfrmbeam::undocmd_Click() {
  if (drawnMemberCount <= 0) {
    ui::MsgBox("There is no member to take back.");
    return;
  }
  if (ui::MsgBox("Are you sure want to delete last line?", ui::vbYesNo) == ui::vbNo) return;
  const int m = drawnMemberCount - 1;
  double X1, Y1, X2, Y2;
  screenEnds(m, X1, Y1, X2, Y2);
  Line(X1, Y1, X2, Y2, ui::vbButtonFace);
  for (int c = 0; c < 4; ++c) drawnMemberTable(m, c) = 0;
  positiontxt(2 * m).setVisible(false);
  positiontxt(2 * m + 1).setVisible(false);
  drawnMemberCount = static_cast<Integer>(m);
  if (pendingMemberCount > 0) pendingMemberCount -= 1;
  noofjointstxt.setText(runtime::CStr(pendingMemberCount));
  // Nothing drawn any more: the scale may be chosen again, as before the first member.
  if (drawnMemberCount == 0) cmdscalefactor.setEnabled(true);
  x1txt.setFocus();
}

// ---- joint numbering -------------------------------------------------------------------------

void Analisisfrmbeam::positiontxt_Click(int index) {
  // A numbered box keeps its number: a second click would leave its first number unheld.
  if (jointBoxes.of(index)) return;
  if (clickedJointCount >= maxClickedJoints) {
    ui::MsgBox("No more than " + std::to_string(maxClickedJoints) +
               " joint boxes can be numbered in one beam: this box is not numbered.");
    return;
  }
  frame2d::numberJointBox(jointBoxes, index, positiontxt(index), clickedJoints, clickedJointCount,
                          nextJointNumber);
}

void Analisisfrmbeam::positiontxt_Change(int index) {
  // An emptied box gives its own number back: its entry goes, and a click hands the number out
  // again before a new one. A typed text is refused there.
  frame2d::jointBoxChanged(jointBoxes, index, positiontxt(index), clickedJoints,
                           clickedJointCount, nextJointNumber);
}

// ---- Finish and the side buttons -------------------------------------------------------------

void Analisisfrmbeam::finishedbtn_Click() {
  Command4.setEnabled(false);
  ui::forms().show("Demo1frm", ui::vbModal, this);
  if (ui::MsgBox("Is Drawing Complete? No Futher Editing is to be Done? Have u filled All Text "
                 "box?.Textbox for Simplysupport are to be numbered before Textbox for Fix "
                 "supports if exist",
                 ui::vbYesNo) == ui::vbNo) {
    x1txt.setFocus();
    return;
  }
  Command11.setEnabled(true);
  undocmd.setEnabled(false);
  drawlinecmd.setEnabled(false);
  selectedmemberno.setText("1");
  // A cancelled box leaves the count to be typed into its box.
  const std::optional<double> answer = ui::InputWhole(
      "Write number of supports excluding fix supports and click 'OK' then press 'Enter key' "
      "to Continue..",
      "Number of supports excluding fix supports", 0, maxClickedJoints);
  if (!answer) return;
  membernotxt.setText(runtime::CStr(*answer));
  membernotxt.setFocus();
}

void Analisisfrmbeam::runcmd_Click() {
  Command5.setVisible(true);
  ui::forms().show("frmCbeamframe", ui::vbModeless);
}

// ---- the load view ---------------------------------------------------------------------------

frame2d::LoadView Analisisfrmbeam::loadView() {
  return frame2d::LoadView(Picture2, {loadViewX1, loadViewY1, loadViewX2, loadViewY2}, arrows,
                           pointerBoxes);
}

int Analisisfrmbeam::lastViewSlot() const {
  return frame2d::lastSlotFromCountText(noofjointstxt.text());
}

void Analisisfrmbeam::Command11_Click() {
  Picture2.setVisible(true);
  Picture2.Cls();
  Picture2.move(0, 0, 12135, 9855);
  const int last = lastViewSlot();
  const FrameModel2D& m = frameModel2D();
  // Each end carried through its decimal text, as the editor's own drawing places it.
  auto throughText = [](double v) { return runtime::CDbl(runtime::CStr(v)); };
  for (int i = 0; i <= last; ++i) {
    loadViewX1(i) = throughText(screenX(m.memberX1(i)));
    loadViewY1(i) = throughText(screenY(m.memberY1(i)));
    loadViewX2(i) = throughText(screenX(m.memberX2(i)));
    loadViewY2(i) = throughText(screenY(m.memberY2(i)));
    Picture2.Line(static_cast<float>(loadViewX1(i)), static_cast<float>(loadViewY1(i)),
                  static_cast<float>(loadViewX2(i)), static_cast<float>(loadViewY2(i)), 255);
  }
}

}  // namespace kvt
