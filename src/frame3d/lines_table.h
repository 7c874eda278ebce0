// The two ends of each member's line in a picture, in twips, row = member number (row 0 holds
// no member).
#pragma once

#include "runtime/array.h"

namespace kvt {

inline constexpr int kLastSpaceMember = 1500;

struct LinesTable {
  runtime::FixedArray<double, 0, kLastSpaceMember> x1, y1, x2, y2;

  // A pan or zoom step of row i: each x becomes x * multiply / divide + dx, each y the same
  // with dy (a zoom about the picture's top left corner, a pan by a fixed step).
  void move(int i, double multiply, double divide, double dx, double dy) {
    x1(i) = x1(i) * multiply / divide + dx;
    y1(i) = y1(i) * multiply / divide + dy;
    x2(i) = x2(i) * multiply / divide + dx;
    y2(i) = y2(i) * multiply / divide + dy;
  }
};

// Rows 1 to `last` of one table copied into another.
inline void copyRows(const LinesTable& from, LinesTable& to, double last) {
  for (int i = 1; i <= last; ++i) {
    to.x1(i) = from.x1(i);
    to.y1(i) = from.y1(i);
    to.x2(i) = from.x2(i);
    to.y2(i) = from.y2(i);
  }
}

}  // namespace kvt
