// Every column and wall window opens from its launcher or menu button, and every one of them
// opens by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/analysis_menu.h"
#include "app/program_list.h"
#include "page_fixture.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

bool shown(const Suite& s, const std::string& form) {
  auto j = s.journal("show");
  return std::any_of(j.begin(), j.end(), [&](const std::string& e) {
    return e == "show " + form || e == "show modal " + form;
  });
}

TEST(ColumnOpeners, LauncherAndMenuButtonsShowTheirWindows) {
  Suite s;
  s.installAllEngines();
  auto& launcher = s.form<ProgramList>("ProgramList");
  launcher.Show();
  struct Opener {
    ui::CommandButton* button;
    const char* form;
  };
  for (Opener o :
       {Opener{&launcher.Command9, "PMDIAFRM"},
        Opener{&launcher.Command2, "DRAWINTERACTIONDIAGRAMFRM"},
        Opener{&launcher.Command10, "BIAXIALCOLFRM"}, Opener{&launcher.Command11, "slendercolfrm"},
        Opener{&launcher.Command15, "SHWALLANALYSISFRM"},
        Opener{&launcher.Command12, "SHEARWALLFRM"},
        Opener{&launcher.SHWallcmd, "RECTSHWALLFRM"}}) {
    ui::app().clearJournal();
    s->click(*o.button);
    EXPECT_TRUE(shown(s, o.form)) << o.form;
  }
  // "#" of the input group stays disabled, yet its click shows the equivalent section.
  EXPECT_FALSE(launcher.Command26.enabled());
  ui::app().clearJournal();
  launcher.Command26.Click.fire(&launcher);
  EXPECT_TRUE(shown(s, "EQUISECTIONFRM"));

  auto& menu = s.form<mainanalysisfrm>("mainanalysisfrm");
  menu.Show();
  ui::app().clearJournal();
  s->click(menu.Command7);
  EXPECT_TRUE(shown(s, "EFFLENGTHFRM"));
}

TEST(ColumnOpeners, EveryWindowOpensByItsName) {
  Suite s;
  for (const char* name : {"PMDIAFRM",
                           "DRAWINTERACTIONDIAGRAMFRM",
                           "BIAXIALCOLFRM",
                           "slendercolfrm",
                           "EFFLENGTHFRM",
                           "COLUMNTUTORIAL",
                           "LSMFRM",
                           "AXIALCOLUMNTHEORYFRM",
                           "UNIAXIALCOLUMNFRM",
                           "EQUISECTIONFRM",
                           "SHWALLANALYSISFRM",
                           "SHEARWALLFRM",
                           "SHEARWALLSHEARFRM",
                           "RECTSHWALLFRM",
                           "SP16FRM",
                           "BIAXIALFRM",
                           "ILLSHEARFRM",
                           "BRACEDFRM",
                           "colorientationfrm",
                           "WSMFRM",
                           "COLSTRESSSTRAINFRM"}) {
    ASSERT_TRUE(ui::forms().isBuilt(name)) << name;
    ui::forms().show(name);
    EXPECT_TRUE(ui::forms().isLoaded(name)) << name;
    EXPECT_NE(ui::forms().loadedForm(name)->icon(), nullptr) << name;
    ui::forms().unload(name);
  }
}

}  // namespace
}  // namespace kvt
