// The strap footing: the proposal as Y is typed, the worked footing slab and strap beam, and the
// mended cases (loads changed after the proposal, no bearing capacity, grades not held).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/suite.h"
#include "design/members/report_rows.h"
#include "design/members/strap_footing.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::rowValue;
using testing::textLines;



double value(STRAPFOOTFRM& f, int n) {
  return runtime::Val(f.Text(n).text());
}

// Boxes 1 to 12 as given, then Y = 5 m typed, which proposes the sizes.
STRAPFOOTFRM& openWith(Suite& s, const std::vector<const char*>& data) {
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  for (int n = 1; n <= 12; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(13), "5");
  return f;
}

STRAPFOOTFRM& openWorked(Suite& s) {
  return openWith(s, {"800", "0", "1200", "0", "200", "415", "20", "400", "400", "400", "400",
                      "0.2"});
}

TEST(StrapFooting, TypingYProposesTheSizes) {
  Suite s;
  auto& f = openWorked(s);
  EXPECT_EQ(f.Text(23).text(), "1.5");
  EXPECT_EQ(f.Text(24).text(), "300");
  EXPECT_EQ(f.Text(25).text(), "3000");
  EXPECT_EQ(f.Text(26).text(), "2");
  EXPECT_NEAR(value(f, 16), 2.719, 0.0005);
  EXPECT_EQ(f.Text(16).text(), f.Text(18).text());
  EXPECT_NEAR(value(f, 17), 2.569, 0.0005);
  EXPECT_NEAR(value(f, 15), 2.472, 0.001);
  EXPECT_NEAR(value(f, 14), 1.2845, 0.0001);
  EXPECT_EQ(f.Text(20).text(), "0.075");
  EXPECT_EQ(f.Text(21).text(), "0.5");
  EXPECT_NEAR(value(f, 22), 0.64845, 0.00001);
}

// On a rock of 5000 kN/m2 the loads' areas alone give footings smaller than what stands on them:
// footing 1 0.22 m long under a 400 mm column whose centre is X = 0.2 m from its outer edge, and
// both 0.48 m broad under a strap beam of 0.5 m. The proposal takes the columns and the beam.
TEST(StrapFooting, TheProposalTakesTheColumnsAndTheBeamOnAStrongSoil) {
  Suite s;
  auto& f = openWith(s, {"500", "0", "500", "0", "5000", "415", "20", "400", "400", "400", "400",
                         "0.2"});
  EXPECT_EQ(f.Text(21).text(), "0.5");
  EXPECT_GE(value(f, 16), 0.5);          // B1
  EXPECT_GE(value(f, 18), 0.5);          // B2
  EXPECT_GE(value(f, 15), 0.2 + 0.2);    // L1: X and half the column beyond C1
  EXPECT_GE(value(f, 17), 0.4);          // L2, its column centred
  EXPECT_NEAR(value(f, 14), value(f, 17) / 2, 1e-12);
}

TEST(StrapFooting, FinishDesignsTheSlabAndDeepensTheStrapBeam) {
  Suite s;
  auto& f = openWorked(s);
  s->click(f.Command1);
  const std::string& slab = f.RichTextBox1.text();
  struct Row {
    const char* text;
    double value, tolerance;
  } slabRows[] = {
      {"The upward soil pressure below the footing, Q in KN/m2=", 167.82, 0.005},
      {"The net factored uniform upward soil pressure below the footing, Q in KN/m2=", 218.89,
       0.005},
      {"From one way shear criterion required D =", 494.53, 0.005},
      {"Design moment @ face of beam for slab design, M in KN-m/1m width =", 134.73, 0.005},
      {"Required overall depth D =", 295.31, 0.005},
      {"main steel required in slab of footing, Ast in mm2/1m width =", 1048.83, 0.005},
      {"distribution steel required in slab of footing, Ast-minimum in mm2/1m width =", 593.44,
       0.005}};
  for (const Row& r : slabRows) EXPECT_NEAR(rowValue(slab, r.text), r.value, r.tolerance) << r.text;
  EXPECT_NE(slab.find("provide ptslab =0.25\r\n"), std::string::npos);
  EXPECT_NEAR(value(f, 19), 494.53, 0.005);

  const std::string& beam = f.RichTextBox2.text();
  std::vector<std::string> l = textLines(beam);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "*****cantilever X does not exist*****");
  EXPECT_EQ(l[1], "");
  Row beamRows[] = {
      {"Design moment for cantilever Z in KN-m =", 350.02, 0.005},
      {"Tensile reinforcement area required for cantilever Z in mm2 =", 1197.29, 0.005},
      {"% of Tensile reinforcement required for cantilever Z =", 0.2786, 0.00005},
      {"Reaction at c.g of column C1 in KN = ", 1047.22, 0.005},
      {"Reaction at c.g of column C2 in KN = ", 1069.23, 0.005},
      {"Distance where shear force is zero in m from c.g of C1 =  ", 1.759, 0.0005},
      {"Maximum moment in beam in KN-m =  ", 909.41, 0.005},
      {"Required overall depth of beam in mm =", 909.44, 0.005},
      {"Tensile reinforcement area required for beam in mm2 =", 3533.98, 0.005},
      {"% of Tensile reinforcement required for beam =", 0.8224, 0.00005},
      {"Maximum shear force at the face of column for beam in KN =", 1069.23, 0.005},
      {"permissible shear stress of concrete Tc in N/mm2 =", 0.3761, 0.00005},
      {"*****c/c spacing of 2-legged 10mm dia. stirrups in beam at both support ends in mm =",
       53.68, 0.005},
      {"*****c/c spacing of 2-legged 12mm dia. stirrups in beam at both support ends in mm =",
       77.27, 0.005}};
  for (const Row& r : beamRows) EXPECT_NEAR(rowValue(beam, r.text), r.value, r.tolerance) << r.text;
  EXPECT_NEAR(value(f, 22), 0.95944, 0.00001);
  EXPECT_EQ(l.back(),
            "*****provide 2-legged stirrups (minimum shear reinforcement) in beam at midspan*****");
}

TEST(StrapFooting, FinishTakesTheResultantFromTheLoadsAsTheyStand) {
  Suite s;
  auto& f = openWorked(s);
  f.Text(1).setText("700");  // after the proposal
  s->click(f.Command1);
  EXPECT_EQ(f.Text(25).text(), "2850");
  EXPECT_NEAR(rowValue(f.RichTextBox1.text(),
                       "The net factored uniform upward soil pressure below the footing, Q in "
                       "KN/m2="),
              2850 / (2.719 * 2.569 + 2.719 * 2.472), 0.05);
}

TEST(StrapFooting, ProposalWithoutBearingCapacitySaysSoInsteadOfGrowingForever) {
  Suite s;
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  f.Text(1).setText("800");
  f.Text(3).setText("1200");
  f.Text(5).setText("-5");
  s->type(f.Text(13), "5");
  EXPECT_EQ(f.RichTextBox1.text(),
            "No sizes are proposed: \"S.B.C in KN/m2\" must be greater than 0.\r\n");
  EXPECT_EQ(f.Text(15).text(), "");
}

TEST(StrapFooting, GradesOutsideTheTablesAreRefused) {
  struct Case {
    int box;
    const char* text;
    const char* message;
  } cases[] = {{6, "400",
                "The steel grade Fy 400 is not in the table of this design, which holds 250, 415 "
                "and 500 N/mm2 only."},
               {7, "15",
                "The concrete grade Fck 15 is not in the table of this design, which holds 20, "
                "25, 30, 35 and grades above 35 N/mm2 only."}};
  for (const Case& c : cases) {
    Suite s;
    auto& f = openWorked(s);
    f.Text(c.box).setText(c.text);
    s->expectMsgBox(c.message);
    s->click(f.Command1);
    EXPECT_EQ(f.RichTextBox1.text(), "");
  }
}

TEST(StrapFooting, StrapShearFollowsTheTableForLowSteel) {
  EXPECT_EQ(strapConcreteShear(20, 0), 0.28);
  EXPECT_EQ(strapConcreteShear(35, 0.15), 0.29);
  EXPECT_EQ(strapConcreteShear(40, 0.1), 0.3);
  EXPECT_NEAR(strapConcreteShear(20, 0.2786), 0.3761, 0.00005);
}

}  // namespace
}  // namespace kvt::members
