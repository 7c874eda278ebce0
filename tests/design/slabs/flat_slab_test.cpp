// The flat slab page: entry of spans and joints in order (and the refusal of entries out of
// order), the proposed sizes, and FINISH's report against the worked values of the method.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "app/suite.h"
#include "design/core/is456_tables.h"
#include "design/slabs/flat_slab.h"
#include "design/slabs/slab_calcs.h"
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
    // The moment transferred at joint 2 (dead 1 + self 6.25 kN/m2, live 4, L2 = 6 m).
    const double wd = 1.5 * (6.25 + 1), wl = 1.5 * 4 * 0.5, ln = f.clearSpan[2];
    const double m = 0.08 * ((wl + wd) * 6 * ln * ln - wd * 6 * (0.667 * ln) * (0.667 * ln)) /
                     (1 + 1 / f.alphaC[2]);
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
  // Exactly 3 times and exactly 0.5 pass.
  Suite s;
  auto& f = designed(s, "3", "18.75", "0");
  EXPECT_NE(f.RichTextBox3.text(), "");
}

TEST(FlatSlabDesign, ASectionTheSlabCannotCarryAsksForDrops) {
  Suite s;
  auto& f = designed(s, "12", "12", "6", {"9", "9", "9"}, "1000", "1000",
                     "PROVISION OF DROPS ARE REQUIRED");
  const std::string& r = f.RichTextBox3.text();
  std::string last = "NEGATIVE MOMENT AT EXTERIOR JOINT OF COLUMN STRIP IN KN-M = ";
  ASSERT_NE(r.rfind(last), std::string::npos);
  EXPECT_EQ(r.find("\r\n", r.rfind(last)), r.size() - 2);  // its moment line is the last
}

}  // namespace
}  // namespace kvt::slabs
