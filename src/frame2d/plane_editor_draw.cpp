// Drawing members in the plane-frame editor: by typed coordinates, by "Draw Frame", and UNDO.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/shared_state.h"
#include "frame2d/frame_generator.h"
#include "frame2d/plane_editor.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {
// The co-ordinate boxes as a refusal names them.
const char* const kCoordinateNames[4] = {"X1", "Y1", "X2", "Y2"};
}  // namespace

namespace {

const char* const kSwapMessage =
    "Cordinates of X1,X2 and y2,y1 are swept becuase member has to fall in first or fourth "
    "quadrant";

std::string tooManyMembers(int members) {
  return "The drawing can hold at most " + std::to_string(Analisisfrm::maxDrawnMembers) +
         " members; a frame of " + std::to_string(members) +
         " members is not drawn. Please draw a smaller frame.";
}

}  // namespace

void Analisisfrm::coordinate_KeyPress(int box, int& keyAscii) {
  if (keyAscii != ui::vbKeyReturn) return;
  struct Row {
    ui::TextBox* box;
    double* held;
    const char* refusal;
    ui::Control* next;
  };
  const Row rows[4] = {
      {&x1txt, &entryX1, "value of x1 can not be less than zero", &y1txt},
      {&y1txt, &entryY1, "value of y1 can not be less than zero", &x2txt},
      {&x2txt, &entryX2, "value of x2 can not be less than zero", &y2txt},
      {&y2txt, &entryY2, "value of y2 can not be less than zero", &drawlinecmd},
  };
  const Row& r = rows[box];
  if (box == 0) drawlinecmd.setEnabled(true);
  // "1e400" or "5m" is refused by the box's name rather than read as its leading digits (or
  // ending the handler unseen).
  double value = 0;
  if (!ui::readBox(*r.box, kCoordinateNames[box], value, ui::Need::AnySign, ui::Blank::Zero,
                   "the co-ordinate in m")) {
    entryFresh[box] = false;
  } else if (value < 0) {
    ui::MsgBox(r.refusal);
    r.box->setText("");
    r.box->setFocus();
  } else {
    *r.held = value;
    entryFresh[box] = true;
    r.next->setFocus();
  }
  // One drawing has one scale, and the generator is only offered on an empty drawing.
  if (box == 0) {
    cmdscalefactor.setEnabled(false);
    Command3.setVisible(false);
  }
}

// Draws a member in red, gives its two ends their joint boxes and stores its row.
void Analisisfrm::placeDrawnMember(double x1, double y1, double x2, double y2, double dx,
                                   double dy, double length) {
  const FrameModel2D& m = frameModel2D();
  double X1 = m.screenX(x1), Y1 = m.screenY(y1), X2 = m.screenX(x2), Y2 = m.screenY(y2);
  Line(X1, Y1, X2, Y2, ui::RGB(255, 0, 0));
  auto& first = positiontxt(jointBoxOffset + drawnMemberCount);
  first.move(X1, Y1 + 50, 400, 255);
  first.setVisible(true);
  ++jointBoxOffset;
  auto& second = positiontxt(jointBoxOffset + drawnMemberCount);
  second.move(X2, Y2 + 50, 400, 255);
  second.setVisible(true);
  const double row[7] = {x1, y1, x2, y2, dx, dy, length};
  for (int c = 0; c < 7; ++c) drawnMemberTable(drawnMemberCount, c) = row[c];
  ++drawnMemberCount;
}

void Analisisfrm::drawlinecmd_Click() {
  // The held values turn into drawing units on a draw: a second press without four new
  // values would scale the last member's ends again.
  if (!(entryFresh[0] && entryFresh[1] && entryFresh[2] && entryFresh[3])) {
    ui::MsgBox(
        "Please write X1, Y1, X2 and Y2 of the member, pressing the Enter key in each box, "
        "before \"Draw Member\"");
    x1txt.setFocus();
    return;
  }
  if (drawnMemberCount >= maxDrawnMembers) {
    ui::MsgBox(tooManyMembers(drawnMemberCount + 1));
    return;
  }
  for (bool& f : entryFresh) f = false;
  entryX1 *= 10000;
  entryY1 *= 10000;
  entryX2 *= 10000;
  entryY2 *= 10000;
  const FrameModel2D& m = frameModel2D();
  double Y1 = m.screenY(entryY1), Y2 = m.screenY(entryY2);
  double dx = (entryX2 - entryX1) / 10000;
  double dy = (entryY2 - entryY1) / 10000;
  double length = std::sqrt(dx * dx + dy * dy);
  // Members run from left to right, or upward when vertical.
  if (Y2 == Y1 && dx < 0) {
    ui::MsgBox(kSwapMessage);
    std::swap(entryX1, entryX2);
    dx = -dx;
  }
  if (dx == 0 && Y2 > Y1) {
    ui::MsgBox(kSwapMessage);
    std::swap(entryY1, entryY2);
    std::swap(Y1, Y2);
    dy = -dy;
  }
  if ((dy > 0 && dx < 0) || (dy < 0 && dx < 0)) {
    ui::MsgBox(kSwapMessage);
    std::swap(entryX1, entryX2);
    std::swap(entryY1, entryY2);
    dx = -dx;
    dy = -dy;
  }
  placeDrawnMember(entryX1, entryY1, entryX2, entryY2, dx, dy, length);
  ++membersToEnter;
  noofjointstxt.setText(runtime::CStr(membersToEnter));
  for (ui::TextBox* b : {&x1txt, &y1txt, &x2txt, &y2txt}) b->setText("");
  x1txt.setFocus();
}

void Analisisfrm::undocmd_Click() {
  // Nothing drawn: nothing to take back, and the counters stay at 0.
  if (drawnMemberCount <= 0) return;
  if (ui::MsgBox("Are you sure want to delete last line?", ui::vbYesNo) == ui::vbNo) return;
  --drawnMemberCount;
  --jointBoxOffset;
  const FrameModel2D& m = frameModel2D();
  const int r = drawnMemberCount;
  Line(m.screenX(drawnMemberTable(r, 0)), m.screenY(drawnMemberTable(r, 1)),
       m.screenX(drawnMemberTable(r, 2)), m.screenY(drawnMemberTable(r, 3)), ui::vbButtonFace);
  for (int c = 0; c < 4; ++c) drawnMemberTable(r, c) = 0;
  positiontxt(drawnMemberCount + jointBoxOffset + 1).setVisible(false);
  positiontxt(drawnMemberCount + jointBoxOffset).setVisible(false);
  if (membersToEnter > 0) --membersToEnter;
  noofjointstxt.setText(runtime::CStr(membersToEnter));
  // Nothing drawn any more: the scale may be chosen again, as before the first member.
  if (drawnMemberCount == 0) cmdscalefactor.setEnabled(true);
  x1txt.setFocus();
}

void Analisisfrm::drawGeneratedMember(double x1, double y1, double x2, double y2) {
  entryX1 = x1 * 10000;
  entryY1 = y1 * 10000;
  entryX2 = x2 * 10000;
  entryY2 = y2 * 10000;
  double dx = (entryX2 - entryX1) / 10000;
  double dy = (entryY2 - entryY1) / 10000;
  placeDrawnMember(entryX1, entryY1, entryX2, entryY2, dx, dy, std::sqrt(dx * dx + dy * dy));
}

void Analisisfrm::Command3_Click() {
  Command3.setVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdscalefactor, &x1txt, &y1txt,
                                                            &x2txt, &y2txt, &drawlinecmd})
    c->setEnabled(false);
  for (bool& f : entryFresh) f = false;
  const Integer membersBefore = membersToEnter;
  bool drawn = generateRegularFrame(
      {"write number of storey in the frame,(number of storey =0 if frame has only one floor)"},
      [this](int members) {
        if (drawnMemberCount + members > maxDrawnMembers) {
          ui::MsgBox(tooManyMembers(members));
          return false;
        }
        membersToEnter = static_cast<Integer>(members);
        return true;
      },
      [this](double x1, double y1, double x2, double y2) { drawGeneratedMember(x1, y1, x2, y2); });
  if (!drawn) {
    // Nothing was drawn: the editor is as it was before the button.
    membersToEnter = membersBefore;
    Command3.setVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdscalefactor, &x1txt, &y1txt,
                                                              &x2txt, &y2txt})
      c->setEnabled(true);
    return;
  }
  if (ui::MsgBox("Are there further member's to be drawn?", ui::vbYesNo) == ui::vbYes) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&x1txt, &y1txt, &x2txt, &y2txt, &drawlinecmd})
      c->setEnabled(true);
    x1txt.setFocus();
  } else {
    noofjointstxt.setText(runtime::CStr(membersToEnter));
    ui::MsgBox("Please click :Finish: command");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&x1txt, &y1txt, &x2txt, &y2txt, &drawlinecmd})
      c->setEnabled(false);
  }
}

}  // namespace kvt
