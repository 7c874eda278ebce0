// The biaxial column window: the illustrative section's tables about both axes, its capacities
// and check, a new design load, a changed section, and the refusals.
#include "design/columns/biaxial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "page_fixture.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::enter;
using testing::Suite;
using testing::textLines;

void layers(Suite& s, ui::TextBox& count, ui::TextBox& distance, ui::TextBox& area,
            std::initializer_list<const char*> depths, const char* each) {
  enter(s, count, std::to_string(depths.size()));
  for (const char* d : depths) {
    enter(s, distance, d);
    enter(s, area, each);
  }
}

// The illustrative section: 500 x 300, Fe 415, M20, three X-X layers of 982 mm2, two Y-Y
// layers of 1473 mm2, Pu 1000 kN, Mux 150 and Muy 80 kN.m.
void illustrative(Suite& s, BIAXIALCOLFRM& f) {
  for (auto [box, text] : std::initializer_list<std::pair<ui::TextBox*, const char*>>{
           {&f.Text1, "500"}, {&f.Text2, "300"}, {&f.Text3, "415"}, {&f.Text4, "20"}})
    enter(s, *box, text);
  layers(s, f.Text5, f.Text6, f.Text7, {"60.5", "250", "439.5"}, "982");
  EXPECT_TRUE(f.Text8.hasFocus());
  layers(s, f.Text8, f.Text9, f.Text10, {"60.5", "239.5"}, "1473");
  for (auto [box, text] : std::initializer_list<std::pair<ui::TextBox*, const char*>>{
           {&f.Text11, "1000"}, {&f.Text12, "150"}, {&f.Text13, "80"}})
    enter(s, *box, text);
}

TEST(BiaxialColumn, IllustrativeSectionTablesCapacitiesAndCheck) {
  Suite s;
  auto& f = s.form<BIAXIALCOLFRM>("BIAXIALCOLFRM");
  f.Show();
  illustrative(s, f);
  EXPECT_EQ(textLines(f.RichTextBox2.text())[1], "2)Distance of row2=239.5Area of steel=1473");
  s->click(f.Command1);

  auto x = textLines(f.RichTextBox1.text());
  ASSERT_EQ(x.size(), 499u);
  EXPECT_EQ(x[0], "           15.00        -1030.54            7.99               -7.75");
  EXPECT_EQ(x[31].substr(0, 48), "          325.00          953.94          191.48");
  EXPECT_EQ(x[32].substr(0, 48), "          335.00         1019.06          185.70");
  EXPECT_EQ(x.back().substr(0, 16), "         4995.00");
  auto y = textLines(f.RichTextBox2.text());
  ASSERT_EQ(y.size(), 299u);
  EXPECT_EQ(y[0].substr(0, 48), "           15.00        -1008.82            7.85");
  EXPECT_EQ(y[18].substr(0, 48), "          195.00          961.96          114.06");
  EXPECT_EQ(y[19].substr(0, 48), "          205.00         1062.09          108.10");
  EXPECT_NEAR(f.murx, 188.59, 0.005);
  EXPECT_NEAR(f.mury, 111.08, 0.005);
  EXPECT_NEAR((0.45 * 20 * 150000 + (0.75 * 415 - 0.45 * 20) * f.steelArea) / 1000, 2240.43, 0.005);
  EXPECT_NEAR(runtime::Val(f.Text14.text()), 1.4111, 0.00005);
  EXPECT_NEAR(runtime::Val(f.Text21.text()), 1.3533, 0.00005);
  EXPECT_EQ(f.Text15.text(), "150");
  EXPECT_EQ(f.Text20.text(), f.Text14.text());

  // A new design load takes its capacities from the same tables.
  enter(s, f.Text11, "200");
  s->click(f.Command1);
  EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 499u);
  EXPECT_EQ(f.Text14.text(), "1");
  EXPECT_GT(f.murx, 188.59);

  // A layer typed beyond the count is refused, as the calculation would not take it; the count
  // typed again starts the list afresh, and a changed section makes new tables.
  s->expectMsgBox("Layer 3 is beyond the 2 given in \"No. of steel layer @ Y-Y\": give \"No. of "
                  "steel layer @ Y-Y\" again to list more layers (the list then starts afresh).");
  enter(s, f.Text9, "150");
  EXPECT_EQ(f.layerDistanceY(3), 0);
  EXPECT_EQ(f.layerCursorY, 3);
  layers(s, f.Text8, f.Text9, f.Text10, {"60.5", "150", "239.5"}, "1473");
  EXPECT_EQ(textLines(f.RichTextBox2.text()).size(), 3u);
  s->click(f.Command1);
  EXPECT_NE(textLines(f.RichTextBox2.text())[0].substr(16, 16), y[0].substr(16, 16));

  // A design load above every row: the section cannot carry it.
  enter(s, f.Text11, "100000");
  s->expectMsgBox(
      "The design load Pu 100000 KN is more than the section carries about X-X: "
      "the section cannot carry it. Please revise the section.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text16.text(), "");
  EXPECT_EQ(f.Text21.text(), "");
}

// The list shows the layers the calculation takes. The illustrative section (500 x 300, Fe 415,
// M20) with its three X-X layers of 982 mm2 listed, Asc = 2946 mm2: Puz = 0.45 x 20 x 150000 +
// (0.75 x 415 - 0.45 x 20) x 2946 = 2240.43 kN, n = 0.667 + 1.667 x 1000 / 2240.43 = 1.4111. The
// X-X count typed again as 2 once left the list showing three layers while the calculation took
// two, Asc 1964: Puz 1943.62 kN and n 1.5247 for steel the list did not show. Now the count typed
// again starts the list afresh and the calculation waits for its layers; a layer beyond the count
// is refused as it is typed.
TEST(BiaxialColumn, TheLayersListedAreTheLayersTaken) {
  Suite s;
  auto& f = s.form<BIAXIALCOLFRM>("BIAXIALCOLFRM");
  f.Show();
  illustrative(s, f);
  s->click(f.Command1);
  EXPECT_NEAR(runtime::Val(f.Text14.text()), 1.4111, 0.00005);

  enter(s, f.Text5, "2");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.layerCursorX, 1);
  s->expectMsgBox("Layer 1 of the 2 given in \"No. of steel layer @ X-X\" is not entered yet: "
                  "please type its distance and area, pressing Enter in each, or give \"No. of "
                  "steel layer @ X-X\" again.");
  s->click(f.Command1);
  EXPECT_EQ(f.Text14.text(), "");
  EXPECT_EQ(f.Text21.text(), "");

  // Two layers of 1473 mm2 give the same Asc, 2946 mm2, and so the same n; a third is refused.
  for (const char* d : {"60.5", "439.5"}) {
    enter(s, f.Text6, d);
    enter(s, f.Text7, "1473");
  }
  EXPECT_TRUE(f.Text8.hasFocus());
  s->expectMsgBox("Layer 3 is beyond the 2 given in \"No. of steel layer @ X-X\": give \"No. of "
                  "steel layer @ X-X\" again to list more layers (the list then starts afresh).");
  enter(s, f.Text6, "250");
  EXPECT_EQ(textLines(f.RichTextBox1.text()),
            (std::vector<std::string>{"1)Distance of row1=60.5Area of steel=1473",
                                      "2)Distance of row2=439.5Area of steel=1473"}));
  s->click(f.Command1);
  EXPECT_EQ(f.steelArea, 2946);
  EXPECT_NEAR(runtime::Val(f.Text14.text()), 1.4111, 0.00005);
}

TEST(BiaxialColumn, RefusesAGradeWithoutACurveAndOpensTheViewer) {
  Suite s;
  auto& f = s.form<BIAXIALCOLFRM>("BIAXIALCOLFRM");
  f.Show();
  enter(s, f.Text1, "500");
  enter(s, f.Text2, "300");
  enter(s, f.Text3, "250");
  enter(s, f.Text4, "20");
  s->expectMsgBox(
      "Only Fe 415 and Fe 500 have a design stress-strain curve: please give FY as 415 or 500.");
  s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  s.drive().write("C:\\KVT\\APK12.DOC", "");  // the report of the last plane analysis
  s->click(f.Command6);
  EXPECT_EQ(outputRequest().outputSelector, 0);
  EXPECT_TRUE(f.Text1.hasFocus());
}

}  // namespace
}  // namespace kvt
