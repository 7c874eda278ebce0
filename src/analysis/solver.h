// Symmetric stiffness equations K·x = f of a frame: K assembled entry by entry into sparse storage,
// factorised once (sparse Cholesky with a fill-reducing ordering), then solved for any number of
// load vectors. A lost pivot, or a solution that only a stiffness singular to working precision
// gives, marks a mechanism.
#pragma once

#include <Eigen/Core>
#include <Eigen/SparseCore>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kvt::analysis {

class SymmetricSolver {
 public:
  // Pivot d(i) of the factorisation counts as lost when d(i) <= tolerance · K(i, i): the
  // factorisation has broken down there, the structure (or part of it) moving without straining.
  static constexpr double kDefaultPivotTolerance = 1e-13;

  // A factorised K is singular to working precision when the reciprocal of its condition number
  // falls below this: its solution keeps fewer than five significant digits (condition times the
  // unit round-off above 1e-5). The condition is that of K scaled to a unit diagonal
  // (D^-1/2·K·D^-1/2), in the 1-norm: the same whatever units the freedoms are in (metres or
  // millimetres, kN or N) and whatever their order. It alone cannot tell a mechanism held only by
  // round-off, or by projections that do not quite close, from a frame that stands: a cantilever
  // in 280 pieces, or a stiff link 0.25 m long beside ordinary members, falls below it as well
  // (see mechanismMoving).
  static constexpr double kLeastReciprocalCondition = 1e5 * std::numeric_limits<double>::epsilon();

  // No linear analysis means a joint turning further than this (a radian, 57 degrees): a frame
  // that stands turns its joints thousandths of a radian under its loads, where a mechanism held
  // by round-off turns them thousands.
  static constexpr double kMostRotation = 1;  // rad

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
  // The estimated reciprocal condition of the scaled K of the last factorisation that kept its
  // pivots (1 for an empty K, 0 when a pivot was lost), worked out when first asked for.
  double reciprocalCondition() const;

  // Whether the solution `x` of the factorised K (a column a load case) is the movement of a
  // mechanism: a joint turns further than kMostRotation and K is singular to working precision.
  // `rotation` tells the freedoms that are rotations. Returns the 0-based freedom that turns
  // furthest, else -1. The condition is only estimated where a joint turns that far, so that a
  // frame that stands pays nothing for the question.
  int mechanismMoving(const Eigen::Ref<const Eigen::MatrixXd>& x,
                      const std::vector<bool>& rotation) const;

  // x = K⁻¹·f, one column per load case. Only after a successful factorize().
  Eigen::VectorXd solve(const Eigen::VectorXd& loads) const;
  Eigen::MatrixXd solveAll(const Eigen::MatrixXd& loads) const;

 private:
  struct Factor;
  int size_ = 0;
  int unstableDof_ = -1;
  mutable double reciprocalCondition_ = 1;  // -1 until estimated
  std::vector<Eigen::Triplet<double>> entries_;
  std::unique_ptr<Factor> factor_;
};

// The reciprocal condition number in the 1-norm of a square K scaled to a unit diagonal, from K
// and its inverse; `freedom` (when given) is set to the 0-based freedom that the most nearly free
// movement moves most. For the solvers that invert K whole; see kLeastReciprocalCondition.
double scaledReciprocalCondition(const Eigen::MatrixXd& k, const Eigen::MatrixXd& inverse,
                                 int* freedom = nullptr);

// The line both analyses write, and show, when the stiffness is lost: `where` names the joint
// and movement (or the freedom) that can move.
std::string unstableStructureMessage(const std::string& where);

}  // namespace kvt::analysis
