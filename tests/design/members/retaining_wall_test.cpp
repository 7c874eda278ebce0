// The retaining wall tutorial: trial sizes from the data block, the worked wall, the heel's
// retries, a wall that cannot stand, and the theory page's blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/suite.h"
#include "design/members/report_rows.h"
#include "design/members/retaining_wall.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::members {
namespace {

using kvt::testing::Suite;
using testing::rowValue;
using testing::textLines;



RTWALLTUTORIALFRM& openWithData(Suite& s) {
  auto& f = s.form<RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
  f.Show();
  const char* data[] = {"415", "20", "18", "150", "4", "0.33", "0.33", "10"};
  for (int n = 1; n <= 8; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(9), "18");
  return f;
}

TEST(RetainingWall, DensityOfSurchargeProposesTrialSizes) {
  Suite s;
  auto& f = openWithData(s);
  EXPECT_EQ(f.Text(10).text(), "60");
  EXPECT_EQ(f.Text(11).text(), "85");
  EXPECT_EQ(f.Text(12).text(), "364.444444444444");
  EXPECT_EQ(f.Text(14).text(), "364.444444444444");
  EXPECT_EQ(f.Text(16).text(), "364.444444444444");
  EXPECT_NEAR(runtime::Val(f.Text(13).text()), 0.75545, 0.00001);
  EXPECT_NEAR(runtime::Val(f.Text(15).text()), 1.14646, 0.00001);
  EXPECT_EQ(f.Text(17).text(), "0.55");
  EXPECT_NEAR(f.surchargeHeight, 0.5556, 0.0001);
}

TEST(RetainingWall, WorkedWallPassesAtTheFirstPassAndIsDesigned) {
  Suite s;
  auto& f = openWithData(s);
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  std::vector<std::string> l = textLines(r);
  ASSERT_GE(l.size(), 40u);
  EXPECT_EQ(l[0], "*****************************************");
  EXPECT_EQ(l[1], "CHECK FOR STABILITY AGAINST OVERTURNING");
  EXPECT_EQ(l[2], "ACTIVE FORCE DUE TO SURCHARGE IN KN (PA1)=13.2");
  struct Row {
    const char* text;
    double value, tolerance;
  } rows[] = {{"ACTIVE FORCE DUE TO SOIL IN KN (PA2)=", 47.52, 1e-9},
              {"RESULTANT ACTIVE FORCE IN KN (PA)=", 60.72, 1e-9},
              {"DISTANCE OF RESULTANT ACTIVE FORCE FROM BOTTOM IN M (Y)=", 1.4783, 0.0001},
              {"OVERTURNING MOMENT IN KN-M (MO)=", 89.76, 0.0001},
              {"WEIGHT OF SOIL W1 KN=", 75.024, 0.001},
              {"WEIGHT OF SURCHARGE W2 KN=", 11.465, 0.001},
              {"WEIGHT OF STEM W3 KN=", 33.124, 0.001},
              {"WEIGHT OF FOOTING W4 KN=", 20.649, 0.001},
              {"RESISTING MOMENT IN KN-M (MR)=", 200.90, 0.01},
              {"FACTOR OF SAFETY(SF) IN OVERTURNING =", 2.0143, 0.0001},
              {"RESULTANT FORCE IS @ DISTANCE IN M FROM CENTER OF FOOTING =", 0.3408, 0.0001},
              {"MAXIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =", 117.73, 0.01},
              {"MINIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =", 6.044, 0.001},
              {"SAFETY FACTOR AGAINST SLIDING (0.9*W/PA)=", 1.1434, 0.0001},
              {"% OF MAIN STEEL FOR TOE SLAB =", 0.1501, 0.0001},
              {"MOMENT ACTING ON TOE KN-M =", 41.00, 0.01},
              {"STEEL IN MM2 @ BOTTOM OF TOE PER 1M=", 419.5, 0.1},
              {"% OF MAIN STEEL FOR HEAL SLAB =", 0.2202, 0.0001},
              {"MOMENT ACTING ON HEAL KN-M =", 59.26, 0.01},
              {"STEEL IN MM2 @ TOP OF HEAL PER 1M=", 615.5, 0.1},
              {"% OF MAIN STEEL FOR STEM SLAB =", 0.3342, 0.0001},
              {"MOMENT ACTING ON STEM KN-M =", 104.07, 0.01},
              {"STEEL IN MM2 @ BACK FACE PER 1M=", 1017.4, 0.1},
              {"DISTRIBUTION STEEL IN MM2 FOR TOE/HEAL PER 1M=", 335.33, 0.01},
              {"DISTRIBUTION STEEL IN MM2 FOR STEM PER 1M=", 365.33, 0.01}};
  for (const Row& row : rows)
    EXPECT_NEAR(rowValue(r, row.text), row.value, row.tolerance) << row.text;
  EXPECT_NE(r.find("PROVIDE A SHEAR KEY AS SLIDING SAFETY FACTOR < 1.4\r\n"), std::string::npos);
  EXPECT_EQ(r.find("FAILS IN SHEAR"), std::string::npos);
  EXPECT_EQ(r.find("LENGTH OF HEAL IS INCREASED"), std::string::npos);
}

// The base pressure of the sizes the page proposes, compared with the S.B.C beside it.
TEST(RetainingWall, TheBasePressureIsComparedWithTheSbc) {
  struct Case {
    const char* sbc;
    const char* verdict;  // after the pressure as the report writes it
  } cases[] = {
      {"120",
       " > S.B.C 120 KN/M2: FAILS, lengthen the toe or the heel until the pressure is within the "
       "S.B.C"},
      {"150", " <= S.B.C 150 KN/M2: PASS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sbc);
    Suite s;
    auto& f = s.form<RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
    f.Show();
    const char* data[] = {"415", "20", "18", c.sbc, "5", "0.333", "0.333", "10"};
    for (int n = 1; n <= 8; ++n) f.Text(n).setText(data[n - 1]);
    s->type(f.Text(9), "18");
    s->click(f.Command1);
    const std::vector<std::string> l = textLines(f.RichTextBox1.text());
    const std::string maxRow = "MAXIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =";
    std::size_t i = 0;
    while (i < l.size() && l[i].rfind(maxRow, 0) != 0) ++i;
    ASSERT_LT(i + 2, l.size());
    const std::string pmax = l[i].substr(maxRow.size());
    EXPECT_NEAR(runtime::Val(pmax), 146.04, 0.005);
    EXPECT_EQ(l[i + 1].rfind("MINIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =", 0), 0u);
    EXPECT_EQ(l[i + 2], "Max. soil pressure " + pmax + c.verdict);
  }
}

TEST(RetainingWall, ShortHeelGrowsThroughOverturningAndEccentricityRetries) {
  Suite s;
  auto& f = openWithData(s);
  f.Text(15).setText("0.3");
  s->click(f.Command1);
  EXPECT_EQ(f.Text(15).text(), "1.2");
  std::vector<std::string> l = textLines(f.RichTextBox1.text());
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0].rfind("ACTIVE FORCE DUE TO SURCHARGE IN KN (PA1)=", 0), 0u) << l[0];
}

TEST(RetainingWall, WallThatCannotStandEndsWithWhatToChange) {
  Suite s;
  auto& f = s.form<RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
  f.Show();
  // A negative surcharge density over a light soil: no heel length makes the wall stable.
  const char* data[] = {"415", "20", "0.5", "150", "4", "0.33", "0.33", "10", "-18",
                        "60",  "85", "2000", "0",  "2000", "0.1", "100", "0.55"};
  for (int n = 1; n <= 17; ++n) f.Text(n).setText(data[n - 1]);
  s->click(f.Command1);
  std::vector<std::string> l = textLines(f.RichTextBox1.text());
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back().rfind("THE WALL IS NOT STABLE AFTER 1000 INCREASES OF THE HEEL", 0), 0u)
      << l.back();
}

TEST(RetainingWall, EmptyHeightIsNamed) {
  Suite s;
  auto& f = s.form<RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
  f.Show();
  const char* data[] = {"415", "20", "18", "150", "",    "0.33", "0.33", "10", "18",
                        "60",  "85", "400", "0.5", "400", "1.5", "300", "0.55"};
  for (int n = 1; n <= 17; ++n) f.Text(n).setText(data[n - 1]);
  s->expectMsgBox("\" Height (H) in M\" is empty: please write a value.");
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
}

TEST(RetainingWall, TheoryPageWritesEachBlockIndented) {
  Suite s;
  auto& f = s.form<RTWALLTHEORYFRM>("RTWALLTHEORYFRM");
  f.Show();
  struct Case {
    ui::CommandButton* button;
    size_t lines;
  } cases[] = {{&f.Command1, 12}, {&f.Command2, 5}, {&f.Command3, 14}, {&f.Command4, 6},
               {&f.Command5, 8}};
  for (const Case& c : cases) {
    s->click(*c.button);
    s->click(*c.button);
    std::vector<std::string> l = textLines(f.RichTextBox1.text());
    EXPECT_EQ(l.size(), c.lines) << c.button->caption();
    for (const std::string& line : l) EXPECT_EQ(line[0], ' ');
  }
  EXPECT_EQ(textLines(f.RichTextBox1.text())[2],
            " S.F-base = 1.5 * ((Ca * surcharge * Hz) + (Ca * unit weight of soil * Hz * Hz * "
            "0.5)) ");
}

}  // namespace
}  // namespace kvt::members
