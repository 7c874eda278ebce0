// The shear and bond calculators: the shear and punching graphs with their read-outs, the
// development length table, the anchorage and permissible stresses, and the stirrup table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/suite.h"
#include "design/members/bond.h"
#include "design/members/report_rows.h"
#include "design/members/shear_graphs.h"
#include "design/members/stirrup_legs.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::textLines;

TEST(ShearGraph, CurveOfM20AndThePointerReadOut) {
  Suite s;
  auto& f = s.form<SHEARGRAPHFRM>("SHEARGRAPHFRM");
  f.Show();
  f.userMouseMove(0, 0, 5000, 7000);  // no graph yet: nothing
  EXPECT_EQ(f.Text2.text(), "");
  f.Text1.setText("20");
  s->click(f.Command1);
  EXPECT_EQ(f.tcPoints[0], 0.28);
  EXPECT_EQ(f.tcPoints[1], 0.28);
  EXPECT_NEAR(f.tcPoints[2], 0.2875, 0.00005);  // just above 0.15 by repeated addition
  EXPECT_NEAR(f.tcPoints[9], 0.4785, 0.00005);
  EXPECT_NEAR(f.tcPoints[59], 0.8214, 0.00005);
  ASSERT_EQ(f.displayList().size(), 60u);
  EXPECT_NEAR(f.displayList().back().y1, 5417, 1);
  EXPECT_EQ(f.displayList().back().x2, 10080);
  f.userMouseMove(0, 0, 5000, 7000);
  EXPECT_EQ(f.Text2.text(), "0.491666666666667");
  EXPECT_EQ(f.displayList().size(), 62u);
  f.userMouseMove(0, 0, 1680, 7000);  // on the axis: outside
  EXPECT_EQ(f.Text2.text(), "");
  f.userMouseMove(0, 0, 10080, 4560);
  EXPECT_EQ(f.Text2.text(), "1");
  EXPECT_EQ(f.Text3.text(), "3.5");
  f.Text1.setText("40.5");
  s->expectMsgBox("The graph is drawn for FCK up to 40 N/mm2.");
  s->click(f.Command1);
}

TEST(PunchingGraph, LineOfM20AndThePointerReadOut) {
  Suite s;
  auto& f = s.form<TWOWAYSHEARFRM>("TWOWAYSHEARFRM");
  f.Show();
  f.Text1.setText("20");
  s->click(f.Command1);
  EXPECT_NEAR(f.punchingStresses[0], 0.5596, 0.00005);
  EXPECT_NEAR(f.punchingStresses[999], 1.1180, 0.00005);
  EXPECT_EQ(f.displayList().size(), 999u);
  EXPECT_NEAR(f.displayList().back().y2, 4593, 1);
  f.userMouseMove(0, 0, 7440, 5000);
  EXPECT_EQ(f.Text2.text(), "1.03333333333333");
  EXPECT_EQ(f.Text3.text(), "0.25");
  f.userMouseMove(0, 0, 13440, 9960);  // the edges still read
  EXPECT_EQ(f.Text3.text(), "0.5");
  f.userMouseMove(0, 0, 13441, 9960);
  EXPECT_EQ(f.Text3.text(), "");
}

TEST(DevelopmentLength, TableForTensionAndCompression) {
  Suite s;
  auto& f = s.form<BONDFRM>("BONDFRM");
  f.Show();
  EXPECT_EQ(f.Text(68).text(), "361.05");
  s->expectMsgBox("PLEASE SELECT THE OPTION");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(1).text(), "");
  s->click(f.Option1);
  s->click(f.Command1);
  EXPECT_EQ(f.Text(20).text(), "752.1875");  // 16 mm in M20
  EXPECT_EQ(f.Text(1).text(), "451.3125");   // 8 mm in M15
  s->click(f.Option2);
  EXPECT_EQ(f.Text(20).text(), "");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(20).text(), "601.75");
  // A stress followed by letters is named, quoting it, not read as its leading 400; the table
  // keeps the last stress's figures.
  f.Text(68).setText("400abc");
  s->expectMsgBox("\"STRESS IN BAR IN N/MM2\" holds \"400abc\", which is no number: please write "
                  "a value.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(20).text(), "601.75");
  f.Text(68).setText("400");
  s->click(f.Command1);
  EXPECT_NEAR(runtime::Val(f.Text(20).text()), 400 * 16 / (1.2 * 4 * 1.25 * 1.6), 1e-9);
}

// The grade typed above the table picks out its column, the Ld of that concrete; a grade the
// table does not hold is told, and the table is still given for the six it holds.
TEST(DevelopmentLength, TheGradeTypedPicksOutItsColumn) {
  Suite s;
  auto& f = s.form<BONDFRM>("BONDFRM");
  f.Show();
  const ui::Color plain = f.Text(1).foreColor();
  s->click(f.Option1);
  f.Text(67).setText("25");
  s->click(f.Command1);
  for (int n = 1; n <= 66; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(f.Text(n).foreColor() != plain, (n - 1) % 6 == 2);  // the M25 column
  }
  EXPECT_EQ(f.Text(33).text(), "805.915178571429");  // 20 mm in M25: 361.05 x 20 / (1.4 x 4 x 1.6)
  f.Text(67).setText("22");
  s->expectMsgBox("FCK 22 is not a grade of the table, which holds 15, 20, 25, 30, 35 and 40 "
                  "N/mm2: no column is picked out.");
  s->click(f.Command1);
  for (int n = 1; n <= 66; ++n) EXPECT_EQ(f.Text(n).foreColor(), plain) << n;
  EXPECT_EQ(f.Text(20).text(), "752.1875");
  f.Text(67).setText("");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(3).foreColor(), plain);
  s->verifyAllShown();
}

void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

TEST(AnchorageBond, FinishGivesRequiredAndProvidedLengths) {
  Suite s;
  auto& f = s.form<BONDSTRESSFRM>("BONDSTRESSFRM");
  f.Show();
  EXPECT_FALSE(f.Text(9).enabled());
  const char* v[] = {"4", "50", "16", "415", "20", "450", "3", "100"};
  for (int n = 1; n <= 8; ++n) enter(s, f.Text(n), v[n - 1]);
  s->click(f.Command1);
  // The Lo typed stays: the least Lo, max(450, 192, 187.5) = 450, is told, not put in its place.
  EXPECT_EQ(f.Text(8).text(), "100");
  EXPECT_EQ(f.designBondStress, 1.2 * 1.6);
  EXPECT_EQ(f.Text(9).text(), "752.1875");
  EXPECT_EQ(f.Text(10).text(), "852.1875");  // 752.1875 + the 100 typed
  // Lo left to the design takes the least Lo: 752.1875 + 450.
  f.Text(8).setText("");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(8).text(), "");
  EXPECT_EQ(f.Text(10).text(), "1202.1875");
  // An empty box asks for its value; a grade outside the bond table is refused.
  f.Text(5).setText("");
  s->expectMsgBox("Please Enter the value");
  s->pressKey(f.Text(5), ui::vbKeyReturn);
  enter(s, f.Text(5), "22");
  s->expectMsgBox(
      "The concrete grade FCK 22 is not in the table of this design, which holds 15, 20, 25, 30, "
      "35 and 40 N/mm2 only.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(9).text(), "");
}

// The check the page shows, Ld <= M1/V + Lo (26.2.3.3 c), made on the shear box as it stands,
// with M1 at the balanced lever arm d - 0.42 xu,max: 4 bars of 16 on d 450 (Fe 415) give
// 104.37 kN-m, so 50 kN reaches 2087.5 + 100 mm and 500 kN only 208.7 + 100 < Ld 752.2.
TEST(AnchorageBond, TheAnchorageCheckIsMadeOnTheShearAtTheSection) {
  const std::string kLeast =
      " LEAST Lo = max(d, 12 dia, span/16) = max(450.0, 192.0, 187.5) = 450.0 mm (IS 456 "
      "26.2.3.4): Lo 100.0 mm typed < 450.0 mm: FAILS.";
  Suite s;
  auto& f = s.form<BONDSTRESSFRM>("BONDSTRESSFRM");
  f.Show();
  const char* v[] = {"4", "50", "16", "415", "20", "450", "3", "100"};
  for (int n = 1; n <= 8; ++n) enter(s, f.Text(n), v[n - 1]);
  s->click(f.Command1);
  EXPECT_EQ(f.anchorageCheck().caption(),
            "CHECK (IS 456 26.2.3.3 c): Ld 752.2 <= M1/V + Lo = 2087.5 + 100.0 = 2187.5 mm: PASS, "
            "Lo the 100.0 mm typed at the support. M1 = 0.87 fy Ast (d - 0.42 xu,max) = 104.37 "
            "kN-m, V = 50 kN." + kLeast);
  f.Text(2).setText("500");  // typed and left without Enter: the box is what is checked
  s->click(f.Command1);
  EXPECT_EQ(f.anchorageCheck().caption(),
            "CHECK (IS 456 26.2.3.3 c): Ld 752.2 > M1/V + Lo = 208.7 + 100.0 = 308.7 mm: FAILS, "
            "Lo the 100.0 mm typed at the support. M1 = 0.87 fy Ast (d - 0.42 xu,max) = 104.37 "
            "kN-m, V = 500 kN." + kLeast);
  f.Text(2).setText("");
  s->click(f.Command1);
  EXPECT_EQ(f.anchorageCheck().caption(),
            std::string("Ld <= M1/V + Lo (IS 456 26.2.3.3 c) NOT CHECKED: give the shear at the "
                        "section.") + kLeast);
  // The rule limits the bars in tension; bars in compression get no verdict from it.
  f.Text(2).setText("500");
  s->click(f.Option2);
  s->click(f.Command1);
  EXPECT_EQ(f.anchorageCheck().caption(),
            std::string("Ld <= M1/V + Lo (IS 456 26.2.3.3 c) NOT CHECKED: it is the rule for bars in "
                        "tension, and these bars are in compression.") + kLeast);
}

// The check is made on the Lo the bars have, the length typed at the support, never on the least
// Lo the page asks (the greater of d, 12 dia and span/16), which is a length still to give; at a
// point of inflection a Lo past the greater of d and 12 dia does not count. 4 bars of 20 (Fe 500,
// M20) on d 400 under 300 kN: xu,max/d = 0.0035/(0.0055 + 0.002175) = 0.45603, z = 400 (1 -
// 0.42 x 0.45603) = 323.39 mm, M1 = 0.87 x 500 x 1256.64 x 323.39 = 176.78 kN-m, M1/V = 589.3
// mm; Ld = 0.87 x 500 x 20 / (4 x 1.92) = 1132.8 mm; span 10 m gives the least Lo 625 mm, the
// greater of d and 12 dia is 400 mm.
TEST(AnchorageBond, TheCheckTakesTheLoTypedNotTheLeastLoAsked) {
  Suite s;
  auto& f = s.form<BONDSTRESSFRM>("BONDSTRESSFRM");
  f.Show();
  const char* v[] = {"4", "300", "20", "500", "20", "400", "10", "300"};
  for (int n = 1; n <= 8; ++n) enter(s, f.Text(n), v[n - 1]);
  s->click(f.Command1);
  // 589.3 + 300 = 889.3 < 1132.8, where 589.3 + 625 = 1214.3 passed.
  EXPECT_EQ(f.anchorageCheck().caption(),
            "CHECK (IS 456 26.2.3.3 c): Ld 1132.8 > M1/V + Lo = 589.3 + 300.0 = 889.3 mm: FAILS, "
            "Lo the 300.0 mm typed at the support. M1 = 0.87 fy Ast (d - 0.42 xu,max) = 176.78 "
            "kN-m, V = 300 kN. LEAST Lo = max(d, 12 dia, span/16) = max(400.0, 240.0, 625.0) = "
            "625.0 mm (IS 456 26.2.3.4): Lo 300.0 mm typed < 625.0 mm: FAILS.");
  // The typed length stays in its box, and a second press checks it again.
  EXPECT_EQ(f.Text(8).text(), "300");
  EXPECT_EQ(f.Text(9).text(), "1132.8125");
  EXPECT_EQ(f.Text(10).text(), "1432.8125");  // Ld + the 300 there is
  s->click(f.Command1);
  EXPECT_NE(f.anchorageCheck().caption().find("889.3 mm: FAILS"), std::string::npos);
  // 700 typed passes where the bars end at a support, but at a point of inflection only 400
  // counts: 589.3 + 400 = 989.3 < 1132.8.
  enter(s, f.Text(8), "700");
  s->click(f.Command1);
  EXPECT_EQ(f.anchorageCheck().caption(),
            "CHECK (IS 456 26.2.3.3 c): Ld 1132.8 <= M1/V + Lo = 589.3 + 700.0 = 1289.3 mm: PASS, "
            "Lo the 700.0 mm typed at the support; at a point of inflection Lo counts at most the "
            "greater of d and 12 dia, 400.0 mm: Ld 1132.8 > M1/V + Lo = 589.3 + 400.0 = 989.3 mm: "
            "FAILS. M1 = 0.87 fy Ast (d - 0.42 xu,max) = 176.78 kN-m, V = 300 kN. LEAST Lo = "
            "max(d, 12 dia, span/16) = max(400.0, 240.0, 625.0) = 625.0 mm (IS 456 26.2.3.4): Lo "
            "700.0 mm typed >= 625.0 mm: PASS.");
  EXPECT_EQ(f.Text(10).text(), "1832.8125");
  // Left to the design, Lo is the least the page asks, and the line says so.
  f.Text(8).setText("");
  s->click(f.Command1);
  EXPECT_EQ(f.anchorageCheck().caption(),
            "CHECK (IS 456 26.2.3.3 c): Ld 1132.8 <= M1/V + Lo = 589.3 + 625.0 = 1214.3 mm: PASS, "
            "Lo the least Lo, 625.0 mm, taken as no Lo is typed; at a point of inflection Lo "
            "counts at most the greater of d and 12 dia, 400.0 mm: Ld 1132.8 > M1/V + Lo = 589.3 "
            "+ 400.0 = 989.3 mm: FAILS. M1 = 0.87 fy Ast (d - 0.42 xu,max) = 176.78 kN-m, V = 300 "
            "kN. LEAST Lo = max(d, 12 dia, span/16) = max(400.0, 240.0, 625.0) = 625.0 mm (IS 456 "
            "26.2.3.4).");
  EXPECT_EQ(f.Text(8).text(), "");
  EXPECT_EQ(f.Text(10).text(), "1757.8125");
}

TEST(AnchorageBond, PermissibleStresses) {
  Suite s;
  auto& f = s.form<BONDSTRESSFRM>("BONDSTRESSFRM");
  f.Show();
  enter(s, f.Text(11), "1");
  enter(s, f.Text(12), "25");
  s->click(f.Command2);  // shorter side empty: the one-way results only
  EXPECT_NEAR(runtime::Val(f.Text(15).text()), 0.6225 * 1.0, 0.05);
  EXPECT_EQ(f.Text(16).text(), "3.1");
  EXPECT_EQ(f.Text(19).text(), "");
  enter(s, f.Text(13), "");
  EXPECT_EQ(f.Text(13).text(), "0");
  EXPECT_EQ(f.Text(14).text(), "0");
  enter(s, f.Text(13), "300");
  enter(s, f.Text(14), "450");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(17).text(), "1.25");
  EXPECT_EQ(f.Text(18).text(), "1.875");
  EXPECT_EQ(f.Text(19).text(), "11.25");
  EXPECT_EQ(f.Text(20).text(), "3.5");
  // Sides typed the other way round: ks = 0.5 + 250/600, not the 1 of 600/250.
  enter(s, f.Text(13), "600");
  enter(s, f.Text(14), "250");
  s->click(f.Command2);
  EXPECT_NEAR(runtime::Val(f.Text(17).text()), (0.5 + 250.0 / 600) * 1.25, 0.0005);
  // Sides stored by Enter, then others typed and left with Tab: the boxes as they stand count.
  enter(s, f.Text(13), "600");
  enter(s, f.Text(14), "600");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(17).text(), "1.25");
  f.Text(13).setText("200");
  f.Text(14).setText("800");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(17).text(), "0.9375");
  enter(s, f.Text(12), "40");
  enter(s, f.Text(11), "0.16");
  s->click(f.Command2);
  EXPECT_EQ(f.Text(16).text(), "4");
  EXPECT_NEAR(runtime::Val(f.Text(15).text()), 0.30614, 0.000005);
}

TEST(StirrupLegs, TableAndCurvesOfTwoLeggedStirrups) {
  Suite s;
  auto& f = s.form<STIRRUPLEGSFRM>("STIRRUPLEGSFRM");
  f.Show();
  s->expectMsgBox("\"Number of legs in stirrup\" is empty: please write a value.");
  s->click(f.Command1);
  f.Text1.setText("2");
  f.Text2.setText("450");
  f.Text3.setText("415");
  for (int press = 0; press < 2; ++press) {
    s->click(f.Command1);
    auto rows = textLines(f.RichTextBox1.text());
    ASSERT_EQ(rows.size(), 161u);
    auto col = [](const char* v) { return std::string(15 - std::strlen(v), ' ') + v; };
    EXPECT_EQ(rows[20], col("100.00") + std::string(10, ' ') + col("91.88") +
                            std::string(12, ' ') + col("163.34") + std::string(12, ' ') +
                            col("255.21") + std::string(12, ' ') + col("367.50"));
    EXPECT_EQ(rows[0].substr(0, 15), "          50.00");
    EXPECT_EQ(rows[160].substr(0, 15), "         450.00");
    EXPECT_EQ(f.displayList().size(), 4u * 160);
    const ui::DrawOp& sixMm = f.displayList()[20];  // from sv 100 on
    EXPECT_NEAR(sixMm.x1, 8831, 0.5);
    EXPECT_EQ(sixMm.y1, 8160);
    f.Text1.setText("4");  // a second press tabulates the new inputs
    s->click(f.Command1);
    EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 161u);
    EXPECT_NE(textLines(f.RichTextBox1.text())[20].find("183.75"), std::string::npos);
    f.Text1.setText("2");
  }
}

}  // namespace
}  // namespace kvt::members
