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
              // 0.12 % of the whole depths, 364.44 mm each.
              {"DISTRIBUTION STEEL IN MM2 FOR TOE/HEAL PER 1M=", 437.33, 0.01},
              {"DISTRIBUTION STEEL IN MM2 FOR STEM PER 1M=", 437.33, 0.01}};
  for (const Row& row : rows)
    EXPECT_NEAR(rowValue(r, row.text), row.value, row.tolerance) << row.text;
  EXPECT_NE(r.find("PROVIDE A SHEAR KEY AS SLIDING SAFETY FACTOR < 1.4\r\n"), std::string::npos);
  EXPECT_EQ(r.find("FAILS IN SHEAR"), std::string::npos);
  EXPECT_EQ(r.find("LENGTH OF HEAL IS INCREASED"), std::string::npos);
}

// H 5 m, soil 18, Ca 0.333 for soil and surcharge, surcharge 10 of density 18 typed last.
RTWALLTUTORIALFRM& openFiveMetreWall(Suite& s, const char* sbc) {
  auto& f = s.form<RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
  f.Show();
  const char* data[] = {"415", "20", "18", sbc, "5", "0.333", "0.333", "10"};
  for (int n = 1; n <= 8; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(9), "18");
  return f;
}

// H 5, soil 18, Ca 0.333, surcharge 10 of density 18. The proportions of the height alone give
// a base 2.776 m wide (toe 0.925, heel 1.406) whose pressure is 146.04 kN/m2: within an S.B.C of
// 150 they stand, against 120 the base grows by the same proportions (0.15 m a step, a third of
// it to the toe) until it is within: 3.226 m, toe 1.075, heel 1.706. By hand at that base, about
// the toe: W1 = 4.5556 x 1.7065 x 18 = 139.93 at 2.3732, W2 = 10 x 1.7065 = 17.06 at 2.3732,
// W3 = 4.5556 x 0.4444 x 25 = 50.62 at 1.2977, W4 = 0.4444 x 3.2264 x 25 = 35.85 at 1.6132:
// MR 496.09; MO = 74.925 x 5/3 + 16.65 x 2.5 = 166.5; SF = 0.9 MR / MO = 2.68; the resultant
// (MR - MO) / W = 1.3538 from the toe, e = 0.2594 < L/6 = 0.5377; pmax = W/L (1 + 6e/L) = 111.87.
// Sizes typed instead are checked as they stand.
TEST(RetainingWall, TheProposedBasePassesItsOwnSbcCheck) {
  struct Case {
    const char* sbc;
    const char *toe, *heel;  // typed after the proposal, or nullptr
    double proposedToe, proposedHeel, pmax;
    const char* verdict;  // after the pressure as the report writes it
  } cases[] = {
      {"120", nullptr, nullptr, 1.07546, 1.70649, 111.865, " <= S.B.C 120 KN/M2: PASS"},
      {"150", nullptr, nullptr, 0.92546, 1.40649, 146.036, " <= S.B.C 150 KN/M2: PASS"},
      {"120", "0.925463", "1.406482", 1.07546, 1.70649, 146.036,
       " > S.B.C 120 KN/M2: FAILS, lengthen the toe or the heel until the pressure is within the "
       "S.B.C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sbc) + (c.toe ? " typed" : " proposed"));
    Suite s;
    auto& f = openFiveMetreWall(s, c.sbc);
    EXPECT_NEAR(runtime::Val(f.Text(13).text()), c.proposedToe, 0.00001);
    EXPECT_NEAR(runtime::Val(f.Text(15).text()), c.proposedHeel, 0.00001);
    EXPECT_EQ(f.Text(12).text(), "444.444444444444");  // the depths stay those of the height
    EXPECT_EQ(f.Text(16).text(), "444.444444444444");
    EXPECT_EQ(f.RichTextBox1.text(), "");
    if (c.toe) {
      f.Text(13).setText(c.toe);
      f.Text(15).setText(c.heel);
    }
    s->click(f.Command1);
    const std::string& r = f.RichTextBox1.text();
    EXPECT_EQ(r.find("LENGTH OF HEAL IS INCREASED"), std::string::npos);
    const std::vector<std::string> l = textLines(r);
    const std::string maxRow = "MAXIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =";
    std::size_t i = 0;
    while (i < l.size() && l[i].rfind(maxRow, 0) != 0) ++i;
    ASSERT_LT(i + 2, l.size());
    const std::string pmax = l[i].substr(maxRow.size());
    EXPECT_NEAR(runtime::Val(pmax), c.pmax, 0.001);
    EXPECT_EQ(l[i + 1].rfind("MINIMUM SOIL PRESSURE UNDER FOOTING KN/M2 =", 0), 0u);
    EXPECT_EQ(l[i + 2], "Max. soil pressure " + pmax + c.verdict);
  }
  // The proposal's hand figures at the grown base.
  Suite s;
  auto& f = openFiveMetreWall(s, "120");
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_NEAR(rowValue(r, "WEIGHT OF SOIL W1 KN="), 139.93, 0.005);
  EXPECT_NEAR(rowValue(r, "RESISTING MOMENT IN KN-M (MR)="), 496.09, 0.005);
  EXPECT_NEAR(rowValue(r, "FACTOR OF SAFETY(SF) IN OVERTURNING ="), 2.6816, 0.0001);
  EXPECT_NEAR(rowValue(r, "RESULTANT FORCE IS @ DISTANCE IN M FROM CENTER OF FOOTING ="), 0.2594,
              0.0001);
  EXPECT_NEAR(rowValue(r, "MINIMUM SOIL PRESSURE UNDER FOOTING KN/M2 ="), 39.05, 0.005);
}

// Soil that bears 40 kN/m2 under a 5 m wall: no base keeps the pressure within it (the heel's soil
// alone presses 82 kN/m2). The proposal stops at a generous width, says so and leaves the sizes
// of the height.
TEST(RetainingWall, AProposalThatCannotMeetTheSbcSaysSo) {
  Suite s;
  auto& f = openFiveMetreWall(s, "40");
  EXPECT_NEAR(runtime::Val(f.Text(13).text()), 0.92546, 0.00001);
  EXPECT_NEAR(runtime::Val(f.Text(15).text()), 1.40649, 0.00001);
  EXPECT_EQ(f.RichTextBox1.text(),
            "NO BASE UP TO 152.78 M WIDE KEEPS THE SOIL PRESSURE WITHIN THE S.B.C 40 KN/M2 WITH "
            "THE RESULTANT WITHIN L/6: THE TRIAL SIZES SHOWN ARE THOSE OF THE HEIGHT; A LARGER "
            "S.B.C OR A PILED BASE IS NEEDED\r\n");
  // The wall checked as proposed fails the S.B.C, and the report says no longer base helps,
  // as the note did: the heel's soil alone presses 18 x 4.556 = 82 kN/m2 > 40.
  s->click(f.Command1);
  const std::vector<std::string> l = textLines(f.RichTextBox1.text());
  std::size_t i = 0;
  while (i < l.size() && l[i].rfind("Max. soil pressure ", 0) != 0) ++i;
  ASSERT_LT(i, l.size());
  EXPECT_EQ(l[i].substr(l[i].find(" > ")),
            " > S.B.C 40 KN/M2: FAILS, and no base up to 152.78 M wide (toe a/2, heel a - t) keeps "
            "it within: the S.B.C cannot be met by lengthening the toe or the heel; a larger S.B.C "
            "or a piled base is needed");
  // A bearing capacity the base can meet proposes again without the note.
  f.Text(4).setText("120");
  f.Text(9).setText("");
  s->type(f.Text(9), "18");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_NEAR(runtime::Val(f.Text(13).text()), 1.07546, 0.00001);
}

// The toe keeps its own steel through the heel's retries. H 5, Ca 0.33, surcharge 40 of density
// 18, S.B.C 400, toe 0.8 and heel 2.0 m, both 250 deep: the toe passes at 350 (Mt 78.47 kN-m),
// then the heel (1.72 %) fails and both go to 400. At 400 the toe's bars for its moment are, at
// d = 315, R = 78.47e6 / 315^2 / 1000 = 0.791 and pt = 0.5 x 20/415 (1 - sqrt(1 - 4.598 R/20)) =
// 0.230 %, Tc 0.347 < Tv 0.378: it fails and deepens (the heel's 1.73 % read 0.750 and passed
// it). At the end, 550 deep, the toe needs 0.15 % of d 465 = 697.5 mm2 where the heel's 0.537 %
// gave 2495.9. The least steel is 0.12 % of the whole depths: 1.2 x 550 = 660 and 1.2 x 577.78
// = 693.33 mm2/m.
TEST(RetainingWall, TheToeKeepsItsOwnSteelThroughTheHeelsRetries) {
  Suite s;
  auto& f = s.form<RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
  f.Show();
  const char* data[] = {"415", "20", "18", "400", "5", "0.33", "0.33", "40"};
  for (int n = 1; n <= 8; ++n) f.Text(n).setText(data[n - 1]);
  s->type(f.Text(9), "18");
  f.Text(13).setText("0.8");
  f.Text(15).setText("2.0");
  f.Text(12).setText("250");
  f.Text(14).setText("250");
  s->click(f.Command1);
  const std::string& r = f.RichTextBox1.text();
  EXPECT_NE(r.find("HEAL-SECTION FAILS IN SHEAR SO INCREASED THICHNESS OF HEAL/% OF "
                   "STEEL=400/1.73053723173954\r\nPERMISSIBLE SHEAR IN N/MM2=0.3465"),
            std::string::npos)
      << r;
  EXPECT_NE(r.find("TOE-SECTION FAILS IN SHEAR SO INCREASED THICHNESS OF TOE/% OF STEEL=450/0.2400"),
            std::string::npos);
  EXPECT_EQ(f.Text(12).text(), "550");
  std::vector<std::string> l = textLines(r);
  std::string lastToe;
  for (const std::string& line : l)
    if (line.rfind("STEEL IN MM2 @ BOTTOM OF TOE PER 1M=", 0) == 0) lastToe = line;
  EXPECT_EQ(lastToe, "STEEL IN MM2 @ BOTTOM OF TOE PER 1M=697.5");
  EXPECT_NEAR(rowValue(r, "DISTRIBUTION STEEL IN MM2 FOR TOE/HEAL PER 1M="), 660, 1e-9);
  EXPECT_NEAR(rowValue(r, "DISTRIBUTION STEEL IN MM2 FOR STEM PER 1M="), 693.333, 0.001);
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
