// The internal plaster, masonry and external plaster estimates with their opening lists: the
// worked rows, END and EDIT of the lines, the side file, and reading both files back.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "app/shared_state.h"
#include "quantity/project_file.h"
#include "quantity/wall_forms.h"
#include "quantity_fixture.h"

namespace kvt::quantity {
namespace {

using testing::QuantitySuite;
using kvt::testing::textLines;

using testing::kDeductionArrow;
using testing::kWallArrow;

void line(QuantitySuite& s, OpeningListForm& f, int heightBox, const std::string& h,
          const std::string& w) {
  s.enter(f.Text(heightBox), h);
  s.enter(f.Text(heightBox + 1), w);
}

TEST(MasonryQuantities, TheWorkedWallScalesWithItsArea) {
  const MasonryQuantities q = masonryQuantities({0.75, 0.375, 0.25, 0.75, 1, 6, 100});
  EXPECT_NEAR(q.bricks, 866.1653, 1e-4);
  EXPECT_NEAR(q.cement, 2.895074, 1e-6);
  EXPECT_NEAR(q.sand, 17.37045, 1e-5);
  const MasonryQuantities twice = masonryQuantities({0.75, 0.375, 0.25, 0.75, 1, 6, 200});
  EXPECT_DOUBLE_EQ(twice.bricks, 2 * q.bricks);
  EXPECT_DOUBLE_EQ(roomPlasterArea(12, 10, 10, 21), 539);
}

TEST(MasonryForm, WallAreaFromItsLinesSideFileAndReport) {
  QuantitySuite s;
  auto& f = s.show<QTYMASONARYFRM>("QTYMASONARYFRM");
  EXPECT_EQ(outputRequest().outputSelector, 54);
  for (int n = 1; n <= 5; ++n) s.enter(f.Text(n), std::vector<std::string>{".75", ".375", ".25", ".75", "1"}[n - 1]);
  s->expectMsgBox(kWallArrow);
  s.enter(f.Text(6), "6");
  line(s, f, 12, "10", "12");
  line(s, f, 12, "-7", "3");
  EXPECT_EQ(f.RichTextBox2.text(), "10,12\r\n-7,3\r\n");
  // A line corrected by its number.
  s->expectInputBox("write Linenumber i.e to be edited:").answer("2");
  s->click(f.Command(9));
  EXPECT_EQ(f.Text(12).text(), "-7");
  line(s, f, 12, "-7", "4");
  EXPECT_EQ(f.RichTextBox2.text(), "10,12\r\n-7,4\r\n");
  s->click(f.Command(5));  // END
  EXPECT_EQ(f.Text(7).text(), "92");
  EXPECT_FALSE(f.Command(5).enabled());
  s.enter(f.Text(7), "100");  // the area may still be changed
  EXPECT_EQ(f.RichTextBox1.text(), "1),0.75,0.375,0.25,0.75,1,6,100\r\n");

  s.finish(f, 1, "C:\\KVT\\QUBREN\\wall.mas");
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\wall.mas"),
            ".75,.375,.25,.75,1,6,100\r\n0,0,0,0,0,0,0\r\n");
  // The row in hand (2) has no lines yet: its line 0 is written empty.
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\wall.MRT"), "1,10,12\r\n1,-7,4\r\n2,0,0\r\n0,0,0\r\n");
  const auto report = s.lines("C:\\KVT\\masnory.doc");
  ASSERT_EQ(report.size(), 10u);
  EXPECT_EQ(report[4], "\"       1                .75      866.17         2.90      17.37  MIX:-1:6\"");
  EXPECT_EQ(report[5], "\"  Total Number Of Bricks :-      866\"");
  EXPECT_EQ(report[6], "\"  Quantity Of Cement Cft :-     2.90  (i.e in Kg:-    114.88)\"");
  EXPECT_EQ(f.Text(8).text().substr(0, 8), "866.1652");

  // Both files read back; the lines belong to row 1 again.
  auto& again = f;
  s.open(again, 3, "C:\\KVT\\QUBREN\\wall.mas");
  EXPECT_EQ(again.serialNo, 2);
  EXPECT_EQ(again.lastLine[1], 1);
  EXPECT_EQ(again.openingAt(1, 1).width, 4);
  s->expectInputBox("write serialno i.e to be edited:").answer("1");
  s->click(again.Command(2));
  EXPECT_EQ(again.RichTextBox2.text(), "10,12\r\n-7,4\r\n");
  // END during the edit sums the row's own lines.
  s->click(again.Command(5));
  EXPECT_EQ(again.Text(7).text(), "92");
}

TEST(InternalPlasterForm, TheWorkedRoomWithThePresets) {
  QuantitySuite s;
  auto& f = s.show<QAPLASTERFRM>("QAPLASTERFRM");
  EXPECT_EQ(f.Text(6).text(), "0.04166667");
  s.enter(f.Text(2), "12");
  s.enter(f.Text(3), "10");
  s->expectMsgBox(kDeductionArrow);
  s.enter(f.Text(4), "10");
  line(s, f, 13, "7", "3");
  // An opening of no height is refused in its box: a line left half typed does not count.
  s->expectMsgBox("\"HEIGHT\" must be greater than 0.");
  s.enter(f.Text(13), "0");
  s->click(f.Command(5));
  EXPECT_EQ(f.Text(5).text(), "21");
  s->pressKey(f.Text(5), ui::vbKeyReturn);
  EXPECT_EQ(f.RichTextBox1.text(), "1),12,10,10,21\r\n");
  s.finish(f, 1, "C:\\KVT\\QUBREN\\hall.QPT");
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\hall.QPT"),
            "12,10,10,21,.04166667,1,4\r\n0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.drive().read("C:\\KVT\\QUBREN\\hall.RRT"), "1,7,3\r\n2,0,0\r\n0,0,0\r\n");
  const auto report = s.lines("C:\\KVT\\plaster.doc");
  EXPECT_EQ(report[4],
            "\"       1             539.00         7.30       29.20       26.95  MIX:-1:4  "
            "THICKNESS FT:-0.04166667\"");
  EXPECT_EQ(report[7], "\"  Cement     In      Cft:-      7.30  (i.e in Kg:-    289.64)\"");
  EXPECT_EQ(report[8].substr(report[8].size() - 12), "   1489.58)\"");
  EXPECT_EQ(f.Text(12).text(), "26.95");

  // Mix parts that add up to 0 are refused before anything is written.
  f.Text(10).setText("0");
  f.Text(11).setText("");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox("The cement and sand parts of the mix add up to 0. Nothing was saved.");
  s->click(f.Command(1));
}

// After an edited room the list is rebuilt without the ")" of its lines; an Open File that reads
// nothing leaves the plaster and mix boxes filled: from the last room held, as they stood when
// none is (the thickness and mix given are never lost to a file that was not read).
TEST(InternalPlasterForm, TheRebuiltListAndTheBoxesAnOpenFileThatReadsNothingLeaves) {
  QuantitySuite s;
  auto& f = s.show<QAPLASTERFRM>("QAPLASTERFRM");
  // `unsaved`: the rows held are not saved, which Open asks about first.
  const auto openMissing = [&](bool unsaved = false) {
    if (unsaved) s->expectMsgBox(testing::kOpenNotSaved).answer(ui::vbOK);
    s->expectMsgBox(kGiveFileName);
    s->expectFileDialog().answerPaths({"C:\\KVT\\QUBREN\\none.QPT"});
    s->expectMsgBox(
        "The file C:\\KVT\\QUBREN\\none.QPT cannot be opened: it does not exist. The rows held "
        "were kept as they were.");
    s->click(f.Command(3));
  };
  const auto boxes = [&] {
    return std::vector<std::string>{f.Text(6).text(), f.Text(10).text(), f.Text(11).text()};
  };
  openMissing();
  EXPECT_EQ(boxes(), (std::vector<std::string>{"0.04166667", "1", "4"}));

  f.Text(6).setText("0.05");
  f.Text(10).setText("1");
  f.Text(11).setText("6");
  s.enter(f.Text(2), "12");
  s.enter(f.Text(3), "10");
  s->expectMsgBox(kDeductionArrow);
  s.enter(f.Text(4), "10");
  s.enter(f.Text(5), "21");
  // The room has its thickness, not yet a mix: the mix stays as typed.
  openMissing(true);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"0.05", "1", "6"}));
  s.finish(f, 1, "C:\\KVT\\QUBREN\\hall.QPT");
  f.Text(11).setText("");
  openMissing();
  EXPECT_EQ(boxes(), (std::vector<std::string>{"0.05", "1", "6"}));
  EXPECT_EQ(f.RichTextBox1.text(), "1),12,10,10,21\r\n");

  s->expectInputBox("write serialno i.e to be edited:").answer("1");
  s->click(f.Command(2));
  for (int n : {2, 3, 4, 5}) s.enter(f.Text(n), f.Text(n).text());
  EXPECT_EQ(f.RichTextBox1.text(), "1,12,10,10,21\r\n");
}

TEST(ExternalPlasterForm, TheWorkedFloorAndTheThicknessOfEveryRow) {
  QuantitySuite s;
  auto& f = s.show<QAOUTERPLASTERFRM>("QAOUTERPLASTERFRM");
  EXPECT_EQ(outputRequest().outputSelector, 55);
  s.enter(f.Text(1), "120");
  s->expectMsgBox(kDeductionArrow);
  s.enter(f.Text(2), "10");
  line(s, f, 13, "7", "3");
  line(s, f, 13, "7", "3");
  line(s, f, 13, "4", "5");
  s->click(f.Command(5));
  EXPECT_EQ(f.Text(3).text(), "62");
  s.enter(f.Text(3), "50");
  EXPECT_EQ(f.RichTextBox1.text(), "1),120,10,50,1,4,0.16666\r\n");
  s.enter(f.Text(7), "0.2");
  EXPECT_EQ(f.RichTextBox1.text(), "1),120,10,50,1,4,0.2\r\n");
  s.enter(f.Text(7), "0.16666");
  s.finish(f, 1, "C:\\KVT\\QUBREN\\out.QPO");
  const auto report = s.lines("C:\\KVT\\OUTERPLASTER.DOC");
  EXPECT_EQ(report[4],
            "\"       1            1150.00        62.29      249.16  MIX:-1:4  THICKNESS FT:-0.16666\"");
  EXPECT_EQ(report[7], "\"   Sand Qty   In Cft  :-    249.16  (i.e in Kg:-  12712.08)\"");
  EXPECT_EQ(f.Text(9).text().substr(0, 9), "62.289175");
  EXPECT_EQ(f.Text(11).text().substr(0, 8), "9.966268");
  EXPECT_EQ(f.Text(12).text(), "57.5");
  EXPECT_EQ(s.lines("C:\\KVT\\QUBREN\\out.PRT").size(), 5u);  // three lines, row 2, zeros
}

// The arrow that the message of the row box points to: a teal line from the right end of that
// box, round the other controls, to the height box of the openings, with heads on its legs
// pointing the way; and the rules under the form's headings.
TEST(OpeningForms, TheArrowLeadsFromTheRowBoxToTheOpeningsAndTheRulesStandUnderTheirHeadings) {
  constexpr ui::Color kTeal = ui::RGB(0, 128, 128);
  struct Rule {
    ui::Color color;
    double x1, y, x2;
    const char* heading;  // the start of the caption of the label the rule stands under
  };
  struct Case {
    const char* form;
    int from, to;
    std::vector<Rule> rules;
  };
  const Case cases[] = {
      {"QAPLASTERFRM", 4, 13, {{ui::vbRed, 2280, 360, 12120, "ALL DIMENSION IN FTS."}}},
      {"QTYMASONARYFRM",
       6,
       12,
       {{ui::vbRed, 4920, 240, 14760, "ALL DIMENSION IN FT."},
        {ui::vbBlue, 720, 6120, 10680, "CALCULATION OF WALL AREA"}}},
      {"QAOUTERPLASTERFRM", 2, 13, {{ui::vbRed, 2280, 360, 12120, "ALL DIMENSION IN FTS."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    QuantitySuite s;
    auto& f = s.show<OpeningListForm>(c.form);
    std::vector<const ui::Line*> legs, heads;
    for (const auto& l : f.lines())
      if (l->borderColor() == kTeal)
        (l->X1() == l->X2() || l->Y1() == l->Y2() ? legs : heads).push_back(l.get());
    ASSERT_GE(legs.size(), 2u);
    const ui::TextBox &from = f.Text(c.from), &to = f.Text(c.to);
    EXPECT_GE(legs.front()->X1(), from.left() + from.width());
    EXPECT_LE(legs.front()->X1(), from.left() + from.width() + 150);
    EXPECT_GT(legs.front()->Y1(), from.top());
    EXPECT_LT(legs.front()->Y1(), from.top() + from.height());
    for (std::size_t i = 1; i < legs.size(); ++i) {
      EXPECT_EQ(legs[i]->X1(), legs[i - 1]->X2()) << "leg " << i;
      EXPECT_EQ(legs[i]->Y1(), legs[i - 1]->Y2()) << "leg " << i;
    }
    const ui::Line& last = *legs.back();
    EXPECT_EQ(last.X2(), to.left());
    EXPECT_GT(last.Y2(), to.top());
    EXPECT_LT(last.Y2(), to.top() + to.height());

    // Every head stands on a leg and opens backwards; every long leg has one, and so does the
    // end at the box.
    std::vector<int> headsOnLeg(legs.size(), 0);
    bool atTheEnd = false;
    for (const ui::Line* h : heads) {
      bool placed = false;
      for (std::size_t i = 0; i < legs.size(); ++i) {
        const ui::Line& g = *legs[i];
        const bool on = std::min(g.X1(), g.X2()) <= h->X1() && h->X1() <= std::max(g.X1(), g.X2()) &&
                        std::min(g.Y1(), g.Y2()) <= h->Y1() && h->Y1() <= std::max(g.Y1(), g.Y2());
        if (!on) continue;
        placed = true;
        EXPECT_LT((h->X2() - h->X1()) * (g.X2() - g.X1()) + (h->Y2() - h->Y1()) * (g.Y2() - g.Y1()), 0);
        ++headsOnLeg[i];
      }
      EXPECT_TRUE(placed) << h->fullName();
      if (h->X1() == last.X2() && h->Y1() == last.Y2()) atTheEnd = true;
    }
    EXPECT_TRUE(atTheEnd);
    for (std::size_t i = 0; i < legs.size(); ++i) {
      if (std::hypot(legs[i]->X2() - legs[i]->X1(), legs[i]->Y2() - legs[i]->Y1()) > 300) {
        EXPECT_GE(headsOnLeg[i], 2) << "leg " << i;  // a head is two strokes
      }
    }

    for (const Rule& r : c.rules) {
      const ui::Line* rule = nullptr;
      for (const auto& l : f.lines())
        if (l->borderColor() == r.color && l->X1() == r.x1 && l->X2() == r.x2 && l->Y1() == r.y &&
            l->Y2() == r.y)
          rule = l.get();
      EXPECT_NE(rule, nullptr) << r.heading;
      const ui::Label* heading = nullptr;
      for (const ui::Control* k : f.controls())
        if (k->kind() == ui::ControlKind::Label &&
            static_cast<const ui::Label*>(k)->caption().rfind(r.heading, 0) == 0)
          heading = static_cast<const ui::Label*>(k);
      ASSERT_NE(heading, nullptr) << r.heading;
      EXPECT_LE(heading->top() + heading->height(), r.y) << r.heading;
      EXPECT_LT(r.y - heading->top(), 400) << r.heading;
    }
    const auto clashes = testing::linesOverControls(f);
    EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
  }
}

// The brick beside the brick's boxes: its edges between the row boxes and the row list, its
// three measures named where the form names them.
TEST(MasonryForm, TheBrickSketchStandsBetweenTheBoxesAndTheRowList) {
  QuantitySuite s;
  auto& f = s.show<QTYMASONARYFRM>("QTYMASONARYFRM");
  int edges = 0;
  for (const auto& l : f.lines()) {
    if (l->borderColor() != ui::vbBlack) continue;
    ++edges;
    for (double x : {l->X1(), l->X2()}) {
      EXPECT_GT(x, f.Text(1).left() + f.Text(1).width());
      EXPECT_LT(x, f.RichTextBox1.left());
    }
    for (double y : {l->Y1(), l->Y2()}) EXPECT_LT(y, f.Text(6).top());
  }
  EXPECT_EQ(edges, 9);  // the edges a solid shows from one corner
  for (auto [caption, left, top] : {std::tuple{"Length", 4920.0, 1680.0},
                                    {"Breadth", 6480.0, 2400.0},
                                    {"Depth", 7560.0, 1560.0}}) {
    int found = 0;
    for (const ui::Control* k : f.controls())
      if (k->kind() == ui::ControlKind::Label &&
          static_cast<const ui::Label*>(k)->caption() == caption) {
        ++found;
        EXPECT_EQ(k->left(), left) << caption;
        EXPECT_EQ(k->top(), top) << caption;
      }
    EXPECT_EQ(found, 1) << caption;
  }
}

// The sign rule for the wall lines stands where the form places it, over their list, on one
// line that the list does not cover.
TEST(MasonryForm, TheSignRuleStandsOverTheListOfWallLines) {
  QuantitySuite s;
  auto& f = s.show<QTYMASONARYFRM>("QTYMASONARYFRM");
  const ui::Control* rule = f.controlNamed("Label21");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(static_cast<const ui::Label*>(rule)->caption().rfind("Note:- For wall", 0), 0u);
  EXPECT_EQ(rule->left(), 3240);
  EXPECT_EQ(rule->top(), 6240);
  EXPECT_LE(rule->top() + rule->height(), f.RichTextBox2.top());
}

}  // namespace
}  // namespace kvt::quantity
