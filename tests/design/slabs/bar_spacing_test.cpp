// The bar spacing graph of a slab strip: where each bar's curve begins, what is drawn, the
// read-out under the pointer and the one-way shear check.
#include <gtest/gtest.h>

#include <string>

#include "app/suite.h"
#include "design/slabs/bar_spacing.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::slabs {
namespace {

using kvt::testing::Suite;

SLABSPACINGFRM& calculated(Suite& s, const char* depth, const char* fy = "415") {
  auto& f = s.form<SLABSPACINGFRM>("SLABSPACINGFRM");
  f.Show();
  f.Text1.setText(depth);
  f.Text2.setText("20");
  f.Text3.setText(fy);
  f.Text4.setText("20");
  s->click(f.Command1);
  return f;
}

// The spacing of a bar's first point, 0 when the bar has no curve.
double firstSpacing(const SLABSPACINGFRM::Curve& c) {
  for (int i = 0; i < 400; ++i)
    if (c.spacing[i] > 0) return c.spacing[i];
  return 0;
}

TEST(BarSpacing, CurvesBeginWhereTheNeutralAxisIsWithinItsLimit) {
  Suite s;
  auto& f = calculated(s, "150");
  EXPECT_NEAR(f.curves[0].xuMax, 60.354, 1e-9);
  EXPECT_NEAR(f.curves[0].ast[0], 986.27, 0.005);
  EXPECT_NEAR(f.curves[0].mu[0] / 1e6, 37.54, 0.005);
  const double starts[] = {51, 66, 96, 173, 0, 0};  // 20 and 25 mm exceed D/8
  for (int b = 0; b < 6; ++b) EXPECT_EQ(firstSpacing(f.curves[b]), starts[b]) << b;
  const ui::DrawOp& first = f.displayList().front();
  EXPECT_EQ(first.color, ui::RGB(0, 0, 0));
  EXPECT_NEAR(first.x1, 3572.5, 0.05);
  EXPECT_DOUBLE_EQ(first.y1, 6384);
  EXPECT_TRUE(f.Command3.enabled());

  // Depth decides the bars: all six at 200, none at 63. A second CALCULATE draws over the first.
  std::size_t before = f.displayList().size();
  f.Text1.setText("200");
  s->click(f.Command1);
  for (int b = 0; b < 6; ++b) EXPECT_GT(firstSpacing(f.curves[b]), 0) << b;
  EXPECT_GT(f.displayList().size(), 2 * before);
  f.Text1.setText("63");
  s->click(f.Command1);
  for (int b = 0; b < 6; ++b) EXPECT_EQ(firstSpacing(f.curves[b]), 0) << b;
  s->click(f.Command2);
  EXPECT_TRUE(f.displayList().empty());
  EXPECT_FALSE(f.Command3.enabled());
}

TEST(BarSpacing, GradesWithoutALimitingDepthAreRefused) {
  Suite s;
  s->expectMsgBox(
      "FY in N/MM2 must be 250, 415 or 500: the limiting depth of the neutral axis is known for "
      "these grades only.");
  auto& f = calculated(s, "150", "450");
  EXPECT_TRUE(f.displayList().empty());
  EXPECT_FALSE(f.readOut);
  EXPECT_FALSE(f.Command3.enabled());
}

TEST(BarSpacing, ReadOutUnderThePointer) {
  Suite s;
  auto& f = calculated(s, "150");
  s->click(f.Option2);
  f.userMouseMove(0, 0, 1320, 0);
  EXPECT_EQ(f.Text5.text(), "0");
  EXPECT_EQ(f.Text6.text(), "450");
  EXPECT_EQ(f.Text8.text(), runtime::CStr(78.5 * 1000 / 450));
  EXPECT_EQ(f.Text7.text(), "");
  EXPECT_EQ(f.Text13.text(), "180");
  EXPECT_EQ(f.Text14.text(), "300");
  EXPECT_EQ(f.Text20.text(), "3660");
  f.userMouseMove(0, 0, 10920, 7200);
  EXPECT_EQ(f.Text5.text(), "160");
  EXPECT_EQ(f.Text6.text(), "0");
  f.userMouseMove(0, 0, 1319, 0);
  EXPECT_EQ(f.Text5.text(), "");
  EXPECT_EQ(f.Text13.text(), "");
  EXPECT_EQ(f.Text20.text(), "3660");
  // D - cover = 100 gives 3 x 92 = 276 mm.
  f.Text1.setText("120");
  s->click(f.Command1);
  f.userMouseMove(0, 0, 2000, 3000);
  EXPECT_EQ(f.Text14.text(), "276");
}

TEST(BarSpacing, OneWayShearCheck) {
  Suite s;
  auto& f = calculated(s, "150");
  s->click(f.Command3);
  EXPECT_TRUE(f.Frame1.visible());
  s->expectMsgBox("please select the dia. of the bar");
  s->click(f.Command4);
  s->click(f.Option2);
  f.Text15.setText("3");
  f.Text16.setText("12");
  f.Text17.setText("524");
  s->click(f.Command4);
  EXPECT_NEAR(f.pt, 0.4192, 1e-9);
  EXPECT_NEAR(f.tauC, 0.4457, 0.00005);
  EXPECT_NEAR(runtime::Val(f.Text18.text()), 0.5794, 0.00005);
  EXPECT_EQ(f.Text19.text(), "0.132");
  // A depth typed after the graph was drawn is not checked on the graph's depth without a word:
  // the graph and its steel belong to D 150, so the page asks for CALCULATE first.
  f.Text1.setText("200");
  s->expectMsgBox("The graph is drawn for D 150 MM, cover 20 MM and FCK 20 N/MM2, where the boxes "
                  "now hold D 200 MM, cover 20 MM and FCK 20 N/MM2: press CALCULATE to draw it "
                  "for the section the boxes show and read the steel from it.");
  s->click(f.Command4);
  EXPECT_EQ(f.Text18.text(), "");
  EXPECT_EQ(f.Text19.text(), "");
  // The depth factor of solid slabs.
  const std::pair<const char*, double> factors[] = {
      {"150", 1.3}, {"200", 1.2}, {"300", 1.0}, {"350", 1.0}};
  for (auto [depth, k] : factors) {
    f.Text1.setText(depth);
    s->click(f.Command1);
    s->click(f.Command3);
    s->click(f.Command4);
    EXPECT_NEAR(f.depthFactor, k, 1e-12) << depth;
  }
  s->verifyAllShown();
}

}  // namespace
}  // namespace kvt::slabs
