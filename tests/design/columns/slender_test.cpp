// The slender column window: the report's steps against the worked numbers, the frame type
// that chooses the final moments, and a load beyond Puz.
#include "design/columns/slender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;
using testing::textLines;

// Wd, Wb, cover, Lex, Ley, fy, fck, Pu, Mux top, bottom, Muy top, bottom, Asc, PLX, PLY, Lx, Ly.
void column(slendercolfrm& f, std::vector<const char*> v) {
  ui::TextBox* boxes[] = {&f.Text1,  &f.Text2,  &f.Text3,  &f.Text4,  &f.Text5,  &f.Text6,
                          &f.Text7,  &f.Text8,  &f.Text9,  &f.Text10, &f.Text11, &f.Text12,
                          &f.Text13, &f.Text16, &f.Text17, &f.Text18, &f.Text21};
  for (std::size_t i = 0; i < v.size(); ++i) boxes[i]->setText(v[i]);
}

std::string valueOf(const std::vector<std::string>& report, const std::string& text, int nth = 1) {
  for (const std::string& l : report)
    if (l.rfind(text, 0) == 0 && --nth == 0) return l.substr(text.size());
  return "?";
}

TEST(SlenderColumn, ReportOfBothFramesAndTheFinalsOfTheChosenOne) {
  Suite s;
  auto& f = s.form<slendercolfrm>("slendercolfrm");
  f.Show();
  s->expectMsgBox("please select the option");
  s->click(f.Command2);
  s->click(f.Option1);
  column(f, {"300", "300", "40", "3", "3", "415", "20", "500", "100", "-60", "100", "60", "1800",
             "400", "400", "3", "6"});
  EXPECT_EQ(f.Text14.text(), runtime::CStr(260 * 0.0035 / 0.0055));
  s->click(f.Command2);
  auto r = textLines(f.RichTextBox1.text());
  EXPECT_EQ(r.size(), 36u);  // no design moment below its minimum; both totals below M2
  EXPECT_EQ(valueOf(r, "MINIMUM ECCENTRICITY @ X-X IN MM ="), "20");
  EXPECT_EQ(valueOf(r, "MINIMUM ECCENTRICITY @ Y-Y IN MM ="), "22");
  EXPECT_EQ(r[2], "*****************************************");
  EXPECT_EQ(r[21], "IF IT IS A BRACED FRAME");
  EXPECT_EQ(valueOf(r, "DESIGN MOMENT @ X-X IN KN-M ="), "40");
  EXPECT_EQ(valueOf(r, "DESIGN MOMENT @ Y-Y IN KN-M ="), "84");
  EXPECT_EQ(valueOf(r, "DESIGN MOMENT @ X-X IN KN-M =", 2), "100");
  double puz = (0.75 * 415 - 0.45 * 20) * 1800 / 1000 + 0.45 * 20 * 300 * 300 / 1000.0;
  EXPECT_EQ(valueOf(r, "PUZ IN KN ="), runtime::CStr(puz));
  double kx = (puz - 500) / (puz - 400);
  EXPECT_EQ(valueOf(r, "AS DESIGN LOAD PU > BALANCE LOAD, MODIFICATION FACTOR @ X-X ="),
            runtime::CStr(kx));
  double max = 300 * 100.0 / 2000 * kx * 500 * 1000 / 1e6;  // eax = 15 mm
  EXPECT_EQ(valueOf(r, "FINAL MOMENT @ X-X = (ADDI. MOMENT + PRIMARY MOMENT)i.e = "),
            runtime::CStr(40 + max));
  // 40 + 6.7 is below the larger end moment, which the total never is.
  EXPECT_EQ(f.Text19.text(), "100");
  EXPECT_EQ(r.back(), "FOR ABOVE FINAL MOMENTS Muxx AND Muyy CHECK THE STABILITY OF THE SECTION.");

  // Unbraced: the larger end moments, raised to the minimum where below it.
  s->click(f.Option2);
  f.Text9.setText("5");
  f.Text10.setText("5");
  s->click(f.Command2);
  r = textLines(f.RichTextBox1.text());
  EXPECT_EQ(valueOf(r, "DESIGN MOMENT @ X-X IS < MINIMUM MOMENT @ X-X SO =", 2), "10");
  EXPECT_EQ(f.Text19.text(), runtime::CStr(10 + max));
}

// A braced column's total moment is at least its larger end moment M2: the initial moment
// 0.6 M2 + 0.4 M1 (M1 negative in double curvature, at least 0.4 M2) plus Ma, or M2.
TEST(SlenderColumn, ABracedTotalIsNeverBelowTheLargerEndMoment) {
  struct Case {
    const char *top, *bottom;
    double initial;
  };
  // 400 x 300, Lex 4.8 m, Pu 1200, Asc 2400, PLX 600, M25: Puz 2070, Ma 28.8 x 870/1470 x 1.2.
  const double ma = 28.8 * (870.0 / 1470) * 1.2;
  const Case cases[] = {{"100", "-80", 40}, {"100", "0", 60}, {"-80", "100", 40}, {"100", "80", 92}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.top) + " " + c.bottom);
    Suite s;
    auto& f = s.form<slendercolfrm>("slendercolfrm");
    f.Show();
    s->click(f.Option1);
    column(f, {"400", "300", "40", "4.8", "3.6", "415", "25", "1200", c.top, c.bottom, "", "",
               "2400", "600", "580", "4", "3"});
    s->click(f.Command2);
    auto r = textLines(f.RichTextBox1.text());
    const std::string final = "FINAL MOMENT @ X-X = (ADDI. MOMENT + PRIMARY MOMENT)i.e = ";
    // The report keeps the sum (60.45 for 100 and -80), then raises it where it falls short.
    EXPECT_NEAR(runtime::Val(valueOf(r, final)), c.initial + ma, 1e-9);
    const bool raised = c.initial + ma < 100;
    EXPECT_EQ(valueOf(r, "FINAL MOMENT @ X-X IS < LARGER END MOMENT M2 @ X-X SO ="),
              raised ? "100" : "?");
    EXPECT_NEAR(runtime::Val(f.Text19.text()), raised ? 100 : c.initial + ma, 1e-9);
    // The unbraced block adds Ma to M2 and needs no raising.
    EXPECT_NEAR(runtime::Val(valueOf(r, final, 2)), 100 + ma, 1e-9);
  }
}

TEST(SlenderColumn, ALoadBeyondPuzIsInadequateAndPuzEqualToPlxIsRefused) {
  Suite s;
  auto& f = s.form<slendercolfrm>("slendercolfrm");
  f.Show();
  s->click(f.Option2);
  column(f, {"600", "300", "40", "6", "6", "415", "20", "3000", "100", "60", "50", "50", "1000",
             "1000", "1000", "6", "6"});
  s->expectMsgBox(
      "The design load Pu 3000 KN is above Puz 1922.25 KN: the section is "
      "inadequate. Please revise the section or its steel.");
  s->click(f.Command2);
  auto r = textLines(f.RichTextBox1.text());
  EXPECT_EQ(valueOf(r, "MINIMUM ECCENTRICITY @ X-X IN MM ="), "32");
  EXPECT_EQ(valueOf(r, "AS DESIGN LOAD PU > BALANCE LOAD, MODIFICATION FACTOR @ X-X ="), "0");
  EXPECT_EQ(valueOf(r, "ADDITIONAL MOMENT DUE TO SLENDERNESS @ X-X IN KN-M ="), "0");

  f.Text16.setText("1922.25");
  s->expectMsgBox(
      "The balanced load PLX equals Puz, so the modification factor has no value: "
      "please check PLX.");
  s->click(f.Command2);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.Text19.text(), "");
}

}  // namespace
}  // namespace kvt
