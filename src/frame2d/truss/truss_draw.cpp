// Drawing the truss: members from typed coordinates, UNDO, the regular frame generator, and
// numbering the joints by clicking their boxes.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "frame2d/frame_generator.h"
#include "frame2d/truss/truss_editor.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

// The co-ordinate boxes as a refusal names them.
const char* const kCoordinateNames[4] = {"X1", "Y1", "X2", "Y2"};

const char* const kSwapMessage =
    "Cordinates of X1,X2 and y2,y1 are swept becuase member has to fall in first or fourth "
    "quadrant";

std::string tooManyMembers(int members) {
  return "The truss drawing holds at most " + std::to_string(Analisisfrmtruss::maxDrawnMembers) +
         " members (two joint boxes each); " + std::to_string(members) +
         " members are not drawn.";
}

}  // namespace

void Analisisfrmtruss::coordinate_KeyPress(int box, int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  struct Row {
    ui::TextBox* box;
    double* value;
    const char* refusal;
    ui::Control* next;
  };
  const Row rows[4] = {
      {&x1txt, &x1Value, "value of x1 can not be less than zero", &y1txt},
      {&y1txt, &y1Value, "value of y1 can not be less than zero", &x2txt},
      {&x2txt, &x2Value, "value of x2 can not be less than zero", &y2txt},
      {&y2txt, &y2Value, "value of y2 can not be less than zero", &drawlinecmd},
  };
  const Row& r = rows[box];
  if (box == 0) {
    drawlinecmd.setEnabled(true);
    cmdscalefactor.setEnabled(false);
  }
  // "1e400" or "5m" is refused by the box's name rather than read as its leading digits (or
  // ending the handler unseen).
  double value = 0;
  if (!ui::readBox(*r.box, kCoordinateNames[box], value, ui::Need::AnySign, ui::Blank::Zero,
                   "the co-ordinate in m")) {
    coordinateFresh[box] = false;
  } else if (value < 0) {
    ui::MsgBox(r.refusal, ui::vbOKOnly);
    r.box->setText("");
    r.box->setFocus();
  } else {
    *r.value = value;
    coordinateFresh[box] = true;
    r.next->setFocus();
  }
  if (box == 0) {
    cmdscalefactor.setEnabled(false);
    Command3.setVisible(false);
  }
}

// Draws a member in red, places its two joint boxes and stores its row.
void Analisisfrmtruss::placeMember(double x1, double y1, double x2, double y2, double dx,
                                   double dy, double length) {
  const double X1 = toScreenX(x1), Y1 = toScreenY(y1), X2 = toScreenX(x2), Y2 = toScreenY(y2);
  Line(X1, Y1, X2, Y2, ui::RGB(255, 0, 0));
  const int k = membersStored;
  auto& first = positiontxt(k + boxOffset);
  first.move(X1, Y1 + 50, 400, 255);
  first.setVisible(true);
  ++boxOffset;
  auto& second = positiontxt(k + boxOffset);
  second.move(X2, Y2 + 50, 400, 255);
  second.setVisible(true);
  const double row[7] = {x1, y1, x2, y2, dx, dy, length};
  for (int c = 0; c < 7; ++c) memberGeometry(k, c) = row[c];
  membersStored = static_cast<Integer>(k + 1);
}

void Analisisfrmtruss::drawlinecmd_Click() {
  // The values turn into drawing units on a draw: a second press without four new values would
  // multiply the last member's ends once more.
  if (!(coordinateFresh[0] && coordinateFresh[1] && coordinateFresh[2] && coordinateFresh[3])) {
    ui::MsgBox(
        "Please write X1, Y1, X2 and Y2 of the member, pressing the Enter key in each box, "
        "before \"Draw Member\"",
        ui::vbOKOnly);
    x1txt.setFocus();
    return;
  }
  if (membersStored >= maxDrawnMembers) {
    ui::MsgBox(tooManyMembers(membersStored + 1), ui::vbOKOnly);
    return;
  }
  for (bool& f : coordinateFresh) f = false;
  x1Value *= 10000;
  y1Value *= 10000;
  x2Value *= 10000;
  y2Value *= 10000;
  screenX1 = x1Value / scaleFactor + 360;
  screenY1 = 9480 - y1Value / scaleFactor;
  screenX2 = x2Value / scaleFactor + 360;
  screenY2 = 9480 - y2Value / scaleFactor;
  curDx = (screenX2 - screenX1) * scaleFactor / 10000;
  curDy = ((9480 + y2Value / scaleFactor) - (9480 + y1Value / scaleFactor)) * scaleFactor / 10000;
  curLength = std::sqrt(curDx * curDx + curDy * curDy);
  auto swapEnds = [this] {
    std::swap(x1Value, x2Value);
    std::swap(y1Value, y2Value);
    std::swap(screenX1, screenX2);
    std::swap(screenY1, screenY2);
    curDx = -curDx;
    curDy = -curDy;
  };
  // Members point into the first or fourth quadrant: left end first, or the lower end of an
  // upright member.
  if (screenY1 == screenY2 && curDx < 0) {
    ui::MsgBox(kSwapMessage, ui::vbOKOnly);
    std::swap(x1Value, x2Value);
    std::swap(screenX1, screenX2);
    curDx = -curDx;
  } else if (screenY2 > screenY1 && curDx == 0) {
    ui::MsgBox(kSwapMessage, ui::vbOKOnly);
    std::swap(y1Value, y2Value);
    std::swap(screenY1, screenY2);
    curDy = -curDy;
  } else if ((curDy > 0 && curDx < 0) || (curDy < 0 && curDx < 0)) {
    ui::MsgBox(kSwapMessage, ui::vbOKOnly);
    swapEnds();
  }
  placeMember(x1Value, y1Value, x2Value, y2Value, curDx, curDy, curLength);
  ++membersDrawn;
  noofjointstxt.setText(runtime::CStr(membersDrawn));
  for (ui::TextBox* b : {&x1txt, &y1txt, &x2txt, &y2txt}) b->setText("");
  x1txt.setFocus();
}

void Analisisfrmtruss::undocmd_Click() {
  // With nothing drawn there is nothing to take back; the counters never go below 0.
  if (membersStored <= 0) {
    ui::MsgBox("There is no member to delete", ui::vbOKOnly);
    return;
  }
  if (ui::MsgBox("Are you sure want to delete last line?", ui::vbYesNo) == ui::vbNo) return;
  --membersStored;
  --boxOffset;
  const int k = membersStored;
  screenX1 = toScreenX(memberGeometry(k, 0));
  screenY1 = toScreenY(memberGeometry(k, 1));
  screenX2 = toScreenX(memberGeometry(k, 2));
  screenY2 = toScreenY(memberGeometry(k, 3));
  Line(screenX1, screenY1, screenX2, screenY2, ui::vbButtonFace);
  for (int c = 0; c < 4; ++c) memberGeometry(k, c) = 0;
  positiontxt(2 * k).setVisible(false);
  positiontxt(2 * k + 1).setVisible(false);
  if (membersDrawn > 0) --membersDrawn;
  noofjointstxt.setText(runtime::CStr(membersDrawn));
  // Nothing drawn any more: the scale may be chosen again, as before the first member.
  if (membersStored == 0) cmdscalefactor.setEnabled(true);
  x1txt.setFocus();
}

void Analisisfrmtruss::positiontxt_Click(int index) {
  // A numbered box keeps its number: a second click would leave its first number unheld.
  if (jointBoxes.of(index)) return;
  if (jointsNumbered >= maxNumberedJoints) {
    ui::MsgBox("No more than 3001 joint boxes can be numbered in one drawing", ui::vbOKOnly);
    return;
  }
  frame2d::numberJointBox(jointBoxes, index, positiontxt(index), jointBoxTable, jointsNumbered,
                          nextJointNumber);
}

void Analisisfrmtruss::positiontxt_Change(int index) {
  // An emptied box gives its own number back: its row goes, and a click hands the number out
  // again before a new one. A typed text is refused there.
  frame2d::jointBoxChanged(jointBoxes, index, positiontxt(index), jointBoxTable, jointsNumbered,
                           nextJointNumber);
}

void Analisisfrmtruss::Command3_Click() {
  Command3.setVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdscalefactor, &x1txt, &y1txt,
                                                            &x2txt, &y2txt, &drawlinecmd})
    c->setEnabled(false);
  const Integer drawnBefore = membersDrawn;
  const bool drawn = generateRegularFrame(
      {"write number of storey in the frame(number of storey =0 if frame has only one floor)"},
      [this](int members) {
        // Every member needs its two joint boxes: refuse a frame that cannot get them all.
        if (membersStored + members > maxDrawnMembers) {
          ui::MsgBox(tooManyMembers(members), ui::vbOKOnly);
          return false;
        }
        membersDrawn = static_cast<Integer>(members);
        return true;
      },
      [this](double x1, double y1, double x2, double y2) {
        const double dx = x2 - x1, dy = y2 - y1;
        placeMember(x1 * 10000, y1 * 10000, x2 * 10000, y2 * 10000, dx, dy,
                    std::sqrt(dx * dx + dy * dy));
      });
  if (!drawn) {
    // A refused or cancelled frame leaves the editor as it was before the button.
    membersDrawn = drawnBefore;
    Command3.setVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdscalefactor, &x1txt, &y1txt,
                                                              &x2txt, &y2txt})
      c->setEnabled(true);
    return;
  }
  ui::MsgBox("Please click :Finish: command ", ui::vbOKOnly);
  noofjointstxt.setText(runtime::CStr(membersDrawn));
}

}  // namespace kvt
