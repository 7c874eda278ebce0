// Finishing the truss drawing with its supports, and the member entry by table: the drawn
// members walked one by one through the member table, then the model written.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/shared_state.h"
#include "frame2d/frame_files.h"
#include "frame2d/member_labels.h"
#include "frame2d/support_dialogs.h"
#include "frame2d/truss/truss_editor.h"
#include "runtime/files.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

const char* const kWriteJoints = "Write no of Joints";

}  // namespace

// ---- Finish ----------------------------------------------------------------------------------

void Analisisfrmtruss::finishedbtn_Click() {
  Command4.setEnabled(false);
  ui::forms().show("Demofrm", ui::vbModal, this);
  if (ui::MsgBox("Is Drawing Complete? No Futher Editing is to be Done?", ui::vbYesNo) ==
      ui::vbNo) {
    x1txt.setFocus();
    return;
  }
  if (ui::MsgBox("Have U Fill Joint numbers in textbox? (Roller/Hinge/Fix) support joints to be "
                 "numbered last after frame joints",
                 ui::vbYesNo) == ui::vbNo) {
    finishedbtn.setFocus();
    return;
  }
  undocmd.setEnabled(false);
  drawlinecmd.setEnabled(false);
  selectedmemberno.setText("1");
  // Both answers are whole numbers before the support file is touched.
  const auto counts = frame2d::askJointCounts(
      "Write Total number of frame joints excluding (Roller/Hinge/Fix) support joints ",
      "Write Total number of (Roller/Hinge/Fix) supports of the frame ", membernotxt);
  if (!counts) return;
  const double J = counts->joints;
  const int S = runtime::CInt(counts->supports);
  finishedSupportCount = counts->supports;

  // However the questions end, the file ends with its end row, so a reader never runs past it;
  // a failure to put it in place (a full disk) is told naming the file, and the old file stays.
  frame2d::FinishSupportFile file;
  if (!file.opened()) return;
  const bool answered = askSupports(file.number(), J, S);
  if (!file.close(true) || !answered) return;
  Option1.setEnabled(true);
  Option2.setEnabled(true);
  ui::MsgBox("Select the load option on your Top Right", ui::vbOKOnly);
}

// The kind of every support joint J + 1 .. J + S, its row written to the open support file and
// its boxes coloured. False when the user gave up on a dialog.
bool Analisisfrmtruss::askSupports(int fn, double J, int S) {
  SupportQuery& q = shared().supportQuery;
  double f = 0;
  const int lastBox = std::min(2 * static_cast<int>(membersStored), 1000);
  for (double j = J + 1; j <= J + S; ++j) {
    q.currentSupport = runtime::CInt(j);
    // A dialog closed without a choice is asked again: an earlier answer must not classify
    // this support unseen.
    auto ask = [&](const char* form, Integer& answer, auto valid, const char* what) {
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
             "support type"))
      return false;
    double rotation = 0, horizontal = 0, vertical = 0;
    ui::Color colour = ui::RGB(0, 0, 255);
    if (q.supportType == 1) {
      if (!ask("RollerSupport", q.rollerDirection,
               [](Integer d) { return d == 10 || d == 20; }, "roller direction"))
        return false;
      rotation = 3 * J + f + 1;
      if (q.rollerDirection == 10)
        horizontal = 3 * J + f + 2;
      else
        vertical = 3 * J + f + 2;
      f += 2;
      colour = ui::RGB(255, 0, 0);
    } else if (q.supportType == 2) {
      rotation = 3 * J + f + 1;
      f += 1;
      colour = ui::RGB(0, 255, 0);
    }
    for (int b = 0; b <= lastBox; ++b) {
      auto& box = positiontxt(b);
      if (box.text().empty()) box.setText("0");
      // A box that holds no number is passed over rather than ending Finish half way.
      if (!runtime::IsNumeric(box.text())) continue;
      if (runtime::CDbl(box.text()) == j) box.setForeColor(colour);
    }
    runtime::Write(fn, runtime::CInt(j), rotation, horizontal, runtime::CInt(vertical));
  }
  return true;
}

// ---- member entry by table -------------------------------------------------------------------

void Analisisfrmtruss::membernotxt_LostFocus() {
  if (noofjointstxt.text().empty()) {
    ui::MsgBox(kWriteJoints, ui::vbOKOnly);
    membernotxt.setFocus();
  }
}

void Analisisfrmtruss::membernotxt_KeyPress(int& keyAscii) {
  // Only Enter acts; the member count is set by the entry itself, never by a stray key, so
  // that an edited slot is never taken for the number of members.
  if (keyAscii != ui::vbKeyReturn) return;
  walkMembers();
}

bool Analisisfrmtruss::rowEmpty(int row) const {
  return memberGeometry(row, 0) == 0 && memberGeometry(row, 1) == 0 &&
         memberGeometry(row, 2) == 0 && memberGeometry(row, 3) == 0;
}

// The numbered joint whose box stands at a member end (X, Y) on the screen, the last one
// numbered there when several were.
std::optional<int> Analisisfrmtruss::numberedRowAt(double X, double Y, bool strict) const {
  std::optional<int> found;
  for (int r = 0; r < jointsNumbered; ++r) {
    const double left = jointBoxTable(r, 0), top = jointBoxTable(r, 1);
    const bool near = strict ? (left - 1 < X && X < left + 1 && top - 1 < Y + 50 &&
                                Y + 50 < top + 1)
                             : (left - 1 <= X && X <= left + 1 && top - 1 <= Y + 50 &&
                                Y + 50 <= top + 1);
    if (near) found = r;
  }
  return found;
}

// The last joint box among 0..lastBox that shows a numbered joint's number; empty boxes get
// "0" on the way, so that every box reads as a number.
std::optional<int> Analisisfrmtruss::boxOfJoint(int numberedRow, int lastBox) {
  std::optional<int> found;
  const int joint = jointBoxTable(numberedRow, 2);
  for (int b = 0; b <= lastBox; ++b) {
    auto& box = positiontxt(b);
    if (box.text().empty()) box.setText("0");
    if (runtime::Val(box.text()) == joint) found = b;
  }
  return found;
}

void Analisisfrmtruss::markStartJoint(int row, ui::Color back, bool strict, int lastBox) {
  const double X = toScreenX(memberGeometry(row, 0)), Y = toScreenY(memberGeometry(row, 1)) + 50;
  for (int r = 0; r < jointsNumbered; ++r) {
    const double left = jointBoxTable(r, 0), top = jointBoxTable(r, 1);
    const bool near = strict ? (left - 1 < X && X < left + 1 && top - 1 < Y && Y < top + 1)
                             : (left - 1 <= X && X <= left + 1 && top - 1 <= Y && Y <= top + 1);
    if (!near) continue;
    const int joint = jointBoxTable(r, 2);
    for (int b = 0; b <= lastBox; ++b) {
      auto& box = positiontxt(b);
      if (box.text().empty()) box.setText("0");
      if (runtime::Val(box.text()) == joint) box.setBackColor(back);
    }
  }
}

std::optional<frame2d::LabelBox> Analisisfrmtruss::usualLabelPlace(
    double x1, double y1, double x2, double y2, double dy, double length) const {
  const double k = 10000 / scaleFactor;
  const double xm = (x1 + (x2 - x1) / 2) * k + 360;
  const double h = std::sqrt(
      std::max(0.0, (length / 2) * (length / 2) - ((x2 - x1) / 2) * ((x2 - x1) / 2)));
  auto Y = [&](double y) { return 9480 - y * k; };
  if (y1 == y2 && x1 >= 0 && x2 > 0) return frame2d::LabelBox{xm - 225, Y(y1) - 300, 500, 255};
  if (x1 >= 0 && y2 >= 0 && x1 == x2) return frame2d::LabelBox{xm + 400, Y(y1 + h), 500, 255};
  if (x1 >= 0 && x2 > 0 && dy > 0) return frame2d::LabelBox{xm + 150, Y(y1 + h) + 100, 500, 255};
  if (x1 >= 0 && x2 > 0 && dy < 0) return frame2d::LabelBox{xm - 500, Y(y1 - h), 500, 255};
  return std::nullopt;
}

void Analisisfrmtruss::layMemberLabels(int first, int count, bool waitingRows) {
  const FrameModel2D& m = frameModel2D();
  const int last = std::min(count, maxLabel + 1);
  frame2d::MemberLabelLayout layout;
  auto screen = [this](double x1, double y1, double x2, double y2) {
    return frame2d::MemberSegment{toScreenX(x1), toScreenY(y1), toScreenX(x2), toScreenY(y2)};
  };
  for (int i = 0; i < count; ++i)
    layout.addLine(screen(m.memberX1(i), m.memberY1(i), m.memberX2(i), m.memberY2(i)));
  // In a walk the members not entered yet are drawn too.
  if (waitingRows)
    for (int row = 0; row < membersStored; ++row)
      if (!rowEmpty(row))
        layout.addLine(screen(memberGeometry(row, 0), memberGeometry(row, 1),
                              memberGeometry(row, 2), memberGeometry(row, 3)));
  frame2d::addShownBoxes(layout, positiontxt);
  std::vector<frame2d::LabelJob> jobs;
  for (int i = first; i < last; ++i) {
    const double x1 = m.memberX1(i) / 10000, y1 = m.memberY1(i) / 10000;
    const double x2 = m.memberX2(i) / 10000, y2 = m.memberY2(i) / 10000;
    if (x1 == x2 && y1 == y2) continue;  // a member of no length has no line to label
    const double dx = m.memberDx(i), dy = m.memberDy(i);
    jobs.push_back({i, i + 1, i, usualLabelPlace(x1, y1, x2, y2, dy, std::sqrt(dx * dx + dy * dy))});
  }
  frame2d::layMemberLabels(*this, lblShow, layout, jobs, first == 0);
}

void Analisisfrmtruss::walkMembers() {
  if (membernotxt.text().empty()) {
    ui::MsgBox(kWriteJoints, ui::vbOKOnly);
    membernotxt.setFocus();
    return;
  }
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& request = shared().propertyTableRequest;
  // The entry fills the slots after the members it entered before, whatever slot an edit
  // visited since.
  m.currentMember = entrySerial;
  const int rows = membersStored;
  const int lastBox = std::min(2 * static_cast<int>(membersStored), 1000);
  auto p = [this](double x) { return 23 + 6.875 * (100 / scaleFactor) * x; };
  int row = 0;
  int passed = 0;  // rows passed over in a row: a whole round of them means none is waiting
  while (membersDrawn != 0 && rows > 0 && passed < rows) {
    if (row > rows - 1) row = 0;
    if (rowEmpty(row)) {
      ++row;
      ++passed;
      continue;
    }
    passed = 0;
    const double x1 = memberGeometry(row, 0) / 10000, y1 = memberGeometry(row, 1) / 10000;
    const double x2 = memberGeometry(row, 2) / 10000, y2 = memberGeometry(row, 3) / 10000;
    const double dy = memberGeometry(row, 5);
    screenX1 = toScreenX(memberGeometry(row, 0));
    screenY1 = toScreenY(memberGeometry(row, 1));
    screenX2 = toScreenX(memberGeometry(row, 2));
    screenY2 = toScreenY(memberGeometry(row, 3));
    const bool classed = (y1 == y2 && x1 >= 0 && x2 > 0) || (x1 == x2 && y2 > 0 && x1 >= 0) ||
                         (dy > 0 && p(x1) >= 0 && p(x2) > 0) ||
                         (dy < 0 && p(x1) >= 0 && p(x2) > 0);
    if (classed) {
      Line(screenX1, screenY1, screenX2, screenY2, ui::RGB(0, 255, 255));
      markStartJoint(row, ui::RGB(255, 255, 0), false, lastBox);
    }
    Refresh();
    if (ui::MsgBox("Do you want to select member?", ui::vbYesNo, "Select") == ui::vbNo) {
      Line(screenX1, screenY1, screenX2, screenY2, ui::RGB(255, 0, 0));
      markStartJoint(row, ui::vbWhite, true, lastBox);
      Refresh();
      ++row;
      continue;
    }
    // Both ends must stand on numbered joints: a member never takes a joint of another place.
    std::optional<int> ipBox, tpBox;
    if (auto r = numberedRowAt(screenX1, screenY1, false)) ipBox = boxOfJoint(*r, lastBox);
    if (auto r = numberedRowAt(screenX2, screenY2, false)) tpBox = boxOfJoint(*r, lastBox);
    if (!ipBox || !tpBox) {
      Line(screenX1, screenY1, screenX2, screenY2, ui::RGB(255, 0, 0));
      markStartJoint(row, ui::vbWhite, true, lastBox);
      ui::MsgBox("The " + std::string(ipBox ? "terminal" : "initial") + " end of the member from (" +
                     runtime::CStr(x1) + ", " + runtime::CStr(y1) + ") to (" + runtime::CStr(x2) +
                     ", " + runtime::CStr(y2) +
                     ") has no numbered joint box. Click its box to number it, then press Enter "
                     "in the joint count box again.",
                 ui::vbOKOnly);
      return;
    }
    ++entrySerial;
    selectedmemberno.setText(runtime::CStr(entrySerial));
    const int s = m.currentMember;
    m.memberDx(s) = memberGeometry(row, 4);
    m.memberDy(s) = memberGeometry(row, 5);
    m.memberX1(s) = memberGeometry(row, 0);
    m.memberY1(s) = memberGeometry(row, 1);
    m.memberX2(s) = memberGeometry(row, 2);
    m.memberY2(s) = memberGeometry(row, 3);
    ui::MsgBox("Fill the Property table and load table", ui::vbOKOnly);
    request.noSectionSize = -1;
    request.pendingIp = runtime::CInt(positiontxt(*ipBox).text());
    request.pendingTp = runtime::CInt(positiontxt(*tpBox).text());
    ui::forms().show("PropertyTable", ui::vbModal, this);
    ++m.currentMember;
    markStartJoint(row, ui::vbWhite, false, lastBox);
    layMemberLabels(s, s + 1, true);
    Line(screenX1, screenY1, screenX2, screenY2, ui::RGB(0, 255, 0));
    for (int c = 0; c < 4; ++c) memberGeometry(row, c) = 0;
    --membersDrawn;
    if (membersDrawn != 0) Refresh();
    ++row;
  }
  // Every member labelled, the labels laid again all together, clear of each other.
  layMemberLabels(0, m.currentMember, false);
  for (int i = 0; i < m.currentMember; ++i) m.memberIndex(i) = static_cast<Integer>(i);
  if (!writeModel(m.currentMember, true, false)) return;
  finishedbtn.setEnabled(false);
  Editcmd.setEnabled(true);
  m.memberCount = m.currentMember;
}

}  // namespace kvt
