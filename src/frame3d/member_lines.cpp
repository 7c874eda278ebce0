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

LaidLabels::CellRange LaidLabels::cellsOf(double left, double top, double width,
                                          double height) {
  // A label's cells are those its closed rectangle touches: two texts that overlap share a point
  // of both rectangles, and so a cell.
  constexpr double kFar = 1e9;  // twips: far beyond any screen the paper is drawn on
  constexpr std::int64_t kMostCells = 64;
  CellRange r{0, -1, 0, -1, false};
  const double right = left + width, bottom = top + height;
  if (!(width >= 0 && height >= 0 && std::abs(left) < kFar && std::abs(top) < kFar &&
        std::abs(right) < kFar && std::abs(bottom) < kFar))
    return r;
  r.across0 = static_cast<std::int64_t>(std::floor(left / kCell));
  r.across1 = static_cast<std::int64_t>(std::floor(right / kCell));
  r.down0 = static_cast<std::int64_t>(std::floor(top / kCell));
  r.down1 = static_cast<std::int64_t>(std::floor(bottom / kCell));
  r.inCells = (r.across1 - r.across0 + 1) * (r.down1 - r.down0 + 1) <= kMostCells;
  return r;
}

std::uint64_t LaidLabels::key(std::int64_t across, std::int64_t down) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(across)) << 32) |
         static_cast<std::uint32_t>(down);
}

void LaidLabels::index(std::uint32_t slot, bool add) {
  const LabelText& t = texts_[slot];
  auto file = [&](std::vector<std::uint32_t>& slots) {
    if (add) {
      slots.push_back(slot);
      return;
    }
    const auto at = std::find(slots.begin(), slots.end(), slot);
    if (at != slots.end()) slots.erase(at);
  };
  const CellRange r = cellsOf(t.left, t.top, t.width, t.height);
  if (!r.inCells) return file(outside_);
  for (std::int64_t a = r.across0; a <= r.across1; ++a)
    for (std::int64_t d = r.down0; d <= r.down1; ++d) {
      if (add) {
        file(cells_[key(a, d)]);
        continue;
      }
      const auto cell = cells_.find(key(a, d));
      if (cell != cells_.end()) file(cell->second);
    }
}

void LaidLabels::keepFirst(std::size_t count) {
  if (count == 0) {
    // The cells stay, emptied, for the labels of the next re-lay, unless the drawing left most
    // of them behind.
    if (cells_.size() > 4 * texts_.size() + 64) {
      cells_.clear();
    } else {
      for (auto& [k, slots] : cells_) slots.clear();
    }
    outside_.clear();
    texts_.clear();
    return;
  }
  while (texts_.size() > count) {
    index(static_cast<std::uint32_t>(texts_.size() - 1), false);
    texts_.pop_back();
  }
}

void LaidLabels::add(const LabelText& text) {
  texts_.push_back(text);
  index(static_cast<std::uint32_t>(texts_.size() - 1), true);
}

void LaidLabels::set(std::size_t slot, const LabelText& text) {
  index(static_cast<std::uint32_t>(slot), false);
  texts_[slot] = text;
  index(static_cast<std::uint32_t>(slot), true);
}

bool LaidLabels::over(const LabelText& text, double top) const {
  auto hides = [&](const LabelText& o) {
    return text.left < o.left + o.width && o.left < text.left + text.width &&
           top < o.top + o.height && o.top < top + text.height;
  };
  const CellRange r = cellsOf(text.left, top, text.width, text.height);
  if (!r.inCells) return std::any_of(texts_.begin(), texts_.end(), hides);
  for (std::uint32_t s : outside_)
    if (hides(texts_[s])) return true;
  for (std::int64_t a = r.across0; a <= r.across1; ++a)
    for (std::int64_t d = r.down0; d <= r.down1; ++d) {
      const auto cell = cells_.find(key(a, d));
      if (cell == cells_.end()) continue;
      for (std::uint32_t s : cell->second)
        if (hides(texts_[s])) return true;
    }
  return false;
}

double LaidLabels::topClear(const LabelText& text) const {
  // A few lines at most: a crowded drawing keeps its labels near their members all the same.
  constexpr int kMostLines = 8;
  double top = text.top;
  for (int n = 0; n < kMostLines && over(text, top); ++n) top += text.height;
  return over(text, top) ? text.top : top;
}

}  // namespace kvt
