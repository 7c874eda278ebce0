// The load symbols on a panel of their own: the points of every worked example, checked on the
// lines the panel keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame2d/diagrams/load_view.h"
#include "ui/controls.h"
#include "ui/headless/session.h"

namespace kvt::frame2d {
namespace {

struct Seg {
  double x1, y1, x2, y2;
  ui::Color c;
};
std::ostream& operator<<(std::ostream& os, const Seg& s) {
  return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") #" << std::hex
            << s.c << std::dec;
}
bool near(const Seg& s, double x1, double y1, double x2, double y2) {
  return std::abs(s.x1 - x1) < 0.01 && std::abs(s.y1 - y1) < 0.01 && std::abs(s.x2 - x2) < 0.01 &&
         std::abs(s.y2 - y2) < 0.01;
}

// A line of the list, whatever its place: where symbols share a stroke, the later one replaces
// the earlier in the list.
bool has(const std::vector<Seg>& segs, double x1, double y1, double x2, double y2, ui::Color c) {
  for (const Seg& s : segs)
    if (near(s, x1, y1, x2, y2) && s.c == c) return true;
  return false;
}

class PanelForm : public ui::Form {
 public:
  PanelForm() : ui::Form("PanelForm") { setClientSize(13000, 10000); }
  ui::PictureBox Picture2{*this, "Picture2", {0, 0, 12135, 9855}};
};

class LoadViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &session.form<PanelForm>("PanelForm");
    form->Picture2.setAutoRedraw(true);
    form->Show();
  }
  // Member slot i on the panel, with its model projections (m).
  void member(int i, double X1, double Y1, double X2, double Y2, double dx, double dy) {
    x1(i) = X1, y1(i) = Y1, x2(i) = X2, y2(i) = Y2;
    model.memberDx(i) = dx, model.memberDy(i) = dy;
  }
  LoadView view() { return LoadView(form->Picture2, {x1, y1, x2, y2}, scratch, boxes); }
  std::vector<Seg> segs() const {
    std::vector<Seg> r;
    for (const ui::DrawOp& op : form->Picture2.displayList())
      if (op.kind == ui::DrawOp::Kind::Line) r.push_back({op.x1, op.y1, op.x2, op.y2, op.color});
    return r;
  }
  void clear() { form->Picture2.Cls(); }

  ui::headless::Session session;
  PanelForm* form = nullptr;
  ViewSlots x1, y1, x2, y2;
  SymbolTables scratch;
  HitBoxes boxes;
  FrameModel2D model;
};

// Shaft, first stroke, second stroke: three lines from the foot.
void expectArrow(const std::vector<Seg>& s, std::size_t at, double fx, double fy, double tx,
                 double ty, double s1x, double s1y, double s2x, double s2y, ui::Color c) {
  ASSERT_GE(s.size(), at + 3);
  EXPECT_TRUE(near(s[at], fx, fy, tx, ty)) << s[at];
  EXPECT_TRUE(near(s[at + 1], fx, fy, s1x, s1y)) << s[at + 1];
  EXPECT_TRUE(near(s[at + 2], fx, fy, s2x, s2y)) << s[at + 2];
  for (std::size_t k = at; k < at + 3; ++k) EXPECT_EQ(s[k].c, c);
}

TEST_F(LoadViewTest, PointLoadsStandAcrossTheMember) {
  struct Case {
    const char* what;
    double X1, Y1, X2, Y2, dx, dy;
    int which;  // 1, 2, 5, 6, 7
    double P, d;
    double f[2], t[2], s1[2], s2[2];
  } cases[] = {
      {"rising +", 1000, 5000, 4000, 2000, 3, 4, 1, 10, 2.5,
       {2500, 3500}, {2225, 3225}, {2375, 3500}, {2500, 3375}},
      {"rising -", 1000, 5000, 4000, 2000, 3, 4, 1, -10, 2.5,
       {2500, 3500}, {2775, 3775}, {2625, 3500}, {2500, 3625}},
      {"falling +", 1000, 2000, 4000, 5000, 3, -4, 2, 10, 2.5,
       {2500, 3500}, {2775, 3225}, {2500, 3375}, {2625, 3500}},
      {"level +", 1000, 3000, 5000, 3000, 8, 0, 5, 5, 2,
       {2000, 3000}, {2000, 2600}, {1875, 2875}, {2125, 2875}},
      {"upright -", 2000, 6000, 2000, 2000, 0, 4, 6, -3, 1,
       {2000, 5000}, {2400, 5000}, {2125, 5125}, {2125, 4875}},
  };
  for (const Case& c : cases) {
    clear();
    model = FrameModel2D();
    member(0, c.X1, c.Y1, c.X2, c.Y2, c.dx, c.dy);
    auto& load = c.which == 1   ? model.memberP1
                 : c.which == 2 ? model.memberP2
                 : c.which == 5 ? model.memberP5
                 : c.which == 6 ? model.memberP6
                                : model.memberP7;
    auto& dist = c.which == 1   ? model.memberP1Dist
                 : c.which == 2 ? model.memberP2Dist
                 : c.which == 5 ? model.memberP5Dist
                 : c.which == 6 ? model.memberP6Dist
                                : model.memberP7Dist;
    load(0) = c.P, dist(0) = c.d;
    view().pointLoads(model, 0);
    SCOPED_TRACE(c.what);
    const auto s = segs();
    ASSERT_EQ(s.size(), 3u);
    expectArrow(s, 0, c.f[0], c.f[1], c.t[0], c.t[1], c.s1[0], c.s1[1], c.s2[0], c.s2[1],
                0xFF0000);
    EXPECT_EQ(scratch.footX(1), 0);  // slots 1 to n are cleared after the symbol
  }
}

TEST_F(LoadViewTest, AxialLoadsLieAlongTheMemberAndOnlyPositiveOnesShow) {
  struct Case {
    const char* what;
    double X1, Y1, X2, Y2, dx, dy;
    bool p3;
    double P, d;
    double t[2], s1[2], s2[2];
    double f[2];
  } cases[] = {
      {"P3 rising", 1000, 5000, 4000, 2000, 3, 4, true, 10, 2.5,
       {2900, 3100}, {2625, 3500}, {2500, 3375}, {2500, 3500}},
      {"P4 rising", 1000, 5000, 4000, 2000, 3, 4, false, 10, 2.5,
       {2100, 3900}, {2375, 3500}, {2500, 3625}, {2500, 3500}},
      {"P4 level", 1000, 3000, 5000, 3000, 8, 0, false, 5, 2,
       {1600, 3000}, {1875, 2875}, {1875, 3125}, {2000, 3000}},
      {"P3 upright", 2000, 6000, 2000, 2000, 0, 4, true, 3, 1,
       {2000, 4600}, {1875, 4875}, {2125, 4875}, {2000, 5000}},
  };
  for (const Case& c : cases) {
    clear();
    model = FrameModel2D();
    member(0, c.X1, c.Y1, c.X2, c.Y2, c.dx, c.dy);
    (c.p3 ? model.memberP3 : model.memberP4)(0) = c.P;
    (c.p3 ? model.memberP3Dist : model.memberP4Dist)(0) = c.d;
    view().pointLoads(model, 0);
    SCOPED_TRACE(c.what);
    expectArrow(segs(), 0, c.f[0], c.f[1], c.t[0], c.t[1], c.s1[0], c.s1[1], c.s2[0], c.s2[1], 0);
  }
  clear();
  model.memberP3(0) = -10;
  model.memberP4(0) = 0;
  view().pointLoads(model, 0);
  EXPECT_TRUE(segs().empty());
}

TEST_F(LoadViewTest, AMemberWithoutLengthIsPassedOverAndTheRestDrawn) {
  member(0, 1000, 3000, 5000, 3000, 0, 0);  // panel ends apart, no model length
  member(1, 1000, 3000, 5000, 3000, 8, 0);
  model.memberP1(0) = model.memberP1(1) = 5;
  model.memberP1Dist(0) = model.memberP1Dist(1) = 2;
  model.memberTriLoad(0) = model.memberTriLoad(1) = 5;
  model.memberTriApexDist(0) = model.memberTriApexDist(1) = 4;
  view().pointLoads(model, 1);
  view().triangularLoads(model, 1);
  EXPECT_EQ(segs().size(), 3u + 5u);  // member 2's arrow and triangle only
}

TEST_F(LoadViewTest, ShortMembersStillGetTheirSymbol) {
  // 100 and 125 twips give n = 0: the symbol stays in slot 1; 375 gives 2.
  for (double len : {100.0, 125.0}) {
    clear();
    member(0, 1000, 3000, 1000 + len, 3000, 1, 0);
    model.memberP1(0) = 5;
    model.memberP1Dist(0) = 0.5;
    view().pointLoads(model, 0);
    EXPECT_EQ(segs().size(), 3u);
    EXPECT_EQ(scratch.footX(1), 1000 + len / 2);
  }
}

TEST_F(LoadViewTest, UniformLoadRows) {
  struct Case {
    const char* what;
    double X1, Y1, X2, Y2, w;
    std::vector<std::array<double, 2>> tips, tails;
  } cases[] = {
      {"level +", 1000, 6000, 2000, 6000, 10,
       {{1000, 6000}, {1250, 6000}, {1500, 6000}, {1750, 6000}, {2000, 6000}},
       {{1000, 5600}, {1250, 5600}, {1500, 5600}, {1750, 5600}, {2000, 5600}}},
      {"level -", 1000, 6000, 2000, 6000, -10,
       {{1000, 6000}, {1250, 6000}, {1500, 6000}, {1750, 6000}, {2000, 6000}},
       {{1000, 6400}, {1250, 6400}, {1500, 6400}, {1750, 6400}, {2000, 6400}}},
      {"rising +", 1000, 5000, 2000, 4000, 10,
       {{1000, 5000}, {1250, 4750}, {1500, 4500}, {1750, 4250}, {2000, 4000}},
       {{725, 4725}, {975, 4475}, {1225, 4225}, {1475, 3975}, {1725, 3725}}},
      {"falling + starts at TP", 1000, 4000, 2000, 5000, 10,
       {{2000, 5000}, {1750, 4750}, {1500, 4500}, {1250, 4250}, {1000, 4000}},
       {{2275, 4725}, {2025, 4475}, {1775, 4225}, {1525, 3975}, {1275, 3725}}},
      {"upright -", 3000, 6000, 3000, 5000, -10,
       {{3000, 6000}, {3000, 5750}, {3000, 5500}, {3000, 5250}, {3000, 5000}},
       {{3400, 6000}, {3400, 5750}, {3400, 5500}, {3400, 5250}, {3400, 5000}}},
  };
  for (const Case& c : cases) {
    clear();
    member(0, c.X1, c.Y1, c.X2, c.Y2, 1, 1);
    model.memberUdl(0) = c.w;
    view().uniformLoads(model, 0);
    SCOPED_TRACE(c.what);
    const auto s = segs();
    ASSERT_EQ(s.size(), 3 * c.tips.size() + 1);
    for (std::size_t k = 0; k < c.tips.size(); ++k) {
      EXPECT_TRUE(near(s[3 * k], c.tips[k][0], c.tips[k][1], c.tails[k][0], c.tails[k][1]))
          << s[3 * k];
      EXPECT_EQ(s[3 * k].c, 0xFFFF00u);
    }
    EXPECT_TRUE(near(s.back(), c.tails.front()[0], c.tails.front()[1], c.tails.back()[0],
                     c.tails.back()[1]))
        << s.back();
  }
  // Strokes of the level rows: up-left and up-right, or down-left and down-right.
  const auto s = segs();
  EXPECT_TRUE(near(s[1], 3000, 6000, 3125, 5875)) << s[1];
  EXPECT_TRUE(near(s[2], 3000, 6000, 3125, 6125)) << s[2];
}

TEST_F(LoadViewTest, ArrowCountsRoundHalvesToEven) {
  const double counts[][2] = {{1000, 4}, {1125, 4}, {1375, 6}, {625, 2}, {375, 2}, {374, 1},
                              {125, 0},  {100, 0}};
  for (const auto& c : counts) {
    clear();
    member(0, 1000, 6000, 1000 + c[0], 6000, 1, 0);
    model.memberUdl(0) = 1;
    view().uniformLoads(model, 0);
    EXPECT_EQ(segs().size(), 3 * (c[1] + 1) + 1) << c[0];
  }
}

TEST_F(LoadViewTest, TriangularLoadStandsOverItsApex) {
  member(0, 1000, 6000, 2000, 6000, 4, 0);  // 4 m drawn 1000 twips long
  model.memberTriLoad(0) = 10;
  model.memberTriApexDist(0) = 1;
  view().triangularLoads(model, 0);
  const auto s = segs();
  ASSERT_EQ(s.size(), 5u);
  expectArrow(s, 0, 1250, 6000, 1250, 5600, 1125, 5875, 1375, 5875, 0xFF00FF);
  EXPECT_TRUE(near(s[3], 1000, 6000, 1250, 5600));
  EXPECT_TRUE(near(s[4], 2000, 6000, 1250, 5600));
}

TEST_F(LoadViewTest, VaryingLoadWedges) {
  member(0, 1000, 6000, 2000, 6000, 1, 0);
  model.memberVdlIp(0) = 10;
  model.memberVdlTp(0) = 30;
  view().varyingLoads(model, 0);
  auto s = segs();
  const double heights[] = {600, 450, 300, 150};
  for (int k = 0; k < 4; ++k) {
    // At 1500 both wedges have an arrow of 300: the yellow one, drawn later, is what shows.
    if (k != 2) {
      EXPECT_TRUE(has(s, 1000 + 250 * k, 6000, 1000 + 250 * k, 6000 - heights[k], 65280)) << k;
    }
    EXPECT_TRUE(has(s, 2000 - 250 * k, 6000, 2000 - 250 * k, 6000 - heights[k], 65535)) << k;
  }
  EXPECT_TRUE(has(s, 1000, 5400, 2000, 6000, 65280));
  EXPECT_TRUE(has(s, 1000, 6000, 2000, 5400, 65535));

  clear();
  model = FrameModel2D();
  member(0, 1000, 5000, 2000, 4000, 1, 1);
  model.memberVdlIp(0) = 5;
  view().varyingLoads(model, 0);
  s = segs();
  const double tails[][2] = {{500, 4500}, {875, 4375}, {1250, 4250}, {1625, 4125}};
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(near(s[3 * k], 1000 + 250 * k, 5000 - 250 * k, tails[k][0], tails[k][1]))
        << s[3 * k];
  EXPECT_TRUE(near(s[12], 500, 4500, 2000, 4000)) << s[12];

  clear();
  model = FrameModel2D();
  member(0, 3000, 6000, 3000, 5000, 0, 1);
  model.memberVdlTp(0) = -5;
  view().varyingLoads(model, 0);
  s = segs();
  const double xs[] = {3600, 3450, 3300, 3150};
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(near(s[3 * k], 3000, 5000 + 250 * k, xs[k], 5000 + 250 * k)) << s[3 * k];
  EXPECT_TRUE(near(s[12], 3000, 6000, 3600, 5000)) << s[12];
}

TEST_F(LoadViewTest, AWedgeTooShortForArrowsClosesFromItsOwnEnd) {
  // Whatever another drawing left in the scratch tables plays no part.
  scratch.tailX(1) = 77, scratch.tailY(1) = 88;
  member(0, 1000, 6000, 1100, 6000, 1, 0);
  model.memberVdlIp(0) = 10;
  view().varyingLoads(model, 0);
  const auto s = segs();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_TRUE(near(s[0], 1000, 5400, 1100, 6000)) << s[0];
}

TEST_F(LoadViewTest, EndMomentsAreArrowsWithACircle) {
  member(0, 480, 5760, 2400, 5760, 1, 0);
  member(1, 3000, 3000, 3000, 2000, 0, 1);  // direction plays no part
  model.memberMomentIp(0) = 15;
  model.memberMomentTp(0) = -15;
  model.memberMomentTp(1) = 1000;
  int calls = 0;
  view().endMoments(model, 1, [&calls](float, float) {
    ++calls;
    return 0.0f;
  });
  EXPECT_EQ(calls, 6);
  const auto s = segs();
  ASSERT_EQ(s.size(), 9u);
  expectArrow(s, 0, 480, 5760, 80, 5760, 355, 5635, 355, 5885, 0);
  expectArrow(s, 3, 2400, 5760, 2800, 5760, 2525, 5635, 2525, 5885, 0xFF00FF);
  expectArrow(s, 6, 3000, 2000, 2600, 2000, 2875, 1875, 2875, 2125, 0xFF00FF);
  std::vector<ui::DrawOp> circles;
  for (const ui::DrawOp& op : form->Picture2.displayList())
    if (op.kind == ui::DrawOp::Kind::Circle) circles.push_back(op);
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_NEAR(circles[0].radius(), 106.06602, 1e-4);
  EXPECT_FALSE(circles[0].arc());  // equal angles: the whole circle
}

TEST_F(LoadViewTest, ZoomPanAndThePointer) {
  member(0, 1000, 2000, 1500, 2000, 1, 0);
  member(2, 1200, 2100, 1600, 2100, 1, 0);
  LoadView v = view();
  v.zoomIn(2);
  EXPECT_DOUBLE_EQ(x1(0), 1100);
  EXPECT_DOUBLE_EQ(y1(0), 2200);
  v.zoomOut(2);
  EXPECT_NEAR(x1(0), 1000, 1e-9);
  v.pan(2, 120, -120);
  EXPECT_NEAR(x2(2), 1720, 1e-9);
  EXPECT_NEAR(y2(2), 1980, 1e-9);
  v.pan(2, -120, 120);
  // Both boxes hold the pointer: the higher member wins and alone turns green.
  clear();
  EXPECT_EQ(v.pointer(2, 1300, 2050), 3);
  auto s = segs();
  EXPECT_EQ(s[0].c, 255u);
  EXPECT_EQ(s[2].c, 65280u);
  // On a box edge nothing is named; 249 twips off the midpoint is inside.
  EXPECT_EQ(v.pointer(0, 1250 - 250, 2000), 0);
  EXPECT_EQ(v.pointer(0, 1250 - 249, 2000 + 249), 1);
  // Redrawing at every move keeps one line per member.
  for (int move = 0; move < 200; ++move) v.pointer(2, 1300 + move, 2050);
  EXPECT_EQ(segs().size(), 3u);
}

TEST_F(LoadViewTest, TheEditorsCountTextGoesThroughTextAndBack) {
  EXPECT_EQ(lastSlotFromCountText("0"), -1);
  EXPECT_EQ(lastSlotFromCountText("10"), 9);
  // A count that is no whole number is named, quoting it, and draws nothing.
  for (const char* slip : {"3.5", "1,0", "2O"}) {
    session->expectMsgBox(std::string("\"No.of Member in Frame\" holds \"") + slip +
                          "\", which is no whole number: please write a whole number from 0 to "
                          "1501.");
    EXPECT_EQ(lastSlotFromCountText(slip), -1);
  }
  session->expectMsgBox(
      "\"No.of Member in Frame\" is empty: please write a whole number from 0 to 1501.");
  EXPECT_EQ(lastSlotFromCountText(""), -1);
}

}  // namespace
}  // namespace kvt::frame2d
