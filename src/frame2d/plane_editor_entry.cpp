// Numbering the joints, finishing the drawing with its supports, and taking the drawn members
// into the model one by one through the member table.
#include <cmath>
#include <string>

#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "frame2d/joint_boxes.h"
#include "frame2d/support_dialogs.h"
#include "frame2d/plane_editor.h"
#include "runtime/files.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"
#include "frame2d/member_labels.h"

namespace kvt {

namespace {

const char* const kWriteJoints = "Write no of Joints";

// Screen transform of a length in metres, as the labels are placed.
double labelX(double metres, double scale) {
  return metres * 100 * (100 / scale) + 360;
}
double labelY(double metres, double scale) {
  return 9480 - metres * 100 * (100 / scale);
}

}  // namespace

// ---- joint numbering -------------------------------------------------------------------------

void Analisisfrm::positiontxt_Click(int index) {
  // A numbered box keeps its number: a second click would leave its first number unheld.
  if (jointBoxes.of(index)) return;
  if (numberedJointCount > 3000) {
    ui::MsgBox("No more than 3001 joint boxes can be numbered in one drawing");
    return;
  }
  frame2d::numberJointBox(jointBoxes, index, positiontxt(index), numberedJoints, numberedJointCount,
                          nextJointNumber);
}

void Analisisfrm::positiontxt_Change(int index) {
  // An emptied box gives its own number back: its row goes, and a click hands the number out
  // again before a new one. A typed text is refused there.
  frame2d::jointBoxChanged(jointBoxes, index, positiontxt(index), numberedJoints, numberedJointCount,
                           nextJointNumber);
}

bool Analisisfrm::numberingServes() const {
  if (const std::string counted =
          ui::wholeProblem(membernotxt.text(), "No.of Joints", 0, frame2d::kMostJointBoxes);
      !counted.empty()) {
    ui::MsgBox(counted, ui::vbExclamation);
    return false;
  }
  return frame2d::numberingServes(frame2d::jointNumbers(numberedJoints, numberedJointCount),
                                  *ui::wholeNumber(membernotxt.text()), finishedSupportCount);
}

// ---- Finish ----------------------------------------------------------------------------------

void Analisisfrm::finishedbtn_Click() {
  Command4.setEnabled(false);
  ui::forms().show("Demofrm", ui::vbModal, this);
  if (ui::MsgBox("Is Drawing Complete? No Futher Editing is to be Done?", ui::vbYesNo) ==
      ui::vbNo) {
    x1txt.setFocus();
    return;
  }
  undocmd.setEnabled(false);
  drawlinecmd.setEnabled(false);
  if (ui::MsgBox("Have U Fill Joint numbers in textbox? (Roller/Hinge/Fix) support joints to be "
                 "numbered last after frame joints",
                 ui::vbYesNo) == ui::vbNo) {
    finishedbtn.setFocus();
    return;
  }
  selectedmemberno.setText("1");
  const auto counts = frame2d::askJointCounts(
      "Write Total number of frame joints excluding (Roller/Hinge/Fix) support joints(For "
      "folded plates support joint=0)",
      "Write Total number of (Roller/Hinge/Fix) supports of the frame", membernotxt);
  if (!counts) return;
  const double nj = counts->joints;
  const int ns = runtime::CInt(counts->supports);
  finishedSupportCount = counts->supports;

  SupportQuery& q = shared().supportQuery;
  // Put in place by its close, also when a question is given up part way (it keeps the supports
  // answered so far); a failure is told there, naming the file, and the old file stays.
  frame2d::FinishSupportFile file;
  if (!file.opened()) return;
  const int fn = file.number();
  double k = 0, r = 0, u = 0, v = 0;
  const int n = membersToEnter;
  for (double j = nj + 1; j <= nj + ns; ++j) {
    q.currentSupport = runtime::CInt(j);
    // A dialog closed without a choice is asked again: an earlier answer must not number this
    // support unseen.
    auto ask = [this, &j](const char* form, Integer& answer, auto valid, const char* what) {
      for (;;) {
        answer = 0;
        ui::forms().show(form, ui::vbModal, this);
        if (valid(answer)) return true;
        if (ui::MsgBox("No " + std::string(what) + " was chosen for support joint " +
                           runtime::CStr(j) + ". Please choose one.",
                       ui::vbRetryCancel) == ui::vbCancel)
          return false;
      }
    };
    if (!ask("supportfrm", q.supportType, [](Integer t) { return t >= 1 && t <= 3; },
             "support type")) {
      file.close(false);
      return;
    }
    ui::Color colour = 0;
    if (q.supportType == 1) {
      if (!ask("RollerSupport", q.rollerDirection,
               [](Integer d) { return d == 10 || d == 20; }, "roller direction")) {
        file.close(false);
        return;
      }
      r = 3 * nj + k + 1;
      if (q.rollerDirection == 10) {
        u = 3 * nj + k + 2;
        v = 0;
      } else {
        u = 0;
        v = 3 * nj + k + 2;
      }
      k += 2;
      colour = 255;
    } else if (q.supportType == 2) {
      r = 3 * nj + k + 1;
      u = v = 0;
      k += 1;
      colour = 65280;
    } else {
      r = u = v = 0;
      colour = ui::RGB(0, 0, 255);
    }
    for (int b = 0; b <= 2 * n; ++b) {
      auto& box = positiontxt(b);
      if (box.text().empty()) box.setText("0");
      if (runtime::CDbl(box.text()) == j) box.setForeColor(colour);
    }
    runtime::Write(fn, runtime::CInt(j), runtime::CInt(r), u, v);
  }
  if (!file.close(true)) return;
  Option1.setEnabled(true);
  Option2.setEnabled(true);
  ui::MsgBox(
      "Select the load option on your Top Right(If it is folded plate then select manual "
      "option). For continuous beam use manual option ");
}

// ---- member entry ----------------------------------------------------------------------------

void Analisisfrm::membernotxt_LostFocus() {
  if (noofjointstxt.text().empty()) {
    ui::MsgBox(kWriteJoints);
    membernotxt.setFocus();
  }
}

void Analisisfrm::membernotxt_KeyPress(int& keyAscii) {
  // A cancelled save leaves the member count of the model as it was.
  if (keyAscii == ui::vbKeyReturn && !enterMembers()) return;
  frameModel2D().memberCount = frameModel2D().currentMember;
}

void Analisisfrm::screenEnds(int row, double& X1, double& Y1, double& X2, double& Y2) const {
  const FrameModel2D& m = frameModel2D();
  X1 = m.screenX(drawnMemberTable(row, 0));
  Y1 = m.screenY(drawnMemberTable(row, 1));
  X2 = m.screenX(drawnMemberTable(row, 2));
  Y2 = m.screenY(drawnMemberTable(row, 3));
}

bool Analisisfrm::highlightCase(int row) const {
  double x1 = drawnMemberTable(row, 0) / 10000, y1 = drawnMemberTable(row, 1) / 10000;
  double x2 = drawnMemberTable(row, 2) / 10000, y2 = drawnMemberTable(row, 3) / 10000;
  double dy = drawnMemberTable(row, 5);
  return (y1 == y2 && x1 >= 0 && x2 > 0) || (x1 == x2 && y2 > 0 && x1 >= 0) || dy > 0 || dy < 0;
}

// The numbered joint whose box stands at a member end (X, Y) on the screen; the last one
// numbered there when several were.
std::optional<int> Analisisfrm::numberedRowAt(double X, double Y) const {
  std::optional<int> found;
  for (int r = 0; r < numberedJointCount; ++r)
    if (std::abs(numberedJoints(r, 0) - X) < 1 && std::abs(numberedJoints(r, 1) - (Y + 50)) < 1)
      found = r;
  return found;
}

// The last joint box that shows the number of a numbered joint; boxes left empty get "0" on
// the way, so that every box reads as a number.
std::optional<int> Analisisfrm::boxOfJoint(int numberedRow) {
  std::optional<int> found;
  const int joint = numberedJoints(numberedRow, 2);
  for (int b = 0; b < 2 * drawnMemberCount; ++b) {
    auto& box = positiontxt(b);
    if (box.text().empty()) box.setText("0");
    if (runtime::Val(box.text()) == joint) found = b;
  }
  return found;
}

void Analisisfrm::setInitialBoxBack(int row, ui::Color c) {
  double X1, Y1, X2, Y2;
  screenEnds(row, X1, Y1, X2, Y2);
  if (auto r = numberedRowAt(X1, Y1))
    if (auto b = boxOfJoint(*r)) positiontxt(*b).setBackColor(c);
}

std::optional<frame2d::LabelBox> Analisisfrm::usualLabelPlace(double x1, double y1, double x2,
                                                             double y2, double dy,
                                                             double length) const {
  const double s = frameModel2D().drawingScale;
  const double xm = labelX((x2 - x1) / 2 + x1, s);
  const double h = std::sqrt(
      std::max(0.0, (length / 2) * (length / 2) - ((x2 - x1) / 2) * ((x2 - x1) / 2)));
  if (y1 == y2 && x1 >= 0 && x2 > 0) return frame2d::LabelBox{xm - 225, labelY(y1, s) - 300, 500, 255};
  if (x1 == x2 && x1 >= 0 && y2 >= 0) return frame2d::LabelBox{xm + 400, labelY(y1 + h, s), 500, 255};
  if (x1 >= 0 && x2 > 0 && dy > 0) return frame2d::LabelBox{xm + 150, labelY(y1 + h, s) + 100, 500, 255};
  if (x1 >= 0 && x2 > 0 && dy < 0) return frame2d::LabelBox{xm - 500, labelY(y1 - h, s), 500, 255};
  return std::nullopt;
}

void Analisisfrm::layMemberLabels(const std::vector<frame2d::LabelJob>& jobs, bool together,
                                  bool waitingRows) {
  const FrameModel2D& m = frameModel2D();
  frame2d::MemberLabelLayout layout;
  // The members entered, by slot (the jobs' lines), then those still waiting in a walk.
  for (int i = 0; i < m.currentMember; ++i)
    layout.addLine({m.screenX(m.memberX1(i)), m.screenY(m.memberY1(i)), m.screenX(m.memberX2(i)),
                    m.screenY(m.memberY2(i))});
  if (waitingRows)
    for (int row = 0; row < drawnMemberCount; ++row) {
      double X1, Y1, X2, Y2;
      screenEnds(row, X1, Y1, X2, Y2);
      if (drawnMemberTable(row, 0) != 0 || drawnMemberTable(row, 1) != 0 ||
          drawnMemberTable(row, 2) != 0 || drawnMemberTable(row, 3) != 0)
        layout.addLine({X1, Y1, X2, Y2});
    }
  frame2d::addShownBoxes(layout, positiontxt);
  std::vector<frame2d::LabelJob> kept;
  for (const frame2d::LabelJob& j : jobs)
    if (j.label >= 0 && j.label <= 500 && j.line < layout.lines()) kept.push_back(j);
  frame2d::layMemberLabels(*this, lblShow, layout, kept, together);
}

void Analisisfrm::copyDrawnRowToSlot(int row, int slot) {
  FrameModel2D& m = frameModel2D();
  m.memberX1(slot) = drawnMemberTable(row, 0);
  m.memberY1(slot) = drawnMemberTable(row, 1);
  m.memberX2(slot) = drawnMemberTable(row, 2);
  m.memberY2(slot) = drawnMemberTable(row, 3);
  m.memberDx(slot) = drawnMemberTable(row, 4);
  m.memberDy(slot) = drawnMemberTable(row, 5);
}

bool Analisisfrm::enterMembers() {
  if (membernotxt.text().empty()) {
    ui::MsgBox(kWriteJoints, ui::vbOKOnly);
    membernotxt.setFocus();
    return true;
  }
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& request = shared().propertyTableRequest;
  int row = 0, k = 0;
  walkLabels.clear();
  int passed = 0;  // rows passed over in a row: a whole round of them means nothing waits
  while (membersToEnter != 0 && drawnMemberCount > 0 && passed < drawnMemberCount) {
    if (row > drawnMemberCount - 1) row = 0;
    if (drawnMemberTable(row, 0) == 0 && drawnMemberTable(row, 1) == 0 &&
        drawnMemberTable(row, 2) == 0 && drawnMemberTable(row, 3) == 0) {
      ++row;
      ++passed;
      continue;
    }
    passed = 0;
    double X1, Y1, X2, Y2;
    screenEnds(row, X1, Y1, X2, Y2);
    if (highlightCase(row)) {
      Line(X1, Y1, X2, Y2, ui::RGB(0, 255, 255));
      setInitialBoxBack(row, 0xFFFF);
      Refresh();
    }
    if (ui::MsgBox("Do you want to select member?", ui::vbYesNo, "Select") == ui::vbNo) {
      Line(X1, Y1, X2, Y2, ui::RGB(255, 0, 0));
      setInitialBoxBack(row, 0xFFFFFF);
      Refresh();
      ++row;
      continue;
    }
    // Both ends must stand on numbered joints: a member is never given a joint that belongs
    // to another place.
    std::optional<int> ipBox, tpBox;
    if (auto r = numberedRowAt(X1, Y1)) ipBox = boxOfJoint(*r);
    if (auto r = numberedRowAt(X2, Y2)) tpBox = boxOfJoint(*r);
    if (!ipBox || !tpBox) {
      Line(X1, Y1, X2, Y2, ui::RGB(255, 0, 0));
      setInitialBoxBack(row, 0xFFFFFF);
      ui::MsgBox(std::string("The joint at the ") + (ipBox ? "terminal" : "initial") +
                 " end of this member has no number. Click its joint box to number it, then "
                 "press Enter in the joint count box again.");
      return true;
    }
    ++enteredMemberCount;
    selectedmemberno.setText(runtime::CStr(enteredMemberCount));
    copyDrawnRowToSlot(row, m.currentMember);
    ui::MsgBox("Fill the Property table and load table");
    request.noSectionSize = 0;
    request.pendingIp = runtime::CInt(runtime::Val(positiontxt(*ipBox).text()));
    request.pendingTp = runtime::CInt(runtime::Val(positiontxt(*tpBox).text()));
    ui::forms().show("PropertyTable", ui::vbModal, this);
    ++m.currentMember;
    setInitialBoxBack(row, 0xFFFFFF);
    if (const auto usual = usualLabelPlace(
            drawnMemberTable(row, 0) / 10000, drawnMemberTable(row, 1) / 10000,
            drawnMemberTable(row, 2) / 10000, drawnMemberTable(row, 3) / 10000,
            drawnMemberTable(row, 5), drawnMemberTable(row, 6))) {
      walkLabels.push_back({k, k + 1, m.currentMember - 1, usual});
      for (int c = 0; c < 4; ++c) drawnMemberTable(row, c) = 0;  // entered: no longer waiting
      layMemberLabels({walkLabels.back()}, false, true);
      ++k;
    }
    Line(X1, Y1, X2, Y2, ui::RGB(0, 255, 0));
    for (int c = 0; c < 4; ++c) drawnMemberTable(row, c) = 0;
    --membersToEnter;
    if (membersToEnter != 0) {
      Refresh();
      ++row;
    }
  }
  // The walk's labels laid again all together, clear of each other.
  layMemberLabels(walkLabels, true, false);
  return closingSave();
}

}  // namespace kvt
