// The preliminary sizing page's graph read-out: every pointer move over the graph clears the page
// and draws the 5999 segments of the load-area curve and two guide lines again.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "host/temp_drive.h"
#include "pages/sizing_form.h"
#include "suite/register.h"
#include "ui/headless/session.h"

namespace {

void BM_SizingReadOut(benchmark::State& state) {
  host::TempDrive drive;
  ui::headless::Session session;
  std::filesystem::copy_file(std::filesystem::path(KVT_ASSETS_DIR) / "logo.ico",
                             drive.programFolder() / "logo.ico");
  ui::app().info().path = drive.programFolder().string();
  kvt::registerForms();
  auto& f = session.form<kvt::pages::BEAMCOLUMNSELECTIONFRM>("BEAMCOLUMNSELECTIONFRM");
  f.Show();
  f.Text1.setText("3");
  f.Text2.setText("3");
  f.Text3.setText("100");
  f.Text4.setText("1");
  f.Text5.setText("415");
  f.Text6.setText("20");
  f.Command3.userClick();
  double y = 3000;
  for (auto _ : state) {
    f.userMouseMove(0, 0, 7320, y);
    y = y < 9000 ? y + 15 : 3000;
    benchmark::DoNotOptimize(f.displayList().size());
  }
}
BENCHMARK(BM_SizingReadOut)->Unit(benchmark::kMillisecond);

}  // namespace
