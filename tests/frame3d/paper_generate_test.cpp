// Member generation on the paper (Repeat Bay, Rotate, Offset, the splitting passes), joint
// numbering and its take-back, and the property panel's sizes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "app/shared_state.h"
#include "frame3d/paper_geometry.h"
#include "paper_fixture.h"

namespace kvt {
namespace {

using namespace testing;

void setMember(EXAMPLEFRM& f, int slot, double x1, double y1, double x2, double y2) {
  f.paper.memberScreen(slot, 0) = x1;
  f.paper.memberScreen(slot, 1) = y1;
  f.paper.memberScreen(slot, 2) = x2;
  f.paper.memberScreen(slot, 3) = y2;
}

TEST(PaperSplit, CutsAtTheScanPointNearestTheEndThatLiesOnTheMember) {
  struct Case {
    double x1, y1, x2, y2;  // the member scanned
    double ex, ey;          // the first end of another member
    double cutX, cutY, first, second;
  } cases[] = {
      {1000, 5000, 3000, 5000, 1500, 5000, 1480, 5000, 0.5, 1520.0 / 960},
      {1000, 5000, 2000, 3000, 1300, 4400, 1290, 4420, 0.675479, 1.653759},
      {2000, 6000, 2000, 2000, 2010, 4000, 2000, 4020, 2.0625, 2.104167},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = openPaper(s);
    setMember(f, 1, c.x1, c.y1, c.x2, c.y2);
    setMember(f, 2, c.ex, c.ey, c.ex + 5000, c.ey - 3000);
    f.paper.memberLength(2) = 7;
    f.paper.nextMember = 3;
    EXPECT_EQ(f.splitMembersPass(1, 3, true), 4);
    EXPECT_EQ(f.paper.memberScreen(1, 2), c.cutX);
    EXPECT_NEAR(f.paper.memberScreen(1, 3), c.cutY, 1e-9);
    EXPECT_EQ(f.paper.memberScreen(2, 0), c.cutX);
    EXPECT_EQ(f.paper.memberScreen(2, 2), c.x2);
    EXPECT_NEAR(f.paper.memberLength(1), c.first, 1e-6);
    EXPECT_NEAR(f.paper.memberLength(2), c.second, 1e-6);
    EXPECT_EQ(f.paper.memberScreen(3, 0), c.ex);  // the other member one slot on
    EXPECT_EQ(f.paper.memberLength(3), 7);
    EXPECT_EQ(f.SDLBL(2).caption(), "M3");        // the paper laid again
  }
  Suite s;
  auto& f = openPaper(s, 2);
  EXPECT_FALSE(f.splitMembersPass(1, 3, true));  // a grid is never cut
}

TEST(PaperSplit, AMemberStartingWhereTwoCrossCutsBothAndLosesNoMember) {
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(0), Y(2), X(4), Y(2), "4");
  member(s, f, X(2), Y(1), X(2), Y(3), "2");
  member(s, f, X(2), Y(2), X(3), Y(4), "2.236");  // from the crossing up to the right
  ASSERT_EQ(f.paper.nextMember, 6);
  EXPECT_EQ(f.paper.memberScreen(1, 2), 5860);  // the beam cut 20 twips before the crossing
  EXPECT_EQ(f.paper.memberScreen(4, 1), 8180);  // the column cut 20 twips below it
  EXPECT_EQ(f.paper.memberScreen(5, 1), Y(2));  // the new member kept whole in the last slot
  EXPECT_EQ(f.paper.memberScreen(5, 3), Y(4));
  EXPECT_EQ(f.paper.jointBoxIndex, 9);
  EXPECT_EQ(f.paper.labelCount, 5);
}

TEST(PaperRepeatBay, CopiesAlongTheSixtyDegreeDirection) {
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(1), Y(1), X(3), Y(1), "2");
  member(s, f, X(1), Y(1), X(1), Y(2), "1");
  s->click(f.Command6);
  const double x = f.paper.memberScreen(1, 0), y = f.paper.memberScreen(1, 1);
  s->expectInputBox("Write the the number of Bay to be repeated").answer("2");
  s->expectInputBox("Write the typical width of Bay in Mt").answer("5");
  s->click(f.Command47);
  EXPECT_EQ(f.paper.nextMember, 7);
  EXPECT_NEAR(f.paper.memberScreen(3, 0) - x, -2401.0982, 1e-4);
  EXPECT_NEAR(f.paper.memberScreen(3, 1) - y, -4156.2877, 1e-4);
  EXPECT_NEAR(f.paper.memberScreen(5, 0) - x, -2 * 2401.0982, 1e-3);
  EXPECT_EQ(f.paper.memberTotal, 6);
  EXPECT_EQ(f.paper.memberFloor(6), 1);
  EXPECT_EQ(f.paper.memberNumber(6), 6);
  EXPECT_FALSE(f.Command47.enabled());
  EXPECT_FALSE(f.Command5.enabled());
}

TEST(PaperRepeat, ACancelledOrOverfullRepeatChangesNothing) {
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(1), Y(1), X(3), Y(1), "2");
  s->expectInputBox("Write the the number of storey to be repeated").cancel();
  s->click(f.Command5);
  EXPECT_TRUE(f.Command47.enabled());
  EXPECT_EQ(f.paper.memberFloor(1), 0);
  s->expectInputBox("Write the the number of storey to be repeated").answer("1500");
  s->expectInputBox("Write the typical height of storey in Mt").answer("3");
  s->expectMsgBox("The drawing paper holds 1500 members: 1500 more do not fit, so nothing is "
                  "added.");
  s->click(f.Command5);
  EXPECT_EQ(f.paper.nextMember, 2);
  EXPECT_TRUE(f.Command5.enabled());
  EXPECT_EQ(f.paper.storeysRepeated, 0);
}

TEST(PaperRotate, TurnsThePlanAboutItsLowerLeftCorner) {
  // The corner at the origin turns to about (8467.67, 6751.78); the shift brings it back.
  const double C = std::cos(188.4 / 360), S = std::sin(188.4 / 360);
  EXPECT_NEAR(C * 3960 + S * 10080, 8467.67, 0.01);
  EXPECT_NEAR(-S * 3960 + C * 10080, 6751.78, 0.01);
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(0), Y(0), X(5), Y(0), "5");
  s->click(f.Command6);
  EXPECT_NEAR(f.paper.memberScreen(1, 0), 3960, 1e-9);
  EXPECT_NEAR(f.paper.memberScreen(1, 1), 10080, 1e-9);
  EXPECT_NEAR(f.paper.memberScreen(1, 2), 3960 + 4800 * C, 1e-9);
  EXPECT_NEAR(f.paper.memberScreen(1, 3), 10080 - 4800 * S, 1e-9);
  EXPECT_EQ(f.paper.obliqueView, -1);
  EXPECT_EQ(f.paper.memberFloor(1), 1);
  EXPECT_FALSE(f.Command6.enabled());
  EXPECT_TRUE(f.Line67.visible());
  EXPECT_EQ(f.SDLBL(0).caption(), "M1");
}

TEST(PaperOffset, DrawsAParallelMemberAtTheGivenDistance) {
  Suite s;
  auto& f = openPaper(s);
  s->click(f.Command6);
  setMember(f, 1, 4000, 8000, 6000, 8000);
  f.paper.nextMember = 2;
  s->expectInputBox("write member number whose  another parallel member is to be drawn")
      .answer("1");
  s->expectInputBox("write distance in mt,+ve if downward else -ve").answer("1");
  s->click(f.Command48);
  EXPECT_EQ(f.paper.nextMember, 3);
  EXPECT_NEAR(f.paper.memberScreen(2, 0), 4000, 1e-9);
  EXPECT_NEAR(f.paper.memberScreen(2, 1), 8960, 1e-9);
  EXPECT_NEAR(f.paper.memberScreen(2, 3), 8960, 1e-9);
  setMember(f, 3, 2000, 6000, 2000, 2000);
  f.paper.nextMember = 4;
  s->expectInputBox("write member number whose  another parallel member is to be drawn")
      .answer("3");
  s->expectMsgBox("This command is not applicable for column");
  s->click(f.Command48);
  EXPECT_EQ(f.paper.nextMember, 4);
}

TEST(PaperJoints, AnEmptiedBoxGivesBackItsOwnNumberAndRow) {
  Suite s;
  auto& f = openPaper(s);
  // Three members in a row: joints at 0, 1, 2 and 3 m, no column, so no support.
  for (int i = 0; i < 3; ++i) member(s, f, X(i), Y(1), X(i + 1), Y(1), "1");
  fillTextBoxes(s, f);
  EXPECT_EQ(f.POSITXT(0).text(), "1");
  EXPECT_EQ(f.POSITXT(1).text(), "");   // the joint at 1 m numbered in its higher box
  EXPECT_EQ(f.POSITXT(2).text(), "2");
  EXPECT_EQ(f.POSITXT(5).text(), "4");
  EXPECT_EQ(f.paper.jointRowCount, 4);
  s->expectMsgBox("Please  reselect the joint number =2  by clicking on the empty textbox");
  s->expectMsgBox("Are joint numbers to be edited further?").answer(ui::vbNo);
  f.POSITXT(2).setText("");
  EXPECT_EQ(f.paper.jointRowCount, 3);
  EXPECT_EQ(f.paper.nextJointNumber, 5);
  for (int r = 0; r < 3; ++r) EXPECT_NE(f.paper.jointTable(r, 2), 2);
  s->expectMsgBox("Please click command *FINISH/SAVE EDIT FILE*");
  s->click(f.Command20);
  EXPECT_EQ(f.POSITXT(2).text(), "2");
  EXPECT_EQ(f.POSITXT(4).text(), "3");
  EXPECT_EQ(f.paper.jointRowCount, 4);
  EXPECT_EQ(f.paper.nextJointNumber, 5);
}

TEST(PaperJoints, AColumnFootIsASupportNumberedLast) {
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(2), Y(0), X(2), Y(3), "3");
  member(s, f, X(2), Y(3), X(2), Y(6), "3");
  fillTextBoxes(s, f);
  EXPECT_EQ(f.POSITXT(0).text(), "3");
  EXPECT_EQ(f.POSITXT(0).backColor(), ui::RGB(255, 255, 0));
  EXPECT_EQ(f.POSITXT(2).text(), "1");
  EXPECT_EQ(f.POSITXT(3).text(), "2");
}

TEST(PaperJoints, RemovingTheMembersAtAJointLaysThePaperAgainSilently) {
  Suite s;
  auto& f = openPaper(s);
  s->click(f.Command6);
  member(s, f, X(0), Y(1), X(2), Y(1), "2");
  member(s, f, X(2), Y(1), X(4), Y(1), "2");
  member(s, f, X(4), Y(1), X(6), Y(1), "2");
  fillTextBoxes(s, f);
  s->expectMsgBox("Please double click on the respective joint textbox that is to be deleted");
  s->click(f.Command49);
  s->dblClick(f.POSITXT(2));  // the joint at 2 m: members 1 and 2 end there
  EXPECT_EQ(f.paper.nextMember, 2);
  EXPECT_EQ(f.paper.memberScreen(1, 0), X(4));
  EXPECT_EQ(f.SDLBL(0).caption(), "M1");
  EXPECT_FALSE(f.SDLBL(1).visible());
  EXPECT_EQ(f.POSITXT(0).text(), "");
  EXPECT_EQ(f.paper.jointRowCount, 0);
  EXPECT_EQ(f.paper.nextJointNumber, 1);
  EXPECT_EQ(f.paper.memberTotal, 1);
  EXPECT_EQ(f.paper.removeJointMode, 0);
}

TEST(PaperProperties, ABandWithASizeOfZeroIsRefusedAndFinishWantsEverySize) {
  Suite s;
  auto& f = openPaper(s);
  member(s, f, X(0), Y(1), X(2), Y(1), "2");
  member(s, f, X(2), Y(1), X(4), Y(1), "2");
  s->click(f.Command23);
  f.Text8.setText("0.3");
  f.Text9.setText("0");
  s->click(f.Command33);
  f.Picture2.userMouseDown(1, 0, 1, 1);
  // The band refuses; the click that ends its press acts on no member again.
  s->expectMsgBox("Width/Depth cannot be equal to 0");
  f.Picture2.userMouseUp(1, 0, 15000, 11000);
  s->verifyAllShown();
  EXPECT_EQ(f.paper.sectionWidth(1), 0);
  for (const DrawnLine& l : lines(f.Picture2)) EXPECT_EQ(l.color, kRed);
  // One member sized by pointing and clicking.
  f.Text9.setText("0.45");
  f.Picture2.userMouseMove(0, 0, X(1), Y(1));
  EXPECT_EQ(f.Text36.text(), "click M1");
  EXPECT_TRUE(f.Text36.visible());
  // The hint names the member under the pointer only; it goes with the pointer onto empty panel
  // and comes back over a member.
  f.Picture2.userMouseMove(0, 0, 14000, 11000);
  EXPECT_FALSE(f.Text36.visible());
  EXPECT_EQ(f.paper.pickedMember, 1);
  f.Picture2.userMouseMove(0, 0, X(1) + 50, Y(1));
  EXPECT_TRUE(f.Text36.visible());
  EXPECT_EQ(f.Text36.left(), X(1) + 250);
  s->click(f.Picture2);
  EXPECT_EQ(f.paper.sectionDepth(1), 0.45);
  EXPECT_EQ(lines(f.Picture2).back().color, kBlue);
  // Pointed at and left for empty paper, member 2 takes no size from a click.
  f.Picture2.userMouseMove(0, 0, X(3), Y(1));
  EXPECT_EQ(f.Text36.text(), "click M2");
  f.Picture2.userMouseMove(0, 0, 100, 100);
  s->click(f.Picture2);
  EXPECT_EQ(f.paper.sectionDepth(2), 0);
  s->expectMsgBox("Are u sure no further data is to give").answer(ui::vbYes);
  s->click(f.Command30);
  s->expectMsgBox("Member M2 has no width or depth: Please give properties to the frame i.e "
                  "click :Fill Property:");
  s->click(f.Command2);
  EXPECT_TRUE(f.loaded());
}

// Fill Property shows the whole frame, however tall: upper storeys that stand above the panel's
// top (or under its buttons) are brought within it, zoomed out and moved as the panel's own
// buttons do, so that every member can be pointed at. A frame that fits stays where it was drawn.
TEST(PaperProperties, FillPropertyShowsTheWholeFrameInThePanel) {
  struct Case {
    const char* storeys;
    const char* height;
    bool moved;
  } cases[] = {{"1", "2.5", false}, {"1", "3.2", true}, {"2", "3.2", true}, {"5", "3.2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.storeys) + " of " + c.height);
    Suite s;
    auto& f = openPaper(s);
    drawStorey(s, f, c.storeys, c.height);
    s->click(f.Command23);
    const int n = f.paper.nextMember - 1;
    double top = 1e9;
    int highest = 0;
    bool same = true;
    for (int m = 1; m <= n; ++m)
      for (int e = 0; e < 4; e += 2) {
        const double x = f.paper.panelMemberScreen(m, e), y = f.paper.panelMemberScreen(m, e + 1);
        EXPECT_GE(x, 0);
        EXPECT_LE(x, f.Picture2.width());
        EXPECT_GE(y, 600);  // below the panel's buttons and size boxes
        EXPECT_LE(y, f.Picture2.height());
        same = same && x == f.paper.memberScreen(m, e) && y == f.paper.memberScreen(m, e + 1);
        if (y < top) top = y, highest = m;
      }
    EXPECT_EQ(same, !c.moved);
    // A member of the top storey is named under the pointer.
    const double mx = (f.paper.panelMemberScreen(highest, 0) + f.paper.panelMemberScreen(highest, 2)) / 2;
    const double my = (f.paper.panelMemberScreen(highest, 1) + f.paper.panelMemberScreen(highest, 3)) / 2;
    f.Picture2.userMouseMove(0, 0, mx + 1, my + 1);
    EXPECT_TRUE(f.Text36.visible());
    EXPECT_EQ(f.paper.pickedMember, highest);
  }
}

TEST(PaperElevations, ColumnsStandUprightAndBeamsLieOnTheirFloorLevels) {
  Suite s;
  auto& f = openPaper(s);
  drawStorey(s, f);
  s->click(f.Command23);
  s->click(f.Command34);
  ASSERT_TRUE(f.Picture3.visible());
  s->click(f.Command38);  // FRONT
  const auto front = lines(f.Picture3);
  ASSERT_EQ(front.size(), 16u);
  double base = 0;
  for (const DrawnLine& l : front) base = std::max(base, std::max(l.y1, l.y2));
  for (int m = 0; m < 16; ++m) {
    const DrawnLine& l = front[m];
    const bool column = m % 8 >= 4;
    if (column) {
      EXPECT_EQ(l.x1, l.x2);
      EXPECT_EQ(l.x1, std::nearbyint(l.x1));
      EXPECT_NEAR(l.y1 - l.y2, 2400, 1e-6) << m;
    } else {
      EXPECT_EQ(l.y1, l.y2) << m;
    }
  }
  s->click(f.Command39);  // RIGHT after FRONT draws RIGHT alone
  const auto right = lines(f.Picture3);
  s->click(f.Command39);
  EXPECT_EQ(lines(f.Picture3), right);
  EXPECT_NE(right, front);
  s->click(f.Command35);
  EXPECT_FALSE(f.Picture3.visible());
}

}  // namespace
}  // namespace kvt

namespace kvt {
namespace {

using namespace testing;

TEST(PaperSelection, MembersInsideTheBandAreRepeatedStoreyByStorey) {
  struct Case {
    const char* storeys;
    int copies;
  } cases[] = {{"2", 2}, {"2.5", 2}, {"0", 0}};
  for (const Case& c : cases) {
    Suite s;
    auto& f = openPaper(s);
    s->click(f.Command6);  // Rotate: selection is offered in the oblique view
    member(s, f, X(0), Y(1), X(2), Y(1), "2");
    member(s, f, X(2), Y(1), X(4), Y(1), "2");
    member(s, f, X(4), Y(1), X(6), Y(1), "2");
    member(s, f, X(0), Y(6), X(2), Y(6), "2");  // outside the band
    s->click(f.Command13);
    f.userMouseDown(1, 0, X(-0.5), Y(1.5));
    f.userMouseMove(1, 0, X(6.5), Y(0.5));
    s->expectInputBox("Write the the number of storey to be repeated").answer(c.storeys);
    if (std::string(c.storeys) == "2.5") {  // no whole number: refused, quoting it, asked again
      s->expectMsgBox(
          "\"Write the the number of storey to be repeated\" holds \"2.5\", which is no whole "
          "number: please write a whole number from 0 to 32767.");
      s->expectInputBox("Write the the number of storey to be repeated").answer("2");
    }
    s->expectInputBox("Write the typical height of storey in Mt").answer("3");
    f.userMouseUp(1, 0, X(6.5), Y(0.5));
    EXPECT_EQ(f.paper.membersPerStorey, 3);
    EXPECT_EQ(s.drive().read(R"(C:\KVT\SELECTCOOR.CVL)").substr(0, 2), "1,");
    EXPECT_EQ(f.paper.nextMember, 5 + 3 * c.copies) << c.storeys;
    EXPECT_FALSE(f.Command5.enabled());
    if (c.copies == 2) {
      EXPECT_EQ(f.paper.memberScreen(5, 1), Y(4));  // member 1 one storey up
      EXPECT_EQ(f.paper.memberScreen(10, 1), Y(7));  // member 3 two storeys up
      EXPECT_EQ(f.paper.memberFloor(10), 3);
      EXPECT_EQ(f.paper.memberNumber(10), 10);
      EXPECT_EQ(f.SDLBL(9).caption(), "M10");
    }
    EXPECT_EQ(f.ape1.width(), 0);  // the band cleared
    int green = 0;
    for (const DrawnLine& l : lines(f)) green += l.color == kGreen;
    EXPECT_EQ(green, 3);
    s->click(f.Command14);  // Select Off draws them red again
    for (const DrawnLine& l : lines(f)) EXPECT_EQ(l.color, kRed);
  }
}

// A storey of 21 members (a plan of two bays each way, turned, and its nine columns) repeated
// one storey up: the copies of the plan's beams have their middles by the middles of columns
// below. Every label reads "M" and its own number, its text over no other label's.
TEST(PaperRepeat, EveryLabelReadsAsItsOwnAfterRepeatStorey) {
  Suite s;
  auto& f = openPaper(s);
  const double xs[] = {0, 4, 8}, ys[] = {2.5, 5.5, 8.5};
  for (double y : ys)
    for (int i = 0; i < 2; ++i) member(s, f, X(xs[i]), Y(y), X(xs[i + 1]), Y(y), "4");
  for (double x : xs)
    for (int i = 0; i < 2; ++i) member(s, f, X(x), Y(ys[i]), X(x), Y(ys[i + 1]), "3");
  s->click(f.Command6);  // Rotate
  s->expectInputBox("Write Length Of Member In Mt").answer("2.5");
  s->expectMsgBox("Click on the selected point from where column is to be drawn & click again");
  s->click(f.Command21);
  std::set<std::pair<double, double>> joints;
  for (int m = 1; m <= 12; ++m)
    for (int e = 0; e < 4; e += 2) joints.insert({f.paper.memberScreen(m, e), f.paper.memberScreen(m, e + 1)});
  for (auto [x, y] : joints) {
    press(f, x, y);
    press(f, 100, 100);  // anywhere: the column hangs from the first press
  }
  ASSERT_EQ(f.paper.nextMember, 22);
  s->expectInputBox("Write the the number of storey to be repeated").answer("1");
  s->expectInputBox("Write the typical height of storey in Mt").answer("2.5");
  s->click(f.Command5);
  ASSERT_EQ(f.paper.labelCount, 42);
  auto text = [&](int l) {
    const ui::Label& b = f.SDLBL(l);
    return std::array<double, 4>{b.left(), b.top(), b.left() + f.TextWidth(b.caption()),
                                 b.top() + 200};
  };
  for (int a = 0; a < 42; ++a) {
    EXPECT_EQ(f.SDLBL(a).caption(), "M" + std::to_string(a + 1));
    EXPECT_TRUE(f.SDLBL(a).visible());
    for (int b = 0; b < a; ++b) {
      const auto p = text(a), q = text(b);
      EXPECT_FALSE(p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3])
          << f.SDLBL(a).caption() << " lies over " << f.SDLBL(b).caption();
    }
  }
  // A label with nothing under it stays where its member puts it: the copy of a column.
  const auto at = paper::labelPlace(f.paper.memberScreen(34, 0), f.paper.memberScreen(34, 1),
                                    f.paper.memberScreen(34, 2), f.paper.memberScreen(34, 3));
  ASSERT_TRUE(at);
  EXPECT_EQ(f.SDLBL(33).top(), at->top);
}

TEST(PaperExisting, ShowsASavedDrawingAndHandsItsGeometryBack) {
  Suite s;
  auto& f = openPaper(s, 0);
  s.drive().write(R"(C:\KVT\QUBREN\col.DDG)",
                  "1\r\n1,5880,10080,5880,7200,2,1,3\r\n0,0,0,0,0,0,0,0\r\n");
  s.drive().write(R"(C:\KVT\QUBREN\col.CCC)",
                  "1\r\n1\r\n1,2,1,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\col.ddg)"});
  s->click(f.Command3);
  EXPECT_EQ(f.POSITXT(0).text(), "2");
  EXPECT_EQ(f.POSITXT(1).text(), "1");
  EXPECT_EQ(f.SDLBL(0).caption(), "M1");
  EXPECT_EQ(f.paper.nextMember, 2);
  EXPECT_EQ(f.paper.jointBoxIndex, 1);
  EXPECT_EQ(f.paper.drawingEnabled, 0);
  EXPECT_FALSE(f.Command2.enabled());
  EXPECT_TRUE(f.Line67.visible());
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim1.cvl)"), "1\r\n1\r\n");
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim.cvl)"),
            "1,2,1,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(spaceFrameProject().paperDrawingPath, R"(C:\KVT\QUBREN\col.DDG)");
  // Without its geometry file the drawing is still shown, with the message.
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\none.ddg)"});
  s->expectMsgBox(
      "THE INPUT DATA FOR THIS DRG HAS NOT BEEN SAVED SO DELET THIS DRG & REDRAW TO SAVE INPUT "
      "DATA");
  s->click(f.Command3);
  // A geometry file that is not whole hands nothing back: the hand-over files keep the frame
  // handed before, and the user is told which file and why.
  s.drive().write(R"(C:\KVT\QUBREN\col.CCC)",
                  "1\r\n1\r\n1,2,1O,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n");
  s->expectFileDialog().answerPaths({R"(C:\KVT\QUBREN\col.ddg)"});
  s->expectAnyMsgBox();
  s->click(f.Command3);
  EXPECT_NE(s->msgBoxTexts().back().find(
                R"(C:\KVT\QUBREN\col.CCC is not a complete geometry file: line 3)"),
            std::string::npos)
      << s->msgBoxTexts().back();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\threedim.cvl)"),
            "1,2,1,0,0,3,.3,.45\r\n0,0,0,0,0,0,0,0,0\r\n");
}

}  // namespace
}  // namespace kvt
