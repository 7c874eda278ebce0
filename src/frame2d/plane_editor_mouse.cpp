// Load entry by mouse in the plane-frame editor: taking the drawn members over, the load type
// and its held values, the rubber band, the member under the pointer, and the click and double
// click on a member.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "frame2d/held_values.h"
#include "frame2d/load_distance.h"
#include "frame2d/member_pick.h"
#include "frame2d/plane_editor.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

using Slots = FrameModel2D::Slots;

// What one entry of the load-type list asks and where its answers go.
struct LoadType {
  struct Value {
    const char* prompt;
    double Analisisfrm::*held;
    Slots FrameModel2D::*target;
  };
  std::vector<Value> values;
};

const char* const kPointDistance =
    "WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT (YELLOW TEXT BOX)";
const char* const kAxialDistance =
    "WRITE THE DISTANCE OF AXIAL LOAD FROM INITIAL POINT (YELLOW TEXT BOX)";

const std::vector<LoadType>& loadTypes() {
  using A = Analisisfrm;
  using M = FrameModel2D;
  static const std::vector<LoadType> types = {
      {{{"WRITE THE WIDTH OF THE MEMBER IN MT", &A::assignWidth, &M::memberWidth}}},
      {{{"WRITE THE DEPTH OF THE MEMBER IN MT", &A::assignDepth, &M::memberDepth}}},
      {{{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", &A::assignUdl, &M::memberUdl}}},
      {{{"WRITE THE MAGNITUDE OF TRIANGULAR LOAD IN KN/MT", &A::assignTriLoad, &M::memberTriLoad},
        {"WRITE THE DISTANCE OF APEX OF TRIANGULAR LOAD IN MT FROM INITIAL POINT (YELLOW TEXT "
         "BOX)",
         &A::assignTriApexDist, &M::memberTriApexDist}}},
      {{{"WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN", &A::assignP1, &M::memberP1},
        {kPointDistance, &A::assignP1Dist, &M::memberP1Dist}}},
      {{{"WRITE THE MAGNITUDE OF SECOND POINT LOAD IN KN", &A::assignP2, &M::memberP2},
        {kPointDistance, &A::assignP2Dist, &M::memberP2Dist}}},
      {{{"WRITE THE MAGNITUDE OF AXIAL LOAD POINTING INITIAL POINT IN KN", &A::assignP3,
         &M::memberP3},
        {kAxialDistance, &A::assignP3Dist, &M::memberP3Dist}}},
      {{{"WRITE THE MAGNITUDE OF AXIAL LOAD POINTING TERMINAL POINT IN KN", &A::assignP4,
         &M::memberP4},
        {kAxialDistance, &A::assignP4Dist, &M::memberP4Dist}}},
      {{{"WRITE THE MAGNITUDE OF THIRD POINT LOAD IN KN", &A::assignP5, &M::memberP5},
        {kPointDistance, &A::assignP5Dist, &M::memberP5Dist}}},
      {{{"WRITE THE MAGNITUDE OF FOURTH POINT LOAD IN KN", &A::assignP6, &M::memberP6},
        {kPointDistance, &A::assignP6Dist, &M::memberP6Dist}}},
      {{{"WRITE THE MAGNITUDE OF FIFTH POINT LOAD IN KN", &A::assignP7, &M::memberP7},
        {kPointDistance, &A::assignP7Dist, &M::memberP7Dist}}},
      {{{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ INITIAL POINT (YELLOW TEXT BOX)", &A::assignVdlIp,
         &M::memberVdlIp}}},
      {{{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ TERMINAL POINT", &A::assignVdlTp,
         &M::memberVdlTp}}},
      {{{"WRITE THE MAGNITUDE OF MOMENT +VE IF CLOCKWISE @ INITIAL POINT (YELLOW TEXT BOX) IN "
         "KN-MT",
         &A::assignMomentIp, &M::memberMomentIp}}},
      {{{"WRITE THE MAGNITUDE OF MOMENT +VE IF CLOCKWISE @ TERMINAL POINT IN KN-MT",
         &A::assignMomentTp, &M::memberMomentTp}}},
  };
  return types;
}

// The rubber band's rectangle from its start and end points; none when they share an x or a y.
void setBand(ui::Shape& band, double sx, double sy, double ex, double ey) {
  if (ex > sx && ey > sy)
    band.move(sx, sy, ex - sx, ey - sy);
  else if (ex < sx && ey > sy)
    band.move(ex, sy, sx - ex, ey - sy);
  else if (ex < sx && ey < sy)
    band.move(ex, ey, sx - ex, sy - ey);
  else if (ex > sx && ey < sy)
    band.move(sx, ey, ex - sx, sy - ey);
}

}  // namespace

// ---- the two load options --------------------------------------------------------------------

void Analisisfrm::Option1_Click() {
  FrameModel2D& m = frameModel2D();
  const int n = membersToEnter;
  auto screen = [&](int i, int c) {
    return c % 2 == 0 ? m.screenX(drawnMemberTable(i, c)) : m.screenY(drawnMemberTable(i, c));
  };
  // The joint number of a member end: the last numbered box within 175 twips of it. Only the
  // rows of the numbering in use count: rows beyond it are left from an earlier drawing or from
  // a number the user deleted, and would give the end a joint no box shows.
  auto jointAt = [&](double X, double Y) -> std::optional<double> {
    std::optional<double> joint;
    for (int j = 0; j < numberedJointCount; ++j) {
      double left = numberedJoints(j, 0), top = numberedJoints(j, 1);
      if (numberedJoints(j, 2) != 0 && left - 175 < X && X < left + 175 && top - 175 < Y &&
          Y < top + 175)
        joint = numberedJoints(j, 2);
    }
    return joint;
  };
  // A member end without a number would keep whatever joint its slot held before.
  for (int i = 0; i < n; ++i) {
    if (jointAt(screen(i, 0), screen(i, 1)) && jointAt(screen(i, 2), screen(i, 3))) continue;
    ui::MsgBox("Member " + runtime::CStr(i + 1) +
               " has an end whose joint box is not numbered. Please number it and choose \"By "
               "Mouse \" again.");
    Option1.setValue(false);
    return;
  }

  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command41, &Command31, &Command32,
                                                            &Command16})
    c->setEnabled(true);
  runcmd.setEnabled(false);
  shared().propertyTableRequest.noSectionSize = 0;
  mouseMode = -1;
  Option2.setEnabled(false);
  m.memberCount = m.currentMember = static_cast<Integer>(n);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &Command1, &Command2})
    c->setEnabled(true);
  for (int i = 0; i < n; ++i) {
    m.memberIndex(i) = static_cast<Integer>(i);
    copyDrawnRowToSlot(i, i);
    for (int c = 0; c < 4; ++c) {
      memberEndsInMetres(i, c) = drawnMemberTable(i, c) / 10000;
      memberScreenTable(i, c) = screen(i, c);
    }
  }
  for (int i = 0; i < n; ++i) {
    m.memberIp(i) = *jointAt(memberScreenTable(i, 0), memberScreenTable(i, 1));
    m.memberTp(i) = *jointAt(memberScreenTable(i, 2), memberScreenTable(i, 3));
  }
  for (int i = 0; i < n; ++i) {
    m.memberWidth(i) = 0;
    m.memberDepth(i) = 0;
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, i) = 0;
  }
  noofjointstxt.setFocus();
}

void Analisisfrm::Option2_Click() {
  mouseMode = 0;
  Option1.setEnabled(false);
  ui::MsgBox("close this message box, and press 'Enter key' to continue...", ui::vbOKOnly, "");
  membernotxt.setFocus();
  Text36.setVisible(false);
}

// ---- load type, Assign and the selection buttons ---------------------------------------------

void Analisisfrm::Combo1_Click() {
  if (showingHeldType) return;
  const int index = Combo1.listIndex();
  if (index < 0 || index >= static_cast<int>(loadTypes().size())) return;
  // Each answer is held at once: a later prompt cancelled keeps the earlier ones, and the type
  // held before stays the one members receive, as the list then shows again.
  const auto& values = loadTypes()[index].values;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const ui::Need need = index <= 1 ? ui::Need::AboveZero
                          : k == 1   ? ui::Need::ZeroOrMore
                                     : ui::Need::AnySign;
    const std::optional<double> answer =
        frame2d::askHeldValue(values[k].prompt, Combo1.List(index), need, k == 1);
    if (!answer) {
      frame2d::showHeldEntry(Combo1, static_cast<int>(loadTypeIndex), showingHeldType);
      return;
    }
    this->*values[k].held = *answer;
  }
  loadTypeIndex = index;
}

std::string Analisisfrm::assignHeldValues(int slot) {
  const int type = static_cast<int>(loadTypeIndex);
  if (type < 0 || type >= static_cast<int>(loadTypes().size())) return {};
  FrameModel2D& m = frameModel2D();
  for (const LoadType::Value& v : loadTypes()[type].values)
    for (int k = 10; k <= 17; ++k)
      if (&(m.*v.target) == &m.load(k))
        if (std::string why = frame2d::loadDistanceRefusal(m, k, slot, this->*v.held); !why.empty()) return why;
  for (const LoadType::Value& v : loadTypes()[type].values) (m.*v.target)(slot) = this->*v.held;
  return {};
}

void Analisisfrm::redrawMembersRed(int count) {
  for (int i = 0; i < count; ++i)
    Line(memberScreenTable(i, 0), memberScreenTable(i, 1), memberScreenTable(i, 2),
         memberScreenTable(i, 3), 255);
}

void Analisisfrm::Command1_Click() {
  redrawMembersRed(frameModel2D().currentMember);
  ape1.setVisible(false);
  ape1.setWidth(0);
  ape1.setHeight(0);
  selectOn = 0;
}

void Analisisfrm::Command31_Click() {
  selectOn = -1;
}

void Analisisfrm::Command32_Click() {
  selectOn = 0;
  ape1.setVisible(false);
  redrawMembersRed(frameModel2D().currentMember);
}

void Analisisfrm::Command41_Click() {
  ui::MsgBox(
      "Double click on member that is to be dis-selected (All properties of the member will "
      "become zero)",
      ui::vbOKOnly, "");
  selectOn = 0;
}

// ---- rubber band and pointer -----------------------------------------------------------------

void Analisisfrm::Form_MouseDown(int, int, float x, float y) {
  pointedMember = frame2d::MemberUnder(memberScreenTable, frameModel2D().memberCount, x, y);
  if (selectOn != -1) return;
  ape1.setVisible(false);
  rubberBandStartX = x;
  rubberBandStartY = y;
  rubberBandDragging = -1;
}

void Analisisfrm::Form_MouseMove(int, int, float x, float y) {
  if (selectOn == -1) {
    if (rubberBandDragging != -1) return;
    rubberBandEndX = x;
    rubberBandEndY = y;
    ape1.setVisible(true);
    setBand(ape1, rubberBandStartX, rubberBandStartY, x, y);
    return;
  }
  if (mouseMode != -1) return;

  const FrameModel2D& m = frameModel2D();
  pointedMember = frame2d::MemberUnder(memberScreenTable, m.memberCount, x, y);
  // The hint names the member under the pointer only: it does not stay where the pointer was.
  if (!pointedMember) {
    Text36.setVisible(false);
    return;
  }
  const int k = *pointedMember;
  Text36.move(x + 200, y);
  Text36.setVisible(true);
  Text36.setText("Click M" + runtime::CStr(k + 1));
  for (int j = 0; j < 2 * m.memberCount; ++j) {
    auto& box = positiontxt(j);
    // An emptied box shows no joint (and never stops the hover).
    box.setBackColor(ui::wholeNumber(box.text()) == m.memberIp(k) ? ui::RGB(255, 255, 0)
                                                                 : ui::RGB(255, 255, 255));
  }
  memberDetails(k);
}

void Analisisfrm::memberDetails(int k) {
  if (Combo1.enabled()) {
    RichTextBox1.setVisible(false);
    return;
  }
  RichTextBox1.setLeft(Text36.left() > 7000 ? 0 : 12120);
  RichTextBox1.setVisible(true);
  RichTextBox1.setText("");
  const FrameModel2D& m = frameModel2D();
  auto t = [](double v) { return runtime::CStr(v); };
  auto at = [&](const Slots& load, const Slots& dist, int slot) {
    return t(load(slot)) + " @ " + t(dist(slot)) + " MT ";
  };
  const std::string lines[] = {
      "DETAILS FOR MEMBER:- " + runtime::CStr(k + 1),
      "1) MEMBER WIDTH =" + t(m.memberWidth(k)),
      "2) MEMBER DEPTH =" + t(m.memberDepth(k)),
      "3) U.D.L        =" + t(m.memberUdl(k)),
      "4) TRIANGLE LOAD=" + t(m.memberTriLoad(k)) + " APEX @ " + t(m.memberTriApexDist(k)) +
          " MT ",
      "5) 1rst POINTLOAD=" + at(m.memberP1, m.memberP1Dist, k),
      "6) 2nd POINTLOAD=" + at(m.memberP2, m.memberP2Dist, k),
      "7) AXIALLOAD->IP=" + at(m.memberP3, m.memberP3Dist, k),
      "8) AXIALLOAD->TP=" + at(m.memberP4, m.memberP4Dist, k),
      "9) 3rd POINTLOAD=" + at(m.memberP5, m.memberP5Dist, k),
      "10)4th POINTLOAD=" + at(m.memberP6, m.memberP6Dist, k),
      "11)5th POINTLOAD=" + at(m.memberP7, m.memberP7Dist, k),
      "12)V.D.L MAX@ IP=" + t(m.memberVdlIp(k)),
      "13)V.D.L MAX@ TP=" + t(m.memberVdlTp(k)),
      "14)MOMENT @ IP  =" + t(m.memberMomentIp(k)),
      "15)MOMENT @ TP  =" + t(m.memberMomentTp(k)),
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  RichTextBox1.setText(text);
}

void Analisisfrm::Form_MouseUp(int, int, float x, float y) {
  if (selectOn != -1) {
    ape1.move(0, 0, 0, 0);
    return;
  }
  rubberBandDragging = 0;
  rubberBandEndX = x;
  rubberBandEndY = y;
  ape1.setVisible(true);
  setBand(ape1, rubberBandStartX, rubberBandStartY, x, y);
  // The members the band can catch: the count box read strictly ("1,0" is no count of 10).
  double count = 0;
  if (!ui::readWholeText(noofjointstxt.text(), "No.of Member in Frame", count, 0, 1501)) {
    ape1.move(0, 0, 0, 0);
    return;
  }
  const int n = static_cast<int>(count);
  const float left = static_cast<float>(ape1.left()), top = static_cast<float>(ape1.top());
  const float right = static_cast<float>(ape1.left() + ape1.width());
  const float bottom = static_cast<float>(ape1.top() + ape1.height());
  std::string refused;  // the members a held distance does not fit
  for (int i = 0; i < n; ++i) {
    double X1 = memberScreenTable(i, 0), Y1 = memberScreenTable(i, 1);
    double X2 = memberScreenTable(i, 2), Y2 = memberScreenTable(i, 3);
    if (X1 == X2 && Y1 == Y2) continue;
    // The midpoint, whichever way the member lies on the screen.
    float mx = static_cast<float>(X1 == X2 ? X1 : (X1 > X2 ? (X1 - X2) / 2 + X2 : (X2 - X1) / 2 + X1));
    float my = static_cast<float>(Y1 == Y2 ? Y1 : (Y1 > Y2 ? (Y1 - Y2) / 2 + Y2 : (Y2 - Y1) / 2 + Y1));
    if (!(left < mx && mx < right && top < my && my < bottom)) continue;
    if (std::string why = assignHeldValues(i); !why.empty()) {
      refused += (refused.empty() ? "" : "\r\n") + why;
      continue;
    }
    Line(X1, Y1, X2, Y2, ui::RGB(0, 0, 255));
  }
  ape1.move(0, 0, 0, 0);
  if (!refused.empty()) ui::MsgBox(refused, ui::vbExclamation);
}

// ---- click and double click on a member ------------------------------------------------------

void Analisisfrm::Form_Click() {
  Picture2.setVisible(false);
  // Off every member a click gives nothing and opens nothing: the member the pointer passed
  // last is not the one the user meant.
  if (mouseMode != -1 || !pointedMember) return;
  const int slot = *pointedMember;
  if (Combo1.enabled() && selectOn == 0) {
    if (const std::string why = assignHeldValues(slot); !why.empty()) {
      ui::MsgBox(why, ui::vbExclamation);
      return;
    }
    Line(memberScreenTable(slot, 0), memberScreenTable(slot, 1), memberScreenTable(slot, 2),
         memberScreenTable(slot, 3), ui::RGB(0, 0, 255));
  } else if (!Combo1.enabled()) {
    editMemberAndSave(slot);
  }
}

void Analisisfrm::Form_DblClick() {
  FrameModel2D& m = frameModel2D();
  if (!pointedMember) return;  // off every member nothing is cleared
  for (int i = 0; i < m.currentMember; ++i) {
    if (i != *pointedMember) continue;
    Line(memberScreenTable(i, 0), memberScreenTable(i, 1), memberScreenTable(i, 2),
         memberScreenTable(i, 3), 255);
    m.memberWidth(i) = 0;
    m.memberDepth(i) = 0;
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, i) = 0;
  }
}

}  // namespace kvt
