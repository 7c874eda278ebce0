// Symmetric stiffness equations K·x = f of a frame: K assembled entry by entry into sparse storage,
// factorised once (sparse Cholesky with a fill-reducing ordering), then solved for any number of
// load vectors. A lost pivot marks a mechanism; whether a solution is one a linear analysis can
// mean is for its movements to say (see linear_range.h).
#pragma once

#include <Eigen/Core>
#include <Eigen/SparseCore>
#include <memory>
#include <string>
#include <vector>

namespace kvt::analysis {

class SymmetricSolver {
 public:
  // Pivot d(i) of the factorisation counts as lost when d(i) <= tolerance · K(i, i): the
  // factorisation has broken down there, the structure (or part of it) moving without straining.
  static constexpr double kDefaultPivotTolerance = 1e-13;

  explicit SymmetricSolver(int size = 0);
  ~SymmetricSolver();
  SymmetricSolver(SymmetricSolver&&) noexcept;
  SymmetricSolver& operator=(SymmetricSolver&&) noexcept;

  // Starts again with a zero matrix of the given size.
  void reset(int size);
  int size() const { return size_; }

  // Makes room for this many add() calls that keep their entry (those of the lower half).
  void reserve(std::size_t entries) { entries_.reserve(entries); }

  // K(row, col) += value. Give both halves of a symmetric contribution (as a full member
  // matrix does) or only the lower one (row >= col); only row >= col is kept. Indices outside
  // 0..size-1 are ignored, which lets restrained freedoms carry a number past the last one.
  void add(int row, int col, double value);

  // Factorises K. False when a pivot is lost: unstable() then holds, and unstableDof() names the
  // 0-based freedom where it was lost.
  bool factorize(double pivotTolerance = kDefaultPivotTolerance);
  bool unstable() const { return unstableDof_ >= 0; }
  int unstableDof() const { return unstableDof_; }

  // After a successful factorize(): the 0-based freedoms whose pivots held by less than `share`
  // of their own diagonal entries, the weakest first, at most `most` of them. A mechanism that
  // round-off holds keeps its pivot so (see roundOffMechanism in linear_range.h).
  std::vector<int> weakPivots(double share, std::size_t most) const;

  // x = K⁻¹·f, one column per load case. Only after a successful factorize().
  Eigen::VectorXd solve(const Eigen::VectorXd& loads) const;
  Eigen::MatrixXd solveAll(const Eigen::MatrixXd& loads) const;

 private:
  struct Factor;
  int size_ = 0;
  int unstableDof_ = -1;
  std::vector<double> pivotShares_;  // freedom by freedom: its pivot over its diagonal entry
  std::vector<Eigen::Triplet<double>> entries_;
  std::unique_ptr<Factor> factor_;
};

// The line both analyses write, and show, when the stiffness is lost: `where` names the joint
// and movement (or the freedom) that can move.
std::string unstableStructureMessage(const std::string& where);

}  // namespace kvt::analysis
