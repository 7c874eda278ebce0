// The space-frame run form in a real (offscreen) window: it runs while it loads and then rests
// with its two buttons. With KVT_SCREENSHOTS=<folder> the window is also written there as a PNG.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "analysis/forms/space_frame_form.h"
#include "qt_suite.h"
#include "ui/qt/render.h"

namespace {

TEST(SpaceFrameFormWindow, RunsAndShowsItsTwoButtons) {
  QtSuite suite;
  host::TempDrive& drive = suite.drive();
  // A cantilever 4 m along X from a support, pushed down at its free end by 10 kN.
  drive.write("C:\\KVT\\INPUT4.DOC",
              "1,7,7,7,1,2,3,7,7,7,4,5,6,4,0,0,.06,.0002,.0005,.0003\r\n"
              "1,7,7,7,1,2,3,7,7,7,4,5,6,4,0,0,.06,.0002,.0005,.0003\r\n"
              "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,-10\r\n"
              "0,0,0,0\r\n0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  drive.write("C:\\KVT\\APM11.CVL", "1\r\n");
  drive.write("C:\\KVT\\APM12.CVL", "1\r\n");
  drive.write("C:\\KVT\\APM13.CVL", "20000000,8000000\r\n3\r\n");

  auto& f = ui::forms().get<kvt::SPACEFRAMEFRM>();
  f.Show();
  backend().flush();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.lastRun().status, kvt::analysis::RunEnd::Completed);
  EXPECT_NE(drive.read("C:\\KVT\\APM1.DOC").find("BENDING MOMENT 1=           -40.00"),
            std::string::npos);
  QWidget* window = backend().windowOf(f);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "RUN 3D ANALYSIS");
  for (ui::Control* c : {static_cast<ui::Control*>(&f.Command1), static_cast<ui::Control*>(&f.Command2)}) {
    QWidget* w = backend().widgetOf(*c);
    ASSERT_NE(w, nullptr) << c->fullName();
    EXPECT_TRUE(w->isVisible()) << c->fullName();
    EXPECT_EQ(w->x(), static_cast<int>(c->left() / ui::kTwipsPerPixel + 0.5)) << c->fullName();
  }
  if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/SPACEFRAMEFRM.png"));
  }
}

}  // namespace
