// "Replace all" in the output viewer in a real (offscreen) Qt window: a few hundred occurrences
// in a report of 3,000 lines replaced, its closing message answered at once. Each replacement
// used to lay the whole document out again through the window system.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/shared_state.h"
#include "host/temp_drive.h"
#include "qt_bench.h"
#include "suite/register.h"
#include "ui/application.h"
#include "viewer/find_form.h"
#include "viewer/main_form.h"

namespace {

// A report of `lines` lines, `matches` of them naming the beam to be renamed.
std::string report(int lines, int matches) {
  std::string text;
  char line[128];
  for (int n = 0; n < lines; ++n) {
    const bool named = n % (lines / matches) == 0;
    std::snprintf(line, sizeof line, "   MEMBER %5d   %s   END FORCES %10.3f %10.3f  PASS\r\n", n,
                  named ? "B12" : "C07", n * 0.37, n * 1.91);
    text += line;
  }
  return text;
}

void BM_ViewerReplaceAllWindow(benchmark::State& state) {
  host::TempDrive drive;
  // The count of replacements is answered as soon as it is up.
  QtWindows windows(drive);
  kvt::resetShared();
  kvt::registerForms();
  const std::string text = report(3000, static_cast<int>(state.range(0)));
  drive.write(R"(C:\KVT\APK12.DOC)", text);
  kvt::outputRequest().outputSelector = 6;
  auto& viewer = static_cast<kvt::frmMain&>(*ui::forms().find("frmMain"));
  viewer.Show();
  windows.settle();
  viewer.mnuEdit_Replace.userClick();
  auto& find = static_cast<kvt::frmFind&>(*ui::forms().find("frmFind"));
  find.comboSearchString.setText("B12");
  find.comboReplaceString.setText("B12A");
  find.optStartposition[0].setValue(true);
  for (auto _ : state) {
    find.cmdReplaceAll.userClick();
    windows.settle();  // shown and painted
    state.PauseTiming();
    viewer.rtbMain.setText(text);
    windows.settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ViewerReplaceAllWindow)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
