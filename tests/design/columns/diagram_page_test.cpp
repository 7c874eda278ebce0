// The interaction diagram page: entry, FINISH with its rows, balanced and minimum-eccentricity
// lines, the cross-hair read-out, and the columns of the last plane-frame run.
#include "design/columns/diagram_page.h"

#include <gtest/gtest.h>

#include <string>

#include "page_fixture.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::enter;
using testing::Suite;
using testing::textLines;

struct Page {
  Suite s;
  DRAWINTERACTIONDIAGRAMFRM& f = s.form<DRAWINTERACTIONDIAGRAMFRM>("DRAWINTERACTIONDIAGRAMFRM");
  Page() { f.Show(); }
  void column(const char* cover, const char* p, const char* n, const char* b, const char* d,
              const char* fy, const char* fck, const char* pu, const char* mu) {
    for (auto [box, text] :
         std::initializer_list<std::pair<ui::TextBox*, const char*>>{{&f.Text1, cover},
                                                                     {&f.Text2, p},
                                                                     {&f.Text3, n},
                                                                     {&f.Text4, b},
                                                                     {&f.Text5, d},
                                                                     {&f.Text6, fy},
                                                                     {&f.Text7, fck},
                                                                     {&f.Text14, pu},
                                                                     {&f.Text15, mu}})
      enter(s, *box, text);
  }
};

TEST(DiagramPage, FinishListsPlotsAndReadsOut) {
  Page p;
  auto& f = p.f;
  EXPECT_FALSE(f.Command4.enabled());
  p.s->expectMsgBox("Please Enter the value");
  enter(p.s, f.Text1, "");
  p.column("50", "2", "3", "300", "500", "415", "20", "1000", "150");
  EXPECT_TRUE(f.Text15.hasFocus());
  p.s->click(f.Command1);
  auto rows = textLines(f.RichTextBox1.text());
  ASSERT_GT(rows.size(), 20u);
  EXPECT_EQ(rows[0].substr(0, 16), "           75.00");
  EXPECT_EQ(rows[1].substr(0, 16), "          100.00");
  EXPECT_TRUE(f.Command4.enabled());
  EXPECT_EQ(f.Text13.text(), runtime::CStr(450 * 0.0035 / 0.0073));
  // Curve, axes, the yellow balanced line and the black line to the first row within 20 mm.
  const auto ops = f.displayList();
  ASSERT_EQ(ops.size(), static_cast<std::size_t>(f.plottedRows - 1 + 4));
  const ui::DrawOp& yellow = ops[ops.size() - 2];
  const ui::DrawOp& black = ops.back();
  EXPECT_EQ(yellow.color, ui::RGB(255, 255, 0));
  double m = runtime::Val(f.Text10.text()) * 1e6 / (20 * 300 * 500.0 * 500);
  EXPECT_NEAR(yellow.x2, 840 + f.plotScale * m, 0.01);
  EXPECT_EQ(black.color, ui::RGB(0, 0, 0));
  int emin = 0;
  while (!(f.rows[emin].e > 0 && f.rows[emin].e <= 0.02)) ++emin;
  EXPECT_NEAR(black.y2, 9240 - 5000 * f.rows[emin].pu * 1000 / (20 * 300 * 500.0), 0.01);
  EXPECT_TRUE(f.Shape2.visible());
  EXPECT_NEAR(f.Shape2.top(), 9240 - 5000.0 * 1000 * 1000 / (20 * 300 * 500.0), 0.01);

  // The read-out follows the mouse with a cross-hair inside the plot.
  f.userMouseMove(0, 0, 5040, 4240);
  EXPECT_EQ(f.Text8.text(), runtime::CStr(4200.0 / f.plotScale));
  EXPECT_EQ(f.Text9.text(), "1");
  ASSERT_EQ(f.displayList().size(), ops.size() + 2);
  EXPECT_EQ(f.displayList().back().color, ui::RGB(0, 255, 0));
  f.userMouseMove(0, 0, 12000, 4240);  // beside the plot: values, no cross-hair
  EXPECT_EQ(f.displayList().size(), static_cast<std::size_t>(f.plottedRows - 1 + 4));
  p.s->click(f.Command2);
  f.userMouseMove(0, 0, 5040, 5000);
  EXPECT_EQ(f.Text9.text(), "1");

  // Too little steel for the layers: no rows, the rest of the run goes on.
  p.s->click(f.Command4);
  p.column("50", "0.5", "4", "300", "300", "415", "20", "0", "0");
  p.s->expectMsgBox("Please increase % of steel or reduce the number of layer of steel");
  p.s->click(f.Command1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_TRUE(f.Command3.enabled());

  // A grade without a curve is refused.
  enter(p.s, f.Text6, "250");
  p.s->expectMsgBox(
      "Only Fe 415 and Fe 500 have a design stress-strain curve: please give FY as 415 or 500.");
  p.s->click(f.Command1);
  EXPECT_EQ(f.Text13.text(), "");
  EXPECT_FALSE(f.Command4.enabled());
}

// The boxes of the acting load and moment stand whole beside their captions, clear of the
// results table and of the button below them.
TEST(DiagramPage, TheActingLoadBoxesStandClearOfTheResultsTable) {
  Page p;
  auto overlap = [](const ui::Control& a, const ui::Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
  };
  for (ui::TextBox* box : {&p.f.Text14, &p.f.Text15}) {
    SCOPED_TRACE(box->name());
    EXPECT_FALSE(overlap(*box, p.f.RichTextBox1));
    EXPECT_FALSE(overlap(*box, p.f.Command6));
    EXPECT_FALSE(overlap(*box, p.f.Command5));
    // Right of the longer caption, "Act. BM KN-M", as the page measures it.
    EXPECT_GE(box->left(), 8520 + p.f.TextWidth("Act. BM KN-M"));
  }
}

TEST(DiagramPage, ColumnsOfTheLastPlaneFrameFillThePage) {
  Page p;
  auto& f = p.f;
  p.s.drive().makeFolder(R"(C:\KVT)");
  // A portal with a beam between two columns of 0.45 and 0.451 m, and a deep third column.
  p.s.drive().write(R"(C:\KVT\TINPUT2.DAT)",
                    "2\r\n1,3,1,0,3,0.3,0.45\r\n2,1,2,5,0,0.3,0.6\r\n3,4,2,0,3,0.3,0.451\r\n"
                    "4,5,2,0,3,0.4,2.3\r\n0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  p.s.drive().write(R"(C:\KVT\ELE.DAT)",
                    "1,-850,40,-65\r\n0,0,0,0\r\n2,10,20,30\r\n0,0,0,0\r\n"
                    "3,120,-5,8\r\n0,0,0,0\r\n4,-10,1,2\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n");
  p.s->click(f.Command6);
  ASSERT_EQ(f.List1.ListCount(), 3);
  EXPECT_EQ(f.List1.List(0), "COLUMN-1");
  EXPECT_EQ(f.List1.List(2), "COLUMN-4");
  EXPECT_FALSE(f.Command6.enabled());
  p.s->select(f.List1, 0);
  EXPECT_EQ(f.Text14.text(), "850");
  EXPECT_EQ(f.Text15.text(), "65");
  EXPECT_EQ(f.Text3.text(), "3");
  EXPECT_EQ(f.Text4.text(), "300");
  EXPECT_EQ(f.Text5.text(), "450");
  EXPECT_EQ(f.Text1.text(), "50");
  EXPECT_EQ(f.steelPercent, 1.5);
  EXPECT_FALSE(f.List1.visible());

  // REFRESH, enabled by a run, offers the list again. A column in tension is warned of; a
  // deeper one takes four layers.
  p.s->click(f.Command1);
  p.s->click(f.Command4);
  p.s->click(f.Command6);
  p.s->expectMsgBox(
      "COLUMN-3 carries a tension of 120 KN in the last analysis: its point is placed with that "
      "magnitude as a compression. Check the column for tension.");
  p.s->select(f.List1, 1);
  EXPECT_EQ(f.Text14.text(), "120");
  EXPECT_EQ(f.Text3.text(), "4");
  // Beyond 2000 mm the number of layers stays as it was.
  p.s->click(f.Command1);
  p.s->click(f.Command4);
  p.s->click(f.Command6);
  p.s->select(f.List1, 2);
  EXPECT_EQ(f.Text5.text(), "2300");
  EXPECT_EQ(f.layerCount, 4);
}

}  // namespace
}  // namespace kvt
