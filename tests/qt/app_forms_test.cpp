// The suite's shell forms in real (offscreen) windows: every control has its widget at its
// place. With KVT_SCREENSHOTS=<folder> each window is also written there as a PNG.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "suite/register.h"
#include "app/shared_state.h"
#include "host/temp_drive.h"
#include "qt_fixture.h"
#include "ui/application.h"
#include "ui/qt/render.h"

namespace {

class AppForms : public ::testing::Test {
 protected:
  void SetUp() override {
    backend();
    ui::app().reset();
    ui::app().setBackend(&backend());
    std::filesystem::copy_file(std::filesystem::path(KVT_ASSETS_DIR) / "logo.ico",
                               drive_.programFolder() / "logo.ico");
    ui::app().info().path = drive_.programFolder().string();
    drive_.makeFolder("C:\\KVT");
    kvt::resetShared();
    kvt::registerForms();
  }
  void TearDown() override {
    ui::app().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Shows the form and checks that every visible control has a widget at its place.
  ui::Form& showAndCheck(const std::string& name) {
    ui::Form& f = *ui::forms().find(name);
    f.Show();
    backend().flush();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.loaded()) << name;
    QWidget* window = backend().windowOf(f);
    EXPECT_NE(window, nullptr) << name;
    for (ui::Control* c : f.controls()) {
      if (!c->effectivelyVisible() || c->kind() == ui::ControlKind::Timer ||
          c->kind() == ui::ControlKind::Menu || c->kind() == ui::ControlKind::Line ||
          c->kind() == ui::ControlKind::CommonDialog || c->kind() == ui::ControlKind::ImageList)
        continue;
      QWidget* w = backend().widgetOf(*c);
      if (!w) {
        ADD_FAILURE() << name << ": no widget for " << c->fullName();
        continue;
      }
      if (c->kind() == ui::ControlKind::Toolbar || c->kind() == ui::ControlKind::StatusBar)
        continue;  // they run along an edge of the window
      EXPECT_EQ(w->x(), static_cast<int>(c->left() / ui::kTwipsPerPixel + 0.5))
          << name << " " << c->fullName();
      EXPECT_EQ(w->y(), static_cast<int>(c->top() / ui::kTwipsPerPixel + 0.5))
          << name << " " << c->fullName();
      EXPECT_TRUE(w->isVisible()) << name << " " << c->fullName();
    }
    if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
      EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/" + name + ".png"));
    }
    return f;
  }

  host::TempDrive drive_;
};

TEST_F(AppForms, TheShellFormsShowEveryControlAtItsPlace) {
  for (const char* name : {"Startupfrm", "flashform", "mainfrm", "mainanalysisfrm", "ProgramList",
                           "frm2Dframe", "excelfrm", "flowfrm", "detailfrm"})
    showAndCheck(name);
}

TEST_F(AppForms, TheStartUpWindowHasItsCaptionAndSize) {
  ui::Form& f = showAndCheck("Startupfrm");
  QWidget* window = backend().windowOf(f);
  EXPECT_EQ(window->windowTitle().toStdString(),
            "KVT Program (solutions for simple civil engg. problems) ");
  QWidget* client = backend().clientOf(f);
  EXPECT_EQ(client->width(), 7170 / 15);
  EXPECT_EQ(client->height(), 5460 / 15);
}

}  // namespace
