#include "frame3d/box_places.h"

#include <algorithm>
#include <cmath>

namespace kvt {

namespace {
// As the paper compares places: in single precision, strictly within the reach.
bool within(float a, float b, double reach) {
  return b - reach < a && a < b + reach;
}
}  // namespace

void BoxPlaces::reset(int count) {
  places_.assign(static_cast<std::size_t>(count), Place{});
  indexUpTo(0);
}

void BoxPlaces::set(int box, Place p) {
  // A box already indexed that moves: the index is made again when next asked.
  if (box < indexed_) indexUpTo(0);
  places_[static_cast<std::size_t>(box)] = p;
}

int BoxPlaces::cellOf(float v, int cells) {
  const double c = std::floor(v / kReach) + kMargin;
  return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(cells - 1)));
}

void BoxPlaces::indexUpTo(int count) {
  if (cells_.empty()) cells_.resize(static_cast<std::size_t>(kCellsAcross * kCellsDown));
  if (count < indexed_) {
    for (std::vector<int>& c : cells_) c.clear();
    indexed_ = 0;
  }
  for (; indexed_ < count; ++indexed_) {
    const Place& p = places_[static_cast<std::size_t>(indexed_)];
    cell(cellOf(p.left, kCellsAcross), cellOf(p.top, kCellsDown)).push_back(indexed_);
  }
}

BoxPlaces::Place BoxPlaces::merged(Place at, int count) {
  indexUpTo(count);
  // The earliest box after the last one taken that lies within reach of the place so far.
  for (int from = 0;;) {
    const int across = cellOf(at.left, kCellsAcross), down = cellOf(at.top, kCellsDown);
    int next = count;
    for (int a = std::max(0, across - 1); a <= std::min(kCellsAcross - 1, across + 1); ++a)
      for (int d = std::max(0, down - 1); d <= std::min(kCellsDown - 1, down + 1); ++d) {
        const std::vector<int>& boxes = cell(a, d);
        for (auto i = std::lower_bound(boxes.begin(), boxes.end(), from);
             i != boxes.end() && *i < next; ++i) {
          const Place& p = places_[static_cast<std::size_t>(*i)];
          if (within(at.left, p.left, kReach) && within(at.top, p.top, kReach)) {
            next = *i;
            break;
          }
        }
      }
    if (next == count) return at;
    at = places_[static_cast<std::size_t>(next)];
    from = next + 1;
  }
}

}  // namespace kvt
