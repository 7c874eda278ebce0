// The simply supported rectangular plate with moments along its edges against what it must give:
// Timoshenko's table for the plate under a uniform load, the exact solution of equal edge
// moments, the strip a long plate becomes, and a finite-difference solution of our own for
// unequal ones (the bottom slab of a 6 x 4 m tank with its walls' base moments).
#include "design/core/slabs/edge_moment_plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kvt::design {
namespace {

// Marcus's split of the plate: M = (Mx + My) / (1 + nu) solves lap M = -q with M = -m along a
// simply supported edge of moment m (w = 0 there, so Mt = nu Mn); then lap w = -M / D, w = 0.
// Both by five-point differences and over-relaxation on an n x (n Ly / Lx) grid; the centre's
// moments by differences of w. Second order: two grids extrapolated.
PlateBending finiteDifferenceCentre(double lx, double ly, double q, double mLong, double mShort,
                                    double nu, int n) {
  const int ny = static_cast<int>(std::lround(n * ly / lx));
  const double hx = lx / n, hy = ly / ny;
  using Grid = std::vector<std::vector<double>>;
  auto poisson = [&](const Grid& rhs, Grid u) {
    const double ax = 1 / (hx * hx), ay = 1 / (hy * hy), diag = 2 * ax + 2 * ay;
    const double omega = 2 / (1 + std::sin(3.14159265358979 / std::max(n, ny)));
    for (int sweep = 0; sweep < 20 * std::max(n, ny); ++sweep)
      for (int i = 1; i < n; ++i)
        for (int j = 1; j < ny; ++j) {
          const double g = (ax * (u[i - 1][j] + u[i + 1][j]) + ay * (u[i][j - 1] + u[i][j + 1]) -
                            rhs[i][j]) /
                           diag;
          u[i][j] += omega * (g - u[i][j]);
        }
    return u;
  };
  Grid rhs(n + 1, std::vector<double>(ny + 1, -q)), edge(n + 1, std::vector<double>(ny + 1, 0));
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= ny; ++j)
      if (i == 0 || i == n) edge[i][j] = -mLong;
      else if (j == 0 || j == ny) edge[i][j] = -mShort;
  const Grid M = poisson(rhs, edge);
  Grid minusM(n + 1, std::vector<double>(ny + 1, 0));
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= ny; ++j) minusM[i][j] = -M[i][j];
  const Grid w = poisson(minusM, Grid(n + 1, std::vector<double>(ny + 1, 0)));
  const int i = n / 2, j = ny / 2;
  const double wxx = (w[i + 1][j] - 2 * w[i][j] + w[i - 1][j]) / (hx * hx);
  const double wyy = (w[i][j + 1] - 2 * w[i][j] + w[i][j - 1]) / (hy * hy);
  return {-(wxx + nu * wyy), -(wyy + nu * wxx)};
}

PlateBending extrapolated(double lx, double ly, double q, double mLong, double mShort, double nu) {
  const PlateBending coarse = finiteDifferenceCentre(lx, ly, q, mLong, mShort, nu, 16);
  const PlateBending fine = finiteDifferenceCentre(lx, ly, q, mLong, mShort, nu, 32);
  return {(4 * fine.mx - coarse.mx) / 3, (4 * fine.my - coarse.my) / 3};
}

// Timoshenko's Table 8 (nu = 0.3): Mx = beta1 q a^2, My = beta2 q a^2 at the centre.
TEST(EdgeMomentPlate, TheLoadAloneGivesTimoshenkosTable) {
  const struct {
    double ratio, beta1, beta2;
  } rows[] = {{1.0, 0.0479, 0.0479}, {1.5, 0.0812, 0.0498}, {2.0, 0.1017, 0.0464}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ratio);
    const PlateBending c = edgeMomentPlate(1, row.ratio, 1, 0, 0, 0.3, 0.5, row.ratio / 2);
    EXPECT_NEAR(c.mx, row.beta1, 6e-5);
    EXPECT_NEAR(c.my, row.beta2, 6e-5);
  }
}

// Equal moments m on every edge and no load: M = (Mx + My) / (1 + nu) is harmonic and -m on the
// edges, so Mx + My = -(1 + nu) m everywhere; a square's centre takes half of it each way. A
// long plate is the strip: q Lx^2 / 8 less its long edges' moment, My = nu Mx.
TEST(EdgeMomentPlate, EdgeMomentsMeetTheExactSolutions) {
  const double nu = 0.2, m = 3;
  for (const auto& [lx, ly] : {std::pair{4.0, 4.0}, std::pair{4.0, 6.0}})
    for (const auto& [x, y] : {std::pair{0.5, 0.5}, std::pair{0.5, 0.25}, std::pair{0.2, 0.8}}) {
      const PlateBending p = edgeMomentPlate(lx, ly, 0, m, m, nu, x * lx, y * ly);
      EXPECT_NEAR(p.mx + p.my, -(1 + nu) * m, 1e-6) << lx << " x " << ly << " at " << x << ", "
                                                    << y;
    }
  EXPECT_NEAR(edgeMomentPlate(4, 4, 0, m, m, nu, 2, 2).mx, -(1 + nu) * m / 2, 1e-9);
  const PlateBending strip = edgeMomentPlate(2, 40, 10, 2, 7, nu, 1, 20);
  EXPECT_NEAR(strip.mx, 10 * 4 / 8.0 - 2, 1e-6);
  EXPECT_NEAR(strip.my, nu * strip.mx, 1e-6);
}

// Unequal edge moments against the finite differences: the 6 x 4 m bottom slab of a tank 2.5 m
// deep under 35 kN/m2 at service, the long walls' bases 16.35 and the short walls' 10.27 kN.m/m
// along its edges, gives Mx 32.28 and My 17.56 at the centre, the greatest; a square and a long
// panel with one pair of edges moment-free besides.
TEST(EdgeMomentPlate, UnequalEdgeMomentsMeetFiniteDifferences) {
  const struct {
    double lx, ly, q, mLong, mShort;
  } cases[] = {{4, 6, 35, 16.349, 10.266}, {4, 4, 28.25, 0, 5}, {3, 6, 20, 8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lx) + " x " + std::to_string(c.ly));
    const PlateSpanMoments series = plateSpanMoments(c.lx, c.ly, c.q, c.mLong, c.mShort, 0.2);
    const PlateBending fd = extrapolated(c.lx, c.ly, c.q, c.mLong, c.mShort, 0.2);
    EXPECT_NEAR(series.centre.mx, fd.mx, 2e-3 * std::abs(fd.mx));
    EXPECT_NEAR(series.centre.my, fd.my, 2e-3 * std::abs(fd.my));
    EXPECT_GE(series.greatest.mx, series.centre.mx);
    EXPECT_GE(series.greatest.my, series.centre.my);
  }
  const PlateSpanMoments tank = plateSpanMoments(4, 6, 35, 16.349, 10.266, 0.2);
  EXPECT_NEAR(tank.greatest.mx, 32.28, 0.005);
  EXPECT_NEAR(tank.greatest.my, 17.56, 0.005);
}

}  // namespace
}  // namespace kvt::design
