// The slab, flat slab, Intz tank and folded plate buttons of the launcher: a headless
// click runs each page of the chain (the second pages from the first page's "Finish"), the files
// are there before the engine starts, and a page closed by its close box writes nothing, shows
// no second page and still lets the engine start.
#include <gtest/gtest.h>

#include "design/inputs/flat_slab_inputs.h"
#include "design/inputs/tank_inputs.h"
#include "input_fixture.h"

namespace kvt::inputs {
namespace {

using testing::InputSuite;

TEST(LauncherChains, EachButtonRunsItsPagesAndStartsItsEngine) {
  struct Case {
    const char* button;
    std::vector<std::string> pages;  // shown after "Finish" on each
    const char* engine;
    std::vector<const char*> files;
  };
  const Case cases[] = {
      {"Slabprgcmd", {"slabfrm"}, "SLABRECT.EXE", {"sb.cvl", "sbs.cvl"}},
      {"Flatcmd", {"rtfrm", "contiflatfrm"}, "EQFRAME.EXE", {"CFF.CVL"}},
      {"Intzcmd", {"intzfrm", "contiintzfrm"}, "ELEVTANK.EXE", {"intz1.cvl", "INTZ2.CVL", "INTZ3.CVL"}},
      {"GenFoldcmd", {"genfoldfrm"}, "FOLDPLT.EXE", {"gen1.cvl"}},
      {"MorthLitcmd", {"northlitfrm"}, "ZFOLD.EXE", {"north1.cvl"}},
  };
  for (bool close : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.button) + (close ? " closed" : " finished"));
      InputSuite s;
      s.installAllEngines();
      std::vector<std::string> shown;
      for (const std::string& page : c.pages)
        s->onModal(page, [&, page](ui::Form& form) {
          shown.push_back(page);
          auto& f = static_cast<EngineInputForm&>(form);
          if (close) return;  // left to its close box
          if (page == "contiflatfrm" || page == "contiintzfrm") {
            s->click(f.Option(page == "contiflatfrm" ? 1 : 2));
            if (page == "contiintzfrm") f.Text(8).setText("2"), f.Text(9).setText("1");
            s->click(f.Command(1));
          } else {
            // The boxes the engines take only as grades and sizes they design.
            if (page == "slabfrm") {
              f.Text(1).setText("25");
              f.Text(2).setText("415");
            }
            if (page == "intzfrm") {
              const char* tank[] = {"500000", "9.81", "415", "30", "1.5", "1",
                                    "3",      "45",   "16",  "3",  "200"};
              for (int n = 1; n <= 11; ++n) f.Text(n).setText(tank[n - 1]);
            }
            s.finish(f.Command(page == "slabfrm" ? 2 : 1));  // the slab's 1 is "Edit data"
          }
        });
      ui::Form& launcher = *ui::forms().find("ProgramList");
      launcher.Show();
      s->click(*launcher.controlNamed(c.button));
      EXPECT_EQ(shown, close ? std::vector<std::string>{c.pages.front()} : c.pages);
      EXPECT_EQ(s.journal("start"),
                std::vector<std::string>{std::string("start C:\\KVT\\") + c.engine});
      for (const char* file : c.files) EXPECT_EQ(s.exists(file), !close) << file;
    }
  }
}

const char* const kIntzTank[] = {"150000", "9.81", "415", "30", "1.5", "1",
                                 "3",      "45",   "16",  "3",  "200"};

// A page after the first closed without its own Finish: the first page's new values would be
// designed with what the closed page saved for an earlier design (a 150,000 litre tank with the
// container of a 450,000 litre one), or with nothing. The user is asked, told what would be
// designed, before anything starts; No (or OK where nothing was saved) starts nothing.
TEST(LauncherChains, APageClosedAfterTheFirstWasFinishedAsksNamingWhatWouldBeDesigned) {
  const std::string oldIntz = "450000,9.81,415,30\r\n1.5\r\n1,3\r\n45\r\n16\r\n3\r\n200\r\n";
  const std::string container = "10\r\n2\r\n5\r\n1.5\r\n3\r\n2\r\n1\r\n";
  struct Case {
    const char* title;
    const char* button;
    std::vector<std::pair<const char*, std::string>> before;  // files of an earlier design
    const char* secondPage;
    const char* question;
    int answer;
    bool starts;
  };
  const std::string together =
      "\r\n\r\nYes: close and design them together.\r\nNo: close without starting the design."
      "\r\nCancel: go back to the form.";
  const std::string q1 =
      "This page was not finished, but an earlier page of this design was: its values were saved "
      "just now "
      "(an Intz tank of 150000 litres). If this page is closed now, the design will be made of "
      "those values with what this page saved for an earlier design (the container given: inner "
      "diameter 10 m, top dome rise 2 m, cylindrical wall 5 m high, bottom dome rise 1.5 m, "
      "bottom dome and shaft radius 3 m; soil type 2, damping factor 1)." + together;
  const std::string q2 =
      "This page was not finished, but an earlier page of this design was: its values were saved "
      "just now "
      "(an Intz tank of 150000 litres). This page has saved nothing before, so there is nothing "
      "to design them with: if it is closed now, no design is started.\r\n\r\nOK: close "
      "without starting the design.\r\nCancel: go back to the form.";
  const std::string q3 =
      "This page was not finished, but an earlier page of this design was: its values were saved "
      "just now "
      "(clear length of column 2.8 m, height 2.4 m). If this page is closed now, the design will "
      "be made of those values with what this page saved for an earlier design (E 25000000 "
      "kN/m2, no lateral load (load factor 1.5), without drops, fy 415 and fck 25 N/mm2)." +
      together;
  const std::string q4 =
      "This page was not finished, but an earlier page of this design was: its values were saved "
      "just now (a combined footing 6.5 m long, SBC 200 kN/m2, under column loads of 900 and 1200 "
      "kN). If this page is closed now, the design will be made of those values with what this "
      "page saved for an earlier design (the load factor 1.2 (wind or earthquake load))." +
      together;
  const Case cases[] = {
      {"combined footing: No", "Comforcmd", {{"COMFOT1.CVL", "0\r\n"}}, "comfotfrm", q4.c_str(),
       ui::vbNo, false},
      {"Intz: No", "Intzcmd", {{"intz1.cvl", oldIntz}, {"INTZ2.CVL", "1\r\n"}, {"INTZ3.CVL", container}},
       "contiintzfrm", q1.c_str(), ui::vbNo, false},
      {"Intz: Yes", "Intzcmd", {{"intz1.cvl", oldIntz}, {"INTZ2.CVL", "1\r\n"}, {"INTZ3.CVL", container}},
       "contiintzfrm", q1.c_str(), ui::vbYes, true},
      {"Intz: nothing saved", "Intzcmd", {}, "contiintzfrm", q2.c_str(), ui::vbOK, false},
      {"flat slab: No", "Flatcmd", {{"CFF.CVL", "2.7,2.5\r\n25000000\r\n1\r\n0\r\n415,25\r\n"}},
       "contiflatfrm", q3.c_str(), ui::vbNo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    InputSuite s;
    s.installAllEngines();
    for (const auto& [file, bytes] : c.before) s.drive().write(std::string("C:\\KVT\\") + file, bytes);
    s->onModal("intzfrm", [&](ui::Form& form) {
      auto& f = static_cast<EngineInputForm&>(form);
      for (int n = 1; n <= 11; ++n) f.Text(n).setText(kIntzTank[n - 1]);
      s.finish(f.Command(1));
    });
    s->onModal("CMFFRM", [&](ui::Form& form) {
      s.finishCombinedFooting(static_cast<EngineInputForm&>(form));
    });
    s->onModal("rtfrm", [&](ui::Form& form) {
      auto& f = static_cast<EngineInputForm&>(form);
      f.Text(1).setText("2.8");
      f.Text(2).setText("2.4");
      s.finish(f.Command(1));
    });
    s->onModal(c.secondPage, [&](ui::Form& form) {
      // Cancel goes back to the page; the answer then closes it.
      s->expectMsgBox(c.question).answer(ui::vbCancel);
      s->closeBox(form);
      EXPECT_TRUE(form.loaded());
      s->expectMsgBox(c.question).answer(c.answer);
      s->closeBox(form);
      EXPECT_FALSE(form.loaded());
    });
    ui::Form& launcher = *ui::forms().find("ProgramList");
    launcher.Show();
    s->click(*launcher.controlNamed(c.button));
    EXPECT_EQ(s.journal("start").size(), c.starts ? 1u : 0u);
    s->verifyAllShown();
  }
}

// The shell's form is stored locked and saves nothing: its close box would start the shell
// program on whatever shell1.cvl held before. With no shell saved nothing starts; with one, the
// user is told what it holds and asked, No (the default) starting nothing.
TEST(LauncherChains, TheLockedShellFormStartsNothingUnaskedOnItsClose) {
  const std::string ask =
      "This form saves nothing: its boxes cannot be typed in. CYLSHELL.EXE would analyse the "
      "shell saved earlier in C:\\KVT\\shell1.cvl: span 100 ft, radius 30 ft, surface load 50 psf, "
      "U.D.L 30 psf, semi-central angle 40 degrees, thickness 0.25 ft.\r\n\r\nYes: analyse that "
      "shell.\r\nNo: close without starting the analysis.";
  struct Case {
    const char* title;
    bool saved;
    std::string message;
    int answer;
    bool starts;
  } const cases[] = {
      {"nothing saved", false,
       "No cylindrical shell has been saved in C:\\KVT\\shell1.cvl (the boxes of this form cannot "
       "be typed in), so there is nothing to analyse: CYLSHELL.EXE is not started.",
       ui::vbOK, false},
      {"saved, No", true, ask, ui::vbNo, false},
      {"saved, Yes", true, ask, ui::vbYes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    InputSuite s;
    s.installAllEngines();
    if (c.saved) s.drive().write("C:\\KVT\\shell1.cvl", "100\r\n30\r\n50,30\r\n40\r\n.25\r\n");
    s->onModal("cshellfrm", [&](ui::Form& form) {
      s->expectMsgBox(c.message).answer(c.answer);
      s->closeBox(form);
      EXPECT_FALSE(form.loaded());
    });
    ui::Form& launcher = *ui::forms().find("ProgramList");
    launcher.Show();
    s->click(*launcher.controlNamed("ashellcmd"));
    EXPECT_EQ(s.journal("start").size(), c.starts ? 1u : 0u);
    s->verifyAllShown();
  }
}

}  // namespace
}  // namespace kvt::inputs
