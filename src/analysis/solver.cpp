#include "analysis/solver.h"

#include <Eigen/SparseCholesky>
#include <cmath>

namespace kvt::analysis {

struct SymmetricSolver::Factor {
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> ldlt;
};

SymmetricSolver::SymmetricSolver(int size) {
  reset(size);
}
SymmetricSolver::~SymmetricSolver() = default;
SymmetricSolver::SymmetricSolver(SymmetricSolver&&) noexcept = default;
SymmetricSolver& SymmetricSolver::operator=(SymmetricSolver&&) noexcept = default;

void SymmetricSolver::reset(int size) {
  size_ = size < 0 ? 0 : size;
  unstableDof_ = -1;
  entries_.clear();
  factor_.reset();
}

void SymmetricSolver::add(int row, int col, double value) {
  if (row < 0 || col < 0 || row >= size_ || col >= size_ || row < col || value == 0.0) return;
  entries_.emplace_back(row, col, value);
}

bool SymmetricSolver::factorize(double pivotTolerance) {
  unstableDof_ = -1;
  factor_ = std::make_unique<Factor>();
  if (size_ == 0) return true;
  Eigen::SparseMatrix<double> k(size_, size_);
  k.setFromTriplets(entries_.begin(), entries_.end());
  Eigen::VectorXd diagonal = k.diagonal();
  factor_->ldlt.compute(k);
  const Eigen::ComputationInfo info = factor_->ldlt.info();
  // P·K·Pᵀ = L·D·Lᵀ: pivot i belongs to freedom perm⁻¹(i), whose diagonal is (P·diag)(i).
  // An exactly zero pivot stops the factorisation there, with D complete up to that pivot, so
  // the pivots are tested in their order and the first that fails names the freedom.
  if (info == Eigen::Success || info == Eigen::NumericalIssue) {
    const Eigen::VectorXd pivots = factor_->ldlt.vectorD();
    const Eigen::VectorXd permutedDiagonal = factor_->ldlt.permutationP() * diagonal;
    const auto& indices = factor_->ldlt.permutationPinv().indices();
    for (int i = 0; i < size_ && unstableDof_ < 0; ++i) {
      const double d = pivots(i), scale = std::abs(permutedDiagonal(i));
      if (!std::isfinite(d) || !(d > pivotTolerance * scale) || scale == 0.0)
        unstableDof_ = indices(i);
    }
  }
  if (info != Eigen::Success && unstableDof_ < 0) unstableDof_ = 0;
  if (unstableDof_ < 0) return true;
  factor_.reset();
  return false;
}

Eigen::VectorXd SymmetricSolver::solve(const Eigen::VectorXd& loads) const {
  if (!factor_ || size_ == 0) return Eigen::VectorXd::Zero(size_);
  return factor_->ldlt.solve(loads);
}

Eigen::MatrixXd SymmetricSolver::solveAll(const Eigen::MatrixXd& loads) const {
  if (!factor_ || size_ == 0) return Eigen::MatrixXd::Zero(size_, loads.cols());
  return factor_->ldlt.solve(loads);
}

std::string unstableStructureMessage(const std::string& where) {
  return "STRUCTURE IS UNSTABLE (A MECHANISM): NO RESULTS. CHECK THE SUPPORTS AND MEMBER "
         "CONNECTIONS AT " +
         where;
}

}  // namespace kvt::analysis
