// The Qt backend the window benchmarks share: one for the process, offscreen unless
// QT_QPA_PLATFORM says otherwise.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "host/temp_drive.h"
#include "ui/application.h"
#include "ui/qt/qt_backend.h"

inline ui::qt::Backend& qtBackend() {
  static ui::qt::Backend* instance = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "kvt_bench";
    static char* argv[] = {name, nullptr};
    return new ui::qt::Backend(argc, argv);  // lives as long as the process
  }();
  return *instance;
}

// The suite's windows on `drive` through the Qt backend, every message box answered with its
// first button as soon as it is up; the backend is let go again at the end of the benchmark.
class QtWindows {
 public:
  explicit QtWindows(host::TempDrive& drive) : qt_(qtBackend()) {
    ui::app().reset();
    ui::app().setBackend(&qt_);
    std::filesystem::copy_file(std::filesystem::path(KVT_ASSETS_DIR) / "logo.ico",
                               drive.programFolder() / "logo.ico");
    ui::app().info().path = drive.programFolder().string();
    QObject::connect(&answer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->buttons().front()->click();
    });
    answer_.start(0);
  }
  ~QtWindows() {
    answer_.stop();
    ui::app().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::app().setBackend(nullptr);
  }
  QtWindows(const QtWindows&) = delete;
  QtWindows& operator=(const QtWindows&) = delete;
  // Everything shown and painted.
  void settle() {
    qt_.flush();
    QCoreApplication::processEvents();
  }

 private:
  ui::qt::Backend& qt_;
  QTimer answer_;
};
