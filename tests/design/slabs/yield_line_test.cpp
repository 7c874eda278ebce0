// Collapse loads by yield lines: the moment of resistance of a strip, the four shapes on all
// edges with the table of trials, and the slabs on two or three edges with their
// over-reinforcement checks.
#include <gtest/gtest.h>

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
  EXPECT_NEAR(equilateralTriangleLoad(ten, 3), 199.04, 0.005);
  // Only the y steel enters the hexagon.
  EXPECT_EQ(hexagonLoad({99, 0, 10, 10}, 3), hexagonLoad(ten, 3));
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
  EXPECT_NEAR(value(f.Text15), 186.61, 0.005);
  EXPECT_EQ(f.RichTextBox1.text(),
            " X in M =  1.00  Y in M =  1.00  COLLAPSE LOAD KN/M2 =    186.61\r\n");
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

TEST(TwoOrThreeEdges, UltimateLoadOfEachCondition) {
  struct Case {
    ui::OptionButton SLABONTWOTHREEEDGEFRM::*option;
    double k1, k2, wu;
  };
  const Case cases[] = {{&SLABONTWOTHREEEDGEFRM::Option1, 0.99767, 1.03592, 14.363},
                        {&SLABONTWOTHREEEDGEFRM::Option2, 0.37981, 0.25900, 39.174},
                        {&SLABONTWOTHREEEDGEFRM::Option3, 0.54161, 1.13677, 13.088}};
  for (const Case& c : cases) {
    Suite s;
    auto& f = edges(s);
    s->click(f.*c.option);
    s->click(f.Command1);
    EXPECT_NEAR(f.mechanisms.k1, c.k1, 0.000005);
    EXPECT_NEAR(f.mechanisms.k2, c.k2, 0.000005);
    EXPECT_NEAR(value(f.Text11), c.wu, 0.0005);
  }
  Suite s;
  auto& f = edges(s);
  s->expectMsgBox("please select the option");
  s->click(f.Command1);
  s->click(f.Option1);
  f.Text1.setText("500");
  s->click(f.Command1);
  EXPECT_NEAR(f.xlim, 59.28, 1e-9);
  EXPECT_NEAR(value(f.Text11), 17.120, 0.0005);
}

TEST(TwoOrThreeEdges, OverReinforcedSteelAndGradesWithoutALimitAreRefused) {
  Suite s;
  auto& f = edges(s);
  s->click(f.Option2);
  s->click(f.Command1);
  const std::string before = f.Text11.text();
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
    std::string kept = f.box(r.box).text();
    f.box(r.box).setText(r.text);
    s->expectMsgBox(r.message);
    s->click(f.Command1);
    EXPECT_EQ(f.Text11.text(), before);
    f.box(r.box).setText(kept);
  }
  EXPECT_NEAR(f.xlim, 62.27, 0.005);
}

}  // namespace
}  // namespace kvt::slabs
