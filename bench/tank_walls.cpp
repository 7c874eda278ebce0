// The plate of a rectangular tank wall: one ratio solved cold (two finite-difference grids), as
// the first run of a tank in a process pays it, from a square wall to the longest one solved.
#include <benchmark/benchmark.h>

#include "design/core/tanks/wall_plate.h"

namespace {

void BM_WallPlateSolve(benchmark::State& state) {
  // A ratio no earlier iteration asked for, so that each one solves.
  double ratio = static_cast<double>(state.range(0));
  for (auto _ : state) {
    ratio += 1e-9;
    benchmark::DoNotOptimize(kvt::design::tanks::fixedBaseWallMomentCoefficient(ratio));
  }
}
BENCHMARK(BM_WallPlateSolve)->Arg(1)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
