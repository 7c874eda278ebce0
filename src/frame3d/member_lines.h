// The member lines of a picture, each remembered by the drawing that shows it, so that a hover
// redraws only the members whose colour changes: a full redraw of 1,500 members at every move
// of the pointer would cost the picture far more than the pointer moves.
#pragma once

#include <cstdint>

#include "frame3d/lines_table.h"
#include "runtime/array.h"
#include "ui/surface.h"

namespace kvt {

// How far the point (x, y) lies from the line between its two ends, twips; a line whose ends
// coincide is nowhere (infinitely far). A press within kPickReach of a member's line picks it:
// about eight pixels, which a hand can keep to anywhere along the line.
double DistanceToLine(double x, double y, double x1, double y1, double x2, double y2);
inline constexpr double kPickReach = 120;

class MemberLines {
 public:
  // Draws member m's line of `t` in `colour`, over what the picture shows.
  void draw(ui::Surface& picture, const LinesTable& t, int m, ui::Color colour);
  // The same, unless the picture shows that very line in that colour already.
  void show(ui::Surface& picture, const LinesTable& t, int m, ui::Color colour);

 private:
  runtime::FixedArray<std::uint64_t, 0, kLastSpaceMember> serial_;
};

}  // namespace kvt
