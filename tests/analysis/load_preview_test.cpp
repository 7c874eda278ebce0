// The member load preview: which figures its drawing holds for the loads and the orientation of
// the member table's current member.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analysis/forms/load_preview.h"
#include "app/shared_state.h"
#include "app/suite.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

constexpr ui::Color kMemberGreen = ui::RGB(0, 192, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kOrange = ui::RGB(255, 128, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kCyan = ui::RGB(0, 255, 255);

struct Seg {
  double x1, y1, x2, y2;
  bool operator==(const Seg&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Seg& s) {
  return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

std::vector<Seg> lines(const ui::Form& f, ui::Color c) {
  std::vector<Seg> r;
  for (const ui::DrawOp& op : f.displayList())
    if (op.kind == ui::DrawOp::Kind::Line && op.color == c) r.push_back({op.x1, op.y1, op.x2, op.y2});
  return r;
}
bool has(const std::vector<Seg>& v, Seg s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}
// Shafts only: the segments that are not the barbs of an arrow (barbs are 120 x 120).
std::vector<Seg> shafts(const ui::Form& f, ui::Color c) {
  std::vector<Seg> r;
  for (Seg s : lines(f, c))
    if (!(std::abs(s.x2 - s.x1) == 120 && std::abs(s.y2 - s.y1) == 120)) r.push_back(s);
  return r;
}

// A 6 m horizontal member in slot 2 with no loads; the test adds what it needs.
FrameModel2D& member(double dx = 6, double dy = 0) {
  FrameModel2D& m = frameModel2D();
  m.currentMember = 2;
  m.memberDx(2) = dx;
  m.memberDy(2) = dy;
  return m;
}

cfrm& preview(Suite& s) {
  auto& f = s.form<cfrm>("cfrm");
  s->onModal("cfrm", [](ui::Form&) {});
  ui::forms().show("cfrm", ui::vbModal);
  // The driver closed it; show it again modeless to read what it drew at load.
  f.Show();
  return f;
}

TEST(LoadPreview, AMemberWithoutLoadsShowsTheMemberLegendNoteAndOrientation) {
  Suite s;
  member();
  auto& f = preview(s);
  EXPECT_EQ(f.caption(), "Number of loads acting on member");
  EXPECT_EQ(f.clientWidth(), 5025);
  EXPECT_EQ(f.clientHeight(), 4500);
  EXPECT_FALSE(f.minButton());
  EXPECT_FALSE(f.maxButton());
  EXPECT_EQ(f.startUpPosition(), ui::StartUpPosition::CenterScreen);

  auto green = lines(f, kMemberGreen);
  ASSERT_EQ(green.size(), 2u);
  EXPECT_EQ(green[0], (Seg{840, 2160, 3720, 2160}));
  EXPECT_EQ(green[1], (Seg{3480, 3480, 4200, 3480}));  // horizontal
  for (const ui::DrawOp& op : f.displayList())
    if (op.color == kMemberGreen) {
      EXPECT_EQ(op.drawWidth, 3);
    }
  // Legend lines only, in every load colour.
  EXPECT_EQ(lines(f, kYellow), (std::vector<Seg>{{240, 360, 720, 360}}));
  EXPECT_EQ(lines(f, kBlue), (std::vector<Seg>{{1800, 120, 2280, 120}}));
  EXPECT_EQ(lines(f, kOrange), (std::vector<Seg>{{1800, 360, 2280, 360}}));
  EXPECT_EQ(lines(f, kGreen), (std::vector<Seg>{{3480, 120, 3960, 120}}));
  EXPECT_EQ(lines(f, kMagenta), (std::vector<Seg>{{3480, 360, 3960, 360}}));
  EXPECT_TRUE(lines(f, kCyan).empty());
  // Red: the legend line and the arrow toward the orientation box, tip at (2160, 3840).
  EXPECT_EQ(lines(f, kRed), (std::vector<Seg>{{240, 120, 720, 120},
                                              {1800, 3840, 2160, 3840},
                                              {2040, 3960, 2160, 3840},
                                              {2040, 3720, 2160, 3840}}));
  EXPECT_EQ(std::count_if(f.displayList().begin(), f.displayList().end(),
                          [](const ui::DrawOp& op) { return op.kind == ui::DrawOp::Kind::Circle; }),
            0);
  EXPECT_EQ(f.LabelIP.caption(), "I.P");
  EXPECT_EQ(f.LabelTP.caption(), "T.P");
  EXPECT_EQ(f.Label1(6).caption(),
            "Above fig is not to scale and shows +ve load (downward) perpendicular on selected "
            "member,for -ve load direction is assumed to be reversed");
}

TEST(LoadPreview, PointLoadsStandAtTheirDistanceAlongTheMember) {
  struct Case {
    double load, dist, x;
  };
  for (Case c : {Case{10, 3, 2280}, Case{10, 0, 840}, Case{10, 6, 3720}, Case{10, 9, 5160},
                 Case{-10, 3, 2280}}) {
    SCOPED_TRACE(c.dist);
    Suite s;
    member().memberP1(2) = c.load;
    frameModel2D().memberP1Dist(2) = c.dist;
    auto& f = preview(s);
    EXPECT_EQ(lines(f, kMagenta),
              (std::vector<Seg>{{3480, 360, 3960, 360},
                                {c.x, 720, c.x, 2160},
                                {c.x - 120, 2040, c.x, 2160},
                                {c.x + 120, 2040, c.x, 2160}}));
  }
}

TEST(LoadPreview, EveryPointLoadHasItsOwnArrow) {
  Suite s;
  FrameModel2D& m = member();
  m.memberP2(2) = 1, m.memberP2Dist(2) = 1.5;
  m.memberP5(2) = 1, m.memberP5Dist(2) = 3;
  m.memberP6(2) = 1, m.memberP6Dist(2) = 4.5;
  m.memberP7(2) = 1, m.memberP7Dist(2) = 6;
  auto& f = preview(s);
  EXPECT_EQ(shafts(f, kMagenta),
            (std::vector<Seg>{{3480, 360, 3960, 360}, {1560, 720, 1560, 2160},
                              {2280, 720, 2280, 2160}, {3000, 720, 3000, 2160},
                              {3720, 720, 3720, 2160}}));
}

TEST(LoadPreview, AxialLoadsShowAtIpUnderTheMemberOrAtTp) {
  const Seg legend{1800, 360, 2280, 360};
  struct Case {
    bool p3;
    double at;
    std::vector<Seg> figure;  // shaft from tail to tip, then the two barbs
  };
  const std::vector<Case> cases = {
      {true, 0, {{840, 2160, 240, 2160}, {360, 2040, 240, 2160}, {360, 2280, 240, 2160}}},
      {true, 2.0, {{2880, 2280, 2400, 2280}, {2520, 2160, 2400, 2280}, {2520, 2400, 2400, 2280}}},
      {true, 5.9, {{4320, 2160, 3720, 2160}, {3840, 2040, 3720, 2160}, {3840, 2280, 3720, 2160}}},
      {true, 5.8, {}},
      {true, 6.5, {}},
      {false, 0, {{240, 2160, 840, 2160}, {720, 2280, 840, 2160}, {720, 2040, 840, 2160}}},
      {false, 2.0, {{1800, 2280, 2280, 2280}, {2160, 2400, 2280, 2280}, {2160, 2160, 2280, 2280}}},
      {false, 6.1, {{3720, 2160, 4320, 2160}, {4200, 2280, 4320, 2160}, {4200, 2040, 4320, 2160}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.p3 ? "P(3) at " : "P(4) at ") + std::to_string(c.at));
    Suite s;
    FrameModel2D& m = member();
    (c.p3 ? m.memberP3 : m.memberP4)(2) = -5;
    (c.p3 ? m.memberP3Dist : m.memberP4Dist)(2) = c.at;
    auto& f = preview(s);
    std::vector<Seg> want{legend};
    want.insert(want.end(), c.figure.begin(), c.figure.end());
    EXPECT_EQ(lines(f, kOrange), want);
  }
}

TEST(LoadPreview, DistributedLoadsAndMomentsDrawTheirFixedFigures) {
  Suite s;
  FrameModel2D& m = member();
  m.memberUdl(2) = 5;
  m.memberTriLoad(2) = 5;
  m.memberTriApexDist(2) = 1;  // the apex is drawn at mid-span all the same
  m.memberVdlIp(2) = 5;
  m.memberVdlTp(2) = -5;
  m.memberMomentIp(2) = 3;
  m.memberMomentTp(2) = -3;
  auto& f = preview(s);

  auto red = shafts(f, kRed);
  EXPECT_TRUE(has(red, {840, 1800, 3720, 1800}));
  for (double x : {840, 1320, 1800, 2280, 2760, 3240, 3720})
    EXPECT_TRUE(has(red, {x, 1800, x, 2160})) << x;

  auto yellow = shafts(f, kYellow);
  EXPECT_TRUE(has(yellow, {840, 2160, 2280, 1440}));
  EXPECT_TRUE(has(yellow, {2280, 1440, 3720, 2160}));
  for (Seg arrow : {Seg{1560, 1800, 1560, 2160}, Seg{2040, 1560, 2040, 2160},
                    Seg{2520, 1560, 2520, 2160}, Seg{3000, 1800, 3000, 2160}})
    EXPECT_TRUE(has(yellow, arrow)) << arrow;

  auto cyan = shafts(f, kCyan);
  EXPECT_TRUE(has(cyan, {840, 1200, 3720, 2160}));
  EXPECT_TRUE(has(cyan, {840, 1200, 840, 2160}));
  EXPECT_TRUE(has(cyan, {1560, 1440, 1560, 2160}));
  EXPECT_TRUE(has(cyan, {2640, 1800, 2640, 2160}));

  auto blue = shafts(f, kBlue);
  EXPECT_TRUE(has(blue, {840, 2160, 3720, 1200}));
  EXPECT_TRUE(has(blue, {3720, 1200, 3720, 2160}));
  for (Seg arrow : {Seg{3000, 1440, 3000, 2160}, Seg{2280, 1680, 2280, 2160},
                    Seg{1560, 1920, 1560, 2160}})
    EXPECT_TRUE(has(blue, arrow)) << arrow;

  std::vector<const ui::DrawOp*> circles;
  for (const ui::DrawOp& op : f.displayList())
    if (op.kind == ui::DrawOp::Kind::Circle) circles.push_back(&op);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0]->x1, 240 + 247.5);
  EXPECT_EQ(circles[0]->y1, 1920 + 247.5);
  EXPECT_EQ(circles[0]->radius(), 247.5);
  EXPECT_EQ(circles[1]->x1, 3840 + 247.5);
  EXPECT_EQ(circles[0]->color, kGreen);
  // Clockwise heads at the bottom of the circles, pointing left.
  auto green = lines(f, kGreen);
  EXPECT_TRUE(has(green, {600, 2280, 480, 2400}));
  EXPECT_TRUE(has(green, {600, 2520, 480, 2400}));
  EXPECT_TRUE(has(green, {4200, 2280, 4080, 2400}));
}

TEST(LoadPreview, TheOrientationLineFollowsTheMembersProjections) {
  struct Case {
    double dx, dy;
    std::vector<Seg> lines;
  };
  const std::vector<Case> cases = {
      {0, 3, {{3480, 3480, 3480, 2880}}},
      {3, 4, {{3480, 3480, 3960, 3000}}},
      {6, 0, {{3480, 3480, 4200, 3480}}},
      {3, -4, {{3480, 3480, 3960, 3960}}},
      {0, 0, {{3480, 3480, 3480, 2880}, {3480, 3480, 4200, 3480}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    Suite s;
    member(c.dx, c.dy);
    auto& f = preview(s);
    auto green = lines(f, kMemberGreen);
    green.erase(green.begin());  // the member
    EXPECT_EQ(green, c.lines);
  }
}

TEST(LoadPreview, AMemberOfNoLengthLeavesOutItsPointLoadsButDrawsTheRest) {
  Suite s;
  FrameModel2D& m = member(0, 0);
  m.memberP1(2) = 10;
  m.memberP1Dist(2) = 1;
  m.memberUdl(2) = 4;
  auto& f = preview(s);
  EXPECT_EQ(lines(f, kMagenta).size(), 1u);  // the legend line
  EXPECT_TRUE(has(lines(f, kRed), {840, 1800, 3720, 1800}));
  EXPECT_EQ(lines(f, kMemberGreen).size(), 3u);
}

TEST(LoadPreview, EachShowingDrawsTheValuesStoredAtThatMoment) {
  Suite s;
  FrameModel2D& m = member();
  m.memberUdl(2) = 4;
  auto& f = preview(s);
  EXPECT_EQ(shafts(f, kRed).size(), 1u + 1 + 7 + 1);  // legend, load line, arrows, pointer
  f.Unload();
  m.memberUdl(2) = 0;
  m.memberMomentTp(2) = 2;
  f.Show();
  EXPECT_EQ(shafts(f, kRed).size(), 2u);
  EXPECT_EQ(std::count_if(f.displayList().begin(), f.displayList().end(),
                          [](const ui::DrawOp& op) { return op.kind == ui::DrawOp::Kind::Circle; }),
            1);
}

}  // namespace
}  // namespace kvt
