// The column, beam and slab estimate: member rows, bar lines and End, the data file with its
// side file of bar lines, the report, Open and Delete of both files, and the bar chart.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "quantity/member_form.h"
#include "quantity/project_file.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

constexpr const char* kArrow =
    "Please follow the arrow which will allow you to fill data easily and will help you in "
    "making barchart";
constexpr const char* kChart = "C:\\KVT\\QUBREN\\barchart.crt";

// The seven member boxes of a new row, each with Enter.
void member(QuantitySuite& s, QACOLUMNFRM& f, const std::vector<std::string>& v) {
  for (int n = 1; n <= 7; ++n) {
    if (n == 7) s->expectMsgBox(kArrow);
    s.enter(f.Text(n), v[static_cast<std::size_t>(n - 1)]);
  }
}
// Enter through the thirty bar-group boxes as they stand (End filled them, or empty).
void groups(QuantitySuite& s, QACOLUMNFRM& f) {
  for (int n = 1; n <= 7; ++n) {
    if (n == 7) s->expectMsgBox(kArrow);
    s->pressKey(f.Text(n), ui::vbKeyReturn);
  }
  for (int n = 8; n <= 37; ++n) s->pressKey(f.Text(n), ui::vbKeyReturn);
}
void barLine(QuantitySuite& s, QACOLUMNFRM& f, const std::string& dia, const std::string& number,
             const std::string& length) {
  s.enter(f.Text(55), dia);
  if (number != "1") s.enter(f.Text(57), number);
  s.enter(f.Text(56), length);
}

TEST(MemberQuantities, ConcreteMixAndSteelOfTheStoredDiameter) {
  std::vector<double> f(37, 0);
  f[0] = 1.5, f[1] = 1, f[2] = 10, f[3] = 1, f[4] = 2, f[5] = 4, f[6] = 2;
  f[16] = 12, f[17] = 40, f[18] = 1;  // the 12 mm group
  MemberQuantities q = memberQuantities(f);
  EXPECT_DOUBLE_EQ(q.concrete, 30);
  EXPECT_NEAR(q.cement, 6.5143, 5e-5);
  EXPECT_NEAR(q.sand, 13.0286, 5e-5);
  EXPECT_NEAR(q.gravel, 26.0571, 5e-5);
  EXPECT_NEAR(q.steelKg[3], 21.643, 5e-4);
  f[3] = 2, f[4] = 3, f[5] = 6;  // 2:3:6 shares its cement with any mix of 11 parts
  EXPECT_DOUBLE_EQ(memberQuantities(f).cement, 152.0 / 11 * 30 / 100);
}

TEST(MemberForm, BarLinesEndAndTheRowLine) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  EXPECT_EQ(outputRequest().outputSelector, 53);
  EXPECT_FALSE(f.Command(10).enabled());
  EXPECT_FALSE(f.Command(11).enabled());
  member(s, f, {"1.5", "1", "10", "1", "2", "4", "2"});
  EXPECT_TRUE(f.Text(8).hasFocus());
  s.enter(f.Text(53), "2");
  EXPECT_EQ(f.Text(54).text(), "5");

  s->expectMsgBox(kCorrectBarDia);
  s.enter(f.Text(55), "14");
  s.enter(f.Text(55), "12");
  EXPECT_EQ(f.Text(57).text(), "1");
  EXPECT_TRUE(f.Text(57).hasFocus());
  s.enter(f.Text(56), "40");
  barLine(s, f, "12", "4", "10.5");
  EXPECT_EQ(f.RichTextBox2.text(),
            "1) 12 mm dia, 1 bar of 40 ft = 40 ft\r\n2) 12 mm dia, 4 bars of 10.5 ft = 42 ft\r\n");
  EXPECT_EQ(f.barLineCounter, 2);

  s->click(f.Command(5));  // End
  EXPECT_EQ(f.Text(17).text(), "12");
  EXPECT_EQ(f.Text(18).text(), "82");
  EXPECT_EQ(f.Text(19).text(), "1");
  EXPECT_EQ(f.Text(8).text(), "6");
  EXPECT_EQ(f.Text(9).text(), "0");
  EXPECT_EQ(f.Text(10).text(), "0");
  EXPECT_EQ(f.bars.count[1], 2);
  EXPECT_EQ(f.barLineCounter, 0);
  EXPECT_TRUE(f.Text(1).hasFocus());
  // The member boxes still hold what was typed; Enter through all of them stores the row.
  member(s, f, {"1.5", "1", "10", "1", "2", "4", "2"});
  for (int n = 8; n <= 37; ++n) s->pressKey(f.Text(n), ui::vbKeyReturn);
  EXPECT_EQ(f.RichTextBox1.text(),
            "1),1.5,1,10,1,2,4,2,6),0,0,8),0,0,10),0,0,12),82,1,16),0,0,20),0,0,25),0,0,32),0,0,"
            "40),0,0,50),0,0\r\n");
  EXPECT_EQ(f.Text(52).text(), "2");
  EXPECT_EQ(f.RichTextBox2.text(), "");

  // A diameter box holds its own size, an empty length box becomes 0.
  member(s, f, {"1", "1", "10", "1", "2", "4", "2"});
  s.enter(f.Text(8), "7");
  EXPECT_EQ(f.Text(8).text(), "6");
  s.enter(f.Text(9), "");
  EXPECT_EQ(f.Text(9).text(), "0");
  EXPECT_TRUE(f.Text(10).hasFocus());
}

// Typed in the order the boxes stand (Bar dia, No of Bars, Bar length), each number with Enter
// where the focus is: 16, 4, 11 is four bars of 11 ft, and the list line names each number.
TEST(MemberForm, BarLinesTypedInScreenOrder) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  member(s, f, {"1.5", "1", "10", "1", "2", "4", "2"});
  auto typeHere = [&](const std::string& text) {
    ui::Control& here = *f.activeControl();
    s->type(here, text);
    s->pressKey(here, ui::vbKeyReturn);
  };
  f.Text(55).setFocus();
  typeHere("16");
  EXPECT_TRUE(f.Text(57).hasFocus());
  EXPECT_EQ(f.Text(57).text(), "1");
  typeHere("4");
  EXPECT_TRUE(f.Text(56).hasFocus());
  typeHere("11");
  EXPECT_EQ(f.RichTextBox2.text(), "1) 16 mm dia, 4 bars of 11 ft = 44 ft\r\n");
  // The next line of the same diameter: its number first (1 offered), then its length.
  EXPECT_TRUE(f.Text(57).hasFocus());
  EXPECT_EQ(f.Text(57).text(), "1");
  typeHere("");
  typeHere("6.5");
  EXPECT_EQ(f.RichTextBox2.text(),
            "1) 16 mm dia, 4 bars of 11 ft = 44 ft\r\n2) 16 mm dia, 1 bar of 6.5 ft = 6.5 ft\r\n");
  s->click(f.Command(5));  // End
  EXPECT_EQ(f.Text(21).text(), "50.5");
}

TEST(MemberForm, FinishWritesDataSideFileAndReportAndTheChartReadsTheSideFile) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  member(s, f, {"1", "1", "10", "1", "2", "4", "2"});
  barLine(s, f, "10", "1", "20");
  s->click(f.Command(5));
  groups(s, f);
  member(s, f, {"1.5", "1", "12", "1", "2", "4", "1"});
  barLine(s, f, "16", "4", "12");
  barLine(s, f, "8", "2", "3");
  s->click(f.Command(5));
  groups(s, f);
  EXPECT_EQ(f.serialNo, 3);

  const std::string data = "C:\\KVT\\QUBREN\\block.b\\tower.CBS";
  s.drive().makeFolder("C:\\KVT\\QUBREN\\block.b");
  s.finish(f, 1, data);
  const auto records = s.lines(data);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0],
            "1,1,10,1,2,4,2,6,0,0,8,0,0,10,20,1,12,0,0,16,0,0,20,0,0,25,0,0,32,0,0,40,0,0,50,0,0");
  EXPECT_EQ(records[2], "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  // The side file stands beside the data file, whatever points its folders have.
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\block.b\\tower.CRT"),
            "1,10,1,20\r\n2,16,4,12\r\n2,8,2,3\r\n0,0,0,0\r\n");
  const auto report = s.lines("C:\\KVT\\COLUMN.DOC");
  ASSERT_EQ(report.size(), 20u);
  EXPECT_EQ(report[0], "\"                   Calculation Of Member Concrete Quantity      \"");
  EXPECT_EQ(report[4],
            "\"       1                   2          20.00         4.34       8.69        17.37  "
            "MIX:-1:2:4\"");
  EXPECT_EQ(report[10].substr(0, 10), "\"---------");
  EXPECT_EQ(report[11], "\"                     Calculation Of Member Steel Quantity       \"");
  EXPECT_EQ(report[15],
            "\"       1       .00       .00       7.51        .00        .00        .00        .00"
            "        .00        .00        .00\"");
  EXPECT_EQ(report[17].substr(0, 9), "\"   TOTAL");
  EXPECT_EQ(f.Text(38).text(), "38");
  EXPECT_TRUE(f.Command(10).enabled());
  EXPECT_TRUE(f.Command(6).enabled());

  s->click(f.Command(10));
  EXPECT_EQ(s.lines(kChart),
            (std::vector<std::string>{
                "\"                          CHART FOR CUT LENGTH OF REINFORCEMENT                 "
                "\"",
                "\"                          -------------------------------------                 "
                "\"",
                "\"  MEMBER NO:-1\"",
                "\"  10MM Dia:-  No. Of Bar:-   1   Length Of Bar In Ft:-   20.00\"",
                "\"  MEMBER NO:-2\"",
                "\"   8MM Dia:-  No. Of Bar:-   2   Length Of Bar In Ft:-    3.00\"",
                "\"  16MM Dia:-  No. Of Bar:-   4   Length Of Bar In Ft:-   12.00\"",
            }));
  EXPECT_TRUE(ui::forms().isLoaded("frmMain"));
}

TEST(MemberForm, AMemberCompletedWithoutEndKeepsItsBarLinesToItself) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  member(s, f, {"1", "1", "10", "1", "2", "4", "1"});
  barLine(s, f, "12", "4", "10");
  for (int n = 8; n <= 37; ++n) s.enter(f.Text(n), n == 18 ? "40" : "");  // no End
  member(s, f, {"1", "1", "10", "1", "2", "4", "1"});
  barLine(s, f, "16", "2", "5");
  s->click(f.Command(5));
  EXPECT_EQ(f.Text(18).text(), "0");  // member 1's 12 mm lines are not counted again
  EXPECT_EQ(f.Text(21).text(), "10");
  EXPECT_EQ(f.bars.count[1], 1);
  EXPECT_EQ(f.bars.count[2], 1);
  EXPECT_EQ(f.bars.at(2, 1).dia, 16);
}

TEST(MemberForm, EditAddDataAndEditOfABarLine) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  member(s, f, {"1", "1", "10", "1", "2", "4", "1"});
  barLine(s, f, "12", "3", "10");
  s->click(f.Command(5));
  groups(s, f);
  s->expectInputBox("write serialno i.e to be edited:").answer("1");
  s->click(f.Command(2));
  EXPECT_FALSE(f.Command(1).enabled());
  EXPECT_TRUE(f.Command(11).enabled());
  EXPECT_EQ(f.RichTextBox2.text(), "1) 12 mm dia, 3 bars of 10 ft = 30 ft\r\n");
  s->click(f.Command(11));  // Add Data: line 2 of member 1
  EXPECT_FALSE(f.Command(11).enabled());
  barLine(s, f, "8", "2", "5");
  EXPECT_EQ(f.RichTextBox2.text(),
            "1) 12 mm dia, 3 bars of 10 ft = 30 ft\r\n2) 8 mm dia, 2 bars of 5 ft = 10 ft\r\n");
  s->expectInputBox("write Linenumber i.e to be edited:").answer("1");
  s->click(f.Command(9));
  EXPECT_EQ(f.Text(56).text(), "10");
  s.enter(f.Text(56), "11");
  EXPECT_EQ(f.RichTextBox2.text(),
            "1) 12 mm dia, 3 bars of 11 ft = 33 ft\r\n2) 8 mm dia, 2 bars of 5 ft = 10 ft\r\n");
  s->click(f.Command(5));
  EXPECT_EQ(f.Text(18).text(), "33");
  EXPECT_EQ(f.Text(12).text(), "10");
  for (int n = 1; n <= 37; ++n) s->pressKey(f.Text(n), ui::vbKeyReturn);
  EXPECT_EQ(f.editMode, 0);
  EXPECT_TRUE(f.Command(1).enabled());
  EXPECT_EQ(f.num(1, 18), 33);
  EXPECT_EQ(f.barLineCounter, 0);  // the next new member starts its own lines
}

TEST(MemberForm, OpenReadsRowsAndBarLinesAndClearsTheStaleOnes) {
  QuantitySuite s;
  const std::string row =
      "1,1,10,1,2,4,2,6,0,0,8,0,0,10,20,1,12,0,0,16,0,0,20,0,0,25,0,0,32,0,0,40,0,0,50,0,0\r\n";
  const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                            "0,0,0,0,0\r\n";
  s.drive().write("C:\\KVT\\QUBREN\\a.CBS", row + row + zeros);
  s.drive().write("C:\\KVT\\QUBREN\\a.CRT", "1,12,3,10\r\n1,8,2,5\r\n2,16,4,12\r\n0,0,0,0\r\n");
  s.drive().write("C:\\KVT\\QUBREN\\b.CBS", row + zeros);
  s.drive().write("C:\\KVT\\QUBREN\\b.CRT", "1,12,3,10\r\n1,8\r\n0,0,0,0\r\n");
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  // A bar line of a member 3 typed before the opening.
  f.bars.count[3] = 1;
  f.bars.lines[3][1] = {20, 1, 1};
  s.open(f, 3, "C:\\KVT\\QUBREN\\a.CBS");
  EXPECT_EQ(f.serialNo, 3);
  EXPECT_EQ(f.Text(52).text(), "3");
  EXPECT_EQ(f.bars.count[1], 2);
  EXPECT_EQ(f.bars.count[2], 1);
  EXPECT_EQ(f.bars.at(1, 2).dia, 8);
  EXPECT_EQ(f.bars.count[3], 0);
  EXPECT_EQ(f.sideFilePath, "C:\\KVT\\QUBREN\\a.CRT");

  // A side file that is not whole: the message, and the rows and lines stay as they were.
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\b.CBS"});
  s->expectAnyMsgBox();
  s->click(f.Command(3));
  EXPECT_NE(s->msgBoxTexts().back().find("b.CRT is not whole"), std::string::npos);
  EXPECT_EQ(f.serialNo, 3);
  EXPECT_EQ(f.bars.count[1], 2);
  EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 2u);
  EXPECT_EQ(f.dataFilePath, "C:\\KVT\\QUBREN\\a.CBS");
}

// An estimate saved with no bar lines has no side file: its Delete File removes the rows' file
// and says nothing more, where "File Not Found" told of a deletion that had been made.
TEST(MemberForm, DeleteOfAnEstimateWithoutBarLinesSaysNoFileIsMissing) {
  QuantitySuite s;
  const std::string row =
      "1,1,10,1,2,4,2,6,0,0,8,0,0,10,20,1,12,0,0,16,0,0,20,0,0,25,0,0,32,0,0,40,0,0,50,0,0\r\n";
  const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                            "0,0,0,0,0\r\n";
  s.drive().write("C:\\KVT\\QUBREN\\d.CBS", row + zeros);
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  s.open(f, 3, "C:\\KVT\\QUBREN\\d.CBS");
  ASSERT_EQ(f.serialNo, 2);
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->click(f.Command(4));
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\d.CBS"));
  EXPECT_EQ(s->msgBoxTexts().back(), kDeleteQuestion);
  EXPECT_EQ(f.serialNo, 1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
}

TEST(MemberForm, DeleteRemovesBothFilesOnYesOnly) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  member(s, f, {"1", "1", "10", "1", "2", "4", "1"});
  barLine(s, f, "12", "3", "10");
  s->click(f.Command(5));
  groups(s, f);
  s.finish(f, 1, "C:\\KVT\\QUBREN\\c.CBS");
  s->expectMsgBox(kDeleteQuestion).answerDefault();  // Enter: No
  s->click(f.Command(4));
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\c.CRT"));
  EXPECT_EQ(f.serialNo, 2);
  EXPECT_FALSE(f.RichTextBox1.text().empty());
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->click(f.Command(4));
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\c.CBS"));
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\c.CRT"));
  EXPECT_EQ(f.serialNo, 1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  // The chart without its side file says so and shows nothing.
  s->expectAnyMsgBox();
  s->click(f.Command(10));
  EXPECT_FALSE(s.drive().exists(kChart));
}

// A save never replaces another estimate's files unasked, nor takes a name whose side file is a
// chart the suite writes under that name.
TEST(MemberForm, FinishAsksBeforeReplacingAnotherEstimateAndRefusesTheSuitesOwnNames) {
  QuantitySuite s;
  s.drive().write("C:\\KVT\\QUBREN\\other.CBS", "another estimate\r\n");
  s.drive().write(kChart, "the chart\r\n");
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  member(s, f, {"1", "1", "10", "1", "2", "4", "1"});
  barLine(s, f, "12", "3", "10");
  s->click(f.Command(5));
  groups(s, f);

  // The bar chart's own name: refused before anything is written.
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\barchart.CBS"});
  s->expectMsgBox(
      "The estimate cannot be saved as C:\\KVT\\QUBREN\\barchart.CBS: "
      "C:\\KVT\\QUBREN\\barchart.CRT is the bar chart that BAR CUTLENGTH CHART writes, which the "
      "suite writes under that name. Please choose another name. Nothing was saved.");
  s->click(f.Command(1));
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\barchart.CBS"));
  EXPECT_EQ(s.drive().read(kChart), "the chart\r\n");

  // Another estimate's name: asked, and No keeps its file.
  const char* question =
      "An estimate named other is already saved (C:\\KVT\\QUBREN\\other.CBS). Replace its files "
      "with this estimate?";
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\other.CBS"});
  s->expectMsgBox(question).answerDefault();  // Enter: No
  s->expectMsgBox(
      "Nothing was saved: the estimate other is kept as it was. Save again under a name of its "
      "own to keep this estimate.");
  s->click(f.Command(1));
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\other.CBS"), "another estimate\r\n");
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\QUBREN\\other.CRT"));

  // Yes replaces it; saving it again, the estimate now held, asks nothing.
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\other.CBS"});
  s->expectMsgBox(question).answer(ui::vbYes);
  s->click(f.Command(1));
  EXPECT_NE(s.drive().read("C:\\KVT\\QUBREN\\other.CBS"), "another estimate\r\n");
  EXPECT_TRUE(s.drive().exists("C:\\KVT\\QUBREN\\other.CRT"));
  s.finish(f, 1, "C:\\KVT\\QUBREN\\other.CBS");
}

}  // namespace
}  // namespace kvt::quantity
