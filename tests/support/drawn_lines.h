// The lines of a drawing as a test compares them: ends in twips and colour, in drawing order.
#pragma once

#include <ostream>
#include <vector>

#include "ui/surface.h"

namespace kvt::testing {

struct DrawnLine {
  double x1, y1, x2, y2;
  ui::Color color;
  bool operator==(const DrawnLine&) const = default;
};

inline std::vector<DrawnLine> lines(const ui::Surface& s) {
  std::vector<DrawnLine> r;
  for (const ui::DrawOp& op : s.displayList())
    if (op.kind == ui::DrawOp::Kind::Line) r.push_back({op.x1, op.y1, op.x2, op.y2, op.color});
  return r;
}

inline std::ostream& operator<<(std::ostream& os, const DrawnLine& l) {
  return os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") #" << std::hex
            << l.color << std::dec;
}

}  // namespace kvt::testing
