// KVT: the suite in real windows. Loads the start-up form as the platform's program did; the
// process ends when its last window closes.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "app/engine_install.h"
#include "host/drive.h"
#include "host/process.h"
#include "suite/register.h"
#include "ui/application.h"
#include "ui/qt/qt_backend.h"
#include "viewer/command_line.h"
#include "viewer/single_instance.h"

namespace {

// Runs `then` once, from the event loop, after the first window has been painted (after the
// whole paint pass): the user sees the suite before anything that can wait is done.
class AfterFirstPaint : public QObject {
 public:
  explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (then_ && event->type() == QEvent::Paint && object->isWidgetType()) {
      QTimer::singleShot(0, qApp, std::move(then_));
      then_ = nullptr;
      qApp->removeEventFilter(this);
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

// KVT_FIRST_PAINT=1 writes, on standard error, the wall-clock time at which the first window
// has been painted, for measuring the start-up; =exit also ends the program there.
void reportFirstPaint() {
  const char* setting = std::getenv("KVT_FIRST_PAINT");
  if (!setting) return;
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::fprintf(stderr, "kvt: first paint at %lld.%09ld\n", static_cast<long long>(now.tv_sec),
               now.tv_nsec);
  if (std::string(setting) == "exit") std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  host::Drive::configure(argc, argv);
  ui::qt::Backend backend(argc, argv);

  ui::AppInfo& info = ui::app().info();
  info.path = host::programFolder();
  info.exeName = host::exeName();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--drive-c") {
      ++i;  // the drive option is the suite's own, not part of the command line
      continue;
    }
    if (arg.rfind("--drive-c=", 0) == 0) continue;
    if (!info.command.empty()) info.command += ' ';
    info.command += arg;
  }

  // A file for the viewer goes to the kvt whose viewer is open on this drive, if there is one.
  std::string file = kvt::parseViewerCommand(info.command, info.path).fileName;
  if (!file.empty() && kvt::ViewerInstance::handOver(file)) return 0;

  kvt::registerForms();
  // The engines belong in the working folder, which the start-up form makes on the first run.
  // Copying them takes a moment on a new drive: it follows the first paint (an engine started
  // before then installs them itself).
  AfterFirstPaint afterPaint([] {
    reportFirstPaint();
    kvt::installEngines();
  });
  ui::forms().find("Startupfrm")->Show();
  return backend.run();
}
