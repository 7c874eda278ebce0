// The Qt backend the window benchmarks share: one for the process, offscreen unless
// QT_QPA_PLATFORM says otherwise.
#pragma once

#include <cstdlib>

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
