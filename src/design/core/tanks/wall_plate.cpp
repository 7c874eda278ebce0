#include "design/core/tanks/wall_plate.h"

#include <Eigen/Sparse>
#include <Eigen/SparseLU>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace kvt::design::tanks {

namespace {

// The plate of height 1 (x down from the free top, 0 to 1) and length b (y, 0 to b), D = 1,
// under p = x. Nodes i = 0..n down, j = 0..m across; the base (i = n) and the sides (j = 0, m)
// hold w = 0 and, through mirrored nodes beyond them, no slope. The free top keeps two rows of
// nodes above it (i = -1, -2) whose equations are the top's two conditions, no moment
// w_xx + nu w_yy = 0 and no Kirchhoff shear w_xxx + (2 - nu) w_xyy = 0.
class Grid {
 public:
  Grid(double b, int stepsOnShorterSide) {
    const double h = std::min(1.0, b) / stepsOnShorterSide;
    n_ = std::max(3, static_cast<int>(std::lround(1 / h)));
    m_ = 2 * std::max(1, static_cast<int>(std::lround(b / (2 * h))));
    hx_ = 1.0 / n_;
    hy_ = b / m_;
  }

  // Solves the plate; the moments and shears below read its deflections.
  void solve() {
    const int size = (n_ + 2) * (m_ - 1);
    Eigen::VectorXd load = Eigen::VectorXd::Zero(size);
    for (int j = 1; j < m_; ++j) {
      // No moment at the top.
      row_ = unknown(-1, j);
      add(1, j, 1 / (hx_ * hx_)), add(0, j, -2 / (hx_ * hx_)), add(-1, j, 1 / (hx_ * hx_));
      addSecondY(0, j, kWallPlatePoisson);
      // No shear at the top.
      row_ = unknown(-2, j);
      const double cx = 1 / (2 * hx_ * hx_ * hx_);
      add(2, j, cx), add(1, j, -2 * cx), add(-1, j, 2 * cx), add(-2, j, -cx);
      const double cxy = (2 - kWallPlatePoisson) / (2 * hx_);
      addSecondY(1, j, cxy);
      addSecondY(-1, j, -cxy);
      // The plate's equation at every node from the top to the row above the base.
      for (int i = 0; i < n_; ++i) {
        row_ = unknown(i, j);
        const double x4 = 1 / std::pow(hx_, 4), y4 = 1 / std::pow(hy_, 4);
        const double xy = 2 / (hx_ * hx_ * hy_ * hy_);
        const double stencil[5] = {1, -4, 6, -4, 1};
        for (int k = -2; k <= 2; ++k) add(i + k, j, stencil[k + 2] * x4), add(i, j + k, stencil[k + 2] * y4);
        for (int di = -1; di <= 1; ++di)
          for (int dj = -1; dj <= 1; ++dj) add(i + di, j + dj, xy * (di == 0 ? -2 : 1) * (dj == 0 ? -2 : 1));
        load[row_] = i * hx_;
      }
    }
    Eigen::SparseMatrix<double> a(size, size);
    a.setFromTriplets(entries_.begin(), entries_.end());
    Eigen::SparseLU<Eigen::SparseMatrix<double>> lu;
    lu.compute(a);
    if (lu.info() != Eigen::Success) throw std::runtime_error("the wall's plate equations are singular");
    w_ = lu.solve(load);
  }

  // The moment at the middle of the base over w a^3: -w_xx there, with the mirrored node below
  // it, 2 w(n - 1) / hx^2.
  double baseMoment() const { return 2 * at(n_ - 1, m_ / 2) / (hx_ * hx_); }

  // The shear at the base of column j over w a^2, from the equilibrium of the vertical strip
  // through it. Integrating D lap(lap(w)) = p from the top to the base, with w_xy = 0 along the
  // fixed base and the free top's w_xxx = -(2 - nu) w_xyy:
  //   w_xxx(base) = (load on the strip, 1/2) + nu w_xyy(top) - integral of w_yyyy down the strip,
  // the last term the load the strip's horizontal bending carries across to its neighbours
  // (and on to the sides). Every term is a central difference of second order, so it converges
  // with the moment's and extrapolates alike; a one-sided difference of w_xxx at the fixed edge
  // from the nodes beside it fails: the mirrored node that holds the slope nil makes the grid's
  // deflection even about the edge, and its odd cubic term (the shear) converges to twice the
  // plate's.
  double baseShear(int j) const {
    if (j <= 0 || j >= m_) return 0;  // the corner: no slope either way, no shear
    double carried = 0;
    for (int i = 0; i < n_; ++i) carried += (i == 0 ? 0.5 : 1.0) * fourthY(i, j) * hx_;
    const double topTwist = (secondY(1, j) - secondY(-1, j)) / (2 * hx_);
    return 0.5 + kWallPlatePoisson * topTwist - carried;
  }
  // The greatest along the base: the middle's up to b/a of about 4; beyond, the plate's
  // horizontal strips, each a beam fixed at the sides on the vertical strips' springs, press
  // more than their own load onto the base about 1.9 a from each side, as a beam on springs
  // does beside a fixed end, and the middle falls back to the cantilever's.
  double greatestBaseShear() const {
    double greatest = 0;
    for (int j = 1; j < m_; ++j) greatest = std::max(greatest, baseShear(j));
    return greatest;
  }

  // The shear along one vertical side at row i over w a^2, from the equilibrium of the
  // horizontal strip there: its load x b less what its vertical bending carries down, shared by
  // the two sides (w_xxy = 0 along them).
  double sideShear(int i) const {
    if (i >= n_) return 0;
    double carried = 0;
    for (int j = 0; j <= m_; ++j) {
      const double xxyy = (secondY(i + 1, j) - 2 * secondY(i, j) + secondY(i - 1, j)) / (hx_ * hx_);
      carried += (j == 0 || j == m_ ? 0.5 : 1.0) * (fourthX(i, j) + 2 * xxyy) * hy_;
    }
    return (i * hx_ * m_ * hy_ - carried) / 2;
  }

  // The reactions over w a^2 (length of the base b / a): the whole base, both sides. The sides'
  // shear is singular where the free top meets them, so their integral converges slowly; the
  // pair only checks the solution's balance.
  WallPlateReactions reactions() const {
    WallPlateReactions r;
    for (int j = 1; j < m_; ++j) r.base += baseShear(j) * hy_;  // the ends' shears are nil
    for (int i = 0; i < n_; ++i) r.sides += 2 * (i == 0 ? 0.5 : 1.0) * sideShear(i) * hx_;
    return r;
  }

 private:
  int n_ = 0, m_ = 0;
  double hx_ = 0, hy_ = 0;
  int row_ = 0;
  std::vector<Eigen::Triplet<double>> entries_;
  Eigen::VectorXd w_;

  // The deflection at node (i, j), through the edges' conditions.
  double at(int i, int j) const {
    if (j < 0) j = -j;
    if (j > m_) j = 2 * m_ - j;
    if (i > n_) i = 2 * n_ - i;
    if (j <= 0 || j >= m_ || i >= n_) return 0;
    return w_[unknown(i, j)];
  }
  double secondY(int i, int j) const {
    return (at(i, j + 1) - 2 * at(i, j) + at(i, j - 1)) / (hy_ * hy_);
  }
  double fourthX(int i, int j) const {
    return (at(i + 2, j) - 4 * at(i + 1, j) + 6 * at(i, j) - 4 * at(i - 1, j) + at(i - 2, j)) /
           std::pow(hx_, 4);
  }
  double fourthY(int i, int j) const {
    return (at(i, j + 2) - 4 * at(i, j + 1) + 6 * at(i, j) - 4 * at(i, j - 1) + at(i, j - 2)) /
           std::pow(hy_, 4);
  }

  int unknown(int i, int j) const { return (j - 1) * (n_ + 2) + (i + 2); }

  // coefficient x w(i, j) into the current equation, through the edges' conditions.
  void add(int i, int j, double coefficient) {
    if (j == -1) j = 1;
    if (j == m_ + 1) j = m_ - 1;
    if (i == n_ + 1) i = n_ - 1;
    if (j <= 0 || j >= m_ || i >= n_) return;  // on a fixed edge: w = 0
    entries_.emplace_back(row_, unknown(i, j), coefficient);
  }

  // coefficient x (w(i, j+1) - 2 w(i, j) + w(i, j-1)) / hy^2 into the current equation.
  void addSecondY(int i, int j, double coefficient) {
    const double c = coefficient / (hy_ * hy_);
    add(i, j + 1, c), add(i, j, -2 * c), add(i, j - 1, c);
  }
};

struct Solved {
  double moment = 0, shear = 0;
  WallPlateReactions reactions;
};

// The error of the grid falls as the square of its step: two grids give the plate's value.
double extrapolated(double coarse, double fine) { return (4 * fine - coarse) / 3; }

Solved solved(double ratio) {
  Grid coarse(ratio, 12), fine(ratio, 24);
  coarse.solve();
  fine.solve();
  Solved s;
  s.moment = extrapolated(coarse.baseMoment(), fine.baseMoment());
  s.shear = extrapolated(coarse.greatestBaseShear(), fine.greatestBaseShear());
  const WallPlateReactions rc = coarse.reactions(), rf = fine.reactions();
  s.reactions.base = extrapolated(rc.base, rf.base);
  s.reactions.sides = extrapolated(rc.sides, rf.sides);
  return s;
}

// Each ratio is solved once a process, for its moment and its shears alike.
const Solved& plate(double ratio) {
  static std::mutex lock;
  static std::map<double, Solved> known;
  const std::lock_guard<std::mutex> hold(lock);
  const auto found = known.find(ratio);
  if (found != known.end()) return found->second;
  return known[ratio] = solved(ratio);
}

double plateRatio(double lengthOverHeight) {
  if (!(lengthOverHeight > 0)) throw std::invalid_argument("a wall with no length");
  return std::max(lengthOverHeight, kWallPlateShortRatio);
}

}  // namespace

double fixedBaseWallMomentCoefficient(double lengthOverHeight) {
  const double ratio = plateRatio(lengthOverHeight);
  if (ratio >= kWallPlateLongRatio) return 1.0 / 6;
  return plate(ratio).moment;
}

double fixedBaseWallShearCoefficient(double lengthOverHeight) {
  // A longer wall's middle is a cantilever's, w a^2 / 2, but its greatest shear lies in the
  // zones by its sides, which its length no longer changes.
  return plate(std::min(plateRatio(lengthOverHeight), kWallPlateLongRatio)).shear;
}

WallPlateReactions fixedBaseWallReactions(double lengthOverHeight) {
  const double ratio = plateRatio(lengthOverHeight);
  if (ratio >= kWallPlateLongRatio)
    throw std::invalid_argument("a wall this long is taken as a cantilever, not solved");
  return plate(ratio).reactions;
}

}  // namespace kvt::design::tanks
