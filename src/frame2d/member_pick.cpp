#include "frame2d/member_pick.h"

#include <algorithm>
#include <cmath>

namespace kvt::frame2d {

std::optional<int> MemberUnder(const ScreenEnds& ends, int count, float x, float y) {
  std::optional<int> under;
  for (int k = 0; k < count; ++k) {
    const double X1 = ends(k, 0), Y1 = ends(k, 1), X2 = ends(k, 2), Y2 = ends(k, 3);
    if (X1 == X2 && Y1 == Y2) continue;
    const float left = static_cast<float>(std::min(X1, X2) + std::abs(X1 - X2) / 2 - 250);
    const float top = static_cast<float>(std::min(Y1, Y2) + std::abs(Y1 - Y2) / 2 - 250);
    if (left < x && x < left + 500 && top < y && y < top + 500) under = k;
  }
  return under;
}

}  // namespace kvt::frame2d
