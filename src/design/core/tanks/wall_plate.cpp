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

  // The moment at the middle of the base over w a^3.
  double baseMoment() {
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
    const Eigen::VectorXd w = lu.solve(load);
    // -w_xx at the base, with the mirrored node below it: 2 w(n - 1) / hx^2.
    return 2 * w[unknown(n_ - 1, m_ / 2)] / (hx_ * hx_);
  }

 private:
  int n_ = 0, m_ = 0;
  double hx_ = 0, hy_ = 0;
  int row_ = 0;
  std::vector<Eigen::Triplet<double>> entries_;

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

double solved(double ratio) {
  // The error of the grid falls as the square of its step: two grids give the plate's value.
  const double coarse = Grid(ratio, 12).baseMoment();
  const double fine = Grid(ratio, 24).baseMoment();
  return (4 * fine - coarse) / 3;
}

}  // namespace

double fixedBaseWallMomentCoefficient(double lengthOverHeight) {
  if (!(lengthOverHeight > 0)) throw std::invalid_argument("a wall with no length");
  if (lengthOverHeight >= kWallPlateLongRatio) return 1.0 / 6;
  const double ratio = std::max(lengthOverHeight, kWallPlateShortRatio);
  static std::mutex lock;
  static std::map<double, double> known;
  const std::lock_guard<std::mutex> hold(lock);
  const auto found = known.find(ratio);
  if (found != known.end()) return found->second;
  return known[ratio] = solved(ratio);
}

}  // namespace kvt::design::tanks
