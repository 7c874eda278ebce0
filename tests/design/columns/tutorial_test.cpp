// The column section tutorial: layer entry and edit, FINISH at the worked neutral axes, the
// pictures, the distance read-out and the graph of the stored points.
#include "design/columns/tutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "page_fixture.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::enter;
using testing::Suite;
using testing::textLines;

struct Tutorial {
  Suite s;
  COLUMNTUTORIAL& f = s.form<COLUMNTUTORIAL>("COLUMNTUTORIAL");
  Tutorial() { f.Show(); }
  void section(const char* fy, const char* xu) {
    for (auto [box, text] :
         std::initializer_list<std::pair<ui::TextBox*, const char*>>{{&f.Text1, fy},
                                                                     {&f.Text2, "20"},
                                                                     {&f.Text3, "500"},
                                                                     {&f.Text4, "300"},
                                                                     {&f.Text5, xu},
                                                                     {&f.Text6, "3"}})
      enter(s, *box, text);
    for (const char* d : {"60.5", "250", "439.5"}) {
      enter(s, f.Text8, d);
      enter(s, f.Text9, "982");
    }
  }
};

TEST(ColumnTutorial, FinishAtTheWorkedNeutralAxes) {
  Tutorial t;
  auto& f = t.f;
  EXPECT_FALSE(f.Command12.enabled());
  t.s->expectMsgBox(" PLEASE GIVE THE VALUE OF DEPTH IN MM");
  enter(t.s, f.Text3, "");
  t.section("415", "300");
  EXPECT_EQ(textLines(f.RichTextBox1.text())[0], "1)Distance of layer1=60.5 Area of steel=982");
  EXPECT_TRUE(f.Text9.hasFocus());
  t.s->click(f.Command8);
  EXPECT_EQ(f.Text13.text(), "    798.11");
  EXPECT_EQ(f.Text14.text(), "    202.47");
  EXPECT_EQ(f.Text10.text(), "651.6");
  EXPECT_EQ(f.Text11.text(), "124.8");
  EXPECT_EQ(f.Text15.text(), "81.58032");
  EXPECT_EQ(textLines(f.RichTextBox4.text()),
            (std::vector<std::string>{"1) .0028", "2) .0006", "3) .0016"}));
  EXPECT_EQ(textLines(f.RichTextBox5.text()),
            (std::vector<std::string>{"1) 343.16", "2) 112.50", "3)-306.46"}));
  EXPECT_EQ(textLines(f.RichTextBox7.text())[0], "1)   336.98");
  EXPECT_EQ(textLines(f.RichTextBox8.text())[2], "3)    57.03");
  EXPECT_EQ(textLines(f.RichTextBox6.text())[1], "2)0");
  EXPECT_NEAR(f.concreteStressAtLayer(2), 4.4545, 0.00005);
  EXPECT_TRUE(f.Command2.enabled());

  // The neutral axis beyond the section, then Fe 500.
  enter(t.s, f.Text5, "600");
  EXPECT_FALSE(f.Command2.enabled());
  t.s->click(f.Command8);
  EXPECT_EQ(f.Text13.text(), "   1999.75");
  EXPECT_EQ(f.Text14.text(), "     58.94");
  EXPECT_NEAR(runtime::Val(f.Text10.text()), 1200.85, 0.005);
  enter(t.s, f.Text5, "300");
  enter(t.s, f.Text1, "500");
  t.s->click(f.Command8);
  EXPECT_EQ(f.Text13.text(), "    839.80");
  EXPECT_EQ(f.Text14.text(), "    217.45");
  EXPECT_EQ(textLines(f.RichTextBox5.text())[0], "1) 404.81");
  EXPECT_EQ(f.plotCount, 3);
  EXPECT_EQ(f.plotPu(1), 798.11);

  // A grade without a curve is refused, and no result of the section before stays beside it;
  // the graph keeps its points.
  enter(t.s, f.Text1, "250");
  t.s->expectMsgBox(
      "Only Fe 415 and Fe 500 have a design stress-strain curve: please give FY as 415 or 500.");
  t.s->click(f.Command8);
  EXPECT_EQ(f.Text13.text(), "");
  EXPECT_EQ(f.Text10.text(), "");
  EXPECT_EQ(f.RichTextBox5.text(), "");
  EXPECT_FALSE(f.Command2.enabled());
  EXPECT_EQ(f.plotCount, 3);
}

// FINISH takes the layers the list shows. The worked section (500 x 300, M20, Fe 415, xu 300)
// with its three layers of 982 mm2 carries Pu 798.11 kN and Mu 202.47 kN.m; its middle layer,
// at the centroid, works at a net 112.50 N/mm2, 110.48 kN with no moment. The count typed again
// as 2 once kept the three listed while FINISH took layers 1 and 2, and skipped a layer at
// each Enter; now the list starts afresh, FINISH waits for its layers, a layer beyond the count
// is refused, and the two outer layers give 798.11 - 110.48 = 687.64 kN and the same 202.47.
TEST(ColumnTutorial, TheLayersListedAreTheLayersTaken) {
  Tutorial t;
  auto& f = t.f;
  t.section("415", "300");
  enter(t.s, f.Text6, "2");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_EQ(f.layerCursor, 1);
  EXPECT_EQ(f.Text7.text(), "1");
  t.s->expectMsgBox("Layer 1 of the 2 given in \"TOTAL NUMBER OF STEEL LAYERS\" is not entered "
                    "yet: please type its distance and area, pressing Enter in each, or give "
                    "\"TOTAL NUMBER OF STEEL LAYERS\" again.");
  t.s->click(f.Command8);
  EXPECT_EQ(f.Text13.text(), "");
  for (const char* d : {"60.5", "439.5"}) {
    enter(t.s, f.Text8, d);
    enter(t.s, f.Text9, "982");
  }
  t.s->expectMsgBox("Layer 3 is beyond the 2 given in \"TOTAL NUMBER OF STEEL LAYERS\": give "
                    "\"TOTAL NUMBER OF STEEL LAYERS\" again to list more layers (the list then "
                    "starts afresh).");
  enter(t.s, f.Text8, "250");
  EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 2u);
  t.s->click(f.Command8);
  EXPECT_NEAR(runtime::Val(f.Text13.text()), 798.11 - 112.50 * 982 / 1000, 0.01);
  EXPECT_EQ(f.Text14.text(), "    202.47");
}

TEST(ColumnTutorial, PicturesReadOutAndGraph) {
  Tutorial t;
  auto& f = t.f;
  t.section("415", "300");
  t.s->click(f.Command8);
  // The force picture: three green layer lines, two blue arrows, one red, the magenta one.
  std::size_t green = 0, blue = 0, red = 0, magenta = 0;
  for (const ui::DrawOp& op : f.displayList()) {
    green += op.color == ui::RGB(0, 255, 0);
    blue += op.color == ui::RGB(0, 0, 255);
    red += op.color == ui::RGB(255, 0, 0);
    magenta += op.color == ui::RGB(255, 0, 255);
  }
  EXPECT_EQ(green, 3u);
  EXPECT_EQ(blue, 6u);
  EXPECT_EQ(red, 3u);
  EXPECT_EQ(magenta, 3u);
  EXPECT_NEAR(f.displayList().back().x1, 600 + 124.8 * 5880 / 500, 1e-9);

  // The stress block: (300 x 5880 / 500) x 4/7 / 61 rounds to 33 points.
  t.s->click(f.Command2);
  std::size_t yellow = 0;
  for (const ui::DrawOp& op : f.displayList()) yellow += op.color == ui::RGB(255, 255, 0);
  EXPECT_EQ(yellow, 33u + 2u);
  // The strain diagram: 0.0035 at the left edge, 0.0035 x 200 / 300 below the right edge.
  t.s->click(f.Command3);
  const ui::DrawOp& strain = f.displayList().back();
  EXPECT_EQ(strain.y1, 4200);
  EXPECT_NEAR(strain.y2, 5040 + 0.0035 * 200 / 300 * 240000, 1e-6);

  // The distance from the centroid under the pointer.
  t.s->click(f.Command5);
  f.userMouseMove(0, 0, 600, 6000);
  EXPECT_EQ(f.Text12.text(), "250.00");
  f.userMouseMove(0, 0, 3540, 6000);
  EXPECT_EQ(f.Text12.text(), "   .00");
  t.s->click(f.Command6);
  EXPECT_EQ(f.Text12.text(), "");

  // The graph: one red point on the standard scale.
  t.s->click(f.Command12);
  EXPECT_TRUE(f.Picture1.visible());
  ASSERT_EQ(f.Picture1.displayList().size(), 1u);
  const ui::DrawOp& point = f.Picture1.displayList()[0];
  EXPECT_NEAR(point.x1, 480 + 202.47e6 / (20 * 300 * 500.0 * 500) * 2880 / 0.18667, 1e-6);

  // Editing layer 2 relists the layers; REFRESH clears the points and hides the graph.
  t.s->expectInputBox("write layer number of steel which is to be edited").answer("2");
  t.s->click(f.Command1);
  EXPECT_EQ(f.Text8.text(), "250");
  enter(t.s, f.Text8, "240");
  enter(t.s, f.Text9, "1000");
  EXPECT_EQ(textLines(f.RichTextBox1.text())[1], "2)Distance of layer2=240 Area of steel=1000");
  EXPECT_FALSE(f.editMode);
  t.s->click(f.Command7);
  EXPECT_FALSE(f.Picture1.visible());
  EXPECT_EQ(f.plotCount, 0);
  EXPECT_EQ(f.layerCursor, 0);
}

}  // namespace
}  // namespace kvt
