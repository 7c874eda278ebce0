// Giving the drawn members their tables in the order the user picks them, saving the beam, and
// "Edit Data". Every save writes every member that has its table.
#include <cmath>
#include <string>

#include "app/engine_launch.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/beam/beam_editor.h"
#include "frame2d/frame_files.h"
#include "frame2d/held_values.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/save_together.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

const char* const kWriteJoints = "Write no of Joints";

// The support count must read as a whole number before anything is asked or written: a save
// that found out only at the first line would leave the input files empty, and "1,0" or "2.6"
// would be saved as another count.
bool supportCountReadable(ui::TextBox& box) {
  if (const std::optional<double> v = ui::wholeNumber(box.text()); v && *v >= 0 && *v < 32767.5)
    return true;
  ui::MsgBox("The number of supports excluding fix supports must be a whole number, not \"" +
             box.text() + "\". Please write it and press the Enter key.");
  box.setFocus();
  return false;
}

}  // namespace

void Analisisfrmbeam::screenEnds(int row, double& X1, double& Y1, double& X2, double& Y2) const {
  X1 = screenX(drawnMemberTable(row, 0));
  Y1 = screenY(drawnMemberTable(row, 1));
  X2 = screenX(drawnMemberTable(row, 2));
  Y2 = screenY(drawnMemberTable(row, 3));
}

bool Analisisfrmbeam::rowIsEmpty(int row) const {
  return drawnMemberTable(row, 0) == 0 && drawnMemberTable(row, 1) == 0 &&
         drawnMemberTable(row, 2) == 0 && drawnMemberTable(row, 3) == 0;
}

bool Analisisfrmbeam::belongsTo(int entry, double X, double Y) const {
  return std::abs(clickedJoints(entry, 0) - X) <= 1 &&
         std::abs(clickedJoints(entry, 1) - (Y + 50)) <= 1;
}

std::optional<int> Analisisfrmbeam::boxShowing(double joint) {
  std::optional<int> found;
  const int last = std::min(2 * static_cast<int>(drawnMemberCount), 500);
  for (int b = 0; b <= last; ++b) {
    auto& box = positiontxt(b);
    if (box.text().empty()) box.setText("0");
    // A number typed over a box reads by its leading digits, never as a failure.
    if (runtime::Val(box.text()) == joint) found = b;
  }
  return found;
}

void Analisisfrmbeam::colourJointBoxes(double X, double Y, ui::Color c, bool strict) {
  for (int e = 0; e < clickedJointCount; ++e) {
    const bool here = strict ? std::abs(clickedJoints(e, 0) - X) < 1 &&
                                   std::abs(clickedJoints(e, 1) - (Y + 50)) < 1
                             : belongsTo(e, X, Y);
    if (!here) continue;
    const int last = std::min(2 * static_cast<int>(drawnMemberCount), 500);
    for (int b = 0; b <= last; ++b) {
      auto& box = positiontxt(b);
      if (box.text().empty()) box.setText("0");
      if (runtime::Val(box.text()) == clickedJoints(e, 2)) box.setBackColor(c);
    }
  }
}

std::optional<int> Analisisfrmbeam::jointBoxAt(double X, double Y) {
  std::optional<int> found;
  for (int e = 0; e < clickedJointCount; ++e)
    if (belongsTo(e, X, Y))
      if (auto b = boxShowing(clickedJoints(e, 2))) found = b;
  return found;
}

void Analisisfrmbeam::placeLabel(int row, int memberNumber) {
  const double s = beamDrawingScale;
  const double x1 = drawnMemberTable(row, 0) / 10000, y1 = drawnMemberTable(row, 1) / 10000;
  const double x2 = drawnMemberTable(row, 2) / 10000, y2 = drawnMemberTable(row, 3) / 10000;
  const double dy = drawnMemberTable(row, 5), length = drawnMemberTable(row, 6);
  const double xm = 360 + 10000 * (x1 + x2) / 2 / s;
  // Half the rise between the ends (0 where rounding would take the root below zero).
  const double h =
      std::sqrt(std::max(0.0, (length / 2) * (length / 2) - ((x2 - x1) / 2) * ((x2 - x1) / 2)));
  const bool falling = dy < 0 && x1 != x2;
  const double ym = 9480 - 10000 * (falling ? y1 - h : y1 + h) / s;
  double left, top;
  if (y1 == y2 && x1 >= 0 && x2 > 0) {
    left = xm - 225;
    top = 9480 - 10000 * y1 / s - 300;
  } else if (x1 == x2 && y2 >= 0 && x1 >= 0) {
    left = xm + 400;
    top = ym;
  } else if (dy > 0) {
    left = xm + 150;
    top = ym + 100;
  } else if (dy < 0 && x1 >= 0 && x2 > 0) {
    left = xm - 500;
    top = ym;
  } else {
    return;
  }
  if (labelsPlaced > 500) return;
  auto& l = lblShow(labelsPlaced);
  l.move(left, top, 500, 255);
  // A walk after an earlier one goes on with the next labels, each named by its member.
  l.setCaption("M" + runtime::CStr(memberNumber));
  l.setVisible(true);
  ++labelsPlaced;
}

// ---- the member walk -------------------------------------------------------------------------

void Analisisfrmbeam::membernotxt_LostFocus() {
  if (noofjointstxt.text().empty()) {
    ui::MsgBox(kWriteJoints, ui::vbOKOnly);
    membernotxt.setFocus();
  }
}

void Analisisfrmbeam::membernotxt_KeyPress(int& keyAscii) {
  FrameModel2D& m = frameModel2D();
  if (keyAscii == ui::vbKeyReturn) {
    if (membernotxt.text().empty()) {
      ui::MsgBox(kWriteJoints, ui::vbOKOnly);
      membernotxt.setFocus();
    } else if (supportCountReadable(membernotxt) && walkMembers() &&
               saveBeam(tabledMemberCount)) {
      Editcmd.setEnabled(true);
      finishedbtn.setEnabled(false);
    }
  }
  // The model's count is the members with their tables, whatever slot was edited last.
  m.memberCount = tabledMemberCount;
}

bool Analisisfrmbeam::walkMembers() {
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& request = shared().propertyTableRequest;
  const int n = drawnMemberCount;
  auto anyLeft = [&] {
    for (int r = 0; r < n; ++r)
      if (!rowIsEmpty(r)) return true;
    return false;
  };
  for (int row = 0; anyLeft(); row = (row + 1) % n) {
    if (rowIsEmpty(row)) continue;
    double X1, Y1, X2, Y2;
    screenEnds(row, X1, Y1, X2, Y2);
    Line(X1, Y1, X2, Y2, ui::RGB(0, 255, 255));
    colourJointBoxes(X1, Y1, ui::RGB(255, 255, 0), false);
    Refresh();
    if (ui::MsgBox("Do you want to select member?", ui::vbYesNo, "Select") == ui::vbNo) {
      Line(X1, Y1, X2, Y2, ui::RGB(255, 0, 0));
      colourJointBoxes(X1, Y1, ui::vbWhite, true);
      Refresh();
      continue;
    }
    // Each end must stand on a clicked joint: a member never takes another member's joint.
    const std::optional<int> ipBox = jointBoxAt(X1, Y1), tpBox = jointBoxAt(X2, Y2);
    if (!ipBox || !tpBox) {
      Line(X1, Y1, X2, Y2, ui::RGB(255, 0, 0));
      colourJointBoxes(X1, Y1, ui::vbWhite, false);
      ui::MsgBox(std::string("The joint at the ") + (ipBox ? "right (terminal)" : "left (initial)") +
                 " end of this member has no number. Click its joint box to number it, then "
                 "press the Enter key in the number of supports box again.");
      return false;
    }
    ++tabledMemberCount;
    selectedmemberno.setText(runtime::CStr(tabledMemberCount));
    const int slot = tabledMemberCount - 1;
    m.currentMember = static_cast<Integer>(slot);
    m.memberX1(slot) = drawnMemberTable(row, 0);
    m.memberY1(slot) = drawnMemberTable(row, 1);
    m.memberX2(slot) = drawnMemberTable(row, 2);
    m.memberY2(slot) = drawnMemberTable(row, 3);
    m.memberDx(slot) = drawnMemberTable(row, 4);
    m.memberDy(slot) = drawnMemberTable(row, 5);
    ui::MsgBox("Fill the Property table and load table");
    request.noSectionSize = 0;
    // A new member's table starts from its own joints, also after a serial "Edit Data".
    request.editingExisting = false;
    request.editFromLoadedFile = 0;
    request.pendingIp = runtime::CInt(runtime::Val(positiontxt(*ipBox).text()));
    request.pendingTp = runtime::CInt(runtime::Val(positiontxt(*tpBox).text()));
    ui::forms().show("PropertyTable", ui::vbModal, this);
    m.currentMember = static_cast<Integer>(slot + 1);
    colourJointBoxes(X1, Y1, ui::vbWhite, false);
    placeLabel(row, tabledMemberCount);
    Line(X1, Y1, X2, Y2, ui::RGB(0, 255, 0));
    for (int c = 0; c < 4; ++c) drawnMemberTable(row, c) = 0;
    pendingMemberCount -= 1;
    Refresh();
  }
  return true;
}

// ---- saving ----------------------------------------------------------------------------------

bool Analisisfrmbeam::saveBeam(int members) {
  if (!supportCountReadable(membernotxt)) return false;
  // The simple supports are numbered first, the fixed ones after them.
  if (!frame2d::numberingServes(frame2d::jointNumbers(clickedJoints, clickedJointCount),
                                *ui::wholeNumber(membernotxt.text()), std::nullopt,
                                "simple supports"))
    return false;
  ui::MsgBox("Give Data File Name");
  CommonDialog1.DialogTitle = "File Name to Save";
  CommonDialog1.CancelError = true;
  try {
    CommonDialog1.ShowSave();
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::errCancel) return false;
    throw;
  }
  const frame2d::FrameFileSet set = frame2d::FrameFileSet::fromChosenPath(CommonDialog1.FileName);
  // Another frame's set under this name is replaced only when the user says so.
  if (!confirmReplacingSet(set.base, frame2d::FrameFileSet::suffixes(), savedSetBase))
    return false;
  FrameModel2D& m = frameModel2D();
  const std::string count = membernotxt.text();
  const Integer joints = runtime::CInt(runtime::CDbl(count));
  // A save that fails (a full disk) is told with the file and why; the files stay as they were.
  // The set and the beam's analysis input are written together: a crash in the middle leaves
  // both as they were, or both as saved.
  const bool saved = saveOrTell(set.dat, [&] {
    runtime::SaveTogether together(kWorkingFolder);
    frame2d::WriteMemberFiles(m, members, joints, set.dat, frame2d::kTinput2Dat);
    frame2d::WriteLoadFiles(m, members, set.prop, frame2d::kTinput2Lod);
    frame2d::ClearSupportRows();
    // The coordinate file carries the beam's own scale.
    frame2d::WriteXyFile(m, members, runtime::CDbl(count), set.xy, beamDrawingScale);
    // A beam's set has no support file (its supports follow from its numbering): one left by a
    // frame saved before under this name would come back with the beam, so it goes.
    if (host::fileExists(set.sup)) together.remove(set.sup);
    // The working files are no plane frame's set now.
    if (host::fileExists(frame2d::kPlaneSetNote)) together.remove(frame2d::kPlaneSetNote);
    together.commit();
  });
  lastSaveFailed = !saved;
  if (saved) {
    savedSetBase = set.base;
    savedPrint = drawingPrint();
  }
  return saved;
}

void Analisisfrmbeam::Editcmd_Click() {
  FrameModel2D& m = frameModel2D();
  PropertyTableRequest& request = shared().propertyTableRequest;
  request.editingExisting = true;
  auto edit = [&](int slot) {
    request.editMember = m.currentMember = static_cast<Integer>(slot);
    ui::forms().show("PropertyTable", ui::vbModal, this);
  };
  const int members = tabledMemberCount;
  if (ui::MsgBox("Do you want Select Member in serial?", ui::vbYesNo, "Select Edit Option") ==
      ui::vbYes) {
    request.editInSerial = -1;
    for (int i = 0; i < members; ++i)
      if (ui::MsgBox("Member no:" + runtime::CStr(i + 1), ui::vbYesNo, "select member no") ==
          ui::vbYes)
        edit(i);
  } else {
    // A cancelled box edits nothing and saves nothing.
    const std::optional<double> asked = frame2d::askMemberToEdit();
    if (!asked) return;
    request.editInSerial = 0;
    const double chosen = *asked;
    for (int i = 0; i < members; ++i)
      if (i + 1 == chosen) {
        edit(i);
        break;
      }
  }
  CommonDialog1.DefaultExt = "dat";
  CommonDialog1.Filter = "*.dat|*.dat";
  CommonDialog1.FileName = "*.dat";
  saveBeam(members);
  m.memberCount = tabledMemberCount;
  Editcmd.setEnabled(true);
}

}  // namespace kvt
