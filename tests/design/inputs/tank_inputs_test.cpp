// The slab and water-tank inputs: rows, the listing, "Edit data" and the files of slabfrm,
// CTANKFRM and TANKFRM, the strip footing, the Intz tank's two pages, and the tank chains from
// the launcher.
#include <gtest/gtest.h>

#include "app/program_list.h"
#include "design/inputs/tank_inputs.h"
#include "input_fixture.h"
#include "ui/richtext.h"

namespace kvt::inputs {
namespace {

using testing::InputSuite;

std::string listing(const ui::Form& f) {
  return static_cast<ui::RichTextBox*>(f.controlNamed("RichTextBox1"))->text();
}

// Types one row into the entry row from its second box and stores it with Enter in its last.
void typeRow(InputSuite& s, PanelTableForm& f, std::vector<const char*> values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    f.r1c(int(k) + 2).setText(values[k]);
    s.pressEnter(f.r1c(int(k) + 2));
  }
}

TEST(SlabInput, RowsAreListedAndWrittenWithTheEndRecord) {
  InputSuite s;
  auto& f = s.show<slabfrm>("slabfrm");
  EXPECT_FALSE(f.Command(1).visible());
  s.enter(f.Text(1), "20");
  EXPECT_FALSE(f.Command(3).enabled());
  s.enter(f.Text(2), "415");
  EXPECT_EQ(f.r1c(1).text(), "1");
  typeRow(s, f, {"4.5", "3", "12.5", "4", ""});
  EXPECT_EQ(listing(f), "1,4.5,3,12.5,4,0\r\n");
  EXPECT_TRUE(f.r1c(2).hasFocus());
  // A condition outside 1 to 10 is refused where it is typed; the row waits for a right one.
  s->expectMsgBox("\"Condition number\" 11 is outside what the design takes: please write a "
                  "whole number from 1 to 10.");
  typeRow(s, f, {"6", "4", "10", "11"});
  EXPECT_EQ(f.r1c(1).text(), "2");
  typeRow(s, f, {"6", "4", "10", "9", "150"});
  EXPECT_EQ(f.r1c(1).text(), "3");
  s.finish(f.Command(2));
  EXPECT_EQ(s.file("sb.cvl"), "20,415\r\n");
  EXPECT_EQ(s.file("sbs.cvl"), "1,4.5,3,12.5,4,0\r\n2,6,4,10,9,150\r\n0,0,0,0,0,0\r\n");
  // A new showing with no row: the end record alone; the grades as the boxes stand.
  auto& again = s.show<slabfrm>("slabfrm");
  again.Text(1).setText("25");
  again.Text(2).setText("500");
  s.finish(again.Command(2));
  EXPECT_EQ(s.file("sb.cvl"), "25,500\r\n");
  EXPECT_EQ(s.file("sbs.cvl"), "0,0,0,0,0,0\r\n");
}

TEST(SlabInput, EditingAfterNoNeedsARowChosenFirst) {
  InputSuite s;
  auto& f = s.show<slabfrm>("slabfrm");
  s.enter(f.Text(1), "20");
  s.enter(f.Text(2), "415");
  typeRow(s, f, {"4.5", "3", "12.5", "4", ""});
  typeRow(s, f, {"5", "4", "10", "1", "125"});
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(f.Command(2));
  EXPECT_TRUE(f.Command(1).visible());
  // No row chosen yet: the row typed is refused, nothing changes.
  f.r1c(2).setText("9");
  s->expectMsgBox(
      "Please choose the row to be changed with \"Edit data\" first: the values typed are not "
      "stored until a row is chosen.");
  s.pressEnter(f.r1c(6));
  EXPECT_EQ(listing(f), "1,4.5,3,12.5,4,0\r\n2,5,4,10,1,125\r\n");
  // Rows outside the table, and answers that are no number, are refused.
  for (const char* answer : {"0", "3", "501"}) {
    s->expectInputBox("Enter member no").answer(answer);
    s->expectAnyMsgBox();
    s->click(f.Command(1));
  }
  // No number is refused, quoting it, and asked again.
  s->expectInputBox("Enter member no").answer("two");
  s->expectMsgBox("\"Number\" holds \"two\", which is no whole number: please write a whole number.");
  s->expectInputBox("Enter member no").cancel();
  s->click(f.Command(1));
  // Row 2 chosen: its values come back and the change replaces it in place.
  s->expectInputBox("Enter member no").answer("2");
  s->click(f.Command(1));
  EXPECT_EQ(f.r1c(6).text(), "125");
  f.r1c(3).setText("4.5");
  f.r1c(6).setText("");
  s.pressEnter(f.r1c(6));
  EXPECT_EQ(f.r1c(6).text(), "");  // stored as 0, the box stays empty
  EXPECT_EQ(listing(f), "1,4.5,3,12.5,4,0\r\n2,5,4.5,10,1,0\r\n");
  s.finish(f.Command(2));
  EXPECT_EQ(s.file("sbs.cvl"), "1,4.5,3,12.5,4,0\r\n2,5,4.5,10,1,0\r\n0,0,0,0,0,0\r\n");
  // The next showing does not take the row chosen in this one.
  s.show<slabfrm>("slabfrm");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(f.Command(2));
  s->expectAnyMsgBox();
  s.pressEnter(f.r1c(6));
}

TEST(SlabInput, TheTableHoldsFiveHundredRows) {
  InputSuite s;
  auto& f = s.show<slabfrm>("slabfrm");
  f.Text(1).setText("20");
  f.Text(2).setText("415");
  auto panel = [&] {
    const char* values[] = {"4", "3", "10", "1"};
    for (int k = 2; k <= 5; ++k) f.r1c(k).setText(values[k - 2]);
  };
  for (int r = 1; r <= 500; ++r) {
    panel();
    s.pressEnter(f.r1c(6));
  }
  EXPECT_EQ(f.nextRow, 501);
  panel();
  s->expectMsgBox("The table holds 500 rows, so no further row can be stored.");
  s.pressEnter(f.r1c(6));
  EXPECT_EQ(f.nextRow, 501);
  EXPECT_EQ(f.r1c(2).text(), "4");
  s.finish(f.Command(2));
  EXPECT_EQ(kvt::testing::textLines(s.file("sbs.cvl")).size(), 501u);
}

TEST(TankInputs, WallTableAndStripFootingFiles) {
  InputSuite s;
  auto& wall = s.show<TANKFRM>("TANKFRM");
  s.enter(wall.Text(1), "25");
  s.enter(wall.Text(2), "415");
  typeRow(s, wall, {"3", "6", "9.81"});
  typeRow(s, wall, {"4", "5", "10"});
  EXPECT_EQ(listing(wall), "1,3,6,9.81\r\n2,4,5,10\r\n");
  s.finish(wall.Command(2));
  EXPECT_EQ(s.file("sb2.cvl"), "25,415\r\n");
  EXPECT_EQ(s.file("sbs2.cvl"), "1,3,6,9.81\r\n2,4,5,10\r\n0,0,0,0\r\n");

  auto& footing = s.show("FOOTFRM");
  const char* values[] = {"150", "4", "6", "25", "415", "3.5"};
  for (int n = 1; n <= 6; ++n) footing.Text(n).setText(values[n - 1]);
  s.finish(footing.Command(1));
  EXPECT_EQ(s.file("fbt.cvl"), "150,4,6,25,415,3.5\r\n");
}

// Every water-tank button shows its chain whatever way each form is left, and the engine reads
// the files of the last "Finish" of each.
TEST(TankInputs, EachTankButtonRunsItsChainAndStartsItsEngine) {
  struct Case {
    const char* button;
    const char* engine;
    bool footing;
  };
  const Case cases[] = {{"CTankcmd", "TANKHING.EXE", false},
                        {"CFTankcmd", "TANKFIX.EXE", false},
                        {"OHTankcmd", "TANKOVHD.EXE", false},
                        {"UGtankcmd", "TANKGRND.EXE", true}};
  for (const Case& c : cases) {
    InputSuite s;
    s.installAllEngines();
    // The later pages' parameters of an earlier tank: closing them after the cover slab's Finish
    // asks whether to design the new slab with them; Yes goes on.
    const char* earlier[] = {"sb1.cvl", "sbs1.cvl", "sb2.cvl", "sbs2.cvl", "fbt.cvl"};
    for (const char* file : earlier) s.drive().write(std::string("C:\\KVT\\") + file, "old\r\n");
    std::vector<std::string> shown;
    s->onModal("slabfrm", [&](ui::Form& f) {
      shown.push_back(f.name());
      auto& page = static_cast<slabfrm&>(f);
      page.Text(1).setText("25");
      page.Text(2).setText("415");
      s.finish(page.Command(2));
    });
    s->onModal("CTANKFRM", [&](ui::Form& f) {
      shown.push_back(f.name());
      s->expectAnyMsgBox().answer(ui::vbYes);
      s->click(static_cast<CTANKFRM&>(f).Command(3));
    });
    s->onModal("TANKFRM", [&](ui::Form& f) {
      shown.push_back(f.name());
      s->expectAnyMsgBox().answer(ui::vbYes);
      s->closeBox(f);
    });
    s->onModal("FOOTFRM", [&](ui::Form& f) {
      shown.push_back(f.name());
      s->expectAnyMsgBox().answer(ui::vbYes);
      s->click(static_cast<EngineInputForm&>(f).Command(2));
    });
    ui::Form& launcher = *ui::forms().find("ProgramList");
    launcher.Show();
    s->click(*launcher.controlNamed(c.button));
    std::vector<std::string> chain = {"slabfrm", "CTANKFRM", "TANKFRM"};
    if (c.footing) chain.push_back("FOOTFRM");
    EXPECT_EQ(shown, chain) << c.button;
    EXPECT_EQ(s.journal("start"), std::vector<std::string>{
                                       std::string("start C:\\KVT\\") + c.engine})
        << c.button;
    EXPECT_EQ(s.file("sbs.cvl"), "0,0,0,0,0,0\r\n");
    for (const char* file : earlier) EXPECT_EQ(s.file(file), "old\r\n") << file;
    // Each later page was told that the slab saved just now would be designed with what it
    // saved before.
    const std::vector<std::string> asked = s->msgBoxTexts();
    ASSERT_EQ(asked.size(), c.footing ? 4u : 3u);  // the Finish question, then one a page
    for (std::size_t i = 1; i < asked.size(); ++i)
      EXPECT_NE(asked[i].find("earlier page of this design was"), std::string::npos) << asked[i];
  }
}

// The floor slab program and the tanks share the slab form and its files: the overhead tank's
// first page, closed with values typed, names the parameters saved before (a floor slab's
// panels here) before offering to design the tank with them as its cover slab.
TEST(TankInputs, TheCoverSlabClosedUnfinishedNamesTheSlabSavedBefore) {
  InputSuite s;
  s.installAllEngines();
  s.drive().write("C:\\KVT\\sb.cvl", "20,415\r\n");
  s.drive().write("C:\\KVT\\sbs.cvl", "1,5,4,12,1,0\r\n2,4.5,4,12,2,0\r\n0,0,0,0,0,0\r\n");
  s->onModal("slabfrm", [&](ui::Form& f) {
    auto& page = static_cast<slabfrm&>(f);
    s.enter(page.Text(1), "25");
    s->expectMsgBox(
           "The values typed in this form were not saved: only Finish saves them. If the form is "
           "closed now, the design will be made with the parameters saved before (the slab "
           "panels saved last, which the rectangular slab program and the tanks' cover slab "
           "share: fck 20 and fy 415 N/mm2 with 2 panels, 5 x 4 m and 4.5 x 4 m), not with the "
           "values typed.\r\n\r\nYes: close and design with the parameters saved before.\r\nNo: "
           "close without starting the design.\r\nCancel: go back to the form.")
        .answer(ui::vbNo);
    s->closeBox(page);
  });
  ui::Form& launcher = *ui::forms().find("ProgramList");
  launcher.Show();
  s->click(*launcher.controlNamed("OHTankcmd"));
  EXPECT_TRUE(s.journal("start").empty());
  s->verifyAllShown();
}

TEST(IntzInputs, TwoPagesWriteTheTankAndTheContainerChoice) {
  struct Case {
    std::vector<int> options;  // clicked in this order
    const char* flag;
    const char* values;
  };
  const Case cases[] = {
      {{1}, "1\r\n", "10\r\n2\r\n4\r\n1.5\r\n3\r\n2\r\n1\r\n"},
      {{2}, "0\r\n", "2\r\n1\r\n"},
      {{1, 2}, "0\r\n", "2\r\n1\r\n"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    s->onModal("contiintzfrm", [&](ui::Form& form) {
      auto& p = static_cast<contiintzfrm&>(form);
      EXPECT_FALSE(p.Text(1).visible());
      const char* yes[] = {"10", "2", "4", "1.5", "3", "2", "1"};
      for (int option : c.options) {
        s->click(p.Option(option));
        if (option == 1)
          for (int n = 1; n <= 7; ++n) p.Text(n).setText(yes[n - 1]);
        else
          p.Text(8).setText("2"), p.Text(9).setText("1");
      }
      EXPECT_EQ(p.Text(8).visible(), c.options.back() == 2);
      s->click(p.Command(1));
    });
    auto& first = s.show("intzfrm");
    const char* tank[] = {"500000", "9.81", "415", "30", "1.5", "1", "3", "45", "16", "3", "200"};
    for (int n = 1; n <= 11; ++n) first.Text(n).setText(tank[n - 1]);
    s.finish(first.Command(1));
    EXPECT_EQ(s.file("intz1.cvl"),
              "500000,9.81,415,30\r\n1.5\r\n1,3\r\n45\r\n16\r\n3\r\n200\r\n");
    EXPECT_EQ(s.file("INTZ2.CVL"), c.flag);
    EXPECT_EQ(s.file("INTZ3.CVL"), c.values);
  }
}

TEST(IntzInputs, NoChoiceIsRefusedAndCloseShowsNoSecondPage) {
  InputSuite s;
  auto& p = s.show<contiintzfrm>("contiintzfrm");
  s->expectMsgBox("Please answer YES or NO to the question before FINISH.");
  s->click(p.Command(1));
  EXPECT_TRUE(p.loaded());
  EXPECT_FALSE(s.exists("INTZ2.CVL"));
  p.Unload();
  auto& first = s.show("intzfrm");
  s->expectMsgBox(kCloseMessage);
  s->click(first.Command(2));
  EXPECT_FALSE(ui::forms().isLoaded("contiintzfrm"));
  EXPECT_FALSE(s.exists("intz1.cvl"));
}

}  // namespace
}  // namespace kvt::inputs
