// The whole space-frame run (read, solve, member loads, end forces, report and result files) on
// regular building frames: bays x bays in plan, storeys high, fixed at the base.
#include <benchmark/benchmark.h>

#include "../tests/analysis/space_fixture.h"
#include "analysis/linear_range.h"
#include "analysis/solver.h"
#include "analysis/space_frame.h"

namespace {

// A regular building frame: baysX bays of 5 m along x by baysY bays of 6 m along y in plan,
// storeys of 3.2 m, fixed at the base. Every beam carries a UDL of 18 kN/m; the joints of the
// windward faces carry lateral loads growing with height. Joint (i, j) of storey s (from 1) is
// numbered storey by storey; 0 is the base.
kvt::testing::SpaceFrame buildingFrame(int baysX, int baysY, int storeys) {
  const int lineX = baysX + 1, lineY = baysY + 1;
  auto joint = [&](int i, int j, int s) {
    return s == 0 ? 0 : (s - 1) * lineX * lineY + j * lineX + i + 1;
  };
  kvt::testing::SpaceFrame f;
  f.freeJoints = lineX * lineY * storeys;
  f.factorLines = "1";
  for (int s = 1; s <= storeys; ++s)
    for (int j = 0; j < lineY; ++j)
      for (int i = 0; i < lineX; ++i) {
        auto& column = f.add(joint(i, j, s - 1), joint(i, j, s), {0, 0, 3.2});
        column.area = 0.16, column.inertia1 = column.inertia2 = 2.1e-3, column.torsion = 3.6e-3;
        if (i == 0) column.loads[26] = 5.0 * s;  // at its top joint, along x
        if (j == 0) column.loads[27] = 4.0 * s;  // along y
        for (auto [di, dj, proj] : {std::tuple{1, 0, Eigen::Vector3d(5, 0, 0)},
                                    std::tuple{0, 1, Eigen::Vector3d(0, 6, 0)}}) {
          if (i + di >= lineX || j + dj >= lineY) continue;
          auto& beam = f.add(joint(i, j, s), joint(i + di, j + dj, s), proj);
          beam.area = 0.138, beam.inertia1 = 2.9e-3, beam.inertia2 = 1.1e-3, beam.torsion = 1.8e-3;
          beam.loads[1] = 18;
        }
      }
  return f;
}

void BM_SpaceFrameRun(benchmark::State& state) {
  host::TempDrive drive;
  const kvt::testing::SpaceFrame frame = buildingFrame(
      static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
      static_cast<int>(state.range(2)));
  frame.write(drive);
  for (auto _ : state) {
    auto outcome = kvt::analysis::runSpaceFrame();
    if (outcome.status != kvt::analysis::RunEnd::Completed) state.SkipWithError("run failed");
  }
  state.counters["members"] = static_cast<double>(frame.members.size());
  state.counters["freedoms"] = 6.0 * frame.freeJoints;
}
// The frame's stiffness factorised and solved for its loads, as FRAME3D solves it.
struct SolvedFrame {
  kvt::analysis::SymmetricSolver k;
  Eigen::VectorXd displacements;
  std::vector<bool> rotation;
  std::vector<kvt::analysis::MemberPlace> places;
};
SolvedFrame solvedFrame(const kvt::testing::SpaceFrame& frame) {
  const int dofs = 6 * frame.freeJoints;
  SolvedFrame s{kvt::analysis::SymmetricSolver(dofs), Eigen::VectorXd::Zero(dofs), {}, {}};
  Eigen::VectorXd loads = Eigen::VectorXd::Zero(dofs);
  for (const auto& m : frame.members) {
    kvt::analysis::SpaceMemberRecord r;
    auto dof = [&](int joint, int k) { return joint == 0 ? dofs + 1 : 6 * joint - 6 + k; };
    for (int k = 0; k < 3; ++k) {
      r.dofNumbers[k] = dof(m.jointI, k + 1), r.dofNumbers[3 + k] = dof(m.jointT, k + 1);
      r.dofNumbers[6 + k] = dof(m.jointI, k + 4), r.dofNumbers[9 + k] = dof(m.jointT, k + 4);
    }
    r.projX = m.proj.x(), r.projY = m.proj.y(), r.projZ = m.proj.z();
    r.area = m.area, r.inertia1 = m.inertia1, r.inertia2 = m.inertia2, r.torsionConstant = m.torsion;
    const auto& d = r.dofNumbers;
    s.places.push_back({{d[0], d[1], d[2], d[6], d[7], d[8]},
                        {d[3], d[4], d[5], d[9], d[10], d[11]},
                        {r.projX, r.projY, r.projZ}});
    const auto k = kvt::analysis::spaceMemberStiffness(r, kvt::analysis::spaceMemberAxes(r), 2e7, 8e6);
    for (int p = 0; p < 12; ++p)
      for (int q = 0; q < 12; ++q) s.k.add(r.dofNumbers[p] - 1, r.dofNumbers[q] - 1, k(p, q));
    // The joint loads along X and Y at the member's top, and 18 kN/m on a beam as its end shears.
    for (int a = 0; a < 3; ++a)
      if (m.jointT != 0) loads(6 * m.jointT - 3 + a) += m.loads[26 + a];
    if (m.loads[1] != 0)
      for (int joint : {m.jointI, m.jointT})
        if (joint != 0) loads(6 * joint - 1) -= m.loads[1] * m.proj.norm() / 2;
  }
  if (!s.k.factorize()) return s;
  s.displacements = s.k.solve(loads);
  s.rotation.resize(static_cast<std::size_t>(dofs));
  for (int n = 0; n < dofs; ++n) s.rotation[static_cast<std::size_t>(n)] = n % 6 < 3;
  return s;
}

// What a space run asks of its factor and solution beside solving it, as
// BM_PlaneStabilityDecision; its rotations are the first three freedoms of each joint.
void BM_SpaceStabilityDecision(benchmark::State& state) {
  SolvedFrame s = solvedFrame(buildingFrame(static_cast<int>(state.range(0)),
                                            static_cast<int>(state.range(1)),
                                            static_cast<int>(state.range(2))));
  if (s.k.unstable()) state.SkipWithError("unstable");
  const int dofs = s.k.size();
  for (auto _ : state) {
    std::vector<bool> rotation(static_cast<std::size_t>(dofs));
    for (int n = 0; n < dofs; ++n) rotation[static_cast<std::size_t>(n)] = n % 6 < 3;
    const kvt::analysis::LinearMeaning meaning(
        s.displacements, rotation,
        kvt::analysis::linearRangeOf(kvt::analysis::greatestExtent(s.places, dofs)));
    benchmark::DoNotOptimize(meaning.holds());
    benchmark::DoNotOptimize(kvt::analysis::roundOffMechanism(s.k, s.places, dofs));
  }
  state.counters["freedoms"] = dofs;
}

BENCHMARK(BM_SpaceStabilityDecision)->Args({5, 8, 10})->Unit(benchmark::kMicrosecond);

// {bays along x, bays along y, storeys}: 2 x 2 bays, 3 storeys: 63 members; 5 x 8 bays,
// 10 storeys: 1,470 members, 3,240 freedoms; 10 x 9 bays, 20 storeys: 6,180 members, 13,200
// freedoms; 10 x 10 bays, 45 storeys: 15,345 members, 32,670 freedoms (5,445 free joints, near
// the largest frame the space analysis takes).
BENCHMARK(BM_SpaceFrameRun)
    ->Args({2, 2, 3})
    ->Args({5, 8, 10})
    ->Args({10, 9, 20})
    ->Args({10, 10, 45})
    ->Unit(benchmark::kMillisecond);

}  // namespace
