// The drawing paper opened in a real (offscreen) Qt window: what the user waits for between the
// click and the paper on the screen, its instruction answered at once.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "frame3d/drawing_paper.h"
#include "host/temp_drive.h"
#include "ui/application.h"
#include "ui/qt/qt_backend.h"

namespace {

ui::qt::Backend& qtBackend() {
  static ui::qt::Backend* instance = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "kvt_bench";
    static char* argv[] = {name, nullptr};
    return new ui::qt::Backend(argc, argv);  // lives as long as the process
  }();
  return *instance;
}

void BM_PaperOpenWindow(benchmark::State& state) {
  host::TempDrive drive;
  ui::qt::Backend& qt = qtBackend();
  ui::app().reset();
  ui::app().setBackend(&qt);
  std::filesystem::copy_file(std::filesystem::path(KVT_ASSETS_DIR) / "logo.ico",
                             drive.programFolder() / "logo.ico");
  ui::app().info().path = drive.programFolder().string();
  // The instruction the paper shows as it opens, answered as soon as it is up.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->buttons().front()->click();
  });
  answer.start(0);
  for (auto _ : state) {
    if (!ui::app().forms().isBuilt("EXAMPLEFRM"))
      ui::app().forms().add<kvt::EXAMPLEFRM>("EXAMPLEFRM");
    ui::Form& paper = *ui::app().forms().find("EXAMPLEFRM");
    paper.Show();
    qt.flush();
    QCoreApplication::processEvents();  // shown and painted
    state.PauseTiming();
    paper.Unload();
    ui::app().forms().clearInstances();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  ui::app().reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ui::app().setBackend(nullptr);
}
BENCHMARK(BM_PaperOpenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
