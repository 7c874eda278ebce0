#include "analysis/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/cholmod_on_demand.h"
#include "analysis/plane_frame.h"

namespace kvt::analysis {
namespace {

// A chain of springs k between freedoms 0..n-1; the first is tied to ground when grounded.
SymmetricSolver springChain(int n, double k, bool grounded) {
  SymmetricSolver s(n);
  if (grounded) s.add(0, 0, k);
  for (int i = 0; i + 1 < n; ++i) {
    s.add(i, i, k);
    s.add(i + 1, i + 1, k);
    s.add(i, i + 1, -k);
    s.add(i + 1, i, -k);
  }
  return s;
}

TEST(SymmetricSolver, SolvesSeveralLoadCasesOfASpringChain) {
  SymmetricSolver s = springChain(4, 100.0, true);
  ASSERT_TRUE(s.factorize());
  Eigen::MatrixXd f = Eigen::MatrixXd::Zero(4, 2);
  f(3, 0) = 10.0;  // pull at the free end: every spring carries 10
  f(1, 1) = -5.0;
  Eigen::MatrixXd x = s.solveAll(f);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(x(i, 0), 0.1 * (i + 1), 1e-12);
  EXPECT_NEAR(x(0, 1), -0.05, 1e-12);
  EXPECT_NEAR(x(3, 1), -0.1, 1e-12);
}

TEST(SymmetricSolver, IgnoresIndicesOutsideTheMatrix) {
  SymmetricSolver s(1);
  s.add(0, 0, 2.0);
  s.add(1, 0, 99.0);  // a restrained freedom numbered past the last
  s.add(1, 1, 99.0);
  ASSERT_TRUE(s.factorize());
  EXPECT_DOUBLE_EQ(s.solve(Eigen::VectorXd::Constant(1, 4.0))(0), 2.0);
}

TEST(SymmetricSolver, ReportsAMechanism) {
  struct Case {
    const char* what;
    SymmetricSolver solver;
    int dof;  // the freedom named, when only one can be
  };
  SymmetricSolver unconnected(3);
  unconnected.add(0, 0, 1.0);
  unconnected.add(2, 2, 1.0);  // freedom 1 has no stiffness at all
  SymmetricSolver nearly = springChain(3, 1e6, false);
  nearly.add(0, 0, 1e-12);  // a ground spring far too weak to hold the chain
  Case cases[] = {{"floating chain", springChain(5, 1e3, false), -1},
                  {"unconnected freedom", std::move(unconnected), 1},
                  {"nearly floating", std::move(nearly), -1}};
  for (Case& c : cases) {
    EXPECT_FALSE(c.solver.factorize()) << c.what;
    EXPECT_TRUE(c.solver.unstable()) << c.what;
    EXPECT_GE(c.solver.unstableDof(), 0) << c.what;
    EXPECT_LT(c.solver.unstableDof(), c.solver.size()) << c.what;
    if (c.dof >= 0) {
      EXPECT_EQ(c.solver.unstableDof(), c.dof) << c.what;
    }
  }
}

// The stiffness of plane members, as a dense matrix of the free freedoms 1..n (the restrained
// number n + 1 falls outside).
Eigen::MatrixXd planeStiffness(const std::vector<PlaneMember>& members, int n, double e) {
  Eigen::MatrixXd k = Eigen::MatrixXd::Zero(n, n);
  for (const PlaneMember& m : members) {
    const PlaneMemberStiffness st = planeMemberStiffness(m, e);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        if (m.dof[i] <= n && m.dof[j] <= n) k(m.dof[i] - 1, m.dof[j] - 1) += st.global(i, j);
  }
  return k;
}

// K given freedom by freedom in the order `order` (new freedom i is old order[i]), each freedom
// in a unit `unit` times the old one (K'(i, j) = K(i, j) · unit(i) · unit(j)).
SymmetricSolver solverOf(const Eigen::MatrixXd& k, const std::vector<int>& order,
                         const std::vector<double>& unit) {
  const int n = static_cast<int>(k.rows());
  SymmetricSolver s(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      s.add(i, j, k(order[i], order[j]) * unit[i] * unit[j]);
  return s;
}

// Four members rigidly joined in a loop on one pin (joint 4, freedom 10 its rotation): it turns
// about the pin. Only the typed projections, which put joint 4 1 mm apart in x and in y by the two
// ways round, hold it: its stiffness scaled to a unit diagonal has a smallest singular value of
// 2.7e-12 of its largest, though no pivot falls below 1e-8 of its diagonal.
std::vector<PlaneMember> loopOnOnePin() {
  return {{1, {7, 8, 9, 1, 2, 3}, 1.294, -.748, .222562, .00347732723483333},
          {2, {1, 2, 3, 10, 11, 11}, -4.238, -4.178, .289562, .00874486892066667},
          {3, {7, 8, 9, 4, 5, 6}, -5.573, 2.533, .353191, .0120932892725833},
          {4, {4, 5, 6, 10, 11, 11}, 2.628, -7.46, .089145, .00059496115875}};
}

// The loop keeps its pivots whatever units its freedoms are in and whatever their order, so the
// factorisation alone does not call it a mechanism; pushed across, its joints turn thousands of
// radians, past anything a linear analysis means, and unloaded it stands still.
TEST(SymmetricSolver, TheLoopOnOnePinKeepsItsPivotsAndTurnsPastTheLinearRange) {
  const Eigen::MatrixXd k = planeStiffness(loopOnOnePin(), 10, 25e6);
  const int n = 10;
  std::vector<int> asGiven(n), reversed(n), shuffled{3, 7, 0, 9, 5, 1, 8, 2, 6, 4};
  std::vector<double> same(n, 1.0), millimetres(n);
  for (int i = 0; i < n; ++i) {
    asGiven[i] = i, reversed[i] = n - 1 - i;
    // Translations in mm and forces in N: a translation's row and column by 1e-3 · 1e-3, a
    // rotation's by 1e3 (kN·m to N·mm is 1e6).
    millimetres[i] = i % 3 == 0 && i != 9 ? 1e3 : 1e-3;
  }
  struct Case {
    const char* what;
    SymmetricSolver solver;
  };
  Case cases[] = {{"as numbered", solverOf(k, asGiven, same)},
                  {"numbered backwards", solverOf(k, reversed, same)},
                  {"numbered in another order", solverOf(k, shuffled, same)},
                  {"in millimetres and newtons", solverOf(k, asGiven, millimetres)},
                  {"E in N/mm2", solverOf(k * 1e-3, asGiven, same)}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.solver.factorize());
  }
  // 10 kN along x at joint 2 (freedom 1); freedoms 0, 3, 6 and 9 turn.
  SymmetricSolver& s = cases[0].solver;
  Eigen::VectorXd f = Eigen::VectorXd::Zero(n);
  f(1) = 10;
  std::vector<bool> rotation(n);
  for (int i = 0; i < n; ++i) rotation[i] = i % 3 == 0;
  const LinearRange range = planeLinearRange(loopOnOnePin(), n);
  const LinearMeaning pushed(s.solve(f), rotation, range);
  EXPECT_FALSE(pushed.holds());
  ASSERT_GE(pushed.turning(), 0);
  EXPECT_TRUE(rotation[pushed.turning()]);
  EXPECT_GT(pushed.turn(), 1000);
  EXPECT_TRUE(LinearMeaning(s.solve(Eigen::VectorXd::Zero(n)), rotation, range).holds());
}

// Frames with a wide spread of stiffness that still stand are solved, to the digits of their
// closed forms.
TEST(SymmetricSolver, StableButBadlyConditionedFramesAreSolved) {
  constexpr double e = 2e7, a = .15, i = .003125;
  // A cantilever of 10 m in 100 members of 0.1 m, fixed at its root, 10 kN across its tip.
  std::vector<PlaneMember> cantilever;
  const int pieces = 100, fixed = 3 * pieces + 1;
  for (int j = 0; j < pieces; ++j)
    cantilever.push_back({j + 1,
                          j == 0 ? std::array<int, 6>{fixed, fixed, fixed, 1, 2, 3}
                                 : std::array<int, 6>{3 * j - 2, 3 * j - 1, 3 * j, 3 * j + 1,
                                                      3 * j + 2, 3 * j + 3},
                          .1, 0, a, i});
  // A single bay of 5 m and 79 storeys of 3.2 m, fixed at its feet.
  std::vector<PlaneMember> tower;
  const int towerFixed = 3 * 2 * 79 + 1;
  auto joint = [&](int level, int side) {
    if (level == 0) return std::array<int, 3>{towerFixed, towerFixed, towerFixed};
    const int j = 2 * (level - 1) + side + 1;
    return std::array<int, 3>{3 * j - 2, 3 * j - 1, 3 * j};
  };
  for (int level = 1; level <= 79; ++level) {
    for (int side = 0; side < 2; ++side) {
      const auto b = joint(level - 1, side), t = joint(level, side);
      tower.push_back({0, {b[0], b[1], b[2], t[0], t[1], t[2]}, 0, 3.2, a, i});
    }
    const auto l = joint(level, 0), r = joint(level, 1);
    tower.push_back({0, {l[0], l[1], l[2], r[0], r[1], r[2]}, 5, 0, a, i});
  }
  // A portal of 4 m columns whose 6 m beam is ten thousand times as stiff as they are.
  const std::vector<PlaneMember> portal{{1, {7, 7, 7, 1, 2, 3}, 0, 4, a, i},
                                        {2, {1, 2, 3, 4, 5, 6}, 6, 0, a * 1e4, i * 1e4},
                                        {3, {7, 7, 7, 4, 5, 6}, 0, 4, a, i}};
  struct Case {
    const char* what;
    const std::vector<PlaneMember>& members;
    int n;
  };
  for (const Case& c : {Case{"cantilever in 100 pieces", cantilever, 3 * pieces},
                        Case{"79 storeys on one bay", tower, towerFixed - 1},
                        Case{"portal with a stiff beam", portal, 6}}) {
    SymmetricSolver s(c.n);
    assemblePlaneFrame(s, c.members, e);
    EXPECT_TRUE(s.factorize()) << c.what;
  }
  SymmetricSolver s(3 * pieces);
  assemblePlaneFrame(s, cantilever, e);
  ASSERT_TRUE(s.factorize());
  Eigen::VectorXd f = Eigen::VectorXd::Zero(3 * pieces);
  f(3 * pieces - 1) = -10;  // downward at the tip
  const double tip = s.solve(f)(3 * pieces - 1);
  EXPECT_NEAR(tip / (-10 * 1000 / (3 * e * i)), 1, 1e-9);  // P L^3 / 3 EI
}

// Programs open CHOLMOD only when they solve a frame; a large frame still gets it.
TEST(SymmetricSolver, ALargeFrameIsFactorisedByTheSupernodalLibrary) {
  ASSERT_TRUE(supernodalFactorAvailable());
  const int n = 4000;
  SymmetricSolver s = springChain(n, 100.0, true);
  ASSERT_TRUE(s.factorize());
  Eigen::VectorXd f = Eigen::VectorXd::Zero(n);
  f(n - 1) = 10.0;
  Eigen::VectorXd x = s.solve(f);
  EXPECT_NEAR(x(0), 0.1, 1e-12);
  EXPECT_NEAR(x(n - 1), 0.1 * n, 1e-9);
  // Held to the ground only by a spring a billion times weaker: every pivot holds, and the chain
  // pulled at its end moves 1e8 m, past a tenth of its 4,000 m.
  SymmetricSolver floating = springChain(n, 100.0, false);
  floating.add(0, 0, 1e-7);
  EXPECT_TRUE(floating.factorize());
  EXPECT_FALSE(LinearMeaning(floating.solve(f), {}, linearRangeOf(n)).holds());
}

// The factor's dense blocks go to the serial OpenBLAS, never silently to the reference BLAS that
// the system may offer as libblas.so.3.
TEST(SymmetricSolver, TheSupernodalFactorRunsOnTheSerialOpenBlas) {
  ASSERT_TRUE(supernodalFactorAvailable());
  const std::string blas = factorBlasLibrary();
  EXPECT_NE(blas.find("openblas-serial/libopenblas"), std::string::npos) << blas;
}

}  // namespace
}  // namespace kvt::analysis
