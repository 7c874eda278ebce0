// The whole truss road as a user walks it: a triangle drawn, loaded by mouse and saved in the
// truss editor, reopened in the design workspace, and taken on the run panel through the real
// section, input and analysis engines to its report; the member viewer then shows its members.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/forms/plane_frame_forms.h"
#include "frame2d/design_workspace.h"
#include "frame2d/diagrams/member_viewer.h"
#include "frame2d/truss/truss_panels.h"
#include "host/process.h"
#include "truss_fixture.h"

namespace kvt {
namespace {

using testing::enter;
using testing::Suite;

void installEngine(Suite& s, const std::string& name) {
  std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / name,
                             s.drive().real("C:\\KVT\\" + name),
                             std::filesystem::copy_options::overwrite_existing);
}

TEST(TrussRoad, ATriangleDrawnSavedAndReopenedIsAnalysedToItsReport) {
  Suite s;
  auto& editor = testing::openTruss(s);
  // The chord, the left and the right rafter; the apex is joint 1, the left support a hinge
  // (joint 2), the right one a roller moving horizontally (joint 3).
  testing::drawTrussMember(s, editor, 0, 0, 6, 0);
  testing::drawTrussMember(s, editor, 0, 0, 3, 2);
  testing::drawTrussMember(s, editor, 3, 2, 6, 0);
  for (int box : {3, 0, 1}) s->click(editor.positiontxt(box));
  testing::finishTruss(s, editor, "1", 2, {2, 1}, {10});
  s->click(editor.Option1);
  s->expectInputBox("WRITE THE MAGNITUDE OF U.D.L IN KN/MT").answer("-10");
  s->select(editor.Combo1, 2);
  editor.userMouseMove(0, 0, 1560, 9480);  // the chord's midpoint
  s->clickForm(editor, 1560, 9480);
  s.drive().makeFolder(R"(C:\truss)");
  testing::expectSave(s, R"(C:\truss\roof.dat)");
  s->click(editor.Command2);
  EXPECT_EQ(s.drive().read(R"(C:\KVT\COOD.DAT)"), "2,4,0,0\r\n3,5,6,0\r\n-1,0,0,0\r\n");
  s->expectAnyMsgBox();
  editor.Unload();

  // The sections the section input leaves with the model: three rectangles 300 deep, 200 wide.
  s.drive().write(R"(C:\truss\roof1.cvl)", "3\r\n");
  s.drive().write(R"(C:\truss\roof2.cvl)", "1\r\n1\r\n1\r\n");
  s.drive().write(R"(C:\truss\roof3.cvl)", "300,200\r\n300,200\r\n300,200\r\n");
  s.drive().write("C:\\KVT\\CUUD.DAT", "");
  for (const char* engine : {"SECPROP.EXE", "PREPTRUS.EXE", "FRAME2D.EXE"}) installEngine(s, engine);

  auto& design = s.form<Designfrm>("Designfrm");
  design.Show();
  s->expectFileDialog().answerPaths({R"(C:\truss\roof.dat)"});
  s->click(design.opencmd);
  s->expectMsgBox("Do you want Select Member in serial?").answer(ui::vbYes);
  for (int i = 1; i <= 3; ++i) s->expectMsgBox("Member no:" + std::to_string(i)).answer(ui::vbNo);
  s->expectMsgBox("Resave the Data File Name");
  s->expectFileDialog().answerPaths({R"(C:\truss\roof.dat)"});
  s->expectMsgBox("Is this Truss Or Flat slab Frame with non-rectangle/non-square section?")
      .answer(ui::vbYes);
  s->expectMsgBox("Please click 'Run Analysis' for 2D Truss/Flat Slab");
  s->click(design.editcmd);
  s->click(design.analysisbtn);
  auto& panel = s.form<frmtrussprop>("frmtrussprop");
  ASSERT_TRUE(panel.visible());

  s->onModal("minerteditfrm", [](ui::Form&) {});
  s->click(panel.minertcmd);
  host::waitForStartedPrograms();
  ASSERT_FALSE(s.drive().read(R"(C:\KVT\MINERT.DOC)").empty());
  s->onModal("linkfrm", [](ui::Form&) {});
  s->click(panel.runinputcmd);
  host::waitForStartedPrograms();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\CUUD.DAT)"), "3\r\n");  // the highest joint, a support
  s->onModal("conti2dfrm", [&](ui::Form& form) {
    auto& f = static_cast<conti2dfrm&>(form);
    enter(s, f.Text1, "20000000");
    s->expectMsgBox("Please click 'FINISH' command");
    s->click(f.Option1);
    s->click(f.Command1);
  });
  s->click(panel.runappcmd);
  host::waitForStartedPrograms();
  const std::string report = s.drive().read(R"(C:\KVT\APK12.DOC)");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.find("UNSTABLE"), std::string::npos);

  auto& viewer = s.form<HIHFRM>("HIHFRM");
  viewer.Show();
  EXPECT_EQ(viewer.viewerInitialJoint(1), 2);
  EXPECT_EQ(viewer.viewerTerminalJoint(1), 3);
  EXPECT_EQ(viewer.viewerInitialJoint(3), 1);
}

}  // namespace
}  // namespace kvt
