// The single member's load pictures: its point loads, uniform, triangular and varying loads and
// end moments as symbols on the member line of the load panel. They show where a load acts and
// on which side, not how large it is.
#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "frame2d/diagrams/single_member.h"
#include "runtime/numbers.h"

namespace kvt {

namespace {

constexpr ui::Color kBlue = 0xFF0000, kCyan = 0xFFFF00, kMagenta = 0xFF00FF, kGreen = 0xFF00,
                    kYellow = 0xFFFF, kBlack = 0;

// Arrows of a span at 250 twips, halves to the even count, never more than the arrow store holds
// from `spare` on.
int arrowsAlong(double span, int spare = 0) {
  return static_cast<int>(std::clamp(std::nearbyint(span / 250), 0.0, 500.0 - spare));
}

}  // namespace

bool SINGLESTATICMEMBERFRM::levelSpan(double& span) {
  const int s = frameModel2D().currentMember;
  if (!(loadMemberY1(s) == loadMemberY2(s) && loadMemberX2(s) > loadMemberX1(s))) return false;
  span = loadMemberX2(s) - loadMemberX1(s);
  loadSpanTwips = span;
  return true;
}

// Arrow k with its tip on the member at (x, y): its shaft `shaft` twips long above the member
// for a positive load (`head` 1) or below it (-1), its wings 125 across and along.
void SINGLESTATICMEMBERFRM::arrow(int k, double x, double y, double shaft, double head,
                                  ui::Color c) {
  if (k <= 500) {
    arrowX1(k) = x, arrowY1(k) = y;
    arrowX2(k) = x, arrowY2(k) = y - head * shaft;
  }
  Picture2.Line(x, y, x, y - head * shaft, c);
  Picture2.Line(x, y, x - 125, y - head * 125, c);
  Picture2.Line(x, y, x + 125, y - head * 125, c);
}

void SINGLESTATICMEMBERFRM::resetArrows(int n) {
  for (int j = 1; j <= std::min(n, 500); ++j) arrowX1(j) = arrowY1(j) = arrowX2(j) = arrowY2(j) = 0;
  loadArrowCount = 0;
}

void SINGLESTATICMEMBERFRM::Option6_Click() {
  const FrameModel2D& m = frameModel2D();
  const int s = m.currentMember;
  const std::pair<double, double> points[] = {{m.memberP1(s), m.memberP1Dist(s)},
                                              {m.memberP2(s), m.memberP2Dist(s)},
                                              {m.memberP5(s), m.memberP5Dist(s)},
                                              {m.memberP6(s), m.memberP6Dist(s)},
                                              {m.memberP7(s), m.memberP7Dist(s)}};
  for (auto [P, d] : points) {
    double span;
    if (P == 0 || !levelSpan(span)) continue;
    const int n = arrowsAlong(span);
    loadArrowCount = n;
    const double x = loadMemberX1(s) + runtime::divide(d, memberLength) * span;
    arrow(1, x, loadMemberY1(s), 400, P > 0 ? 1 : -1, kBlue);
    resetArrows(n);
  }
}

void SINGLESTATICMEMBERFRM::Option5_Click() {
  const FrameModel2D& m = frameModel2D();
  const int s = m.currentMember;
  const double w = m.memberUdl(s);
  double span;
  if (w == 0 || !levelSpan(span)) return;
  const int n = arrowsAlong(span, 1);
  loadArrowCount = n;
  const double head = w > 0 ? 1 : -1;
  for (int i = 1; i <= n; ++i) arrow(i, loadMemberX1(s) + (i - 1) * 250, loadMemberY1(s), 400, head, kCyan);
  arrow(n + 1, loadMemberX2(s), loadMemberY2(s), 400, head, kCyan);
  Picture2.Line(arrowX2(1), arrowY2(1), arrowX2(n + 1), arrowY2(n + 1), kCyan);
  resetArrows(n);
}

void SINGLESTATICMEMBERFRM::Option7_Click() {
  const FrameModel2D& m = frameModel2D();
  const int s = m.currentMember;
  const double R = m.memberTriLoad(s);
  double span;
  if (R == 0 || !levelSpan(span)) return;
  const int n = arrowsAlong(span);
  loadArrowCount = n;
  const double x = loadMemberX1(s) + runtime::divide(m.memberTriApexDist(s), memberLength) * span;
  arrow(1, x, loadMemberY1(s), 400, R > 0 ? 1 : -1, kMagenta);
  Picture2.Line(loadMemberX1(s), loadMemberY1(s), arrowX2(1), arrowY2(1), kMagenta);
  Picture2.Line(loadMemberX2(s), loadMemberY2(s), arrowX2(1), arrowY2(1), kMagenta);
  resetArrows(n);
}

void SINGLESTATICMEMBERFRM::wedge(bool fromIp, double ordinate) {
  const int s = frameModel2D().currentMember;
  double span;
  if (ordinate == 0 || !levelSpan(span)) return;
  const int n = arrowsAlong(span);
  loadArrowCount = n;
  const double head = ordinate > 0 ? 1 : -1, X1 = loadMemberX1(s), Y1 = loadMemberY1(s);
  const ui::Color c = fromIp ? kGreen : kYellow;
  for (int i = 1; i <= n; ++i) {
    const double x = fromIp ? X1 + (i - 1) * 250 : X1 + span - (i - 1) * 250;
    arrow(i, x, Y1, 600 - (i - 1) * 600.0 / n, head, c);
  }
  // Too short for an arrow, the wedge still closes from the top of its high end.
  const double topX = n ? arrowX2(1) : fromIp ? X1 : X1 + span;
  const double topY = n ? arrowY2(1) : Y1 - head * 600;
  if (fromIp)
    Picture2.Line(topX, topY, loadMemberX2(s), loadMemberY2(s), c);
  else
    Picture2.Line(X1, Y1, topX, topY, c);
  resetArrows(n);
}

void SINGLESTATICMEMBERFRM::Option8_Click() {
  const FrameModel2D& m = frameModel2D();
  wedge(true, m.memberVdlIp(m.currentMember));
  wedge(false, m.memberVdlTp(m.currentMember));
}

void SINGLESTATICMEMBERFRM::Option9_Click() {
  const FrameModel2D& m = frameModel2D();
  const double ends[2][3] = {{loadMemberX1(0), loadMemberY1(0), m.memberMomentIp(0)},
                             {loadMemberX2(0), loadMemberY2(0), m.memberMomentTp(0)}};
  for (int e = 0; e < 2; ++e) {
    const double x = ends[e][0], y = ends[e][1], M = ends[e][2];
    if (M == 0) continue;
    const ui::Color c = e == 0 ? kBlack : kMagenta;
    const double d = M > 0 ? -1 : 1;  // a positive moment's arrow comes from the left
    arrowX1(1) = x, arrowY1(1) = y, arrowX2(1) = x + 400 * d, arrowY2(1) = y;
    Picture2.Line(x, y, x + 400 * d, y, c);
    Picture2.Line(x, y, x + 125 * d, y - 125, c);
    Picture2.Line(x, y, x + 125 * d, y + 125, c);
    const double dx = (x + 75) - x, dy = (y + 75) - y;
    const float start = ATan3(75, 75), end = ATan3(75, 75);
    Picture2.Circle(x, y, std::sqrt(dx * dx + dy * dy), c, start, end);
    arrowX1(1) = arrowY1(1) = arrowX2(1) = arrowY2(1) = 0;
  }
}

}  // namespace kvt
