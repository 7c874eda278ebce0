// Collapse loads by yield lines: the moment of resistance of a strip, the four shapes on all
// edges with the table of trials, and the slabs on two or three edges with their
// over-reinforcement checks.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/suite.h"
#include "design/slabs/slab_calcs.h"
#include "design/slabs/yield_line.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::slabs {
namespace {

using kvt::testing::Suite;

double value(const ui::TextBox& b) { return runtime::Val(b.text()); }

TEST(YieldLine, MomentOfResistanceOfAStrip) {
  EXPECT_NEAR(neutralAxisDepth(415, 20, 335), 16.80, 0.005);
  EXPECT_NEAR(slabMomentOfResistance(415, 20, 130, 335), 14.878, 0.0005);
  EXPECT_NEAR(neutralAxisDepth(415, 20, 250), 12.54, 0.005);
  EXPECT_NEAR(slabMomentOfResistance(415, 20, 130, 250), 11.263, 0.0005);
  EXPECT_EQ(slabMomentOfResistance(415, 20, 130, 0), 0);
}

TEST(YieldLine, RegularShapesFromTheirMoments) {
  const YieldMoments ten{10, 10, 10, 10};
  EXPECT_NEAR(hexagonLoad(ten, 3), 17.778, 0.0005);
  EXPECT_NEAR(octagonLoad(ten, 3), 9.1507, 0.00005);
}

// The sides of a regular polygon lie at every angle in turn, so its panels work with the mean
// of the two ways' moments: steel lighter one way than the other is no stronger than the mean.
TEST(YieldLine, RegularShapesTakeTheMeanOfBothWays) {
  // Mx 4 + 4, My 10 + 10: a mean of 14 where the y steel alone gave 20.
  EXPECT_NEAR(hexagonLoad({4, 4, 10, 10}, 3), 17.778 * 14 / 20, 0.0005);
  EXPECT_NEAR(octagonLoad({10, 10, 4, 4}, 3), 9.1507 * 14 / 20, 0.00005);
  EXPECT_NEAR(hexagonLoad({0, 0, 10, 10}, 3), 17.778 / 2, 0.0005);
}

// A panel turning about a side at angle a to x does work (Mx sin2 a + My cos2 a) L / r: the
// rotation's two components each act over that side's projection. Isotropic triangles then
// collapse at 6 m / r2 about their meeting point, r its distance from every side.
TEST(YieldLine, TrianglesTakeBothProjectionsOfASlopingSide) {
  // D 150, cover 25, Fe415, M20, 393 mm2/m bottom each way, no top steel: m = 16.573 kN-m/m.
  const double m = slabMomentOfResistance(415, 20, 125, 393);
  ASSERT_NEAR(m, 16.573, 0.0005);
  const YieldMoments bottom{m, 0, m, 0};
  struct Case {
    const char* what;
    double w, expected;
  };
  const Case cases[] = {
      {"equilateral, side 4: 72 m / L2", equilateralTriangleLoad(bottom, 4), 74.58},
      {"equilateral, side 3, all moments 10", equilateralTriangleLoad({10, 10, 10, 10}, 3), 160.0},
      // Mx 20, My 10: sloping sides 0.25 x 10 + 0.75 x 20 = 17.5 each, base 10, r2 = 0.75.
      {"equilateral, side 3, Mx twice My", equilateralTriangleLoad({10, 10, 5, 5}, 3), 120.0},
      {"3-4-5 about its incentre: 6 m", rightTriangleLoad(bottom, 4, 3, 5, 1, 1), 99.44},
      // 20 x 4 + 10 x 3 + (16 x 20 + 9 x 10) / 5 = 192 over 2 of external work.
      {"3-4-5, Mx twice My", rightTriangleLoad({20, 0, 10, 0}, 4, 3, 5, 1, 1), 96.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.w, c.expected, 0.005) << c.what;
}

YLINEFRM& filled(Suite& s) {
  auto& f = s.form<YLINEFRM>("YLINEFRM");
  f.Show();
  const char* section[] = {"150", "20", "415", "20", "335", "335", "250", "250"};
  for (int n = 1; n <= 8; ++n) f.box(n).setText(section[n - 1]);
  return f;
}

TEST(YieldLine, RightTriangleAddsARowPerTrial) {
  Suite s;
  auto& f = filled(s);
  // No shape: nothing computed and no row.
  s->click(f.Command1);
  EXPECT_EQ(f.Text15.text(), "");
  s->click(f.Option1);
  const char* triangle[] = {"4", "3", "5", "1", "1"};
  for (int n = 9; n <= 13; ++n) f.box(n).setText(triangle[n - 9]);
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text15), 161.19, 0.005);
  EXPECT_EQ(f.RichTextBox1.text(),
            " X in M =  1.00  Y in M =  1.00  COLLAPSE LOAD KN/M2 =    161.19\r\n");
  f.Text12.setText("0.8");
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text().substr(66, 17), " X in M =   .80  ");
  s->click(f.Command3);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  // The other shapes add no row.
  s->click(f.Option2);
  f.Text14.setText("3");
  s->click(f.Command1);
  EXPECT_GT(value(f.Text15), 0);
  EXPECT_EQ(f.RichTextBox1.text(), "");
}

// The meeting point of the yield lines lies inside the triangle, X from L1 and Y from L2, when
// X / L2 + Y / L1 < 1: past the hypotenuse the panel on L3 turns the wrong way and the "load" is
// negative; on it the panel has no area. Neither enters the table the least load is read from.
// L1 3, L2 5: the hypotenuse is 5.831 M. At X = Y = 1 (section of 150 mm, Mx 2 x 14.878, My
// 2 x 11.263): t = (2 x 5 / 3 - 1) x 3 / 5.831 = 1.2005, WE = 0.5 + 0.8333 + 1.1667 = 2.5,
// WI = 89.271 + 112.634 + 118.712 = 320.617, w = 128.25.
TEST(YieldLine, RightTriangleRefusesAMeetingPointOutsideIt) {
  Suite s;
  auto& f = filled(s);
  s->click(f.Option1);
  auto trial = [&](const char* l3, const char* x, const char* y) {
    f.Text9.setText("3"), f.Text10.setText("5"), f.Text11.setText(l3);
    f.Text12.setText(x), f.Text13.setText(y);
    s->click(f.Command1);
  };
  trial("5.831", "1", "1");
  EXPECT_NEAR(value(f.Text15), 128.25, 0.005);
  const std::string row = f.RichTextBox1.text();
  ASSERT_EQ(row, " X in M =  1.00  Y in M =  1.00  COLLAPSE LOAD KN/M2 =    128.25\r\n");
  struct Case {
    const char *l3, *x, *y, *refusal;
  } const cases[] = {
      {"5.831", "4", "2.5",
       "The meeting point of the yield lines, X = 4 M and Y = 2.5 M, lies outside the triangle: "
       "X / L2 + Y / L1 = 1.633, where a point inside gives less than 1. Please give X and Y "
       "inside the triangle."},
      {"5.831", "2.5", "1.5",
       "The meeting point of the yield lines, X = 2.5 M and Y = 1.5 M, lies on the hypotenuse L3: "
       "X / L2 + Y / L1 = 1.000, where a point inside gives less than 1, and no panel turns about "
       "L3 there. Please give X and Y inside the triangle."},
      {"5", "1", "1",
       "\"L3  in  M\" 5 does not close the right-angled triangle of L1 = 3 M and L2 = 5 M: its "
       "hypotenuse is 5.831 M."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    s->expectMsgBox(c.refusal);
    trial(c.l3, c.x, c.y);
    EXPECT_EQ(f.Text15.text(), "");
    EXPECT_EQ(f.RichTextBox1.text(), row);
  }
  // The hypotenuse typed to its last place, or to the centimetre, closes the triangle; so does
  // one typed to the decimetre, 5.8 being 5.831 to its place, with the legs typed in whole metres
  // held to that place (its load does not take L3, which the legs fix). 5.7 and 5.9 are no such
  // rounding: |5.7 - 5.831| = 0.131 > 0.05 + (3 x 0.05 + 5 x 0.05) / 5.831 = 0.119.
  for (const char* l3 : {"5.83", "5.8309519", "5.8"}) {
    trial(l3, "1", "1");
    EXPECT_NEAR(value(f.Text15), 128.25, 0.01) << l3;
  }
  for (const char* l3 : {"5.7", "5.95"}) {
    s->expectMsgBox(std::string("\"L3  in  M\" ") + l3 +
                    " does not close the right-angled triangle of L1 = 3 M and L2 = 5 M: its "
                    "hypotenuse is 5.831 M.");
    trial(l3, "1", "1");
    EXPECT_EQ(f.Text15.text(), "");
  }
  s->verifyAllShown();
}

TEST(YieldLine, EnterMovesThroughTheBoxesOfTheShape) {
  Suite s;
  auto& f = filled(s);
  f.Text1.setFocus();
  s->expectMsgBox("please select the option");
  s->pressKey(f.Text1, ui::vbKeyReturn);
  s->click(f.Option1);
  s->pressKey(f.Text1, ui::vbKeyReturn);
  EXPECT_TRUE(f.Text2.hasFocus());
  s->pressKey(f.Text8, ui::vbKeyReturn);
  EXPECT_TRUE(f.Text9.hasFocus());
  s->click(f.Option3);
  s->pressKey(f.Text8, ui::vbKeyReturn);
  EXPECT_TRUE(f.Text14.hasFocus());
  f.Text4.setText("");
  s->pressKey(f.Text4, ui::vbKeyReturn);
  EXPECT_TRUE(f.Text4.hasFocus());
}

SLABONTWOTHREEEDGEFRM& edges(Suite& s) {
  auto& f = s.form<SLABONTWOTHREEEDGEFRM>("SLABONTWOTHREEEDGEFRM");
  f.Show();
  const char* v[] = {"415", "20", "99", "4", "3", "335", "250", "335", "250", "130"};
  for (int n = 1; n <= 10; ++n) f.box(n).setText(v[n - 1]);
  return f;
}

// Each condition's load is the least of its two mechanism families, each at its least: with
// no top steel condition 2 is condition 1, and with equal top and bottom steel it is twice it.
TEST(TwoOrThreeEdges, UltimateLoadOfEachCondition) {
  struct Case {
    ui::OptionButton SLABONTWOTHREEEDGEFRM::*option;
    std::array<const char*, 10> boxes;
    double wu;
  };
  using F = SLABONTWOTHREEEDGEFRM;
  const std::array<const char*, 10> small{"415", "20", "99", "4", "3", "335", "250", "335", "250", "130"};
  const std::array<const char*, 10> wide{"415", "25", "0", "3.6", "3", "393", "314", "393", "524", "120"};
  const std::array<const char*, 10> bare{"415", "25", "0", "3.6", "3", "393", "314", "", "", "120"};
  const Case cases[] = {{&F::Option1, small, 14.3625}, {&F::Option2, small, 28.7251},
                        {&F::Option1, wide, 18.3457}, {&F::Option2, wide, 39.9512},
                        {&F::Option2, bare, 18.3457}};
  for (const Case& c : cases) {
    Suite s;
    auto& f = s.form<F>("SLABONTWOTHREEEDGEFRM");
    f.Show();
    for (int n = 1; n <= 10; ++n) f.box(n).setText(c.boxes[n - 1]);
    s->click(f.*c.option);
    s->click(f.Command1);
    EXPECT_NEAR(value(f.Text11), c.wu, 0.00005) << f.Text4.text() << " " << (f.*c.option).caption();
  }
  // The mechanism factors of the first condition: corner lines reaching the free edge, and
  // lines meeting inside with one running on to it.
  Suite s;
  auto& f = edges(s);
  s->expectMsgBox("please select the option");
  s->click(f.Command1);
  s->click(f.Option1);
  s->click(f.Command1);
  EXPECT_NEAR(f.mechanisms.k1, 0.99767, 0.000005);
  EXPECT_NEAR(f.mechanisms.k2, 1.03592, 0.000005);
  f.Text1.setText("500");
  s->click(f.Command1);
  EXPECT_NEAR(f.xlim, 59.28, 1e-9);
  EXPECT_NEAR(value(f.Text11), 17.120, 0.0005);
}

// The mechanisms hold at any ratio of the spans, so the page claims no limit of Ly / Lx = 2 that
// nothing checks. Lx 3 m along the free edge, Mx+ = Mx- = 14.8785 and My+ = My- = 11.2634
// kN.m/m (335 and 250 mm2/m, d 130, M20, Fe 415): an own search of the deflections w = min(x,
// Lx - x, phi y) over phi gives at Ly = 9 m (ratio 3) 15.6330 kN/m2 on three simply supported
// edges and 31.2660 fixed, and at Ly = 0.75 m (ratio 0.25) 55.6816 and 134.8854; a long slab
// tends to the strip spanning Lx, 8 Mx+ / Lx2 = 13.2253 (16 Mx+ / Lx2 = 26.4506 fixed), and on
// two fixed edges to the cantilever from the fixed Ly edge, 2 Mx- / Lx2 = 3.3063.
TEST(TwoOrThreeEdges, EveryRatioOfTheSpansIsWorkedOut) {
  Suite s;
  auto& f = s.form<SLABONTWOTHREEEDGEFRM>("SLABONTWOTHREEEDGEFRM");
  f.Show();
  EXPECT_EQ(f.caption().find("<=2.0"), std::string::npos) << f.caption();
  EXPECT_NE(f.caption().find("ANY RATIO"), std::string::npos) << f.caption();
  struct Case {
    ui::OptionButton SLABONTWOTHREEEDGEFRM::*option;
    const char* ly;
    double wu, tolerance;
  };
  using F = SLABONTWOTHREEEDGEFRM;
  const Case cases[] = {{&F::Option1, "9", 15.6330, 0.00005},  {&F::Option2, "9", 31.2660, 0.00005},
                        {&F::Option1, "0.75", 55.6816, 0.00005}, {&F::Option2, "0.75", 134.8854, 0.00005}};
  const char* v[] = {"415", "20", "0", "3", "", "335", "250", "335", "250", "130"};
  for (int n = 1; n <= 10; ++n) f.box(n).setText(v[n - 1]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ly);
    f.Text5.setText(c.ly);
    s->click(f.*c.option);
    s->click(f.Command1);
    EXPECT_NEAR(value(f.Text11), c.wu, c.tolerance);
  }
  // Long slabs approach the strip and the cantilever from above.
  f.Text5.setText("60");
  const struct {
    ui::OptionButton F::*option;
    double limit;
  } limits[] = {{&F::Option1, 13.2253}, {&F::Option2, 26.4506}, {&F::Option3, 3.3063}};
  for (const auto& l : limits) {
    s->click(f.*l.option);
    s->click(f.Command1);
    EXPECT_GT(value(f.Text11), l.limit);
    EXPECT_LT(value(f.Text11), 1.1 * l.limit);
  }
}

// Fixed on two adjacent edges, the corner beyond the line joining their far ends has no support
// but the top steel along that line: a hogging line there, alone (6 (Mx-/Lx2 + My-/Ly2)) or with
// a sagging line from each end to the free edges, collapses below the single sagging line from
// the fixed corner (17.96 and 12.45 kN/m2 for the slabs below), and with no top steel at once.
TEST(TwoOrThreeEdges, TwoAdjacentFixedEdgesCarryTheFreeCornerByTheTopSteel) {
  struct Case {
    std::array<const char*, 10> boxes;
    double wu, tolerance;
  } const cases[] = {
      {{"415", "20", "99", "4", "3", "335", "250", "335", "250", "130"}, 11.1784, 0.00005},
      {{"415", "25", "0", "3.6", "3", "393", "314", "393", "524", "120"}, 16.2426, 0.00005},
      // Top steel one way only: the hogging line at the far ends, 6 Mx- / Lx2 = 7.4521, or a
      // mechanism very near it.
      {{"415", "25", "0", "3.6", "3", "393", "314", "393", "", "120"}, 7.4521, 0.0005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes[3]);
    Suite s;
    auto& f = s.form<SLABONTWOTHREEEDGEFRM>("SLABONTWOTHREEEDGEFRM");
    f.Show();
    for (int n = 1; n <= 10; ++n) f.box(n).setText(c.boxes[n - 1]);
    s->click(f.Option3);
    s->click(f.Command1);
    EXPECT_NEAR(value(f.Text11), c.wu, c.tolerance);
  }
  // Without top steel the corner falls about that line under any load.
  Suite s;
  auto& f = s.form<SLABONTWOTHREEEDGEFRM>("SLABONTWOTHREEEDGEFRM");
  f.Show();
  const char* bare[] = {"415", "25", "0", "3.6", "3", "393", "314", "", "", "120"};
  for (int n = 1; n <= 10; ++n) f.box(n).setText(bare[n - 1]);
  s->click(f.Option3);
  s->expectMsgBox(
      "With no top steel the corner beyond the line joining the far ends of the fixed edges turns "
      "about that line under any load: the slab carries none. Give AstX(-VE) and AstY(-VE).");
  s->click(f.Command1);
  EXPECT_EQ(f.Text11.text(), "0");
  s->verifyAllShown();
}

TEST(TwoOrThreeEdges, OverReinforcedSteelAndGradesWithoutALimitAreRefused) {
  Suite s;
  auto& f = edges(s);
  s->click(f.Option2);
  struct Refusal {
    int box;
    const char* text;
    const char* message;
  };
  const Refusal refusals[] = {
      {6, "1300", "THE SELECTED SECTION IS OVER-REINFORCED,INCREASE THE DEPTH OR REDUCE ASTXP"},
      {8, "1300", "THE SELECTED SECTION IS OVER-REINFORCED,INCREASE THE DEPTH OR REDUCE ASTXN"},
      {1, "450",
       "FY IN N/MM2 must be 250, 415 or 500: the limiting depth of the neutral axis is known "
       "for these grades only."}};
  for (const Refusal& r : refusals) {
    s->click(f.Command1);
    ASSERT_NE(f.Text11.text(), "");
    std::string kept = f.box(r.box).text();
    f.box(r.box).setText(r.text);
    s->expectMsgBox(r.message);
    s->click(f.Command1);
    EXPECT_EQ(f.Text11.text(), "");  // no load of the slab before beside the refusal
    f.box(r.box).setText(kept);
  }
  EXPECT_NEAR(f.xlim, 62.27, 0.005);
}

}  // namespace
}  // namespace kvt::slabs
