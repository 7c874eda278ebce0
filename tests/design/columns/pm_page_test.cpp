// The P-M page: entry of a section with its steel, the button states of the section options,
// and the Analyse runs with their rows, balanced points and plots, against the worked numbers.
#include "design/columns/pm_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "design/columns/interaction.h"
#include "page_fixture.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::enter;
using testing::Suite;

using testing::textLines;

// The row of the table at a neutral-axis depth.
std::string rowAt(const PMDIAFRM& f, double xu) {
  std::string want = columns::rowText({xu, 0, 0, 0}).substr(0, 16);
  for (const std::string& l : textLines(f.RichTextBox1.text()))
    if (l.substr(0, 16) == want) return l;
  return {};
}

struct Page {
  Suite s;
  PMDIAFRM& f = s.form<PMDIAFRM>("PMDIAFRM");
  Page() { f.Show(); }

  // Chooses a type and enters the common values and the layers (depth, area).
  void section(ui::OptionButton& option,
               std::initializer_list<std::pair<ui::TextBox*, const char*>> dims, const char* cover,
               std::initializer_list<std::pair<const char*, const char*>> layers, const char* fy,
               const char* fck, const char* pu = "0", const char* mu = "0") {
    s->click(option);
    for (auto [box, text] : dims) enter(s, *box, text);
    enter(s, f.Text18, cover);
    enter(s, f.Text19, std::to_string(layers.size()));
    for (auto [d, a] : layers) {
      enter(s, f.Text20, d);
      enter(s, f.Text21, a);
    }
    enter(s, f.Text22, fy);
    enter(s, f.Text23, fck);
    enter(s, f.Text24, pu);
    enter(s, f.Text25, mu);
  }
  void circle(const char* D, std::initializer_list<std::pair<const char*, const char*>> layers) {
    s->click(f.Option9);
    section(f.Option9, {{&f.Text28, D}}, "50", layers, "415", "25");
  }
  std::vector<std::string> rows() { return textLines(f.RichTextBox1.text()); }
};

TEST(PmPage, EntersASectionWithItsSteelAndEditsALayer) {
  Page p;
  auto& f = p.f;
  EXPECT_EQ(f.caption(),
            "ANALYSIS AND FIND CO-ORDINATES FOR P-M INTERACTION DIAGRAM OF COMPRESSION MEMBER @ X "
            "-X AXIS (SOME TYPICAL SECTION)");
  EXPECT_FALSE(f.Command9.enabled());
  // No type chosen: the first boxes refuse.
  p.s->expectMsgBox("please select the option");
  enter(p.s, f.Text1, "500");
  EXPECT_EQ(f.sectionDepth, 0);

  p.section(f.Option4, {{&f.Text14, "500"}, {&f.Text15, "300"}}, "60.5",
            {{"60.5", "982"}, {"250", "982"}, {"439.5", "982"}}, "415", "20", "1000", "150");
  EXPECT_EQ(f.sectionDepth, 500);
  EXPECT_EQ(f.webWidth, 300);
  EXPECT_EQ(f.layerCursor, 4);
  EXPECT_EQ(
      f.RichTextBox1.text(),
      "1)Distance of row1=60.5Area of steel=982\r\n2)Distance of row2=250Area of steel=982\r\n"
      "3)Distance of row3=439.5Area of steel=982\r\n");
  EXPECT_TRUE(f.Text25.hasFocus());
  EXPECT_EQ(f.designMu, 150);

  // EDIT STEEL on layer 2 relists layers 1 to 3 and keeps the cursor.
  p.s->expectInputBox("Enter member number of row of steel which is to be edited").answer("2");
  p.s->click(f.Command3);
  EXPECT_EQ(f.Text20.text(), "250");
  EXPECT_EQ(f.Text21.text(), "982");
  enter(p.s, f.Text20, "240");
  enter(p.s, f.Text21, "1000");
  EXPECT_FALSE(f.editSteelMode);
  EXPECT_EQ(f.layerCursor, 4);
  EXPECT_EQ(textLines(f.RichTextBox1.text())[1], "2)Distance of row2=240Area of steel=1000");
  // A cancelled edit changes nothing.
  p.s->expectInputBox("Enter member number of row of steel which is to be edited");
  p.s->click(f.Command3);
  EXPECT_FALSE(f.editSteelMode);

  // A flange deeper than the section is refused when it is typed.
  p.s->click(f.Option6);
  p.s->click(f.Option3);
  enter(p.s, f.Text10, "300");
  p.s->expectMsgBox(
      "WARNING :- Revise the section as depth of section cannot be less then flange depth");
  enter(p.s, f.Text13, "400");
  EXPECT_EQ(f.flangeDepth, 0);
  EXPECT_EQ(f.Text13.text(), "");
  enter(p.s, f.Text13, "300");
  EXPECT_EQ(f.flangeDepth, 300);
}

TEST(PmPage, OptionsDisableTheOtherGroupsUntilChangeSectionOrRefresh) {
  Page p;
  auto& f = p.f;
  p.s->click(f.Option1);
  p.s->click(f.Option4);
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_FALSE(f.Command4.enabled());
  p.s->click(f.Option6);
  p.s->click(f.Option4);
  EXPECT_TRUE(f.Command4.enabled());
  EXPECT_FALSE(f.Command1.enabled());
  p.s->expectMsgBox(
      "NOTE:- THE MAJOR AND MINOR AXIS FOR A L-SECTION ARE @ A ANGLE ALPHA FROM THE CONSIDERED "
      "X-X AXIS,SO THE ANALYSIS IS NOT DONE @ MAJOR/MINOR AXIS");
  p.s->click(f.Option10);
  EXPECT_FALSE(f.Command3.enabled());
  p.s->click(f.Option6);
  EXPECT_FALSE(f.Command3.enabled());
  EXPECT_TRUE(f.Command10.enabled());
  p.s->click(f.Command2);
  EXPECT_TRUE(f.Command3.enabled());
  EXPECT_EQ(f.sectionType, 0);
}

TEST(PmPage, CrossSectionFindsItsBalancedRowAndPlotsIt) {
  Page p;
  auto& f = p.f;
  p.section(f.Option8,
            {{&f.Text16, "450"}, {&f.Text17, "300"}, {&f.Text26, "150"}, {&f.Text27, "150"}}, "50",
            {{"50", "982"}, {"400", "982"}}, "415", "25", "1200", "100");
  p.s->click(f.Command5);
  EXPECT_NEAR(f.balancedDepth, 191.6, 1e-9);
  auto rows = p.rows();
  ASSERT_GT(rows.size(), 20u);
  EXPECT_EQ(rows[0].substr(0, 16), "           15.00");
  // The balanced line runs to the row at 195, the first deeper than 191.6.
  const auto& ops = f.displayList();
  ASSERT_GE(ops.size(), 4u);
  const ui::DrawOp& balanced = ops[ops.size() - 3];
  EXPECT_EQ(balanced.color, ui::RGB(0, 0, 0));
  double b = (2 * 150 * 150 + 300 * 450) / 450.0;
  double m = f.curveMu(19) * 1e6 / (25 * b * 450 * 450);
  EXPECT_NEAR(balanced.x2, 840 + m * 20000, 0.01);
  // The axes stay at 9960, 5000 twips a unit of load, whatever the tension branch reaches.
  EXPECT_EQ(ops[ops.size() - 2].y1, 9960);
  EXPECT_NEAR(balanced.y2, 9960 - f.curvePu(19) * 1000 / (25 * b * 450) * 5000, 0.01);
  EXPECT_TRUE(f.Shape15.visible());
  EXPECT_NEAR(f.Shape15.top(), 9960 - 1200 * 1000 / (25 * b * 450) * 5000, 0.01);
  // Red axes come last.
  EXPECT_EQ(ops.back().color, ui::RGB(255, 0, 0));
  EXPECT_EQ(ops.back().y2, 2400);
  // A layer typed beyond the count is refused: the run would not take it. The count typed again
  // starts the list afresh, and a run waits for its layers.
  p.s->expectMsgBox("Layer 3 is beyond the 2 given in \"Number of steel layer\": give \"Number "
                    "of steel layer\" again to list more layers (the list then starts afresh).");
  enter(p.s, f.Text20, "225");
  EXPECT_EQ(f.steelLayerDepth(3), 0);
  EXPECT_EQ(f.layerCursor, 3);
  enter(p.s, f.Text19, "3");
  EXPECT_EQ(f.layerCursor, 1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  enter(p.s, f.Text20, "50");
  enter(p.s, f.Text21, "982");
  p.s->expectMsgBox("Layer 2 of the 3 given in \"Number of steel layer\" is not entered yet: "
                    "please type its distance and area, pressing Enter in each, or give \"Number "
                    "of steel layer\" again.");
  p.s->click(f.Command5);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_FALSE(f.Shape15.visible());
}

// Two runs left on the page compare: the second, of a stronger concrete, is drawn on the same
// axes and to the same vertical scale as the first.
TEST(PmPage, TwoRunsLeftOnThePageShareTheirAxes) {
  Page p;
  auto& f = p.f;
  const double b = (2 * 150 * 150 + 300 * 450) / 450.0;
  p.section(f.Option8,
            {{&f.Text16, "450"}, {&f.Text17, "300"}, {&f.Text26, "150"}, {&f.Text27, "150"}}, "50",
            {{"50", "982"}, {"400", "982"}}, "415", "25", "1200", "100");
  for (double fck : {25.0, 40.0}) {
    SCOPED_TRACE(fck);
    if (fck != 25) enter(p.s, f.Text23, "40");
    p.s->click(f.Command5);
    int axes = 0, firstRow = 0;
    const double y1 = 9960 - f.curvePu(1) * 1000 / (fck * b * 450) * 5000;
    for (const ui::DrawOp& op : f.displayList()) {
      if (op.color == ui::RGB(255, 0, 0)) {
        ++axes;
        EXPECT_EQ(op.x1, 840);
        EXPECT_EQ(op.y1, 9960);
      }
      firstRow += op.color == ui::RGB(0, 0, 255) && std::abs(op.y1 - y1) < 0.01;
    }
    EXPECT_GE(axes, 2);
    EXPECT_EQ(firstRow, 1);  // the curve starts at its first row's load on the one scale
    EXPECT_NEAR(f.Shape15.top(), 9960 - 1200 * 1000 / (fck * b * 450) * 5000, 0.01);
  }
}

TEST(PmPage, CircularSectionByStripsAndBySegment) {
  Page p;
  auto& f = p.f;
  p.circle("500", {{"50", "1000"}, {"250", "600"}, {"450", "1000"}});
  p.s->click(f.Command11);
  auto strips = p.rows();
  ASSERT_EQ(strips.size(), 422u);
  EXPECT_EQ(strips[0], columns::rowText({15, -924.26, 3.40, -0.00368}).substr(0, 65));
  EXPECT_EQ(rowAt(f, 225).substr(16, 32), "          660.71          241.44");
  EXPECT_EQ(strips.back().substr(0, 16), "         4225.00");
  EXPECT_NEAR(f.balancedDepth, 215.55, 1e-9);
  EXPECT_FALSE(f.Command3.enabled());

  p.s->click(f.Command6);
  auto segment = p.rows();
  EXPECT_EQ(segment.size(), 296u);
  EXPECT_EQ(segment[0], columns::rowText({15, -922.73, 3.74, -0.00406}).substr(0, 65));
  EXPECT_EQ(rowAt(f, 225).substr(16, 32), "          710.51          232.37");

  // One layer of 2000 mm2 at 50: the eccentricity stays above 1 mm up to 15 D.
  p.s->click(f.Command2);
  p.circle("500", {{"50", "2000"}});
  for (ui::CommandButton* b : {&f.Command11, &f.Command6}) {
    p.s->click(*b);
    auto rows = p.rows();
    EXPECT_EQ(rows.size(), 749u);
    EXPECT_EQ(rows.back().substr(0, 16), "         7495.00");
  }
}

TEST(PmPage, RefusesWhatItCannotAnalyseAndSaysWhenItReachesItsRowLimit) {
  Page p;
  auto& f = p.f;
  p.section(f.Option4, {{&f.Text14, "500"}, {&f.Text15, "300"}}, "50", {{"50", "982"}}, "250",
            "20");
  p.s->expectMsgBox(columns::kGradeMessage);
  p.s->click(f.Command4);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_FALSE(f.Shape15.visible());

  // A mid-depth flange as deep as the section leaves nothing above it.
  p.s->click(f.Command2);
  p.section(f.Option2, {{&f.Text6, "500"}, {&f.Text7, "150"}, {&f.Text8, "400"}, {&f.Text9, "500"}},
            "50", {}, "415", "25");
  p.s->expectMsgBox(
      "The flange depth Fd must be less than the depth Wd of this section: please revise Fd.");
  p.s->click(f.Command1);

  // A 7 m deep rectangle with one layer near the top keeps e above 1 mm past 10000 rows.
  p.s->click(f.Command2);
  p.section(f.Option4, {{&f.Text14, "7000"}, {&f.Text15, "300"}}, "50", {{"50", "2000"}}, "415",
            "25");
  p.s->expectMsgBox(
      "The analysis stopped at its limit of 10000 rows: the rows found so far are listed and "
      "plotted.");
  p.s->click(f.Command4);
  EXPECT_EQ(p.rows().size(), 10000u);
}

}  // namespace
}  // namespace kvt
