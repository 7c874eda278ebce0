// The whole plane-frame road as a user walks it: the portal drawn, loaded by mouse and saved in
// the editor, then on the run panel the real PREP2DF, the analysis parameters, the real FRAME2D
// and the report in the output viewer.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/forms/plane_frame_forms.h"
#include "app/run_panel.h"
#include "editor_fixture.h"
#include "host/process.h"
#include "viewer/main_form.h"

namespace kvt {
namespace {

using testing::enter;
using testing::expectSave;
using testing::Suite;

void installEngine(Suite& s, const std::string& name) {
  std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / name,
                             s.drive().real("C:\\KVT\\" + name),
                             std::filesystem::copy_options::overwrite_existing);
}

TEST(PlaneFrameRoad, APortalDrawnAndSavedIsAnalysedAndItsReportShown) {
  Suite s;
  auto& editor = testing::portalByMouse(s);
  testing::loadPortal(s, editor);
  s.drive().write("C:\\KVT\\CUUD.DAT", "");  // as the start-up leaves it
  installEngine(s, "PREP2DF.EXE");
  installEngine(s, "FRAME2D.EXE");
  s.drive().makeFolder(R"(C:\frames)");
  expectSave(s, R"(C:\frames\portal.dat)");
  s->click(editor.Command2);

  s->click(editor.runcmd);
  auto& panel = s.form<frm2Dframe>("frm2Dframe");
  ASSERT_TRUE(panel.visible());
  s->click(panel.runinputcmd);
  host::waitForStartedPrograms();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\CUUD.DAT)"), "4\r\n");  // the highest joint, a support

  s->onModal("conti2dfrm", [&](ui::Form& form) {
    auto& f = static_cast<conti2dfrm&>(form);
    enter(s, f.Text1, "20000000");
    s->expectMsgBox("Please click 'FINISH' command");
    s->click(f.Option1);  // one load factor of 1.5
    s->click(f.Command1);
  });
  s->click(panel.runappcmd);
  host::waitForStartedPrograms();
  const std::string report = s.drive().read(R"(C:\KVT\APK12.DOC)");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.find("UNSTABLE"), std::string::npos);

  s->click(panel.outputcmd);
  auto& viewer = s.form<frmMain>("frmMain");
  ASSERT_TRUE(viewer.visible());
  EXPECT_EQ(viewer.rtbMain.FileName, "APK12.DOC");
  // Blank report rows are a quoted lone CR, which the box shows as a line break.
  std::string shown = report;
  for (std::size_t p; (p = shown.find("\"\r\"")) != std::string::npos;)
    shown.replace(p, 3, "\"\r\n\"");
  EXPECT_EQ(viewer.rtbMain.Text(), shown);
  EXPECT_NE(report.find("3                .00"), std::string::npos) << "no load reached the frame";

  // The in-process run gives the engine's report digit for digit.
  s.form<analfrm>("analfrm").Show();
  EXPECT_EQ(s.drive().read(R"(C:\KVT\APK12.DOC)"), report);
}

}  // namespace
}  // namespace kvt
