// The solid view panel of the geometry form: the R.C.C. frame model, the elevations and the
// isometric view by floor, the plan window, the member under the pointer, ROTATE and REVOLVE.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../support/drawn_lines.h"
#include "app/shared_state.h"
#include "geometry_fixture.h"

namespace kvt {
namespace {

using testing::DrawnLine;
using testing::lines;
using testing::Suite;

struct Member {
  double x1, y1, x2, y2;
  double width, depth;
};

// The geometry form with a drawing read: its lines, sizes, storey and frame type.
apmfrm& formWith(Suite& s, const std::vector<Member>& members, double perStorey = 0,
                 double frameType = 1) {
  auto& f = testing::openGeometryForm(s);
  GeometryFormState& st = f.state;
  st.drawingFrameType = frameType;
  st.drawingMemberCount = static_cast<runtime::Integer>(members.size());
  st.membersPerStorey = perStorey;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    const int k = static_cast<int>(i + 1);
    st.drawnLines.x1(k) = st.workLines.x1(k) = st.frameBaseLines.x1(k) = m.x1;
    st.drawnLines.y1(k) = st.workLines.y1(k) = st.frameBaseLines.y1(k) = m.y1;
    st.drawnLines.x2(k) = st.workLines.x2(k) = st.frameBaseLines.x2(k) = m.x2;
    st.drawnLines.y2(k) = st.workLines.y2(k) = st.frameBaseLines.y2(k) = m.y2;
    st.spaceMemberWidth(k) = m.width;
    st.spaceMemberDepth(k) = m.depth;
  }
  f.Command15.setEnabled(true);
  return f;
}

void expectSteps(const std::vector<DrawnLine>& ls, std::size_t from, int count, double bx,
                 double by, double dx, double dy) {
  ASSERT_GE(ls.size(), from + count);
  for (int i = 1; i <= count; ++i) {
    EXPECT_NEAR(ls[from + i - 1].x1 - bx, dx * i, 2e-3) << "line " << i;
    EXPECT_NEAR(ls[from + i - 1].y1 - by, dy * i, 2e-3) << "line " << i;
  }
}

// A frame of one storey (a column at each end of a beam) and a beam on the second floor, with
// the member floor file of its set.
apmfrm& portal(Suite& s) {
  auto& f = formWith(s,
                     {{3000, 6000, 3000, 4800, 0.3, 0.3},
                      {3000, 4800, 6000, 4800, 0.3, 0.45},
                      {6000, 6000, 6000, 4800, 0.3, 0.3},
                      {3000, 3600, 6000, 3600, 0.3, 0.45}},
                     3);
  spaceFrameProject().projectFileName = R"(C:\ver.2\tower.ddg)";
  s.drive().write(R"(C:\ver.2\tower.max)", "1,1\r\n1,2\r\n1,3\r\n2,4\r\n-1,0\r\n");
  return f;
}

TEST(GeometrySolidView, OnlyASpaceFrameHasASolidModel) {
  for (double type : {2.0, 0.0}) {
    Suite s;
    auto& f = formWith(s, {{3000, 6000, 3000, 4800, 0.3, 0.3}}, 1, type);
    s->expectMsgBox("THIS COMMAND IS NOT APPLICABLE TO 2D GRID FRAME");
    s->click(f.Command15);
    EXPECT_FALSE(f.Picture3.visible());
  }
}

TEST(GeometrySolidView, ColumnsGetFourFacesAndBeamsTwo) {
  struct Case {
    const char* what;
    Member m;
    double zoom;
    int lines1;
    double dx1, dy1;
    int lines2;
    double dx2, dy2;
  } cases[] = {
      {"column",
       {3000, 6000, 3000, 4000, 0.30, 0.45},
       1,
       9,
       17.3232,
       -9.9954,
       6,
       -10.0092,
       -17.3152},
      {"beam rightward",
       {3000, 5000, 6000, 5000, 0.30, 0.45},
       1,
       9,
       0,
       19.99999,
       6,
       -10.0092,
       -17.3152},
      {"beam leftward",
       {6000, 5000, 3000, 5000, 0.30, 0.45},
       1,
       9,
       0,
       19.99999,
       6,
       17.3232,
       -9.9954},
      {"a deep column",
       {3000, 6000, 3000, 4000, 0.30, 1},
       1,
       20,
       17.3232,
       -9.9954,
       6,
       -10.0092,
       -17.3152},
      // The zoom adds or takes away whole lines; they stay about 20 twips apart.
      {"zoom 1.1",
       {3000, 5000, 6000, 5000, 0.30, 0.45},
       1.1,
       9,
       0,
       19.99999,
       6,
       -10.0092,
       -17.3152},
      {"zoom 1.2",
       {3000, 5000, 6000, 5000, 0.30, 0.45},
       1.2,
       10,
       0,
       19.99999,
       7,
       -10.0092,
       -17.3152},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Suite s;
    auto& f = formWith(s, {c.m});
    f.state.zoomFactor = c.zoom;
    s->click(f.Command15);
    ASSERT_TRUE(f.Picture3.visible());
    EXPECT_EQ(f.Picture3.left(), 7080);
    EXPECT_EQ(f.Picture3.height(), 11295);
    const auto ls = lines(f.Picture3);
    expectSteps(ls, 0, c.lines1, c.m.x1, c.m.y1, c.dx1, c.dy1);
    expectSteps(ls, c.lines1, c.lines2, c.m.x1, c.m.y1, c.dx2, c.dy2);
    if (c.m.x1 != c.m.x2) {
      EXPECT_EQ(ls.size(), 0u + c.lines1 + c.lines2 + 1);
    }
    EXPECT_EQ(ls.back(), (DrawnLine{c.m.x1, c.m.y1, c.m.x2, c.m.y2, 0}));
    EXPECT_EQ(f.state.solidOffset1(1), 0);  // the scratch lines are cleared after each face
  }
}

TEST(GeometrySolidView, AMemberWithoutAUsableSizeKeepsItsLineAndTheRestDraw) {
  Suite s;
  auto& f = formWith(s, {{3000, 6000, 3000, 4000, 0.3, 0.02}, {3000, 5000, 6000, 5000, 0.3, 0.45}});
  s->click(f.Command15);
  const auto ls = lines(f.Picture3);
  EXPECT_EQ(ls[0], (DrawnLine{3000, 6000, 3000, 4000, 0}));
  EXPECT_EQ(ls.size(), 1u + 9 + 6 + 1);
}

TEST(GeometrySolidView, ElevationsStandEveryMemberOnItsFloor) {
  Suite s;
  auto& f = portal(s);
  s->click(f.Command15);
  f.Command22.setEnabled(true);
  s->click(f.Command18);  // FRONT
  EXPECT_FALSE(f.Command22.enabled());
  const auto ls = lines(f.Picture3);
  ASSERT_EQ(ls.size(), 4u);
  for (int c : {0, 2}) {  // the columns: upright, one storey tall
    EXPECT_EQ(ls[c].x1, ls[c].x2);
    EXPECT_NEAR(ls[c].y1 - ls[c].y2, 1200, 1e-3);
  }
  EXPECT_NEAR(ls[1].y1, ls[1].y2, 1e-3);  // the beams: level, a storey apart
  EXPECT_NEAR(ls[3].y1, ls[3].y2, 1e-3);
  EXPECT_NEAR(ls[1].y1 - ls[3].y1, 1200, 1e-3);
  EXPECT_NEAR(ls[1].y1, ls[0].y2, 1e-3);  // the first floor beam on the column heads
  // The same button gives the same picture; another gives another turn of the same frame.
  s->click(f.Command18);
  EXPECT_EQ(lines(f.Picture3), ls);
  s->click(f.Command19);
  EXPECT_NE(lines(f.Picture3), ls);
}

TEST(GeometrySolidView, WithoutItsFloorFileAViewLeavesThePanelAsItWas) {
  Suite s;
  auto& f = portal(s);
  std::filesystem::remove(s.drive().real(R"(C:\ver.2\tower.max)"));
  s->click(f.Command15);
  const auto model = lines(f.Picture3);
  s->click(f.Command23);  // ISOMETRIC
  EXPECT_TRUE(f.Command22.enabled());
  EXPECT_EQ(lines(f.Picture3), model);
  s->click(f.Command20);
  EXPECT_EQ(lines(f.Picture3), model);
}

TEST(GeometrySolidView, IsometricViewAndThePlanWindow) {
  Suite s;
  auto& f = portal(s);
  s->click(f.Command15);
  s->click(f.Command23);
  ASSERT_TRUE(f.Command22.enabled());
  const auto iso = lines(f.Picture3);
  ASSERT_EQ(iso.size(), 4u);
  // Floor 1 stands on the lowest end; the second floor beam one storey above the first.
  EXPECT_EQ(iso[0], (DrawnLine{3000, 6000, 3000, 4800, ui::RGB(255, 128, 0)}));
  EXPECT_EQ(iso[3].y1, 3600);
  // A window over the first floor's beam alone: only beams inside it are drawn again.
  s->click(f.Command22);
  f.Picture3.userMouseDown(1, 0, 6100, 4900);
  f.Picture3.userMouseMove(1, 0, 2900, 4700);
  EXPECT_TRUE(f.ape1.visible());
  EXPECT_EQ(f.ape1.left(), 2900);
  f.Picture3.userMouseUp(1, 0, 2900, 4700);
  EXPECT_EQ(lines(f.Picture3),
            (std::vector<DrawnLine>{{3000, 4800, 6000, 4800, ui::RGB(255, 128, 0)}}));
  EXPECT_FALSE(f.state.planBoxMode);
  EXPECT_FALSE(f.ape1.visible());
  EXPECT_EQ(f.ape1.width(), 0);
  // Not armed: the pointer names the member under it.
  f.Picture3.userMouseMove(0, 0, 4500 + 249, 4800);
  EXPECT_TRUE(f.Text37.visible());
  EXPECT_EQ(f.Text37.text(), "M2");
  EXPECT_EQ(f.Text37.left(), 4749 + 200);
}

TEST(GeometrySolidView, RotateAndRevolveKeepColumnsUpright) {
  Suite s;
  auto& f = portal(s);
  GeometryFormState& st = f.state;
  st.frameCentreX = 4500;
  st.frameCentreY = 4800;
  st.frameRadius1(2) = st.frameRadius2(2) = 1500;
  s->click(f.Command15);
  s->click(f.Command16);  // ROTATE
  EXPECT_FALSE(f.Command22.enabled());
  EXPECT_NEAR(st.rotateBaseLines.x2(2) - 4500, 1500 * 0.984716, 1e-3);
  EXPECT_NEAR(st.rotateBaseLines.y2(2) - 4800, 1500 * 0.173574, 1e-3);
  // REVOLVE: every storey turned about one centre; columns upright at their drawn height.
  for (int click = 0; click < 3; ++click) s->click(f.Command24);
  EXPECT_TRUE(st.solidViewCentred);
  EXPECT_TRUE(f.Command22.enabled());
  EXPECT_EQ(st.revolve2CentreX, 4500);
  for (int c : {1, 3}) {
    EXPECT_EQ(st.frameBaseLines.x1(c), st.frameBaseLines.x2(c));
    EXPECT_NEAR(st.frameBaseLines.y1(c) - st.frameBaseLines.y2(c), 1200, 1e-9);
  }
  // The beam of the second floor stays one storey above the first floor's beam.
  EXPECT_NEAR(st.frameBaseLines.x1(4), st.frameBaseLines.x1(2), 1e-9);
  EXPECT_NEAR(st.frameBaseLines.y1(2) - st.frameBaseLines.y1(4), 1200, 1e-9);
  // EXIT: the panel goes and every view starts again from the drawing.
  s->click(f.Command14);
  EXPECT_FALSE(f.Picture3.visible());
  EXPECT_FALSE(st.solidViewCentred);
  EXPECT_EQ(st.frameBaseLines.x2(2), 6000);
  EXPECT_EQ(st.rotateBaseLines.x2(2), 6000);
}

}  // namespace
}  // namespace kvt
