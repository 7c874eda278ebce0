// What the estimates hold beside their rows and no file holds yet: the opening or bar lines
// typed for a row before any box of it is entered, and the sections the steel estimate's member
// list gives to members no row holds. The close, Open file and Delete File ask about them as
// about rows not saved (Cancel, the default, keeps them; OK lets them go), and nothing is asked
// when nothing was typed.
#include <gtest/gtest.h>

#include <functional>

#include "quantity/project_file.h"
#include "quantity/steel_form.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::kDeductionArrow;
using testing::kOpenNotSaved;
using testing::kWallArrow;
using testing::QuantitySuite;
using testing::closeChanged;
using testing::deleteChanged;
using testing::openChanged;

constexpr const char* kCloseNotSaved =
    "The rows of this estimate are not saved: closing the form loses them. OK closes all the "
    "same; Cancel goes back to the estimate, to save it with Finish.";

std::string textOf(const ui::Form& f, const std::string& control) {
  for (const ui::Control* c : f.controls())
    if (c->fullName() == control) return c->state().text;
  ADD_FAILURE() << "no control " << control;
  return {};
}

// An estimate whose rows take lines typed beside them: `line` types one line before any box of
// the row in hand, `row` types a whole row; the lines in hand are listed in RichTextBox2.
struct LineCase {
  const char* form;
  const char* file;
  const char* side;    // the side file of the lines
  const char* record;  // the line as row 1's record of the side file
  const char* listed;  // the line as the list of a row's lines shows it
  std::function<void(QuantitySuite&, EstimateForm&)> line, row;
};

// Height and width of an opening (or a wall's line), each with Enter.
auto opening(int heightBox) {
  return [heightBox](QuantitySuite& s, EstimateForm& f) {
    s.enter(f.Text(heightBox), "7");
    s.enter(f.Text(heightBox + 1), "3");
  };
}
auto boxes(std::vector<std::string> values, int noteField = 0, const char* note = nullptr) {
  return [values, noteField, note](QuantitySuite& s, EstimateForm& f) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (static_cast<int>(i) + 1 == noteField) s->expectMsgBox(note);
      s.enter(f.entry(static_cast<int>(i) + 1), values[i]);
    }
  };
}

const std::vector<LineCase>& lineCases() {
  static const std::vector<LineCase> all = {
      {"QAPLASTERFRM", "rooms.QPT", "rooms.RRT", "1,7,3\r\n", "7,3", opening(13), boxes({"12", "10", "10", "21"}, 3, kDeductionArrow)},
      {"QTYMASONARYFRM", "walls.mas", "walls.MRT", "1,7,3\r\n", "7,3", opening(12),
       boxes({".75", ".375", ".25", ".75", "1", "6", "100"}, 6, kWallArrow)},
      {"QAOUTERPLASTERFRM", "floors.QPO", "floors.PRT", "1,7,3\r\n", "7,3", opening(13), boxes({"100", "10", "50"}, 2, kDeductionArrow)},
      // One bar line of 12 mm: one bar of 10 ft.
      {"QACOLUMNFRM", "cols.CBS", "cols.CRT", "1,12,1,10\r\n", "12 mm dia",
       [](QuantitySuite& s, EstimateForm& f) {
         s.enter(f.Text(55), "12");
         s.enter(f.Text(56), "10");
       },
       [](QuantitySuite& s, EstimateForm& f) {
         const std::vector<std::string> first = {"1", "1", "10", "1", "2", "4", "2"};
         for (int n = 1; n <= 37; ++n) {
           if (n == 7)
             s->expectMsgBox(
                 "Please follow the arrow which will allow you to fill data easily and will help "
                 "you in making barchart");
           s.enter(f.Text(n), n <= 7 ? first[static_cast<std::size_t>(n - 1)] : "0");
         }
       }},
  };
  return all;
}

TEST(UnsavedLines, LinesTypedBeforeARowAreAskedAboutByTheCloseOpenAndDelete) {
  for (const LineCase& c : lineCases()) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show(c.form);
    const std::string file = std::string("C:\\KVT\\QUBREN\\") + c.file;
    // Never saved: the close and Open ask, and Cancel keeps the line.
    c.line(s, f);
    const std::string inHand = textOf(f, "RichTextBox2");
    ASSERT_FALSE(inHand.empty());
    s->expectMsgBox(kCloseNotSaved).answerDefault();
    s->closeBox(f);
    s->expectMsgBox(kOpenNotSaved).answerDefault();
    s->click(f.Command(3));
    s->verifyAllShown();
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(textOf(f, "RichTextBox2"), inHand);
    // OK lets the line go with the row in the boxes, whether a file is then read or not: the
    // next Open has nothing to ask about.
    s->expectMsgBox(kOpenNotSaved).answer(ui::vbOK);
    s->expectMsgBox(kGiveFileName);
    s->expectFileDialog().cancel();
    s->click(f.Command(3));
    EXPECT_EQ(textOf(f, "RichTextBox2"), "");
    s->expectMsgBox(kGiveFileName);
    s->expectFileDialog().cancel();
    s->click(f.Command(3));
    s->verifyAllShown();

    // A row saved with its line, then a line typed for the next: that one is no part of the
    // file.
    const std::string side = std::string("C:\\KVT\\QUBREN\\") + c.side;
    c.line(s, f);
    c.row(s, f);
    s.finish(f, 1, file);
    EXPECT_NE(s.drive().read(side).find(c.record), std::string::npos) << s.drive().read(side);
    c.line(s, f);
    s->expectMsgBox(closeChanged(file)).answerDefault();
    s->closeBox(f);
    s->expectMsgBox(openChanged(file)).answerDefault();
    s->click(f.Command(3));
    s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
    s->expectMsgBox(deleteChanged(file)).answerDefault();
    s->click(f.Command(4));
    s->verifyAllShown();
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(s.drive().exists(file));
    EXPECT_EQ(textOf(f, "RichTextBox2"), inHand);
    // OK deletes the file and empties the form, the lines with it: a row typed next holds
    // none of them.
    s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
    s->expectMsgBox(deleteChanged(file)).answer(ui::vbOK);
    s->click(f.Command(4));
    EXPECT_FALSE(s.drive().exists(file));
    EXPECT_EQ(textOf(f, "RichTextBox2"), "");
    c.row(s, f);
    s->expectInputBox("write serialno i.e to be edited:").answer("1");
    s->click(f.Command(2));
    EXPECT_EQ(textOf(f, "RichTextBox2").find(c.listed), std::string::npos)
        << textOf(f, "RichTextBox2");
    s->expectMsgBox(kCloseNotSaved).answer(ui::vbOK);
    s->closeBox(f);
    s->verifyAllShown();
    EXPECT_FALSE(f.loaded());
  }
}

// Three members listed, ISNT20 given to all three and DONE; member 1 typed as row 1 (3 m by
// 4 m, two off) and saved: the sections of members 2 and 3 are in no file.
void listedAndOneRowSaved(QuantitySuite& s, QASTEELSTRUCTUREFRM& f, const std::string& file) {
  s->expectAnyMsgBox();
  s.enter(f.Text(8), "3");
  s->select(f.Combo(4), 0);
  for (int m = 0; m < 3; ++m) s->select(f.List1, m);
  s->click(f.Command(9));  // DONE
  s.enter(f.Text(1), "3");
  s.enter(f.Text(2), "4");
  s.enter(f.Text(3), "4");
  s.enter(f.Text(4), "2");
  ASSERT_EQ(f.RichTextBox1.text(), "1),3,4,4,2,5,0.000113,0.9,ISNT20\r\n");
  s.finish(f, 1, file);
  s->verifyAllShown();
}

TEST(UnsavedLines, TheSteelMemberListsSectionsBeyondTheRowsAreAskedAbout) {
  const std::string file = "C:\\KVT\\QUBREN\\truss.SSS";
  {
    QuantitySuite s;
    auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
    listedAndOneRowSaved(s, f, file);
    s->expectMsgBox(closeChanged(file)).answerDefault();
    s->closeBox(f);
    s->expectMsgBox(openChanged(file)).answerDefault();
    s->click(f.Command(3));
    s->verifyAllShown();
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.sectionName[2], "ISNT20");
    EXPECT_EQ(f.Text(8).text(), "3");
    // OK opens the file: the form is as saved, and the close asks nothing.
    s->expectMsgBox(openChanged(file)).answer(ui::vbOK);
    s.open(f, 3, file);
    EXPECT_EQ(f.Text(8).text(), "1");
    s->closeBox(f);
    s->verifyAllShown();
    EXPECT_FALSE(f.loaded());
  }
  {
    // Delete File keeps the member list, whose sections the next rows take: it asks only its
    // own question, and the close still asks about the sections.
    QuantitySuite s;
    auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
    listedAndOneRowSaved(s, f, file);
    s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
    s->click(f.Command(4));
    s->verifyAllShown();
    EXPECT_FALSE(s.drive().exists(file));
    EXPECT_EQ(f.sectionName[2], "ISNT20");
    s->expectMsgBox(kCloseNotSaved).answerDefault();
    s->closeBox(f);
    s->verifyAllShown();
    s.enter(f.Text(1), "3");
    EXPECT_EQ(f.Text(3).text(), "4");
    s->expectMsgBox(kCloseNotSaved).answer(ui::vbOK);
    s->closeBox(f);
    s->verifyAllShown();
    EXPECT_FALSE(f.loaded());
  }
  // A count of members typed with no section given, or an opened estimate deleted, holds
  // nothing to lose.
  QuantitySuite s;
  auto& f = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s->expectAnyMsgBox();
  s.enter(f.Text(8), "3");
  s->closeBox(f);
  s->verifyAllShown();
  EXPECT_FALSE(f.loaded());
  s.drive().write(file, "1,3,4,4,2,5,0.000113,0.9,ISNT20\r\n0,0,0,0,0,0,0,0,0\r\n");
  auto& g = s.show<QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
  s.open(g, 3, file);
  s->expectMsgBox(kDeleteQuestion).answer(ui::vbYes);
  s->click(g.Command(4));
  s->closeBox(g);
  s->verifyAllShown();
  EXPECT_FALSE(g.loaded());
}

}  // namespace
}  // namespace kvt::quantity
