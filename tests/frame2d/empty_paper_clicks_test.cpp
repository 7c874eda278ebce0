// A click or a double click on the drawing acts on the member under the pointer only: once the
// pointer has left every member (its hint hidden), or before it has named any, the click sizes,
// loads, clears or opens no member, in the plane-frame and the truss editor alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "truss/truss_fixture.h"

namespace kvt {
namespace {

using testing::Suite;

struct Point {
  double x, y;
};

// Every size and load of the first `members` slots.
std::vector<double> memberValues(int members) {
  const FrameModel2D& m = frameModel2D();
  std::vector<double> v;
  for (int i = 0; i < members; ++i) {
    v.push_back(m.memberWidth(i));
    v.push_back(m.memberDepth(i));
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) v.push_back(m.load(k, i));
  }
  return v;
}

void dblClickForm(Suite& s, ui::Form& f, Point p) {
  s->clickForm(f, p.x, p.y);
  f.userDblClick();
}

// The road: a U.D.L. of 10 held; presses off every member before any member was named; the
// member `on` loaded by a click on it; then, after the pointer left it, clicks and double clicks
// at each point of `off`; the frame saved, and once more after the pointer named `on` and left.
template <class Editor>
void roadOffEveryMember(Suite& s, Editor& f, Point on, int onSlot, const std::vector<Point>& off,
                        const std::string& savePath) {
  s->expectInputBox("WRITE THE MAGNITUDE OF U.D.L IN KN/MT").answer("10");
  s->select(f.Combo1, 2);
  const std::vector<double> untouched = memberValues(3);
  for (const Point& p : off) {
    SCOPED_TRACE("nothing named yet, at " + std::to_string(p.x) + "," + std::to_string(p.y));
    s->clickForm(f, p.x, p.y);
    dblClickForm(s, f, p);
    EXPECT_EQ(memberValues(3), untouched);
  }

  f.userMouseMove(0, 0, on.x, on.y);
  ASSERT_TRUE(f.Text36.visible());
  s->clickForm(f, on.x, on.y);
  ASSERT_EQ(frameModel2D().memberUdl(onSlot), 10);
  const std::vector<double> loaded = memberValues(3);
  const std::size_t drawn = f.displayList().size();
  for (const Point& p : off) {
    SCOPED_TRACE("member left, at " + std::to_string(p.x) + "," + std::to_string(p.y));
    f.userMouseMove(0, 0, on.x, on.y);
    f.userMouseMove(0, 0, p.x, p.y);
    EXPECT_FALSE(f.Text36.visible());
    s->clickForm(f, p.x, p.y);
    dblClickForm(s, f, p);
    EXPECT_EQ(memberValues(3), loaded);
    EXPECT_EQ(f.displayList().size(), drawn);  // no member drawn as given or cleared
  }

  // Saved, a click on a member opens its table; off every member it opens none and saves
  // nothing (an unexpected table or save question fails the test).
  testing::expectSave(s, savePath);
  s->click(f.Command2);
  ASSERT_FALSE(f.Combo1.enabled());
  const std::size_t modals = s->modalForms().size();
  for (const Point& p : off) {
    SCOPED_TRACE("saved, at " + std::to_string(p.x) + "," + std::to_string(p.y));
    f.userMouseMove(0, 0, on.x, on.y);
    f.userMouseMove(0, 0, p.x, p.y);
    s->clickForm(f, p.x, p.y);
    dblClickForm(s, f, p);
    EXPECT_EQ(s->modalForms().size(), modals);
    EXPECT_EQ(memberValues(3), loaded);
  }
  EXPECT_NO_THROW(s->verifyAllShown());
}

// The portal of 5 m by 3 m: the beam (member 3) has its middle at (1360, 8280) and its hit
// square from 1110 to 1610 across, edges excluded.
TEST(EmptyPaper, APlaneFrameMemberIsActedOnOnlyUnderThePointer) {
  Suite s;
  auto& f = testing::portalByMouse(s);
  s.drive().makeFolder(R"(C:\frames)");
  roadOffEveryMember(s, f, {1360, 8280}, 2,
                     {{5000, 5000}, {1110, 8280}, {1610, 8280}, {1360, 8530}, {100, 100}},
                     R"(C:\frames\portal.dat)");
}

// Three spans of 3 m: member 2 has its middle at (2160, 9480).
TEST(EmptyPaper, ATrussMemberIsActedOnOnlyUnderThePointer) {
  Suite s;
  auto& f = testing::openTruss(s);
  testing::drawThreeSpans(s, f);
  s->click(f.Option1);
  s.drive().makeFolder(R"(C:\truss)");
  roadOffEveryMember(s, f, {2160, 9480}, 1,
                     {{5000, 5000}, {1910, 9480}, {2160, 9730}, {2160, 9000}, {100, 100}},
                     R"(C:\truss\roof.dat)");
}

}  // namespace
}  // namespace kvt
