// The joint a new joint-number box goes onto, found by cells, against the plain reading of the
// rule: every earlier box in turn, each within 150 twips of the place so far moving it there.
#include "frame3d/box_places.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Place = kvt::BoxPlaces::Place;

Place byEveryBox(const std::vector<Place>& boxes, Place at) {
  for (const Place& p : boxes)
    if (p.left - 150.0 < at.left && at.left < p.left + 150.0 && p.top - 150.0 < at.top &&
        at.top < p.top + 150.0)
      at = p;
  return at;
}

// Boxes in clusters about joints (chains of merges across cell edges), exactly on the edges of
// cells, and far off the paper on every side, where places share the border cells.
TEST(BoxPlaces, ANewBoxGoesWhereEveryEarlierBoxInTurnWouldTakeIt) {
  std::mt19937 random(37);
  std::uniform_real_distribution<float> joint(-3000, 20000), near(-200, 200);
  std::uniform_int_distribution<int> kind(0, 9);
  kvt::BoxPlaces places;
  constexpr int kBoxes = 3000;
  places.reset(kBoxes);
  std::vector<Place> laid;
  Place last{};
  for (int b = 0; b < kBoxes; ++b) {
    Place at;
    switch (kind(random)) {
      case 0:
        at = {150.0f * static_cast<int>(joint(random) / 150), 300};
        break;
      case 1:
        at = {-1e6f, 1e6f};
        break;
      case 2:
      case 3:
        at = {last.left + near(random), last.top + near(random)};
        break;
      default:
        at = {joint(random), joint(random) * 0.6f};
    }
    const Place want = byEveryBox(laid, at);
    const Place got = places.merged(at, b);
    ASSERT_EQ(got.left, want.left) << "box " << b;
    ASSERT_EQ(got.top, want.top) << "box " << b;
    places.set(b, got);
    laid.push_back(got);
    last = got;
    // A box moved after it was laid (the drawing moved) is found at its new place.
    if (b == kBoxes / 2) {
      for (int k = 0; k <= b; ++k) {
        laid[static_cast<std::size_t>(k)].left += 37;
        places.set(k, laid[static_cast<std::size_t>(k)]);
      }
    }
  }
  // Laid again from the first box, as a re-lay does, among fewer boxes and then more.
  for (int count : {10, 5, 2500}) {
    const std::vector<Place> first(laid.begin(), laid.begin() + count);
    for (int k = 0; k < kBoxes; k += 97) {
      const Place at{laid[static_cast<std::size_t>(k)].left + 60,
                     laid[static_cast<std::size_t>(k)].top};
      EXPECT_EQ(places.merged(at, count).left, byEveryBox(first, at).left) << count << " " << k;
    }
  }
}

}  // namespace
