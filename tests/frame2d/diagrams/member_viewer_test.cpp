// The member diagram viewer as a user works it: a member number with Enter, a diagram button,
// its zoom pair, the read-out at a distance; checked on the lines of its pane.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "frame2d/diagrams/member_viewer.h"
#include "result_files_fixture.h"

namespace kvt {
namespace {

using testing::MemberResult;
using testing::Suite;

struct Seg {
  double x1, y1, x2, y2;
  ui::Color c;
};
std::vector<Seg> lines(const ui::PictureBox& p, ui::Color c) {
  std::vector<Seg> r;
  for (const ui::DrawOp& op : p.displayList())
    if (op.kind == ui::DrawOp::Kind::Line && op.color == c)
      r.push_back({op.x1, op.y1, op.x2, op.y2, op.color});
  return r;
}
constexpr ui::Color kBlue = 0xFF0000, kRed = 255;

class Viewer : public ::testing::Test {
 protected:
  HIHFRM& open(const std::vector<MemberResult>& members, const std::string& table = {}) {
    testing::writeResults(s, members);
    if (!table.empty()) s.drive().write(R"(C:\KVT\TINPUT2.DAT)", table);
    shared().memberDiagramRequest.frame2dKind = 2;
    auto& f = s.form<HIHFRM>("HIHFRM");
    f.Show();
    return f;
  }
  void choose(HIHFRM& f, const std::string& member) {
    f.Text1.setText("");
    s->type(f.Text1, member);
    s->pressKey(f.Text1, ui::vbKeyReturn);
  }
  static MemberResult simple(double w = 10) {
    MemberResult m;
    m.w = w;
    return m;
  }
  Suite s;
};

TEST_F(Viewer, JointLabelsComeFromTheMemberTableOfTheLastModel) {
  auto& f = open({simple(), simple(), simple(), simple()},
                 "3\r\n1,1,2,0,3,.3,.45\r\n4,7,9,2.5,3,0.3,0.45\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(f.viewerInitialJoint(4), 7);
  EXPECT_EQ(f.viewerTerminalJoint(4), 9);
  EXPECT_FALSE(f.Command1.visible());
  choose(f, "4");
  EXPECT_TRUE(f.Command1.visible() && f.Command2.visible() && f.Command4.visible());
  EXPECT_TRUE(f.Text5.enabled());
  s->click(f.Command1);
  EXPECT_EQ(f.Label8.caption(), "J7");
  EXPECT_EQ(f.Label9.caption(), "J9");
  // A member the table does not list.
  s->click(f.Text1);
  choose(f, "2");
  s->click(f.Command1);
  EXPECT_EQ(f.Label8.caption(), "J");
  EXPECT_EQ(f.Label9.caption(), "J0");
}

TEST_F(Viewer, TheLengthsAreReadUpToTheMemberAsTyped) {
  std::vector<MemberResult> four(4, simple());
  for (int i = 0; i < 4; ++i) four[i].L = i + 1.5;
  auto& f = open(four);
  choose(f, "3");
  EXPECT_EQ(f.viewerMemberLength(3), 3.5);
  EXPECT_EQ(f.viewerMemberLength(4), 0);
  choose(f, "03");  // never matches: the whole list is read
  EXPECT_EQ(f.viewerMemberLength(4), 4.5);
  // Any key clears the read-out and the pane.
  f.Text2.setText("9");
  s->type(f.Text1, "1");
  EXPECT_EQ(f.Text2.text(), "");
}

TEST_F(Viewer, ShearForceDiagramAndItsZoom) {
  auto& f = open({simple()});
  choose(f, "1");
  s->click(f.Command1);
  auto blue = lines(f.Picture1, kBlue);
  ASSERT_EQ(blue.size(), 302u);  // 301 stations and the closing line
  EXPECT_DOUBLE_EQ(blue[0].x1, 1268);
  EXPECT_DOUBLE_EQ(blue[0].y1, 2300);
  EXPECT_NEAR(blue[0].y2, 1820, 1e-9);  // V1 = 30 at 16 twips to the kN
  EXPECT_NEAR(blue[151].x1, 3428, 1e-6);
  EXPECT_NEAR(blue[151].y1, 2300, 1e-6);
  EXPECT_NEAR(blue.back().y1, 2780, 1e-6);
  EXPECT_NEAR(blue.back().x2, 5588, 1e-9);
  EXPECT_DOUBLE_EQ(blue.back().y2, 2300);
  EXPECT_EQ(lines(f.Picture1, kRed).size(), 1u);  // the base line, drawn at every station
  EXPECT_DOUBLE_EQ(f.Label8.left(), 668);
  EXPECT_DOUBLE_EQ(f.Label9.left(), 5888);
  EXPECT_TRUE(f.Command9.visible() && f.Command10.visible());
  EXPECT_FALSE(f.Command7.visible());

  s->click(f.Command9);  // n = 1: the plain scale
  EXPECT_NEAR(lines(f.Picture1, kBlue)[0].y2, 1820, 1e-9);
  s->click(f.Command9);  // n = 2
  EXPECT_NEAR(lines(f.Picture1, kBlue)[0].y2, 1340, 1e-9);
  s->click(f.Command10);  // n = 3, a third
  EXPECT_NEAR(lines(f.Picture1, kBlue)[0].y2, 2140, 1e-9);
  s->click(f.Command3);  // EXIT
  EXPECT_FALSE(f.Picture1.visible());
  EXPECT_EQ(f.sfZoomCount, 0);
}

TEST_F(Viewer, BendingMomentDiagramAndItsZoom) {
  auto& f = open({simple()});
  choose(f, "1");
  s->click(f.Command2);
  auto blue = lines(f.Picture1, kBlue);
  ASSERT_EQ(blue.size(), 303u);  // 302 stations: the walk goes one step past L
  EXPECT_NEAR(blue[150].x2, 3428, 1e-6);
  EXPECT_NEAR(blue[150].y2, 3020, 1e-6);  // 45 kN-m below the base line
  s->click(f.Command7);
  s->click(f.Command7);
  EXPECT_NEAR(lines(f.Picture1, kBlue)[150].y2, 3740, 1e-6);
  s->click(f.Command8);
  EXPECT_NEAR(lines(f.Picture1, kBlue)[150].y2, 2540, 1e-6);
}

TEST_F(Viewer, ThePaneGrowsDownwardForALargeValue) {
  MemberResult m;
  m.M1 = 450, m.M2 = 450;  // V = -150 all along
  auto& f = open({m});
  choose(f, "1");
  s->click(f.Command1);
  EXPECT_DOUBLE_EQ(f.Picture1.height(), 4900);
  m.M1 = m.M2 = 0;
  testing::writeResults(s, {m});
  s->click(f.Command1);
  EXPECT_DOUBLE_EQ(f.Picture1.height(), 4695);
}

TEST_F(Viewer, SeveralLoadCombinationsAreRefused) {
  testing::writeResults(s, {simple()}, 3);
  shared().memberDiagramRequest.frame2dKind = 2;
  auto& f = s.form<HIHFRM>("HIHFRM");
  f.Show();
  choose(f, "1");
  s->expectMsgBox("This form is not applicable for various load combination");
  s->click(f.Command1);
  EXPECT_TRUE(lines(f.Picture1, kBlue).empty());
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_TRUE(f.Command9.visible());
  s->expectMsgBox("This form is not applicable for various load combination");
  s->scroll(f.Slider1, 50);
  EXPECT_EQ(f.Text2.text(), "3");
  EXPECT_EQ(f.Text3.text(), "");
}

// After an analysis killed part-way its result files may be of two runs: the member is refused
// once, with the reason, and nothing of the results is offered or read until it is run again.
TEST_F(Viewer, AnUnfinishedRunIsRefusedOnceAndItsResultsAreNotOffered) {
  auto& f = open({simple(), simple()});
  s.drive().write(R"(C:\KVT\FRAME2D.RUN)", "FRAME2D HAS NOT COMPLETED\r\n");
  s->expectMsgBox(
      "The member's diagrams cannot be shown: the last run of FRAME2D did not complete, so its "
      "result files are not the results of one run.\r\n\r\nFRAME2D HAS NOT COMPLETED\r\n\r\nRun "
      "the analysis again.");
  choose(f, "1");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Command1, &f.Command2, &f.Command4})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_FALSE(f.Text5.enabled());
  // The read-out by the slider is of those results too.
  s->scroll(f.Slider1, 50);
  EXPECT_EQ(f.Text3.text(), "");
  EXPECT_NO_THROW(s->verifyAllShown());

  // Run again: a member the analysis did not have is told, and again nothing is offered.
  std::filesystem::remove(s.drive().real(R"(C:\KVT\FRAME2D.RUN)"));
  s->expectMsgBox("The frame analysed has no member 9: its last member is 2.");
  choose(f, "9");
  EXPECT_FALSE(f.Command2.visible());
  choose(f, "2");
  EXPECT_TRUE(f.Command2.visible());
  s->click(f.Command2);
  EXPECT_FALSE(lines(f.Picture1, kBlue).empty());
}

TEST_F(Viewer, ValuesAtADistanceBySliderAndByTypedDistance) {
  MemberResult fixed = simple();
  fixed.M1 = -30, fixed.M2 = 30;
  auto& f = open({fixed});
  choose(f, "1");
  s->scroll(f.Slider1, 50);
  EXPECT_EQ(f.Text2.text(), "3");
  EXPECT_EQ(f.Text3.text(), "0");
  EXPECT_EQ(f.Text4.text(), "15");
  s->scroll(f.Slider1, 100);
  EXPECT_EQ(f.Text2.text(), "6");
  EXPECT_EQ(f.Text4.text(), "-30");
  // A distance that is not wholly a number is refused, quoting it, never read as 2.5.
  f.Text5.setText("2.5m");
  s->expectMsgBox(
      "\"Write distance in M  @ which BM-SF are to be calculated\" holds \"2.5m\", which is no "
      "number: please write the distance in m.");
  s->pressKey(f.Text5, ui::vbKeyReturn);
  EXPECT_EQ(f.Text2.text(), "6");
  f.Text5.setText("2.5");
  s->pressKey(f.Text5, ui::vbKeyReturn);
  EXPECT_EQ(f.Text2.text(), "2.5");
  EXPECT_EQ(f.Text3.text(), "5");
  f.Text5.setText("7");  // beyond the member: only the distance shows
  s->pressKey(f.Text5, ui::vbKeyReturn);
  EXPECT_EQ(f.Text2.text(), "7");
  EXPECT_EQ(f.Text3.text(), "5");
}

// A member number that is no whole number ("1l", "1,0", "1.5") is refused, quoting it, where it
// is typed and by every diagram button, rather than blanking the pane without a word.
TEST_F(Viewer, AMemberNumberThatIsNoWholeNumberIsRefusedByName) {
  auto& f = open({simple(), simple()});
  const std::string named = "\"Write  member number whose BMD/SFD are to be viewed\" holds \"";
  const std::string want = "\", which is no whole number: please write a whole number from 1 to 1500.";
  for (const char* slip : {"1l", "1,0", "1.5"}) {
    s->expectMsgBox(named + slip + want);
    choose(f, slip);
    EXPECT_NO_THROW(s->verifyAllShown());
    EXPECT_FALSE(f.Command1.visible());
  }
  choose(f, "1");
  f.Text1.setText("1l");
  for (ui::CommandButton* b : {&f.Command1, &f.Command2}) {
    s->expectMsgBox(named + "1l" + want);
    s->click(*b);
    EXPECT_NO_THROW(s->verifyAllShown());
    EXPECT_TRUE(f.Picture1.displayList().empty());
  }
}

// A member number beyond the frame is told, not shown as an empty pane: at Enter, and at a
// diagram asked for after the number was changed without Enter.
TEST_F(Viewer, AMemberBeyondTheFrameIsToldNotDrawnBlank) {
  auto& f = open({simple(), simple()});
  const std::string beyond = "The frame analysed has no member 5: its last member is 2.";
  s->expectMsgBox(beyond);
  choose(f, "5");
  s->verifyAllShown();
  EXPECT_FALSE(f.Command1.visible() || f.Command2.visible() || f.Command4.visible());
  choose(f, "2");
  ASSERT_TRUE(f.Command1.visible());
  f.Text1.setText("5");  // changed, Enter not pressed
  s->expectMsgBox(beyond);
  s->click(f.Command1);
  s->verifyAllShown();
  EXPECT_TRUE(lines(f.Picture1, kBlue).empty());
}

TEST_F(Viewer, TheColumnViewDrawsTheDeflectedShape) {
  MemberResult col;
  col.L = 3, col.w = 10, col.A = 0.09, col.b = 300, col.E = 25000;
  auto& f = open({col});
  choose(f, "1");
  EXPECT_FALSE(f.Command11.enabled());  // never offered by the window
  f.Command11_Click();
  auto blue = lines(f.Picture1, kBlue);
  ASSERT_GE(blue.size(), 300u);
  EXPECT_NEAR(blue[149].x2, 2408.21, 0.01);  // x = 1.5: Y = 40.078126
  EXPECT_NEAR(blue[149].y2, 2348, 1e-6);
  EXPECT_NEAR(blue[299].x2, 2300, 0.01);  // x = 3: back on the axis
  EXPECT_NEAR(blue[299].y2, 1268, 1e-6);
  EXPECT_TRUE(f.Command5.visible());

  shared().memberDiagramRequest.cantileverMember = -1;
  s->expectMsgBox("THIS COMMAND IS NOT APPLICABLE TO CANTILEVER MEMBER");
  f.Command11_Click();
}

TEST_F(Viewer, SignConventionIsOneButtonAway) {
  auto& f = open({simple()});
  s->onModal("signconventionfrm", [](ui::Form& page) {
    EXPECT_EQ(page.caption(), " SIGN CONVENTION FOR S.F.D AND B.M.D");
    page.Unload();
  });
  s->click(f.Command12);
  EXPECT_EQ(f.activeControl(), &f.Text1);
}

}  // namespace
}  // namespace kvt
