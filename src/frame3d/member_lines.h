// The member lines of a picture, each remembered by the drawing that shows it, so that a hover
// redraws only the members whose colour changes: a full redraw of 1,500 members at every move
// of the pointer would cost the picture far more than the pointer moves.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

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
// The labels laid so far, by slot, and the top at which a new label's text hides none of them:
// its own top, or moved down a line at a time while it would lie over one of them. Member labels
// sit by their members' middles, so that two members can put theirs on one spot (a beam copied a
// storey up lies with its middle by the middle of a column below), where the later one would hide
// the earlier and both read wrong ("M" of the one before "M22" of the other). The labels are
// found by cells of the paper, so that laying 1,500 labels costs each only its neighbours.
class LaidLabels {
 public:
  std::size_t size() const { return texts_.size(); }
  const LabelText& operator[](std::size_t slot) const { return texts_[slot]; }
  // Forgets the labels of slot `count` on (a re-lay, or an undo, lays them again).
  void keepFirst(std::size_t count);
  void clear() { keepFirst(0); }
  // Lays `text` as the next slot.
  void add(const LabelText& text);
  // A label laid before that moved (the drawing moved).
  void set(std::size_t slot, const LabelText& text);
  double topClear(const LabelText& text) const;

 private:
  static constexpr double kCell = 480;  // about two labels across, two and a half lines down
  struct CellRange {
    std::int64_t across0, across1, down0, down1;
    bool inCells;  // false: off any paper, not a number, or too large for cells
  };
  static CellRange cellsOf(double left, double top, double width, double height);
  static std::uint64_t key(std::int64_t across, std::int64_t down);
  void index(std::uint32_t slot, bool add);
  bool over(const LabelText& text, double top) const;

  std::vector<LabelText> texts_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> outside_;  // labels no cell holds, looked at for every label
};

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
