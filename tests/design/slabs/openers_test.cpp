// The slab aids open from their launcher buttons and from one another, and every window and
// page of them opens by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/program_list.h"
#include "app/suite.h"
#include "design/slabs/bar_spacing.h"
#include "design/slabs/flat_slab.h"
#include "design/slabs/slab_coefficients.h"
#include "design/slabs/yield_line.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

bool shown(const Suite& s, const std::string& form) {
  auto j = s.journal("show");
  return std::any_of(j.begin(), j.end(),
                     [&](const std::string& e) { return e == "show modal " + form; });
}

TEST(SlabOpeners, LauncherButtonsAndTheWindowsButtons) {
  Suite s;
  s.installAllEngines();
  auto& launcher = s.form<ProgramList>("ProgramList");
  launcher.Show();
  const std::pair<ui::CommandButton*, const char*> launchers[] = {
      {&launcher.Command21, "SLABGRAPHFRM"},
      {&launcher.Command20, "YLINEFRM"},
      {&launcher.Command27, "DDMFRM"}};
  for (auto [button, form] : launchers) {
    ui::app().clearJournal();
    s->click(*button);
    EXPECT_TRUE(shown(s, form)) << form;
  }
  auto& graph = s.form<slabs::SLABGRAPHFRM>("SLABGRAPHFRM");
  auto& spacing = s.form<slabs::SLABSPACINGFRM>("SLABSPACINGFRM");
  auto& yline = s.form<slabs::YLINEFRM>("YLINEFRM");
  auto& ddm = s.form<slabs::DDMFRM>("DDMFRM");
  struct Button {
    ui::Form* owner;
    ui::CommandButton* button;
    const char* form;
  };
  const Button buttons[] = {{&graph, &graph.Command4, "SLABSPACINGFRM"},
                            {&graph, &graph.Command5, "SLABTHEORYFRM"},
                            {&graph, &graph.Command6, "SLABCONDITIONFRM"},
                            {&graph, &graph.Command7, "USSP16FRM"},
                            {&spacing, &spacing.Command5, "BEAMCOLUMNSELECTIONFRM"},
                            {&spacing, &spacing.Command7, "SHEARGRAPHFRM"},
                            {&spacing, &spacing.Command8, "DEFLECTIONCONTROLFRM"},
                            {&spacing, &spacing.Command9, "MODIFACTORFRM"},
                            {&spacing, &spacing.Command10, "SHEARSTRIPFRM"},
                            {&spacing, &spacing.Command11, "USSP16FRM"},
                            {&yline, &yline.Command4, "SLABONTWOTHREEEDGEFRM"},
                            {&yline, &yline.Command5, "YIELDLINEFRM"},
                            {&ddm, &ddm.Command10, "DDMDRGFRM"},
                            {&ddm, &ddm.Command5, "DDMLIMITATIONFRM"},
                            {&ddm, &ddm.Command6, "DDMMOMENTFRM"},
                            {&ddm, &ddm.Command7, "PATTERLOADINGFRM"},
                            {&ddm, &ddm.Command8, "POLARMOMENTFRM"},
                            {&ddm, &ddm.Command9, "DDMTWOWAYSHEARFRM"}};
  for (const Button& b : buttons) {
    ASSERT_TRUE(ui::forms().isBuilt(b.form)) << b.form;
    ui::forms().unload(b.form);
    b.owner->Show();
    ui::app().clearJournal();
    s->click(*b.button);
    EXPECT_TRUE(shown(s, b.form)) << b.form;
  }
  s->expectAnyMsgBox();
  s->click(graph.Command8);
}

TEST(SlabOpeners, EveryWindowOpensByItsNameWithTheIcon) {
  Suite s;
  for (const char* name :
       {"SLABGRAPHFRM", "SLABSPACINGFRM", "YLINEFRM", "SLABONTWOTHREEEDGEFRM", "DDMFRM",
        "SLABCONDITIONFRM", "USSP16FRM", "SHEARSTRIPFRM", "DDMDRGFRM", "DDMLIMITATIONFRM",
        "DDMMOMENTFRM", "PATTERLOADINGFRM", "DDMTWOWAYSHEARFRM"}) {
    ui::forms().show(name);
    ASSERT_TRUE(ui::forms().isLoaded(name)) << name;
    EXPECT_NE(ui::forms().loadedForm(name)->icon(), nullptr) << name;
    ui::forms().unload(name);
  }
}

}  // namespace
}  // namespace kvt
