#include "analysis/solver.h"

#include <cholmod.h>
#include <dlfcn.h>

#include <Eigen/SparseCholesky>
#include <algorithm>
#include <cmath>

namespace kvt::analysis {

// A large K is factorised by CHOLMOD: a supernodal Cholesky factor with a fill-reducing ordering,
// whose dense blocks make large frames cheap, and each solution is refined once against K, so
// that it carries the digits of a direct solution. A small one, or one where CHOLMOD finds a pivot
// lost, is factorised by the simplicial LDLᵀ of Eigen with its own ordering: that one decides
// whether the structure stands and names the freedom that can move, the same for every size of
// frame, and solves small frames with no set-up to pay.
namespace {

// CHOLMOD as some systems build it opens OpenMP thread teams for small pieces of the work; their
// threads then spin waiting for the next piece, which on a busy machine costs many times what
// they save. The factorisation is done by one thread (no team is ever opened), whichever build
// is installed.
void oneThreadForCholmod() {
  static const bool done = [] {
    using SetLevels = void (*)(int);
    if (auto set = reinterpret_cast<SetLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels")))
      set(0);
    return true;
  }();
  (void)done;
}

}  // namespace

// From this many freedoms on, the supernodal factor is the cheaper; below, setting it up costs
// more than it saves (and a plane frame's narrow band gains nothing from it).
constexpr int kSupernodalFrom = 3000;

struct SymmetricSolver::Factor {
  cholmod_common common{};
  Eigen::SparseMatrix<double> k;  // the lower half of K, for refining CHOLMOD's solutions
  cholmod_factor* cholesky = nullptr;
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> ldlt;
  bool useLdlt = false;

  Factor() {
    cholmod_start(&common);  // opens the library on the first frame, and with it OpenMP
    oneThreadForCholmod();
    common.print = 0;
    common.error_handler = nullptr;
    common.supernodal = CHOLMOD_SUPERNODAL;
    common.quick_return_if_not_posdef = 1;
    // AMD alone: on building frames it orders about as well as the nested dissections that
    // CHOLMOD would try after it, at a fraction of their cost.
    common.nmethods = 1;
    common.method[0].ordering = CHOLMOD_AMD;
  }
  ~Factor() {
    if (cholesky) cholmod_free_factor(&cholesky, &common);
    cholmod_finish(&common);
  }
  Factor(const Factor&) = delete;
  Factor& operator=(const Factor&) = delete;

  // True when every pivot of the CHOLMOD factor holds against K's own diagonal entry; `shares`
  // takes each freedom's pivot over its diagonal entry.
  bool choleskyHolds(const Eigen::SparseMatrix<double>& k, const Eigen::VectorXd& diagonal,
                     double pivotTolerance, std::vector<double>& shares) {
    cholmod_sparse a{};
    a.nrow = a.ncol = static_cast<std::size_t>(k.rows());
    a.nzmax = static_cast<std::size_t>(k.nonZeros());
    a.p = const_cast<int*>(k.outerIndexPtr());
    a.i = const_cast<int*>(k.innerIndexPtr());
    a.x = const_cast<double*>(k.valuePtr());
    a.stype = -1;  // the lower half holds the matrix
    a.itype = CHOLMOD_INT;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    cholesky = cholmod_analyze(&a, &common);
    if (!cholesky) return false;
    if (!cholmod_factorize(&a, cholesky, &common) || common.status != CHOLMOD_OK ||
        cholesky->minor < cholesky->n)
      return false;
    // Column j of the factor is freedom perm(j); its pivot is L(j, j)² (or D(j) of an LDLᵀ).
    const auto* perm = static_cast<const int*>(cholesky->Perm);
    const auto* x = static_cast<const double*>(cholesky->x);
    auto pivotHolds = [&](std::size_t j, double entry, bool squared) {
      const double d = squared ? entry * entry : entry;
      const double scale = std::abs(diagonal(perm[j]));
      shares[static_cast<std::size_t>(perm[j])] = d / scale;
      return std::isfinite(d) && d > pivotTolerance * scale && scale != 0.0;
    };
    if (cholesky->is_super) {
      const auto* super = static_cast<const int*>(cholesky->super);
      const auto* pi = static_cast<const int*>(cholesky->pi);
      const auto* px = static_cast<const int*>(cholesky->px);
      for (std::size_t s = 0; s < cholesky->nsuper; ++s) {
        const int rows = pi[s + 1] - pi[s];
        for (int c = 0; c < super[s + 1] - super[s]; ++c)
          if (!pivotHolds(static_cast<std::size_t>(super[s] + c), x[px[s] + c * rows + c], true))
            return false;
      }
    } else {
      const auto* p = static_cast<const int*>(cholesky->p);
      for (std::size_t j = 0; j < cholesky->n; ++j)
        if (!pivotHolds(j, x[p[j]], cholesky->is_ll)) return false;
    }
    return true;
  }

  Eigen::MatrixXd solve(const Eigen::MatrixXd& loads) {
    if (useLdlt) return ldlt.solve(loads);
    Eigen::MatrixXd x = choleskySolve(loads);
    x += choleskySolve(loads - k.selfadjointView<Eigen::Lower>() * x);
    return x;
  }

  Eigen::MatrixXd choleskySolve(const Eigen::MatrixXd& loads) {
    Eigen::MatrixXd b = loads;
    cholmod_dense rhs{};
    rhs.nrow = static_cast<std::size_t>(b.rows());
    rhs.ncol = static_cast<std::size_t>(b.cols());
    rhs.nzmax = rhs.nrow * rhs.ncol;
    rhs.d = rhs.nrow;
    rhs.x = b.data();
    rhs.xtype = CHOLMOD_REAL;
    rhs.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, cholesky, &rhs, &common);
    Eigen::MatrixXd result = Eigen::MatrixXd::Zero(b.rows(), b.cols());
    if (x) {
      result = Eigen::Map<const Eigen::MatrixXd, 0, Eigen::OuterStride<>>(
          static_cast<const double*>(x->x), b.rows(), b.cols(),
          Eigen::OuterStride<>(static_cast<Eigen::Index>(x->d)));
      cholmod_free_dense(&x, &common);
    }
    return result;
  }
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
  pivotShares_.clear();
  entries_.clear();
  factor_.reset();
}

void SymmetricSolver::add(int row, int col, double value) {
  if (row < 0 || col < 0 || row >= size_ || col >= size_ || row < col || value == 0.0) return;
  entries_.emplace_back(row, col, value);
}

bool SymmetricSolver::factorize(double pivotTolerance) {
  unstableDof_ = -1;
  pivotShares_.assign(static_cast<std::size_t>(size_), 1.0);
  factor_ = std::make_unique<Factor>();
  if (size_ == 0) return true;
  Eigen::SparseMatrix<double>& k = factor_->k;
  k.resize(size_, size_);
  k.setFromTriplets(entries_.begin(), entries_.end());
  Eigen::VectorXd diagonal = k.diagonal();
  if (size_ < kSupernodalFrom ||
      !factor_->choleskyHolds(k, diagonal, pivotTolerance, pivotShares_)) {
    factor_->useLdlt = true;
    factor_->ldlt.compute(k);
    // Only CHOLMOD's solutions are refined against K: it goes here, as soon as it can.
    k = Eigen::SparseMatrix<double>();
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
        pivotShares_[static_cast<std::size_t>(indices(i))] = d / scale;
        if (!std::isfinite(d) || !(d > pivotTolerance * scale) || scale == 0.0)
          unstableDof_ = indices(i);
      }
    }
    if (info != Eigen::Success && unstableDof_ < 0) unstableDof_ = 0;
  }
  if (unstableDof_ >= 0) {
    factor_.reset();
    pivotShares_.clear();
    return false;
  }
  return true;
}

std::vector<int> SymmetricSolver::weakPivots(double share, std::size_t most) const {
  std::vector<int> weak;
  for (std::size_t i = 0; i < pivotShares_.size(); ++i)
    if (pivotShares_[i] < share) weak.push_back(static_cast<int>(i));
  const auto weaker = [this](int a, int b) {
    return pivotShares_[static_cast<std::size_t>(a)] < pivotShares_[static_cast<std::size_t>(b)];
  };
  if (weak.size() > most) {
    std::partial_sort(weak.begin(), weak.begin() + static_cast<std::ptrdiff_t>(most), weak.end(),
                      weaker);
    weak.resize(most);
  } else {
    std::sort(weak.begin(), weak.end(), weaker);
  }
  return weak;
}

Eigen::VectorXd SymmetricSolver::solve(const Eigen::VectorXd& loads) const {
  if (!factor_ || size_ == 0) return Eigen::VectorXd::Zero(size_);
  return factor_->solve(loads);
}

Eigen::MatrixXd SymmetricSolver::solveAll(const Eigen::MatrixXd& loads) const {
  if (!factor_ || size_ == 0) return Eigen::MatrixXd::Zero(size_, loads.cols());
  return factor_->solve(loads);
}

std::string unstableStructureMessage(const std::string& where) {
  return "STRUCTURE IS UNSTABLE (A MECHANISM): NO RESULTS. CHECK THE SUPPORTS AND MEMBER "
         "CONNECTIONS AT " +
         where;
}

}  // namespace kvt::analysis
