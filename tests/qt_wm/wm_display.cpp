#include "qt_wm/wm_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace wm {

namespace {

std::string whyNot;  // why the tests cannot run, if they cannot
pid_t xServer = 0, windowManager = 0;
std::string self;

}  // namespace

const std::string& noWindowManager() { return whyNot; }
const std::string& selfPath() { return self; }


std::optional<std::string> onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path p = std::filesystem::path(dirs.substr(at, end - at)) / program;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
    at = end + 1;
  }
  return std::nullopt;
}

pid_t spawn(std::vector<std::string> args, int keepFd) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (int fd = 3; fd < 256; ++fd)
    if (fd != keepFd) ::close(fd);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// ---- the X server seen as the window manager sees it ------------------------------------------

xcb_connection_t* x() {
  static xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  return c;
}

xcb_window_t rootWindow() {
  return xcb_setup_roots_iterator(xcb_get_setup(x())).data->root;
}

xcb_atom_t atom(const char* name) {
  auto* r = xcb_intern_atom_reply(x(), xcb_intern_atom(x(), 0, std::strlen(name), name), nullptr);
  xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return a;
}

std::vector<xcb_window_t> windowsProperty(xcb_window_t w, xcb_atom_t property) {
  std::vector<xcb_window_t> out;
  auto* r = xcb_get_property_reply(
      x(), xcb_get_property(x(), 0, w, property, XCB_ATOM_WINDOW, 0, 4096), nullptr);
  if (r && r->format == 32) {
    auto* v = static_cast<xcb_window_t*>(xcb_get_property_value(r));
    out.assign(v, v + xcb_get_property_value_length(r) / 4);
  }
  std::free(r);
  return out;
}

// The managed windows, bottom to top.
std::vector<xcb_window_t> stacking() {
  static xcb_atom_t list = atom("_NET_CLIENT_LIST_STACKING");
  return windowsProperty(rootWindow(), list);
}

xcb_window_t transientFor(xcb_window_t w) {
  auto v = windowsProperty(w, XCB_ATOM_WM_TRANSIENT_FOR);
  return v.empty() ? xcb_window_t{XCB_WINDOW_NONE} : v.front();
}

bool windowManagerRunning() {
  static xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
  return !windowsProperty(rootWindow(), check).empty();
}

bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    if (QCoreApplication::instance())
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    else
      ::usleep(20000);
  }
  return done();
}

// Starts Xvfb (a display number of its own choosing) and openbox on it.
std::string startDisplay() {
  auto xvfb = onPath("Xvfb");
  auto openbox = onPath("openbox");
  if (!xvfb || !openbox) return "needs Xvfb and openbox (scripts/bootstrap.sh installs them)";
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  xServer = spawn({*xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1366x768x24",
                   "-nolisten", "tcp", "-noreset"},
                  fds[1]);
  ::close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (::poll(&p, 1, 10000) > 0) {
    char ch;
    if (::read(fds[0], &ch, 1) != 1 || ch == '\n') break;
    number += ch;
  }
  ::close(fds[0]);
  if (number.empty()) return "Xvfb did not start";
  ::setenv("DISPLAY", (":" + number).c_str(), 1);
  if (xcb_connection_has_error(x())) return "no connection to Xvfb";
  windowManager = spawn({*openbox, "--sm-disable"});
  if (!waitFor(windowManagerRunning)) return "openbox did not start";
  // It names itself before it manages windows, and a window mapped as it starts can be missed:
  // it is ready once it has taken a window mapped after.
  bool managing = false;
  for (int tries = 0; tries < 20 && !managing; ++tries) {
    pid_t probe = spawn({self, "--other-window"});
    managing = waitFor([] { return !stacking().empty(); }, 1000);
    ::kill(probe, SIGTERM);
    ::waitpid(probe, nullptr, 0);
  }
  if (!managing || !waitFor([] { return stacking().empty(); })) return "openbox manages no window";
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  return {};
}

void stopDisplay() {
  for (pid_t pid : {windowManager, xServer})
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
}

// A second program's window: a bare X client that maps a window and stays until it is ended.
int otherProgram() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_window_t w = xcb_generate_id(c);
  uint32_t values[] = {screen->white_pixel};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 900, 600, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
  const char title[] = "another program";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      sizeof title - 1, title);
  xcb_map_window(c, w);
  xcb_flush(c);
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) std::free(e);
  return 0;
}


}  // namespace wm

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--other-window") return wm::otherProgram();
  wm::self = std::filesystem::canonical("/proc/self/exe").string();
  testing::InitGoogleTest(&argc, argv);
  if (!GTEST_FLAG_GET(list_tests)) wm::whyNot = wm::startDisplay();
  const int failed = RUN_ALL_TESTS();
  // The display goes with this program; Qt's connection to it is not closed first.
  std::fflush(nullptr);
  wm::stopDisplay();
  ::_exit(failed);
}

