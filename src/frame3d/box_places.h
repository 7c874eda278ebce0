// Where the drawing paper's joint-number boxes stand, and the joint a new box goes onto: a box
// laid within 150 twips of an earlier one (across and down) takes that box's place, one earlier
// box after another in the order they were laid, each from the place the last one gave.
#pragma once

#include <vector>

namespace kvt {

class BoxPlaces {
 public:
  struct Place {
    float left = 0, top = 0;
  };

  // `count` boxes, all at the top left.
  void reset(int count);
  const Place& operator[](int box) const { return places_[static_cast<std::size_t>(box)]; }
  void set(int box, Place p);
  // The place a box laid at (left, top) takes among boxes 0 to count - 1.
  Place merged(Place at, int count);

 private:
  // Boxes are found by cells of the reach: the boxes within reach of a place lie in its cell
  // or one beside it. Places far off the paper share the border cells.
  static constexpr double kReach = 150;
  static constexpr int kCellsAcross = 112, kCellsDown = 84, kMargin = 2;
  static int cellOf(float v, int cells);
  std::vector<int>& cell(int across, int down) {
    return cells_[static_cast<std::size_t>(down * kCellsAcross + across)];
  }
  void indexUpTo(int count);

  std::vector<Place> places_;
  std::vector<std::vector<int>> cells_;  // boxes 0 to indexed_ - 1, in order, by cell
  int indexed_ = 0;
};

}  // namespace kvt
