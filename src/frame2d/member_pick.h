// The member under the pointer on a plane drawing: the hover's hint and a click or double click
// on the drawing go by this one rule, so that a click acts on the member the hint named and on
// none where the hint is hidden.
#pragma once

#include <optional>

#include "runtime/array.h"

namespace kvt::frame2d {

// Each member's screen ends in twips: x1, y1, x2, y2.
using ScreenEnds = runtime::FixedArray2D<double, 0, 1500, 0, 3>;

// The member of slots 0 to `count` - 1 whose square of 500 twips about its middle holds (x, y),
// edges excluded (the later of two overlapping squares); none off every member. A member drawn
// as a point has no square.
std::optional<int> MemberUnder(const ScreenEnds& ends, int count, float x, float y);

}  // namespace kvt::frame2d
