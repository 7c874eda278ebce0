// Lines typed while a row chosen by Edit is typed again: the opening lines of the plasters and the
// masonry and the bar lines of the column/beam/slab estimate. A line typed for the edited row
// joins its lines, as a new row's lines join it, and the edit's END counts it; the lines typed
// for the next row before the edit stay with that row. The side file written at Finish holds
// both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quantity/member_form.h"
#include "quantity/opening_form.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::kDeductionArrow;
using testing::kWallArrow;
using testing::QuantitySuite;

constexpr const char* kEditSerial = "write serialno i.e to be edited:";

// A form with an opening list: its row boxes (entry 1 to last, the last filled by END), the
// values typed before the last, the box that shows the arrow's note, and the opening boxes.
struct OpeningCase {
  const char* form;
  const char* file;
  const char* side;
  int heightBox;
  std::vector<std::string> values;  // the row's boxes before the one END fills
  int noteField;
  const char* note;
};

void opening(QuantitySuite& s, EstimateForm& f, int heightBox, const std::string& h,
             const std::string& w) {
  s.enter(f.Text(heightBox), h);
  s.enter(f.Text(heightBox + 1), w);
}

// A new row: its boxes before the last, END, then Enter in the box END filled.
void newRow(QuantitySuite& s, OpeningListForm& f, const OpeningCase& c) {
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    if (static_cast<int>(i) + 1 == c.noteField) s->expectMsgBox(c.note);
    s.enter(f.entry(static_cast<int>(i) + 1), c.values[i]);
  }
  s->click(f.Command(5));  // END
  s->pressKey(f.entry(static_cast<int>(c.values.size()) + 1), ui::vbKeyReturn);
}

TEST(EditLines, AnOpeningLineTypedInAnEditJoinsTheEditedRowAndTheNextRowKeepsItsOwn) {
  const OpeningCase cases[] = {
      {"QAPLASTERFRM", "rooms.QPT", "rooms.RRT", 13, {"12", "10", "10"}, 3, kDeductionArrow},
      {"QTYMASONARYFRM", "walls.mas", "walls.MRT", 12, {".75", ".375", ".25", ".75", "1", "6"}, 6,
       kWallArrow},
      {"QAOUTERPLASTERFRM", "floors.QPO", "floors.PRT", 13, {"100", "10"}, 2, kDeductionArrow},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show<OpeningListForm>(c.form);
    const int last = static_cast<int>(c.values.size()) + 1;  // the box END fills
    // Row 1 with its opening of 7 x 3 = 21 sq ft.
    opening(s, f, c.heightBox, "7", "3");
    newRow(s, f, c);
    ASSERT_EQ(f.num(1, last), 21);
    // A window of 5 x 2 typed for row 2, before row 1 is edited.
    opening(s, f, c.heightBox, "5", "2");
    ASSERT_EQ(f.RichTextBox2.text(), "5,2\r\n");

    s->expectInputBox(kEditSerial).answer("1");
    s->click(f.Command(2));
    EXPECT_EQ(f.RichTextBox2.text(), "7,3\r\n");
    // An opening of 4 x 2 added to row 1 in its edit: listed with the row's own, and END counts
    // it, 21 + 8 = 29.
    opening(s, f, c.heightBox, "4", "2");
    EXPECT_EQ(f.RichTextBox2.text(), "7,3\r\n4,2\r\n");
    s->click(f.Command(5));
    EXPECT_EQ(f.entry(last).text(), "29");
    for (int n = 1; n <= last; ++n) s->pressKey(f.entry(n), ui::vbKeyReturn);
    EXPECT_EQ(f.editMode, 0);
    EXPECT_EQ(f.num(1, last), 29);
    // Row 2's window is still in hand: listed again, and its END gives 10.
    EXPECT_EQ(f.RichTextBox2.text(), "5,2\r\n");
    newRow(s, f, c);
    EXPECT_EQ(f.num(2, last), 10);

    const std::string file = std::string("C:\\KVT\\QUBREN\\") + c.file;
    s.finish(f, 1, file);
    s->verifyAllShown();
    EXPECT_EQ(s.drive().read(std::string("C:\\KVT\\QUBREN\\") + c.side),
              "1,7,3\r\n1,4,2\r\n2,5,2\r\n3,0,0\r\n0,0,0\r\n");
  }
}

// The seven member boxes of a new member, each with Enter, and a bar line.
void member(QuantitySuite& s, QACOLUMNFRM& f) {
  const std::vector<std::string> v = {"1", "1", "10", "1", "2", "4", "1"};
  for (int n = 1; n <= 7; ++n) {
    if (n == 7)
      s->expectMsgBox(
          "Please follow the arrow which will allow you to fill data easily and will help you "
          "in making barchart");
    s.enter(f.Text(n), v[static_cast<std::size_t>(n - 1)]);
  }
}
void barLine(QuantitySuite& s, QACOLUMNFRM& f, const std::string& dia, const std::string& number,
             const std::string& length) {
  s.enter(f.Text(55), dia);
  s.enter(f.Text(57), number);
  s.enter(f.Text(56), length);
}
// End, then Enter through the bar-group boxes End filled: the member is stored.
void endMember(QuantitySuite& s, QACOLUMNFRM& f) {
  s->click(f.Command(5));
  for (int n = 8; n <= 37; ++n) s->pressKey(f.Text(n), ui::vbKeyReturn);
}

TEST(EditLines, ABarLineTypedInAnEditJoinsTheEditedMemberAndTheNextMemberKeepsItsOwn) {
  QuantitySuite s;
  auto& f = s.show<QACOLUMNFRM>("QACOLUMNFRM");
  // Member 1: three 12 mm bars of 10 ft, 30 ft of 12 mm.
  member(s, f);
  barLine(s, f, "12", "3", "10");
  endMember(s, f);
  ASSERT_EQ(f.num(1, 18), 30);
  // Two 16 mm bars of 5 ft typed for member 2 before member 1 is edited.
  barLine(s, f, "16", "2", "5");

  s->expectInputBox(kEditSerial).answer("1");
  s->click(f.Command(2));
  EXPECT_EQ(f.RichTextBox2.text(), "1) 12 mm dia, 3 bars of 10 ft = 30 ft\r\n");
  // Two 8 mm bars of 5 ft typed for member 1 in its edit, without "Add Data": its line 2.
  barLine(s, f, "8", "2", "5");
  EXPECT_EQ(f.RichTextBox2.text(),
            "1) 12 mm dia, 3 bars of 10 ft = 30 ft\r\n2) 8 mm dia, 2 bars of 5 ft = 10 ft\r\n");
  s->click(f.Command(5));  // End: 10 ft of 8 mm, 30 ft of 12 mm
  EXPECT_EQ(f.Text(12).text(), "10");
  EXPECT_EQ(f.Text(18).text(), "30");
  for (int n = 1; n <= 37; ++n) s->pressKey(f.Text(n), ui::vbKeyReturn);
  EXPECT_EQ(f.editMode, 0);
  EXPECT_EQ(f.num(1, 12), 10);
  // Member 2's line is still in hand: listed again, and its End gives 10 ft of 16 mm.
  EXPECT_EQ(f.RichTextBox2.text(), "1) 16 mm dia, 2 bars of 5 ft = 10 ft\r\n");
  member(s, f);
  endMember(s, f);
  EXPECT_EQ(f.num(2, 21), 10);
  EXPECT_EQ(f.num(2, 12), 0);

  s.finish(f, 1, "C:\\KVT\\QUBREN\\cols.CBS");
  s->verifyAllShown();
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\cols.CRT"),
            "1,12,3,10\r\n1,8,2,5\r\n2,16,2,5\r\n0,0,0,0\r\n");
}

}  // namespace
}  // namespace kvt::quantity
