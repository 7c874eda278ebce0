#include "frame3d/member_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kvt {

void MemberLines::draw(ui::Surface& picture, const LinesTable& t, int m, ui::Color colour) {
  picture.Line(t.x1(m), t.y1(m), t.x2(m), t.y2(m), colour);
  const auto& ops = picture.displayList();
  serial_(m) = ops.empty() ? 0 : ops.back().serial;
}

void MemberLines::show(ui::Surface& picture, const LinesTable& t, int m, ui::Color colour) {
  const auto& ops = picture.displayList();
  const std::uint64_t serial = serial_(m);
  auto at = std::lower_bound(ops.begin(), ops.end(), serial,
                             [](const ui::DrawOp& o, std::uint64_t s) { return o.serial < s; });
  // The picture keeps the line as it was drawn, unless cleared or drawn over since.
  if (serial != 0 && at != ops.end() && at->serial == serial &&
      at->kind == ui::DrawOp::Kind::Line && at->color == colour && at->x1 == t.x1(m) &&
      at->y1 == t.y1(m) && at->x2 == t.x2(m) && at->y2 == t.y2(m))
    return;
  draw(picture, t, m, colour);
}

double DistanceToLine(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
  if (length2 == 0) return std::numeric_limits<double>::infinity();
  const double along = std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0);
  return std::hypot(x - (x1 + along * dx), y - (y1 + along * dy));
}

}  // namespace kvt
