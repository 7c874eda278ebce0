// The resultant of forces in space: entry of the force table box by box, editing a row, the
// resolution into components and moments, the sums and the point of RZ, the report, and the
// forces drawn on the oblique sketch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/suite.h"
#include "../support/drawn_lines.h"
#include "pages/resultant.h"
#include "pages/resultant_form.h"
#include "runtime/text.h"

namespace {

using kvt::pages::RESULTENTFRM;
using kvt::testing::DrawnLine;
using kvt::testing::Suite;

struct Resultant {
  Suite s;
  RESULTENTFRM& f = s.form<RESULTENTFRM>("RESULTENTFRM");
  Resultant() { f.Show(); }

  void enter(ui::TextBox& box, const std::string& value) {
    box.setText(value);
    s->pressKey(box, ui::vbKeyReturn);
  }
  void count(double n) { enter(f.Text1, runtime::CStr(n)); }
  // One row through its boxes, as the user walks them with Enter.
  void row(double x1, double y1, double x2, double y2, double z2, double load) {
    enter(f.Text2, runtime::CStr(x1));
    enter(f.Text3, runtime::CStr(y1));
    s->pressKey(f.Text4, ui::vbKeyReturn);
    enter(f.Text5, runtime::CStr(x2));
    enter(f.Text6, runtime::CStr(y2));
    enter(f.Text7, runtime::CStr(z2));
    enter(f.Text8, runtime::CStr(load));
  }
  std::vector<std::string> report() const {
    std::vector<std::string> lines;
    std::string text = f.RichTextBox1.text();
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }
};

TEST(ResultantForces, NoForcesGiveZeroResults) {
  Resultant r;
  r.s->click(r.f.Command1);
  for (ui::TextBox* t : {&r.f.Text9, &r.f.Text10, &r.f.Text11, &r.f.Text12, &r.f.Text13,
                         &r.f.Text14})
    EXPECT_EQ(t->text(), "       .0000");
  EXPECT_EQ(r.f.Text16.text(), "0");
  EXPECT_EQ(r.f.Text17.text(), "0");
  EXPECT_TRUE(r.f.RichTextBox1.text().empty());
  EXPECT_TRUE(r.f.displayList().empty());
}

TEST(ResultantForces, AVerticalForceGivesItsMomentsAndThePointOfRz) {
  Resultant r;
  r.count(1);
  r.row(2, 3, 2, 3, 5, 10);
  EXPECT_EQ(r.f.RichTextBox2.text(), "1)X1=2, Y1=3, Z1=0, X2=2, Y2=3, Z2=5, LOAD=10\r\n");
  r.s->click(r.f.Command1);
  EXPECT_EQ(r.report(),
            (std::vector<std::string>{"For load number = 1", "Magnitude of load KN = 10",
                                      "Resultant along X = 0", "Resultant along Y = 0",
                                      "Resultant along Z = 10", "Resultant Moment @ X = 30",
                                      "Resultant Moment @ Y = -20", "Resultant Moment @ Z = 0",
                                      "--------------------------"}));
  EXPECT_EQ(r.f.Text11.text(), "     10.0000");
  EXPECT_EQ(r.f.Text12.text(), "     30.0000");
  EXPECT_EQ(r.f.Text13.text(), "    -20.0000");
  EXPECT_EQ(r.f.Text16.text(), "2");
  EXPECT_EQ(r.f.Text17.text(), "3");
  // A second press gives the same (the sums restart from 0).
  r.s->click(r.f.Command1);
  EXPECT_EQ(r.f.Text11.text(), "     10.0000");
  EXPECT_EQ(r.report().size(), 9u);
}

TEST(ResultantForces, ComponentsFollowTheSenseOfTheMagnitude) {
  using kvt::pages::resolveForce;
  auto flat = resolveForce({0, 0, 0, 3, 4, 0, 10});
  EXPECT_DOUBLE_EQ(flat.fx, 6);
  EXPECT_DOUBLE_EQ(flat.fy, 8);
  EXPECT_DOUBLE_EQ(flat.fz, 0);
  EXPECT_EQ(flat.mx, 0);
  EXPECT_EQ(flat.mz, 0);
  auto reversed = resolveForce({1, 0, 0, 1, 3, 4, -10});
  EXPECT_DOUBLE_EQ(reversed.planLength, 3);
  EXPECT_DOUBLE_EQ(reversed.forceLength, 5);
  EXPECT_DOUBLE_EQ(reversed.fy, -6);
  EXPECT_DOUBLE_EQ(reversed.fz, -8);
  EXPECT_DOUBLE_EQ(reversed.mz, -6);  // taken at the second point for a negative magnitude
  EXPECT_DOUBLE_EQ(reversed.mx, 0);
  EXPECT_DOUBLE_EQ(reversed.my, 8);
  EXPECT_EQ(kvt::pages::kindOf({0, 0, 0, 0, 0, 0, 5}), kvt::pages::ForceKind::Degenerate);
  EXPECT_EQ(kvt::pages::kindOf({0, 0, 0, 1, 0, -1, 5}), kvt::pages::ForceKind::Degenerate);
}

TEST(ResultantForces, OpposedForcesCancel) {
  Resultant r;
  r.count(2);
  r.row(0, 2, 0, 5, 0, 10);
  r.row(0, 5, 0, 2, 0, 10);
  r.s->click(r.f.Command1);
  EXPECT_EQ(r.report()[3], "Resultant along Y = 10");
  EXPECT_EQ(r.report()[12], "Resultant along Y = -10");
  EXPECT_EQ(r.f.Text10.text(), "       .0000");
}

TEST(ResultantForces, AForceWithoutDirectionCountsAsZeroEvenAfterAnEarlierCalculation) {
  Resultant r;
  r.count(1);
  r.row(0, 0, 3, 4, 0, 10);
  r.s->click(r.f.Command1);
  EXPECT_EQ(r.f.Text9.text(), "      6.0000");
  // The same row edited into two coinciding points: nothing of the earlier result stays.
  r.s->expectInputBox("write serialno i.e to be edited:").answer("1");
  r.s->click(r.f.Command3);
  EXPECT_EQ(r.f.editMode, -1);
  r.row(2, 2, 2, 2, 0, 10);
  EXPECT_EQ(r.f.editMode, 0);
  r.s->click(r.f.Command1);
  EXPECT_EQ(r.f.Text9.text(), "       .0000");
  EXPECT_EQ(r.f.Text10.text(), "       .0000");
  std::vector<std::string> report = r.report();
  ASSERT_EQ(report.size(), 10u);
  EXPECT_EQ(report[2], "Resultant along X = 0");
  EXPECT_EQ(report[8].rfind("This force has no direction", 0), 0u);
  EXPECT_TRUE(r.f.displayList().empty());  // nor is it drawn
}

TEST(ResultantForces, TheTableFillsRowByRowAndStopsWhenFull) {
  Resultant r;
  r.count(3);
  r.row(0, 0, 1, 0, 0, 1);
  r.row(0, 0, 2, 0, 0, 2);
  r.row(0, 0, 3, 0, 0, 0);  // a magnitude of 0 is a value
  EXPECT_EQ(runtime::Split(r.f.RichTextBox2.text(), "\r\n").size(), 4u);
  EXPECT_NE(r.f.RichTextBox2.text().find("3)X1=0, Y1=0, Z1=0, X2=3, Y2=0, Z2=0, LOAD=0"),
            std::string::npos);
  r.enter(r.f.Text2, "5");  // full: the box is emptied
  EXPECT_EQ(r.f.Text2.text(), "");
  // An empty box asks for a value; in the magnitude box the focus goes back to X1.
  r.s->expectMsgBox("Please Enter the value");
  r.enter(r.f.Text8, "");
  EXPECT_EQ(r.f.activeControl(), &r.f.Text2);
}

TEST(ResultantForces, EnterTwiceInTheCountLeavesRowOneEmpty) {
  Resultant r;
  r.count(3);
  r.count(3);
  r.row(0, 0, 1, 0, 0, 5);
  EXPECT_EQ(r.f.RichTextBox2.text().rfind("2)", 0), 0u);
  EXPECT_EQ(r.f.forceLoad(1), 0);
}

TEST(ResultantForces, TheZ1BoxTakesNoValueAndLocks) {
  Resultant r;
  r.count(1);
  r.s->type(r.f.Text4, "7");
  EXPECT_EQ(r.f.Text4.text(), "0");
  EXPECT_TRUE(r.f.Text4.locked());
  EXPECT_EQ(r.f.activeControl(), &r.f.Text5);
  r.s->click(r.f.Command2);  // REFRESH keeps it read-only
  EXPECT_TRUE(r.f.Text4.locked());
}

TEST(ResultantForces, EditingARowRebuildsTheTable) {
  Resultant r;
  r.count(3);
  r.row(0, 0, 1, 0, 0, 1);
  r.row(0, 0, 2, 0, 0, 2);
  r.row(0, 0, 3, 0, 0, 3);
  r.s->expectInputBox("write serialno i.e to be edited:").answer("2");
  r.s->click(r.f.Command3);
  EXPECT_EQ(r.f.Text5.text(), "2");
  EXPECT_TRUE(r.f.RichTextBox2.text().empty());
  r.row(0, 0, 9, 0, 0, 20);
  EXPECT_EQ(r.f.RichTextBox2.text(),
            "1)X1=0, Y1=0, Z1=0, X2=1, Y2=0, Z2=0, LOAD=1\r\n"
            "2)X1=0, Y1=0, Z1=0, X2=9, Y2=0, Z2=0, LOAD=20\r\n"
            "3)X1=0, Y1=0, Z1=0, X2=3, Y2=0, Z2=0, LOAD=3\r\n");
  EXPECT_EQ(r.f.nextRow, 4);
}

TEST(ResultantForces, ABadSerialNumberLeavesNoEditPending) {
  Resultant r;
  r.count(2);
  r.row(0, 0, 1, 0, 0, 1);
  struct Case {
    const char* answer;
    const char* message;  // empty: none
  };
  // Each slip is refused, quoting it, and asked again; given up, no edit is pending.
  const std::string want = ": please write a whole number from 1 to 1000.";
  for (Case c : {Case{"two", "\"Serial number\" holds \"two\", which is no whole number"},
                 Case{"1,2", "\"Serial number\" holds \"1,2\", which is no whole number"},
                 Case{"1001", "\"Serial number\" cannot be 1001"},
                 Case{"0", "\"Serial number\" cannot be 0"}, Case{"", ""}}) {
    r.s->expectInputBox("write serialno i.e to be edited:").answer(c.answer);
    if (*c.message) {
      r.s->expectMsgBox(c.message + want);
      r.s->expectInputBox("write serialno i.e to be edited:").cancel();
    }
    r.s->click(r.f.Command3);
    r.s->verifyAllShown();
    EXPECT_EQ(r.f.editMode, 0) << c.answer;
  }
  // The next row goes where it belongs, not to a row nobody chose.
  r.row(0, 0, 7, 0, 0, 7);
  EXPECT_EQ(r.f.forceX2(2), 7);
  EXPECT_EQ(r.f.forceX2(0), 0);
}

TEST(ResultantForces, AZeroScaleDrawsAndReportsNothing) {
  Resultant r;
  r.count(1);
  r.row(0, 0, 2, 0, 0, 10);
  r.s->click(r.f.Command1);
  r.f.Text15.setText("0");
  r.s->click(r.f.Command1);
  EXPECT_TRUE(r.f.displayList().empty());
  EXPECT_TRUE(r.f.RichTextBox1.text().empty());
  EXPECT_EQ(r.f.Text9.text(), "     10.0000");  // kept from the earlier press
}

TEST(ResultantForces, AScaleThatIsNoNumberIsRefusedAndTheLastDrawingStays) {
  // Read by its leading digits "0,5" drew nothing and "2x" drew at 2, without a word.
  Resultant r;
  r.count(1);
  r.row(0, 0, 2, 0, 0, 10);
  r.s->click(r.f.Command1);
  const auto drawn = kvt::testing::lines(r.f);
  const std::string report = r.f.RichTextBox1.text();
  ASSERT_FALSE(drawn.empty());
  for (const char* typed : {"0,5", "2x", "1e400"}) {
    r.f.Text15.setText(typed);
    r.s->expectMsgBox(std::string(typed) == "1e400"
                          ? "\"Scale 1unit=\" is far too large: please write a number below "
                            "100000000000."
                          : "\"Scale 1unit=\" holds \"" + std::string(typed) +
                                "\", which is no number: please write the scale in m" +
                                (std::string(typed) == "0,5" ? ", with a point for the decimals"
                                                             : "") +
                                ".");
    r.s->click(r.f.Command1);
    r.s->verifyAllShown();
    EXPECT_EQ(kvt::testing::lines(r.f), drawn) << typed;
    EXPECT_EQ(r.f.RichTextBox1.text(), report) << typed;
  }
}

TEST(ResultantForces, EachForceIsDrawnInTheColourOfItsOrientation) {
  struct Case {
    double scale, x1, y1, x2, y2, z2, load;
    std::vector<DrawnLine> lines;
  };
  const ui::Color black = ui::vbBlack, green = ui::RGB(0, 255, 0), blue = ui::RGB(0, 0, 255),
                  magenta = ui::RGB(255, 0, 255);
  const Case cases[] = {
      {1, 0, 0, 2, 0, 0, 10,
       {{5640, 6240, 6840, 6240, black},
        {6840, 6240, 6720, 6120, black},
        {6840, 6240, 6720, 6360, black}}},
      {1, 0, 0, 2, 0, 0, -10,
       {{5640, 6240, 6840, 6240, black},
        {5640, 6240, 5760, 6120, black},
        {5640, 6240, 5760, 6360, black}}},
      {1, 1, 1, 1, 1, 2, 10,
       {{6840, 5640, 6840, 4440, green},
        {6840, 4440, 6720, 4560, green},
        {6840, 4440, 6960, 4560, green}}},
      {2, 0, 0, 0, 2, 3, 5,
       {{5640, 6240, 6240, 5640, blue},
        {6240, 5640, 6000, 5760, blue},
        {6240, 5640, 6300, 5760, blue}}},
      {1, 1, 1, 3, 2, 0, 10, {{6840, 5640, 8640, 5040, magenta}, {8640, 5040, 8520, 4980, magenta}}},
      {1, 0, 0, 1, 0, -1, 10, {}},
  };
  for (const Case& c : cases) {
    Resultant r;
    r.f.Text15.setText(runtime::CStr(c.scale));
    r.count(1);
    r.row(c.x1, c.y1, c.x2, c.y2, c.z2, c.load);
    r.s->click(r.f.Command1);
    EXPECT_EQ(kvt::testing::lines(r.f), c.lines) << c.x1 << "," << c.y1 << " " << c.load;
  }
}

TEST(ResultantForces, TheNoteAndTheFreeBodyPage) {
  Resultant r;
  r.s->expectMsgBox(
      "Important note :- coordinate X1 is <= coordinate X2 and coordinate Y1 can be < , = or > "
      "coordinate Y2. coordinate Z1 is = 0 and coordinate Z2 can be > = 0");
  r.s->click(r.f.Command5);
  ui::Form* owner = nullptr;
  r.s->onModal("FREEBODYFRM", [&](ui::Form& page) { owner = page.owner(); });
  r.s->click(r.f.Command4);
  EXPECT_EQ(owner, &r.f);
}

}  // namespace
