// The circular and continuous slab inputs, the beam and column inputs of the last frame and the
// short column input: their rows, refusals and files, and the launcher buttons that show them.
#include <gtest/gtest.h>

#include "app/engine_launch.h"
#include "design/inputs/slab_column_inputs.h"
#include "input_fixture.h"
#include "ui/richtext.h"

namespace kvt::inputs {
namespace {

using testing::InputSuite;

std::string listing(const ui::Form& f) {
  return static_cast<ui::RichTextBox*>(f.controlNamed("RichTextBox1"))->text();
}

void typeBoxes(InputSuite& s, EngineInputForm& f, std::vector<std::pair<int, const char*>> boxes) {
  for (auto [n, text] : boxes) s.enter(f.Text(n), text);
}

TEST(CircularSlabInput, RowsUpToTheTotalAreWrittenWithoutAnEndRow) {
  InputSuite s;
  auto& f = s.show<cslabfrm>("cslabfrm");
  EXPECT_FALSE(f.Command(3).visible());
  s.enter(f.Text(1), "2");
  EXPECT_FALSE(f.Command(2).enabled());
  EXPECT_EQ(f.Text(2).text(), "1");
  // An empty condition reads 0, which is no condition: refused, the row not stored.
  s->expectMsgBox("\"Condition number\" 0 is outside what the design takes: please write a whole "
                  "number from 1 to 2.");
  typeBoxes(s, f, {{3, "4"}, {4, "12.5"}, {5, "415"}, {6, "20"}, {7, ""}});
  EXPECT_EQ(f.Text(2).text(), "1");
  s.enter(f.Text(7), "1");
  EXPECT_EQ(f.Text(2).text(), "2");
  typeBoxes(s, f, {{3, "3"}, {4, "10"}, {5, "415"}, {6, "25"}});
  s->expectMsgBox("As all member data are given now click 'Finish':");
  s.enter(f.Text(7), "2");
  EXPECT_TRUE(f.Text(1).hasFocus());
  EXPECT_EQ(listing(f), "1,4,12.5,415,20,1\r\n2,3,10,415,25,2\r\n");
  s.finish(f.Command(1));
  EXPECT_EQ(s.file("csl.cvl"), "2\r\n");
  EXPECT_EQ(s.file("csl1.cvl"), "1,4,12.5,415,20,1\r\n2,3,10,415,25,2\r\n");
}

TEST(CircularSlabInput, FinishIsRefusedWhileRowsAreMissingOrTheTotalWasNotConfirmed) {
  InputSuite s;
  auto& f = s.show<cslabfrm>("cslabfrm");
  s.enter(f.Text(1), "3");
  typeBoxes(s, f, {{3, "4"}, {4, "12"}, {5, "415"}, {6, "20"}, {7, "1"}});
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox("Only 1 of the 3 slabs have been given: please give the remaining rows before "
                  "Finish.");
  s->click(f.Command(1));
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(s.exists("csl1.cvl"));
  f.Text(1).setText("1");  // changed without Enter
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectAnyMsgBox();
  s->click(f.Command(1));
  EXPECT_FALSE(s.exists("csl.cvl"));
  s.enter(f.Text(1), "1");
  s.finish(f.Command(1));
  EXPECT_EQ(s.file("csl.cvl"), "1\r\n");
  EXPECT_EQ(s.file("csl1.cvl"), "1,4,12,415,20,1\r\n");
}

TEST(CircularSlabInput, EditingAfterNoChangesTheChosenRowOnly) {
  InputSuite s;
  auto& f = s.show<cslabfrm>("cslabfrm");
  s.enter(f.Text(1), "2");
  typeBoxes(s, f, {{3, "4"}, {4, "12"}, {5, "415"}, {6, "20"}, {7, "1"}});
  typeBoxes(s, f, {{3, "5"}, {4, "12"}, {5, "415"}, {6, "20"}});
  s->expectAnyMsgBox();
  s.enter(f.Text(7), "2");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(f.Command(1));
  EXPECT_TRUE(f.Command(3).visible());
  s->expectAnyMsgBox();  // no row chosen yet
  s.enter(f.Text(7), "1");
  EXPECT_EQ(listing(f), "1,4,12,415,20,1\r\n2,5,12,415,20,2\r\n");
  s->expectInputBox("Enter member no").answer("2");
  s->click(f.Command(3));
  EXPECT_EQ(f.Text(3).text(), "5");
  f.Text(3).setText("6");
  s.pressEnter(f.Text(7));
  EXPECT_EQ(listing(f), "1,4,12,415,20,1\r\n2,6,12,415,20,2\r\n");
  s.finish(f.Command(1));
  EXPECT_EQ(s.file("csl1.cvl"), "1,4,12,415,20,1\r\n2,6,12,415,20,2\r\n");
}

TEST(ContinuousSlabInput, TheDepthLineFollowsTheFlag) {
  struct Case {
    const char* flag;
    const char* depth;  // nullptr: the depth box is not reached
    const char* file;
  };
  const Case cases[] = {
      {"0", nullptr, "415,20\r\n0\r\n"},
      {"1", "150", "415,20\r\n1\r\n150\r\n"},
      {"-1", "150", "415,20\r\n-1\r\n"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    auto& f = s.show<CTSLABFRM>("CTSLABFRM");
    EXPECT_FALSE(f.Text(4).visible());
    s.enter(f.Text(1), "415");
    EXPECT_FALSE(f.Command(2).enabled());
    s.enter(f.Text(2), "20");
    if (!c.depth) s->expectMsgBox("Please click 'finish' command");
    s.enter(f.Text(3), c.flag);
    EXPECT_EQ(f.Text(4).visible(), c.depth != nullptr) << c.flag;
    if (c.depth) {
      s->expectAnyMsgBox();
      s.enter(f.Text(4), c.depth);
    }
    s->click(f.Command(1));  // no question
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(s.file("ctslab1.cvl"), c.file) << c.flag;
  }
}

TEST(ContinuousSlabInput, AFlagThatIsNoNumberIsRefusedAndCloseWritesNothing) {
  InputSuite s;
  s.drive().write("C:\\KVT\\ctslab1.cvl", "old\r\n");
  auto& f = s.show<CTSLABFRM>("CTSLABFRM");
  for (const char* flag : {"", "one"}) {
    f.Text(3).setText(flag);
    s->expectAnyMsgBox();
    s->click(f.Command(1));
    EXPECT_TRUE(f.loaded());
  }
  // Closed after the refusals: the user is asked before the saved values stand.
  s->expectMsgBox(kNotSavedQuestion).answer(ui::vbYes);
  s->click(f.Command(2));
  EXPECT_EQ(s.file("ctslab1.cvl"), "old\r\n");
}

TEST(FrameMemberInputs, BeamParametersAndTheBiaxialMomentTable) {
  InputSuite s;
  // Empty boxes are no grades: Finish names the first and writes nothing.
  auto& beam = s.show("BEMFRM");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox("\"Fy  in  N/mm2\" is empty: please write a grade the design covers (Fe 250, "
                  "Fe 415 or Fe 500 (fy 250, 415 or 500 N/mm2)).");
  s->click(beam.Command(1));
  EXPECT_FALSE(s.exists("bem.cvl"));
  // Nothing was saved before: closing offers no earlier parameters.
  s->expectMsgBox(kNothingSavedQuestion).answer(ui::vbOK);
  s->click(beam.Command(2));
  s.show("BEMFRM");
  typeBoxes(s, beam, {{1, "415"}, {2, "20"}, {3, "600"}, {4, "3"}});
  EXPECT_TRUE(beam.Text(4).hasFocus());
  s.finish(beam.Command(1));
  EXPECT_EQ(s.file("bem.cvl"), "415,20,600,3\r\n");

  auto& col = s.show<colfrm>("colfrm");
  s.finish(col.Command(1));
  EXPECT_EQ(s.file("col11.cvl"), "0,0\r\n");
  EXPECT_EQ(s.file("col12.cvl"), "0,0\r\n");
  s.show<colfrm>("colfrm");
  typeBoxes(s, col, {{1, "415"}, {2, "25"}});
  typeBoxes(s, col, {{3, "4"}, {4, "12.5"}, {3, ""}, {4, ""}, {3, "9"}, {4, "30"}});
  EXPECT_EQ(listing(col), "4,12.5\r\n0,0\r\n9,30\r\n");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(col.Command(1));
  s->expectAnyMsgBox();  // Enter before a row is chosen stores nowhere
  s.enter(col.Text(4), "7");
  s->expectInputBox("Enter member no").answer("2");
  s->click(col.Command(3));
  EXPECT_EQ(col.Text(4).text(), "0");
  col.Text(3).setText("6");
  s.enter(col.Text(4), "18");
  EXPECT_EQ(listing(col), "4,12.5\r\n6,18\r\n9,30\r\n");
  s.finish(col.Command(1));
  EXPECT_EQ(s.file("col11.cvl"), "415,25\r\n");
  EXPECT_EQ(s.file("col12.cvl"), "4,12.5\r\n6,18\r\n9,30\r\n0,0\r\n");
}

TEST(ShortColumnInput, TheSourceDecidesTheLayoutAndIsRequired) {
  InputSuite s;
  auto& f = s.show<COLUMNFRM>("COLUMNFRM");
  EXPECT_FALSE(f.Text(8).visible());
  EXPECT_FALSE(f.Text(1).visible());
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectAnyMsgBox();  // no source chosen
  s->click(f.Command(1));
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(s.exists("COLUMN1.cvl"));

  s->click(f.Option(1));
  EXPECT_TRUE(f.Text(8).visible());
  EXPECT_TRUE(f.Text(8).hasFocus());
  typeBoxes(s, f, {{8, "415"}, {9, "20"}});
  s.finish(f.Command(1));
  EXPECT_EQ(s.file("COLUMN1.cvl"), "1\r\n");
  EXPECT_EQ(s.file("COLUMN2.cvl"), "415,20\r\n");

  s.show<COLUMNFRM>("COLUMNFRM");
  s->click(f.Option(2));
  EXPECT_EQ(f.Text(1).text(), "1");
  EXPECT_TRUE(f.Text(2).hasFocus());
  typeBoxes(s, f, {{2, "415"}, {3, "20"}, {4, "800"}, {5, "300"}, {6, "3"}, {7, "3.5"}});
  // The grades stay for the next row; only load, width and lengths are typed.
  EXPECT_EQ(f.Text(1).text(), "2");
  EXPECT_EQ(f.Text(2).text(), "415");
  EXPECT_TRUE(f.Text(4).hasFocus());
  typeBoxes(s, f, {{4, "600"}, {5, "250"}, {6, "3"}});
  s->expectMsgBox(kEnterValue);  // an empty last box stores nothing
  s.enter(f.Text(7), "");
  EXPECT_EQ(f.nextRow, 2);
  s.enter(f.Text(7), "3");
  EXPECT_EQ(listing(f), "1) 415,20,800,300,3,3.5\r\n2) 415,20,600,250,3,3\r\n");
  s.finish(f.Command(1));
  EXPECT_EQ(s.file("COLUMN1.cvl"), "2\r\n");
  EXPECT_EQ(s.file("COLUMN2.cvl"),
            "1,415,20,800,300,3,3.5\r\n2,415,20,600,250,3,3\r\n0,0,0,0,0,0,0\r\n");
}

// The slab and column buttons show their form, whichever way it is left, and then start the
// engine; the two buttons of the continuous slab page write the same file.
TEST(FrameMemberInputs, EngineButtonsRunTheirForms) {
  struct Case {
    const char* button;
    const char* form;
    const char* engine;
    const char* file;
  };
  const Case cases[] = {{"Slabccmd", "cslabfrm", "SLABDISC.EXE", "csl.cvl"},
                        {"CTslabcmd", "CTSLABFRM", "SLAB1WAY.EXE", "ctslab1.cvl"},
                        {"Command4", "CTSLABFRM", "WAISTSLB.EXE", "ctslab1.cvl"},
                        {"Desbmcmd", "BEMFRM", "RECTBEAM.EXE", "bem.cvl"},
                        {"Columnprgcmd", "COLUMNFRM", "SHORTCOL.EXE", "COLUMN1.cvl"}};
  for (bool close : {false, true}) {
    for (const Case& c : cases) {
      InputSuite s;
      s.installAllEngines();
      std::vector<std::string> shown;
      s->onModal(c.form, [&](ui::Form& form) {
        shown.push_back(form.name());
        auto& f = static_cast<EngineInputForm&>(form);
        if (close) {
          s->closeBox(form);
          return;
        }
        if (std::string(c.form) == "CTSLABFRM") {
          f.Text(1).setText("415");
          f.Text(2).setText("20");
          f.Text(3).setText("0");
          s->click(f.Command(1));
        } else if (std::string(c.form) == "COLUMNFRM") {
          s->click(f.Option(1));
          f.Text(8).setText("415");
          f.Text(9).setText("20");
          s.finish(f.Command(1));
        } else if (std::string(c.form) == "cslabfrm") {
          s.enter(f.Text(1), "1");
          const char* slab[] = {"4", "10", "415", "20"};
          for (int n = 3; n <= 6; ++n) f.Text(n).setText(slab[n - 3]);
          s->expectAnyMsgBox();  // all the slabs are given
          s.enter(f.Text(7), "1");
          s.finish(f.Command(1));
        } else {
          const char* beam[] = {"415", "20", "600", "3"};
          for (int n = 1; n <= 4; ++n) f.Text(n).setText(beam[n - 1]);
          s.finish(f.Command(1));
        }
      });
      ui::Form& launcher = *ui::forms().find("ProgramList");
      launcher.Show();
      s->click(*launcher.controlNamed(c.button));
      EXPECT_EQ(shown, std::vector<std::string>{c.form}) << c.button;
      EXPECT_EQ(s.journal("start"),
                std::vector<std::string>{std::string("start C:\\KVT\\") + c.engine})
          << c.button;
      if (std::string(c.form) == "CTSLABFRM" && !close) {
        EXPECT_EQ(s.file("ctslab1.cvl"), "415,20\r\n0\r\n") << c.button;
      }
      // The files exist before the engine starts; the close box writes none.
      EXPECT_EQ(s.exists(c.file), !close) << c.button;
    }
  }
}

// Built, but no enabled button shows them: they open through the registry.
TEST(FrameMemberInputs, FormsWithoutAnEnabledButtonOpenByName) {
  InputSuite s;
  ui::Form& launcher = *ui::forms().find("ProgramList");
  launcher.Show();
  for (const char* button : {"RTWallcmd", "Descolcmd", "DOmccmd", "Windloadcmd"})
    EXPECT_FALSE(launcher.controlNamed(button)->enabled()) << button;
  for (const char* name : {"RTWALLFRM", "colfrm", "DOMEFRM", "WINDLOADFRM", "shwallfrm"}) {
    ui::Form& f = s.show(name);
    EXPECT_TRUE(f.loaded()) << name;
    f.Unload();
  }
}

}  // namespace
}  // namespace kvt::inputs
