// The whole space-frame run (read, solve, member loads, end forces, report and result files) on
// regular building frames: bays x bays in plan, storeys high, fixed at the base.
#include <benchmark/benchmark.h>

#include "../tests/analysis/space_fixture.h"
#include "analysis/space_frame.h"

namespace {

// Joint (i, j) of storey s (from 1), numbered storey by storey; 0 for the base.
kvt::testing::SpaceFrame buildingFrame(int bays, int storeys) {
  const int line = bays + 1;
  auto joint = [&](int i, int j, int s) { return s == 0 ? 0 : (s - 1) * line * line + j * line + i + 1; };
  kvt::testing::SpaceFrame f;
  f.freeJoints = line * line * storeys;
  f.factorLines = "1";
  for (int s = 1; s <= storeys; ++s)
    for (int j = 0; j < line; ++j)
      for (int i = 0; i < line; ++i) {
        auto& column = f.add(joint(i, j, s - 1), joint(i, j, s), {0, 0, 3.2});
        column.area = 0.16, column.inertia1 = column.inertia2 = 2.1e-3, column.torsion = 3.6e-3;
        if (i == 0) column.loads[23] = 5 * s;  // wind on the windward face
        for (auto [di, dj, proj] : {std::tuple{1, 0, Eigen::Vector3d(4, 0, 0)},
                                    std::tuple{0, 1, Eigen::Vector3d(0, 5, 0)}}) {
          if (i + di >= line || j + dj >= line) continue;
          auto& beam = f.add(joint(i, j, s), joint(i + di, j + dj, s), proj);
          beam.area = 0.138, beam.inertia1 = 2.9e-3, beam.inertia2 = 1.1e-3, beam.torsion = 1.8e-3;
          beam.loads[1] = 18;
        }
      }
  return f;
}

void BM_SpaceFrameRun(benchmark::State& state) {
  host::TempDrive drive;
  const kvt::testing::SpaceFrame frame = buildingFrame(static_cast<int>(state.range(0)),
                                                       static_cast<int>(state.range(1)));
  frame.write(drive);
  for (auto _ : state) {
    auto outcome = kvt::analysis::runSpaceFrame();
    if (outcome.status != kvt::analysis::RunEnd::Completed) state.SkipWithError("run failed");
  }
  state.counters["members"] = static_cast<double>(frame.members.size());
  state.counters["freedoms"] = 6.0 * frame.freeJoints;
}
// 2 x 2 bays, 3 storeys: 63 members; 5 x 5 bays, 10 storeys: 960 members, 2,160 freedoms.
BENCHMARK(BM_SpaceFrameRun)->Args({2, 3})->Args({5, 10})->Unit(benchmark::kMillisecond);

}  // namespace
