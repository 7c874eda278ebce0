// The rows of the estimate forms as a user leaves and completes them: a Finish declined during an
// Edit, a value shown in a box but not entered when the row is completed, a close with rows not
// saved, and every way out of an edit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "quantity/excavation_form.h"
#include "quantity/footing_form.h"
#include "quantity/member_form.h"
#include "quantity/project_file.h"
#include "quantity/steel_form.h"
#include "quantity_fixture.h"
#include "ui/value_check.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

using testing::kDeductionArrow;
using testing::kOpenNotSaved;
using testing::openChanged;
using testing::deleteChanged;
using testing::kWallArrow;
constexpr const char* kBarChartArrow =
    "Please follow the arrow which will allow you to fill data easily and will help you in "
    "making barchart";
constexpr const char* kCloseQuestion =
    "The rows of this estimate are not saved: closing the form loses them. OK closes all the "
    "same; Cancel goes back to the estimate, to save it with Finish.";

// One estimate form and the rows a user types into it.
struct EstimateCase {
  const char* form;
  const char* file;
  std::vector<std::vector<std::string>> rows;  // the entry boxes of each row, in field order
  int serialBox;
  int editField;  // the field of row 1 the Edit changes
  std::string editValue;
  int shownField;  // the field a row is completed with, its value shown and not entered
  std::map<int, const char*> notes;  // the note a field's Enter shows in a new row
  std::map<int, double> totals;      // total boxes Finish fills, after the Edit
};

const std::vector<EstimateCase>& cases() {
  static const std::vector<EstimateCase> all = {
      {"QAExcavationfrm", "pits.QTY",
       {{"10", "5", "3", "0.5", "2", "1", "2", "4"}, {"8", "3", "2.5", "0.5", "1", "1", "2", "4"}},
       14, 5, "3", 3, {},
       // 10 x 5 x 3 ft three times and 8 x 3 x 2.5 ft once: 450 + 60 cft.
       {{9, 510}}},
      // A footing of 6 x 5 ft, 0.75 ft deep, sloping 2.25 ft up to a face of 3 x 2.5 ft, three
      // off: block 22.5 and slope (30 + 7.5 + 15) x 0.75 cft each; ten 12 mm bars of 5.75 ft
      // along L and twelve of 4.75 ft along B: (5.75 x 10 + 4.75 x 12) / 3.28 x 0.887364 x 3 kg.
      {"QAFoundationfrm", "pads.QTF",
       {{"6", "5", "0.75", "3", "2.5", "2.25", "2", "1", "2", "4", "12", "5.75", "10", "12",
         "4.75", "12"}},
       17, 7, "3", 3, {}, {{18, 185.625}, {25, 92.93}}},
      {"QAPLASTERFRM", "rooms.QPT", {{"12", "10", "10", "21"}, {"10", "8", "10", "0"}}, 1, 2, "11",
       2, {{3, kDeductionArrow}}, {}},
      {"QTYMASONARYFRM", "walls.mas",
       {{".75", ".375", ".25", ".75", "1", "6", "100"}, {".75", ".375", ".25", ".375", "1", "6", "50"}},
       11, 4, "0.5", 4, {{6, kWallArrow}}, {}},
      {"QAOUTERPLASTERFRM", "floors.QPO", {{"100", "10", "50"}, {"80", "10", "20"}}, 4, 2, "12", 2,
       {{2, kDeductionArrow}}, {}},
      {"QATILEFRM", "bath.QTT",
       {{"12", "10", "3", "1", "4", "1", "1", "2"}, {"10", "8", "0", "1", "4", "1", "1", "1"}}, 12,
       1, "14", 2, {}, {}},
      {"QTWATERPROOFFRM", "sunk.QTW", {{"100"}, {"50"}}, 2, 1, "120", 0, {}, {}},
  };
  return all;
}

std::string path(const EstimateCase& c) { return std::string("C:\\KVT\\QUBREN\\") + c.file; }

// A new row typed box by box with Enter; `shownOnly`: a field whose value is put in its box and
// not entered (0: none).
void typeRow(QuantitySuite& s, EstimateForm& f, const EstimateCase& c,
             const std::vector<std::string>& row, int shownOnly = 0) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int field = static_cast<int>(i) + 1;
    if (field == shownOnly) {
      f.entry(field).setText(row[i]);
      continue;
    }
    if (const auto note = c.notes.find(field); note != c.notes.end()) s->expectMsgBox(note->second);
    s.enter(f.entry(field), row[i]);
  }
}

// Enter in every box of an edited row as it stands.
void enterThrough(QuantitySuite& s, EstimateForm& f, int boxes) {
  for (int field = 1; field <= boxes; ++field) {
    f.entry(field).setFocus();
    s->pressKey(f.entry(field), ui::vbKeyReturn);
  }
}

void edit(QuantitySuite& s, EstimateForm& f, int row) {
  s->expectInputBox("write serialno i.e to be edited:").answer(std::to_string(row));
  s->click(f.Command(2));
  ASSERT_EQ(f.editMode, -1);
}

// Delete File answered Yes with no file to delete, then the close box answered with Enter: the
// rows stay, and so does the form.
template <class Form>
void deleteNothingAndStay(QuantitySuite& s, Form& f) {
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->expectMsgBox(kFileNotFound);
  s->click(f.Command(4));
  EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 1u);
  s->expectMsgBox(kCloseQuestion).answerDefault();
  s->closeBox(f);
  EXPECT_TRUE(f.loaded());
}

std::vector<std::string> fields(const std::string& record) {
  std::vector<std::string> r;
  std::size_t from = 0;
  for (std::size_t comma; (comma = record.find(',', from)) != std::string::npos; from = comma + 1)
    r.push_back(record.substr(from, comma - from));
  r.push_back(record.substr(from));
  return r;
}

// Finish answered No during an Edit leaves the user in the edit: the row, entered through
// again, is stored once in its own slot, and Finish saves the rows held, no more.
TEST(EstimateRows, FinishDeclinedDuringAnEditKeepsTheEditAndTheRowIsStoredOnce) {
  for (const EstimateCase& c : cases()) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show(c.form);
    for (const auto& row : c.rows) typeRow(s, f, c, row);
    const int held = static_cast<int>(c.rows.size());
    ASSERT_EQ(f.serialNo, held + 1);
    edit(s, f, 1);
    f.entry(c.editField).setText(c.editValue);
    s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
    s->click(f.Command(1));
    EXPECT_EQ(f.editMode, -1);
    EXPECT_EQ(f.Text(c.serialBox).text(), "1");
    enterThrough(s, f, static_cast<int>(c.rows[0].size()));
    EXPECT_EQ(f.editMode, 0);
    EXPECT_EQ(f.serialNo, held + 1);
    EXPECT_EQ(f.Text(c.serialBox).text(), std::to_string(held + 1));
    EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), static_cast<std::size_t>(held));
    s.finish(f, 1, path(c));
    s->verifyAllShown();
    const auto records = s.lines(path(c));
    ASSERT_EQ(records.size(), static_cast<std::size_t>(held) + 1);  // and the zero record
    EXPECT_DOUBLE_EQ(std::atof(fields(records[0])[static_cast<std::size_t>(c.editField - 1)].c_str()),
                     std::atof(c.editValue.c_str()));
    for (const auto& [box, total] : c.totals)
      EXPECT_NEAR(std::atof(f.Text(box).text().c_str()), total, 0.005) << "Text" << box;
  }
}

// A row completed from its last box while another box shows a value never entered is asked
// about: Cancel goes back to that box with the row not completed, Yes stores what the boxes
// show; in an Edit the same, and No completes the row without the value.
TEST(EstimateRows, AValueShownAndNotEnteredIsAskedAboutWhenTheRowIsCompleted) {
  for (const EstimateCase& c : cases()) {
    if (!c.shownField) continue;
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show(c.form);
    const std::vector<std::string>& row = c.rows[0];
    const std::string shown = row[static_cast<std::size_t>(c.shownField - 1)];
    const std::string asked = "\" holds " + shown + ". Store them as the values of row 1? (No "
                              "leaves them out, Cancel goes back to them.)";
    auto question = [&](int answer) -> std::function<void()> {
      s->expectAnyMsgBox().answer(answer);
      return [&s, asked] {
        const auto texts = s->msgBoxTexts();
        const std::string text = texts.empty() ? "" : texts.back();
        EXPECT_EQ(text.rfind("The values typed for row 1 are not stored: \"", 0), 0u) << text;
        EXPECT_NE(text.find(asked), std::string::npos) << text;
      };
    };
    const int last = static_cast<int>(row.size());
    typeRow(s, f, c, std::vector<std::string>(row.begin(), row.end() - 1), c.shownField);
    auto check = question(ui::vbCancel);
    s.enter(f.entry(last), row.back());
    check();
    EXPECT_EQ(f.serialNo, 1);
    EXPECT_TRUE(f.entry(c.shownField).hasFocus());
    check = question(ui::vbYes);
    s.enter(f.entry(last), row.back());
    check();
    ASSERT_EQ(f.serialNo, 2);
    EXPECT_DOUBLE_EQ(f.num(1, c.shownField), std::atof(shown.c_str()));

    // In an Edit: a value changed without Enter is asked about too.
    edit(s, f, 1);
    f.entry(c.shownField).setText("7");
    s->expectAnyMsgBox().answer(ui::vbYes);
    s.enter(f.entry(last), row.back());
    EXPECT_EQ(f.editMode, 0);
    EXPECT_DOUBLE_EQ(f.num(1, c.shownField), 7);
    edit(s, f, 1);
    f.entry(c.shownField).setText("9");
    s->expectAnyMsgBox().answer(ui::vbNo);
    s.enter(f.entry(last), row.back());
    EXPECT_EQ(f.editMode, 0);
    EXPECT_DOUBLE_EQ(f.num(1, c.shownField), 7);
    s->verifyAllShown();
  }
}

// The excavation of 10 x 5 ft, its depth of 3 ft left with Tab, twice: 300 cft.
TEST(EstimateRows, ADepthLeftWithTabIsInTheExcavation) {
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  s->expectMsgBox(
      "The values typed for row 1 are not stored: \"Depth of Excavation\" holds 3. Store them "
      "as the values of row 1? (No leaves them out, Cancel goes back to them.)")
      .answer(ui::vbYes);
  typeRow(s, f, cases()[0], cases()[0].rows[0], 3);
  EXPECT_EQ(f.RichTextBox1.text(), "1),10,5,3,0.5,2,1,2,4\r\n");
  s.finish(f, 1, "C:\\KVT\\QUBREN\\pit.QTY");
  EXPECT_EQ(f.Text(9).text(), "300");
}

// The member estimate: a bar line of three 16 mm bars of 19.5 ft, End filling the bar groups,
// Enter only in the last box: the groups shown are asked about and, taken, give four members
// 3 x 19.5 / 3.28 x 1.577536 x 4 = 112.54 kg of 16 mm steel.
TEST(EstimateRows, BarGroupsEndFilledAreTakenWhenTheMemberIsCompleted) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  const std::vector<std::string> member = {"1.5", "1", "10", "1", "2", "4", "4"};
  for (int n = 1; n <= 7; ++n) {
    if (n == 7)
      s->expectMsgBox(
          "Please follow the arrow which will allow you to fill data easily and will help you in "
          "making barchart");
    s.enter(f.Text(n), member[static_cast<std::size_t>(n - 1)]);
  }
  s.enter(f.Text(55), "16");
  s.enter(f.Text(57), "3");
  s.enter(f.Text(56), "19.5");
  s->click(f.Command(5));  // End
  EXPECT_EQ(f.Text(21).text(), "58.5");
  s->expectAnyMsgBox().answer(ui::vbYes);
  s.enter(f.Text(37), f.Text(37).text());
  EXPECT_EQ(s->msgBoxTexts().back().rfind("The values typed for row 1 are not stored: ", 0), 0u);
  ASSERT_EQ(f.serialNo, 2);
  EXPECT_EQ(textLines(f.RichTextBox1.text())[0],
            "1),1.5,1,10,1,2,4,4,6),0,0,8),0,0,10),0,0,12),0,0,16),58.5,1,20),0,0,25),0,0,32),0,0,"
            "40),0,0,50),0,0");
  s.finish(f, 1, "C:\\KVT\\QUBREN\\cols.CBS");
  EXPECT_NEAR(std::atof(f.Text(46).text().c_str()), 112.54, 0.005);
}

// A close with rows not saved asks, Cancel (the default) going back; a Delete File that finds
// no file deletes nothing and keeps the rows typed; once saved, the form closes unasked.
TEST(EstimateRows, ACloseAsksAndADeleteOfNoFileKeepsTheRowsNotSaved) {
  for (const EstimateCase& c : cases()) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show(c.form);
    typeRow(s, f, c, c.rows[0]);
    deleteNothingAndStay(s, f);
    EXPECT_EQ(f.serialNo, 2);
    s.finish(f, 1, path(c));
    s->closeBox(f);
    EXPECT_FALSE(f.loaded());
    s->verifyAllShown();
  }
}

// Everything the form shows: the text of every box and list.
std::vector<std::string> shown(const ui::Form& f) {
  std::vector<std::string> r;
  for (const ui::Control* c : f.controls())
    if (c->kind() == ui::ControlKind::TextBox || c->kind() == ui::ControlKind::RichTextBox)
      r.push_back(c->fullName() + "=" + c->state().text);
  return r;
}

// Open file and Delete File on rows not saved, on any estimate form: `typeRows` types the rows,
// `changeRow` edits one of them (`changed` tells whether the row holds its new value), `saved`
// whether it holds the value saved, `held` counts the rows. Rows typed and never saved, and rows
// saved then changed, are asked about before anything is emptied: Cancel (the default) keeps
// every row and box as it was, OK opens; rows as saved or opened are not asked about.
template <class Form>
void openAndDeleteAskAboutRowsNotSaved(QuantitySuite& s, Form& f, const std::string& file,
                                       const std::function<void()>& typeRows,
                                       const std::function<void()>& changeRow,
                                       const std::function<bool()>& changed,
                                       const std::function<bool()>& saved,
                                       const std::function<double()>& held) {
  typeRows();
  const double rows = held();
  auto before = shown(f);
  s->expectMsgBox(kOpenNotSaved).answerDefault();
  s->click(f.Command(3));
  s->verifyAllShown();
  EXPECT_EQ(shown(f), before);
  EXPECT_EQ(held(), rows);
  // OK goes on to the dialog; cancelled there, the rows stay held.
  s->expectMsgBox(kOpenNotSaved).answer(ui::vbOK);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().cancel();
  s->click(f.Command(3));
  s->verifyAllShown();
  EXPECT_EQ(held(), rows);

  s.finish(f, 1, file);
  // Saved: Open asks nothing, and reads them back.
  s.open(f, 3, file);
  s->verifyAllShown();
  ASSERT_EQ(held(), rows);
  changeRow();
  ASSERT_TRUE(changed());
  before = shown(f);
  s->expectMsgBox(openChanged(file)).answerDefault();
  s->click(f.Command(3));
  s->verifyAllShown();
  EXPECT_EQ(shown(f), before);
  EXPECT_TRUE(changed());
  // Delete File: the file goes only once the changes may go too.
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->expectMsgBox(deleteChanged(file)).answerDefault();
  s->click(f.Command(4));
  s->verifyAllShown();
  EXPECT_TRUE(s.drive().exists(file));
  EXPECT_EQ(shown(f), before);
  // OK opens the file: the row saved is back.
  s->expectMsgBox(openChanged(file)).answer(ui::vbOK);
  s.open(f, 3, file);
  s->verifyAllShown();
  EXPECT_EQ(held(), rows);
  EXPECT_TRUE(saved());
  // Rows as opened: Delete File asks only its own question.
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->click(f.Command(4));
  s->verifyAllShown();
  EXPECT_FALSE(s.drive().exists(file));
  EXPECT_EQ(held(), 1);
}

TEST(EstimateRows, OpenAndDeleteAskAboutRowsNotSavedOnEveryEstimateForm) {
  for (const EstimateCase& c : cases()) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show(c.form);
    const double original = std::atof(c.rows[0][static_cast<std::size_t>(c.editField - 1)].c_str());
    openAndDeleteAskAboutRowsNotSaved(
        s, f, path(c), [&] { for (const auto& row : c.rows) typeRow(s, f, c, row); },
        [&] {
          edit(s, f, 1);
          f.entry(c.editField).setText(c.editValue);
          enterThrough(s, f, static_cast<int>(c.rows[0].size()));
        },
        [&] { return f.num(1, c.editField) == std::atof(c.editValue.c_str()); },
        [&] { return f.num(1, c.editField) == original; }, [&] { return f.serialNo; });
  }
  // The column, beam and slab estimate: two members of 37 boxes, the length of the second
  // changed from 12 to 14.
  QuantitySuite s;
  auto& f = s.show("QACOLUMNFRM");
  auto member = [&](const std::vector<std::string>& first) {
    for (int n = 1; n <= 37; ++n) {
      if (n == 7)
        s->expectMsgBox(
            "Please follow the arrow which will allow you to fill data easily and will help you "
            "in making barchart");
      s.enter(f.Text(n), n <= 7 ? first[static_cast<std::size_t>(n - 1)] : "0");
    }
  };
  openAndDeleteAskAboutRowsNotSaved(
      s, f, "C:\\KVT\\QUBREN\\cols.CBS",
      [&] {
        member({"1", "1", "10", "1", "2", "4", "2"});
        member({"1.5", "1", "12", "1", "2", "4", "1"});
      },
      [&] {
        edit(s, f, 2);
        f.Text(3).setText("14");
        enterThrough(s, f, 37);
      },
      [&] { return f.num(2, 3) == 14; }, [&] { return f.num(2, 3) == 12; },
      [&] { return f.serialNo; });
}

// The excavation saved as exc1.QTY, row 2's depth edited from 1.5 to 2 ft and entered through:
// Open file of exc1.QTY asks first, and Cancel keeps the 2 ft; a row of 12 x 10 x 4 ft typed in
// a fresh form and never saved is asked about, and Cancel keeps it.
TEST(EstimateRows, TheExcavationsOpenAsksBeforeItReplacesAnEditedDepth) {
  {
  QuantitySuite s;
  auto& f = s.show<QAExcavationfrm>("QAExcavationfrm");
  const std::string file = "C:\\KVT\\QUBREN\\exc1.QTY";
  typeRow(s, f, cases()[0], {"10", "5", "3", "0.5", "2", "1", "2", "4"});
  typeRow(s, f, cases()[0], {"8", "3", "1.5", "0.5", "1", "1", "2", "4"});
  s.finish(f, 1, file);
  edit(s, f, 2);
  f.entry(3).setText("2");
  enterThrough(s, f, 8);
  ASSERT_EQ(f.num(2, 3), 2);
  s->expectMsgBox(openChanged(file)).answerDefault();
  s->click(f.Command(3));
  s->verifyAllShown();
  EXPECT_EQ(f.num(2, 3), 2);
  EXPECT_EQ(textLines(f.RichTextBox1.text())[1], "2),8,3,2,0.5,1,1,2,4");
  // Saved again, it opens unasked.
  s.finish(f, 1, file);
  s.open(f, 3, file);
  s->verifyAllShown();
  EXPECT_EQ(f.num(2, 3), 2);
  // A third row begun: Delete File asks about it before the file goes, and No keeps both.
  s.enter(f.entry(1), "6");
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->expectAnyMsgBox().answer(ui::vbNo);
  s->click(f.Command(4));
  const std::string asked = s->msgBoxTexts().back();
  EXPECT_EQ(asked.rfind("The values typed for row 3 are not stored: ", 0), 0u) << asked;
  EXPECT_NE(asked.find("Delete the file without them?"), std::string::npos) << asked;
  EXPECT_TRUE(s.drive().exists(file));
  EXPECT_EQ(f.entry(1).text(), "6");
  EXPECT_EQ(f.serialNo, 3);
  }
  QuantitySuite fresh;
  auto& g = fresh.show<QAExcavationfrm>("QAExcavationfrm");
  typeRow(fresh, g, cases()[0], {"12", "10", "4", "0.5", "1", "1", "2", "4"});
  fresh->expectMsgBox(kOpenNotSaved).answerDefault();
  fresh->click(g.Command(3));
  fresh->verifyAllShown();
  EXPECT_EQ(g.RichTextBox1.text(), "1),12,10,4,0.5,1,1,2,4\r\n");
  EXPECT_EQ(g.serialNo, 2);
}

// Every way out of an edit ends it: a Finish saved, an Open file cancelled, a Delete File. The
// serial box then shows the next serial, the next row is listed under it, and the next Edit
// finds nothing of the old one to ask about.
TEST(EstimateRows, EveryWayOutOfAnEditEndsIt) {
  for (const EstimateCase& c : cases()) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show(c.form);
    for (const auto& row : c.rows) typeRow(s, f, c, row);
    const int held = static_cast<int>(c.rows.size());
    const std::string next = std::to_string(held + 1);

    edit(s, f, 1);
    s.finish(f, 1, path(c));
    EXPECT_EQ(f.editMode, 0);
    EXPECT_EQ(f.Text(c.serialBox).text(), next);
    EXPECT_EQ(f.entry(1).text(), "");

    edit(s, f, 1);
    f.entry(1).setText("99");  // typed, not entered: asked about, and let go
    s->expectAnyMsgBox().answer(ui::vbYes);
    s->expectMsgBox(kGiveFileName);
    s->expectFileDialog().cancel();
    s->click(f.Command(3));
    EXPECT_EQ(f.editMode, 0);
    EXPECT_EQ(f.Text(c.serialBox).text(), next);
    EXPECT_EQ(f.num(1, 1), std::atof(c.rows[0][0].c_str()));
    edit(s, f, 1);  // asks nothing of the edit let go

    s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
    s->click(f.Command(4));
    EXPECT_EQ(f.editMode, 0);
    EXPECT_EQ(f.Text(c.serialBox).text(), "1");
    typeRow(s, f, c, c.rows[1 % c.rows.size()]);
    EXPECT_EQ(f.RichTextBox1.text().substr(0, 3), "1),");
    s->verifyAllShown();
  }
}

// The column estimate: Finish is closed while a member is edited; an Open file cancelled ends
// the edit and opens it again. A row edited after the estimate was saved is asked about when
// the form closes.
TEST(EstimateRows, TheColumnEstimateLeavesAnEditByOpenAndAsksAtCloseAfterAChange) {
  QuantitySuite s;
  const std::string file = "C:\\KVT\\QUBREN\\cols.CBS";
  std::string zeros = "0";
  for (int i = 1; i < 37; ++i) zeros += ",0";
  s.drive().write(file, "1,1,10,1,2,4,2" + zeros.substr(1, 60) + "\r\n1.5,1,12,1,2,4,1" +
                            zeros.substr(1, 60) + "\r\n" + zeros + "\r\n");
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  s.open(f, 3, file);
  ASSERT_EQ(f.serialNo, 3);
  edit(s, f, 2);
  EXPECT_FALSE(f.Command(1).enabled());
  s.enter(f.Text(1), "2");
  s->expectMsgBox(openChanged(file)).answer(ui::vbOK);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().cancel();
  s->click(f.Command(3));
  EXPECT_TRUE(f.Command(1).enabled());
  EXPECT_EQ(f.Text(52).text(), "3");
  edit(s, f, 2);  // asks nothing
  s.enter(f.Text(1), "2");
  s->expectMsgBox(
       "The rows of this estimate have changed since " + file +
       " was saved or opened: closing the form loses the changes. OK closes all the same; Cancel "
       "goes back to the estimate, to save it again with Finish.")
      .answerDefault();
  s->closeBox(f);
  EXPECT_TRUE(f.loaded());
  s->verifyAllShown();
}

// The footing estimate offers the length and breadth as bar lengths only while the bar length
// box holds nothing or the size offered before.
TEST(EstimateRows, AFootingOffersABarLengthOnlyOverTheSizeOfferedBefore) {
  QuantitySuite s;
  auto& f = s.show<QAFoundationfrm>("QAFoundationfrm");
  s.enter(f.Text(1), "6");
  EXPECT_EQ(f.Text(12).text(), "6");
  s.enter(f.Text(1), "6.5");
  EXPECT_EQ(f.Text(12).text(), "6.5");
  f.Text(12).setText("5.75");
  s.enter(f.Text(1), "7");
  EXPECT_EQ(f.Text(12).text(), "5.75");
  s.enter(f.Text(2), "5");
  EXPECT_EQ(f.Text(15).text(), "5");
}

// ---- the structural steel estimate -------------------------------------------------------------

constexpr const char* kSelect = "PLEASE SELECT THE SECTION";

// Row 1: a member of 3 m by 4 m in an ISMB300, twice; the vertical co-ordinate entered or only
// shown.
void freeSteelRow(QuantitySuite& s, QASTEELSTRUCTUREFRM& f, bool verticalEntered = true) {
  if (verticalEntered)
    s.enter(f.Text(1), "3");
  else
    f.Text(1).setText("3");
  s.enter(f.Text(2), "4");
  s->expectMsgBox(kSelect);
  s.enter(f.Text(3), "1");
  s->select(f.Combo(1), 28);
}

// A size is more than 0 in every estimate's row: a negative or nil length, breadth, height, area
// or count is refused where it is typed, naming its box, and nothing of it is stored (a breadth
// of brick of -7 gave -0.18 bricks, added into the total). A depth, a thickness, a deduction, a
// mix part or a set of bars may be 0 (no excavation under the P.C.C., no opening, no gravel, no
// bars of that size), never negative.
TEST(EstimateRows, ASizeIsMoreThanZeroAndADepthOrADeductionNeverNegative) {
  struct Case {
    const char* form;
    std::vector<std::string> before;  // the boxes before, in field order, entered
    std::string typed;                // into the next field
    std::string refusal;              // "" when it is taken
    std::map<int, const char*> notes = {};
  };
  const Case cases[] = {
      {"QTYMASONARYFRM", {".75"}, "-7", "\"Breadth of Brick in ft\" must be greater than 0."},
      {"QTYMASONARYFRM", {".75", ".375", ".25", ".75", "1", "6"}, "0",
       "\"Square feet of wall\" must be greater than 0.", {{6, kWallArrow}}},
      {"QAExcavationfrm", {}, "-10", "\"Length of Excavation\" must be greater than 0."},
      {"QAExcavationfrm", {"10", "5"}, "0", ""},
      {"QAExcavationfrm", {"10", "5"}, "-1.5", "\"Depth of Excavation\" must not be negative."},
      {"QAExcavationfrm", {"10", "5", "3", "0.5"}, "0",
       "\"Total identical numbers\" must be greater than 0."},
      {"QAExcavationfrm", {"10", "5", "3", "0.5", "2", "1"}, "-2",
       "\"Sand\" must not be negative."},
      {"QAFoundationfrm", {"6"}, "-5", "\"Breadth  in  ft\" must be greater than 0."},
      {"QAFoundationfrm", {"6", "5", "0.75"}, "0", ""},
      {"QAFoundationfrm", {"6", "5", "0.75", "3", "2.5", "2.25", "2", "1", "2", "4", "12"}, "-5",
       "\"Bar Length\" must not be negative."},
      {"QACOLUMNFRM", {}, "-1", "\"Depth of member\" must be greater than 0."},
      {"QACOLUMNFRM", {"1", "1", "10", "1", "2", "4", "2", "8"}, "-10",
       "\"6 mm dia, Lenght of bar\" must not be negative.", {{7, kBarChartArrow}}},
      {"QATILEFRM", {"12", "10", "3", "1", "4"}, "0",
       "\"Length of Tile in F.T\" must be greater than 0."},
      {"QATILEFRM", {"12", "10"}, "-3", "\"Total deduction sqft/Rft\" must not be negative."},
      {"QTWATERPROOFFRM", {}, "-100",
       "\"Sqaure feet of waterproofing area\" must be greater than 0."},
      {"QAPLASTERFRM", {"12", "10"}, "-10", "\"Height of room\" must be greater than 0.",
       {{3, kDeductionArrow}}},
      {"QAOUTERPLASTERFRM", {"100"}, "-10", "\"HEIGHT OF FLOOR IN FT\" must be greater than 0.",
       {{2, kDeductionArrow}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.typed);
    QuantitySuite s;
    auto& f = s.show(c.form);
    const int field = static_cast<int>(c.before.size()) + 1;
    for (int k = 1; k <= field; ++k) {
      if (const auto note = c.notes.find(k); note != c.notes.end()) s->expectMsgBox(note->second);
      if (k == field && !c.refusal.empty()) s->expectMsgBox(c.refusal);
      s.enter(f.entry(k), k == field ? c.typed : c.before[static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_NO_THROW(s->verifyAllShown());
    // Refused, the box keeps the focus; taken, the next box has it.
    EXPECT_EQ(f.entry(field).hasFocus(), !c.refusal.empty());
    if (c.refusal.empty()) {
      EXPECT_EQ(f.cell(1, field), Value(0.0));
    }
  }
}

// The steel estimate's identical number is a count: more than 0.
TEST(SteelRows, AnIdenticalNumberNotAboveZeroIsRefused) {
  for (const char* typed : {"0", "-2"}) {
    SCOPED_TRACE(typed);
    QuantitySuite s;
    auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
    freeSteelRow(s, f);
    s->expectMsgBox("\"" + ui::labelOf(f.Text(4)) + "\" must be greater than 0.");
    s.enter(f.Text(4), typed);
    EXPECT_EQ(f.RichTextBox1.text(), "");
    EXPECT_TRUE(f.Text(4).hasFocus());
  }
}

// A row of a member given its section by the member list: its co-ordinates, its type and its
// identical number, each with Enter.
void listedSteelRow(QuantitySuite& s, QASTEELSTRUCTUREFRM& f, const std::string& v,
                    const std::string& h) {
  s.enter(f.Text(1), v);
  s.enter(f.Text(2), h);
  s.enter(f.Text(3), f.Text(3).text());
  s.enter(f.Text(4), "1");
}

// Members 1 and 2 given an ISMB300 by the member list, member 3 an ISMC150; row 1 edited to an
// ISMB250. The pick goes to row 1 only: row 3, 3 m long, keeps its ISMC150 of 16.4 kg/m, 49.2 kg.
TEST(SteelRows, APickWhileEditingChangesTheEditedRowOnly) {
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s->expectAnyMsgBox();
  s.enter(f.Text(8), "3");
  s->select(f.Combo(1), 28);  // ISMB300
  s->select(f.List1, 0);
  s->select(f.List1, 1);
  s->select(f.Combo(2), 19);  // ISMC150
  s->select(f.List1, 2);
  s->click(f.Command(9));  // DONE
  listedSteelRow(s, f, "3", "4");
  listedSteelRow(s, f, "0", "2");
  s->expectInputBox("write serialno i.e to be edited:").answer("1");
  s->click(f.Command(2));
  s.enter(f.Text(1), "3");
  s.enter(f.Text(2), "4");
  s->expectMsgBox(kSelect);
  s.enter(f.Text(3), "1");
  s->select(f.Combo(1), 27);  // ISMB250
  s.enter(f.Text(4), "1");
  ASSERT_EQ(f.editMode, 0);
  EXPECT_EQ(f.sectionName[1], "ISMB250");
  listedSteelRow(s, f, "0", "3");
  EXPECT_EQ(f.sectionName[3], "ISMC150");
  EXPECT_NEAR(f.sectionWeight[3] * f.memberLength[3] * f.identicalNumber[3], 49.2, 1e-9);
  s.finish(f, 1, "C:\\KVT\\QUBREN\\shed.SSS");
  EXPECT_EQ(s.lines("C:\\KVT\\QUBREN\\shed.SSS")[2], "3,0,3,2,1,3,0.002088,16.4,ISMC150");
}

// A co-ordinate left with Tab is asked about when the row is completed, and taken on Yes: the
// member of 3 m by 4 m is 5 m long.
TEST(SteelRows, ACoordinateShownAndNotEnteredIsAskedAboutAtTheRowsEnd) {
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  freeSteelRow(s, f, false);
  s->expectMsgBox(
       "The values typed for row 1 are not stored: \"VERTICAL CO-ORDINATE\" holds 3. Store them "
       "as the values of row 1? (No leaves them out, Cancel goes back to them.)")
      .answer(ui::vbCancel);
  s.enter(f.Text(4), "2");
  EXPECT_EQ(f.RichTextBox1.text(), "");
  EXPECT_TRUE(f.Text(1).hasFocus());
  s->expectAnyMsgBox().answer(ui::vbYes);
  s.enter(f.Text(4), "2");
  EXPECT_EQ(f.RichTextBox1.text(), "1),3,4,1,2,5,0.005626,44.2,ISMB300\r\n");
}

// Rows never saved: a Delete File that finds no file keeps them, a close asks (Cancel going
// back), an Open file let go on and cancelled during an Edit ends the edit with the rows listed
// again.
TEST(SteelRows, RowsNotSavedAreKeptByDeleteAskedAtCloseAndAnEditEndsAtOpen) {
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  freeSteelRow(s, f);
  s.enter(f.Text(4), "2");
  deleteNothingAndStay(s, f);
  EXPECT_DOUBLE_EQ(f.currentSerial, 2);

  s->expectInputBox("write serialno i.e to be edited:").answer("1");
  s->click(f.Command(2));
  s->expectMsgBox(kOpenNotSaved).answer(ui::vbOK);
  s->expectMsgBox(kGiveFileName);
  s->expectFileDialog().cancel();
  s->click(f.Command(3));
  EXPECT_EQ(f.editMode, 0);
  EXPECT_EQ(f.Text(5).text(), "2");
  EXPECT_EQ(textLines(f.RichTextBox1.text()).size(), 1u);

  s.finish(f, 1, "C:\\KVT\\QUBREN\\one.SSS");
  s->closeBox(f);
  EXPECT_FALSE(f.loaded());
  s->verifyAllShown();
}

// Open file and Delete File of the steel estimate ask as its close does before the boxes and
// the list are emptied: a member of 3 m by 4 m in an ISMB300 twice, never saved, then saved and
// changed to three off; Cancel keeps every box and row, OK opens the two off saved.
TEST(SteelRows, OpenAndDeleteAskAboutRowsNotSaved) {
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  openAndDeleteAskAboutRowsNotSaved(
      s, f, "C:\\KVT\\QUBREN\\one.SSS",
      [&] {
        freeSteelRow(s, f);
        s.enter(f.Text(4), "2");
        EXPECT_EQ(f.RichTextBox1.text(), "1),3,4,1,2,5,0.005626,44.2,ISMB300\r\n");
      },
      [&] {
        s->expectInputBox("write serialno i.e to be edited:").answer("1");
        s->click(f.Command(2));
        s.enter(f.Text(4), "3");
      },
      [&] { return f.identicalNumber[1] == 3; }, [&] { return f.identicalNumber[1] == 2; },
      [&] { return f.currentSerial; });
}

}  // namespace
}  // namespace kvt::quantity
