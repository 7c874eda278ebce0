// The plane-analysis parameter form in a real (offscreen) window: every control has its widget
// at its place, and an individual-case entry ends in the parameter file. With
// KVT_SCREENSHOTS=<folder> the window is also written there as a PNG.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "analysis/forms/plane_frame_forms.h"
#include "app/run_panel.h"
#include "host/process.h"
#include "qt_suite.h"
#include "ui/qt/render.h"
#include "ui/types.h"

namespace {

TEST(PlaneParameterFormWindow, ShowsItsControlsAndWritesTheParameters) {
  QtSuite suite;
  host::TempDrive& drive = suite.drive();
  drive.write("C:\\KVT\\CUUD.DAT", "");

  auto& f = ui::forms().get<kvt::conti2dfrm>();
  f.Show();
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* window = backend().windowOf(f);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(),
            "Input Data For 2D Frame/2D Truss/Conti. Beam or Slab/Folded Plates");
  for (ui::Control* c : f.controls()) {
    if (c->kind() == ui::ControlKind::Line) continue;
    QWidget* w = backend().widgetOf(*c);
    ASSERT_NE(w, nullptr) << c->fullName();
    EXPECT_TRUE(w->isVisible()) << c->fullName();
    EXPECT_EQ(w->x(), static_cast<int>(c->left() / ui::kTwipsPerPixel + 0.5)) << c->fullName();
    EXPECT_EQ(w->y(), static_cast<int>(c->top() / ui::kTwipsPerPixel + 0.5)) << c->fullName();
  }
  if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/conti2dfrm.png"));
  }

  f.Text1.setText("25000000");
  f.Option3.userClick();
  f.Text2.setText("1.5");
  f.Text2.userKey(ui::vbKeyReturn, 0, '\r');
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.Text3.hasFocus());
  f.Command1.userClick();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(drive.read("C:\\KVT\\CONTI2D.CVL"), "0\r\n25000000\r\n2\r\n1.5\r\n0\r\n");
}

// The run panel in real windows: Run Input starts the real PREP2DF, Run Analysis shows the
// parameter form modally and then starts the real FRAME2D, whose report lists the results.
TEST(PlaneFrameRoadWindow, RunPanelPreparesAsksAndAnalyses) {
  QtSuite suite;
  host::TempDrive& drive = suite.drive();
  drive.write("C:\\KVT\\TINPUT2.DAT",
              "2\r\n1,3,1,0,4,.3,.5\r\n2,1,2,6,0,.3,.5\r\n3,4,2,0,4,.3,.5\r\n"
              "0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0\r\n");
  drive.write("C:\\KVT\\COOD.DAT", "3,0,0,0\r\n4,0,0,0\r\n-1,0,0,0\r\n");
  drive.write("C:\\KVT\\TINPUT2.LOD", "0,0\r\n1,20\r\n0,0\r\n0,0\r\n0,0\r\n");
  drive.write("C:\\KVT\\CUUD.DAT", "");
  for (const char* engine : {"PREP2DF.EXE", "FRAME2D.EXE"})
    std::filesystem::copy_file(std::filesystem::path(KVT_ENGINES_DIR) / engine,
                               drive.real(std::string("C:\\KVT\\") + engine));

  auto& panel = ui::forms().get<kvt::frm2Dframe>();
  panel.Show();
  panel.runinputcmd.userClick();
  host::waitForStartedPrograms();
  EXPECT_EQ(drive.read("C:\\KVT\\CUUD.DAT"), "4\r\n");  // the highest joint, a support

  bool shownModally = false;
  QTimer::singleShot(0, [&] {
    auto& f = ui::forms().get<kvt::conti2dfrm>();
    shownModally = f.visible() && backend().windowOf(f) != nullptr;
    f.Text1.setText("20000000");
    f.Option3.userClick();
    f.Text2.setText("1");
    f.Text2.userKey(ui::vbKeyReturn, 0, '\r');
    f.Command1.userClick();
  });
  panel.runappcmd.userClick();
  host::waitForStartedPrograms();
  EXPECT_TRUE(shownModally);
  EXPECT_EQ(drive.read("C:\\KVT\\CONTI2D.CVL"), "4\r\n20000000\r\n2\r\n1\r\n0\r\n");
  const std::string report = drive.read("C:\\KVT\\APK12.DOC");
  EXPECT_NE(report.find("FINAL RESULTS"), std::string::npos);
  EXPECT_NE(report.find("  @ JOINT NO:-      2"), std::string::npos);
  EXPECT_TRUE(panel.outputcmd.enabled());
  panel.Unload();
}

}  // namespace
