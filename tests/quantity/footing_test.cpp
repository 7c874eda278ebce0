// The footing estimate: its Enter chain with the bar-size test and the two helper panels, its
// quantities, the report and the bar chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "quantity/footing_form.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

constexpr const char* kFile = "C:\\KVT\\QUBREN\\footings.QTF";
constexpr const char* kChart = "C:\\KVT\\QUBREN\\barchart.crt";

TEST(FootingQuantities, BlockFrustumMixAndSteel) {
  // A plain block: 5 x 4 x 1, mix 1:2:4, 12 mm bars both ways.
  auto q = footingQuantities({5, 4, 1, 0, 0, 0, 1, 1, 2, 4, 12, 5, 6, 12, 4, 5});
  EXPECT_DOUBLE_EQ(q.concrete, 20);
  EXPECT_NEAR(q.cement, 4.342857142857143, 1e-12);
  EXPECT_DOUBLE_EQ(q.sand, q.cement * 2);
  EXPECT_DOUBLE_EQ(q.gravel, q.cement * 4);
  EXPECT_NEAR(barWeight(12), 0.887364, 1e-9);
  EXPECT_NEAR(q.steelKgL, 5 / 3.28 * 0.887364 * 6, 1e-9);
  // A frustum of height 1.5 from 6 x 6 up to 2 x 2, two of them: (36 + 4 + 12) x 0.5 x 2.
  q = footingQuantities({6, 6, 1, 2, 2, 1.5, 2, 1, 2, 4, 0, 0, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(q.concrete, 6 * 6 * 1 * 2 + 52 * 0.5 * 2);
  EXPECT_FALSE(q.undefined);
  EXPECT_TRUE(footingQuantities({5, 4, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}).undefined);
}

TEST(FootingForm, EntryChainCopiesBarLengthsAndTestsBarSizes) {
  QuantitySuite s;
  auto& f = s.show<QAFoundationfrm>("QAFoundationfrm");
  EXPECT_EQ(outputRequest().outputSelector, 52);
  s.enter(f.Text(1), "5");
  EXPECT_EQ(f.Text(12).text(), "5");
  s.enter(f.Text(2), "4");
  EXPECT_EQ(f.Text(15).text(), "4");
  for (auto [n, v] : {std::pair{3, "1"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "1"}, {8, "1"},
                      {9, "2"}, {10, "4"}})
    s.enter(f.Text(n), v);
  f.Text(12).setText("99");
  s->expectMsgBox(kCorrectBarDia);
  s.enter(f.Text(11), "14");
  EXPECT_TRUE(f.Text(11).hasFocus());
  // No number: named, quoting it, and nothing is taken from it.
  s->expectMsgBox("\"Dia of bar\" holds \"12 mm\", which is no number: please write a value.");
  s.enter(f.Text(11), "12 mm");
  EXPECT_TRUE(f.Text(11).hasFocus());
  EXPECT_EQ(f.Text(12).text(), "99");
  s.enter(f.Text(11), "12.0");
  EXPECT_TRUE(f.Text(12).hasFocus());
  EXPECT_EQ(f.Text(12).text(), "5");  // offered again from the length
  EXPECT_EQ(f.num(1, 11), 12);
  // The offered length is selected as the chain enters its box, so a typed one replaces it.
  s->type(f.Text(12), "5.5");
  EXPECT_EQ(f.Text(12).text(), "5.5");
  for (auto [n, v] : {std::pair{12, "5"}, {13, "6"}, {14, "12"}, {15, "4"}, {16, "5"}})
    s.enter(f.Text(n), v);
  EXPECT_EQ(f.RichTextBox1.text(), "1),5,4,1,0,0,0,1,1,2,4,12,5,6,12,4,5\r\n");
  EXPECT_EQ(f.Text(17).text(), "2");

  // The circle panel and the two-height panel fill the row's boxes.
  s.enter(f.Text(32), "10");
  for (int n : {33, 34, 1, 2}) EXPECT_EQ(f.Text(n).text(), "8.86002257333467") << n;
  for (int n : {4, 5, 6}) EXPECT_EQ(f.Text(n).text(), "0") << n;
  EXPECT_TRUE(f.Text(1).hasFocus());
  s.enter(f.Text(35), "2");
  EXPECT_TRUE(f.Text(36).hasFocus());
  s.enter(f.Text(36), "3");
  EXPECT_EQ(f.Text(37).text(), "2.5");
  EXPECT_EQ(f.Text(3).text(), "2.5");
  EXPECT_EQ(f.serialNo, 2);  // nothing stored by the panels
}

TEST(FootingForm, FinishWritesDataReportAndChart) {
  QuantitySuite s;
  auto& f = s.show<QAFoundationfrm>("QAFoundationfrm");
  s.row(f, {"5", "4", "1", "0", "0", "0", "1", "1", "2", "4", "12", "5", "6", "12", "4", "5"});
  s.row(f, {"6", "6", "1", "2", "2", "1.5", "2", "1", "2", "4", "10", "6", "8", "16", "6", "7"});
  s.finish(f, 1, kFile);
  EXPECT_EQ(s.drive().read(kFile),
            "5,4,1,0,0,0,1,1,2,4,12,5,6,12,4,5\r\n6,6,1,2,2,1.5,2,1,2,4,10,6,8,16,6,7\r\n" +
                std::string("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"));
  const auto report = s.lines("C:\\KVT\\FOUNDATION.DOC");
  ASSERT_EQ(report.size(), 20u);
  EXPECT_EQ(report[0], "\"                  Calculation Of Footing Concrete Quantity      \"");
  EXPECT_EQ(report[3],
            "\"  Number   Identical numbers.   Footing Qty   Cement Cft   Sand Cft   Gravel Cft\"");
  EXPECT_EQ(report[4],
            "\"       1                   1          20.00         4.34       8.69        17.37  "
            "MIX:-1:2:4\"");
  EXPECT_EQ(report[10], "\"" + std::string(83, '-') + "\"");
  EXPECT_EQ(report[14],
            "\"  Number   6 mm-kg   8 mm-kg   10 mm-kg   12 mm-kg   16 mm-kg   20 mm-kg   25 mm-kg"
            "   32 mm-kg   40 mm-kg   50 mm-kg\"");
  // Both bar sets of 12 mm add up in one column.
  EXPECT_EQ(report[15],
            "\"       1       .00       .00        .00      13.53        .00        .00        .00"
            "        .00        .00        .00\"");
  EXPECT_EQ(report[17].substr(0, 9), "\"   TOTAL");
  EXPECT_EQ(report[19].substr(0, 9), "\"  NOTE :");
  EXPECT_EQ(f.Text(18).text(), "144");
  EXPECT_EQ(f.Text(25).text().substr(0, 6), "13.526");
  EXPECT_EQ(f.Text(22).text(), "");  // no 6 mm bars in any row

  const auto chart = s.lines(kChart);
  ASSERT_EQ(chart.size(), 3u);
  EXPECT_EQ(chart[0],
            "\"  Member  No. Of Repeat  Dia Of Bar  Barno. Along L  Bar Length Ft |  Dia Of Bar  "
            "Barno. Along B  Bar Length Ft\"");
  EXPECT_EQ(chart[1],
            "\"       1              1          12               6           5.00 |          12"
            "               5           4.00\"");
  EXPECT_EQ(f.chartFilePath, "c:\\kvt\\qubren\\barchart.crt");

  // The saved file opens into the same rows.
  s.open(f, 3, kFile);
  EXPECT_EQ(f.serialNo, 3);
  EXPECT_EQ(textLines(f.RichTextBox1.text())[1], "2),6,6,1,2,2,1.5,2,1,2,4,10,6,8,16,6,7");
}

TEST(FootingForm, FinishAnsweredNoStillMakesTheChartFromTheRowsHeld) {
  QuantitySuite s;
  auto& f = s.show<QAFoundationfrm>("QAFoundationfrm");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(f.Command(1));
  EXPECT_EQ(s.lines(kChart).size(), 1u);
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\FOUNDATION.DOC"));
  s->click(f.Command(8));
  EXPECT_TRUE(ui::forms().isLoaded("frmMain"));
}

// The footing's sketch beside the entry boxes and the two-height sketch in its panel: clear of
// every box, each measure named once beside its dimension line.
TEST(FootingForm, TheSketchesNameEachMeasureBesideItsDimension) {
  QuantitySuite s;
  auto& f = s.show<QAFoundationfrm>("QAFoundationfrm");
  const auto clashes = testing::linesOverControls(f);
  EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
  // The gap between two rectangles, 0 when they meet.
  auto gap = [](double l1, double t1, double r1, double b1, double l2, double t2, double r2,
                double b2) {
    return std::hypot(std::max({0.0, l2 - r1, l1 - r2}), std::max({0.0, t2 - b1, t1 - b2}));
  };
  const ui::TextBox &entryBox = f.Text(1), &lastPanelBox = f.Text(34), &heightBox = f.Text(36);
  struct Area {
    double left, top, right, bottom;
  };
  const Area section{entryBox.left() + entryBox.width(), lastPanelBox.top() + lastPanelBox.height(),
                     f.RichTextBox1.left(), f.Command(5).top()};
  const Area heights{heightBox.left() + heightBox.width(), f.Text(35).top(), 20000,
                     f.RichTextBox1.top()};
  for (auto [caption, area] : {std::pair{"Length", section}, {"Breadth", section},
                               {"pdl", section}, {"pdb", section}, {"H", section},
                               {"D", section}, {"H1", heights}, {"H2", heights}}) {
    SCOPED_TRACE(caption);
    std::vector<const ui::Control*> found;
    for (const ui::Control* k : f.controls())
      if (k->kind() == ui::ControlKind::Label &&
          static_cast<const ui::Label*>(k)->caption() == caption)
        found.push_back(k);
    ASSERT_EQ(found.size(), 1u);
    const ui::Control& l = *found[0];
    const double right = l.left() + l.width(), bottom = l.top() + l.height();
    EXPECT_GE(l.left(), area.left);
    EXPECT_GE(l.top(), area.top);
    EXPECT_LE(right, area.right);
    EXPECT_LE(bottom, area.bottom);
    for (const ui::Control* c : testing::placedControls(f)) {
      if (c == &l) continue;
      EXPECT_GT(gap(l.left(), l.top(), right, bottom, c->left(), c->top(), c->left() + c->width(),
                    c->top() + c->height()),
                0)
          << c->fullName();
    }
    double nearest = 1e9;
    for (const auto& d : f.lines())
      if (d->borderColor() == ui::vbBlue && d->borderStyle() == 1)
        nearest = std::min(nearest, gap(l.left(), l.top(), right, bottom,
                                        std::min(d->X1(), d->X2()), std::min(d->Y1(), d->Y2()),
                                        std::max(d->X1(), d->X2()), std::max(d->Y1(), d->Y2())));
    EXPECT_LT(nearest, 150);
  }
}

}  // namespace
}  // namespace kvt::quantity
