// Real windows for the tests of this folder: Xvfb (1366 x 768) with openbox, started by the test
// program for its own run, and what the window manager makes of the windows.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <functional>
#include <string>
#include <vector>

namespace wm {

// Why the tests cannot run (no Xvfb or openbox), empty when they can.
const std::string& noWindowManager();
// This program, which shows a bare window of another program when given --other-window.
const std::string& selfPath();
pid_t spawn(std::vector<std::string> args, int keepFd = -1);

xcb_connection_t* x();
// The managed windows, bottom to top.
std::vector<xcb_window_t> stacking();
xcb_window_t transientFor(xcb_window_t w);

// Runs the event loop until `done` (or `ms` have passed); what `done` says last.
bool waitFor(const std::function<bool()>& done, int ms = 10000);

}  // namespace wm
