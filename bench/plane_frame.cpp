// Plane-frame analysis of regular frames (bays x storeys, fixed bases, 20 kN/m on every beam,
// 10 kN at every storey): the stiffness solution alone, and a whole run from INP.DOC to the
// report and result files. Sizes: 10, 100, 500 and 1,501 members.
#include "analysis/plane_frame.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/temp_drive.h"

namespace {

using kvt::analysis::PlaneMember;

struct Frame {
  int freeDofs = 0;
  std::vector<PlaneMember> members;
  std::vector<bool> isColumn;
};

// Members = storeys x (2 bays + 1).
Frame regularFrame(int bays, int storeys) {
  Frame f;
  const int perLevel = bays + 1, frameJoints = perLevel * storeys;
  f.freeDofs = 3 * frameJoints;
  const int fixed = f.freeDofs + 1;
  auto dofs = [&](int level, int column) {  // level 0 is the base
    if (level == 0) return std::array<int, 3>{fixed, fixed, fixed};
    const int j = (level - 1) * perLevel + column + 1;
    return std::array<int, 3>{3 * j - 2, 3 * j - 1, 3 * j};
  };
  auto add = [&](std::array<int, 3> a, std::array<int, 3> b, double dx, double dy, bool column) {
    PlaneMember m;
    m.number = static_cast<int>(f.members.size()) + 1;
    m.dof = {a[0], a[1], a[2], b[0], b[1], b[2]};
    m.dx = dx, m.dy = dy, m.area = 0.15, m.inertia = 0.003125;
    f.members.push_back(m);
    f.isColumn.push_back(column);
  };
  for (int level = 1; level <= storeys; ++level) {
    for (int c = 0; c <= bays; ++c) add(dofs(level - 1, c), dofs(level, c), 0, 3.2, true);
    for (int c = 0; c < bays; ++c) add(dofs(level, c), dofs(level, c + 1), 5, 0, false);
  }
  return f;
}

Frame frameOf(const benchmark::State& state) {
  return regularFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_PlaneStiffnessSolution(benchmark::State& state) {
  const Frame f = frameOf(state);
  const Eigen::VectorXd loads = Eigen::VectorXd::Ones(f.freeDofs);
  for (auto _ : state) {
    kvt::analysis::SymmetricSolver k(f.freeDofs);
    kvt::analysis::assemblePlaneFrame(k, f.members, 2e7);
    if (!k.factorize()) state.SkipWithError("unstable");
    benchmark::DoNotOptimize(k.solve(loads));
  }
  state.counters["members"] = static_cast<double>(f.members.size());
  state.counters["dofs"] = f.freeDofs;
}

std::string memberLine(const PlaneMember& m) {
  std::ostringstream s;
  s << m.number;
  for (int d : m.dof) s << ',' << d;
  s << ',' << m.dx << ',' << m.dy << ",.15,.003125\r\n";
  return s.str();
}

void BM_PlaneAnalysisRun(benchmark::State& state) {
  const Frame f = frameOf(state);
  host::TempDrive drive;
  std::string inp, p;
  for (const PlaneMember& m : f.members) inp += memberLine(m);
  inp += "0,0,0,0,0,0,0,0,0,0,0\r\n";
  for (std::size_t i = 0; i < f.members.size(); ++i) {
    inp += memberLine(f.members[i]);
    inp += f.isColumn[i] ? "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,10,0\r\n0,300\r\n"
                         : "20,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,300\r\n";
    p += "1,2\r\n";
  }
  inp += "0,0,0,0,0,0,0,0,0,0,0\r\n";
  drive.write("C:\\KVT\\INP.DOC", inp);
  drive.write("C:\\KVT\\P.CVL", p);
  drive.write("C:\\KVT\\CONTI2D.CVL", "1000\r\n20000000\r\n1\r\n");
  for (auto _ : state)
    if (kvt::analysis::runPlaneFrameAnalysis().status != kvt::analysis::PlaneRunOutcome::Completed)
      state.SkipWithError("run failed");
  state.counters["members"] = static_cast<double>(f.members.size());
}

// What a plane run asks of its factor and solution beside solving it: whether a weak pivot holds a
// mechanism, and whether a linear analysis can mean its movements (the frame's extent found from
// its members, every freedom read against the range).
void BM_PlaneStabilityDecision(benchmark::State& state) {
  const Frame f = frameOf(state);
  kvt::analysis::SymmetricSolver k(f.freeDofs);
  kvt::analysis::assemblePlaneFrame(k, f.members, 2e7);
  if (!k.factorize()) state.SkipWithError("unstable");
  const Eigen::VectorXd d = k.solve(Eigen::VectorXd::Ones(f.freeDofs));
  for (auto _ : state) {
    const kvt::analysis::LinearMeaning meaning(
        d, kvt::analysis::planeRotations(f.members, f.freeDofs),
        kvt::analysis::planeLinearRange(f.members, f.freeDofs));
    benchmark::DoNotOptimize(meaning.holds());
    benchmark::DoNotOptimize(kvt::analysis::planeRoundOffMechanism(k, f.members, f.freeDofs));
  }
  state.counters["dofs"] = f.freeDofs;
}

// {bays, storeys}: 10, 100, 500 and 1,501 members.
#define PLANE_SIZES \
  Args({2, 2})->Args({2, 20})->Args({12, 20})->Args({9, 79})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_PlaneStiffnessSolution)->PLANE_SIZES;
BENCHMARK(BM_PlaneAnalysisRun)->PLANE_SIZES;
BENCHMARK(BM_PlaneStabilityDecision)->Args({9, 79})->Unit(benchmark::kMicrosecond);

}  // namespace
