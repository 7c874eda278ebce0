// The member lines of a picture, each remembered by the drawing that shows it, so that a hover
// redraws only the members whose colour changes: a full redraw of 1,500 members at every move
// of the pointer would cost the picture far more than the pointer moves.
#pragma once

#include <cstdint>

#include "frame3d/lines_table.h"
#include "runtime/array.h"
#include "ui/surface.h"

namespace kvt {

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
