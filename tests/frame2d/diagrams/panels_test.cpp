// The result panel and the load view on the plane-frame editor and the design workspace: the
// frame, its sway and its whole-frame diagrams from the result files, and the load symbols,
// checked on the lines of the panels.
#include <gtest/gtest.h>

#include <cmath>

#include "frame2d/design_workspace.h"
#include "frame2d/plane_editor.h"
#include "result_files_fixture.h"

namespace kvt {
namespace {

using testing::MemberResult;
using testing::Suite;

constexpr ui::Color kRed = 255, kBlue = 0xFF0000;

struct Seg {
  double x1, y1, x2, y2;
};
std::vector<Seg> lines(const ui::PictureBox& p, ui::Color c) {
  std::vector<Seg> r;
  for (const ui::DrawOp& op : p.displayList())
    if (op.kind == ui::DrawOp::Kind::Line && op.color == c) r.push_back({op.x1, op.y1, op.x2, op.y2});
  return r;
}

// Member slot i from (x1, y1) to (x2, y2) in metres, between joints ip and tp.
void member(int i, double x1, double y1, double x2, double y2, double ip, double tp) {
  FrameModel2D& m = frameModel2D();
  m.memberX1(i) = x1 * 10000, m.memberY1(i) = y1 * 10000;
  m.memberX2(i) = x2 * 10000, m.memberY2(i) = y2 * 10000;
  m.setProjections(i);
  m.memberIp(i) = ip, m.memberTp(i) = tp;
}

class EditorPanels : public ::testing::Test {
 protected:
  Analisisfrm& editor(int members, const std::string& frameJoints = "0") {
    s.drive().makeFolder("C:\\KVT");
    auto& f = s.form<Analisisfrm>("Analisisfrm");
    f.Show();
    f.noofjointstxt.setText(std::to_string(members));
    f.membernotxt.setText(frameJoints);
    frameModel2D().memberCount = static_cast<Integer>(members);
    // As "Run Analysis" leaves them.
    f.Command5.setVisible(true);
    f.Command6.setVisible(true);
    return f;
  }
  Suite s;
};

TEST_F(EditorPanels, SwayDrawsTheFrameAndItsDisplacedShape) {
  // A portal: columns 1 (support 3 to joint 1) and 3 (support 4 to joint 2), beam 2.
  auto& f = editor(3, "2");
  member(0, 0, 0, 0, 3, 3, 1);
  member(1, 0, 3, 5, 3, 1, 2);
  member(2, 5, 0, 5, 3, 4, 2);
  // Joint 1 moves 1 mm to the right, joint 2 as much and 1 mm up.
  s.drive().write(R"(C:\KVT\DISPL.CVL)", "0,0\r\n1,.001\r\n2,0\r\n3,0\r\n4,.001\r\n5,.001\r\n");
  s->click(f.Command6);
  EXPECT_TRUE(f.Picture1.visible());
  EXPECT_TRUE(f.Command105.visible());
  const auto red = lines(f.Picture1, kRed), blue = lines(f.Picture1, kBlue);
  ASSERT_EQ(red.size(), 3u);
  ASSERT_EQ(blue.size(), 3u);
  EXPECT_DOUBLE_EQ(red[0].y2, 9480 - 30000 / 25.0);
  // Where the editor draws the column (x = 0 m at 360 twips), under its joint boxes.
  EXPECT_DOUBLE_EQ(red[0].x1 + f.Picture1.left(), 360);
  EXPECT_DOUBLE_EQ(blue[0].x1, red[0].x1);  // the support stays
  EXPECT_DOUBLE_EQ(blue[0].x2, red[0].x2 + 120);
  EXPECT_DOUBLE_EQ(blue[1].x2, red[1].x2 + 120);
  EXPECT_DOUBLE_EQ(blue[1].y2, red[1].y2 - 120);

  for (int press = 0; press < 3; ++press) s->click(f.Command10);
  EXPECT_NEAR(lines(f.Picture1, kBlue)[1].x2, lines(f.Picture1, kRed)[1].x2 + 1.3 * 120, 1e-9);
  s->click(f.Command102);  // the zoom scales what was grown, and the next press adds as before
  s->click(f.Command10);
  EXPECT_NEAR(f.sway.x2(1), (f.viewX2(1) / 1.1 + 1.3 * 120) * 1.1 + 12, 1e-9);
  s->click(f.Command7);
  EXPECT_FALSE(f.Picture1.visible());
  s->click(f.Command6);
  EXPECT_DOUBLE_EQ(lines(f.Picture1, kBlue)[1].x2, lines(f.Picture1, kRed)[1].x2 + 120);
  // Three moves right: the whole drawing 360 twips on, and no diagram left.
  const double before = f.viewX1(0);
  for (int press = 0; press < 3; ++press) s->click(f.Command8);
  EXPECT_DOUBLE_EQ(f.viewX1(0), before + 360);
}

TEST_F(EditorPanels, BendingMomentsOfTheWholeFrame) {
  auto& f = editor(3);
  member(0, 0, 0, 4, 0, 1, 2);  // level, left to right
  member(1, 6, 0, 6, 4, 3, 4);  // upright
  member(2, 9, 4, 9, 0, 5, 6);  // drawn downwards: its red line only
  MemberResult w;
  w.w = 10, w.L = 4;
  testing::writeResults(s, {w, w, w});
  s->click(f.Command6);
  s->click(f.Command105);
  const auto blue = lines(f.Picture1, kBlue);
  ASSERT_EQ(blue.size(), 2 * 303u);  // L = 4: 302 stations by repeated addition, and the close
  // Midspan of the level member: wL^2/8 = 20 kN-m below it, 120 units to the metre.
  const double X1 = f.viewX1(0), Y1 = f.viewY1(0), X2 = f.viewX2(0);
  EXPECT_NEAR(blue[151].y1 - Y1, 20 * (X2 - X1) / (120 * 4), 1e-2);  // panels take singles
  EXPECT_NEAR(blue[0].x2, X1 + (X2 - X1) / 300, 1e-3);  // plotted one step along
  EXPECT_NEAR(blue[302].x2, X2, 1e-3);
  // The upright member's moment lies to the right of it.
  EXPECT_GT(blue[303 + 151].x1, f.viewX1(1));
  EXPECT_EQ(lines(f.Picture1, kRed).size(), 3u);
  // A view button leaves only the frame and its sway.
  s->click(f.Command103);
  EXPECT_EQ(lines(f.Picture1, kBlue).size(), 3u);
}

TEST_F(EditorPanels, ShearAtATerminalPointLoadDiffersBetweenTheForms) {
  auto& f = editor(1);
  member(0, 0, 0, 6, 0, 1, 2);
  MemberResult p;
  p.P[0] = 20, p.a[0] = 6;
  testing::writeResults(s, {p});
  s->click(f.Command6);
  s->click(f.Command107);
  // The editor stops at L: 301 stations, V = 0 but at the last, where the reaction shows (-V is
  // drawn). The closing line goes back over the last step, so the list keeps it once.
  auto blue = lines(f.Picture1, kBlue);
  ASSERT_EQ(blue.size(), 301u);
  const double k = (f.viewX2(0) - f.viewX1(0)) / (120 * 6);
  EXPECT_NEAR(blue[299].y2, f.viewY1(0), 1e-6);
  EXPECT_NEAR(blue.back().y1, f.viewY1(0) - 20 * k, 1e-2);
  EXPECT_NEAR(blue.back().x2, f.viewX2(0), 1e-2);

  frameModel2D().membersRead = 1;
  auto& d = s.form<Designfrm>("Designfrm");
  d.Show();
  d.Command6.setVisible(true);
  s->click(d.Command6);
  s->click(d.Command106);
  blue = lines(d.Picture1, kBlue);
  ASSERT_EQ(blue.size(), 303u);  // the workspace walks one step past L
  EXPECT_NEAR(blue[300].y2, d.memberScreenY1(0), 1e-2);           // a hair short of L: 0
  EXPECT_NEAR(blue[301].y2, d.memberScreenY1(0) - 20 * k, 1e-2);  // V = -P beyond L
}

// The shear at the initial end, R1, by moments about the terminal end with the truncated
// thirds and sixths: the editor's shear diagram starts at -R1 (less a load standing at IP,
// which counts in R1 and is taken off at the first station).
TEST_F(EditorPanels, InitialShearOfEachLoadKind) {
  struct Case {
    const char* what;
    MemberResult r;
    double V0;
  };
  MemberResult ends, w, wa, wb, tri, p0;
  ends.M1 = 10, ends.M2 = 20;
  w.w = 10;
  wa.q1 = 12;
  wb.q2 = 12;
  tri.wt = 10, tri.c = 3;
  p0.P[0] = 6, p0.a[0] = 0;  // a load at 0 counts in R1 all the same
  const Case cases[] = {{"end moments", ends, -5},    {"uniform", w, 30},
                        {"varying from IP", wa, 23.976}, {"varying to TP", wb, 11.952},
                        {"triangle", tri, 15},        {"point load at IP", p0, 6 - 6}};
  auto& f = editor(1);
  member(0, 0, 0, 6, 0, 1, 2);
  s->click(f.Command6);
  for (const Case& c : cases) {
    testing::writeResults(s, {c.r});
    s->click(f.Command107);
    const auto blue = lines(f.Picture1, kBlue);
    const double k = (f.viewX2(0) - f.viewX1(0)) / (120 * 6);
    EXPECT_NEAR(blue[0].y2, f.viewY1(0) - c.V0 * k, 1e-2) << c.what;
  }
}

// Point loads in any slot order, one at 0 among them, each taken at its own distance: the whole
// frame's moment and shear outlines of a level 4 m member against simple-beam statics.
TEST_F(EditorPanels, PointLoadsCountAtTheirOwnDistanceInAnyOrder) {
  struct Case {
    const char* what;
    double P[5], a[5];
  };
  const Case cases[] = {
      {"later load first", {10, 20}, {3, 1}},         // M(2) = 15, not 35
      {"a load at 0 before another", {10, 20}, {0, 2}},  // M(3) = 10, not 60
      {"an empty slot between", {10, 0, 20}, {1, 0, 3}},
  };
  auto& f = editor(1);
  member(0, 0, 0, 4, 0, 1, 2);
  s->click(f.Command6);
  const double L = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemberResult r;
    r.L = L;
    double RA = 0;
    for (int j = 0; j < 5; ++j) r.P[j] = c.P[j], r.a[j] = c.a[j], RA += c.P[j] * (L - c.a[j]) / L;
    testing::writeResults(s, {r});
    const double X1 = f.viewX1(0), Y1 = f.viewY1(0), k = (f.viewX2(0) - X1) / (120 * L);
    for (bool moment : {true, false}) {
      s->click(moment ? f.Command105 : f.Command107);
      const auto blue = lines(f.Picture1, kBlue);
      ASSERT_GE(blue.size(), 301u);
      for (int i = 0; i < 300; ++i) {
        const double x = i * L / 300;  // the station that ends segment i
        double M = RA * x, V = RA;
        bool nearLoad = false;
        for (int j = 0; j < 5; ++j) {
          if (c.P[j] == 0) continue;
          if (c.a[j] < x) M -= c.P[j] * (x - c.a[j]), V -= c.P[j];
          nearLoad = nearLoad || std::abs(x - c.a[j]) < L / 300;
        }
        if (moment) {
          EXPECT_NEAR(blue[i].y2 - Y1, M * k, 1e-2) << x;
        } else if (!nearLoad) {
          EXPECT_NEAR(blue[i].y2 - Y1, -V * k, 1e-2) << x;  // the editor draws -V
        }
      }
    }
  }
}

TEST_F(EditorPanels, OneMemberNeverStopsTheDiagrams) {
  auto& f = editor(4);
  member(0, 0, 0, 4, 0, 1, 2);
  member(1, 4, 0, 4, 0, 2, 2);  // no length
  member(2, 4, 0, 8, 0, 2, 3);  // triangle peaking at its terminal end
  member(3, 8, 0, 12, 0, 3, 4);
  MemberResult w, t;
  w.w = 10, w.L = 4;
  t.wt = 10, t.c = 4, t.L = 4;
  testing::writeResults(s, {w, w, t, w});
  s->click(f.Command6);
  s->click(f.Command105);
  EXPECT_EQ(lines(f.Picture1, kBlue).size(), 3 * 303u);
  // The results list only two members: the rest keep their red lines alone.
  testing::writeResults(s, {w, w});
  s->click(f.Command105);
  EXPECT_EQ(lines(f.Picture1, kBlue).size(), 303u);
  EXPECT_EQ(lines(f.Picture1, kRed).size(), 4u);
}

TEST_F(EditorPanels, LoadCombinationsAndMissingResults) {
  auto& f = editor(1);
  member(0, 0, 0, 4, 0, 1, 2);
  s->click(f.Command6);
  s->click(f.Command105);  // no result files yet: the frame alone, no message
  EXPECT_EQ(lines(f.Picture1, kRed).size(), 1u);
  EXPECT_TRUE(lines(f.Picture1, kBlue).empty());
  MemberResult w;
  w.w = 10, w.L = 4;
  testing::writeResults(s, {w}, 3);
  s->expectMsgBox("This form is not applicable for various load combination");
  s->click(f.Command107);
  EXPECT_TRUE(lines(f.Picture1, kBlue).empty());
}

TEST_F(EditorPanels, TheLoadViewShowsTheFrameAtTheEditorsScale) {
  auto& f = editor(1);
  member(0, 0, 0, 0, 3, 3, 1);
  frameModel2D().memberUdl(0) = 10;
  s->click(f.Command16);
  EXPECT_TRUE(f.Picture2.visible());
  EXPECT_DOUBLE_EQ(f.Picture2.left(), 0);
  EXPECT_DOUBLE_EQ(f.Picture2.width(), 12135);
  EXPECT_DOUBLE_EQ(f.viewY2(0), 8280);
  s->click(f.Option3);
  EXPECT_EQ(lines(f.Picture2, 0xFFFF00).size(), 3 * 6u + 1);  // 1200 twips: n = 5
  s->click(f.Command111);  // a zoom clears the symbols
  EXPECT_TRUE(lines(f.Picture2, 0xFFFF00).empty());
  EXPECT_DOUBLE_EQ(f.viewX1(0), 396);
  s->mouseMove(f.Picture2, 0, 0, f.viewX1(0), (f.viewY1(0) + f.viewY2(0)) / 2);
  EXPECT_EQ(f.Text1.text(), "M1");
  EXPECT_EQ(lines(f.Picture2, 65280).size(), 1u);
  EXPECT_FLOAT_EQ(f.ATan3(3, 4), 0);
  // The editor's click hides the panel; a count that is no number is named and draws nothing.
  f.noofjointstxt.setText("");
  s->expectMsgBox(
      "\"No.of Member in Frame\" is empty: please write a whole number from 0 to 1501.");
  s->click(f.Option8);
  EXPECT_TRUE(lines(f.Picture2, kRed).empty());
}

TEST_F(EditorPanels, TheWorkspaceLoadViewFollowsItsOpenedFrame) {
  s.drive().makeFolder("C:\\KVT");
  member(0, 1, 0, 5, 0, 1, 2);
  FrameModel2D& m = frameModel2D();
  m.membersRead = 1;
  m.memberP1(0) = 5, m.memberP1Dist(0) = 2;
  auto& d = s.form<Designfrm>("Designfrm");
  d.Show();
  d.showcmd.setEnabled(true);  // as "Existing File" leaves it
  s->click(d.showcmd);
  s->click(d.Option4);
  const auto blue = lines(d.Picture2, kBlue);
  ASSERT_EQ(blue.size(), 3u);
  EXPECT_DOUBLE_EQ(blue[0].x1, 360 + (10000 + 20000) / 25.0);
  EXPECT_DOUBLE_EQ(blue[0].y2, 9480 - 400);
}

}  // namespace
}  // namespace kvt
