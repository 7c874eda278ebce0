// Loading the truss by mouse: the load kind and its held values, the click on the member under
// the pointer, the rubber band, the member reset by double click, the pointer read-out and the
// edit of one member after the model was saved.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "frame2d/held_values.h"
#include "frame2d/load_distance.h"
#include "frame2d/member_pick.h"
#include "frame2d/truss/truss_editor.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt {

namespace {

using Slots = FrameModel2D::Slots;
using T = Analisisfrmtruss;
using M = FrameModel2D;

// What one load kind asks (a message for the two section kinds, else prompts) and where its
// values go.
struct LoadKind {
  const char* message;  // shown instead of prompts; the held value is then 0
  struct Value {
    const char* prompt;
    double T::*held;
    Slots M::*target;
  };
  std::vector<Value> values;
};

const char* const kPointDistance =
    "WRITE THE DISTANCE OF POINT LOAD FROM INITIAL POINT (YELLOW TEXT BOX)";
const char* const kAxialDistance =
    "WRITE THE DISTANCE OF AXIAL LOAD FROM INITIAL POINT (YELLOW TEXT BOX)";

const std::vector<LoadKind>& loadKinds() {
  static const std::vector<LoadKind> kinds = {
      {"WIDTH OF MEMBER IS TO GIVEN AFTER COMMAND :RUN ANALYSIS:",
       {{nullptr, &T::assignWidth, &M::memberWidth}}},
      {"DEPTH OF MEMBER IS TO GIVEN AFTER COMMAND :RUN ANALYSIS:",
       {{nullptr, &T::assignDepth, &M::memberDepth}}},
      {nullptr, {{"WRITE THE MAGNITUDE OF U.D.L IN KN/MT", &T::assignUdl, &M::memberUdl}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF TRIANGULAR LOAD IN KN/MT", &T::assignTriLoad, &M::memberTriLoad},
        {"WRITE THE DISTANCE OF APEX OF TRIANGULAR LOAD IN MT FROM INITIAL POINT (YELLOW TEXT "
         "BOX)",
         &T::assignTriApexDist, &M::memberTriApexDist}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF FIRST POINT LOAD IN KN", &T::assignP1, &M::memberP1},
        {kPointDistance, &T::assignP1Dist, &M::memberP1Dist}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF SECOND POINT LOAD IN KN", &T::assignP2, &M::memberP2},
        {kPointDistance, &T::assignP2Dist, &M::memberP2Dist}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF AXIAL LOAD POINTING INITIAL POINT IN KN", &T::assignP3,
         &M::memberP3},
        {kAxialDistance, &T::assignP3Dist, &M::memberP3Dist}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF AXIAL LOAD POINTING TERMINAL POINT IN KN", &T::assignP4,
         &M::memberP4},
        {kAxialDistance, &T::assignP4Dist, &M::memberP4Dist}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF THIRD POINT LOAD IN KN", &T::assignP5, &M::memberP5},
        {kPointDistance, &T::assignP5Dist, &M::memberP5Dist}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF FOURTH POINT LOAD IN KN", &T::assignP6, &M::memberP6},
        {kPointDistance, &T::assignP6Dist, &M::memberP6Dist}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF FIFTH POINT LOAD IN KN", &T::assignP7, &M::memberP7},
        {kPointDistance, &T::assignP7Dist, &M::memberP7Dist}}},
      {nullptr,
       {{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ INITIAL POINT (YELLOW TEXT BOX)", &T::assignVdlIp,
         &M::memberVdlIp}}},
      {nullptr,
       {{"WRITE MAXIMUM MAGNITUDE OF V.D.L @ TERMINAL POINT", &T::assignVdlTp, &M::memberVdlTp}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF MOMENT +VE IF CLOCKWISE @ INITIAL POINT (YELLOW TEXT BOX) IN "
         "KN-MT",
         &T::assignMomentIp, &M::memberMomentIp}}},
      {nullptr,
       {{"WRITE THE MAGNITUDE OF MOMENT +VE IF CLOCKWISE @ TERMINAL POINT IN KN-MT",
         &T::assignMomentTp, &M::memberMomentTp}}},
  };
  return kinds;
}

// The band's rectangle from its anchor and corner; it keeps its place when they share an x or
// a y.
void placeBand(ui::Shape& band, double sx, double sy, double ex, double ey) {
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

void Analisisfrmtruss::Combo1_Click() {
  if (showingHeldKind) return;
  const int i = Combo1.listIndex();
  if (i < 0 || i >= static_cast<int>(loadKinds().size())) return;
  const LoadKind& kind = loadKinds()[i];
  if (kind.message) {
    ui::MsgBox(kind.message, ui::vbOKOnly);
    this->*kind.values[0].held = 0;
  } else {
    // Each answer is held at once: a later prompt cancelled keeps the earlier ones, and the
    // kind held before stays the one members receive, as the list then shows again.
    for (std::size_t k = 0; k < kind.values.size(); ++k) {
      const std::optional<double> answer = frame2d::askHeldValue(
          kind.values[k].prompt, Combo1.List(i), k == 1 ? ui::Need::ZeroOrMore : ui::Need::AnySign,
          k == 1);
      if (!answer) {
        frame2d::showHeldEntry(Combo1, static_cast<int>(loadKind), showingHeldKind);
        return;
      }
      this->*kind.values[k].held = *answer;
    }
  }
  loadKind = i;
}

std::string Analisisfrmtruss::ApplyLoadKind(int k) {
  const double kind = loadKind;
  for (int i = 0; i < static_cast<int>(loadKinds().size()); ++i) {
    if (kind != i) continue;
    FrameModel2D& m = frameModel2D();
    for (const LoadKind::Value& v : loadKinds()[i].values)
      for (int load = 10; load <= 17; ++load)
        if (&(m.*v.target) == &m.load(load))
          if (std::string why = frame2d::loadDistanceRefusal(m, load, k, this->*v.held); !why.empty())
            return why;
    for (const LoadKind::Value& v : loadKinds()[i].values) (m.*v.target)(k) = this->*v.held;
  }
  return {};
}

void Analisisfrmtruss::redrawMembersRed(int count) {
  for (int i = 0; i < count; ++i)
    Line(memberScreenEnds(i, 0), memberScreenEnds(i, 1), memberScreenEnds(i, 2),
         memberScreenEnds(i, 3), ui::RGB(255, 0, 0));
}

void Analisisfrmtruss::Command1_Click() {
  redrawMembersRed(frameModel2D().currentMember);
  ape1.setVisible(false);
  ape1.setWidth(0);
  ape1.setHeight(0);
  selectOn = 0;
}

void Analisisfrmtruss::Command6_Click() {
  selectOn = -1;
}

void Analisisfrmtruss::Command7_Click() {
  selectOn = 0;
  ape1.setVisible(false);
  redrawMembersRed(frameModel2D().currentMember);
}

void Analisisfrmtruss::Command41_Click() {
  ui::MsgBox(
      "Double click on member that is to be dis-selected (All properties of the member will "
      "become zero)",
      ui::vbOKOnly);
  selectOn = 0;
}

void Analisisfrmtruss::Form_MouseDown(int, int, float x, float y) {
  selMember = frame2d::MemberUnder(memberScreenEnds, frameModel2D().memberCount, x, y);
  if (selectOn != -1) return;
  ape1.setVisible(false);
  bandStartX = x;
  bandStartY = y;
  mouseDown = -1;
}

void Analisisfrmtruss::Form_MouseMove(int, int, float x, float y) {
  if (selectOn == -1) {
    if (mouseDown != -1) return;
    bandEndX = x;
    bandEndY = y;
    ape1.setVisible(true);
    placeBand(ape1, bandStartX, bandStartY, bandEndX, bandEndY);
    return;
  }
  if (loadByMouse == 0) return;

  const FrameModel2D& m = frameModel2D();
  selMember = frame2d::MemberUnder(memberScreenEnds, m.memberCount, x, y);
  // The hint names the member under the pointer only: it does not stay where the pointer was.
  if (!selMember) {
    Text36.setVisible(false);
    return;
  }
  const int i = *selMember;
  Text36.setVisible(true);
  Text36.move(x + 200, y);
  Text36.setText("Click M" + runtime::CStr(i + 1));
  for (int b = 0; b < 2 * m.memberCount && b <= 1000; ++b) {
    auto& box = positiontxt(b);
    // An emptied box (its number given back to renumber the joint) shows no joint, and never
    // stops the hover: the details stay those of the member under the pointer.
    box.setBackColor(ui::wholeNumber(box.text()) == m.memberIp(i) ? ui::RGB(255, 255, 0)
                                                                  : ui::RGB(255, 255, 255));
  }
  memberDetails(i);
}

void Analisisfrmtruss::memberDetails(int k) {
  if (Combo1.enabled()) {
    RichTextBox1.setVisible(false);
    return;
  }
  RichTextBox1.setLeft(Text36.left() <= 7000 ? 12120 : 0);
  RichTextBox1.setVisible(true);
  RichTextBox1.setText("");
  const FrameModel2D& m = frameModel2D();
  auto t = [](double v) { return runtime::CStr(v); };
  auto at = [&](const Slots& load, const Slots& dist) {
    return t(load(k)) + " @ " + t(dist(k)) + " MT ";
  };
  const std::string lines[] = {
      "DETAILS FOR MEMBER:- " + runtime::CStr(k + 1),
      "1) MEMBER WIDTH =" + t(m.memberWidth(k)),
      "2) MEMBER DEPTH =" + t(m.memberDepth(k)),
      "3) U.D.L        =" + t(m.memberUdl(k)),
      "4) TRIANGLE LOAD=" + t(m.memberTriLoad(k)) + " APEX @ " + t(m.memberTriApexDist(k)) +
          " MT ",
      "5) 1rst POINTLOAD=" + at(m.memberP1, m.memberP1Dist),
      "6) 2nd POINTLOAD=" + at(m.memberP2, m.memberP2Dist),
      "7) AXIALLOAD->IP=" + at(m.memberP3, m.memberP3Dist),
      "8) AXIALLOAD->TP=" + at(m.memberP4, m.memberP4Dist),
      "9) 3rd POINTLOAD=" + at(m.memberP5, m.memberP5Dist),
      "10)4th POINTLOAD=" + at(m.memberP6, m.memberP6Dist),
      "11)5th POINTLOAD=" + at(m.memberP7, m.memberP7Dist),
      "12)V.D.L MAX@ IP=" + t(m.memberVdlIp(k)),
      "13)V.D.L MAX@ TP=" + t(m.memberVdlTp(k)),
      "14)MOMENT @ IP  =" + t(m.memberMomentIp(k)),
      "15)MOMENT @ TP  =" + t(m.memberMomentTp(k)),
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  RichTextBox1.setText(text);
}

void Analisisfrmtruss::Form_MouseUp(int, int, float x, float y) {
  std::string refused;  // the members a held distance does not fit
  if (selectOn == -1) {
    mouseDown = 0;
    bandEndX = x;
    bandEndY = y;
    ape1.setVisible(true);
    placeBand(ape1, bandStartX, bandStartY, bandEndX, bandEndY);
    // The members the band can catch: the count box read strictly ("1,0" is no count of 10).
    double count = 0;
    if (!ui::readWholeText(noofjointstxt.text(), "No.of Member in Frame", count, 0, 1501)) {
      ape1.move(0, 0, 0, 0);
      return;
    }
    const int n = static_cast<int>(count);
    const double left = ape1.left(), top = ape1.top();
    const double width = ape1.width(), height = ape1.height();
    for (int i = 0; i < n; ++i) {
      const double X1 = memberScreenEnds(i, 0), Y1 = memberScreenEnds(i, 1);
      const double X2 = memberScreenEnds(i, 2), Y2 = memberScreenEnds(i, 3);
      if (X1 == X2 && Y1 == Y2) continue;
      const double mx = std::min(X1, X2) + std::abs(X1 - X2) / 2;
      const double my = std::min(Y1, Y2) + std::abs(Y1 - Y2) / 2;
      if (!(left < mx && mx < left + width && top < my && my < top + height)) continue;
      if (std::string why = ApplyLoadKind(i); !why.empty()) {
        refused += (refused.empty() ? "" : "\r\n") + why;
        continue;
      }
      Line(X1, Y1, X2, Y2, ui::RGB(0, 0, 255));
    }
  }
  ape1.move(0, 0, 0, 0);
  if (!refused.empty()) ui::MsgBox(refused, ui::vbExclamation);
}

void Analisisfrmtruss::Form_Click() {
  // Off every member a click gives nothing and opens nothing: the member the pointer passed
  // last is not the one the user meant.
  if (loadByMouse == 0 || !selMember) return;
  if (Combo1.enabled()) {
    const int k = *selMember;
    if (const std::string why = ApplyLoadKind(k); !why.empty()) {
      ui::MsgBox(why, ui::vbExclamation);
      return;
    }
    Line(memberScreenEnds(k, 0), memberScreenEnds(k, 1), memberScreenEnds(k, 2),
         memberScreenEnds(k, 3), ui::RGB(0, 0, 255));
  } else {
    editAfterSave();
  }
}

void Analisisfrmtruss::Form_DblClick() {
  FrameModel2D& m = frameModel2D();
  if (!selMember) return;  // off every member nothing is cleared
  for (int i = 0; i < m.currentMember; ++i) {
    if (i != *selMember) continue;
    Line(memberScreenEnds(i, 0), memberScreenEnds(i, 1), memberScreenEnds(i, 2),
         memberScreenEnds(i, 3), ui::RGB(255, 0, 0));
    m.memberWidth(i) = 0;
    m.memberDepth(i) = 0;
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, i) = 0;
  }
}

}  // namespace kvt
