// The suite in real (offscreen) windows with a drive of its own: the program icon in its program
// folder, a fresh shared state and every form registered; the windows go again at the end.
#pragma once

#include <QCoreApplication>
#include <filesystem>

#include "app/shared_state.h"
#include "host/temp_drive.h"
#include "qt_fixture.h"
#include "suite/register.h"
#include "ui/application.h"

class QtSuite {
 public:
  QtSuite() {
    backend();
    ui::app().reset();
    ui::app().setBackend(&backend());
    std::filesystem::copy_file(std::filesystem::path(KVT_ASSETS_DIR) / "logo.ico",
                               drive_.programFolder() / "logo.ico");
    ui::app().info().path = drive_.programFolder().string();
    kvt::resetShared();
    kvt::registerForms();
  }
  ~QtSuite() {
    ui::app().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QtSuite(const QtSuite&) = delete;
  QtSuite& operator=(const QtSuite&) = delete;

  host::TempDrive& drive() { return drive_; }

 private:
  host::TempDrive drive_;
};
