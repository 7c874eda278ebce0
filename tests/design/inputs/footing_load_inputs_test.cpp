// The combined footing with its load-factor page, the ring beam, the pile page and the two
// lateral-load forms: their files byte for byte and their chains from the launcher.
#include <gtest/gtest.h>

#include "design/inputs/footing_inputs.h"
#include "input_fixture.h"

namespace kvt::inputs {
namespace {

using testing::InputSuite;

TEST(FootingAndLoadInputs, FilesAreWrittenAsTheirLayoutsSay) {
  struct Case {
    const char* form;
    std::vector<std::pair<int, const char*>> boxes;
    const char* file;
    const char* bytes;
  };
  const Case cases[] = {
      {"earthldfrm",
       {{1, "12"}, {2, "4"}, {3, "3"}, {4, "1"}, {5, "3"}, {6, "1"}, {7, "10"}, {8, "2"}},
       "earthld1.cvl",
       "12\r\n4,3\r\n1\r\n3\r\n1\r\n10\r\n2\r\n"},
      {"WINDLOADFRM",
       {{1, "12"}, {2, "2"}, {3, "4"}, {4, "3"}, {5, "5"}},
       "wind1.cvl",
       "12\r\n2\r\n4,3\r\n5\r\n"},
      {"cbeamfrm",
       {{1, "6"}, {2, "8"}, {3, "415"}, {4, "25"}, {5, "0.4"}, {6, "0.5"}, {7, "80"}},
       "rbm.cvl",
       "6,8,415,25,.4,.5,80\r\n"},
      // X and Y (boxes 17 and 18) end the first record.
      {"CMFFRM",
       {{1, "3"}, {2, "415"}, {3, "20"}, {4, "200"}, {5, " 6.5 "}, {6, "400"}, {7, "450"},
        {8, "300"}, {9, "300"}, {10, "250"}, {17, "1"}, {18, "4.5"}},
       "cmf.cvl",
       "3,415,20,200,6.5,400,450,300,300,250,1,4.5\r\n0,0,0,0,0,0,0,0,0,0,0,0\r\n"},
      {"CMFFRM",
       {{1, "3"}, {2, "415"}, {3, "20"}, {4, "200"}, {5, "6.5"}, {6, "400"}, {7, "450"},
        {8, "300"}, {9, "300"}, {10, "250"}, {17, "1"}, {18, "4.5"},
        {11, "900"}, {12, "1200"}, {13, "-15"}, {14, "20"}, {15, "0"}, {16, "30"}},
       "cmf1.cvl",
       "900,1200,-15,20,0,30\r\n0,0,0,0,0,0\r\n"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    auto& f = s.show(c.form);
    for (auto [n, text] : c.boxes) f.Text(n).setText(text);
    s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
    if (std::string(c.form) == "earthldfrm")
      s->expectMsgBox(
          "please give the value of RESPONSE REDUCTION FACTOR R on the command prompt screen");
    s->click(f.Command(1));
    EXPECT_FALSE(f.loaded()) << c.form;
    EXPECT_EQ(s.file(c.file), c.bytes) << c.form;
  }
}

TEST(FootingAndLoadInputs, CombinedFootingFillsEmptyBoxesWithZeroAlongItsChain) {
  InputSuite s;
  auto& f = s.show("CMFFRM");
  s.pressEnter(f.Text(1));
  EXPECT_EQ(f.Text(1).text(), "0");
  EXPECT_TRUE(f.Text(2).hasFocus());
  EXPECT_FALSE(f.Command(2).enabled());
  s.enter(f.Text(10), "300");
  EXPECT_TRUE(f.Text(17).hasFocus());
  s.enter(f.Text(18), "4");
  EXPECT_TRUE(f.Text(11).hasFocus());
  s.enter(f.Text(16), "5");
  EXPECT_TRUE(f.Text(16).hasFocus());
  // No: nothing written, the focus back to the member number.
  s->expectMsgBox(kFinishQuestion).answer(ui::vbNo);
  s->click(f.Command(1));
  EXPECT_TRUE(f.Text(1).hasFocus());
  EXPECT_FALSE(s.exists("cmf.cvl"));
}

TEST(FootingAndLoadInputs, LoadFactorPageWritesTheCodeOfTheLastCase) {
  struct Case {
    std::vector<int> clicks;
    const char* factor;
    const char* bytes;
  };
  const Case cases[] = {
      {{1}, "", "1\r\n"},
      {{2}, "", "0\r\n"},
      {{3}, "1.3", "2\r\n1.3\r\n"},
      {{3, 1}, "7", "1\r\n"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    auto& f = s.show<comfotfrm>("comfotfrm");
    EXPECT_FALSE(f.Text(1).visible());
    for (int o : c.clicks) s->click(f.Option(o));
    if (c.clicks[0] == 3) {
      EXPECT_TRUE(f.Text(1).visible());
    }
    f.Text(1).setText(c.factor);
    s->click(f.Command(1));
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(s.file("COMFOT1.CVL"), c.bytes);
  }
}

TEST(FootingAndLoadInputs, LoadFactorPageRefusesFinishWithoutACase) {
  InputSuite s;
  s.drive().write("C:\\KVT\\COMFOT1.CVL", "1\r\n");
  auto& f = s.show<comfotfrm>("comfotfrm");
  s->expectMsgBox("Please select one of the three load factor options before FINISH.");
  s->click(f.Command(1));
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(s.file("COMFOT1.CVL"), "1\r\n");
  // An empty factor box asks for a value and keeps the focus.
  s->click(f.Option(3));
  s->expectMsgBox(kEnterValue);
  s.pressEnter(f.Text(1));
  EXPECT_TRUE(f.Text(1).hasFocus());
}

// The page's note says what its factor box takes, the range its refusal names: a negative factor
// reverses no load here, it is refused.
TEST(FootingAndLoadInputs, LoadFactorPageSaysWhatItsBoxTakes) {
  InputSuite s;
  auto& f = s.show<comfotfrm>("comfotfrm");
  s->click(f.Option(3));
  ASSERT_TRUE(f.Label(1).visible());
  const std::string note = f.Label(1).caption();
  EXPECT_NE(note.find("from 1 to 3"), std::string::npos) << note;
  EXPECT_EQ(note.find("reverse"), std::string::npos) << note;
  for (const char* factor : {"-1", "0.9"}) {
    f.Text(1).setText(factor);
    s->expectMsgBox(std::string("\"Write the applied load factor for vertical load\" ") + factor +
                    " is outside what the design takes: please write a number from 1 to 3.");
    s.pressEnter(f.Text(1));
    s->verifyAllShown();
  }
}

// A click on the launcher's button runs its forms in order and then starts the engine.
TEST(FootingAndLoadInputs, EngineButtonsRunTheirChains) {
  struct Case {
    const char* button;
    std::vector<const char*> forms;
    const char* engine;
  };
  const Case cases[] = {
      {"Comforcmd", {"CMFFRM", "comfotfrm"}, "FOOT2COL.EXE"},
      {"Cbeamcmd", {"cbeamfrm"}, "RINGBEAM.EXE"},
      {"Despitecmd", {"pilefrm"}, "PILEGRP.EXE"},
      {"earthldcmd", {"earthldfrm"}, "SEISFORC.EXE"},
  };
  for (const Case& c : cases) {
    InputSuite s;
    s.installAllEngines();
    s.drive().write("C:\\KVT\\rbm.cvl", "old\r\n");
    std::vector<std::string> shown;
    s->onModal("CMFFRM", [&](ui::Form& f) {
      shown.push_back(f.name());
      s.finishCombinedFooting(static_cast<EngineInputForm&>(f));
    });
    s->onModal("comfotfrm", [&](ui::Form& f) {
      shown.push_back(f.name());
      // The files are complete before the engine starts.
      EXPECT_TRUE(s.exists("cmf.cvl"));
      auto& page = static_cast<comfotfrm&>(f);
      s->click(page.Option(2));
      s->click(page.Command(1));
    });
    s->onModal("cbeamfrm", [&](ui::Form& f) {
      shown.push_back(f.name());
      s->expectMsgBox(kCloseMessage);
      s->click(static_cast<EngineInputForm&>(f).Command(2));
    });
    s->onModal("pilefrm", [&](ui::Form& f) {
      shown.push_back(f.name());
      s->click(static_cast<EngineInputForm&>(f).Command(1));
    });
    s->onModal("earthldfrm", [&](ui::Form& f) {
      shown.push_back(f.name());
      const char* building[] = {"12", "4", "3", "1", "3", "1", "10", "2"};
      for (int n = 1; n <= 8; ++n)
        static_cast<EngineInputForm&>(f).Text(n).setText(building[n - 1]);
      s->expectMsgBox(kFinishQuestion).answer(ui::vbYes);
      s->expectAnyMsgBox();  // the reminder to give R to the engine
      s->click(static_cast<EngineInputForm&>(f).Command(1));
    });
    if (std::string(c.button) == "Despitecmd") s->expectAnyMsgBox();  // see the output later
    ui::Form& launcher = *ui::forms().find("ProgramList");
    launcher.Show();
    s->click(*launcher.controlNamed(c.button));
    EXPECT_EQ(shown, std::vector<std::string>(c.forms.begin(), c.forms.end())) << c.button;
    EXPECT_EQ(s.journal("start"),
              std::vector<std::string>{std::string("start C:\\KVT\\") + c.engine})
        << c.button;
    // "Close" wrote nothing.
    EXPECT_EQ(s.file("rbm.cvl"), "old\r\n");
  }
}

}  // namespace
}  // namespace kvt::inputs
