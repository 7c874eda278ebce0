// The scripted forms driver on a script of the size a form's acceptance script has: a form
// shown, ten values typed, twenty properties printed and the form closed. The suite's set-up
// is done once, outside the timing, as the driver does it once per run.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/shared_state.h"
#include "driver.h"
#include "host/temp_drive.h"
#include "suite/register.h"
#include "ui/application.h"

namespace {

std::string script() {
  std::string s = "show conti2dfrm\n";
  const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text6", "Text7"};
  for (int i = 0; i < 10; ++i)
    s += std::string("type conti2dfrm.") + boxes[i % 6] + " " + std::to_string(i + 1) + ".5\n";
  for (int i = 0; i < 20; ++i) s += std::string("print conti2dfrm.") + boxes[i % 6] + ".Text\n";
  return s + "close conti2dfrm\n";
}

void BM_DriveScript(benchmark::State& state) {
  host::TempDrive drive;
  drive.makeFolder("C:\\KVT");
  std::ostringstream out;
  kvt::drive::Driver driver(out);
  ui::app().setBackend(&driver);
  ui::app().info().path = drive.programFolder().string();
  kvt::resetShared();
  kvt::registerForms();
  const std::string text = script();
  for (auto _ : state) {
    std::istringstream in(text);
    out.str({});
    benchmark::DoNotOptimize(driver.run(in));
  }
  ui::app().reset();
  ui::app().setBackend(nullptr);
}
BENCHMARK(BM_DriveScript)->Unit(benchmark::kMicrosecond);

}  // namespace
