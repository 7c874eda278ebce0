// The whole suite in real (offscreen) Qt windows: a drive and a program folder of the test's
// own, every form registered, and a check that a form shows each control at its place. With
// KVT_SCREENSHOTS=<folder> each window checked is also written there as a PNG.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "qt_suite.h"
#include "ui/application.h"
#include "ui/qt/render.h"

class SuiteWindows : public ::testing::Test {
 protected:
  SuiteWindows() { drive_.makeFolder("C:\\KVT"); }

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

  QtSuite suite_;
  host::TempDrive& drive_ = suite_.drive();
};
