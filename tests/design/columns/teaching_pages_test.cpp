// The teaching pages: the concrete design curve with its resultant, the Pu against Ag graph with
// its read-out, and the stress block's force and lever against the neutral axis.
#include "design/columns/teaching_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "page_fixture.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;

TEST(TeachingPages, LimitStateCurveAndItsResultant) {
  Suite s;
  auto& f = s.form<LSMFRM>("LSMFRM");
  f.Show();
  EXPECT_FALSE(f.Label6.visible());
  s->expectMsgBox("PLEASE GIVE THE VALUE OF FCK");
  s->click(f.Command1);
  EXPECT_TRUE(f.Label6.visible());
  f.Text1.setText("20");
  s->click(f.Command1);
  const auto& ops = f.displayList();
  ASSERT_EQ(ops.size(), 70u + 2u + 3u);
  EXPECT_NEAR(ops[40].y1, 3367.2, 1e-6);  // strain 0.002 reaches 8.94
  EXPECT_NEAR(ops[40].x1, 12480, 1e-6);
  const ui::DrawOp& arrow = ops[72];
  EXPECT_EQ(arrow.color, ui::RGB(0, 255, 0));
  EXPECT_NEAR(arrow.x1, 12532.8, 1e-9);
  EXPECT_NEAR(arrow.y1, 3903.6, 1e-6);
  EXPECT_NEAR(arrow.y2, 2867.2, 1e-6);
  EXPECT_NEAR(f.Label6.top(), 2747.2, 1e-6);
  // A second drawing starts from strain 0 again.
  s->click(f.Command1);
  EXPECT_NEAR(f.displayList()[40].y1, 3367.2, 1e-6);
  s->expectMsgBox("Ultimate load is the maximum load that the structure can carry before faliure");
  s->click(f.Option3);
}

TEST(TeachingPages, AxialColumnGraphAndReadOut) {
  Suite s;
  auto& f = s.form<AXIALCOLUMNTHEORYFRM>("AXIALCOLUMNTHEORYFRM");
  f.Show();
  f.userMouseMove(0, 0, 8040, 4560);
  EXPECT_EQ(f.Text4.text(), "");  // nothing drawn yet
  f.Text1.setText("415");
  f.Text2.setText("20");
  f.Text3.setText("1");
  s->click(f.Command1);
  EXPECT_NEAR(f.pointPu[1] / f.pointAg[1], 10780.5, 1e-6);
  const auto& ops = f.displayList();
  ASSERT_EQ(ops.size(), 33u);  // segments from points up to 0.32 m2 (3449.76 kN)
  EXPECT_NEAR(ops.back().y2, 9360 - 3557.565 * 120 / 50, 0.01);
  f.userMouseMove(0, 0, 8040, 4560);
  EXPECT_EQ(f.Text4.text(), "0.4");
  EXPECT_EQ(f.Text5.text(), "2000");
  EXPECT_EQ(f.displayList().size(), 35u);
  f.userMouseMove(0, 0, 3000, 4560);
  EXPECT_EQ(f.Text4.text(), "");
}

TEST(TeachingPages, UniaxialCurvesOfTheStressBlock) {
  Suite s;
  auto& f = s.form<UNIAXIALCOLUMNFRM>("UNIAXIALCOLUMNFRM");
  f.Show();
  f.Text1.setText("500");
  f.Text3.setText("20");
  s->click(f.Command1);
  EXPECT_NEAR(f.pointForce[250], 1810, 1e-9);
  EXPECT_NEAR(f.pointLever[250], 0.208, 1e-12);
  EXPECT_NEAR(f.pointForce[501], 3624.5, 0.05);
  EXPECT_NEAR(f.pointLever[501], 0.41669, 0.000005);
  EXPECT_NEAR(f.pointForce[4000], 4465.15, 0.005);
  EXPECT_NEAR(f.pointLever[4000], 0.49961, 0.000005);
  const auto& ops = f.displayList();
  ASSERT_EQ(ops.size(), 8000u);
  EXPECT_NEAR(ops[249].y2, 9862.8, 1e-6);
  EXPECT_NEAR(ops[4000 + 249].y2, 8832, 1e-6);
}

}  // namespace
}  // namespace kvt
