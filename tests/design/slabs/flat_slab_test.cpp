// The flat slab page: entry of spans and joints in order (and the refusal of entries out of
// order), the proposed sizes, and FINISH's report against the worked values of the method.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/suite.h"
#include "design/core/is456.h"
#include "design/core/is456_tables.h"
#include "design/slabs/flat_slab.h"
#include "design/slabs/slab_calcs.h"
#include "runtime/format.h"
#include "ui/application.h"

namespace kvt::slabs {
namespace {

using kvt::testing::Suite;

void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

DDMFRM& opened(Suite& s) {
  auto& f = s.form<DDMFRM>("DDMFRM");
  f.Show();
  return f;
}

// A frame of the given spans, every joint's columns b x d above and below.
void frame(Suite& s, DDMFRM& f, std::initializer_list<const char*> spans, const char* b,
           const char* d) {
  enter(s, f.Text1, std::to_string(spans.size()));
  for (const char* span : spans) enter(s, f.Text3, span);
  for (std::size_t j = 0; j <= spans.size(); ++j) {
    enter(s, f.Text6, b);
    enter(s, f.Text7, d);
    enter(s, f.Text8, b);
    enter(s, f.Text9, d);
  }
}

TEST(FlatSlabPage, SpansJointsAndTheProposedSizes) {
  Suite s;
  auto& f = opened(s);
  s->expectMsgBox("The number of span should not be less then 3");
  enter(s, f.Text1, "2");
  EXPECT_EQ(f.Text1.text(), "");
  enter(s, f.Text1, "3");
  EXPECT_EQ(f.Text2.text(), "1");
  for (const char* span : {"6.5", "7.5", "6"}) enter(s, f.Text3, span);
  EXPECT_EQ(f.RichTextBox1.text(), "1,6.5\r\n2,7.5\r\n3,6\r\n");
  EXPECT_EQ(f.Text4.text(), "4");
  EXPECT_EQ(f.Text5.text(), "1");
  EXPECT_TRUE(f.Text6.hasFocus());
  EXPECT_TRUE(f.Command1.enabled());
  for (const char* db : {"400", "450", "450", "400"}) {
    enter(s, f.Text6, "400");
    enter(s, f.Text7, "400");
    enter(s, f.Text8, "400");
    enter(s, f.Text9, db);
  }
  EXPECT_EQ(f.RichTextBox2.text(),
            "1,400,400,400,400\r\n2,400,400,400,450\r\n3,400,400,400,450\r\n4,400,400,400,400\r\n");
  EXPECT_TRUE(f.Text20.hasFocus());
  EXPECT_TRUE(f.Command2.enabled());
  enter(s, f.Text20, "6");
  EXPECT_EQ(f.Text10.text(), "242.307692307692");
  EXPECT_EQ(f.Text11.text(), "348.557692307692");
  EXPECT_EQ(f.Text12.text(), "2500");
  EXPECT_EQ(f.Text13.text(), "1650");

  // Editing span 2 rewrites the list; a joint edit stores only at Db.
  s->expectInputBox("WRITE THE MEMBER NUMBER WHOSE SPAN IS TO BE EDITED").answer("2");
  s->click(f.Command1);
  enter(s, f.Text3, "8");
  EXPECT_EQ(f.RichTextBox1.text(), "1,6.5\r\n2,8\r\n3,6\r\n");
  EXPECT_TRUE(f.Text6.hasFocus());
  s->expectInputBox("WRITE THE JOINT NUMBER AT WHICH COLUMN DATA IS TO BE EDITED").answer("3");
  s->click(f.Command2);
  enter(s, f.Text6, "500");
  EXPECT_EQ(f.columnBu[3], 400);
  enter(s, f.Text7, "400");
  enter(s, f.Text8, "400");
  enter(s, f.Text9, "450");
  EXPECT_EQ(f.columnBu[3], 500);
  EXPECT_TRUE(f.Text20.hasFocus());
  enter(s, f.Text9, "999");  // after the edit, Db outside an edit does nothing
  EXPECT_EQ(f.columnDb[3], 450);

  s->click(f.Command4);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.Text21.text(), "4");
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_EQ(f.spanCount, 0);
}

TEST(FlatSlabPage, EntriesOutOfOrderAndBadAnswersAreRefusedAtTheBox) {
  Suite s;
  auto& f = opened(s);
  s->expectMsgBox("Please give the total number of span first");
  enter(s, f.Text3, "6");
  EXPECT_EQ(f.spanL1[0], 0);
  s->expectMsgBox("Please give the span of every member first");
  enter(s, f.Text6, "400");
  EXPECT_EQ(f.columnBu[0], 0);
  s->expectMsgBox("The number of span should be a whole number from 3 to 49");
  enter(s, f.Text1, "50");
  EXPECT_EQ(f.spanCount, 0);
  enter(s, f.Text1, "3");
  enter(s, f.Text1, "4");  // corrected before any span: still asks for member 1
  EXPECT_EQ(f.spanCount, 4);
  EXPECT_EQ(f.Text2.text(), "1");
  enter(s, f.Text3, "6");
  s->expectMsgBox("The number of span can be changed only after REFRESH");
  enter(s, f.Text1, "5");
  EXPECT_EQ(f.spanCount, 4);
  for (int k = 0; k < 3; ++k) enter(s, f.Text3, "6");
  s->expectMsgBox("Please give Bu, Du, Bb and Db of the joint in this order");
  enter(s, f.Text9, "400");
  EXPECT_EQ(f.columnDb[1], 0);
  // Edit answers that name no member are refused, quoting them, and asked again; given up,
  // nothing enters the edit.
  for (const auto& [answer, refusal] :
       {std::pair{"abc", "\"Member number\" holds \"abc\", which is no whole number"},
        std::pair{"1,2", "\"Member number\" holds \"1,2\", which is no whole number"},
        std::pair{"2.5", "\"Member number\" holds \"2.5\", which is no whole number"},
        std::pair{"0", "\"Member number\" cannot be 0"},
        std::pair{"7", "\"Member number\" cannot be 7"}}) {
    s->expectInputBox("WRITE THE MEMBER NUMBER WHOSE SPAN IS TO BE EDITED").answer(answer);
    s->expectMsgBox(std::string(refusal) + ": please write a whole number from 1 to 4.");
    s->expectInputBox("WRITE THE MEMBER NUMBER WHOSE SPAN IS TO BE EDITED").cancel();
    s->click(f.Command1);
    EXPECT_EQ(f.spanEditMode, 0) << answer;
  }
  s->expectInputBox("WRITE THE MEMBER NUMBER WHOSE SPAN IS TO BE EDITED");  // cancelled
  s->click(f.Command1);
  EXPECT_EQ(f.spanEditMode, 0);
  enter(s, f.Text3, "9");  // every span is stored: Enter does nothing
  EXPECT_EQ(f.spanL1[0], 0);
  EXPECT_EQ(f.spanL1[4], 6);
  s->expectMsgBox(
      "Please give the spans of all members and the column sizes of all joints first");
  s->click(f.Command3);
}

TEST(FlatSlabDesign, TableOfMinimumStiffnessRatios) {
  EXPECT_DOUBLE_EQ(is456::minimumStiffnessRatio(2, 1.0), 1.6);
  EXPECT_NEAR(is456::minimumStiffnessRatio(1, 1.1), 0.74, 1e-12);
  EXPECT_DOUBLE_EQ(is456::minimumStiffnessRatio(3, 2.0), 13.0);
  EXPECT_DOUBLE_EQ(is456::minimumStiffnessRatio(1, 0.5), 0.6);
  EXPECT_EQ(is456::minimumStiffnessRatio(0, 1.0), 0);
}

TEST(FlatSlabDesign, StirrupLegsAndStripSteel) {
  EXPECT_EQ(punchingStirrupLegs(500), 4);      // 3.49 rounds to 3, raised to 4
  EXPECT_EQ(punchingStirrupLegs(301.68), 2);   // 2.5 to the even 2
  EXPECT_EQ(punchingStirrupLegs(201.12 * 30), 31);  // 31 stays odd
  EXPECT_NEAR(*stripSteel(60, 2.5, 150, 25, 415), 1168.38, 0.005);
  EXPECT_FALSE(stripSteel(400, 2.5, 150, 25, 415).has_value());
}

// A report's value line: the label and the value in eight characters.
std::string valueLine(const std::string& label, const std::string& value) {
  return label + std::string(8 - value.size(), ' ') + value + "\r\n";
}

DDMFRM& designed(Suite& s, const char* l2, const char* live, const char* dead,
                 std::initializer_list<const char*> spans = {"6", "6", "6"},
                 const char* b = "500", const char* d = "500", const char* message = nullptr) {
  auto& f = opened(s);
  frame(s, f, spans, b, d);
  enter(s, f.Text20, l2);
  enter(s, f.Text22, "415");
  enter(s, f.Text23, "25");
  enter(s, f.Text24, "3.5");
  f.Text10.setText("250");
  f.Text11.setText("0");
  f.Text13.setText("0");
  f.Text21.setText(live);
  s->expectInputBox("WRITE THE DEAD LOAD ON SLAB IN KN/m2 EXCLUDING SELFWEIGHT").answer(dead);
  if (message) s->expectMsgBox(message);
  s->click(f.Command3);
  return f;
}

TEST(FlatSlabDesign, MinimumStiffnessRatioOfTheSpans) {
  {
    Suite s;  // r = 9.375 / 6.25 = 1.5, L2/L1 = 1: 1.0 / 1.5 x 1.6
    auto& f = designed(s, "6", "9.375", "0");
    EXPECT_NEAR(f.alphaCMin[1], 1.0667, 0.00005);
    EXPECT_NE(f.RichTextBox3.text().find(valueLine("Alphac-minimum = ", "1.07")),
              std::string::npos);
  }
  {
    Suite s;  // r = 4.6875 / 6.25 = 0.75, L2/L1 = 1.1: 0.25 / 0.5 x 0.74
    auto& f = designed(s, "6.6", "4.6875", "0");
    EXPECT_NEAR(f.alphaCMin[2], 0.37, 1e-12);
  }
}

TEST(FlatSlabDesign, ReportOfAThreeSpanFrame) {
  Suite s;
  auto& f = designed(s, "6", "4", "1");
  const std::string& r = f.RichTextBox3.text();
  EXPECT_TRUE(f.RichTextBox3.visible());
  EXPECT_EQ(r.substr(0, 18), "MEMBER NUMBER = 1\r");
  EXPECT_NE(r.find("DESIGN MOMENT (Mo) DISTRIBUTED AS NEGATIVE MOMENT AT SUPPORT IN KN-m = "),
            std::string::npos);
  // Joints: the end ones three-sided, the interior ones four-sided (d = 200).
  EXPECT_NE(r.find("AT JOINT NUMBER = 1\r\nSHEAR FORCE IN KN = "), std::string::npos);
  EXPECT_NE(r.find("EFFECTIVE DEPTH OF SLAB IN MM = 200\r\nPERIPHERIAL LENGTH IN MM = 1900\r\n"),
            std::string::npos);
  EXPECT_NE(r.find("EFFECTIVE DEPTH OF SLAB IN MM = 200\r\nPERIPHERIAL LENGTH IN MM = 2800\r\n"),
            std::string::npos);
  EXPECT_NE(r.find(valueLine("PERMISSIBLE SHEAR STRESS IN PUNCHING IN N/mm2 = ", "1.25")),
            std::string::npos);
  EXPECT_NE(r.find("MOMENT DISTRIBUTION IN TRANSVERSE DIRECTION\r\nNUMBER NUMBER = 1\r\n"),
            std::string::npos);
  EXPECT_NE(r.find(valueLine("WIDTH OF COLUMN STRIP IN M = ", "3.00")), std::string::npos);
  EXPECT_NE(r.find(valueLine("NEGATIVE MOMENT AT EXTERIOR JOINT OF HALFMIDDLE STRIP IN KN-M = ",
                             ".00") +
                   valueLine("AST-NEGATIVE TOTAL AT EXTERIOR SUPPORT IN MM2/HALF MIDDLE STRIP  = ",
                             "450.00")),
            std::string::npos);
  EXPECT_EQ(r.substr(r.size() - 4), "\r\n\r\n");
  // The interior span's moments split from its total moment.
  EXPECT_NEAR(f.supportMomentA[2], 0.65 * f.totalMoment[2], 1e-9);
  EXPECT_NEAR(f.clearSpan[1], 5.5, 1e-12);
}

// beta_c is the column's short side over its long side however the sides are typed: 600 x 250
// has ks = 0.5 + 250/600 = 0.917 and tau = 0.917 x 0.25 sqrt(25) = 1.15 N/mm2 both ways (typed
// long side first it read 1.25, 9 % too high).
TEST(FlatSlabDesign, PunchingTakesTheShortSideOverTheLong) {
  for (auto [b, d] : {std::pair{"600", "250"}, std::pair{"250", "600"}}) {
    SCOPED_TRACE(b);
    Suite s;
    auto& f = designed(s, "6", "4", "1", {"6", "6", "6"}, b, d);
    const std::string& r = f.RichTextBox3.text();
    EXPECT_NE(r.find(valueLine("PERMISSIBLE SHEAR STRESS IN PUNCHING IN N/mm2 = ", "1.15")),
              std::string::npos);
    EXPECT_EQ(r.find(valueLine("PERMISSIBLE SHEAR STRESS IN PUNCHING IN N/mm2 = ", "1.25")),
              std::string::npos);
  }
}

// At an interior joint the moment passed to the column by eccentric shear is the part alpha = 1 -
// 1 / (1 + 2/3 sqrt(a1 / b1)) of 31.6.2.2, a1 = Db + d along the span and b1 = Bb + d across it:
// 0.4 only for a square section. A 250 wide, 600 deep column on d = 200 mm has a1 = 800, b1 = 450,
// alpha = 0.471, Jc = 2 a1 d^3 / 12 + 2 d a1^3 / 12 + 2 b1 d (a1/2)^2 = 4.693e10 mm4; the same
// column turned has a1 = 450, b1 = 800, alpha = 0.333, Jc = 1.984e10 mm4.
TEST(FlatSlabDesign, TheMomentByShearFollowsTheColumnsProportions) {
  for (auto [b, d] : {std::pair{250.0, 600.0}, std::pair{600.0, 250.0}}) {
    SCOPED_TRACE(b);
    Suite s;
    auto& f = designed(s, "6", "4", "1", {"6", "6", "6"}, std::to_string(b).c_str(),
                       std::to_string(d).c_str());
    const double de = 200, a1 = d + de, b1 = b + de;
    const double alpha = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(a1 / b1));
    const double jc = 2 * a1 * de * de * de / 12 + 2 * de * a1 * a1 * a1 / 12 +
                      2 * b1 * de * (a1 / 2) * (a1 / 2);
    // The moment transferred at joint 2 (dead 1 + self 6.25 kN/m2, live 4, L2 = 6 m) between
    // two equal spans: half the live load on one of them.
    const double wd = 1.5 * (6.25 + 1), wl = 1.5 * 4 * 0.5, ln = f.clearSpan[2];
    ASSERT_EQ(f.clearSpan[1], ln);
    const double m = 0.08 * ((wl + wd) * 6 * ln * ln - wd * 6 * ln * ln) / (1 + 1 / f.alphaC[2]);
    const double b0 = 2 * (a1 + b1);
    const double tau = f.jointShear[2] * 1000 / (de * b0) + alpha * m * 1e6 * (a1 / 2) / jc;
    const std::string& r = f.RichTextBox3.text();
    const std::string at = "AT JOINT NUMBER = 2\r\n";
    const std::string label = "NOMINAL SHEAR STRESS IN PUNCHING IN N/mm2 = ";
    const std::size_t joint = r.find(at), row = r.find(label, joint);
    ASSERT_NE(row, std::string::npos);
    EXPECT_NEAR(std::stod(r.substr(row + label.size(), 8)), tau, 0.005);
  }
}

TEST(FlatSlabDesign, LimitsOfTheMethodEndTheRunBeforeTheReport) {
  struct Case {
    const char* l2;
    const char* live;
    const char* message;
  };
  const Case cases[] = {
      {"2.9", "4", "THE RATIO OF L2/L1 SHOULD NOT BE LESS THEN 0.5"},
      {"12.1", "4", "THE RATIO OF L2/L1 SHOULD NOT BE GREATER THEN 2.0"},
      {"6", "19", "The live load is greater then 3 times the dead load, which is not allowed"}};
  for (const Case& c : cases) {
    Suite s;
    auto& f = designed(s, c.l2, c.live, "0", {"6", "6", "6"}, "500", "500", c.message);
    EXPECT_EQ(f.RichTextBox3.text(), "") << c.message;
  }
  // Exactly 3 times and exactly 0.5 pass (the strips of so narrow a frame then need drops).
  Suite s;
  auto& f = designed(s, "3", "18.75", "0", {"6", "6", "6"}, "500", "500",
                     "PROVISION OF DROPS ARE REQUIRED");
  EXPECT_NE(f.RichTextBox3.text(), "");
}

// A building on the page: its spans, end and inner columns square, every value of the boxes.
struct Building {
  std::vector<std::string> spans;
  const char* l2 = "7";
  const char* endColumn = "300";
  const char* innerColumn = "500";
  const char* height = "3.2";
  const char* slab = "330";
  const char* drop = "0";
  const char* dropSize = "0";
  const char* capital = "0";
  const char* live = "3";
  const char* dead = "1.5";
  const char* fck = "25";
};

DDMFRM& designed(Suite& s, const Building& b, const char* message = nullptr) {
  auto& f = opened(s);
  enter(s, f.Text1, std::to_string(b.spans.size()));
  for (const std::string& span : b.spans) enter(s, f.Text3, span);
  for (std::size_t j = 0; j <= b.spans.size(); ++j) {
    const char* c = j == 0 || j == b.spans.size() ? b.endColumn : b.innerColumn;
    for (ui::TextBox* box : {&f.Text6, &f.Text7, &f.Text8, &f.Text9}) enter(s, *box, c);
  }
  enter(s, f.Text20, b.l2);
  enter(s, f.Text22, "415");
  enter(s, f.Text23, b.fck);
  enter(s, f.Text24, b.height);
  f.Text10.setText(b.slab);
  f.Text11.setText(b.drop);
  f.Text12.setText(b.dropSize);
  f.Text13.setText(b.capital);
  f.Text21.setText(b.live);
  s->expectInputBox("WRITE THE DEAD LOAD ON SLAB IN KN/m2 EXCLUDING SELFWEIGHT").answer(b.dead);
  if (message) s->expectMsgBox(message);
  s->click(f.Command3);
  return f;
}

// The value of the first line at or after `from` that begins with `label`.
double valueAfter(const std::string& r, const std::string& label, std::size_t from = 0) {
  const std::size_t at = r.find(label, from);
  if (at == std::string::npos) return std::nan("");
  return std::stod(r.substr(at + label.size(), 8));
}

// The last span's exterior moment is its right-end moment. Spans 6, 6, 8, 6 m (L2 7 m, end
// columns 300, inner 500, H 3.2 m, slab 330 mm, live 3, dead 1.5, wu L2 = 133.875 kN/m): the last
// span's free body with its ends 387.94 (left, interior) and 36.75 (right, exterior) gives
// 133.875 x 3 + (387.94 - 36.75) / 6 = 460.16 kN at joint 4, with 535.50 from the 8 m span (its
// ends both 0.65 x 941.31 = 611.85): 995.66 kN. The moment passed to that column by 31.4.5.2 from
// the 8 m (Ln 7.5) and 6 m (Ln 5.6) spans is 0.08 (16.875 x 7 x 7.5^2 - 14.625 x 7 x 5.6^2) / (1 +
// 1 / 0.532) = 95.45 kN.m, so tau v = 995.66e3 / (280 x 3120) + 0.4 x 95.45e6 x 390 / 9.1437e10 =
// 1.14 + 0.16 = 1.30 > 1.25: stirrups; at joint 3, 937.13 kN and 98.60 kN.m (Ln 5.5 beside it),
// 1.07 + 0.17 = 1.24: none. The frame typed the other way round gives the same at its mirror
// joints; a symmetric frame symmetric shears.
TEST(FlatSlabDesign, AFrameAndItsMirrorCarryTheSameAtTheirMirrorJoints) {
  struct Run {
    DDMFRM::Slots shear, moment, stress;
  };
  auto run = [](std::vector<std::string> spans, int stirrupsAt) {
    Suite s;
    auto& f = designed(s, Building{spans});
    Run out{f.jointShear, f.transferMoment, {}};
    const std::string& r = f.RichTextBox3.text();
    for (int j = 1; j <= 5; ++j) {
      const std::size_t joint = r.find("AT JOINT NUMBER = " + std::to_string(j) + "\r\n");
      out.stress[j] = valueAfter(r, "NOMINAL SHEAR STRESS IN PUNCHING IN N/mm2 = ", joint);
      const std::size_t next = r.find("CHECK FOR PUNCHING SHEAR STRESS", joint);
      const bool stirrups = r.find("PROVIDE 8mm H.Y.S.D BAR CLOSED STIRRUPS", joint) < next;
      EXPECT_EQ(stirrups, j == stirrupsAt) << j;
      EXPECT_NEAR(valueAfter(r, "SHEAR FORCE IN KN = ", joint), f.jointShear[j], 0.005);
    }
    return out;
  };
  const Run f = run({"6", "6", "8", "6"}, 4), mirror = run({"6", "8", "6", "6"}, 2);
  const double shears[] = {343.09, 861.78, 937.125, 995.66, 343.09};
  for (int j = 1; j <= 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(f.shear[j], shears[j - 1], 0.005);
    EXPECT_NEAR(mirror.shear[6 - j], f.shear[j], 1e-9);
    EXPECT_NEAR(mirror.moment[6 - j], f.moment[j], 1e-9);
    EXPECT_EQ(mirror.stress[6 - j], f.stress[j]);
  }
  EXPECT_NEAR(f.moment[4], 95.45, 0.005);
  EXPECT_NEAR(f.moment[3], 98.60, 0.005);
  EXPECT_NEAR(f.stress[4], 1.30, 0.005);
  EXPECT_NEAR(f.stress[3], 1.24, 0.005);
  Suite s;
  auto& even = designed(s, Building{{"6", "7", "6"}});
  EXPECT_NEAR(even.jointShear[1], even.jointShear[4], 1e-9);
  EXPECT_NEAR(even.jointShear[2], even.jointShear[3], 1e-9);
  EXPECT_NEAR(even.jointShear[2], 928.72, 0.005);
}

// 31.4.6: a panel's positive moment is raised where a column supporting it falls short of
// alpha c,min, whichever end of the panel it stands at. 6/6/6 m, L2 6 (q = 1), end columns 300,
// inner 500, H 3.2, slab 200 (self 5), live 5, dead 0: r = 1, alpha c,min = 0.7 (Table 17); at
// the end joints alpha c = 2 x 843750 / 2.6667e6 = 0.633, at the inner ones 2 x 6.5104e6 / (2 x
// 2.6667e6) = 2.441; both end spans take 1 + (2 - 1) / (4 + 1) x (1 - 0.633 / 0.7) = 1.0192 and
// print the alpha c compared, the middle span 1.
TEST(FlatSlabDesign, BothEndSpansOfASymmetricFrameTakeTheFactorOfTheirShortColumns) {
  Building b{{"6", "6", "6"}};
  b.l2 = "6";
  b.slab = "200";
  b.live = "5";
  b.dead = "0";
  Suite s;
  auto& f = designed(s, b, "PROVISION OF DROPS ARE REQUIRED");  // a thin slab for its spans
  EXPECT_NEAR(f.alphaC[1], 0.6328, 0.00005);
  EXPECT_NEAR(f.alphaC[2], 2.4414, 0.00005);
  EXPECT_NEAR(f.positiveMomentFactor[1], 1.0192, 0.00005);
  EXPECT_EQ(f.positiveMomentFactor[3], f.positiveMomentFactor[1]);
  EXPECT_EQ(f.positiveMomentFactor[2], 1);
  EXPECT_EQ(f.midspanMoment[3], f.midspanMoment[1]);
  const std::string& r = f.RichTextBox3.text();
  for (const auto& [span, alpha] : {std::pair{1, ".63"}, std::pair{2, "2.44"}, std::pair{3, ".63"}}) {
    const std::size_t from = r.find("MEMBER NUMBER = " + std::to_string(span) + "\r\n");
    EXPECT_EQ(r.find("Alphac = ", from), r.find(valueLine("Alphac = ", alpha), from)) << span;
  }
}

// 31.4.3.4: the negative section at an interior support carries the larger of the two spans'
// interior negative moments there. Spans 6, 6, 8, 6 m (the building above): at joints 3 and 4 the
// 8 m span has 611.85 kN.m, the 6 m spans beside it 329.04 and 387.94, so both faces take 0.75 x
// 611.85 = 458.89 kN.m in the column strip and 0.125 x 611.85 = 76.48 in each half middle strip;
// at joint 2 the end span's 387.94 governs the 6 m span's 329.04: 290.95 and 48.49. The frame
// typed the other way round carries the same; in 6, 6, 6 m the end spans' 387.94 governs the
// middle span's 329.04 at both its joints.
TEST(FlatSlabDesign, BothFacesOfAnInteriorSupportTakeTheLargerMoment) {
  // The interior negative moments of each span's column strip and half middle strip, in the order
  // printed.
  auto negatives = [](const std::string& r, int span, const std::string& strip) {
    std::vector<double> out;
    const std::size_t from = r.find("NUMBER NUMBER = " + std::to_string(span) + "\r\n"),
                      to = r.find("NUMBER NUMBER = " + std::to_string(span + 1) + "\r\n");
    const std::string label = "NEGATIVE MOMENT AT INTERIOR JOINT OF " + strip + " STRIP IN KN-M = ";
    for (std::size_t at = r.find(label, from); at < to; at = r.find(label, at + 1))
      out.push_back(std::stod(r.substr(at + label.size(), 8)));
    return out;
  };
  struct Case {
    std::vector<std::string> spans;
    // Per span, the column strip's interior negatives as printed (an end span one, an interior
    // span its two, the far joint first), then the same of the half middle strip.
    std::vector<std::vector<double>> column, middle;
  } const cases[] = {
      {{"6", "6", "8", "6"},
       {{290.95}, {458.89, 290.95}, {458.89, 458.89}, {458.89}},
       {{48.49}, {76.48, 48.49}, {76.48, 76.48}, {76.48}}},
      {{"6", "8", "6", "6"},
       {{458.89}, {458.89, 458.89}, {290.95, 458.89}, {290.95}},
       {{76.48}, {76.48, 76.48}, {48.49, 76.48}, {48.49}}},
      {{"6", "6", "6"}, {{290.95}, {290.95, 290.95}, {290.95}}, {{48.49}, {48.49, 48.49}, {48.49}}},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& span : c.spans) name += span + " ";
    SCOPED_TRACE(name);
    Suite s;
    auto& f = designed(s, Building{c.spans});
    const std::string& r = f.RichTextBox3.text();
    for (int span = 1; span <= static_cast<int>(c.spans.size()); ++span) {
      const auto column = negatives(r, span, "COLUMN"), middle = negatives(r, span, "HALFMIDDLE");
      ASSERT_EQ(column.size(), c.column[span - 1].size()) << span;
      ASSERT_EQ(middle.size(), c.middle[span - 1].size()) << span;
      for (std::size_t k = 0; k < column.size(); ++k) {
        EXPECT_NEAR(column[k], c.column[span - 1][k], 0.005) << span << " " << k;
        EXPECT_NEAR(middle[k], c.middle[span - 1][k], 0.005) << span << " " << k;
      }
    }
    // The joint beside the 8 m span: on the 6 m span's face, its column strip 3.0 m wide, the 8 m
    // span's moment, named, takes 5041.87 mm2 at d 280 (R = 1.951, 4.598 R / fck = 0.359).
    if (c.spans[2] == "8") {
      const std::size_t from = r.find("NUMBER NUMBER = 2\r\n"), to = r.find("NUMBER NUMBER = 3\r\n");
      const std::string block = r.substr(from, to - from);
      EXPECT_NE(block.find("INTERIOR SUPPORT AT JOINT 3 (IS 456 31.4.3.4, THE LARGER OF THE TWO "
                           "SPANS' NEGATIVE MOMENTS): 611.85 KN-m OF SPAN 3, THIS SPAN'S 329.04\r\n" +
                           valueLine("NEGATIVE MOMENT AT INTERIOR JOINT OF COLUMN STRIP IN KN-M = ",
                                     "458.89") +
                           valueLine("AST-NEGATIVE TOTAL AT INTERIOR SUPPORT IN MM2/COLUMN STRIP  = ",
                                     "5041.87")),
                std::string::npos)
          << block;
    }
  }
}

// 31.4.5.2 takes the longer span unprimed and the shorter primed: at joint 2 of 6/8/6 m with a
// 250 mm slab and live 5 kN/m2 (wd = 1.5 (6.25 + 1.5) = 11.625, half the live 3.75), alpha c =
// 2 x 6.510e6 / (6.076e6 + 4.557e6) = 1.224: 0.08 ((11.625 + 3.75) 7 x 7.5^2 - 11.625 x 7 x 5.6^2)
// / (1 + 1 / 1.224) = 154.22 kN.m, printed in the joint's block.
TEST(FlatSlabDesign, TheMomentPassedToAnInteriorColumnComesFromBothSpans) {
  Building b{{"6", "8", "6"}};
  b.slab = "250";
  b.live = "5";
  Suite s;
  auto& f = designed(s, b, "PROVISION OF DROPS ARE REQUIRED");  // its strips need drops
  EXPECT_NEAR(f.transferMoment[2], 154.22, 0.005);
  EXPECT_NEAR(f.transferMoment[3], 154.22, 0.005);
  const std::string& r = f.RichTextBox3.text();
  const std::string label = "MOMENT PASSED TO THE COLUMNS (IS 456 31.4.5.2) IN KN-m = ";
  EXPECT_NEAR(valueAfter(r, label, r.find("AT JOINT NUMBER = 2\r\n")), 154.22, 0.005);
  EXPECT_EQ(r.find(label, r.find("AT JOINT NUMBER = 4\r\n")), std::string::npos);
}

// 7/7/7 m, L2 7, columns 400, H 3.5, slab 170, a capital, live 4, dead 1.5: Mo = 373.16 kN.m,
// alpha c 2.98 at the end joints (k = 0.749), so the first span's exterior column strip takes
// 0.65 x 0.749 x 373.16 = 181.57 kN.m on 3.5 m at d = 120 mm, above Mu,lim = 0.1378 x 25 x 3500
// x 120^2 = 173.59 kN.m (xu,max / d = 0.479; its interior column strip, 188.95, would be too). It is not designed: the
// report says so and asks for drops or compression steel, and no steel follows it.
TEST(FlatSlabDesign, AStripAboveMuLimIsNotDesigned) {
  Building b{{"7", "7", "7"}};
  b.endColumn = b.innerColumn = "400";
  b.height = "3.5";
  b.slab = "170";
  b.capital = "1600";
  b.live = "4";
  Suite s;
  auto& f = designed(s, b, "PROVISION OF DROPS ARE REQUIRED");
  const std::string& r = f.RichTextBox3.text();
  const std::string label = "NEGATIVE MOMENT AT EXTERIOR JOINT OF COLUMN STRIP IN KN-M = ";
  EXPECT_NEAR(valueAfter(r, label), 181.57, 0.005);
  const std::string refused =
      "Mu 181.57 KN-m > Mu,lim 173.59 KN-m (IS 456 38.1, G-1.1): NOT DESIGNED - PROVIDE DROPS OR "
      "COMPRESSION STEEL\r\n";
  ASSERT_NE(r.find(refused), std::string::npos);
  EXPECT_EQ(r.find(refused) + refused.size(), r.size());
  EXPECT_EQ(r.find("AST-NEGATIVE TOTAL AT EXTERIOR SUPPORT IN MM2/COLUMN STRIP"), std::string::npos);
  // At Mu,lim itself the strip is designed; just above it, not.
  const double mulim = design::limitingMoment(3500, 120, 25, 415);
  EXPECT_NEAR(mulim, 173.59, 0.005);
  EXPECT_TRUE(stripSteel(mulim, 3.5, 120, 25, 415).has_value());
  EXPECT_FALSE(stripSteel(mulim * 1.0001, 3.5, 120, 25, 415).has_value());
}

// 31.4.1 (d): successive spans may differ by up to a third of the longer. 6 and 9 m (exactly a
// third) pass; 6 and 9.1 m end FINISH before the report.
TEST(FlatSlabDesign, SuccessiveSpansDifferingByMoreThanAThirdEndTheRun) {
  Building b{{"6", "9.1", "6"}};
  b.l2 = "6";
  {
    Suite s;
    auto& f = designed(s, b,
                       "SPANS 1 AND 2 (6 M AND 9.1 M) DIFFER BY MORE THAN A THIRD OF THE LONGER "
                       "(IS 456 31.4.1 d): THE DIRECT DESIGN METHOD DOES NOT APPLY");
    EXPECT_EQ(f.RichTextBox3.text(), "");
  }
  b.spans = {"6", "9", "6"};
  Suite s;
  auto& f = designed(s, b);
  EXPECT_NE(f.RichTextBox3.text().find("IS 456 31.4.1 (d) SUCCESSIVE SPANS DIFFER BY NO MORE "
                                       "THAN A THIRD OF THE LONGER, THE END SPANS NO LONGER THAN "
                                       "THE INTERIOR SPANS BESIDE THEM: PASS"),
            std::string::npos);
}

// A 1400 mm drop 280 deep on a 130 mm slab (6/6/6 m, L2 6, columns 500, H 3.2, live 4, dead
// 1.5, wu 18.75 kN/m2): at joint 2 the column's section in the drop passes (tau v 1.10 <= 1.25),
// but the slab's own section at d/2 = 40 mm outside the drop, 1480 mm square, carries 677.83 -
// 18.75 x 1.48^2 = 636.76 kN on 4 x 1480 x 80 mm and 0.4 of 39.16 kN.m by eccentric shear: tau v
// 1.34 + 0.07 = 1.41 > 1.25, stirrups. At the end joint the drop runs from the slab's edge to 700
// mm inside the column's centre line: 2 x 990 + 1480 = 3460 mm, 334.67 - 18.75 x 0.74 x 1.48 =
// 314.13 kN, tau v 1.13.
TEST(FlatSlabDesign, PunchingIsCheckedOutsideTheDropToo) {
  Building b{{"6", "6", "6"}};
  b.l2 = "6";
  b.endColumn = b.innerColumn = "500";
  b.slab = "130";
  b.drop = "280";
  b.dropSize = "1400";
  b.live = "4";
  Suite s;
  auto& f = designed(s, b, "THCINESS OF SLAB MUST BE INCREASED");  // 130 mm carries no span
  const std::string& r = f.RichTextBox3.text();
  const std::size_t joint1 = r.find("AT JOINT NUMBER = 1\r\n"),
                    joint2 = r.find("AT JOINT NUMBER = 2\r\n"),
                    joint3 = r.find("AT JOINT NUMBER = 3\r\n");
  EXPECT_NEAR(valueAfter(r, "NOMINAL SHEAR STRESS IN PUNCHING IN N/mm2 = ", joint2), 1.10, 0.005);
  const std::string block = r.substr(joint2, joint3 - joint2);
  const std::string outside =
      "EFFECTIVE DEPTH OF SLAB OUTSIDE THE DROP IN MM = 80\r\n"
      "PERIPHERIAL LENGTH AT d/2 OUTSIDE THE DROP IN MM = 5920\r\n" +
      valueLine("SHEAR FORCE AT d/2 OUTSIDE THE DROP (LESS THE LOAD INSIDE) IN KN = ", "636.76") +
      valueLine("NOMINAL SHEAR STRESS OUTSIDE THE DROP IN N/mm2 = ", "1.41") +
      valueLine("PERMISSIBLE SHEAR STRESS OUTSIDE THE DROP IN N/mm2 = ", "1.25") +
      "PROVIDE 8mm H.Y.S.D BAR CLOSED STIRRUPS";
  ASSERT_NE(block.find(outside), std::string::npos) << block;
  // The column's own section needs none: the only stirrups of the joint are outside the drop.
  EXPECT_EQ(block.find("PROVIDE 8mm"), block.rfind("PROVIDE 8mm"));
  EXPECT_GT(block.find("PROVIDE 8mm"), block.find(outside));
  const std::string end = r.substr(joint1, joint2 - joint1);
  EXPECT_NE(end.find("PERIPHERIAL LENGTH AT d/2 OUTSIDE THE DROP IN MM = 3460\r\n" +
                     valueLine("SHEAR FORCE AT d/2 OUTSIDE THE DROP (LESS THE LOAD INSIDE) IN KN = ",
                               "314.13") +
                     valueLine("NOMINAL SHEAR STRESS OUTSIDE THE DROP IN N/mm2 = ", "1.13")),
            std::string::npos)
      << end;
  EXPECT_EQ(end.find("PROVIDE 8mm"), std::string::npos);
}

// A drop as wide as its column, or narrower, thickens nothing that the shear at the column
// crosses: the slab's own section stands at d/2 from the column's faces. 6/6/6 m, L2 6, columns
// 500, slab 200 with a 300 drop, live 4, dead 1.5 (wu 19.5 kN/m2): at joint 2 the 650 mm square at
// d = 150 carries 711.40 - 19.5 x 0.65^2 = 703.16 kN, 703.16e3 / (150 x 2600) = 1.80, and 0.4 of
// 30.90 kN.m by eccentric shear (J = 2.783e10 mm4), 0.14: tau v 1.95 > 1.5 x 1.25, where the
// drop's depth at the column read 1.01. At the end joint three sides, 2 x 575 + 650 = 1800 mm.
// Nor does such a drop deepen the steel's section: the strips work on the slab's d = 150, where
// the exterior column strip's 0.65 x 0.830 x 442.41 = 238.68 kN.m on 3 m passes Mu,lim = 0.1378
// x 25 x 3000 x 150^2 = 232.49 (at the drop's 250 it was designed).
TEST(FlatSlabDesign, ADropNoWiderThanItsColumnLeavesTheSlabsSectionAtTheColumn) {
  for (const char* size : {"500", "450"}) {
    SCOPED_TRACE(size);
    Building b{{"6", "6", "6"}};
    b.l2 = "6";
    b.endColumn = b.innerColumn = "500";
    b.slab = "200";
    b.drop = "300";
    b.dropSize = size;
    b.live = "4";
    Suite s;
    auto& f = designed(s, b, "PROVISION OF DROPS ARE REQUIRED");
    const std::string& r = f.RichTextBox3.text();
    const std::size_t joint1 = r.find("AT JOINT NUMBER = 1\r\n"),
                      joint2 = r.find("AT JOINT NUMBER = 2\r\n"),
                      joint3 = r.find("AT JOINT NUMBER = 3\r\n");
    const std::string block = r.substr(joint2, joint3 - joint2);
    EXPECT_NE(r.find("JOINT 1: THE DROP 300 MM DEEP COUNTS FOR THE STEEL 200 MM (IS 456 31.2.2: "
                     "THE SLAB 200 MM AND BELOW IT AT MOST 0 / 4 = 0 MM, A QUARTER OF THE DISTANCE "
                     "FROM THE COLUMN'S FACE TO THE DROP'S EDGE): d = 150 MM\r\n"),
              std::string::npos);
    EXPECT_NE(r.find("Mu 238.68 KN-m > Mu,lim 232.49 KN-m"), std::string::npos);
    const std::string note =
        std::string("THE DROP (") + size +
        " MM) IS NO WIDER THAN THE COLUMN (500 x 500 MM) EITHER WAY: THE SLAB'S OWN SECTION BELOW "
        "STANDS AT d/2 FROM THE COLUMN'S FACE THERE\r\n";
    const std::string outside =
        "EFFECTIVE DEPTH OF SLAB OUTSIDE THE DROP IN MM = 150\r\n"
        "PERIPHERIAL LENGTH AT d/2 OUTSIDE THE DROP IN MM = 2600\r\n" +
        valueLine("SHEAR FORCE AT d/2 OUTSIDE THE DROP (LESS THE LOAD INSIDE) IN KN = ", "703.16") +
        valueLine("NOMINAL SHEAR STRESS OUTSIDE THE DROP IN N/mm2 = ", "1.95") +
        valueLine("PERMISSIBLE SHEAR STRESS OUTSIDE THE DROP IN N/mm2 = ", "1.25") +
        "REVISE THE SECTION\r\n";
    EXPECT_NE(block.find((std::string(size) == "500" ? "" : note) + outside), std::string::npos)
        << block;
    EXPECT_EQ(block.find("NOT CHECKED"), std::string::npos);
    EXPECT_NE(r.substr(joint1, joint2 - joint1)
                  .find("PERIPHERIAL LENGTH AT d/2 OUTSIDE THE DROP IN MM = 1800\r\n"),
              std::string::npos);
  }
}

// 31.2.1: the span/depth ratio of 23.2.1 on the longer span, 0.9 times without drops, kt of Fig.
// 4 from the column strip's mid-span steel at 0.58 fy. 6 m spans on a 250 mm slab (live 4, dead
// 1): the end span's 1442.12 mm2 on 3 m x 200 mm, pt 0.24 %, kt 1.63, 6000 / 200 = 30.00 <= 26
// x 0.9 x 1.63 = 38.17. 7.5 m on 230 mm (live 3, dead 1): 2805 mm2 on 3.75 m x 180 mm, pt 0.42
// %, kt 1.31, 7500 / 180 = 41.67 > 30.72. And no slab thinner than 125 mm: 2.5 m spans on 120 mm
// pass their span/depth (2500 / 70 = 35.71) and fail the least thickness.
TEST(FlatSlabDesign, SpanOverDepthOfEverySpan) {
  struct Case {
    std::vector<std::string> spans;
    const char *l2, *slab, *live, *dead, *line, *thickness;
  } const cases[] = {
      {{"6", "6", "6"}, "6", "250", "4", "1",
       "IS 456 31.2.1 SPAN 1: LONGER SPAN 6.00 M / d 200 MM = 30.00 <= 26.00 x 0.90 (NO DROPS TO "
       "31.2.2) x kt 1.63 = 38.17 (pt 0.24 % OF THE COLUMN STRIP AT MID-SPAN, fs 0.58 fy): PASS",
       "IS 456 31.2.1 SLAB THICKNESS 250 MM >= 125 MM: PASS"},
      {{"7.5", "7.5", "7.5"}, "7.5", "230", "3", "1",
       "IS 456 31.2.1 SPAN 1: LONGER SPAN 7.50 M / d 180 MM = 41.67 > 26.00 x 0.90 (NO DROPS TO "
       "31.2.2) x kt 1.31 = 30.72 (pt 0.42 % OF THE COLUMN STRIP AT MID-SPAN, fs 0.58 fy): FAILS",
       "IS 456 31.2.1 SLAB THICKNESS 230 MM >= 125 MM: PASS"},
      {{"2.5", "2.5", "2.5"}, "2.5", "120", "2", "1.5",
       "IS 456 31.2.1 SPAN 1: LONGER SPAN 2.50 M / d 70 MM = 35.71 <= ",
       "IS 456 31.2.1 SLAB THICKNESS 120 MM < 125 MM: FAILS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slab);
    Building b{c.spans};
    b.l2 = c.l2;
    b.endColumn = b.innerColumn = "500";
    b.height = "3.5";
    b.slab = c.slab;
    b.live = c.live;
    b.dead = c.dead;
    Suite s;
    auto& f = designed(s, b);
    const std::string& r = f.RichTextBox3.text();
    EXPECT_NE(r.find(c.line), std::string::npos) << r.substr(r.find("CHECKS OF"));
    EXPECT_NE(r.find(std::string(c.thickness) + "\r\n"), std::string::npos);
    EXPECT_NE(r.find("IS 456 31.2.1 SPAN 3: "), std::string::npos);
    EXPECT_NE(r.find("NOT CHECKED: THE COLUMNS' OFFSETS (IS 456 31.4.1 c)"), std::string::npos);
  }
}

TEST(FlatSlabDesign, ASectionTheSlabCannotCarryAsksForDrops) {
  Suite s;
  auto& f = designed(s, "12", "12", "6", {"9", "9", "9"}, "1000", "1000",
                     "PROVISION OF DROPS ARE REQUIRED");
  const std::string& r = f.RichTextBox3.text();
  std::string last = "NEGATIVE MOMENT AT EXTERIOR JOINT OF COLUMN STRIP IN KN-M = ";
  ASSERT_NE(r.rfind(last), std::string::npos);
  // Its moment line and the line that says it is not designed are the last.
  const std::size_t after = r.find("\r\n", r.rfind(last)) + 2;
  EXPECT_EQ(r.find("NOT DESIGNED - PROVIDE DROPS OR COMPRESSION STEEL\r\n", after),
            r.size() - std::string("NOT DESIGNED - PROVIDE DROPS OR COMPRESSION STEEL\r\n").size());
}

// The block of joint j in the report, up to the next joint's.
std::string jointBlock(const std::string& r, int j) {
  const std::size_t from = r.find("AT JOINT NUMBER = " + std::to_string(j) + "\r\n");
  if (from == std::string::npos) return "";
  return r.substr(from, r.find("CHECK FOR PUNCHING SHEAR STRESS", from) - from);
}

// The capital typed is the one taken. 7/7/7 m, L2 7, columns 500, H 3.2, slab 240, capital 900,
// live 4, dead 1.5 (wu = 1.5 (4 + 6 + 1.5) = 17.25 kN/m2): Ln = 7 - 0.9 = 6.1 m (31.4.2.2, face to
// face of the capitals), Mo = 17.25 x 7 x 6.1^2 / 8 = 561.64 kN.m in every span (the capital read
// as the column + 1200 gave 5.3 m and 423.98). At joint 2, d = 190 and the section at d/2 from
// the capital's faces is 1090 mm square: b0 = 4360 mm (7560 before); V = 860.98 kN, 860.98e3 /
// (190 x 4360) = 1.04, and 0.4 of M = 36.60 kN.m by eccentric shear on that same section (J =
// 2 (1090 x 190^3 / 12 + 190 x 1090^3 / 12) + 2 x 1090 x 190 x 545^2 = 1.6528e11 mm4, c 545):
// 0.05, tau v 1.09 (0.69 before). A capital no wider than its column (400 on 500) is none: Ln =
// 6.5 m and the section round the column, 4 x 690 = 2760 mm, as without a capital.
TEST(FlatSlabDesign, TheCapitalTypedIsTheOneTaken) {
  struct Case {
    const char* capital;
    double ln, mo;
    const char *perimeter, *tau, *taken, *spanLine;
  } const cases[] = {
      {"900", 6.1, 561.64, "4360", "1.09", "COLUMN CAPITAL TAKEN (IS 456 31.2.3) IN MM = 900 x 900\r\n",
       "CLEAR SPAN Ln FACE TO FACE OF THE CAPITALS (IS 456 31.4.2.2) IN M = "},
      {"400", 6.5, 17.25 * 7 * 6.5 * 6.5 / 8, "2760", nullptr,
       "THE CAPITAL (400 MM) IS NO WIDER THAN THE COLUMN (500 x 500 MM): NONE IS TAKEN\r\n",
       "CLEAR SPAN Ln FACE TO FACE OF THE COLUMNS (IS 456 31.4.2.2) IN M = "},
      {"0", 6.5, 17.25 * 7 * 6.5 * 6.5 / 8, "2760", nullptr, nullptr,
       "CLEAR SPAN Ln FACE TO FACE OF THE COLUMNS (IS 456 31.4.2.2) IN M = "},
  };
  std::string withoutCapital;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capital);
    Building b{{"7", "7", "7"}};
    b.endColumn = b.innerColumn = "500";
    b.slab = "240";
    b.capital = c.capital;
    b.live = "4";
    Suite s;
    auto& f = designed(s, b);
    const std::string& r = f.RichTextBox3.text();
      for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(f.clearSpan[i], c.ln, 1e-9) << i;
      EXPECT_NEAR(f.totalMoment[i], c.mo, 0.005) << i;
    }
    EXPECT_NE(r.find("MEMBER NUMBER = 2\r\n" +
                     valueLine(c.spanLine, runtime::Format(c.ln, "0.00"))),
              std::string::npos);
    const std::string joint2 = jointBlock(r, 2);
    EXPECT_NE(joint2.find(std::string("PERIPHERIAL LENGTH IN MM = ") + c.perimeter + "\r\n"),
              std::string::npos)
        << joint2;
    if (c.tau) {
      EXPECT_NE(joint2.find(valueLine("NOMINAL SHEAR STRESS IN PUNCHING IN N/mm2 = ", c.tau)),
                std::string::npos)
          << joint2;
    }
    if (c.taken) {
      EXPECT_NE(joint2.find(c.taken), std::string::npos) << joint2;
      // The end joints' section stays round the column, on the safe side; the report says so.
      EXPECT_NE(jointBlock(r, 1).find("PERIPHERIAL LENGTH IN MM = 1880\r\n"), std::string::npos);
      EXPECT_NE(r.find(std::string("COLUMN CAPITAL") +
                       (std::string(c.capital) == "900"
                            ? "S (IS 456 31.2.3): 900 MM SQUARE AS TYPED ON EVERY COLUMN"
                            : "S: THE WIDTH TYPED, 400 MM, IS NO WIDER THAN ANY COLUMN: NONE")),
                std::string::npos);
    } else {
      EXPECT_EQ(r.find("CAPITAL"), std::string::npos);
    }
    // A capital no wider than the column designs as none.
    if (std::string(c.capital) == "400") withoutCapital = jointBlock(r, 2);
    if (std::string(c.capital) == "0") {
      EXPECT_EQ(withoutCapital.substr(withoutCapital.find("PERIPHERIAL")),
                joint2.substr(joint2.find("PERIPHERIAL")));
    }
  }
}

// Direct shear and the moment's part by eccentric shear on one section at d/2 from the capital's
// faces. 6/8/8/6 m, L2 6, columns 450, H 3.5, slab 200, capital 1650, live 4, dead 1.5, M20: at
// joint 2 V = 668.61 kN on 4 x 1800 x 150 mm, 0.62, and 0.4 of 99.04 kN.m on the same 1800 mm
// square (J = 2 (1800 x 150^3 / 12 + 150 x 1800^3 / 12) + 2 x 1800 x 150 x 900^2 = 5.8421e11 mm4,
// c 900): 0.06, tau v 0.68 <= 1.12, no stirrups. Taken on the column's own 600 mm square it read
// 0.62 + 0.54 = 1.16 > 1.12 and asked for stirrups.
TEST(FlatSlabDesign, PunchingAtACapitalTakesBothSharesOnTheCapitalsSection) {
  Building b{{"6", "8", "8", "6"}};
  b.l2 = "6";
  b.endColumn = b.innerColumn = "450";
  b.height = "3.5";
  b.slab = "200";
  b.capital = "1650";
  b.live = "4";
  b.fck = "20";
  Suite s;
  auto& f = designed(s, b, "PROVISION OF DROPS ARE REQUIRED");  // 200 mm carries no 8 m span
  EXPECT_NEAR(f.jointShear[2], 668.61, 0.005);
  EXPECT_NEAR(f.transferMoment[2], 99.04, 0.005);
  const std::string joint2 = jointBlock(f.RichTextBox3.text(), 2);
  EXPECT_NE(joint2.find("PERIPHERIAL LENGTH IN MM = 7200\r\n"), std::string::npos) << joint2;
  EXPECT_NE(joint2.find(valueLine("NOMINAL SHEAR STRESS IN PUNCHING IN N/mm2 = ", ".68") +
                        valueLine("PERMISSIBLE SHEAR STRESS IN PUNCHING IN N/mm2 = ", "1.12")),
            std::string::npos)
      << joint2;
  EXPECT_EQ(joint2.find("PROVIDE 8mm"), std::string::npos) << joint2;
}

// A deep drop counts for the steel only so deep (the drop below the slab at most a quarter of the
// distance from the column's face to the drop's edge). 6/6/6 m, L2 6, columns 400, H 3.2, slab
// 200, drop 500 deep and 2000 square, live 4, dead 1.5: (2000 - 400) / 2 / 4 = 200 mm below the
// slab, D 400, d 350. The interior column strip's 0.75 x 433.94 = 325.46 kN.m on 3 m needs 2690.06
// mm2 at d 350 (2055.23 at the drop's 450), the exterior 275.18 kN.m 2258.43 (the least steel
// 1800 of 0.12 % of 3000 x 500 before). The punching at the column keeps the drop's whole depth.
TEST(FlatSlabDesign, ADeepDropCountsForTheSteelOnlyAsDeepAsItReaches) {
  Building b{{"6", "6", "6"}};
  b.l2 = "6";
  b.endColumn = b.innerColumn = "400";
  b.slab = "200";
  b.drop = "500";
  b.dropSize = "2000";
  b.live = "4";
  Suite s;
  auto& f = designed(s, b);
  const std::string& r = f.RichTextBox3.text();
  const std::string span1 = r.substr(r.find("NUMBER NUMBER = 1\r\n"));
  EXPECT_NEAR(valueAfter(span1, "AST-NEGATIVE TOTAL AT EXTERIOR SUPPORT IN MM2/COLUMN STRIP  = "),
              2258.43, 0.005);
  EXPECT_NEAR(valueAfter(span1, "AST-NEGATIVE TOTAL AT INTERIOR SUPPORT IN MM2/COLUMN STRIP  = "),
              2690.06, 0.005);
  for (int j = 1; j <= 4; ++j)
    EXPECT_NE(r.find("JOINT " + std::to_string(j) +
                     ": THE DROP 500 MM DEEP COUNTS FOR THE STEEL 400 MM (IS 456 31.2.2: THE SLAB "
                     "200 MM AND BELOW IT AT MOST 800 / 4 = 200 MM, A QUARTER OF THE DISTANCE FROM "
                     "THE COLUMN'S FACE TO THE DROP'S EDGE): d = 350 MM\r\n"),
              std::string::npos)
        << j;
  EXPECT_NE(jointBlock(r, 2).find("EFFECTIVE DEPTH OF DROP SLAB IN MM = 450\r\n"),
            std::string::npos);
}

// The middle strips lie outside the drops: their negative steel works on the slab's own depth.
// The deep drop's building above (6/6/6 m, L2 6, columns 400, slab 200, drop 500 deep and 2000
// square): the column strip is 3 m wide, the 2 m drop within it. Each half middle strip, 1.5 m
// wide, takes 0.125 x 433.94 = 54.24 kN.m at an interior joint: on d = 200 - 50 = 150, R =
// 54.24e6 / (1500 x 150^2) = 1.607 N/mm2 and Ast = 0.5 x 25 / 415 (1 - sqrt(1 - 4.598 x 1.607 /
// 25)) 1500 x 150 = 1089.16 mm2, where the drop's d 350 gave 435.27 and the least steel 900 of
// 0.12 % of 1500 x 500 stood. The column strip keeps the drop's 2690.06. With a capital of 600
// the half middle strip's moment changes and its steel is still worked on d 150.
TEST(FlatSlabDesign, TheMiddleStripsNegativeSteelWorksOnTheSlabsDepth) {
  for (const char* capital : {"0", "600"}) {
    SCOPED_TRACE(capital);
    Building b{{"6", "6", "6"}};
    b.l2 = "6";
    b.endColumn = b.innerColumn = "400";
    b.slab = "200";
    b.drop = "500";
    b.dropSize = "2000";
    b.capital = capital;
    b.live = "4";
    Suite s;
    auto& f = designed(s, b);
    const std::string& r = f.RichTextBox3.text();
    const std::string span1 = r.substr(r.find("NUMBER NUMBER = 1\r\n"));
    const double m =
        valueAfter(span1, "NEGATIVE MOMENT AT INTERIOR JOINT OF HALFMIDDLE STRIP IN KN-M = ");
    const double ast =
        valueAfter(span1, "AST-NEGATIVE TOTAL AT INTERIOR SUPPORT IN MM2/HALF MIDDLE STRIP  = ");
    EXPECT_NEAR(ast, std::max(*stripSteel(m, 1.5, 150, 25, 415), 900.0), 0.1);
    if (std::string(capital) == "0") {
      EXPECT_NEAR(m, 54.24, 0.005);
      EXPECT_NEAR(ast, 1089.16, 0.005);
      EXPECT_NEAR(valueAfter(span1, "AST-NEGATIVE TOTAL AT INTERIOR SUPPORT IN MM2/COLUMN STRIP  = "),
                  2690.06, 0.005);
    }
    EXPECT_NE(r.find("THE MIDDLE STRIPS, OUTSIDE THE DROPS: d = 150 MM\r\n"), std::string::npos)
        << r.substr(r.find("EFFECTIVE DEPTH OF THE STRIPS"), 600);
  }
}

// 31.4.1 (d): the end spans may be shorter than the interior ones but not longer. 8/7/7/8 and 6/6/8
// m end the run as spans differing by more than a third do; 6/7/7/6 and 7/7/7 pass.
TEST(FlatSlabDesign, EndSpansLongerThanTheInteriorOnesEndTheRun) {
  struct Case {
    std::vector<std::string> spans;
    const char* message;
  } const cases[] = {
      {{"8", "7", "7", "8"},
       "END SPAN 1 (8 M) IS LONGER THAN THE INTERIOR SPAN 2 BESIDE IT (7 M) (IS 456 31.4.1 d): "
       "THE DIRECT DESIGN METHOD DOES NOT APPLY"},
      {{"6", "6", "8"},
       "END SPAN 3 (8 M) IS LONGER THAN THE INTERIOR SPAN 2 BESIDE IT (6 M) (IS 456 31.4.1 d): "
       "THE DIRECT DESIGN METHOD DOES NOT APPLY"},
      {{"6", "7", "7", "6"}, nullptr},
      {{"7", "7", "7"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spans[0] + c.spans[1] + c.spans[2]);
    Building b{c.spans};
    Suite s;
    auto& f = designed(s, b, c.message);
    const std::string& r = f.RichTextBox3.text();
    if (c.message) {
      EXPECT_EQ(r, "");
    } else {
      EXPECT_NE(r.find("IS 456 31.4.1 (d) SUCCESSIVE SPANS DIFFER BY NO MORE THAN A THIRD OF THE "
                       "LONGER, THE END SPANS NO LONGER THAN THE INTERIOR SPANS BESIDE THEM: PASS"),
                std::string::npos);
      EXPECT_NE(r.find("NOT CHECKED: THE COLUMNS' OFFSETS (IS 456 31.4.1 c), TAKEN IN LINE"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace kvt::slabs
