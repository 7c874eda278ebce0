// The slab, flat slab, Intz tank, folded plate and shell buttons of the launcher: a headless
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
      {"ashellcmd", {"cshellfrm"}, "CYLSHELL.EXE", {}},  // stored locked: it writes nothing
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
          if (close || page == "cshellfrm") return;  // left to its close box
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

}  // namespace
}  // namespace kvt::inputs
