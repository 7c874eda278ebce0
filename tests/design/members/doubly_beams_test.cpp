// The balanced doubly reinforced beams, rectangular and T: the worked sections, a moment below
// the limit, and the grades the tables do not hold.
#include <gtest/gtest.h>

#include "app/suite.h"
#include "design/members/doubly_beams.h"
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
  // A moment below the limit: the limits shown, the steel boxes as they were.
  f.Text(7).setText("150");
  s->expectMsgBox(
      "AS MULIM IS GREATER THEN DESIGN MOMENT SECTION CAN BE DESIGNED AS SINGLY REINFORECED");
  s->click(f.Command1);
  EXPECT_NEAR(value(f.Text(12)), 595.857, 0.0005);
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
