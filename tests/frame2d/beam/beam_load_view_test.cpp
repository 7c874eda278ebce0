// The beam editor's load view: the members at the editor's own scale, zoom, pan, the pointer,
// and the symbols of each load kind on the worked members.
#include <gtest/gtest.h>

#include <cmath>

#include "beam_fixture.h"

namespace kvt {
namespace {

using namespace testing;

bool hasLine(const ui::Surface& s, double x1, double y1, double x2, double y2, ui::Color c) {
  for (const DrawnLine& l : lines(s))
    if (l.color == c && std::abs(l.x1 - x1) < 1e-3 && std::abs(l.y1 - y1) < 1e-3 &&
        std::abs(l.x2 - x2) < 1e-3 && std::abs(l.y2 - y2) < 1e-3)
      return true;
  return false;
}

TEST(BeamLoadView, ShowsTheMembersAtTheEditorsScaleThenZoomsPansAndNamesThem) {
  Suite s;
  auto& f = openBeamEditor(s);
  s->select(f.cmdscalefactor, 2);  // "1:2": divisor 50
  FrameModel2D& m = frameModel2D();
  m.memberX1(0) = 0, m.memberY1(0) = 0, m.memberX2(0) = 50000, m.memberY2(0) = 0;
  m.memberX1(1) = 50000, m.memberY1(1) = 0, m.memberX2(1) = 100000, m.memberY2(1) = 0;
  f.Command11.setEnabled(true);

  f.noofjointstxt.setText("0");
  s->click(f.Command11);
  EXPECT_TRUE(f.Picture2.visible());
  EXPECT_EQ(f.Picture2.rect(), (ui::Rect{0, 0, 12135, 9855}));
  EXPECT_TRUE(lines(f.Picture2).empty());

  f.noofjointstxt.setText("2");
  s->click(f.Command11);
  EXPECT_EQ(lines(f.Picture2), (std::vector<DrawnLine>{{360, 9480, 1360, 9480, 255},
                                                       {1360, 9480, 2360, 9480, 255}}));
  s->click(f.Command111);
  s->click(f.Command112);
  EXPECT_NEAR(f.loadViewX2(1), 2360, 1e-9);
  for (int i = 0; i < 5; ++i) s->click(f.Command115);
  EXPECT_NEAR(f.loadViewY1(0), 10080, 1e-9);
  s->click(f.Command113);
  EXPECT_NEAR(f.loadViewX1(0), 240, 1e-9);

  // Within 250 twips of the second member's midpoint (1800, 10080): it is named and green.
  s->mouseMove(f.Picture2, 0, 0, 1900, 10000);
  EXPECT_EQ(f.Text1.text(), "M2");
  EXPECT_EQ(lines(f.Picture2).back(), (DrawnLine{1240, 10080, 2240, 10080, 65280}));
  s->mouseMove(f.Picture2, 0, 0, 5000, 5000);
  EXPECT_EQ(f.Text1.text(), "M2");
  EXPECT_EQ(lines(f.Picture2).back().color, 255u);

  s->click(f.Command117);
  EXPECT_FALSE(f.Picture2.visible());
  s->click(f.Command11);
  EXPECT_EQ(f.loadViewX1(0), 360);
}

TEST(BeamLoadView, EachOptionDrawsItsLoadsOnTheWorkedMembers) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2, dx, dy;
    std::vector<std::pair<int, double>> loads;  // k -> value
    ui::OptionButton Analisisfrmbeam::*option;
    std::vector<DrawnLine> expected;
  };
  const ui::Color cyan = 16776960, blue = 16711680, magenta = 16711935, green = 65280;
  const Case cases[] = {
      {"udl on a level member",
       360, 9480, 1360, 9480, 4, 0,
       {{1, 10}},
       &Analisisfrmbeam::Option1,
       {{360, 9480, 360, 9080, cyan}, {1110, 9480, 1110, 9080, cyan},
        {1360, 9480, 1360, 9080, cyan}, {1360, 9480, 1235, 9355, cyan},
        {360, 9080, 1360, 9080, cyan}}},
      {"point and axial loads",
       1000, 5000, 3000, 5000, 4, 0,
       {{3, 10}, {11, 1}, {5, 20}, {13, 2}},
       &Analisisfrmbeam::Option2,
       {{1500, 5000, 1500, 4600, blue}, {1500, 5000, 1375, 4875, blue},
        {1500, 5000, 1625, 4875, blue}, {2000, 5000, 2400, 5000, 0},
        {2000, 5000, 2125, 4875, 0}, {2000, 5000, 2125, 5125, 0}}},
      {"triangular load",
       1000, 5000, 3000, 5000, 4, 0,
       {{2, -10}, {10, 1}},
       &Analisisfrmbeam::Option3,
       {{1500, 5000, 1500, 5400, magenta}, {1500, 5000, 1375, 5125, magenta},
        {1000, 5000, 1500, 5400, magenta}, {3000, 5000, 1500, 5400, magenta}}},
      {"varying load on a rising member",
       1000, 5000, 2000, 4000, 2, 2,
       {{18, 8}},
       &Analisisfrmbeam::Option4,
       {{1000, 5000, 500, 4500, green}, {1250, 4750, 875, 4375, green},
        {1750, 4250, 1625, 4125, green}, {1000, 5000, 875, 5000, green},
        {500, 4500, 2000, 4000, green}}},
      {"end moments",
       1000, 5000, 3000, 5000, 4, 0,
       {{20, 5}, {21, -5}},
       &Analisisfrmbeam::Option5,
       {{1000, 5000, 600, 5000, 0}, {1000, 5000, 875, 4875, 0}, {1000, 5000, 875, 5125, 0},
        {3000, 5000, 3400, 5000, magenta}, {3000, 5000, 3125, 5125, magenta}}},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = openBeamEditor(s);
    FrameModel2D& m = frameModel2D();
    m.memberDx(0) = c.dx, m.memberDy(0) = c.dy;
    for (auto [k, v] : c.loads) m.load(k, 0) = v;
    f.noofjointstxt.setText("1");
    f.Picture2.setVisible(true);
    f.loadViewX1(0) = c.x1, f.loadViewY1(0) = c.y1, f.loadViewX2(0) = c.x2, f.loadViewY2(0) = c.y2;
    s->click(f.*c.option);
    for (const DrawnLine& l : c.expected)
      EXPECT_TRUE(hasLine(f.Picture2, l.x1, l.y1, l.x2, l.y2, l.color)) << c.what << " " << l;
    // Only the symbols: no member line, and the scratch is clear again.
    for (const DrawnLine& l : lines(f.Picture2)) EXPECT_NE(l.color, 255u) << c.what;
    EXPECT_EQ(f.arrows.footX(1), 0) << c.what;
  }
  // The moments' circles: whole, 75 x root 2 around each end.
  Suite s;
  auto& f = openBeamEditor(s);
  frameModel2D().memberMomentIp(0) = 5;
  f.noofjointstxt.setText("1");
  f.Picture2.setVisible(true);
  f.loadViewX1(0) = 1000, f.loadViewY1(0) = 5000, f.loadViewX2(0) = 3000, f.loadViewY2(0) = 5000;
  s->click(f.Option5);
  int circles = 0;
  for (const ui::DrawOp& op : f.Picture2.displayList())
    if (op.kind == ui::DrawOp::Kind::Circle) {
      ++circles;
      EXPECT_NEAR(op.radius(), 106.066, 1e-3);
      EXPECT_EQ(op.x1, 1000);
    }
  EXPECT_EQ(circles, 1);
  // "hide" leaves the members alone.
  s->click(f.Option6);
  EXPECT_EQ(lines(f.Picture2), (std::vector<DrawnLine>{{1000, 5000, 3000, 5000, 255}}));
}

}  // namespace
}  // namespace kvt
