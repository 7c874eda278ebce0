// The eccentric footing: the slab and edge beam of the reference runs, and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "app/suite.h"
#include "design/members/eccentric_footing.h"
#include "design/members/report_rows.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::rowValue;
using testing::textLines;

ECCENTRICFRM& open(Suite& s) {
  auto& f = s.form<ECCENTRICFRM>("ECCENTRICFRM");
  f.Show();
  return f;
}

void enter(ECCENTRICFRM& f, const char* load) {
  const std::pair<int, const char*> values[] = {{2, load}, {3, "20"},  {4, "10"},  {5, "415"},
                                                {6, "20"}, {8, "0.3"}, {9, "0.3"}, {11, "2"},
                                                {12, "1.5"}};
  for (auto [n, t] : values) f.Text(n).setText(t);
}

double value(ECCENTRICFRM& f, int n) {
  return runtime::Val(f.Text(n).text());
}

bool hasLine(const std::string& report, const std::string& line) {
  return report.find(line + "\r\n") != std::string::npos;
}

TEST(EccentricFooting, OpensWithItsDefaults) {
  Suite s;
  auto& f = open(s);
  EXPECT_EQ(f.caption(), "DESIGN OF ECCENTRIC FOOTING(Such footing are not advisable)");
  EXPECT_EQ(f.Text(7).text(), "0.075");
  EXPECT_EQ(f.Text(10).text(), "1.5");
  EXPECT_EQ(f.Text(2).text(), "");
}

TEST(EccentricFooting, ReferenceRunDesignsSlabAndBeam) {
  Suite s;
  auto& f = open(s);
  enter(f, "200");
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_TRUE(hasLine(r, "Assumed width of footing in M =1.5"));
  EXPECT_TRUE(hasLine(r, "Minimum stress below footing in N/MM2 =0.03"));
  EXPECT_TRUE(hasLine(r, "Corner stress below footing in N/MM2 =0.05"));
  EXPECT_EQ(r.find("increase"), std::string::npos);  // no one-way or two-way trial
  EXPECT_TRUE(hasLine(r, "Actual two-way shear stress is < then permissible so depth + eff.cover =375"));
  EXPECT_TRUE(hasLine(r, "Total percent of steel along longer span in MM2 =0.12"));
  EXPECT_EQ(f.Text(14).text(), "375");
  EXPECT_EQ(f.Text(15).text(), "1500");
  EXPECT_EQ(f.Text(16).text(), "675");
  // The edge beam: three deepenings to 675, four-legged stirrups, four side-face bars.
  EXPECT_EQ(f.Text(13).text(), "675");
  EXPECT_TRUE(hasLine(r, "Torsion acting on beam in N-MM =70000000"));
  EXPECT_NE(r.find("Spacing of4-legged 12mm dia stirrups in MM =170.8"), std::string::npos);
  EXPECT_NEAR(value(f, 19), 170.8, 0.05);
  EXPECT_NEAR(value(f, 17), 1853.5, 0.05);
  EXPECT_NEAR(value(f, 18), 556.05, 0.005);
  EXPECT_TRUE(hasLine(r, "Provide 4-10mm dia. bar as side face bar, two on each face "));
}

// The stirrups' steel works at most at 415 N/mm2 whatever the main bars' grade: with Fe 500 the
// reference beam (T 7e7 N-mm, V 87833 N, b1 = 300 - 150, d1 = 675 - 150 mm) needs by IS 456
// 41.4.3 for two legs of 12 mm sv = 113.04 x 2 / (T / (b1 d1 0.87 x 415) + V / (2.5 d1 0.87 x
// 415)) = 85.40 mm, below 100, so four legs at 170.80 mm where 0.87 x 500 gave two at 102.89.
TEST(EccentricFooting, StirrupsTakeTheirSteelAtMost415) {
  Suite s;
  auto& f = open(s);
  enter(f, "200");
  f.Text(5).setText("500");
  s->click(f.Command1);
  EXPECT_NE(f.RichTextBox1.text().find("Spacing of4-legged 12mm dia stirrups in MM =170.8"),
            std::string::npos)
      << f.RichTextBox1.text();
  EXPECT_NEAR(value(f, 19), 170.80, 0.005);
}

TEST(EccentricFooting, HeavierLoadMakesOneOneWayTrial) {
  Suite s;
  auto& f = open(s);
  enter(f, "400");
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_TRUE(
      hasLine(r, "Actual one-way shear stress is > then permissible so increase steel% =0.25"));
  EXPECT_TRUE(
      hasLine(r, "Actual one-way shear stress is > then permissible so increase depth =400"));
  EXPECT_EQ(f.Text(14).text(), "475");
  EXPECT_EQ(f.Text(15).text(), "2000");
  EXPECT_EQ(f.Text(16).text(), "855");
}

// Once the one-way shear deepens the slab, each depth tried takes the steel bending needs there
// (at least 0.25 %), and Tc with it. S.B.C 100, P 700, Mx 10, fy 415, M30, cover 0.05, PL = PW =
// 0.4, L 2.5, B 3.2: Ms = 847.93 kN-m over L. At d 300 the bending steel is 1.265 %, Tc 0.717 <
// Tv 0.725; at d 400 R = Ms / (b d^2) = 2.120 N/mm2, pt = 0.5 fck/fy (1 - sqrt(1 - 4.6 R/fck)) =
// 0.645 %, Ast = 6449.7 mm2 by hand (6446.5 with the page's 4.598), Tc (Table 19 by its
// formula) 0.551 >= Tv = 543.67e3 / (2500 x 400) = 0.544. Before, 0.25 % at every trial took
// the slab to 600 with 3750 mm2, which resists 0.87 fy Ast d (1 - Ast fy/(b d fck)) = 784.3
// kN-m of the 847.93.
TEST(EccentricFooting, EachShearTrialTakesTheSteelBendingNeedsAtItsDepth) {
  Suite s;
  auto& f = open(s);
  const std::pair<int, const char*> values[] = {
      {1, "100"}, {2, "700"}, {3, "10"},   {4, "0"},   {5, "415"}, {6, "30"},
      {7, "0.05"}, {8, "0.4"}, {9, "0.4"}, {10, "1.5"}, {11, "2.5"}, {12, "3.2"}};
  for (auto [n, t] : values) f.Text(n).setText(t);
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  const double ms = rowValue(r, "Bending moment @ column face in N-MM =");
  EXPECT_NEAR(ms, 847.93e6, 0.01e6);
  EXPECT_NEAR(rowValue(r, "Actual one-way shear stress is > then permissible so increase steel% ="),
              0.64465, 0.00001);
  EXPECT_TRUE(
      hasLine(r, "Actual one-way shear stress is > then permissible so increase depth =400"));
  EXPECT_TRUE(hasLine(r, "Actual one-way shear stress is < then permissible so depth =400")) << r;
  const double ast = rowValue(r, "Total Bottom steel required along shorter span in MM2 =");
  EXPECT_NEAR(ast, 6446.54, 0.01);
  EXPECT_EQ(f.Text(14).text(), "450");
  EXPECT_NEAR(value(f, 15), 6446.54, 0.01);
  // The steel given carries the moment at the depth given.
  const double b = 2500, d = 400;
  EXPECT_GE(0.87 * 415 * ast * d * (1 - ast * 415 / (b * d * 30)), ms * 0.9999);
  EXPECT_NE(r.find("the greater of the steel the bending moment needs at that depth"),
            std::string::npos);
}

TEST(EccentricFooting, GradeOutsideTheTableAndZeroLoadAreRefused) {
  Suite s;
  auto& f = open(s);
  enter(f, "200");
  s->click(f.Command1);
  f.Text(5).setText("400");
  s->expectMsgBox(
      "The steel grade FY 400 is not in the table of this design, which holds 250, 415 and 500 "
      "N/mm2 only.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(17).text(), "");
  EXPECT_EQ(f.Text(12).text(), "1.5");  // an input stays as typed
  f.Text(5).setText("415");
  // The greatest pressure is worked at the column's edge: a negative moment is refused.
  f.Text(3).setText("-20");
  s->expectMsgBox("\"Factored Moment @ X-Axis in KN-M\" must not be negative.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(14).text(), "");
  f.Text(3).setText("20");
  f.Text(2).setText("");
  s->expectMsgBox("\"Factored Load in KN\" must not be 0 or empty.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(2).text(), "0");
  EXPECT_EQ(f.RichTextBox1.text(), "");
}

// The factored stress over the load factor is the service pressure the S.B.C is for.
TEST(EccentricFooting, TheSoilPressureIsComparedWithTheSbc) {
  struct Case {
    const char* sbc;
    const char* verdict;
  } cases[] = {
      {"150",
       "Max. soil pressure 287.037037037037 > S.B.C 150 KN/M2: FAILS, increase L and B until "
       "the pressure is within the S.B.C"},
      {"300", "Max. soil pressure 287.037037037037 <= S.B.C 300 KN/M2: PASS"},
      {"",
       "S.B.C is not given (0): the soil pressure is not checked; write the S.B.C in KN/M2 and "
       "calculate again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sbc);
    Suite s;
    auto& f = open(s);
    enter(f, "900");
    f.Text(1).setText(c.sbc);
    f.Text(3).setText("60");
    f.Text(4).setText("150");
    f.Text(12).setText("1.8");
    s->allowUnscriptedMsgBoxes(true);
    s->click(f.Command1);
    const std::vector<std::string> r = textLines(f.RichTextBox1.text());
    ASSERT_GE(r.size(), 9u);
    EXPECT_EQ(r[3], "Maximum stress below footing in N/MM2 =0.430555555555556");
    EXPECT_EQ(r[7],
              "Soil pressure at service load = max. stress x 1000 / load factor 1.5 = "
              "287.037037037037 KN/M2 (the footing's own weight is not in the load given)");
    EXPECT_EQ(r[8], c.verdict);
  }
}

// A load or a size below 0 has no footing: an uplift or a length of -2 m would give pressures
// below 0 that the S.B.C check passes.
TEST(EccentricFooting, ALoadOrASizeBelowZeroIsNamed) {
  const struct {
    int box;
    const char *text, *message;
  } cases[] = {{2, "-900", "\"Factored Load in KN\" must be greater than 0."},
               {11, "-2", "\"L in M\" must be greater than 0."},
               {9, "-0.3", "\"PW in M\" must be greater than 0."},
               // Refused before a line of the report, as every input is.
               {10, "0", "\"Assumed load factor\" must be greater than 0."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Suite s;
    auto& f = open(s);
    enter(f, "900");
    f.Text(1).setText("150");
    f.Text(c.box).setText(c.text);
    s->expectMsgBox(c.message);
    s->click(f.Command1);
    EXPECT_EQ(f.RichTextBox1.text(), "");
  }
}

// Beyond the middle third the soil takes no tension: the pressure rises to 2P / (3L (B/2 - ex))
// at the column's edge over 3 (B/2 - ex), and the slab and the beam are designed from it.
TEST(EccentricFooting, BeyondTheMiddleThirdTheSoilTakesNoTension) {
  Suite s;
  auto& f = open(s);
  enter(f, "400");
  f.Text(3).setText("240");  // ex = 600 mm > B/6 = 300 mm
  f.Text(4).setText("0");
  f.Text(8).setText("0.4");
  f.Text(9).setText("0.4");
  f.Text(12).setText("1.8");
  s->allowUnscriptedMsgBoxes(true);
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_TRUE(hasLine(r, "The resultant lies beyond the middle third (ex = 600 mm > B/6 = 300 "
                         "mm): the soil takes no tension, so the pressure is 2P/(3L(B/2 - ex)) "
                         "over 900 mm from the column's edge and nil beyond"))
      << r;
  EXPECT_NEAR(rowValue(r, "Maximum stress below footing in N/MM2 ="), 0.444444, 0.000001);
  EXPECT_EQ(rowValue(r, "Minimum stress below footing in N/MM2 ="), 0);
  EXPECT_NEAR(rowValue(r, "Stress @ column face in N/MM2 ="), 0.246914, 0.000001);
  // 0.2469 N/mm2 at the face falling to nil 500 mm beyond it: 20.6 kN-m over L = 2 m.
  EXPECT_NEAR(rowValue(r, "Bending moment @ column face in N-MM ="), 2.0576e7, 1e3);
  EXPECT_NEAR(rowValue(r, "Shear force @ column face in N ="), 1000 * 0.444444 * 800, 1);
}

// With a moment about Y beyond the middle third no simple pressure holds: refused, with what
// brings the resultant within. P 400, L 2 m, B 1.8 m: Mx 240 and My 40 give ex 600, ey 100 mm,
// 6 ex/B + 6 ey/L = 2.0 + 0.3, and B = 6 x 0.6 / (1 - 0.3) = 5.143 m would do; My 240 alone
// gives 6 ey/L = 1.8, which no B mends.
TEST(EccentricFooting, AMomentAboutYBeyondTheMiddleThirdIsRefused) {
  struct Case {
    const char *mx, *my, *message;
  } cases[] = {
      {"240", "40",
       "The resultant lies beyond the middle third with moments about both axes (6 ex/B + 6 ey/L "
       "= 2.300 > 1): part of the footing would lift and its soil pressure is not worked here. "
       "Increase L and B (with L 2 M, B at least 6 ex/(1 - 6 ey/L) = 5.143 M), or reduce the "
       "moments."},
      {"0", "240",
       "The resultant lies beyond the middle third along L (6 ey/L = 1.800 >= 1): part of the "
       "footing would lift and its soil pressure is not worked here. Increase L, or reduce the "
       "moment about Y."},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = open(s);
    enter(f, "400");
    f.Text(3).setText(c.mx);
    f.Text(4).setText(c.my);
    f.Text(12).setText("1.8");
    s->expectMsgBox(c.message);
    s->click(f.Command1);
    EXPECT_EQ(f.Text(14).text(), "");
    EXPECT_EQ(f.RichTextBox1.text().find("Bending moment"), std::string::npos);
  }
}

// The notes say what the page does: beyond the middle third it designs on the no-tension pressure
// with a moment about X alone and refuses a moment about Y; B is widened only for ex.
TEST(EccentricFooting, TheNotesSayWhatThePageDoes) {
  Suite s;
  auto& f = open(s);
  std::string notes;
  for (ui::Control* c : f.controls())
    if (c->kind() == ui::ControlKind::Label) notes += c->state().text + "\n";
  EXPECT_EQ(notes.find("It is must, that the resultant force falls in the middle third"),
            std::string::npos);
  EXPECT_EQ(notes.find("so selected that there is no uplift"), std::string::npos);
  EXPECT_NE(notes.find("NOTE:- With a moment about X alone the resultant force may fall outside "
                       "the middle third of the footing: the soil then takes no tension and the "
                       "design uses that pressure. With a moment about Y it must fall within, or "
                       "the design is refused.\n"),
            std::string::npos)
      << notes;
  EXPECT_NE(notes.find("Width \"B\" of the footing is widened, where needed, so that the "
                       "column's centre line takes ex; beyond the middle third part of the "
                       "footing lifts off the soil.\n"),
            std::string::npos)
      << notes;
}

TEST(EccentricFooting, WidthGrowsForALargeEccentricity) {
  Suite s;
  auto& f = open(s);
  enter(f, "200");
  f.Text(3).setText("200");  // ex = 1000 mm, beyond 500 (B - PW) = 600
  f.Text(4).setText("0");
  s->allowUnscriptedMsgBoxes(true);
  s->click(f.Command1);
  EXPECT_EQ(f.Text(12).text(), "2.3");
  EXPECT_TRUE(hasLine(f.RichTextBox1.text(), "Assumed width of footing in M =2.3"));
}

}  // namespace
}  // namespace kvt::members
