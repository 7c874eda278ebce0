// Member labels laid clear of each other, found by cells of the paper, against the plain reading
// of the rule: every label laid before in turn, the new one moved down a line while it lies over
// any of them, eight lines at most, else left where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "paper_fixture.h"

namespace kvt {
namespace {

double byEveryLabel(const LabelText& text, const std::vector<LabelText>& laid) {
  auto over = [&](double top) {
    for (const LabelText& o : laid)
      if (text.left < o.left + o.width && o.left < text.left + text.width &&
          top < o.top + o.height && o.top < top + text.height)
        return true;
    return false;
  };
  double top = text.top;
  for (int n = 0; n < 8 && over(top); ++n) top += text.height;
  return over(top) ? text.top : top;
}

// Labels crowded about a few spots (runs of lines pushed down, across cell edges), on the edges
// of cells, far off the paper, not numbers, wider than many cells; then laid again from a slot
// (an undo), and moved (the drawing moved).
TEST(LaidLabels, ANewLabelTakesTheTopEveryEarlierLabelInTurnWouldGiveIt) {
  std::mt19937 random(58);
  std::uniform_real_distribution<double> spot(-2000, 16000), near(-300, 300), width(100, 700);
  std::uniform_int_distribution<int> kind(0, 11);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  LaidLabels labels;
  std::vector<LabelText> laid;
  auto lay = [&](LabelText text, int n) {
    text.top = byEveryLabel(text, laid);
    const double got = labels.topClear(text);
    ASSERT_EQ(got, text.top) << "label " << n;
    labels.add(text);
    laid.push_back(text);
  };
  LabelText last{4000, 4000, 300, 200};
  for (int n = 0; n < 3000; ++n) {
    LabelText t{spot(random), spot(random) * 0.7, width(random), 200};
    switch (kind(random)) {
      case 0: t.left = 480.0 * static_cast<int>(t.left / 480), t.top = 960; break;
      case 1: t = {-1e12, 5e11, 300, 200}; break;
      case 2: t.left = nan; break;
      case 3: t.width = 1e6; break;
      case 4: case 5: case 6: t.left = last.left + near(random), t.top = last.top + near(random) / 3; break;
      default: break;
    }
    lay(t, n);
    if (HasFatalFailure()) return;
    if (kind(random) > 4) last = t;
    if (n == 1500) {
      // The drawing moved: every label laid so far goes with it.
      for (std::size_t k = 0; k < laid.size(); ++k) {
        laid[k].left += 37, laid[k].top -= 1000;
        labels.set(k, laid[k]);
      }
    }
    if (n == 2200) {
      // Laid again from slot 900.
      labels.keepFirst(900);
      laid.resize(900);
    }
  }
  ASSERT_EQ(labels.size(), laid.size());
  labels.clear();
  laid.clear();
  for (int n = 0; n < 200; ++n) lay({1000.0 + (n % 3) * 150, 1000, 400, 200}, n);
}

// A crowded frame of 1,500 members on the paper, many sharing their middles, the labels laid
// by the paper itself: each at the top the plain rule gives it.
TEST(LaidLabels, APapersLabelsAreLaidAsByEveryEarlierLabel) {
  testing::Suite s;
  auto& f = testing::openPaper(s);
  auto& p = f.paper;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> step(0, 3);
  for (int m = 1; m <= 1500; ++m) {
    const double x = 600 + 360.0 * ((m - 1) % 36), y = 600 + 90.0 * ((m - 1) / 36);
    const int s2 = step(random);
    p.memberScreen(m, 0) = x;
    p.memberScreen(m, 1) = y;
    p.memberScreen(m, 2) = s2 == 0 ? x : x + 360;
    p.memberScreen(m, 3) = s2 == 1 ? y : y + 180.0 * (s2 + 1);
  }
  p.nextMember = 1501;
  f.redrawAll();
  ASSERT_EQ(p.labelCount, 1500);
  std::vector<LabelText> laid;
  int moved = 0;
  for (int l = 0; l < 1500; ++l) {
    const auto where = paper::labelPlace(p.memberScreen(l + 1, 0), p.memberScreen(l + 1, 1),
                                         p.memberScreen(l + 1, 2), p.memberScreen(l + 1, 3));
    ASSERT_TRUE(where);
    LabelText text{where->left, where->top, f.TextWidth(f.SDLBL(l).caption()), 200};
    text.top = static_cast<float>(byEveryLabel(text, laid));
    ASSERT_EQ(f.SDLBL(l).top(), text.top) << f.SDLBL(l).caption();
    ASSERT_EQ(f.SDLBL(l).left(), text.left) << f.SDLBL(l).caption();
    moved += text.top != where->top;
    laid.push_back(text);
  }
  EXPECT_GT(moved, 300);  // the frame is crowded enough to try the rule
}

}  // namespace
}  // namespace kvt
