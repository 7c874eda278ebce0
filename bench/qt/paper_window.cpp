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
#include "qt_bench.h"

namespace {

void BM_PaperOpenWindow(benchmark::State& state) {
  host::TempDrive drive;
  // The instruction the paper shows as it opens is answered as soon as it is up.
  QtWindows windows(drive);
  for (auto _ : state) {
    if (!ui::app().forms().isBuilt("EXAMPLEFRM"))
      ui::app().forms().add<kvt::EXAMPLEFRM>("EXAMPLEFRM");
    ui::Form& paper = *ui::app().forms().find("EXAMPLEFRM");
    paper.Show();
    windows.settle();  // shown and painted
    state.PauseTiming();
    paper.Unload();
    ui::app().forms().clearInstances();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PaperOpenWindow)->Unit(benchmark::kMillisecond);

// A form in a real window with 301 short lines drawn for each of `members` members, as the
// whole-frame diagram draws them, and painted once: what the window system adds to each line.
class LinesForm : public ui::Form {
 public:
  LinesForm() : ui::Form("linesfrm") {
    setClientSize(12000, 9000);
    setStartUpPosition(ui::StartUpPosition::Manual);
    setAutoRedraw(true);
  }
};

void BM_LinesInWindow(benchmark::State& state) {
  ui::qt::Backend& qt = qtBackend();
  ui::app().reset();
  ui::app().setBackend(&qt);
  ui::app().forms().add<LinesForm>("linesfrm");
  ui::Form& f = *ui::app().forms().find("linesfrm");
  f.Show();
  QCoreApplication::processEvents();
  const int members = static_cast<int>(state.range(0));
  auto draw = [&] {
    f.Cls();
    for (int m = 0; m < members; ++m) {
      const double x = 200 + 160.0 * (m % 40), y = 1200 + 240.0 * (m / 40 % 25);
      for (int j = 0; j < 301; ++j)
        f.Line(x + j * 0.5, y - j * 0.3, x + j * 0.5 + 0.5, y - j * 0.3 - 0.3);
    }
    QCoreApplication::processEvents();  // painted
  };
  draw();  // the first drawing makes room for the list
  for (auto _ : state) draw();
  state.SetItemsProcessed(state.iterations() * members);
  ui::app().reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ui::app().setBackend(nullptr);
}
BENCHMARK(BM_LinesInWindow)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
