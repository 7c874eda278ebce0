// The member lines of a picture, each remembered by the drawing that shows it, so that a hover
// redraws only the members whose colour changes: a full redraw of 1,500 members at every move
// of the pointer would cost the picture far more than the pointer moves.
#pragma once

#include <cstdint>
#include <span>

#include "frame3d/lines_table.h"
#include "runtime/array.h"
#include "ui/surface.h"

namespace kvt {

// How far the point (x, y) lies from the line between its two ends, twips; a line whose ends
// coincide is nowhere (infinitely far). A press within kPickReach of a member's line picks it:
// about eight pixels, which a hand can keep to anywhere along the line.
double DistanceToLine(double x, double y, double x1, double y1, double x2, double y2);
inline constexpr double kPickReach = 120;

// The member of 1 to `last` whose line passes nearest (x, y), within kPickReach, the later of
// two as near; 0 when none does. `ends(m)` gives member m's x1, y1, x2, y2. A drawing's hover
// hint and its press both go by this one rule, so that a press acts on the member the hint named.
template <class Ends>
int MemberNearest(double x, double y, int last, Ends ends) {
  int nearest = 0;
  double best = kPickReach;
  for (int m = 1; m <= last; ++m) {
    const auto [x1, y1, x2, y2] = ends(m);
    if (const double d = DistanceToLine(x, y, x1, y1, x2, y2); d <= best) nearest = m, best = d;
  }
  return nearest;
}

// The text of a member label as laid, twips.
struct LabelText {
  double left, top, width, height;
};
// The top at which a label's text hides none of the texts laid before it: its own top, or moved
// down a line at a time while it would lie over one of them. Member labels sit by their members'
// middles, so that two members can put theirs on one spot (a beam copied a storey up lies with
// its middle by the middle of a column below), where the later one would hide the earlier and
// both read wrong ("M" of the one before "M22" of the other).
double TopClearOfLaid(const LabelText& text, std::span<const LabelText> laid);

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
