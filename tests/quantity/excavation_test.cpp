// The excavation and P.C.C estimate, and through it the behaviour every estimate form shares:
// the Enter chain, the row list, Finish, Edit, Open file and Delete File.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shared_state.h"
#include "quantity/excavation_form.h"
#include "quantity/project_file.h"
#include "quantity_fixture.h"
#include "viewer/main_form.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

const std::vector<std::string> kRow = {"10", "5", "3", "0.5", "2", "1", "2", "4"};
constexpr const char* kFile = "C:\\KVT\\QUBREN\\pits.QTY";

TEST(ExcavationQuantities, WorkedRowsAndTheirEdges) {
  struct Case {
    std::vector<double> fields;
    ExcavationQuantities q;
  };
  const Case cases[] = {
      {{10, 5, 3, 0.5, 2, 1, 2, 4}, {300, 50, 50 * (152.0 / 7) / 100, 0, 0}},
      {{10, 5, 3, 0, 2, 1, 2, 4}, {300, 0, 0, 0, 0}},    // no P.C.C: no materials
      {{10, 5, 3, 0.5, 0, 1, 2, 4}, {0, 0, 0, 0, 0}},    // no identical numbers: nothing
      {{10, 5, 3, 0.5, 1, 0, 0, 0}, {150, 25, 0, 0, 0, true}},  // no mix: no cement
  };
  for (const Case& c : cases) {
    const ExcavationQuantities q = excavationQuantities(c.fields);
    EXPECT_DOUBLE_EQ(q.excavation, c.q.excavation);
    EXPECT_DOUBLE_EQ(q.pcc, c.q.pcc);
    EXPECT_DOUBLE_EQ(q.cement, c.q.cement);
    EXPECT_DOUBLE_EQ(q.sand, q.cement * c.fields[6]);
    EXPECT_DOUBLE_EQ(q.gravel, q.cement * c.fields[7]);
    EXPECT_EQ(q.mixUndefined, c.q.mixUndefined);
  }
  EXPECT_NEAR(excavationQuantities({10, 5, 3, 0.5, 2, 1, 2, 4}).cement, 10.857142857142858,
              1e-12);
}

TEST(ExcavationForm, RowTypedWithEnterIsListedAndFinishWritesDataAndReport) {
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  EXPECT_EQ(outputRequest().outputSelector, 51);
  EXPECT_EQ(f.Text(14).text(), "1");
  EXPECT_FALSE(f.Command(5).enabled());
  // An empty box asks for a value and keeps the focus.
  s->expectMsgBox(kEnterValue);
  s.enter(f.Text(1), "");
  EXPECT_TRUE(f.Text(1).hasFocus());
  s.row(f, kRow);
  EXPECT_EQ(f.RichTextBox1.text(), "1),10,5,3,0.5,2,1,2,4\r\n");
  EXPECT_EQ(f.Text(14).text(), "2");
  EXPECT_EQ(f.Text(1).text(), "");
  EXPECT_TRUE(f.Text(1).hasFocus());

  s.finish(f, 1, kFile);
  EXPECT_EQ(s.drive().read(kFile), "10,5,3,.5,2,1,2,4\r\n0,0,0,0,0,0,0,0\r\n");
  const std::string report =
      "\"                      Calculation of Excavation and P.C.C quantity \"\r\n"
      "\"                      ---------------------------------------------\"\r\n"
      "\"\r\"\r\n"
      "\"  Number   Identical numbers   Excavation Qty   P.C.C Quantity   Cement Cft   Sand Cft"
      "   Gravel Cft\"\r\n"
      "\"       1                   2           300.00            50.00        10.86      21.71"
      "        43.43  MIX:-1:2:4\"\r\n"
      "\"" + std::string(116, '-') + "\"\r\n"
      "\"Total Quantity of Excavation In Cft :-    300.00\"\r\n"
      "\"Total Quantity of P.C.C In Cft :-          50.00\"\r\n"
      "\"Total Quantity of Cement In Cft :-         10.86  (i.e in Kg:-    430.84)\"\r\n"
      "\"Total Quantity of Sand In Cft :-           21.71  (i.e in Kg:-   1107.87)\"\r\n"
      "\"Total Quantity of Gravel In Cft :-         43.43  (i.e in Kg:-   2215.74)\"\r\n"
      "\"" + std::string(116, '-') + "\"\r\n"
      "\"\r\"\r\n"
      "\"  NOTE :- NO WASTAGE OF MATERIAL IS TAKEN IN ACCOUNT ABOVE AND RESULTS ARE ESTIMATED "
      "QUANTITY\"\r\n";
  EXPECT_EQ(s.drive().read("C:\\KVT\\qaexcavation.doc"), report);
  EXPECT_EQ(f.Text(9).text(), "300");
  EXPECT_EQ(f.Text(10).text(), "50");
  EXPECT_EQ(f.Text(11).text().substr(0, 8), "10.85714");
  EXPECT_TRUE(f.Command(5).enabled());
  EXPECT_EQ(f.dataFilePath, kFile);

  // Detail Calculation opens the report in the viewer.
  s->click(f.Command(5));
  EXPECT_EQ(s.form<frmMain>("frmMain").rtbMain.Text().substr(0, 10), "\"         ");
}

TEST(ExcavationForm, FinishWithNoRowsAndFinishDeclinedOrCancelled) {
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(f.Command(1));
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().cancel();
  s->click(f.Command(1));
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\qaexcavation.doc"));
  EXPECT_FALSE(f.Command(5).enabled());

  s.finish(f, 1, kFile);
  EXPECT_EQ(s.drive().read(kFile), "0,0,0,0,0,0,0,0\r\n");
  const auto report = s.lines("C:\\KVT\\qaexcavation.doc");
  ASSERT_EQ(report.size(), 13u);
  EXPECT_EQ(report[5], "\"Total Quantity of Excavation In Cft :-" + std::string(7, ' ') + ".00\"");
}

TEST(ExcavationForm, SavedFileOpensAgainAndSavesTheSameBytes) {
  QuantitySuite s;
  // A row with an empty stored field (the sand part) keeps it empty.
  const std::string bytes = "10,5,3,.5,2,1,,4\r\n12.5,4,2,.25,1,1,1.5,3\r\n0,0,0,0,0,0,0,0\r\n";
  s.drive().write(kFile, bytes);
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s.open(f, 3, kFile);
  EXPECT_EQ(f.serialNo, 3);
  EXPECT_EQ(f.Text(14).text(), "3");
  EXPECT_EQ(f.RichTextBox1.text(), "1),10,5,3,0.5,2,1,,4\r\n2),12.5,4,2,0.25,1,1,1.5,3\r\n");
  s.finish(f, 1, "C:\\KVT\\QUBREN\\copy.QTY");
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\copy.QTY"), bytes);
  EXPECT_EQ(s.lines("C:\\KVT\\qaexcavation.doc")[5].substr(102), "MIX:-1:1.5:3\"");
}

TEST(ExcavationForm, MalformedFileIsReportedAndTheRowsHeldStay) {
  const char* bad[] = {
      "10,5,3,.5,2,1,2,4\r\n",               // no closing zero record
      "10,5,3,.5,2,1,2,4\r\n7,2,1\r\n0,0\r\n",  // a short record
  };
  for (const char* bytes : bad) {
    QuantitySuite s;
    s.drive().write("C:\\KVT\\QUBREN\\bad.QTY", bytes);
    auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
    s.row(f, {"8", "4", "2", "0.5", "1", "1", "2", "4"});
    s->expectMsgBox(testing::kOpenNotSaved).answer(ui::vbOK);
    s->expectMsgBox(kGiveFileName);
    s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\bad.QTY"});
    s->expectAnyMsgBox();
    s->click(f.Command(3));
    EXPECT_NE(s->msgBoxTexts().back().find("bad.QTY cannot be opened"),
              std::string::npos);
    EXPECT_EQ(f.serialNo, 2);
    EXPECT_EQ(f.RichTextBox1.text(), "1),8,4,2,0.5,1,1,2,4\r\n");
    EXPECT_EQ(f.num(1, 1), 8);
    EXPECT_EQ(f.Text(14).text(), "2");
  }
}

TEST(ExcavationForm, RowStartingWithZeroIsRefusedSoTheFileReadsBackWhole) {
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s.row(f, kRow);
  // A length of 0 is refused in its box, the focus kept there.
  s->expectMsgBox("\"Length of Excavation\" must be greater than 0.");
  s.enter(f.Text(1), "0");
  EXPECT_EQ(f.serialNo, 2);
  EXPECT_TRUE(f.Text(1).hasFocus());
  s.row(f, {"6", "5", "3", "0.5", "2", "1", "2", "4"});
  EXPECT_EQ(f.serialNo, 3);

  // A row edited to begin with 0 (its length emptied) is refused in that box: the row keeps its
  // length, and nothing that would end the file is written.
  s->expectInputBox("write serialno i.e to be edited:").answer("1");
  s->click(f.Command(2));
  s->expectMsgBox("\"Length of Excavation\" must be greater than 0.");
  s.enter(f.Text(1), "");
  EXPECT_EQ(f.editMode, -1);
  EXPECT_TRUE(f.Text(1).hasFocus());
  EXPECT_EQ(f.num(1, 1), 10);
}

TEST(ExcavationForm, EditRetypesAnExistingRowOnly) {
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s.row(f, kRow);
  s.row(f, {"8", "4", "2", "0.5", "1", "1", "2", "4"});
  s.row(f, {"6", "3", "2", "0.5", "1", "1", "2", "4"});
  for (const char* answer : {"", "abc", "0", "4", "501"}) {
    s->expectInputBox("write serialno i.e to be edited:").answer(answer);
    if (*answer) s->expectAnyMsgBox();
    // No number is refused, quoting it, and asked again.
    if (std::string(answer) == "abc") s->expectInputBox("write serialno i.e to be edited:").cancel();
    s->click(f.Command(2));
    EXPECT_EQ(f.editMode, 0) << answer;
    EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 3u) << answer;
  }
  s->expectInputBox("write serialno i.e to be edited:").answer("2");
  s->click(f.Command(2));
  EXPECT_EQ(f.editMode, -1);
  EXPECT_EQ(f.Text(14).text(), "2");
  EXPECT_EQ(f.Text(1).text(), "8");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  s.enter(f.Text(1), "9");
  for (int n = 2; n <= 8; ++n) s->pressKey(f.Text(n), ui::vbKeyReturn);
  EXPECT_EQ(f.editMode, 0);
  EXPECT_EQ(f.Text(14).text(), "4");
  EXPECT_EQ(textLines(f.RichTextBox1.text())[1], "2),9,4,2,0.5,1,1,2,4");
}

// A row typed and not stored is asked about before Finish saves without it: No (also Enter)
// goes back to it with nothing saved, Yes saves the rows held. An edited row's values are kept
// as they are entered, and the row list shows every row again once Finish has saved them.
TEST(ExcavationForm, FinishAsksAboutARowTypedAndNotStored) {
  const std::string question =
      "The values typed for row 2 are not stored: \"Length of Excavation\" holds 8. Finish without "
      "them? (No goes back to them; Enter in the row's last box stores them.)";
  for (int answer : {ui::vbNo, ui::vbYes}) {
    SCOPED_TRACE(answer);
    QuantitySuite s;
    auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
    s.row(f, kRow);
    s.row(f, {"8", "4", "2"});
    s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
    if (answer == ui::vbNo) {
      s->expectMsgBox(question).answerDefault();
    } else {
      s->expectMsgBox(question).answer(ui::vbYes);
      s->expectMsgBox(kGiveFileName);
      s->expectFileDialog().answerPaths({kFile});
    }
    s->click(f.Command(1));
    s->verifyAllShown();
    if (answer == ui::vbNo) {
      EXPECT_FALSE(s.drive().exists(kFile));
      EXPECT_TRUE(f.Text(1).hasFocus());
    } else {
      EXPECT_EQ(s.lines(kFile), (std::vector<std::string>{"10,5,3,.5,2,1,2,4", "0,0,0,0,0,0,0,0"}));
    }
  }
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s.row(f, kRow);
  s.row(f, {"8", "4", "2", "0.5", "1", "1", "2", "4"});
  s->expectInputBox("write serialno i.e to be edited:").answer("1");
  s->click(f.Command(2));
  s.enter(f.Text(1), "12");
  s.finish(f, 1, kFile);
  EXPECT_EQ(s.lines(kFile)[0], "12,5,3,.5,2,1,2,4");
  EXPECT_EQ(textLines(f.RichTextBox1.text()),
            (std::vector<std::string>{"1),12,5,3,0.5,2,1,2,4", "2),8,4,2,0.5,1,1,2,4"}));
}

TEST(ExcavationForm, DeleteAnsweredNoChangesNothingAndYesDeletesTheFile) {
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s.row(f, kRow);
  s.finish(f, 1, kFile);
  s->expectMsgBox(kDeleteQuestion).answerDefault();  // Enter: No
  s->click(f.Command(4));
  EXPECT_EQ(f.serialNo, 2);
  EXPECT_EQ(f.Text(14).text(), "2");
  EXPECT_EQ(f.RichTextBox1.text(), "1),10,5,3,0.5,2,1,2,4\r\n");
  EXPECT_TRUE(s.drive().exists(kFile));

  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->click(f.Command(4));
  EXPECT_FALSE(s.drive().exists(kFile));
  EXPECT_EQ(f.serialNo, 1);
  EXPECT_EQ(f.RichTextBox1.text(), "");
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->expectMsgBox(kFileNotFound);
  s->click(f.Command(4));
}

TEST(ExcavationForm, AFileThatCannotBeWrittenIsLeftWholeAndTheRowsStay) {
  QuantitySuite s;
  s.drive().write(kFile, "old\r\n");
  std::filesystem::permissions(s.drive().real(kFile), std::filesystem::perms::owner_read);
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s.row(f, kRow);
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().answerPaths({kFile});
  s->expectMsgBox(
       "An estimate named pits is already saved (C:\\KVT\\QUBREN\\pits.QTY). Replace it "
       "with this estimate?")
      .answer(ui::vbYes);
  s->expectAnyMsgBox();
  s->click(f.Command(1));
  EXPECT_NE(s->msgBoxTexts().back().find("could not be saved"), std::string::npos);
  EXPECT_EQ(s.drive().read(kFile), "old\r\n");
  EXPECT_FALSE(s.drive().exists("C:\\KVT\\qaexcavation.doc"));
  EXPECT_FALSE(f.Command(5).enabled());
  EXPECT_EQ(f.serialNo, 2);
}

}  // namespace
}  // namespace kvt::quantity
