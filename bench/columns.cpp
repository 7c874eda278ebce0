// The column pages where time shows: the interaction diagram's read-out, which clears and
// redraws the whole plot on every mouse move over the page, and the equivalent section's
// search in steps of 0.0001 mm.
#include <benchmark/benchmark.h>

#include <cmath>

#include "design/columns/diagram_page.h"
#include "design/columns/equivalent_section.h"
#include "ui/headless/session.h"

namespace {

// One read-out move over a curve of state.range(0) rows.
void BM_DiagramReadOut(benchmark::State& state) {
  ui::headless::Session session;
  auto& f = session.form<kvt::DRAWINTERACTIONDIAGRAMFRM>("DRAWINTERACTIONDIAGRAMFRM");
  f.Show();
  f.width = 300;
  f.depth = 500;
  f.fck = 20;
  const int rows = static_cast<int>(state.range(0));
  for (int i = 0; i < rows; ++i) {
    double t = static_cast<double>(i) / rows;
    f.rows.push_back({75 + 25.0 * i, -1000 + 4000 * t, 300 * std::sin(3.14159 * t), 0});
  }
  f.plottedRows = rows;
  f.readOut = true;
  float x = 900;
  for (auto _ : state) {
    f.Form_MouseMove(0, 0, x, 5000);
    x = x > 10000 ? 900 : x + 15;
    benchmark::DoNotOptimize(f.displayList().size());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiagramReadOut)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The longest search the window allows: D 2000 mm with an Iyy that no depth reaches, so every
// one of the 20.5 million trials runs.
void BM_EquivalentSectionSearch(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(kvt::columns::searchEquivalentRectangle(2000, 0, 0));
  state.SetItemsProcessed(state.iterations() * 20500000);
}
BENCHMARK(BM_EquivalentSectionSearch)->Unit(benchmark::kMillisecond);

}  // namespace
