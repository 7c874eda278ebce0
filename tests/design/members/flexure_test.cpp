// The flexure calculators: the rectangular section analysis with its moving sketch, the design
// graphs of the rectangular beam and the T-beam, and the tables they look up.
#include <gtest/gtest.h>

#include <string>

#include "app/suite.h"
#include "design/members/beam_graphs.h"
#include "design/core/flexure_tables.h"
#include "design/members/report_rows.h"
#include "design/members/singly_section.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::textLines;

double value(ui::TextBox& b) {
  return runtime::Val(b.text());
}

TEST(FlexureTables, CompressionSteelStressByCoverRatio) {
  struct Case {
    double fy, r, fsc;
  } cases[] = {{500, 0.1, 411.3},  {415, 0.03, 355.1},  {250, 0.12, 217.5},
               {415, 0.1, 351.9},  {415, 0.125, 347.15}, {500, 0.03, 423.9},
               {415, 50.0 / 450, 349.789},
               // Past the table, the design curve at the strain 0.0035 (1 - r / (xu,max / d)):
               // 0.0016737 for Fe 415, 0.0015813 for Fe 500, 0.0005356 (elastic) for Fe 250.
               {415, 0.25, 309.427}, {500, 0.25, 316.068}, {250, 0.45, 107.125}};
  for (const Case& c : cases)
    EXPECT_NEAR(*compressionSteelStress(c.fy, c.r), c.fsc, 0.0005) << c.fy << " " << c.r;
  EXPECT_FALSE(compressionSteelStress(460, 0.1));
  // Steel at or below the neutral axis at xu,max takes no compression.
  EXPECT_FALSE(compressionSteelStress(415, balancedDepthRatio(415)));
  EXPECT_FALSE(compressionSteelStress(250, 0.6));
  EXPECT_EQ(*limitingPercent(415, 15, false), 0.72);
  EXPECT_FALSE(limitingPercent(250, 15, false));
  EXPECT_EQ(*limitingPercent(250, 15), 1.32);
  EXPECT_FALSE(limitingPercent(415, 22));
  EXPECT_NEAR(designCurveStress(415, 0.00385), 360.8, 1e-9);
  EXPECT_NEAR(designCurveStress(415, 0.004), 415 / 1.15, 1e-9);
  EXPECT_NEAR(designCurveStress(500, 0.00417), 434.8, 1e-9);
  EXPECT_EQ(designCurveStress(415, -0.001), 0);
}

struct SinglyFixture : ::testing::Test {
  Suite s;
  SINGLYFRM& f = s.form<SINGLYFRM>("SINGLYFRM");
  SinglyFixture() { f.Show(); }
  void enterCase1(const char* pt) {
    const char* v[] = {"450", "230", pt, "415", "20"};
    for (int n = 1; n <= 5; ++n) f.Text(n).setText(v[n - 1]);
  }
};

TEST_F(SinglyFixture, UnderReinforcedSectionMovesTheSketch) {
  s->click(f.Option1);
  enterCase1("0.8");
  s->click(f.Command3);
  EXPECT_NEAR(value(f.Text(20)), 215.598, 0.0005);
  EXPECT_NEAR(value(f.Text(21)), 179.528, 0.0005);
  EXPECT_EQ(f.Text(6).text(), " .0025");
  EXPECT_NEAR(value(f.Text(14)), 112.2006, 0.00005);
  EXPECT_EQ(f.Text(22).text(), "8.94");
  EXPECT_NEAR(f.Line19.Y1(), 1246.0, 0.05);
  EXPECT_NEAR(f.Line56.Y1(), 1399.9, 0.05);
  EXPECT_NEAR(3120 - f.Line17(0).X2(), 477.9, 0.05);
  EXPECT_NEAR(f.Line27(0).Y1(), 798.6, 0.05);
  EXPECT_NEAR(f.Label10(1).top(), 798.6, 0.05);
  // The stress block: 71 red lines, the last along the compression face.
  int red = 0;
  for (const ui::DrawOp& op : f.displayList())
    if (op.color == ui::RGB(255, 0, 0)) ++red;
  EXPECT_EQ(red, 71);
}

TEST_F(SinglyFixture, OverReinforcedSectionLeavesNoOldMomentBehind) {
  s->click(f.Option1);
  enterCase1("0.8");
  s->click(f.Command3);
  double yA = f.Line19.Y1();
  enterCase1("1.2");
  s->expectMsgBox(
      "Please reduce the value of steel % as section is over reinforced or increase the depth or "
      "go for doubly reinforced section");
  s->click(f.Command3);
  EXPECT_EQ(f.Text(6).text(), " .0057");
  EXPECT_NEAR(value(f.Text(21)), 269.291, 0.0005);
  EXPECT_EQ(f.Text(14).text(), "");
  EXPECT_EQ(f.Line19.Y1(), yA);
  EXPECT_TRUE(f.displayList().empty());
  EXPECT_TRUE(f.Text(3).hasFocus());
}

TEST_F(SinglyFixture, BalancedDoublyReinforcedSection) {
  s->click(f.Option2);
  const std::pair<int, const char*> v[] = {{7, "450"}, {8, "230"}, {9, "415"},
                                           {10, "20"}, {11, "200"}, {13, "50"}};
  for (auto [n, t] : v) f.Text(n).setText(t);
  s->click(f.Command3);
  EXPECT_NEAR(value(f.Text(15)), 129.357, 0.0005);
  EXPECT_NEAR(value(f.Text(16)), 0.960736, 0.0000005);
  EXPECT_NEAR(value(f.Text(17)), 1483.513, 0.0005);
  EXPECT_NEAR(value(f.Text(18)), 340.849, 0.0005);
  EXPECT_NEAR(value(f.Text(19)), 518.141, 0.0005);
  EXPECT_EQ(f.Text(20).text(), f.Text(21).text());
  f.Text(11).setText("100");
  s->expectMsgBox(
      "As design moment is less then Mu-Limit no need to design the section as doubly "
      "reinforced");
  s->click(f.Command3);
  EXPECT_EQ(f.Text(17).text(), "");
  EXPECT_EQ(f.Text(19).text(), "");
  f.Text(11).setText("200");
  f.Text(9).setText("460");
  s->expectMsgBox(
      "The steel grade FY 460 is not in the table of this design, which holds 250, 415 and 500 "
      "N/mm2 only.");
  s->click(f.Command3);
  EXPECT_EQ(f.Text(19).text(), "");
}

TEST_F(SinglyFixture, NoCaseChosenAsksForOne) {
  s->expectMsgBox("Please select the option");
  s->click(f.Command3);
  s->click(f.Option1);
  s->expectAnyMsgBox();
  s->click(f.Option6);  // a note leaves the case as it was
  EXPECT_EQ(f.sectionCase, 1);
}

struct GraphCase {
  const char* inputs[5];
  size_t lines;
  const char* first;
  const char* last;
  double xuLim, ptLim, muLim;
};

TEST(BeamGraph, SweepTablesAndLimitsOfTwoSections) {
  const GraphCase cases[] = {
      {{"50", "230", "450", "415", "20"}, 199,
       "            3.99                  2.65                .02", nullptr, 191.6956, 0.961,
       102.229},
      // Past pt,lim mild steel has not yielded: its stress falls with its strain (2e5 x strain
      // below 217.5), so a depth balances at every step, to 3.98 %: x 480, strain 0.0035 (560 /
      // 480 - 1), fs 116.67, Mu = p fs (1 - 1.15 p fs / fck) B d^2 = 281.33 kN-m.
      {{"40", "300", "600", "250", "15"}, 199, nullptr,
       "          480.00                281.33               3.98", 296.088, 1.32, 210.694}};
  for (const GraphCase& c : cases) {
    Suite s;
    auto& f = s.form<BEAMGRAPHFRM>("BEAMGRAPHFRM");
    f.Show();
    for (int n = 1; n <= 5; ++n) f.Text(n).setText(c.inputs[n - 1]);
    for (int press = 0; press < 2; ++press) {  // a second press draws the same graph afresh
      s->click(f.Command1);
      auto l = textLines(f.RichTextBox1.text());
      ASSERT_EQ(l.size(), c.lines);
      if (c.first) {
        EXPECT_EQ(l[0], c.first);
      }
      if (c.last) {
        EXPECT_EQ(l.back(), c.last);
      }
      EXPECT_NEAR(value(f.Text(6)), c.xuLim, 0.0005);
      EXPECT_EQ(value(f.Text(7)), c.ptLim);
      EXPECT_NEAR(value(f.Text(8)), c.muLim, 0.0005);
      EXPECT_EQ(f.graph.pointCount, static_cast<int>(c.lines) + 1);
      EXPECT_EQ(f.displayList().size(), c.lines);
    }
  }
}

TEST(BeamGraph, LinesAroundTheLimitAndColours) {
  Suite s;
  auto& f = s.form<BEAMGRAPHFRM>("BEAMGRAPHFRM");
  f.Show();
  const char* v[] = {"50", "230", "450", "415", "20"};
  for (int n = 1; n <= 5; ++n) f.Text(n).setText(v[n - 1]);
  s->click(f.Command1);
  auto l = textLines(f.RichTextBox1.text());
  auto fields = [](const std::string& line) {
    return std::vector<double>{runtime::Val(line.substr(0, 16)), runtime::Val(line.substr(16, 22)),
                               runtime::Val(line.substr(38))};
  };
  EXPECT_EQ(fields(l[47]), (std::vector<double>{191.50, 102.14, 0.96}));
  EXPECT_EQ(fields(l[48]), (std::vector<double>{193.00, 103.49, 0.98}));
  EXPECT_EQ(fields(l[198]), (std::vector<double>{329.50, 144.34, 3.98}));
  EXPECT_EQ(f.displayList()[47].color, ui::RGB(0, 255, 0));
  EXPECT_EQ(f.displayList()[48].color, ui::RGB(255, 0, 0));
  // Grades outside the table are refused.
  f.Text(5).setText("22");
  s->expectMsgBox(
      "The table of limiting steel holds FY 250, 415 and 500 with FCK 15, 20, 25, 30, 35, 40, 45 "
      "and 50 only.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(7).text(), "");
}

// Past its limiting steel a mild-steel beam's bars stop yielding once xu passes 0.76 d: 2.5 %
// of Fe 250 in M15, 300 x 600 with d 560, balances at xu 448.5 mm with fs 174.1 N/mm2 and
// carries 272.8 kN-m, not the 298.5 of bars at 217.5 N/mm2.
TEST(BeamGraph, MildSteelPastTheLimitTakesItsStressFromTheStrain) {
  Suite s;
  auto& f = s.form<BEAMGRAPHFRM>("BEAMGRAPHFRM");
  f.Show();
  const char* v[] = {"40", "300", "600", "250", "15"};
  for (int n = 1; n <= 5; ++n) f.Text(n).setText(v[n - 1]);
  s->click(f.Command1);
  bool seen = false;
  for (const std::string& line : textLines(f.RichTextBox1.text()))
    if (runtime::Val(line.substr(38)) == 2.5) {
      seen = true;
      EXPECT_NEAR(runtime::Val(line.substr(0, 16)), 448.5, 2);
      EXPECT_NEAR(runtime::Val(line.substr(16, 22)), 272.8, 1.5);
    }
  EXPECT_TRUE(seen);
}

TEST(TBeam, LimitsAndSweepOfTheWorkedSections) {
  struct Case {
    const char* fy;
    const char* fck;
    double xuMax, ptLim, muLim;
  } cases[] = {{"415", "20", 215.55, 1.35625, 413.153},
               {"500", "25", 205.2, 1.36505, 504.422},
               {"250", "15", 238.95, 1.79435642633229, 0}};
  for (const Case& c : cases) {
    Suite s;
    auto& f = s.form<TBEAMFRM>("TBEAMFRM");
    f.Show();
    const char* v[] = {"1000", "100", "300", "400", "50", c.fy, c.fck};
    for (int n = 1; n <= 7; ++n) f.Text(n).setText(v[n - 1]);
    s->click(f.Command1);
    EXPECT_NEAR(value(f.Text(8)), c.xuMax, 1e-9);
    EXPECT_NEAR(value(f.Text(9)), c.ptLim, 0.000005);
    if (c.muLim) {
      EXPECT_NEAR(value(f.Text(10)), c.muLim, 0.0005);
    }
    if (std::string(c.fy) == "250") {
      // Past pt,lim mild steel has not yielded and its stress follows its strain: at 2.42 %,
      // x 351.5, strain 0.0035 (450 / 351.5 - 1), fs 196.2, T = 220000 fs p balances the web's
      // 0.362 fck bw x and the flange's 0.447 fck (bf - bw) Df: Mu 361.68 kN-m. Every step
      // balances, to 3.98 %.
      auto l = textLines(f.RichTextBox1.text());
      ASSERT_EQ(l.size(), 199u);
      EXPECT_EQ(l[120], "          351.50                361.68               2.42");
    }
    if (std::string(c.fy) == "415") {
      auto l = textLines(f.RichTextBox1.text());
      ASSERT_EQ(l.size(), 199u);
      EXPECT_EQ(l[0], "            2.00                  6.50                .02");
      EXPECT_NE(l[198].find("365.50"), std::string::npos);
      EXPECT_NE(l[198].find("486.85"), std::string::npos);
      EXPECT_NE(l[198].find("3.98"), std::string::npos);
      EXPECT_EQ(f.displayList()[66].color, ui::RGB(0, 255, 0));  // the point of 1.34 %
      EXPECT_EQ(f.displayList()[67].color, ui::RGB(255, 0, 0));
    }
  }
}

// A trial depth one 0.5 mm step past the balance of a wide flange's T is the depth sought: the
// balance moves by (1 + 0.447 x 0.15 (bf - bw) / (0.362 bw)) = 2.43 mm per mm of depth in the web,
// so a step can leap the +-0.5 mm band, and the sweep, starting each later step past D, ended at
// 1.44 %. bf 2000, Df 120, bw 230, Dw 480, D1 50, Fe 415, M20: at 1.46 % T = 350400 x 361.05 x
// 0.0146 = 1847074 N balances 0.362 x 20 x 230 x + 0.447 x 20 x 1770 (0.15 x + 78) at x = 151.73
// mm (yf 100.76, Mu 919.62 kN-m by hand); the sweep takes 152.00 mm, Mu 920.09, and runs to 3.98 %.
TEST(TBeam, AWideFlangeIsSweptToTheLastStep) {
  Suite s;
  auto& f = s.form<TBEAMFRM>("TBEAMFRM");
  f.Show();
  const char* v[] = {"2000", "120", "230", "480", "50", "415", "20"};
  for (int n = 1; n <= 7; ++n) f.Text(n).setText(v[n - 1]);
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(9)), 1.81664, 0.000005);
  auto l = textLines(f.RichTextBox1.text());
  ASSERT_EQ(l.size(), 199u);
  EXPECT_EQ(l[72], "          152.00                920.09               1.46");
  EXPECT_NE(l[198].find("3.98"), std::string::npos);
}

}  // namespace
}  // namespace kvt::members
