#include "frame2d/diagrams/load_view.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"
#include "ui/value_check.h"
#include "ui/surface.h"

namespace kvt::frame2d {

namespace {

enum class Class { None, Rising, Falling, Upright, Level };

// Angles go to degrees and back with 6.2808 for a full turn: both ways alike, so the tangent
// comes back as the slope up to rounding.
double slopeTangent(double s) {
  const double degrees = std::atan(s) * 360 / 6.2808;
  return std::tan(degrees * 6.2808 / 360);
}

// Arrows along an extent of e twips: e / spacing to the nearest whole number, halves to the
// even one, and never more than the scratch tables hold from `first` on, so that a member zoomed
// far beyond the panel still draws and ends.
int arrowCount(double e, double spacing, int spare = 0) {
  const double n = std::nearbyint(e / spacing);
  return static_cast<int>(std::clamp(n, 0.0, double(SymbolTables::lastSlot - spare)));
}

// Head strokes (offsets from the foot), by class and sign. Point loads and triangles open their
// heads one way, rows and wedges the other, as each drawing has always done.
using Strokes = double[2][2];
struct StrokeTable {
  Strokes rising[2], falling[2], upright[2], level[2];  // [0] positive, [1] negative
  const Strokes& of(Class c, bool negative) const {
    const int s = negative ? 1 : 0;
    switch (c) {
      case Class::Rising:
        return rising[s];
      case Class::Falling:
        return falling[s];
      case Class::Upright:
        return upright[s];
      default:
        return level[s];
    }
  }
};
constexpr StrokeTable kPointStrokes{
    {{{-125, 0}, {0, -125}}, {{125, 0}, {0, 125}}},
    {{{0, -125}, {125, 0}}, {{0, 125}, {-125, 0}}},
    {{{-125, 125}, {-125, -125}}, {{125, 125}, {125, -125}}},
    {{{-125, -125}, {125, -125}}, {{-125, 125}, {125, 125}}}};
constexpr StrokeTable kRowStrokes{
    {{{-125, 0}, {0, -125}}, {{0, 125}, {125, 0}}},
    {{{0, -125}, {125, 0}}, {{-125, 0}, {0, 125}}},
    {{{-125, -125}, {-125, 125}}, {{125, -125}, {125, 125}}},
    {{{-125, -125}, {125, -125}}, {{-125, 125}, {125, 125}}}};
constexpr StrokeTable kWedgeStrokes{
    {{{-125, 0}, {0, -125}}, {{125, 0}, {0, 125}}},
    {{{0, -125}, {125, 0}}, {{0, 125}, {-125, 0}}},
    {{{-125, -125}, {-125, 125}}, {{125, -125}, {125, 125}}},
    {{{-125, -125}, {125, -125}}, {{-125, 125}, {125, 125}}}};

// The strokes of a table scaled from 125 to the style's head size.
struct Head {
  double s[2][2];
  Head(const Strokes& base, double head) {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) s[i][j] = base[i][j] / 125 * head;
  }
};

}  // namespace

int lastSlotFromCountText(const std::string& countText) {
  // Read strictly: a count that is no whole number ("1,0", "abc") is named, quoting it, and
  // nothing is drawn, rather than drawing 10 members or ending the button on a type error.
  double count = 0;
  if (!ui::readWholeText(countText, "No.of Member in Frame", count, 0, 1501)) return -1;
  // The count less one goes through text and back, as the editors always took it.
  return runtime::CInt(runtime::CDbl(runtime::CStr(count - 1)));
}

struct LoadView::Member {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Class cls = Class::None;
  double t = 0;       // slope of a rising or falling member on the view, positive
  double extent = 0;  // across x, or up the view for an upright member
  // The point of the member `u` twips from its IP end along the extent's axis.
  double pointX(double u) const { return cls == Class::Upright ? x1 : x1 + u; }
  double pointY(double u) const {
    switch (cls) {
      case Class::Rising:
        return y1 - t * u;
      case Class::Falling:
        return y1 + t * u;
      case Class::Upright:
        return y1 - u;
      default:
        return y1;
    }
  }
  // Tail minus foot of an arrow of height h standing on the member, pointing at it: above a
  // level or sloped member (left of an upright one) for a positive load.
  void shaft(double h, bool negative, double& dx, double& dy) const {
    const double sign = negative ? 1 : -1;
    switch (cls) {
      case Class::Rising:
        dx = sign * t * h, dy = sign * h;
        break;
      case Class::Falling:
        dx = -sign * t * h, dy = sign * h;
        break;
      case Class::Upright:
        dx = sign * h, dy = 0;
        break;
      default:
        dx = 0, dy = sign * h;
        break;
    }
  }
};

LoadView::Member LoadView::member(int slot) const {
  Member m;
  m.x1 = v_.x1(slot), m.y1 = v_.y1(slot), m.x2 = v_.x2(slot), m.y2 = v_.y2(slot);
  if (m.x2 > m.x1 && m.y1 > m.y2) {
    m.cls = Class::Rising;
    m.t = slopeTangent((m.y1 - m.y2) / (m.x2 - m.x1));
  } else if (m.x2 > m.x1 && m.y1 < m.y2) {
    m.cls = Class::Falling;
    m.t = slopeTangent((m.y2 - m.y1) / (m.x2 - m.x1));
  } else if (m.x1 == m.x2 && m.y1 > m.y2) {
    m.cls = Class::Upright;
  } else if (m.y1 == m.y2 && m.x2 > m.x1) {
    m.cls = Class::Level;
  }
  m.extent = m.cls == Class::Upright ? m.y1 - m.y2 : m.x2 - m.x1;
  return m;
}

void LoadView::line(double x1, double y1, double x2, double y2, ui::Color c) {
  // The panel takes single-precision coordinates.
  panel_.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), c);
}

void LoadView::arrow(int k, double fx, double fy, double tx, double ty,
                     const double (&strokes)[2][2], ui::Color c) {
  if (k <= SymbolTables::lastSlot) {
    scratch_.footX(k) = fx, scratch_.footY(k) = fy;
    scratch_.tailX(k) = tx, scratch_.tailY(k) = ty;
  }
  line(fx, fy, tx, ty, c);
  line(fx, fy, fx + strokes[0][0], fy + strokes[0][1], c);
  line(fx, fy, fx + strokes[1][0], fy + strokes[1][1], c);
}

void LoadView::clearSlots(int from, int to) {
  for (int j = from; j <= std::min(to, SymbolTables::lastSlot); ++j) {
    scratch_.footX(j) = 0, scratch_.footY(j) = 0;
    scratch_.tailX(j) = 0, scratch_.tailY(j) = 0;
  }
}

// ---- the panel ------------------------------------------------------------------------------

void LoadView::fill(const FrameModel2D& m, int last) {
  auto throughText = [](double v) { return runtime::CDbl(runtime::CStr(v)); };
  for (int i = 0; i <= last; ++i) {
    v_.x1(i) = throughText(m.memberX1(i) / m.drawingScale + 360);
    v_.y1(i) = throughText(9480 - m.memberY1(i) / m.drawingScale);
    v_.x2(i) = throughText(m.memberX2(i) / m.drawingScale + 360);
    v_.y2(i) = throughText(9480 - m.memberY2(i) / m.drawingScale);
    line(v_.x1(i), v_.y1(i), v_.x2(i), v_.y2(i), style_.member);
  }
}

void LoadView::zoomIn(int last) {
  for (int i = 0; i <= last; ++i) {
    v_.x1(i) = v_.x1(i) * 1.1, v_.y1(i) = v_.y1(i) * 1.1;
    v_.x2(i) = v_.x2(i) * 1.1, v_.y2(i) = v_.y2(i) * 1.1;
    line(v_.x1(i), v_.y1(i), v_.x2(i), v_.y2(i), style_.member);
  }
}

void LoadView::zoomOut(int last) {
  for (int i = 0; i <= last; ++i) {
    v_.x1(i) = v_.x1(i) / 1.1, v_.y1(i) = v_.y1(i) / 1.1;
    v_.x2(i) = v_.x2(i) / 1.1, v_.y2(i) = v_.y2(i) / 1.1;
    line(v_.x1(i), v_.y1(i), v_.x2(i), v_.y2(i), style_.member);
  }
}

void LoadView::pan(int last, double dx, double dy) {
  for (int i = 0; i <= last; ++i) {
    v_.x1(i) = v_.x1(i) + dx, v_.y1(i) = v_.y1(i) + dy;
    v_.x2(i) = v_.x2(i) + dx, v_.y2(i) = v_.y2(i) + dy;
    line(v_.x1(i), v_.y1(i), v_.x2(i), v_.y2(i), style_.member);
  }
}

void LoadView::drawMembers(int last) {
  for (int i = 0; i <= last; ++i) line(v_.x1(i), v_.y1(i), v_.x2(i), v_.y2(i), style_.member);
}

int LoadView::pointer(int last, double x, double y) {
  for (int i = 0; i <= last; ++i) {
    const double x1 = v_.x1(i), y1 = v_.y1(i), x2 = v_.x2(i), y2 = v_.y2(i);
    if (x1 == x2 && y1 == y2) {
      // A member without length on the view has no midpoint of its own: an old box would
      // name it where it is not.
      boxes_.left(i) = boxes_.top(i) = boxes_.width(i) = boxes_.height(i) = 0;
      continue;
    }
    boxes_.left(i) = (x1 + x2) / 2 - 250;
    boxes_.top(i) = (y1 + y2) / 2 - 250;
    boxes_.width(i) = 500;
    boxes_.height(i) = 500;
  }
  int named = 0;
  for (int i = 0; i <= last; ++i)
    if (x > boxes_.left(i) && x < boxes_.left(i) + boxes_.width(i) && y > boxes_.top(i) &&
        y < boxes_.top(i) + boxes_.height(i))
      named = i + 1;
  for (int i = 0; i <= last; ++i)
    line(v_.x1(i), v_.y1(i), v_.x2(i), v_.y2(i), i == named - 1 ? style_.pointed : style_.member);
  return named;
}

// ---- point and axial loads ------------------------------------------------------------------

void LoadView::pointLoad(const Member& m, double load, double distance, double length) {
  const bool negative = load < 0;
  const double p = distance / length * m.extent;
  const double fx = m.pointX(p), fy = m.pointY(p);
  const double h = m.cls == Class::Rising || m.cls == Class::Falling ? style_.slopedShaft
                                                                     : style_.straightShaft;
  double dx, dy;
  m.shaft(h, negative, dx, dy);
  const Head head(kPointStrokes.of(m.cls, negative), style_.head);
  arrow(1, fx, fy, fx + dx, fy + dy, head.s, style_.pointLoad);
  clearSlots(1, arrowCount(m.extent, style_.spacing));
}

void LoadView::axialLoad(const Member& m, bool towardIp, double distance, double length) {
  const double p = distance / length * m.extent;
  const double fx = m.pointX(p), fy = m.pointY(p);
  const double s = style_.axialShaft, k = style_.head;
  // The shaft lies on the member, toward TP for a load pointing at IP and the other way.
  const double dir = towardIp ? 1 : -1;
  double tx = fx, ty = fy;
  double strokes[2][2];
  switch (m.cls) {
    case Class::Rising:
      tx = fx + dir * s, ty = fy - dir * s * m.t;
      strokes[0][0] = dir * k, strokes[0][1] = 0;
      strokes[1][0] = 0, strokes[1][1] = -dir * k;
      break;
    case Class::Falling:
      tx = fx + dir * s, ty = fy + dir * s * m.t;
      strokes[0][0] = 0, strokes[0][1] = dir * k;
      strokes[1][0] = dir * k, strokes[1][1] = 0;
      break;
    case Class::Upright:
      ty = fy - dir * s;
      strokes[0][0] = -dir * k, strokes[0][1] = -dir * k;
      strokes[1][0] = dir * k, strokes[1][1] = -dir * k;
      break;
    default:
      tx = fx + dir * s;
      strokes[0][0] = dir * k, strokes[0][1] = -k;
      strokes[1][0] = dir * k, strokes[1][1] = k;
      break;
  }
  arrow(1, fx, fy, tx, ty, strokes, style_.axialLoad);
  clearSlots(1, arrowCount(m.extent, style_.spacing));
}

void LoadView::pointLoads(const FrameModel2D& model, int last) {
  for (int i = 0; i <= last; ++i) {
    const Member m = member(i);
    const double length = std::sqrt(model.memberDy(i) * model.memberDy(i) +
                                     model.memberDx(i) * model.memberDx(i));
    // A member without a class or without a length of its own has no place for its loads.
    const bool drawable = m.cls != Class::None && length != 0;
    const std::pair<const FrameModel2D::Slots*, const FrameModel2D::Slots*> points[] = {
        {&model.memberP1, &model.memberP1Dist},
        {&model.memberP2, &model.memberP2Dist},
        {&model.memberP5, &model.memberP5Dist},
        {&model.memberP6, &model.memberP6Dist},
        {&model.memberP7, &model.memberP7Dist}};
    for (auto [load, dist] : points)
      if ((*load)(i) != 0 && drawable) pointLoad(m, (*load)(i), (*dist)(i), length);
    if (model.memberP3(i) > 0 && drawable) axialLoad(m, true, model.memberP3Dist(i), length);
    if (model.memberP4(i) > 0 && drawable) axialLoad(m, false, model.memberP4Dist(i), length);
  }
}

// ---- distributed loads ----------------------------------------------------------------------

void LoadView::uniformLoads(const FrameModel2D& model, int last) {
  for (int i = 0; i <= last; ++i) {
    const double w = model.memberUdl(i);
    const Member m = member(i);
    if (w == 0 || m.cls == Class::None) continue;
    const bool negative = w < 0, sloped = m.cls == Class::Rising || m.cls == Class::Falling;
    double dx, dy;
    m.shaft(sloped ? style_.slopedShaft : style_.straightShaft, negative, dx, dy);
    const Head head(kRowStrokes.of(m.cls, negative), style_.head);
    const int n = arrowCount(m.extent, style_.spacing, 1);
    // A falling member's row starts at its TP end and marches back toward IP.
    const bool fromTp = m.cls == Class::Falling;
    double a = 0;
    for (int j = 1; j <= n; ++j) {
      const double fx = fromTp ? m.x2 - a : m.pointX(a);
      const double fy = fromTp ? m.y2 - m.t * a : m.pointY(a);
      arrow(j, fx, fy, fx + dx, fy + dy, head.s, style_.uniformLoad);
      a = a + style_.spacing;
    }
    const double ex = fromTp ? m.x1 : m.x2, ey = fromTp ? m.y1 : m.y2;
    arrow(n + 1, ex, ey, ex + dx, ey + dy, head.s, style_.uniformLoad);
    line(scratch_.tailX(1), scratch_.tailY(1), scratch_.tailX(n + 1), scratch_.tailY(n + 1),
         style_.uniformLoad);
    clearSlots(1, n);
  }
}

void LoadView::triangularLoads(const FrameModel2D& model, int last) {
  for (int i = 0; i <= last; ++i) {
    const double q = model.memberTriLoad(i);
    const Member m = member(i);
    if (q == 0 || m.cls == Class::None) continue;
    const double length = std::sqrt(model.memberDy(i) * model.memberDy(i) +
                                    model.memberDx(i) * model.memberDx(i));
    if (length == 0) continue;
    const bool negative = q < 0, sloped = m.cls == Class::Rising || m.cls == Class::Falling;
    const int n = arrowCount(m.extent, style_.spacing);
    const double pos = model.memberTriApexDist(i) / length * m.extent;
    const double fx = m.pointX(pos), fy = m.pointY(pos);
    double dx, dy;
    m.shaft(sloped ? style_.slopedShaft : style_.straightShaft, negative, dx, dy);
    const Head head(kPointStrokes.of(m.cls, negative), style_.head);
    arrow(1, fx, fy, fx + dx, fy + dy, head.s, style_.triangularLoad);
    line(m.x1, m.y1, scratch_.tailX(1), scratch_.tailY(1), style_.triangularLoad);
    line(m.x2, m.y2, scratch_.tailX(1), scratch_.tailY(1), style_.triangularLoad);
    clearSlots(1, n);
  }
}

void LoadView::wedge(const Member& m, bool fromIp, double ordinate) {
  const bool negative = ordinate < 0;
  const double b = m.cls == Class::Rising || m.cls == Class::Falling ? style_.slopedWedge
                                                                     : style_.straightWedge;
  const Head head(kWedgeStrokes.of(m.cls, negative), style_.head);
  const ui::Color c = fromIp ? style_.varyingAtIp : style_.varyingAtTp;
  const int n = arrowCount(m.extent, style_.spacing);
  double s = 0, r0 = 0, firstTailX = 0, firstTailY = 0;
  for (int k = 1; k <= n; ++k) {
    const double u = fromIp ? s : m.extent - s;
    const double fx = m.pointX(u), fy = m.pointY(u);
    double dx, dy;
    m.shaft(b - r0, negative, dx, dy);
    arrow(k, fx, fy, fx + dx, fy + dy, head.s, c);
    if (k == 1) firstTailX = fx + dx, firstTailY = fy + dy;
    s = s + style_.spacing;
    r0 = r0 + b / n;
  }
  if (n == 0) {
    // Too short for an arrow: the wedge still closes from the top of its high end.
    const double u = fromIp ? 0 : m.extent;
    double dx, dy;
    m.shaft(b, negative, dx, dy);
    firstTailX = m.pointX(u) + dx, firstTailY = m.pointY(u) + dy;
  }
  if (fromIp)
    line(firstTailX, firstTailY, m.x2, m.y2, c);
  else
    line(m.x1, m.y1, firstTailX, firstTailY, c);
  clearSlots(1, n);
}

void LoadView::varyingLoads(const FrameModel2D& model, int last) {
  for (int i = 0; i <= last; ++i) {
    const Member m = member(i);
    if (m.cls == Class::None) continue;
    if (model.memberVdlIp(i) != 0) wedge(m, true, model.memberVdlIp(i));
    if (model.memberVdlTp(i) != 0) wedge(m, false, model.memberVdlTp(i));
  }
}

// ---- end moments ----------------------------------------------------------------------------

void LoadView::moment(double x, double y, double value, ui::Color c, const AngleHelper& aTan3) {
  const double d = value > 0 ? -1 : 1;
  const double k = style_.head;
  scratch_.footX(1) = x, scratch_.footY(1) = y;
  scratch_.tailX(1) = x + d * style_.straightShaft, scratch_.tailY(1) = y;
  line(x, y, scratch_.tailX(1), y, c);
  line(x, y, x + k * d, y - k, c);
  line(x, y, x + k * d, y + k, c);
  // The circle's radius from a point 75 twips off in x and y, its angles from the helper.
  const double dx = (x + 75) - x, dy = (y + 75) - y;
  const float radius = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  const float start = aTan3(static_cast<float>(dx), static_cast<float>(dy));
  const float end = aTan3(static_cast<float>(dx), static_cast<float>(dy));
  panel_.Circle(static_cast<float>(x), static_cast<float>(y), radius, c, start, end);
  clearSlots(1, 1);
}

void LoadView::endMoments(const FrameModel2D& model, int last, const AngleHelper& aTan3) {
  for (int i = 0; i <= last; ++i) {
    if (model.memberMomentIp(i) != 0)
      moment(v_.x1(i), v_.y1(i), model.memberMomentIp(i), style_.momentAtIp, aTan3);
    if (model.memberMomentTp(i) != 0)
      moment(v_.x2(i), v_.y2(i), model.memberMomentTp(i), style_.momentAtTp, aTan3);
  }
}

}  // namespace kvt::frame2d
