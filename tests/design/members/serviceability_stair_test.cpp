// Effective moment of inertia, crack width and the folded staircase against their worked
// values, with the mended ends: Ieff within Igross, grades not held, the shear loop that no
// steel can satisfy.
#include <gtest/gtest.h>

#include <string>

#include "app/suite.h"
#include "design/members/folded_stair.h"
#include "design/members/report_rows.h"
#include "design/members/serviceability.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::rowValue;
using testing::textLines;

double value(ui::TextBox& b) {
  return runtime::Val(b.text());
}

TEST(EffectiveI, RectangularSectionAboveIcr) {
  Suite s;
  auto& f = s.form<EFFECTIVEIFRM>("EFFECTIVEIFRM");
  f.Show();
  s->expectMsgBox("Please select the type of option");
  s->click(f.Command1);
  s->click(f.Option1);
  EXPECT_TRUE(f.Text(5).locked());
  const std::pair<int, const char*> v[] = {{1, "500"}, {2, "300"}, {3, "50"},   {4, "50"},
                                           {12, "25"}, {13, "100"}, {14, "1500"}, {15, "0"}};
  for (auto [n, t] : v) f.Text(n).setText(t);
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  auto l = textLines(r);
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0], "CALCULATION OF I-EFFECTIVE FOR A RECTANGULAR SECTION");
  EXPECT_EQ(l[4], "(M = ES/EC) = 8");
  EXPECT_EQ(l[8], "(WEB WIDTH/FLANGE WIDTH) IN MM = 1");
  EXPECT_EQ(rowValue(r, "MI OF THE GROSS SECTION IN MM4 = "), 3.125e9);
  EXPECT_EQ(rowValue(r, "MCR = ((FCR * I) / YT) IN N-MM = "), 4.375e7);
  EXPECT_NEAR(rowValue(r, "DISTANCE OF N.A FROM TOP IN MM = "), 153.907, 0.0005);
  EXPECT_NEAR(rowValue(r, "LEVER ARM Z IN MM = "), 398.698, 0.0005);
  EXPECT_NEAR(rowValue(r, "MI OF CRACKED SECTION ICR IN MM4 = "), 1.41662e9, 5e4);
  EXPECT_NEAR(rowValue(r, "I-EFFECTIVE IN MM4 = "), 1.49915e9, 5e4);
  EXPECT_EQ(l.back(), "NOTE:- IF MOMENT < MCR THEN UNCRACKED SECTION");
  // A steel grade typed enters no figure of the section, and the report says so.
  f.Text(11).setText("415");
  s->click(f.Command1);
  l = textLines(f.RichTextBox1.text());
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(l.back(), "NOTE:- FY 415 N/MM2 TAKES NO PART: THE CRACKED SECTION DEPENDS ON M = ES/EC, "
                      "NOT ON THE STEEL GRADE");
  // A moment below the cracking moment: Ieff is held to Igross.
  f.Text(13).setText("30");
  s->click(f.Command1);
  EXPECT_EQ(rowValue(f.RichTextBox1.text(), "I-EFFECTIVE > IGROSS SO = "), 3.125e9);
  EXPECT_EQ(f.ieff, 3.125e9);
}

TEST(EffectiveI, TSectionBelowIcrTakesIcr) {
  Suite s;
  auto& f = s.form<EFFECTIVEIFRM>("EFFECTIVEIFRM");
  f.Show();
  s->click(f.Option2);
  const std::pair<int, const char*> v[] = {{5, "600"},  {6, "100"},  {7, "500"},   {8, "250"},
                                           {9, "50"},   {10, "40"},  {12, "25"},   {13, "300"},
                                           {14, "4000"}, {15, "800"}};
  for (auto [n, t] : v) f.Text(n).setText(t);
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(r, "DIST. OF C.G FROM TOP IN MM = "), 252.703, 0.0005);
  EXPECT_NEAR(rowValue(r, "MI OF THE GROSS SECTION IN MM4 = "), 6.30282e9, 5e4);
  EXPECT_NEAR(rowValue(r, "MCR = ((FCR * I) / YT) IN N-MM = "), 6.35186e7, 50);
  EXPECT_NEAR(rowValue(r, "DISTANCE OF N.A FROM TOP IN MM = "), 200.440, 0.0005);
  EXPECT_NEAR(rowValue(r, "I-EFFECTIVE IN MM4 = "), 4.82008e9, 5e4);
  EXPECT_NEAR(rowValue(r, "I-EFFECTIVE < ICR SO = "), 5.54667e9, 5e4);
  EXPECT_NEAR(rowValue(r, "(WEB WIDTH/FLANGE WIDTH) IN MM = "), 250.0 / 600, 1e-12);
  // A key in the first box with no type chosen is refused.
  s->click(f.Option3);
  f.Text(5).setText("600");
  s->expectMsgBox("Please select the type of option");
  s->type(f.Text(5), "7");
  EXPECT_EQ(f.Text(5).text(), "");
}

// A T-section whose axis lies in the flange is a rectangle of the flange width down to it: the
// flanged equation, which takes the whole flange depth in compression, put it at 97.267 mm. FB
// 1200, FD 150, WD 550, WB 250, D1 50, D11 50, M25 (m 8), Ast 1000, Asc 200, d 650: 600 x^2 +
// (7 x 200 + 8 x 1000) x - (7 x 200 x 50 + 8 x 1000 x 650) = 0 gives x = 86.213 mm, Icr = 7 x 200
// x 36.213^2 + 1200 x 86.213^3 / 3 + 8000 x 563.787^2 = 2.80100e9 mm4, z = 621.262 mm; M 100
// gives Ieff 2.72073e9 < Icr, so Icr.
TEST(EffectiveI, TSectionWithItsAxisInTheFlangeIsTheFlangeWideRectangle) {
  Suite s;
  auto& f = s.form<EFFECTIVEIFRM>("EFFECTIVEIFRM");
  f.Show();
  s->click(f.Option2);
  const std::pair<int, const char*> v[] = {{5, "1200"}, {6, "150"}, {7, "550"},   {8, "250"},
                                           {9, "50"},   {10, "50"}, {12, "25"},   {13, "100"},
                                           {14, "1000"}, {15, "200"}};
  for (auto [n, t] : v) f.Text(n).setText(t);
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(r, "DISTANCE OF N.A FROM TOP IN MM = "), 86.213, 0.0005);
  EXPECT_NE(r.find("N.A LIES IN THE FLANGE (X <= FD): THE SECTION IS TAKEN AS RECTANGULAR OF THE "
                   "FLANGE WIDTH FB\r\n"),
            std::string::npos);
  EXPECT_NEAR(rowValue(r, "MI OF CRACKED SECTION ICR IN MM4 = "), 2.80100e9, 5e4);
  EXPECT_NEAR(rowValue(r, "LEVER ARM Z IN MM = "), 621.262, 0.0005);
  EXPECT_NEAR(rowValue(r, "I-EFFECTIVE IN MM4 = "), 2.72073e9, 5e4);
  EXPECT_NEAR(rowValue(r, "I-EFFECTIVE < ICR SO = "), 2.80100e9, 5e4);
}

struct CrackFixture : ::testing::Test {
  Suite s;
  CALCRACKWIDTHFRM& f = s.form<CALCRACKWIDTHFRM>("CALCRACKWIDTHFRM");
  CrackFixture() { f.Show(); }
  void enter(std::initializer_list<std::pair<int, const char*>> values) {
    for (auto [n, t] : values) f.Text(n).setText(t);
  }
};

TEST_F(CrackFixture, SinglyReinforcedCrackWidth) {
  s->click(f.Option1);
  enter({{1, "100"}, {2, "25"}, {4, "20"}, {5, "100"}, {6, "1500"}, {8, "500"}, {9, "450"},
         {10, "300"}, {11, "40"}});
  s->click(f.Command1);
  EXPECT_EQ(f.scanSteps, 18135);
  EXPECT_NEAR(value(f.Text(12)), 183.342, 0.0005);
  EXPECT_NEAR(value(f.Text(13)), 153.350, 0.0005);
  EXPECT_EQ(f.Text(14).text(), "     .1467");
  EXPECT_EQ(f.Text(15).text(), "");
}

TEST_F(CrackFixture, PureTensionForceAtTheDefaultWidth) {
  s->click(f.Option3);
  EXPECT_FALSE(f.Text(14).locked());
  enter({{2, "25"}, {3, "415"}, {4, "12"}, {5, "150"}, {6, "754"}, {8, "200"}, {9, "160"},
         {10, "1000"}, {11, "30"}});
  s->click(f.Command1);
  EXPECT_EQ(f.Text(12).text(), "-200");
  EXPECT_EQ(f.Text(13).text(), "361.05");
  EXPECT_EQ(f.Text(14).text(), "0.2");
  EXPECT_EQ(f.Text(15).text(), "272.2317");
  EXPECT_EQ(f.tensionCheck().caption(), "");
  // A force typed, as the page's note asks in pure tension, is judged against the force the
  // section carries at the crack width: 272.2317 kN at 0.2 mm.
  const struct {
    const char *force, *verdict;
  } forces[] = {
      {"300", "TENSION 300 KN > 272.23 KN CARRIED AT A CRACK WIDTH OF 0.2 MM (IS 456 ANNEX F): "
              "FAILS, THE CRACK IS WIDER"},
      {"250", "TENSION 250 KN <= 272.23 KN CARRIED AT A CRACK WIDTH OF 0.2 MM (IS 456 ANNEX F): "
              "PASS"}};
  for (const auto& c : forces) {
    f.Text(1).setText(c.force);
    s->click(f.Command1);
    EXPECT_EQ(f.tensionCheck().caption(), c.verdict);
  }
  // Out of pure tension the box is a moment: no tension verdict stands, from the choice on, and
  // the width typed goes with the case it was typed for.
  s->click(f.Option1);
  EXPECT_EQ(f.tensionCheck().caption(), "");
  EXPECT_EQ(f.Text(14).text(), "");
  enter({{1, "100"}, {4, "20"}, {5, "100"}, {6, "1500"}, {8, "500"}, {9, "450"}, {10, "300"},
         {11, "40"}});
  s->click(f.Command1);
  EXPECT_EQ(f.tensionCheck().caption(), "");
}

// The crack width box is a result in flexure and the width asked for in pure tension: a width a
// flexure case found is not taken as the one asked for. The 125 mm slab in flexure finds 0.0950
// mm; the section of 754 mm2 in pure tension then carries 361.05 x 754 = 272.2317 kN at the
// 0.2 mm taken where no width is typed (at 0.095 mm it read 201.06).
TEST_F(CrackFixture, APureTensionCaseAfterAFlexureCaseTakesTheWidthAskedFor) {
  s->click(f.Option2);
  enter({{1, "6"}, {2, "25"}, {4, "8"}, {5, "200"}, {6, "251"}, {7, "251"}, {8, "125"},
         {9, "100"}, {10, "1000"}, {11, "20"}});
  s->click(f.Command1);
  ASSERT_EQ(f.Text(14).text(), "     .0950");
  s->click(f.Option3);
  EXPECT_EQ(f.Text(14).text(), "");
  enter({{1, "300"}, {3, "415"}, {4, "12"}, {5, "150"}, {6, "754"}, {7, ""}, {8, "200"},
         {9, "160"}, {11, "30"}});
  s->click(f.Command1);
  EXPECT_EQ(f.Text(14).text(), "0.2");
  EXPECT_EQ(f.Text(15).text(), "272.2317");
  EXPECT_EQ(f.tensionCheck().caption(),
            "TENSION 300 KN > 272.23 KN CARRIED AT A CRACK WIDTH OF 0.2 MM (IS 456 ANNEX F): "
            "FAILS, THE CRACK IS WIDER");
}

// The doubly reinforced section's axis is found from the compression face, where it may lie
// shallower than the 25 mm the scan began at. 125 mm slab, d 100, 8 @ 200 top and bottom (251
// mm2/m), cover 20, M25 (m = 280 / 25.5 = 10.9804), M 6 kN-m: 500 x^2 + 15.4706 x 251 (x - 20) =
// 10.9804 x 251 (100 - x) gives x = 20.758, the scan's 20.76 after 2076 steps; fct = 0.55 x
// 104.24 / 79.24 = 0.7235, fs = (6e6 - 125 x 1000 x 0.7235 x 104.24 / 3) / (93.08 x 251) = 122.31
// N/mm2; acr = sqrt(100^2 + 25^2) - 4 = 99.078, em = 1.3155 x 122.31 / 200000 = 0.00080448, Wcr =
// 3 x 99.078 x 0.00080448 / (1 + 2 x 79.078 / 104.24) = 0.0950 mm. A deep wide section whose
// first moment grows past the scan's 5000 mm3 window in one 0.01 mm step still finds its axis:
// B 2000, D 1500, d 1400, 30000 mm2 each face, cover 50: 1000 x^2 + (15.4706 + 10.9804) 30000 x
// - 30000 (15.4706 x 50 + 10.9804 x 1400) = 0 gives x = 404.362. Top bars under the axis are
// bars in tension, taken at m: cover 30 gives 500 x^2 + 2 x 2756.08 x - 2756.08 (30 + 100) = 0,
// x = 21.818 (not the 22.141 of 1.5m - 1).
TEST_F(CrackFixture, DoublyReinforcedAxisIsFoundWhereverItLies) {
  s->click(f.Option2);
  enter({{1, "6"}, {2, "25"}, {4, "8"}, {5, "200"}, {6, "251"}, {7, "251"}, {8, "125"},
         {9, "100"}, {10, "1000"}, {11, "20"}});
  s->click(f.Command1);
  EXPECT_EQ(f.scanSteps, 2076);
  EXPECT_NEAR(value(f.Text(12)), 20.76, 1e-9);
  EXPECT_NEAR(value(f.Text(13)), 122.308, 0.0005);
  EXPECT_EQ(f.Text(14).text(), "     .0950");
  enter({{1, "1500"}, {4, "32"}, {5, "50"}, {6, "30000"}, {7, "30000"}, {8, "1500"},
         {9, "1400"}, {10, "2000"}, {11, "50"}});
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(12)), 404.362, 0.01);
  enter({{1, "6"}, {4, "8"}, {5, "200"}, {6, "251"}, {7, "251"}, {8, "125"}, {9, "100"},
         {10, "1000"}, {11, "30"}});
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(12)), 21.818, 0.01);
  s->verifyAllShown();
}

TEST_F(CrackFixture, GradeOutsideTheTableAndNoAxisAreTold) {
  s->expectMsgBox("PLEASE SELECT THE OPTION");
  s->click(f.Command1);
  s->click(f.Option1);
  enter({{1, "100"}, {2, "22"}, {4, "20"}, {5, "100"}, {6, "1500"}, {8, "500"}, {9, "450"},
         {10, "300"}, {11, "40"}});
  s->expectMsgBox(
      "The concrete grade FCK 22 is not in the table of this design, which holds 15, 20, 25, 30, "
      "35 and 40 N/mm2 only.");
  s->click(f.Command1);
  enter({{2, "25"}, {9, "0.01"}});
  s->expectMsgBox("NA LIES OUTSIDE THE SECTION");
  s->click(f.Command1);
  // A bar of no diameter has no crack width to print.
  enter({{9, "450"}, {4, ""}});
  s->expectMsgBox("\"Diameter of Bar in MM\" is empty: please write a value.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(12).text(), "");
}

struct StairFixture : ::testing::Test {
  Suite s;
  FOLDEDSTAIRFRM& f = s.form<FOLDEDSTAIRFRM>("FOLDEDSTAIRFRM");
  StairFixture() { f.Show(); }
  void enterAll(const char* const (&v)[10]) {
    for (int n = 1; n <= 10; ++n) {
      f.Text(n).setText(v[n - 1]);
      s->pressKey(f.Text(n), ui::vbKeyReturn);
    }
  }
};

TEST_F(StairFixture, SideEdgesSupported) {
  s->expectMsgBox("please select the type of foldedstair");
  s->click(f.Command1);
  s->click(f.Option2);
  const char* const v[10] = {"415", "20", "1.2", "3.0", "1.2", "10", "12", "150", "150", "1.2"};
  enterAll(v);
  s->click(f.Command1);
  EXPECT_EQ(f.Text(9).text(), "150");
  EXPECT_NEAR(value(f.Text(11)), 616.584, 0.0005);
  EXPECT_EQ(f.Text(12).text(), "302");
  EXPECT_EQ(f.Text(13).text(), "151.2");
  EXPECT_EQ(f.Text(14).text(), "150");
  f.Text(9).setText("100");
  s->pressKey(f.Text(9), ui::vbKeyReturn);
  s->click(f.Command1);
  EXPECT_EQ(f.Text(9).text(), "110");
  EXPECT_NEAR(value(f.Text(11)), 1107.675, 0.0005);
  EXPECT_NEAR(value(f.Text(13)), 150.393, 0.0005);
  EXPECT_EQ(f.Text(14).text(), "110");
}

// The flight on side edges spans from the middle of landing 1 to the middle of landing 2 with
// both landings alike: V = w1 L1 / 4 + wg G / 2 and M at mid-going take landing 1 for both ends.
// A landing 2 of another length is refused, naming both; left empty it is shown as landing 1.
TEST_F(StairFixture, SideEdgesSupportedFlightTakesBothLandingsAlike) {
  s->click(f.Option2);
  const char* const v[10] = {"415", "20", "1.2", "3.0", "2", "10", "12", "150", "150", "1.2"};
  enterAll(v);
  s->expectMsgBox("\"Length of landing2 M\" is 2 M where \"Length of landing1 M\" is 1.2 M: the "
                  "flight supported on its side edges is designed with both landings alike; give "
                  "landing 2 as landing 1, the longer of the two for a design on the safe side.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(11).text(), "");
  f.Text(5).setText("1.20");
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(11)), 616.584, 0.0005);
  f.Text(5).setText("");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(5).text(), "1.2");
  EXPECT_NEAR(value(f.Text(11)), 616.584, 0.0005);
  // The cantilever type has no landing 2: the box is not read.
  s->click(f.Option1);
  f.Text(5).setText("2");
  s->click(f.Command1);
  EXPECT_NE(f.Text(11).text(), "");
  s->verifyAllShown();
}

TEST_F(StairFixture, CantileverTypeAndAShearNoSteelCanCarry) {
  s->click(f.Option1);
  const char* const v[10] = {"415", "20", "1.2", "3", "2", "10", "5", "150", "100", "1.2"};
  enterAll(v);
  s->click(f.Command1);
  EXPECT_EQ(f.riserHeight, 150);
  EXPECT_NEAR(value(f.Text(11)), 49.820, 0.0005);
  EXPECT_NEAR(value(f.Text(12)), 271.2, 1e-9);
  EXPECT_NEAR(value(f.Text(13)), 380.661, 0.0005);
  EXPECT_EQ(f.Text(14).text(), "100");
  // wg 12 on a 2 m flight, the riser raised to 160 mm for its moment: V = 2 x 12 + 1.95 = 25.95
  // kN on 100 x (160 + 100 - 24) = 23600 mm2, Tv = 1.0996 N/mm2, above the 0.85 sqrt(0.8 x 20)
  // (sqrt(6) - 1) / 6 = 0.8214 of M20 at any steel; both told to the places a stress is read to.
  const char* const heavy[10] = {"415", "20", "1.2", "3", "2", "10", "12", "150", "100", "2"};
  enterAll(heavy);
  s->expectMsgBox("The shear stress 1.100 N/mm2 exceeds 0.821 N/mm2, the most the concrete "
                  "carries with any steel: increase the thickness (or the riser) or reduce the "
                  "loads.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(11).text(), "");
}

}  // namespace
}  // namespace kvt::members
