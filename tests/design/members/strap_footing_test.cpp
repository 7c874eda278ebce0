// The strap footing: the proposal as Y is typed, the worked footing slab and strap beam, and the
// mended cases (loads changed after the proposal, no bearing capacity, grades not held).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/suite.h"
#include "design/members/report_rows.h"
#include "design/members/strap_footing.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::rowValue;
using testing::textLines;



double value(STRAPFOOTFRM& f, int n) {
  return runtime::Val(f.Text(n).text());
}

// Boxes 1 to 12 as given, then Y (5 m unless given) typed, which proposes the sizes.
STRAPFOOTFRM& openWith(Suite& s, const std::vector<const char*>& data, const char* y = "5") {
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  for (int n = 1; n <= 12; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(13), y);
  return f;
}

STRAPFOOTFRM& openWorked(Suite& s) {
  return openWith(s, {"800", "0", "1200", "0", "200", "415", "20", "400", "400", "400", "400",
                      "0.2"});
}

// A2 = 1.1 x 1200 / 200 = 6.6 m2 gives footing 2 2.569 m square. At that breadth no footing 1
// centres the two on the resultant (U = 2 m from C2), so footing 1 grows from 0.4 m in steps of
// 0.05 m: 2.2 m takes by statics F1 = 3000 x 2 / (5.2 - 1.1) = 1463.41 kN and Q1 = 1463.41 / 1.5 /
// (2.2 x 2.569) + 300 / (5.652 + 6.600) = 197.10 kN/m2 (2.15 m gives 200.3), before the breadths
// grow.
void typeCentredSizes(STRAPFOOTFRM& f) {
  const std::pair<int, const char*> sizes[] = {{14, "1.28452325786651"},
                                               {15, "2.47149873111418"},
                                               {16, "2.71904651573303"},
                                               {17, "2.56904651573303"},
                                               {18, "2.71904651573303"}};
  for (auto [n, t] : sizes) f.Text(n).setText(t);
}

TEST(StrapFooting, TypingYProposesTheSizes) {
  Suite s;
  auto& f = openWorked(s);
  EXPECT_EQ(f.Text(23).text(), "1.5");
  EXPECT_EQ(f.Text(24).text(), "300");
  EXPECT_EQ(f.Text(25).text(), "3000");
  EXPECT_EQ(f.Text(26).text(), "2");
  EXPECT_NEAR(value(f, 16), 2.569, 0.0005);
  EXPECT_EQ(f.Text(16).text(), f.Text(18).text());
  EXPECT_NEAR(value(f, 17), 2.569, 0.0005);
  EXPECT_NEAR(value(f, 15), 2.2, 1e-9);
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

// Finish on the worked footing's sizes of the centring proposal: B 2.719, L1 2.4715, footing 2
// 2.569 long centred on C2.
TEST(StrapFooting, FinishDesignsTheSlabAndDeepensTheStrapBeam) {
  Suite s;
  auto& f = openWorked(s);
  typeCentredSizes(f);
  s->click(f.Command1);
  const std::string& slab = f.RichTextBox1.text();
  struct Row {
    const char* text;
    double value, tolerance;
  } slabRows[] = {
      // The proposal centres footing 1 for footing 2's first area, 0.056 m off the sizes it ends
      // with: by statics footing 1 takes 2 x 3000 / (5.2 - 2.472 / 2) = 1513.5 kN.
      {"Footing 1 carries F1 in KN (factored, from statics of the sizes) =", 1513.53, 0.005},
      {"The upward soil pressure below the footing, Q in KN/m2=", 172.04, 0.005},
      {"The net factored upward soil pressure below footing 1, Qn1 in KN/m2=", 225.22, 0.005},
      {"The net factored upward soil pressure below footing 2, Qn2 in KN/m2=", 212.80, 0.005},
      {"The net factored uniform upward soil pressure below the footing, Q in KN/m2=", 225.22,
       0.005},
      {"From one way shear criterion required D =", 502.00, 0.005},
      {"Design moment @ face of beam for slab design, M in KN-m/1m width =", 138.63, 0.005},
      {"Required overall depth D =", 298.47, 0.005},
      {"main steel required in slab of footing, Ast in mm2/1m width =", 1067.50, 0.005},
      {"distribution steel required in slab of footing, Ast-minimum in mm2/1m width =", 602.40,
       0.005}};
  for (const Row& r : slabRows) EXPECT_NEAR(rowValue(slab, r.text), r.value, r.tolerance) << r.text;
  EXPECT_NE(slab.find("provide ptslab =0.25\r\n"), std::string::npos);
  EXPECT_NEAR(value(f, 19), 502.00, 0.005);

  const std::string& beam = f.RichTextBox2.text();
  std::vector<std::string> l = textLines(beam);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "*****cantilever X does not exist*****");
  EXPECT_EQ(l[1], "");
  Row beamRows[] = {
      {"Design moment for cantilever Z in KN-m =", 340.28, 0.005},
      {"Tensile reinforcement area required for cantilever Z in mm2 =", 1144.44, 0.005},
      {"% of Tensile reinforcement required for cantilever Z =", 0.2628, 0.00005},
      // With the soil of the 0.2 m beyond C1, 225.22 x 2.719 x 0.2 = 122.48 kN: 1.5 x 800.
      {"Reaction at c.g of column C1 in KN = ", 1077.52, 0.005},
      {"Reaction at c.g of column C2 in KN = ", 1056.76, 0.005},
      {"Distance where shear force is zero in m from c.g of C1 =  ", 1.759, 0.0005},
      {"Maximum moment in beam in KN-m =  ", 935.72, 0.005},
      {"Required overall depth of beam in mm =", 921.06, 0.005},
      {"Tensile reinforcement area required for beam in mm2 =", 3589.23, 0.005},
      {"% of Tensile reinforcement required for beam =", 0.8241, 0.00005},
      {"Maximum shear force at the face of column for beam in KN =", 1077.52, 0.005},
      {"permissible shear stress of concrete Tc in N/mm2 =", 0.3669, 0.00005},
      {"*****c/c spacing of 2-legged 10mm dia. stirrups in beam at both support ends in mm =",
       53.80, 0.005},
      {"*****c/c spacing of 2-legged 12mm dia. stirrups in beam at both support ends in mm =",
       77.45, 0.005}};
  for (const Row& r : beamRows) EXPECT_NEAR(rowValue(beam, r.text), r.value, r.tolerance) << r.text;
  EXPECT_NEAR(value(f, 22), 0.97106, 0.00001);
  EXPECT_EQ(l.back(),
            "*****provide 2-legged stirrups (minimum shear reinforcement) in beam at midspan*****");
}

// The proposal grows the footings until the pressures Finish takes from statics of the sizes are
// within the S.B.C. P1 500 and P2 2000 kN 4 m apart on 200 kN/m2: footing 2 3.3166 m square for
// A2 = 11 m2; footing 1 centred on the resultant for that area is 0.8993 m long, both then at
// 205.61 kN/m2, so it grows first: at 1.35 m, U = 1.5 x 500 x 4 / 3750 = 0.8 m from C2 and footing 1's centre 4.2 -
// 0.675 = 3.525 m give F2 = 3750 (1 - 0.8 / 3.525) = 2898.94 kN factored and Q2 = 2898.94 / 1.5 /
// 11.0 + 375 / (4.4774 + 11.0) = 199.92 kN/m2 (1.30 m gives 200.55).
TEST(StrapFooting, TheProposedSizesPassTheSoilPressureCheckOfFinish) {
  struct Case {
    const char *p1, *p2, *y;
    double b1, l1, q;
  } cases[] = {
      {"800", "1200", "5", 2.56905, 2.2, 197.102},  // the worked footing
      {"500", "2000", "4", 3.31662, 1.35, 199.922},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p2);
    Suite s;
    auto& f = openWith(
        s, {c.p1, "0", c.p2, "0", "200", "415", "20", "400", "400", "400", "400", "0.2"}, c.y);
    EXPECT_NEAR(value(f, 16), c.b1, 0.00001);
    EXPECT_NEAR(value(f, 15), c.l1, 0.00001);
    s->click(f.Command1);
    const std::string& slab = f.RichTextBox1.text();
    EXPECT_NEAR(rowValue(slab, "The upward soil pressure below the footing, Q in KN/m2="), c.q,
                0.001);
    EXPECT_NE(slab.find("Q in KN/m2< sbc , so ok"), std::string::npos) << slab;
    EXPECT_NE(f.RichTextBox2.text(), "");
  }
}

// Sizes typed whose centroid lies 0.40 m from the resultant: each footing takes the pressure
// statics gives it, which carries the 2250 kN applied at C1, and the strap beam is deepened until
// its shear is within tau c,max.
TEST(StrapFooting, EachFootingTakesThePressureStaticsGivesItsSize) {
  Suite s;
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  const char* data[] = {"1500", "0", "1800", "0", "200", "415", "20", "400", "400", "400", "400",
                        "0.2"};
  for (int n = 1; n <= 12; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(13), "6");
  const std::pair<int, const char*> sizes[] = {{14, "1.575"}, {15, "3.25"}, {16, "4.5"},
                                               {17, "3.15"},  {18, "4.5"}};
  for (auto [n, t] : sizes) f.Text(n).setText(t);
  s->click(f.Command1);
  const std::string& slab = f.RichTextBox1.text();
  const double qn1 = rowValue(slab, "The net factored upward soil pressure below footing 1, Qn1 "
                                    "in KN/m2=");
  EXPECT_NEAR(qn1, 201.77, 0.005);
  EXPECT_NEAR(rowValue(slab, "The net factored upward soil pressure below footing 2, Qn2 in "
                             "KN/m2="),
              141.04, 0.005);
  EXPECT_NEAR(rowValue(slab, "The upward soil pressure below the footing, Q in KN/m2="), 151.70,
              0.005);
  EXPECT_NE(slab.find("The centroid of the two footings lies 0.404 m from the resultant of the "
                      "loads: each footing takes the pressure statics gives it\r\n"),
            std::string::npos)
      << slab;
  const std::string& beam = f.RichTextBox2.text();
  // C1 carries the span's reaction and the soil of the 0.2 m beyond it.
  EXPECT_NEAR(rowValue(beam, "Reaction at c.g of column C1 in KN = ") + qn1 * 4.5 * 0.2, 2250,
              0.01);
  EXPECT_NEAR(rowValue(beam, "Maximum moment in beam in KN-m =  "), 2337.9, 0.05);
  // The beam is deepened until its greatest shear, 2068.41 kN at C1, is within Tc,max of M20:
  // d = 2068.41e3 / (500 x 2.8) = 1477.4 mm, D = 75 + 1477.4 + 25 = 1577.4, and the page's
  // 50 mm more gives Tv = 2068.41e3 / (500 x 1527.4) = 2.708 N/mm2, with stirrups.
  EXPECT_NEAR(rowValue(beam, "Required overall depth of beam for Tv = V/(b d) within Tc,max "
                             "(IS 456 40.2.3) in mm ="),
              1577.44, 0.005);
  EXPECT_NEAR(value(f, 22), 1.62744, 0.00001);
  EXPECT_NE(beam.find("Nominal shear stress Tv = V/(b d) = 1.143 N/mm2 <= Tc,max = 2.8 N/mm2 of "
                      "M20 (IS 456 40.2.3): PASS\r\n*****c/c spacing of 2-legged 10mm dia. "
                      "stirrups in cantilever Z"),
            std::string::npos)
      << beam;
  EXPECT_NE(beam.find("Nominal shear stress Tv = V/(b d) = 2.708 N/mm2 <= Tc,max = 2.8 N/mm2 of "
                      "M20 (IS 456 40.2.3): PASS\r\n*****c/c spacing of 2-legged 10mm dia. "
                      "stirrups in beam at both support ends in mm ="),
            std::string::npos)
      << beam;
  EXPECT_EQ(beam.find("FAILS"), std::string::npos);
}

// Footings sized to the S.B.C exactly: 1000 kN on each column 4 m apart, footing 1 2.6 m long
// reaching 0.3 m beyond C1, footing 2 2.5 square centred on C2. Statics gives footing 1 2000 x 2
// / 3.0 = 1333.33 kN at service, and with the self weight 300 kN over both footings, a breadth B1
// from 200 A1^2 - 383.33 A1 - 8333.33 = 0 (A1 = 7.48406 m2, B1 = 2.87848 m): 200 kN/m2 to the
// rounding, which an S.B.C of 200 takes.
TEST(StrapFooting, AFootingExactlyAtTheSbcPasses) {
  Suite s;
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  const char* data[] = {"1000", "0", "1000", "0", "200", "415", "20", "400", "400", "400", "400",
                        "0.3"};
  for (int n = 1; n <= 12; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(13), "4");
  const std::pair<int, const char*> sizes[] = {
      {14, "1.25"}, {15, "2.6"}, {16, "2.87848346362343"}, {17, "2.5"}, {18, "2.5"}};
  for (auto [n, t] : sizes) f.Text(n).setText(t);
  s->click(f.Command1);
  const std::string& slab = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(slab, "The upward soil pressure below the footing, Q in KN/m2="), 200, 1e-9);
  EXPECT_NE(slab.find("Q in KN/m2< sbc , so ok"), std::string::npos) << slab;
  EXPECT_NE(f.Text(19).text(), "");
}

// Footings that overlap are one combined footing: their areas would be counted twice. Footing 1
// 3.2 m long from 0.3 m beyond C1 reaches 2.9 m towards C2, footing 2 3.5 m centred on C2 4 m
// away begins 2.25 m from C1.
TEST(StrapFooting, OverlappingFootingsAreRefused) {
  Suite s;
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  const char* data[] = {"1000", "0", "1000", "0", "200", "415", "20", "400", "400", "400", "400",
                        "0.3"};
  for (int n = 1; n <= 12; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(13), "4");
  const std::pair<int, const char*> sizes[] = {{14, "1.75"}, {15, "3.2"}, {16, "2.5"},
                                               {17, "3.5"},  {18, "3.5"}};
  for (auto [n, t] : sizes) f.Text(n).setText(t);
  s->expectMsgBox(
      "Footing 1 reaches 2.900 m from C1 towards C2 and footing 2 begins 2.250 m from C1: the two "
      "overlap by 0.650 m and are one combined footing. Shorten L1 or L2, or design the two "
      "columns on a combined footing.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(19).text(), "");
}

// Without a load on C2 the resultant stands at C1, beyond footing 1's centre: footing 2 would
// have to pull the strap down.
TEST(StrapFooting, AResultantOutsideTheFootingsCentresIsRefused) {
  Suite s;
  auto& f = openWorked(s);
  f.Text(3).setText("0");
  s->expectMsgBox(
      "The resultant of the loads lies 5.000 m from C2, outside the centres of the footings "
      "(0.000 and 4.100 m from C2): one footing would lift. Resize the footings.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(19).text(), "");
}

TEST(StrapFooting, FinishTakesTheResultantFromTheLoadsAsTheyStand) {
  Suite s;
  auto& f = openWorked(s);
  f.Text(1).setText("700");  // after the proposal
  s->click(f.Command1);
  EXPECT_EQ(f.Text(25).text(), "2850");
  const std::string& slab = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(slab, "Footing 1 carries F1 in KN (factored, from statics of the sizes) =") +
                  rowValue(slab, "Footing 2 carries F2 in KN (factored, from statics of the "
                                 "sizes) ="),
              2850, 1e-6);
}

// Loads no footing size can carry are named instead of growing the footings without end: no
// bearing capacity, or a resultant beyond C2 (U = (1.5 x 800 x 5 - 1.5 x 5000) / 3000 = -0.5 m),
// where footings centred on it would pull on the soil.
TEST(StrapFooting, ProposalWithoutBearingCapacitySaysSoInsteadOfGrowingForever) {
  struct Case {
    const char *mx1, *sbc, *why;
  } cases[] = {
      {"0", "-5", "\"S.B.C in KN/m2\" must be greater than 0."},
      {"-5000", "200",
       "the resultant of the loads lies -0.500 m from C2, not between C2 and the outer edge of "
       "footing 1: check the loads, the moments and the distances."},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
    f.Show();
    f.Text(1).setText("800");
    f.Text(2).setText(c.mx1);
    f.Text(3).setText("1200");
    f.Text(5).setText(c.sbc);
    s->type(f.Text(13), "5");
    EXPECT_EQ(f.RichTextBox1.text(), std::string("No sizes are proposed: ") + c.why + "\r\n");
    EXPECT_EQ(f.Text(15).text(), "");
  }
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

// The note and the sketch say what the page does: each footing takes its own uniform pressure
// from statics. The sketch draws a pressure block under each footing and none between them.
TEST(StrapFooting, TheNoteAndTheSketchSayEachFootingTakesItsOwnPressure) {
  Suite s;
  auto& f = s.form<STRAPFOOTFRM>("STRAPFOOTFRM");
  f.Show();
  std::string texts;
  std::vector<const ui::Line*> pressure;
  for (ui::Control* c : f.controls()) {
    if (c->kind() == ui::ControlKind::Label) texts += c->state().text + "\n";
    if (c->kind() != ui::ControlKind::Line) continue;
    const auto* l = static_cast<const ui::Line*>(c);
    if (l->borderColor() == ui::RGB(255, 0, 0) && l->Y1() >= 1900 && l->Y2() <= 2200 &&
        l->Y1() == l->Y2())
      pressure.push_back(l);
  }
  EXPECT_EQ(texts.find("EQUAL BELOW BOTH"), std::string::npos);
  EXPECT_EQ(texts.find("below both footings"), std::string::npos);
  EXPECT_NE(texts.find("2) THE UPWARD SOIL PRESSURE IS UNIFORM BELOW EACH FOOTING, EACH ITS OWN "
                       "FROM STATICS OF THE SIZES; THE REPORT SAYS WHEN THE TWO DIFFER.\n"),
            std::string::npos)
      << texts;
  // The beam sags at a column's inner face where the report designs bottom steel for it.
  EXPECT_NE(texts.find("3) THE TENSION IN BEAM BETWEEN COLUMN C1 AND C2 WILL BE AT TOP (AT BOTTOM "
                       "WHERE THE REPORT GIVES IT A SAGGING MOMENT AT A COLUMN), AND IN "
                       "CANTILEVER PROJECTION TENSION WILL BE AT BOTTOM.\n"),
            std::string::npos)
      << texts;
  EXPECT_NE(texts.find("\nUniform upward soil pressure below each footing, its own from "
                       "statics\n"),
            std::string::npos)
      << texts;
  // Footing 1 spans 7560 to 9120 and footing 2 12120 to 13920: a block's edges lie under one.
  ASSERT_EQ(pressure.size(), 4u);
  for (const ui::Line* l : pressure) {
    const double a = std::min(l->X1(), l->X2()), b = std::max(l->X1(), l->X2());
    EXPECT_TRUE((a >= 7560 && b <= 9120) || (a >= 12120 && b <= 13920)) << a << " " << b;
  }
}

// The strap beam takes the columns' moments as the pressures do. P1 800 with Mx1 200, P2 1200
// with Mx2 150 (anticlockwise), 400 mm columns, X 0.2, Y 5, sizes L1 2.735, B 6.333, L2 3.633
// centred on C2: statics gives F1 = 3000 x 2.175 / 3.8325 = 1702.54 and F2 1297.46 kN, line loads
// w1 = F1 / L1 = 622.50 and w2 = F2 / L2 = 357.13 kN/m. The beam from C1 (x = 0) carries 1200 kN
// and a couple of 1.5 x 200 = 300 kN-m at C1, 1800 kN and 225 kN-m at C2: the shear just inside C1
// is 1200 - 0.2 w1 = 1075.50 and inside C2 1800 - 1.8165 w2 = 1151.27 kN; it is nil at x = 1200 /
// w1 - 0.2 = 1.7277 m, where M = w1 (x + 0.2)^2 / 2 - 1200 x - 300 = -1216.62 kN-m, and the
// moment comes back to 0 at the far end of footing 2. Left of C2 the span sags: at C2's inner face
// (x = 4.8) M = +591.10 kN-m, more than cantilever Z's 466.60 at its face, and the bottom bars
// there take it: on b 500, d 986.23 (deepened for 1216.62), 1795.83 mm2. Before, the beam left the
// couples out: 1106.9 kN-m and 1180.50 / 1046.27 kN inside C1 / C2.
TEST(StrapFooting, TheStrapBeamTakesTheColumnsMoments) {
  Suite s;
  auto& f = openWith(s, {"800", "200", "1200", "150", "100", "415", "20", "400", "400", "400",
                         "400", "0.2"});
  const std::pair<int, const char*> sizes[] = {{14, "1.8165"}, {15, "2.735"}, {16, "6.333"},
                                               {17, "3.633"},  {18, "6.333"}};
  for (auto [n, t] : sizes) f.Text(n).setText(t);
  s->click(f.Command1);
  const std::string& slab = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(slab, "Footing 1 carries F1 in KN (factored, from statics of the sizes) ="),
              1702.544, 0.001);
  const std::string& beam = f.RichTextBox2.text();
  struct Row {
    const char* text;
    double value, tolerance;
  } rows[] = {
      {"Reaction at c.g of column C1 in KN = ", 1075.50, 0.005},
      {"Reaction at c.g of column C2 in KN = ", 1151.27, 0.005},
      {"Distance where shear force is zero in m from c.g of C1 =  ", 1.7277, 0.001},
      {"Maximum moment in beam in KN-m =  ", 1216.62, 0.01},
      {"Design moment for cantilever Z in KN-m =", 466.60, 0.005},
      {"Sagging moment in beam at the inner face of column C2 in KN-m (tension at bottom) =",
       591.10, 0.005},
      {"Bottom steel at column C2 for the beam's sagging moment, more than the cantilever's, in "
       "mm2 =",
       1795.83, 0.01},
      {"Maximum shear force at the face of column for beam in KN =", 1151.27, 0.005},
  };
  for (const Row& r : rows) EXPECT_NEAR(rowValue(beam, r.text), r.value, r.tolerance) << r.text;
  EXPECT_NE(beam.find("The columns' factored moments act on the beam as couples at their centres "
                      "(anticlockwise +): 300 KN-m at C1, 225 KN-m at C2\r\n"),
            std::string::npos)
      << beam;
  EXPECT_NEAR(value(f, 22), 1.08623, 0.00001);
  // C1's inner face hogs: no bottom steel line for it.
  EXPECT_EQ(beam.find("inner face of column C1"), std::string::npos);
}

// The slab's effective depth is its depth less the cover typed: the worked footing (the centred
// sizes) with cover 0.1 m has D = 427.00 + 100 = 527.00 mm from one-way shear and d = 427.00, so 0.25 % is 1067.50
// mm2/m (D - 75 took 1130.00).
TEST(StrapFooting, TheSlabTakesTheCoverTyped) {
  Suite s;
  auto& f = openWorked(s);
  typeCentredSizes(f);
  f.Text(20).setText("0.1");
  s->click(f.Command1);
  const std::string& slab = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(slab, "From one way shear criterion required D ="), 527.00, 0.005);
  EXPECT_NEAR(rowValue(slab, "main steel required in slab of footing, Ast in mm2/1m width ="),
              1067.50, 0.005);
}

// A heavy outer column: P1 1500, P2 600 kN 4 m apart on 150 kN/m2, columns 450 and 400 mm, X 0.5.
// The resultant stands U = 1.5 x 1500 x 4 / 3150 = 2.857 m from C2, so no footing 1 centres the
// two on it until they are 9.3 m broad: the breadths grew to 9.45 m with footing 1 1.45 m long and
// the slab 1.5 m deep. Footing 1 now grows first, from 0.725 m (X and half its column) in steps of
// 0.05 m: at B = 2.0976 + 18 x 0.15 = 4.7976 m, footing 1 3.075 m long takes by statics F1 = 3150
// x 2.857 / (4.5 - 3.075 / 2) = 3037.97 kN, Q1 = 3037.97 / 1.5 / (3.075 x 4.7976) + 315 / (14.753
// + 10.064) = 149.98 kN/m2 (3.025 m gives 151.20; at 4.65 m no length does better than 158.80),
// footing 2 2.0976 long 20.11, its inner edge 0.376 m clear of footing 1's. The slab: Qn1 =
// 205.93, a = (4.7976 - 0.55) / 2, d = 1000 a Qn1 / (Qn1 + 370) = 759.38, D = 834.38 mm.
TEST(StrapFooting, AHeavyOuterColumnLengthensFooting1BeforeTheBreadths) {
  Suite s;
  auto& f = openWith(s, {"1500", "0", "600", "0", "150", "500", "30", "450", "450", "400", "400",
                         "0.5"},
                     "4");
  EXPECT_NEAR(value(f, 16), 4.79762, 0.00001);  // B1
  EXPECT_EQ(f.Text(16).text(), f.Text(18).text());
  EXPECT_NEAR(value(f, 15), 3.075, 1e-9);  // L1
  EXPECT_NEAR(value(f, 17), 2.09762, 0.00001);
  // Footing 1's inner edge stops short of footing 2's.
  EXPECT_LE(value(f, 15) - 0.5, 4 - value(f, 17) / 2);
  s->click(f.Command1);
  const std::string& slab = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(slab, "The upward soil pressure below footing 1, Q1 in KN/m2="), 149.978,
              0.001);
  EXPECT_NEAR(rowValue(slab, "The upward soil pressure below footing 2, Q2 in KN/m2="), 20.114,
              0.001);
  EXPECT_NE(slab.find("Q in KN/m2< sbc , so ok"), std::string::npos) << slab;
  EXPECT_NEAR(rowValue(slab, "From one way shear criterion required D ="), 834.38, 0.005);
  EXPECT_NE(f.RichTextBox2.text(), "");
}

// The stirrups' steel works at most at 415 N/mm2 (IS 456 40.4), whatever the main bars' grade:
// the worked footing with Fe 500 spaces the beam's 2-legged 10 mm stirrups at 0.87 x 415 x 157 dB
// / (1000 Vus), with Vus = V - Tc b dB / 1000 from the rows printed.
TEST(StrapFooting, StirrupsTakeTheirSteelAtMost415) {
  Suite s;
  auto& f = openWorked(s);
  typeCentredSizes(f);
  f.Text(6).setText("500");
  s->click(f.Command1);
  const std::string& beam = f.RichTextBox2.text();
  const double b = 500, dB = 1000 * value(f, 22) - 100;
  const double v = rowValue(beam, "Maximum shear force at the face of column for beam in KN =");
  std::vector<double> tcs;
  for (const std::string& l : textLines(beam))
    if (l.rfind("permissible shear stress of concrete Tc in N/mm2 =", 0) == 0)
      tcs.push_back(runtime::Val(l.substr(50)));
  ASSERT_FALSE(tcs.empty());
  const double vus = v - tcs.back() * b * dB / 1000;
  const double s10 = std::min({0.87 * 415 * 157 * dB / (1000 * vus), 136.59 * 415 / (0.4 * b),
                               0.75 * dB, 300.0});
  EXPECT_NEAR(rowValue(beam, "*****c/c spacing of 2-legged 10mm dia. stirrups in beam at both "
                             "support ends in mm ="),
              s10, 1e-9);
  EXPECT_LT(s10, 0.87 * 500 * 157 * dB / (1000 * vus));
}

TEST(StrapFooting, StrapShearFollowsTheTableForLowSteel) {
  EXPECT_EQ(strapConcreteShear(20, 0), 0.28);
  EXPECT_EQ(strapConcreteShear(35, 0.15), 0.29);
  EXPECT_EQ(strapConcreteShear(40, 0.1), 0.3);
  EXPECT_NEAR(strapConcreteShear(20, 0.2786), 0.3761, 0.00005);
}

}  // namespace
}  // namespace kvt::members
