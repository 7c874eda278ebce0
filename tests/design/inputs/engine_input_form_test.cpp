// The common behaviour of the single-set input forms (Enter chain, "Finish", "Close", the leading
// number of a box, saving all files or none) and the files of the dome, shell, folded-plate and
// flat slab forms, byte for byte.
#include <gtest/gtest.h>

#include "design/inputs/flat_slab_inputs.h"
#include "input_fixture.h"

namespace kvt::inputs {
namespace {

using testing::InputSuite;

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  const std::pair<const char*, double> cases[] = {
      {"7 5", 75}, {"3,5", 3}, {"25 mm", 25}, {"   ", 0}, {"", 0},
      {"abc", 0},  {"-1.5", -1.5}, {"1.5E2", 150}, {"&H10", 16}};
  for (auto [text, expected] : cases) EXPECT_EQ(LeadingNumber(text), expected) << text;
}

// Each form's file from its boxes, as "Finish" answered Yes writes it.
TEST(EngineInputForms, FilesAreWrittenAsTheirLayoutsSay) {
  struct Case {
    const char* form;
    std::vector<const char*> boxes;  // Text1, Text2, ...
    const char* file;
    const char* bytes;
  };
  const Case cases[] = {
      {"genfoldfrm", {"40", "1"}, "gen1.cvl", "40\r\n1\r\n"},
      {"genfoldfrm", {"40", "1.5"}, "gen1.cvl", "40\r\n1.5\r\n"},
      {"northlitfrm", {"1", "60", "", "", "", ""}, "north1.cvl", "1\r\n60\r\n0,0\r\n0,0\r\n"},
      {"northlitfrm", {"2", "60", "15", "3", "20", "2.5"}, "north1.cvl",
       "2\r\n60\r\n15,3\r\n20,2.5\r\n"},
      {"DOMEFRM", {}, "dome1.cvl", "0\r\n0\r\n0\r\n0,0\r\n0\r\n0\r\n"},
      {"DOMEFRM", {"10", "60", "2.5", "20", "415", "2", "300"}, "dome1.cvl",
       "10\r\n60\r\n2.5\r\n20,415\r\n2\r\n300\r\n"},
      {"DOMEFRM", {"7.5", " 3.5 ", "25", "   "}, "dome1.cvl",
       "7.5\r\n3.5\r\n25\r\n0,0\r\n0\r\n0\r\n"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    auto& f = s.show(c.form);
    for (std::size_t i = 0; i < c.boxes.size(); ++i) f.Text(int(i) + 1).setText(c.boxes[i]);
    s.finish(f.Command(1));
    EXPECT_FALSE(f.loaded()) << c.form;
    EXPECT_EQ(s.file(c.file), c.bytes) << c.form;
  }
}

// A box is read only when all of its text is a number: read by its leading digits, "7 5" would
// be 75, "3,5" 3 and "25 mm" 25, each designed without a word.
TEST(EngineInputForms, FinishRefusesABoxThatIsNotWhollyANumberQuotingIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"7 5", "\"Radius of dome in M\" holds \"7 5\", which is no number: please write a value."},
      {"3,5", "\"Radius of dome in M\" holds \"3,5\", which is no number: please write a value, "
              "with a point for the decimals."},
      {"25 mm", "\"Radius of dome in M\" holds \"25 mm\", which is no number: please write a "
                "value."},
  };
  for (auto [text, message] : cases) {
    InputSuite s;
    auto& f = s.show("DOMEFRM");
    f.Text(1).setText(text);
    s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
    s->expectMsgBox(message);
    s->click(f.Command(1));
    EXPECT_TRUE(f.loaded()) << text;
    EXPECT_FALSE(s.exists("dome1.cvl")) << text;
  }
}

TEST(EngineInputForms, EnterChainMovesOnRefusesEmptyBoxesAndFirstBoxDisablesClose) {
  InputSuite s;
  auto& f = s.show("northlitfrm");
  // Box 3 first: the focus moves on and "Close" stays.
  s.enter(f.Text(3), "10");
  EXPECT_TRUE(f.Text(4).hasFocus());
  EXPECT_TRUE(f.Command(2).enabled());
  // An empty first box: the message, the focus stays, and "Close" goes all the same.
  s->expectMsgBox(kEnterValue);
  s.enter(f.Text(1), "");
  EXPECT_TRUE(f.Text(1).hasFocus());
  EXPECT_FALSE(f.Command(2).enabled());
  // A text of blanks passes; the last box keeps the focus and asks nothing.
  s.enter(f.Text(1), " ");
  EXPECT_TRUE(f.Text(2).hasFocus());
  s.enter(f.Text(6), "2");
  EXPECT_TRUE(f.Text(6).hasFocus());
  EXPECT_TRUE(f.loaded());
}

TEST(EngineInputForms, NoToFinishAndCloseWriteNothing) {
  InputSuite s;
  s.drive().write("C:\\KVT\\gen1.cvl", "30\r\n0\r\n");
  auto& f = s.show("genfoldfrm");
  f.Text(1).setText("40");
  s.enter(f.Text(2), "1");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(f.Command(1));
  EXPECT_TRUE(f.Text(1).hasFocus());
  EXPECT_TRUE(f.loaded());
  // The folded-plate advice changes nothing but the focus.
  s->expectMsgBox(
      "DRAW THE FOLDED PLATES ON 2D FRAME PROGRAM ON -ANALYSIS FORM-, CREATE INPUT USING *Run "
      "Analysis* COMMAND AND RETURN TO THIS MAIN PAGE TO DO THE ANALYSIS OF FOLDED PLATES");
  s->expectMsgBox(
      "AFTER CREATING THE INPUT, FILL THE REQUIRED DATA ON THIS MAIN PAGE AND CLICK -FINISH- "
      "COMMAND TO DO THE ANALYSIS OF FOLDED PLATES");
  s->click(f.Command(3));
  EXPECT_TRUE(f.Text(1).hasFocus());
  // Values typed and never finished: Close asks; Cancel goes back to the form, Yes closes and
  // leaves the parameters saved before.
  s->expectMsgBox(kNotFinishedQuestion).answer(ui::vbCancel);
  s->click(f.Command(2));
  EXPECT_TRUE(f.loaded());
  s->expectMsgBox(kNotFinishedQuestion).answer(ui::vbYes);
  s->click(f.Command(2));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(s.file("gen1.cvl"), "30\r\n0\r\n");
  // The next showing starts with empty boxes.
  s.show("genfoldfrm");
  EXPECT_EQ(f.Text(1).text(), "");
}

TEST(EngineInputForms, AFileThatCannotBeWrittenLeavesTheOldOneAndTheFormOpen) {
  InputSuite s;
  s.drive().write("C:\\KVT\\dome1.cvl", "old\r\n");
  std::filesystem::permissions(s.drive().real("C:\\KVT\\dome1.cvl"),
                               std::filesystem::perms::owner_read);
  auto& f = s.show("DOMEFRM");
  f.Text(1).setText("10");
  s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
  s->expectMsgBox(
      "The input could not be saved: dome1.cvl is read-only, so it could not be written. No "
      "file was changed, so the program would still read the input saved last.");
  s->click(f.Command(1));
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(s.file("dome1.cvl"), "old\r\n");
}

TEST(EngineInputForms, ShellFormIsLockedAsDesignedButKeepsItsLayout) {
  InputSuite s;
  auto& f = s.show("cshellfrm");
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(f.Text(n).locked()) << n;
  EXPECT_FALSE(f.Command(1).enabled());
  EXPECT_FALSE(f.Command(2).enabled());
  // Enter in an empty locked box still answers.
  s->expectMsgBox(kEnterValue);
  s.pressEnter(f.Text(1));
  // The layout the shell run form reads: five lines, the two loads on the third.
  const char* values[] = {"60", "30", "40", "25", "40", "0.25"};
  for (int n = 1; n <= 6; ++n) f.Text(n).setText(values[n - 1]);
  EXPECT_EQ(f.parameterFiles().at(0).path(), "C:\\KVT\\shell1.cvl");
  EXPECT_EQ(f.parameterFiles().at(0).bytes(), "60\r\n30\r\n40,25\r\n40\r\n.25\r\n");
  s->click(f.Command(3));  // the tutorial opens by name
  EXPECT_FALSE(s.exists("shell1.cvl"));
}

// ---- flat slab --------------------------------------------------------------------------------

TEST(FlatSlabInputs, BothPagesWriteCffWithTheCodeOfTheChosenCase) {
  struct Case {
    int option;
    const char* bytes;
  };
  const Case cases[] = {
      {1, "3.5,4\r\n25000000\r\n1\r\n1\r\n415,25\r\n"},
      {2, "3.5,4\r\n25000000\r\n0\r\n1\r\n415,25\r\n"},
      {3, "3.5,4\r\n25000000\r\n2\r\n1.5\r\n-1.2\r\n1\r\n415,25\r\n"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    s->onModal("contiflatfrm", [&](ui::Form& form) {
      auto& p = static_cast<contiflatfrm&>(form);
      // The page's own boxes do not change line 1.
      s.enter(p.Text(1), "25000000");
      // Case 3's factors typed first, then another case chosen: only its code is written.
      s->click(p.Option(3));
      s.enter(p.Text(2), "1.5");
      s.enter(p.Text(3), "-1.2");
      s->click(p.Option(c.option));
      s.enter(p.Text(4), "1");
      s.enter(p.Text(5), "415");
      s->expectMsgBox("Please click 'FINFISH' command");
      s.enter(p.Text(6), "25");
      s->click(p.Command(1));
    });
    auto& first = s.show("rtfrm");
    EXPECT_FALSE(first.Command(2).visible());
    first.Text(1).setText("3.5");
    first.Text(2).setText("4");
    s.finish(first.Command(1));
    EXPECT_EQ(s.file("CFF.CVL"), c.bytes) << c.option;
  }
}

// The first page writes its line over the first line of the file and keeps the run parameters
// under it, so that CFF.CVL is whole at every moment: after the first page alone (the second
// closed, or the suite killed in between) the engine reads the new clear length and height with
// the parameters saved before, never a file that ends after line 1.
TEST(FlatSlabInputs, TheFirstPageKeepsTheRunParametersUnderItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"2.7,2.5\r\n25000000\r\n1\r\n0\r\n415,25\r\n",
       "2.8,2.4\r\n25000000\r\n1\r\n0\r\n415,25\r\n"},
      {"2.7,2.5\r\n25000000\r\n2\r\n1.5\r\n-1.2\r\n1\r\n415,25\r\n",
       "2.8,2.4\r\n25000000\r\n2\r\n1.5\r\n-1.2\r\n1\r\n415,25\r\n"},
      {"", "2.8,2.4\r\n"},  // nothing else saved yet: the first line alone, as ever
  };
  for (auto [before, after] : cases) {
    InputSuite s;
    s.drive().write("C:\\KVT\\CFF.CVL", before);
    s->onModal("contiflatfrm", [&](ui::Form& form) {
      EXPECT_EQ(s.file("CFF.CVL"), after);
      form.Unload();
    });
    auto& first = s.show("rtfrm");
    first.Text(1).setText("2.8");
    first.Text(2).setText("2.4");
    s.finish(first.Command(1));
    EXPECT_EQ(s.file("CFF.CVL"), after);
  }
}

TEST(FlatSlabInputs, FinishWithoutACaseOrWithoutTheFirstLineIsRefused) {
  InputSuite s;
  auto& p = s.show<contiflatfrm>("contiflatfrm");
  s->expectMsgBox("Please select one of the three load factor options before FINISH.");
  s->click(p.Command(1));
  EXPECT_TRUE(p.loaded());
  EXPECT_FALSE(s.exists("CFF.CVL"));
  // A file without the two values of the first page.
  s.drive().write("C:\\KVT\\CFF.CVL", "");
  s->click(p.Option(1));
  s->expectMsgBox(
      "The clear length of column and the height of the first flat slab page are not in "
      "C:\\KVT\\CFF.CVL, so the flat slab input cannot be completed. Please close this page and "
      "give them on the first page again.");
  s->click(p.Command(1));
  EXPECT_EQ(s.file("CFF.CVL"), "");
  // A factor not confirmed with Enter is not stored; a lateral factor that is no number is not
  // taken.
  s->click(p.Option(3));
  p.Text(2).setText("1.7");
  s->expectMsgBox("\"Write the load factor applied to lateral load\" holds \"x\", which is no "
                  "number: please write a value.");
  s.enter(p.Text(3), "x");
  EXPECT_EQ(p.verticalLoadFactorText, "");
  EXPECT_EQ(p.lateralLoadFactor, 0);
}

}  // namespace
}  // namespace kvt::inputs

namespace kvt::inputs {
namespace {

// A box that stays on show after another case was chosen is not read by that case: what it
// holds (a factor typed with a comma, say) neither blocks FINISH nor goes into the file.
TEST(EngineInputForms, FinishReadsOnlyTheBoxesOfTheChosenCase) {
  {
    InputSuite s;
    auto& f = s.show("comfotfrm");
    s->click(f.Option(3));
    f.Text(1).setText("1,3");
    s->click(f.Option(1));
    EXPECT_TRUE(f.Text(1).visible());
    s->click(f.Command(1));
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(s.file("COMFOT1.CVL"), "1\r\n");
  }
  {
    InputSuite s;
    s.drive().write("C:\\KVT\\CFF.CVL", "2.7,2.5\r\n");
    auto& f = s.show("contiflatfrm");
    f.Text(1).setText("25000000");
    s->click(f.Option(3));
    f.Text(2).setText("1,3");
    f.Text(3).setText("2O");
    s->click(f.Option(2));
    f.Text(4).setText("0");
    f.Text(5).setText("415");
    f.Text(6).setText("25");
    s->click(f.Command(1));
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(s.file("CFF.CVL"), "2.7,2.5\r\n25000000\r\n0\r\n0\r\n415,25\r\n");
  }
  {
    // The restrained depth is read only while the flag asks for it.
    InputSuite s;
    auto& f = s.show("CTSLABFRM");
    f.Text(1).setText("415");
    f.Text(2).setText("20");
    s.enter(f.Text(3), "1");
    s->expectAnyMsgBox();
    s.enter(f.Text(4), "1,3");  // refused where it is typed, and left in the box
    f.Text(3).setText("0");
    s->click(f.Command(1));
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(s.file("ctslab1.cvl"), "415,20\r\n0\r\n");
  }
}

}  // namespace
}  // namespace kvt::inputs

namespace kvt::inputs {
namespace {

// A box shown by a choice and left empty is no value: FINISH names it by its caption and keeps
// the page, writing nothing, rather than writing 0 for the engine to refuse after the page is gone.
TEST(EngineInputForms, FinishRefusesTheEmptyBoxesOfTheChosenCaseByTheirCaptions) {
  struct Case {
    const char* form;
    std::function<void(InputSuite&, EngineInputForm&)> choose;
    const char* message;
    const char* file;  // not written
  };
  const Case cases[] = {
      {"contiintzfrm", [](InputSuite& s, EngineInputForm& f) { s->click(f.Option(2)); },
       "\"Write:-Soil Type: 1 - For rocky and hard soil,2 - For medium soil, 3 - For soft soil\" "
       "is empty: please write a whole number from 1 to 3.",
       "INTZ3.CVL"},
      {"contiintzfrm",
       [](InputSuite& s, EngineInputForm& f) {
         s->click(f.Option(2));
         f.Text(8).setText("2");
       },
       "\"Multiplying factor for Damping (Factor  = 1 for 5% Damping)\" is empty: please write a "
       "number within the range of the multiplying factor for damping, 0.5 to 3.2.",
       "INTZ3.CVL"},
      {"contiintzfrm", [](InputSuite& s, EngineInputForm& f) { s->click(f.Option(1)); },
       "\"Inner diameter of tank in Mt\" is empty: please write a number within the range of a "
       "tank's diameter or wall length, 0.5 to 60 m.",
       "INTZ2.CVL"},
      {"comfotfrm", [](InputSuite& s, EngineInputForm& f) { s->click(f.Option(3)); },
       "\"Write the applied load factor for vertical load\" is empty: please write a number from "
       "1 to 3.",
       "COMFOT1.CVL"},
      {"contiflatfrm",
       [](InputSuite& s, EngineInputForm& f) {
         s.drive().write("C:\\KVT\\CFF.CVL", "2.7,2.5\r\n");
         s->click(f.Option(3));
         s.enter(f.Text(2), "1.5");
       },
       "\"Write the load factor applied to lateral load\" is empty: please write a value.",
       nullptr},
      {"CTSLABFRM",
       [](InputSuite& s, EngineInputForm& f) {
         f.Text(1).setText("415");
         f.Text(2).setText("20");
         s.enter(f.Text(3), "1");
       },
       "\"Write the depth to be restrained in mm\" is empty: please write a value.",
       "ctslab1.cvl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    InputSuite s;
    auto& f = s.show(c.form);
    c.choose(s, f);
    const std::string before = s.exists("CFF.CVL") ? s.file("CFF.CVL") : "";
    s->expectMsgBox(c.message);
    s->click(f.Command(1));
    EXPECT_TRUE(f.loaded());
    if (c.file) {
      EXPECT_FALSE(s.exists(c.file));
    }
    EXPECT_EQ(s.exists("CFF.CVL") ? s.file("CFF.CVL") : "", before);
  }
}

}  // namespace
}  // namespace kvt::inputs
