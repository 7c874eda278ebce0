// The one Qt backend of the test process, in offscreen windows unless a display is chosen.
#pragma once

#include <cstdlib>

#include "ui/qt/qt_backend.h"

inline ui::qt::Backend& backend() {
  static ui::qt::Backend* instance = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "qt_smoke_tests";
    static char* argv[] = {name, nullptr};
    return new ui::qt::Backend(argc, argv);  // lives as long as the process
  }();
  return *instance;
}
