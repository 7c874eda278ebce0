// Torsion: the closed-stirrup graph, the equivalent moment graphs and the torsional resistance
// of the four section types, against the worked values.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/suite.h"
#include "design/members/torsion.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;

double value(ui::TextBox& b) {
  return runtime::Val(b.text());
}

// The torsional resistance page with a rectangle Tu kN-m, D x b mm worked out.
TORSIONALFRM& rectangle(Suite& s, const char* tu, const char* D, const char* b) {
  auto& f = s.form<TORSIONALFRM>("TORSIONALFRM");
  f.Show();
  s->click(f.Option1);
  f.Text(1).setText(tu);
  f.Text(2).setText(D);
  f.Text(3).setText(b);
  s->click(f.Command1);
  return f;
}

TEST(ClosedStirrups, LineOfAreaAgainstSpacingAndItsLimits) {
  Suite s;
  auto& f = s.form<STIRRUPTORSIONFRM>("STIRRUPTORSIONFRM");
  f.Show();
  f.userMouseMove(0, 0, 9960, 6480);  // no graph yet
  EXPECT_EQ(f.Text(6).text(), "");
  const std::pair<int, const char*> v[] = {{1, "10"}, {2, "400"}, {3, "250"}, {4, "415"},
                                           {5, "50"}, {9, "40"},  {11, "20"}};
  for (auto [n, t] : v) f.Text(n).setText(t);
  s->click(f.Command1);
  EXPECT_NEAR(f.areaPoints[0], 0.41545, 0.00001);
  EXPECT_NEAR(f.areaPoints[299], 124.64, 0.005);
  EXPECT_NEAR(f.displayList().back().x2, 9055.6, 0.05);
  EXPECT_NEAR(value(f.Text(8)), 0.67827, 0.000005);
  EXPECT_EQ(f.Text(10).text(), "162.5");
  f.userMouseMove(0, 0, 9960, 6480);
  EXPECT_EQ(f.Text(6).text(), "200");
  EXPECT_EQ(f.Text(7).text(), "100");
  f.userMouseMove(0, 0, 7560, 8880);
  EXPECT_EQ(f.Text(6).text(), "0");
  f.userMouseMove(0, 0, 7559, 8880);
  EXPECT_EQ(f.Text(6).text(), "");
  const std::pair<const char*, const char*> limits[] = {{"100", "900"}, {"1000", "2000"}};
  const char* expected[] = {"100", "300"};
  for (int i = 0; i < 2; ++i) {
    f.Text(3).setText(limits[i].first);
    f.Text(2).setText(limits[i].second);
    s->click(f.Command1);
    EXPECT_EQ(f.Text(10).text(), expected[i]);
  }
  // A section past Tc,max gets no line of stirrups: 60 kN-m and 150 kN on 300 x 447.5 mm.
  const std::pair<int, const char*> heavy[] = {{1, "60"}, {2, "395"}, {3, "195"},
                                               {5, "150"}, {9, "52.5"}, {11, "25"}};
  for (auto [n, t] : heavy) f.Text(n).setText(t);
  s->expectMsgBox(
      "Tve = 3.501 N/mm2 > Tc,max = 3.1 N/mm2 of M25 (IS 456 40.2.3, 41.3.1): FAILS, no "
      "stirrups make the section safe; enlarge the section or use a higher grade of concrete");
  s->click(f.Command1);
  EXPECT_TRUE(f.displayList().empty());
  EXPECT_EQ(f.Text(10).text(), "");
  EXPECT_NEAR(value(f.Text(8)), 3.5009, 0.00005);
  f.userMouseMove(0, 0, 9960, 6480);
  EXPECT_EQ(f.Text(6).text(), "");
  f.Text(11).setText("40");
  s->click(f.Command1);
  EXPECT_NEAR(f.areaPoints[0], 2.5782, 0.00005);  // 157 mm2 at 60.9 mm
  f.Text(4).setText("");
  s->expectMsgBox("\"FY in N/mm2\" is empty: please write a value.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(8).text(), "");
  // A torsion emptied would draw the stirrups of shear alone as if the torsion were designed.
  f.Text(4).setText("415");
  f.Text(1).setText("");
  s->expectMsgBox("\"Design Torsional moment KN-M\" is empty: please write a value.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(10).text(), "");
}

TEST(EquivalentMoment, CurvesAndBothReadOuts) {
  Suite s;
  auto& f = s.form<TORTIONMOMENTFRM>("TORTIONMOMENTFRM");
  f.Show();
  const std::pair<int, const char*> v[] = {{1, "100"}, {2, "500"}, {3, "300"},
                                           {4, "415"}, {5, "20"},  {9, "50"}};
  for (auto [n, t] : v) f.Text(n).setText(t);
  s->click(f.Command1);
  EXPECT_NEAR(f.xuMax, 215.60, 0.005);
  EXPECT_NEAR(f.muLim / 1000000, 168.73, 0.005);
  EXPECT_NEAR(f.astLim, 1296.99, 0.005);
  EXPECT_NEAR(f.ptLim, 0.96074, 0.000005);
  EXPECT_EQ(f.resistancePoints, 95);
  EXPECT_NEAR(f.resistingMomentPoints[95], 167.30, 0.005);
  EXPECT_EQ(f.displayList().size(), 599u + 95u);
  f.userMouseMove(0, 0, 1440, 5000);
  EXPECT_EQ(f.Text(11).text(), "50");
  EXPECT_NEAR(value(f.Text(6)), 78.431, 0.0005);
  EXPECT_EQ(f.Text(8).text(), "");
  f.userMouseMove(0, 0, 2040, 5000);
  EXPECT_EQ(f.Text(11).text(), "100");
  EXPECT_NEAR(value(f.Text(6)), 156.86, 0.005);
  EXPECT_NEAR(value(f.Text(8)), 371.18, 0.005);
  f.userMouseMove(0, 0, 10320, 7680);
  EXPECT_EQ(f.Text(7).text(), "675");
  EXPECT_EQ(f.Text(10).text(), "150");
  EXPECT_EQ(f.Text(11).text(), "");
  f.userMouseMove(0, 0, 9120, 7680);  // the left edge of a frame is outside
  EXPECT_EQ(f.Text(7).text(), "");
}

TEST(TorsionalResistance, RectangleAndItsStirrups) {
  Suite s;
  auto& f = s.form<TORSIONALFRM>("TORSIONALFRM");
  f.Show();
  EXPECT_FALSE(f.Command3.enabled());
  s->expectMsgBox("PLEASE SELECT THE OPTION");
  s->type(f.Text(1), "1");
  f.Text(1).setText("");
  s->click(f.Option1);
  f.Text(1).setText("10");
  f.Text(2).setText("450");
  f.Text(3).setText("300");
  s->click(f.Command1);
  EXPECT_TRUE(f.Command3.enabled());
  EXPECT_EQ(f.Text(9).text(), "1");
  EXPECT_NEAR(value(f.Text(12)), 1.0700, 0.00005);
  EXPECT_EQ(f.Text(10).text(), "10");
  EXPECT_EQ(f.Text(11).text(), "0");
  EXPECT_NEAR(value(f.Text(13)), 53.333, 0.0005);
  EXPECT_NEAR(value(f.Text(24)), 14.706, 0.0005);
  const std::pair<int, const char*> v[] = {{17, "40"}, {18, "50"}, {19, "415"}, {20, "8"},
                                           {32, "16"}, {21, "0.5"}, {27, "20"}};
  for (auto [n, t] : v) f.Text(n).setText(t);
  s->click(f.Command3);
  // b1 = 300 - 80 - 16 and d1 = 450 - 80 - 16 between the corner bars' centres; Tve on the
  // depth to their centres, 450 - 40 - 8.
  EXPECT_NEAR(value(f.Text(22)), 186.07, 0.005);
  EXPECT_EQ(f.Text(23).text(), "0");
  EXPECT_NEAR(value(f.Text(25)), 0.85683, 0.000005);
  EXPECT_NEAR(value(f.Text(26)), 0.47847, 0.000005);
  EXPECT_EQ(f.Text(28).text(), "228");
  EXPECT_EQ(f.Text(29).text(), "151.5");
  EXPECT_EQ(f.Text(30).text(), "300");
  EXPECT_NEAR(value(f.Text(31)), 319.62, 0.005);
  f.Text(21).setText("3");
  s->click(f.Command3);
  EXPECT_NEAR(value(f.Text(26)), 0.82138, 0.000005);
  f.Text(27).setText("40");  // the concrete now takes the equivalent shear
  s->click(f.Command3);
  EXPECT_EQ(f.Text(31).text(), "-");
}

// The spacings are worked on the section the boxes show: a depth changed after CALCULATE is the
// depth the stirrups are spaced for, and its torsion figures are shown anew beside them, as a
// fresh page on that section gives them.
TEST(TorsionalResistance, SpacingIsWorkedOnTheSectionTheBoxesShow) {
  const std::pair<int, const char*> v[] = {{17, "40"}, {18, "50"}, {19, "415"}, {20, "8"},
                                           {32, "16"}, {21, "0.5"}, {27, "20"}};
  const int shown[] = {12, 15, 22, 23, 24, 25, 26, 28, 29, 30, 31};
  std::map<int, std::string> onTheDeeperSection;
  {
    Suite fresh;
    auto& g = rectangle(fresh, "10", "600", "300");
    for (auto [n, t] : v) g.Text(n).setText(t);
    fresh->click(g.Command3);
    for (int n : shown) onTheDeeperSection[n] = g.Text(n).text();
  }
  Suite s;
  auto& f = rectangle(s, "10", "450", "300");
  for (auto [n, t] : v) f.Text(n).setText(t);
  f.Text(2).setText("600");  // changed after CALCULATE
  s->click(f.Command3);
  for (int n : shown) EXPECT_EQ(f.Text(n).text(), onTheDeeperSection[n]) << n;
  EXPECT_NE(f.Text(22).text(), "186.07");
}

// 300 x 500, Tu 60, Vu 150, 2-legged 10 mm stirrups, 25 mm corner bars: Ve = 470 kN and Tve
// 3.50 N/mm2 on d 447.5, past Tc,max 3.1 of M25 but within 4.0 of M40, where the spacing is
// 60.9 mm on b1 195 and d1 395 (71.6 on the bars' faces).
TEST(TorsionalResistance, NoStirrupsPastTauCMaxAndTheCoreBetweenTheCornerBars) {
  struct Case {
    const char* fck;
    const char* failure;  // the message, or none
    double spacing;
  } cases[] = {
      {"25",
       "Tve = 3.501 N/mm2 > Tc,max = 3.1 N/mm2 of M25 (IS 456 40.2.3, 41.3.1): FAILS, no "
       "stirrups make the section safe; enlarge the section or use a higher grade of concrete",
       0},
      {"40", nullptr, 60.89},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fck);
    Suite s;
    auto& f = rectangle(s, "60", "500", "300");
    const std::pair<int, const char*> v[] = {{17, "40"}, {18, "150"}, {19, "415"}, {20, "10"},
                                             {32, "25"}, {21, "1"},   {27, c.fck}};
    for (auto [n, t] : v) f.Text(n).setText(t);
    if (c.failure) s->expectMsgBox(c.failure);
    s->click(f.Command3);
    EXPECT_NEAR(value(f.Text(25)), 3.5009, 0.00005);
    if (c.failure) {
      EXPECT_EQ(f.Text(22).text(), "FAILS");
      EXPECT_EQ(f.Text(31).text(), "");  // no spacing limit stands beside the failure
    } else {
      EXPECT_NEAR(value(f.Text(22)), c.spacing, 0.005);
    }
  }
}

// The stirrups carry the torsion and the shear whichever way they turn: Tu and Vu typed with a
// sign, as a diagram gives them at the far support, need the spacing of their sizes (60.9 mm on
// 300 x 500 with M40), and the closed-stirrup graph the same area (157 mm2 at 60.9 mm).
TEST(TorsionalResistance, TheSignsOfTuAndVuDoNotWidenTheStirrups) {
  const std::pair<const char*, const char*> signs[] = {{"60", "-150"}, {"-60", "150"}, {"-60", "-150"}};
  for (auto [tu, vu] : signs) {
    SCOPED_TRACE(std::string(tu) + " " + vu);
    Suite s;
    auto& f = rectangle(s, tu, "500", "300");
    const std::pair<int, const char*> v[] = {{17, "40"}, {18, vu},  {19, "415"}, {20, "10"},
                                             {32, "25"}, {21, "1"}, {27, "40"}};
    for (auto [n, t] : v) f.Text(n).setText(t);
    s->click(f.Command3);
    EXPECT_NEAR(value(f.Text(25)), 3.5009, 0.00005);
    EXPECT_NEAR(value(f.Text(22)), 60.89, 0.005);
  }
  Suite s;
  auto& g = s.form<STIRRUPTORSIONFRM>("STIRRUPTORSIONFRM");
  g.Show();
  const std::pair<int, const char*> heavy[] = {{1, "60"},  {2, "395"},  {3, "195"}, {4, "415"},
                                               {5, "-150"}, {9, "52.5"}, {11, "40"}};
  for (auto [n, t] : heavy) g.Text(n).setText(t);
  s->click(g.Command1);
  EXPECT_NEAR(g.areaPoints[0], 2.5782, 0.00005);
}

TEST(TorsionalResistance, FlangedSectionsShareTheTorsionByStiffness) {
  Suite s;
  auto& f = s.form<TORSIONALFRM>("TORSIONALFRM");
  f.Show();
  s->click(f.Option2);
  const char* v[] = {"10", "400", "120", "600", "300"};
  for (int n = 4; n <= 8; ++n) f.Text(n).setText(v[n - 4]);
  // The flange's legs too run between the corner bars: 2c and a 16 mm bar off each dimension.
  const std::pair<int, const char*> spacing[] = {{17, "40"}, {18, "50"}, {19, "415"}, {20, "8"},
                                                 {32, "16"}, {21, "0.5"}, {27, "20"}};
  for (auto [n, t] : spacing) f.Text(n).setText(t);
  struct Case {
    ui::OptionButton* option;
    double flange, flangeSpacing;
  } cases[] = {{&f.Option2, 0.39312, 647.83},
               {&f.Option3, 0.40921, 591.41},
               {&f.Option4, 0.36446, 835.72}};
  for (const Case& c : cases) {
    s->click(*c.option);
    s->click(f.Command1);
    EXPECT_NEAR(value(f.Text(11)), c.flange, 0.000005);
    s->click(f.Command3);
    EXPECT_NEAR(value(f.Text(22)), 264.91, 0.005);
    EXPECT_NEAR(value(f.Text(23)), c.flangeSpacing, 0.005);
  }
  s->click(f.Option2);
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(10)), 9.2138, 0.00005);
  EXPECT_NEAR(value(f.Text(12)), 0.51188, 0.000005);
  EXPECT_NEAR(value(f.Text(13)), 53.333, 0.0005);
  EXPECT_NEAR(value(f.Text(15)), 17.647, 0.0005);
  EXPECT_NEAR(value(f.Text(14)), 5.2416, 0.00005);
  EXPECT_NEAR(value(f.Text(16)), 0.30062, 0.000005);
  // A zero web width is named and no old result stands.
  f.Text(8).setText("0");
  s->expectMsgBox("\"WB in MM\" must be greater than 0.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(12).text(), "");
}

// An engineer who sizes a section to Tc,max exactly types figures whose quotient lands a bit
// above it in binary: 547.68 kN on 300 x 652 mm is 2.8 N/mm2 to the last digit, and M20 holds it.
TEST(TorsionalResistance, ASectionExactlyAtTauCMaxPasses) {
  // 300 x 700, cover 40 to the bars' faces, 16 mm corner bars: d = 652; Tu 30 (160 kN of
  // equivalent shear on b 300) and Vu 387.68: Ve = 547.68 kN; and 400 x 400, cover 50: d 342,
  // Tu 50 (200 kN) and Vu 224.08: 3.1 N/mm2 of M25.
  struct Case {
    const char *b, *D, *c, *tu, *vu, *fck;
  } cases[] = {{"300", "700", "40", "30", "387.68", "20"}, {"400", "400", "50", "50", "224.08", "25"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fck);
    Suite s;
    auto& f = rectangle(s, k.tu, k.D, k.b);
    const std::pair<int, const char*> v[] = {{17, k.c}, {18, k.vu}, {19, "415"}, {20, "10"},
                                             {32, "16"}, {21, "1"},  {27, k.fck}};
    for (auto [n, t] : v) f.Text(n).setText(t);
    s->click(f.Command3);
    EXPECT_GT(value(f.Text(22)), 0);
    s->verifyAllShown();
    // The closed-stirrup graph of the same section: B and d between the bars' centres, d1 to them.
    auto& g = s.form<STIRRUPTORSIONFRM>("STIRRUPTORSIONFRM");
    g.Show();
    const double toBars = runtime::Val(k.c) + 8;
    const std::pair<int, std::string> w[] = {
        {1, k.tu},
        {2, runtime::CStr(runtime::Val(k.D) - runtime::Val(k.c) - 8 - toBars)},
        {3, runtime::CStr(runtime::Val(k.b) - 2 * toBars)},
        {4, "415"},
        {5, k.vu},
        {9, runtime::CStr(toBars)},
        {11, k.fck}};
    for (const auto& [n, t] : w) g.Text(n).setText(t);
    s->click(g.Command1);
    EXPECT_FALSE(g.displayList().empty());
    EXPECT_NEAR(value(g.Text(8)), runtime::Val(k.fck) == 20 ? 2.8 : 3.1, 1e-9);
  }
}

}  // namespace
}  // namespace kvt::members
