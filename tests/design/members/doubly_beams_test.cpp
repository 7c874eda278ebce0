// The balanced doubly reinforced beams, rectangular and T: the worked sections, a moment below
// the limit, and the grades the tables do not hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/suite.h"
#include "design/members/doubly_beams.h"
#include "design/members/singly_section.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;

double value(ui::TextBox& b) {
  return runtime::Val(b.text());
}

TEST(DoublyBeams, RectangularSectionAboveItsLimit) {
  Suite s;
  auto& f = s.form<BEAMDOUBLYFRM>("BEAMDOUBLYFRM");
  f.Show();
  const char* v[] = {"500", "50", "50", "300", "415", "20", "250"};
  for (int n = 1; n <= 7; ++n) f.Text(n).setText(v[n - 1]);
  s->click(f.Command1);
  EXPECT_EQ(f.Text(9).text(), "0.961");
  EXPECT_NEAR(value(f.Text(10)), 215.658, 0.0005);
  EXPECT_NEAR(value(f.Text(8)), 168.761, 0.0005);
  EXPECT_NEAR(value(f.Text(13)), 1297.35, 0.005);
  EXPECT_NEAR(value(f.Text(11)), 1859.868, 0.0005);
  EXPECT_NEAR(value(f.Text(12)), 595.857, 0.0005);
  // A moment below the limit: the limits shown, no steel of the doubly case before.
  f.Text(7).setText("150");
  s->expectMsgBox(
      "AS MULIM IS GREATER THEN DESIGN MOMENT SECTION CAN BE DESIGNED AS SINGLY REINFORECED");
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(8)), 168.761, 0.0005);
  EXPECT_EQ(f.Text(11).text(), "");
  EXPECT_EQ(f.Text(12).text(), "");
  // M15 is held only for Fe 415.
  f.Text(7).setText("250");
  f.Text(6).setText("15");
  f.Text(5).setText("500");
  s->expectMsgBox(
      "The table of limiting steel holds FY 415 with FCK 15 to 50, and FY 250 and 500 with FCK "
      "20, 25, 30, 35, 40, 45 and 50 only.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(8).text(), "");
  f.Text(5).setText("415");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(9).text(), "0.72");
}

TEST(DoublyBeams, TSectionUsesTwoDepths) {
  Suite s;
  auto& f = s.form<TBEAMDOUBLYFRM>("TBEAMDOUBLYFRM");
  f.Show();
  const char* v[] = {"500", "1000", "100", "300", "400", "50", "50", "415", "20", "600"};
  for (int n = 1; n <= 10; ++n) f.Text(n).setText(v[n - 1]);
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(14)), 215.55, 1e-9);
  EXPECT_NEAR(value(f.Text(11)), 413.153, 0.0005);
  EXPECT_NEAR(value(f.Text(12)), 1.35625, 0.000005);
  EXPECT_NEAR(value(f.Text(13)), 2983.746, 0.0005);
  EXPECT_NEAR(value(f.Text(15)), 4277.521, 0.0005);
  EXPECT_NEAR(value(f.Text(16)), 1370.453, 0.0005);
  f.Text(8).setText("460");
  s->expectMsgBox(
      "The steel grade Fy 460 is not in the table of this design, which holds 250, 415 and 500 "
      "N/mm2 only.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(16).text(), "");
}

// D 300, d 250, B 230, Fe 415, M20, Mu 80 kN-m on each page that designs the compression steel:
// past d'/d 0.20 its stress comes from the strain at xu,max, and steel at or too near the neutral
// axis is refused by its cover's name.
TEST(DoublyBeams, CompressionSteelPastTheTableTakesItsStressFromTheStrain) {
  struct Page {
    const char* name;
    // Fills the section with the cover d' and calculates; returns the Asc box.
    std::function<ui::TextBox&(Suite&, const char*)> run;
    const char* cover;
  };
  const Page pages[] = {
      {"BEAMDOUBLYFRM",
       [](Suite& s, const char* dc) -> ui::TextBox& {
         auto& f = s.form<BEAMDOUBLYFRM>("BEAMDOUBLYFRM");
         f.Show();
         const char* v[] = {"300", "50", dc, "230", "415", "20", "80"};
         for (int n = 1; n <= 7; ++n) f.Text(n).setText(v[n - 1]);
         s->click(f.Command1);
         return f.Text(12);
       },
       "D11 in MM"},
      {"TBEAMDOUBLYFRM",
       [](Suite& s, const char* dc) -> ui::TextBox& {
         auto& f = s.form<TBEAMDOUBLYFRM>("TBEAMDOUBLYFRM");
         f.Show();
         const char* v[] = {"300", "230", "100", "230", "200", "50", dc, "415", "20", "80"};
         for (int n = 1; n <= 10; ++n) f.Text(n).setText(v[n - 1]);
         s->click(f.Command1);
         return f.Text(16);
       },
       "Effcover(D11) in MM"},
      {"SINGLYFRM",
       [](Suite& s, const char* dc) -> ui::TextBox& {
         auto& f = s.form<SINGLYFRM>("SINGLYFRM");
         f.Show();
         s->click(f.Option2);
         const std::pair<int, const char*> v[] = {{7, "250"}, {8, "230"},  {9, "415"},
                                                  {10, "20"}, {11, "80"}, {13, dc}};
         for (auto [n, t] : v) f.Text(n).setText(t);
         s->click(f.Command3);
         return f.Text(19);
       },
       "Eff. cover d'' in MM"},
  };
  // The hand values take Es 200000 up to 0.8 fyd; SP 16's first point of the curve (0.00144,
  // 288.7) gives 262.3 for 261.6 N/mm2 at d' 75, so the Asc there is 0.3 % less: within 0.5 %.
  const std::pair<const char*, double> steel[] = {{"60", 691.9}, {"75", 906.6}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.name);
    for (auto [dc, asc] : steel) {
      Suite s;
      EXPECT_NEAR(value(p.run(s, dc)), asc, 0.005 * asc) << dc;
    }
    // At the neutral axis (xu,max 119.8 mm), and 0.8 mm above it where fsc is 4.6 N/mm2,
    // below the 8.94 of the concrete it displaces.
    const std::pair<const char*, std::string> refused[] = {
        {"120", " mm puts the compression steel at or below the neutral axis at xu,max = "
                "119.8 mm, where it takes no compression. Please reduce it."},
        {"119", " mm puts the compression steel so near the neutral axis at xu,max = 119.8 mm "
                "that its stress 4.6 N/mm2 is not above the 8.94 N/mm2 (0.447 fck) of the "
                "concrete it displaces. Please reduce it."}};
    for (const auto& [dc, why] : refused) {
      Suite s;
      s->expectMsgBox(std::string("\"") + p.cover + "\" = " + dc + why);
      EXPECT_EQ(p.run(s, dc).text(), "") << dc;
      s->verifyAllShown();
    }
  }
}

// An emptied box where 0 means nothing is named and no design is shown: a beam 0 mm wide once
// gave Mu,lim 0 and steel areas as if designed.
TEST(DoublyBeams, AnEmptiedBoxIsNamedAndNothingIsDesigned) {
  struct Case {
    int box;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {4, "", "\"B IN MM\" is empty: please write a value."},
      {4, "0", "\"B IN MM\" must be greater than 0."},
      {1, "", "\"D in MM\" is empty: please write a value."},
      {6, " ", "\"FCK in N/MM2\" is empty: please write a value."},
      {7, "", "\"Design Mu KN-M\" is empty: please write a value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Suite s;
    auto& f = s.form<BEAMDOUBLYFRM>("BEAMDOUBLYFRM");
    f.Show();
    const char* v[] = {"500", "50", "50", "300", "415", "20", "250"};
    for (int n = 1; n <= 7; ++n) f.Text(n).setText(v[n - 1]);
    f.Text(c.box).setText(c.text);
    s->expectMsgBox(c.message);
    s->click(f.Command1);
    for (int n : {8, 9, 10, 11, 12, 13}) EXPECT_EQ(f.Text(n).text(), "") << n;
    s->verifyAllShown();
  }
  Suite s;
  auto& t = s.form<TBEAMDOUBLYFRM>("TBEAMDOUBLYFRM");
  t.Show();
  const char* v[] = {"500", "", "100", "300", "400", "50", "50", "415", "20", "600"};
  for (int n = 1; n <= 10; ++n) t.Text(n).setText(v[n - 1]);
  s->expectMsgBox("\"Bf in MM\" is empty: please write a value.");
  s->click(t.Command1);
  EXPECT_EQ(t.Text(11).text(), "");
}

}  // namespace
}  // namespace kvt::members
