// The 3D view panel of the drawing paper: the frame drawn as solids (R.C.C. FRAME), the member
// under the pointer read out, ROTATE, the two REVOLVEs, and EXIT. A member's solid is a prism
// of its width and depth with the member's axis as one long edge; its four long faces are
// filled with lines about 20 twips apart, as many as the panel's zoom gives.
#include <cmath>
#include <string>

#include "frame3d/drawing_paper.h"
#include "frame3d/turning.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt {

using frame3d::distanceFrom;
using frame3d::turnEnd;

namespace {

using frame3d::kSolidAngle30;
using frame3d::kSolidAngle60;
using frame3d::kSolidAngle90;
constexpr ui::Color kBlack = 0;

// A whole number of fill lines for a face of `size` metres: one for every 50 mm.
runtime::Integer lineCount(double size) {
  return runtime::CInt(size * 1000 / 250 * 5);
}

}  // namespace

EXAMPLEFRM::Edge EXAMPLEFRM::drawFace(const Edge& base, double size, double angle, Offset xk,
                                      Offset yk) {
  const runtime::Integer s = lineCount(size);
  const double n = s * paper.panelZoom;
  const double ux =
      xk == Offset::None
          ? 0
          : runtime::divide(paper.panelZoom * (std::cos(angle) * size * 1000), 2.5 * n);
  const double uy = runtime::divide(paper.panelZoom * (std::sin(angle) * size * 1000), 2.5 * n);
  double sumX = 0, sumY = 0;
  double whole = 0;  // a column's width face: the offset in whole twips, rounded line by line
  Edge far = base;
  int i = 1;
  for (; i <= n; ++i) {
    sumY += uy;
    double dx = 0;
    switch (xk) {
      case Offset::Plus:
        sumX += ux;
        dx = sumX;
        break;
      case Offset::Minus:
        sumX += ux;
        dx = -sumX;
        break;
      case Offset::MinusWhole:
        whole = runtime::CInt(whole + ux);
        dx = -whole;
        break;
      case Offset::None:
        break;
    }
    const double dy = yk == Offset::Plus ? sumY : -sumY;
    paper.faceLineX1(i) = base.x1 + dx;
    paper.faceLineY1(i) = base.y1 + dy;
    paper.faceLineX2(i) = base.x2 + dx;
    paper.faceLineY2(i) = base.y2 + dy;
    far = {paper.faceLineX1(i), paper.faceLineY1(i), paper.faceLineX2(i), paper.faceLineY2(i)};
    Picture3.Line(far.x1, far.y1, far.x2, far.y2);
  }
  for (int j = 1; j < i; ++j)
    paper.faceLineX1(j) = paper.faceLineY1(j) = paper.faceLineX2(j) = paper.faceLineY2(j) = 0;
  return far;
}

bool EXAMPLEFRM::solidSized(int m) const {
  return lineCount(paper.sectionDepth(m)) != 0 && lineCount(paper.sectionWidth(m)) != 0;
}

// ---- R.C.C. FRAME ------------------------------------------------------------------------------

void EXAMPLEFRM::Command34_Click() {
  if (paper.frameType != 1) {
    ui::MsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME");
    return;
  }
  Picture3.setVisible(true);
  // In front of the property panel it is opened from.
  Picture3.zOrder(0);
  Picture3.move(0, 0, 15360, 11520);
  Picture3.Cls();
  const int n = paper.nextMember - 1;
  auto& panel = paper.panelMemberScreen;
  for (auto* copy : {&paper.rotateMemberEnds, &paper.revolveMemberEnds, &paper.elevationMemberEnds})
    for (int m = 1; m <= n; ++m)
      for (int c = 0; c < 4; ++c) (*copy)(m, c) = panel(m, c);
  for (int m = 1; m <= n; ++m) {
    const Edge axis{panel(m, 0), panel(m, 1), panel(m, 2), panel(m, 3)};
    Picture3.Line(axis.x1, axis.y1, axis.x2, axis.y2);
    // A member without a usable size keeps its axis alone; the members after it still draw.
    if (solidSized(m)) {
      const double d = paper.sectionDepth(m), w = paper.sectionWidth(m);
      if (axis.x1 == axis.x2) {
        const Edge P = drawFace(axis, d, kSolidAngle30, Offset::Plus, Offset::Minus);
        const Edge Q = drawFace(axis, w, kSolidAngle60, Offset::MinusWhole, Offset::Minus);
        drawFace(Q, d, kSolidAngle30, Offset::Plus, Offset::Minus);
        drawFace(P, w, kSolidAngle60, Offset::MinusWhole, Offset::Minus);
      } else {
        const bool rightward = axis.x2 > axis.x1;
        const double widthAngle = rightward ? kSolidAngle60 : kSolidAngle30;
        const Offset across = rightward ? Offset::Minus : Offset::Plus;
        const Edge P = drawFace(axis, d, kSolidAngle90, Offset::None, Offset::Plus);
        const Edge Q = drawFace(axis, w, widthAngle, across, Offset::Minus);
        drawFace(Q, d, kSolidAngle90, Offset::None, Offset::Plus);
        drawFace(P, w, widthAngle, across, Offset::Minus);
      }
    }
    Picture3.Line(axis.x1, axis.y1, axis.x2, axis.y2, kBlack);
  }
}

// ---- read-out and EXIT -------------------------------------------------------------------------

void EXAMPLEFRM::Picture3_MouseMove(int, int, float x, float y) {
  auto& e = paper.panelMemberScreen;
  const int n = paper.nextMember - 1;
  for (int i = 1; i <= n; ++i) {
    if (e(i, 0) == e(i, 2) && e(i, 1) == e(i, 3)) continue;  // keeps its earlier square
    const double mx = std::min(e(i, 0), e(i, 2)) + std::abs(e(i, 0) - e(i, 2)) / 2;
    const double my = std::min(e(i, 1), e(i, 3)) + std::abs(e(i, 1) - e(i, 3)) / 2;
    paper.hoverBoxLeft(i) = mx - 250;
    paper.hoverBoxTop(i) = my - 250;
    paper.hoverBoxWidth(i) = paper.hoverBoxHeight(i) = 500;
  }
  for (int i = 1; i <= n; ++i) {
    if (!(paper.hoverBoxLeft(i) < x && x < paper.hoverBoxLeft(i) + paper.hoverBoxWidth(i) &&
          paper.hoverBoxTop(i) < y && y < paper.hoverBoxTop(i) + paper.hoverBoxHeight(i)))
      continue;
    paper.pickedMember = i;
    Text12.setText(std::to_string(i));
    Text10.setText(runtime::CStr(paper.sectionWidth(i)));
    Text11.setText(runtime::CStr(paper.sectionDepth(i)));
  }
}

void EXAMPLEFRM::Command35_Click() {
  Picture3.Cls();
  Picture3.setVisible(false);
  const int n = paper.nextMember - 1;
  for (auto* copy : {&paper.rotateMemberEnds, &paper.revolveMemberEnds, &paper.revolve2MemberEnds})
    for (int m = 1; m <= n; ++m)
      for (int c = 0; c < 4; ++c) (*copy)(m, c) = paper.panelMemberScreen(m, c);
}

// ---- the turned views --------------------------------------------------------------------------

void EXAMPLEFRM::drawTurnedSolidView(const DrawingPaperModel::Ends& e) {
  const int n = paper.nextMember - 1;
  for (int m = 1; m <= n; ++m) {
    const Edge axis{e(m, 0), e(m, 1), e(m, 2), e(m, 3)};
    const double X1 = axis.x1, Y1 = axis.y1, X2 = axis.x2, Y2 = axis.y2;
    Picture3.Line(X1, Y1, X2, Y2);
    const double d = paper.sectionDepth(m), w = paper.sectionWidth(m);
    if (solidSized(m)) {
      if (X2 - 125 < X1 && X1 < X2 + 125) {
        const Edge P = drawFace(axis, d, kSolidAngle30, Offset::Plus, Offset::Minus);
        const Edge Q = drawFace(axis, w, kSolidAngle60, Offset::MinusWhole, Offset::Minus);
        drawFace(Q, d, kSolidAngle30, Offset::Plus, Offset::Minus);
        drawFace(P, w, kSolidAngle60, Offset::MinusWhole, Offset::Minus);
      } else if (X2 > X1 + 125 || X2 < X1 - 125) {
        // A beam's width stands square to its line on the panel, on its upper side.
        const bool rightward = X2 > X1 + 125;
        const double q = (Y1 - Y2) / (rightward ? X2 - X1 : X1 - X2);
        const double slope = std::atan(q) * 360 / 6.2808;
        const double widthAngle = (90 - slope) * 6.28 / 360;
        const Offset across = rightward ? Offset::Minus : Offset::Plus;
        const Edge P = drawFace(axis, d, kSolidAngle90, Offset::None, Offset::Plus);
        const Edge Q = drawFace(axis, w, widthAngle, across, Offset::Minus);
        drawFace(Q, d, kSolidAngle90, Offset::None, Offset::Plus);
        drawFace(P, w, widthAngle, across, Offset::Minus);
      }
    }
    Picture3.Line(X1, Y1, X2, Y2, kBlack);
  }
}

namespace {

// A turned member written back: the second end's x as a whole number of twips (an x beyond the
// 16-bit range ends the click, the members before it turned).
void storeTurned(DrawingPaperModel::Ends& e, int m, double x1, double y1, double x2, double y2) {
  const runtime::Integer wholeX2 = runtime::CInt(x2);
  e(m, 0) = x1;
  e(m, 1) = y1;
  e(m, 2) = wholeX2;
  e(m, 3) = y2;
}

}  // namespace

void EXAMPLEFRM::Command36_Click() {
  Command37.setEnabled(true);
  Picture3.Cls();
  auto& e = paper.rotateMemberEnds;
  const auto [cx, cy] = paper.panelFrameCentre;
  const int n = paper.nextMember - 1;
  for (int m = 1; m <= n; ++m) {
    double x1 = e(m, 0), y1 = e(m, 1), x2 = e(m, 2), y2 = e(m, 3);
    turnEnd(x1, y1, cx, cy, paper.panelRadius1(m), 5);
    turnEnd(x2, y2, cx, cy, paper.panelRadius2(m), 5);
    storeTurned(e, m, x1, y1, x2, y2);
  }
  drawTurnedSolidView(e);
}

void EXAMPLEFRM::Command37_Click() {
  Picture3.Cls();
  auto& e = paper.revolveMemberEnds;
  const auto& drawn = paper.memberScreen;
  const auto& panel = paper.panelMemberScreen;
  const auto [cx, cy] = paper.floorPlanCentre;
  double panelHeight = 0, paperHeight = 0;
  const runtime::Integer storey = runtime::CInt(paper.memberTotal);
  for (int i = 1; i <= storey; ++i) {
    const bool beam = drawn(i, 2) - 75 >= drawn(i, 0) || drawn(i, 2) + 75 <= drawn(i, 0);
    double x1 = e(i, 0), y1 = e(i, 1), x2 = e(i, 2), y2 = e(i, 3);
    turnEnd(x2, y2, cx, cy, paper.floorRadius2(i), 5);
    if (beam) {
      turnEnd(x1, y1, cx, cy, paper.floorRadius1(i), 5);
      storeTurned(e, i, x1, y1, x2, y2);
      continue;
    }
    // A column stays upright under its turned head, at its height in the panel.
    const runtime::Integer x = runtime::CInt(x2);
    e(i, 0) = e(i, 2) = x;
    e(i, 3) = y2;
    e(i, 1) = y2 + (panel(i, 1) - panel(i, 3));
    panelHeight = panel(i, 1) - panel(i, 3);
    paperHeight = drawn(i, 1) - drawn(i, 3);
  }
  // Each upper member takes the turned place of the member drawn one storey below it.
  const int n = paper.nextMember - 1;
  const double h = paperHeight;
  for (int i = runtime::CInt(paper.memberTotal + 1); i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      auto near = [](double a, double b) { return b - 75 < a && a < b + 75; };
      if (near(drawn(i, 0), drawn(j, 0)) && near(drawn(i, 2), drawn(j, 2)) &&
          near(drawn(i, 1), drawn(j, 1) - h) && near(drawn(i, 3), drawn(j, 3) - h)) {
        e(i, 0) = e(j, 0);
        e(i, 2) = e(j, 2);
        e(i, 1) = e(j, 1) - panelHeight;
        e(i, 3) = e(j, 3) - panelHeight;
      }
    }
  drawTurnedSolidView(e);
}

void EXAMPLEFRM::Command42_Click() {
  Picture3.Cls();
  auto& e = paper.revolve2MemberEnds;
  auto& base = paper.revolve2BaseCoords;
  auto& shift = paper.elevationLift;
  const auto& drawn = paper.memberScreen;
  const auto& panel = paper.panelMemberScreen;
  auto column = [&](int k) {
    return drawn(k, 2) - 75 < drawn(k, 0) && drawn(k, 0) < drawn(k, 2) + 75;
  };
  const int n = paper.nextMember - 1;
  // Every storey brought down onto the first by its floor.
  double height = 0;
  for (int k = 1; k <= paper.memberTotal; ++k)
    if (column(k)) height = e(k, 1) - e(k, 3);
  for (int k = 1; k <= n; ++k) {
    const double s = height * (paper.memberFloor(k) - 1);
    shift(k, 0) = shift(k, 2) = 0;
    shift(k, 1) = shift(k, 3) = s;
    base(k, 0) = e(k, 0);
    base(k, 1) = e(k, 1) + s;
    base(k, 2) = e(k, 2);
    base(k, 3) = e(k, 3) + s;
  }
  // The centre of the outline of the members that are not upright.
  double minX = base(1, 0), maxX = 0, minY = base(1, 3), maxY = 0;
  for (int k = 1; k <= n; ++k) {
    if (base(k, 0) == base(k, 2)) continue;
    minX = std::min(minX, std::min(base(k, 0), base(k, 2)));
    maxX = std::max(maxX, std::max(base(k, 0), base(k, 2)));
    minY = std::min(minY, base(k, 3));
    maxY = std::max(maxY, base(k, 1));
  }
  const double cx = minX + (maxX - minX) / 2, cy = minY + (maxY - minY) / 2;
  paper.revolve2CentreX = cx;
  paper.revolve2CentreY = cy;
  for (int k = 1; k <= n; ++k) {
    if (base(k, 0) != cx || base(k, 1) != cy)
      paper.revolve2Radius1(k) = distanceFrom(base(k, 0), base(k, 1), cx, cy);
    if (base(k, 2) != cx || base(k, 3) != cy)
      paper.revolve2Radius2(k) = distanceFrom(base(k, 2), base(k, 3), cx, cy);
  }
  for (int k = 1; k <= n; ++k) {
    double x1 = base(k, 0), y1 = base(k, 1), x2 = base(k, 2), y2 = base(k, 3);
    turnEnd(x2, y2, cx, cy, paper.revolve2Radius2(k), 5);
    if (column(k)) {
      const runtime::Integer x = runtime::CInt(x2);
      base(k, 0) = base(k, 2) = x;
      base(k, 1) = y2 + (panel(k, 1) - panel(k, 3));
      base(k, 3) = y2;
      continue;
    }
    turnEnd(x1, y1, cx, cy, paper.revolve2Radius1(k), 5);
    storeTurned(base, k, x1, y1, x2, y2);
  }
  for (int k = 1; k <= n; ++k)
    for (int c = 0; c < 4; ++c) e(k, c) = base(k, c) - shift(k, c);
  drawTurnedSolidView(e);
}

}  // namespace kvt
