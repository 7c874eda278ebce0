// The two-way slab coefficients: table lines against the worked coefficients, the curves on the
// display list, the panel moments, the ratio limits and the case that Calculate Moments uses.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/suite.h"
#include "design/slabs/slab_calcs.h"
#include "design/slabs/slab_coefficients.h"
#include "runtime/numbers.h"
#include "ui/application.h"

namespace kvt::slabs {
namespace {

using kvt::testing::Suite;

std::string tableLine(const std::string& table, int row) {
  std::size_t pos = 0;
  for (int k = 0; k < row; ++k) pos = table.find("\r\n", pos) + 2;
  return table.substr(pos, table.find("\r\n", pos) - pos);
}

// The four coefficients of a table line, read at their columns.
std::string coefficients(const std::string& line) {
  return line.substr(17, 6) + line.substr(32, 6) + line.substr(47, 6) + line.substr(62, 6);
}

SLABGRAPHFRM& openForm(Suite& s) {
  auto& f = s.form<SLABGRAPHFRM>("SLABGRAPHFRM");
  f.Show();
  return f;
}

TEST(TwoWayCoefficients, TableLinesOfTheWorkedCases) {
  struct Case {
    int option;  // 0: simply supported
    int row;
    const char* shown;
  };
  const Case cases[] = {
      {1, 0, " .0236 .0315 .0240 .0320"},  {1, 50, " .0475 .0634 .0240 .0320"},
      {9, 0, " .0551 .0000 .0560 .0000"},  {9, 50, " .1109 .0000 .0560 .0000"},
      {6, 25, " .0769 .0000 .0350 .0450"}, {3, 50, " .0666 .0888 .0280 .0370"},
      {2, 50, " .0501 .0668 .0280 .0370"}, {0, 0, " .0625 .0000 .0625 .0000"},
      {0, 25, " .1044 .0000 .0464 .0000"}, {0, 50, " .1176 .0000 .0294 .0000"},
  };
  for (const Case& c : cases) {
    Suite s;
    auto& f = openForm(s);
    if (c.option == 0) {
      s->click(f.Command3);
    } else {
      s->click(*static_cast<ui::OptionButton*>(f.controlNamed("Option" + std::to_string(c.option))));
      s->click(f.Command1);
    }
    std::string line = tableLine(f.RichTextBox1.text(), c.row);
    ASSERT_EQ(line.size(), 68u) << c.option << " " << c.row;
    EXPECT_EQ(line.substr(0, 6), c.row == 0 ? "  1.00" : c.row == 25 ? "  1.50" : "  2.00");
    EXPECT_EQ(coefficients(line), c.shown) << c.option << " " << c.row;
    EXPECT_EQ(line.substr(6, 11), std::string(11, ' '));
  }
  // The ratios are accumulated: the last row is a little above 2.
  EXPECT_GT(rowRatio(50), 2.0);
  EXPECT_NEAR(rowRatio(50), 2.0, 4e-15);
  EXPECT_EQ(rowRatio(6), 1.12);
}

TEST(TwoWayCoefficients, CurvesDrawnForTheCaseAndErasedByRefresh) {
  Suite s;
  auto& f = openForm(s);
  s->click(f.Option6);
  EXPECT_FALSE(f.Command3.enabled());
  s->click(f.Command1);
  std::map<ui::Color, int> lines;
  for (const ui::DrawOp& op : f.displayList()) ++lines[op.color];
  // Case 6: the short-span positive curve, and both long-span lines; no short-span negative.
  EXPECT_EQ(lines[ui::RGB(255, 0, 0)], 50);
  EXPECT_EQ(lines[ui::RGB(0, 0, 255)], 0);
  EXPECT_EQ(lines[ui::RGB(0, 255, 0)], 1);
  EXPECT_EQ(lines[ui::RGB(0, 0, 0)], 1);
  const ui::DrawOp& first = f.displayList().front();
  EXPECT_DOUBLE_EQ(first.x1, 720);
  EXPECT_DOUBLE_EQ(first.x2, 840);
  const ui::DrawOp& green = f.displayList()[50];
  EXPECT_DOUBLE_EQ(green.x1, 720);
  EXPECT_DOUBLE_EQ(green.x2, 6720);
  EXPECT_NEAR(green.y1, 9840 - 0.035 * 10 / 0.02 * 120, 1e-9);
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_TRUE(f.Command9.enabled());

  s->click(f.Command2);
  EXPECT_TRUE(f.displayList().empty());
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_FALSE(f.Command9.enabled());
  EXPECT_FALSE(f.Text1.enabled());
  EXPECT_TRUE(f.Command1.enabled());
  EXPECT_TRUE(f.Command3.enabled());
  EXPECT_EQ(f.slabCase, 0);
  EXPECT_TRUE(f.Option6.value());
}

struct Moments {
  const char* ly;
  double mxPos, mxNeg, myPos, myNeg;
};

void enter(Suite& s, SLABGRAPHFRM& f, const char* w, const char* lx, const char* ly) {
  f.Text1.setText(w);
  f.Text2.setText(lx);
  f.Text3.setText(ly);
  s->click(f.Command9);
}

TEST(TwoWayCoefficients, PanelMomentsFromTheRowOfTheRatio) {
  Suite s;
  auto& f = openForm(s);
  s->click(f.Option1);
  s->click(f.Command1);
  enter(s, f, "10", "4", "6");
  EXPECT_NEAR(runtime::Val(f.Text4.text()), 6.3289, 0.00005);
  EXPECT_NEAR(runtime::Val(f.Text5.text()), 8.4386, 0.00005);
  EXPECT_EQ(f.Text6.text(), "3.84");
  EXPECT_EQ(f.Text7.text(), "5.12");
  // 1.51 takes the row 1.52; 0.99 and 1 take the row 1.00.
  const std::pair<const char*, int> rows[] = {{"6.04", 26}, {"3.96", 0}, {"4", 0}};
  for (auto [ly, row] : rows) {
    enter(s, f, "10", "4", ly);
    EXPECT_NEAR(runtime::Val(f.Text4.text()), 160 * coefficientRow(1, row).xPos, 1e-12) << ly;
  }
  // The same panel simply supported.
  s->click(f.Command2);
  s->click(f.Command3);
  enter(s, f, "10", "4", "6");
  EXPECT_NEAR(runtime::Val(f.Text4.text()), 16.7010, 0.00005);
  EXPECT_EQ(f.Text5.text(), "0");
  EXPECT_NEAR(runtime::Val(f.Text6.text()), 7.4227, 0.00005);
  EXPECT_EQ(f.Text7.text(), "0");
}

TEST(TwoWayCoefficients, RatiosOutsideTheTableAreRefusedWithAMessage) {
  Suite s;
  auto& f = openForm(s);
  s->click(f.Option1);
  s->click(f.Command1);
  enter(s, f, "10", "4", "6");
  const std::pair<const char*, const char*> refused[] = {
      {"8.08",
       "LY / LX is greater than 2.0: the slab is a one way slab and these two way coefficients "
       "do not apply."},
      {"3.92", "LY / LX must not be less than 1: LX is the shorter span and LY the longer."}};
  for (auto [ly, message] : refused) {
    s->expectMsgBox(message);
    enter(s, f, "10", "4", ly);
    EXPECT_EQ(f.Text6.text(), "") << ly;  // no moment of the panel before stands
  }
  s->expectMsgBox("\"LX in M\" is empty: please write a value.");
  enter(s, f, "10", "", "6");
  EXPECT_EQ(f.Text6.text(), "");
}

TEST(TwoWayCoefficients, MomentsUseOnlyTheCaseChosenNow) {
  Suite s;
  auto& f = openForm(s);
  // No case at "RESTRAINED SLAB": the boxes open but there is nothing to compute from.
  s->expectMsgBox("PLEASE SELECT THE OPTION");
  s->click(f.Command1);
  EXPECT_TRUE(f.Command9.enabled());
  EXPECT_TRUE(f.displayList().empty());
  s->expectMsgBox("PLEASE SELECT THE OPTION");
  enter(s, f, "10", "4", "6");
  EXPECT_EQ(f.Text4.text(), "");
  // Drawn for case 1, then case 9 chosen: both spans take case 9's coefficients.
  s->click(f.Option1);
  s->click(f.Command1);
  s->click(f.Option9);
  enter(s, f, "10", "4", "6");
  EXPECT_NEAR(runtime::Val(f.Text4.text()), 160 * coefficientRow(9, 25).xPos, 1e-12);
  EXPECT_EQ(f.Text5.text(), "0");
  EXPECT_EQ(f.Text6.text(), "8.96");
  EXPECT_EQ(f.Text7.text(), "0");
  // "CHANGE OPTION" after a restrained drawing: the simply supported coefficients.
  s->click(f.Option10);
  enter(s, f, "10", "4", "6");
  EXPECT_NEAR(runtime::Val(f.Text4.text()), 16.7010, 0.00005);
  EXPECT_NEAR(runtime::Val(f.Text6.text()), 7.4227, 0.00005);
}

}  // namespace
}  // namespace kvt::slabs
