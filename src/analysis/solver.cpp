#include "analysis/solver.h"

#include <cholmod.h>
#include <dlfcn.h>

#include <Eigen/SparseCholesky>
#include <algorithm>
#include <cmath>
#include <limits>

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

// S = D^-1/2, which scales K to a unit diagonal.
Eigen::VectorXd unitDiagonalScale(const Eigen::VectorXd& diagonal) {
  return diagonal.cwiseAbs().cwiseSqrt().cwiseInverse();
}

// ‖S·K·S‖₁ of the symmetric K held by its lower half, S = diag(s).
double scaledNorm(const Eigen::SparseMatrix<double>& k, const Eigen::VectorXd& s) {
  Eigen::VectorXd columns = Eigen::VectorXd::Zero(k.cols());
  for (Eigen::Index j = 0; j < k.outerSize(); ++j)
    for (Eigen::SparseMatrix<double>::InnerIterator it(k, j); it; ++it) {
      const double v = std::abs(it.value()) * s(it.row()) * s(j);
      columns(j) += v;
      if (it.row() != j) columns(it.row()) += v;
    }
  return columns.size() ? columns.maxCoeff() : 0.0;
}

// Hager's estimate, as Higham refined it, of ‖A⁻¹‖₁ for the symmetric A = S·K·S, S = diag(s),
// from solutions K⁻¹·b: A⁻¹·x = S⁻¹·K⁻¹·S⁻¹·x. It never exceeds the norm and is nearly always
// equal to it; each of its few steps costs two solutions. It starts from the vector of equal
// entries, so the freedoms' order does not change it. `freedom` is set to the freedom that the
// largest column found moves most: the one a nearly free movement carries furthest.
template <class Solve>
double scaledInverseNorm(const Solve& solveK, const Eigen::VectorXd& s, int& freedom) {
  const Eigen::Index n = s.size();
  const Eigen::VectorXd unscale = s.cwiseInverse();
  auto apply = [&](const Eigen::VectorXd& x) -> Eigen::VectorXd {
    return unscale.cwiseProduct(Eigen::VectorXd(solveK(unscale.cwiseProduct(x))));
  };
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  auto firstNotFinite = [](const Eigen::VectorXd& v) {
    for (Eigen::Index i = 0; i < v.size(); ++i)
      if (!std::isfinite(v(i))) return static_cast<int>(i);
    return 0;
  };
  Eigen::VectorXd x = Eigen::VectorXd::Constant(n, 1.0 / static_cast<double>(n));
  double estimate = 0;
  freedom = 0;
  for (int step = 0; step < 5; ++step) {
    const Eigen::VectorXd y = apply(x);
    if (!y.allFinite()) return freedom = firstNotFinite(y), kUnbounded;
    const double norm = y.lpNorm<1>();
    if (step > 0 && norm <= estimate) break;
    estimate = norm;
    Eigen::Index most = 0;
    y.cwiseAbs().maxCoeff(&most);
    freedom = static_cast<int>(most);
    const Eigen::VectorXd z = apply(y.unaryExpr([](double v) { return v < 0 ? -1.0 : 1.0; }));
    if (!z.allFinite()) return freedom = firstNotFinite(z), kUnbounded;
    Eigen::Index j = 0;
    const double largest = z.cwiseAbs().maxCoeff(&j);
    if (step > 0 && largest <= z.dot(x)) break;
    x.setZero();
    x(j) = 1;
  }
  return estimate;
}

}  // namespace

// From this many freedoms on, the supernodal factor is the cheaper; below, setting it up costs
// more than it saves (and a plane frame's narrow band gains nothing from it).
constexpr int kSupernodalFrom = 3000;

struct SymmetricSolver::Factor {
  cholmod_common common{};
  Eigen::SparseMatrix<double> k;  // the lower half of K, for refining CHOLMOD's solutions
  Eigen::VectorXd diagonal;       // K's diagonal, and the norm of K scaled to a unit one
  double norm = 0;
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

  // True when every pivot of the CHOLMOD factor holds against K's own diagonal entry.
  bool choleskyHolds(const Eigen::SparseMatrix<double>& k, const Eigen::VectorXd& diagonal,
                     double pivotTolerance) {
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

  // A solution without refinement: enough to measure K by.
  Eigen::MatrixXd solveOnce(const Eigen::MatrixXd& loads) {
    if (useLdlt) return ldlt.solve(loads);
    return choleskySolve(loads);
  }

  Eigen::MatrixXd solve(const Eigen::MatrixXd& loads) {
    Eigen::MatrixXd x = solveOnce(loads);
    if (!useLdlt) x += choleskySolve(loads - k.selfadjointView<Eigen::Lower>() * x);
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
  entries_.clear();
  factor_.reset();
}

void SymmetricSolver::add(int row, int col, double value) {
  if (row < 0 || col < 0 || row >= size_ || col >= size_ || row < col || value == 0.0) return;
  entries_.emplace_back(row, col, value);
}

bool SymmetricSolver::factorize(double pivotTolerance) {
  unstableDof_ = -1;
  reciprocalCondition_ = 1;
  factor_ = std::make_unique<Factor>();
  if (size_ == 0) return true;
  Eigen::SparseMatrix<double>& k = factor_->k;
  k.resize(size_, size_);
  k.setFromTriplets(entries_.begin(), entries_.end());
  Eigen::VectorXd diagonal = k.diagonal();
  if (size_ < kSupernodalFrom || !factor_->choleskyHolds(k, diagonal, pivotTolerance)) {
    factor_->useLdlt = true;
    factor_->ldlt.compute(k);
    // Only CHOLMOD's solutions are refined against K: it goes here, as soon as it can, but for the
    // norm of the scaled K that an estimate of the condition would take.
    factor_->norm = scaledNorm(k, unitDiagonalScale(diagonal));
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
        if (!std::isfinite(d) || !(d > pivotTolerance * scale) || scale == 0.0)
          unstableDof_ = indices(i);
      }
    }
    if (info != Eigen::Success && unstableDof_ < 0) unstableDof_ = 0;
  }
  if (unstableDof_ >= 0) {
    reciprocalCondition_ = 0;
    factor_.reset();
    return false;
  }
  // Every pivot held: the condition is estimated should a solution ask for it.
  factor_->diagonal = std::move(diagonal);
  reciprocalCondition_ = -1;
  return true;
}

double SymmetricSolver::reciprocalCondition() const {
  if (reciprocalCondition_ < 0 && factor_) {
    const Eigen::VectorXd scale = unitDiagonalScale(factor_->diagonal);
    if (!factor_->useLdlt) factor_->norm = scaledNorm(factor_->k, scale);
    int freedom = 0;
    const double inverseNorm = scaledInverseNorm(
        [&](const Eigen::VectorXd& b) { return factor_->solveOnce(b); }, scale, freedom);
    const double rcond = 1 / (factor_->norm * inverseNorm);
    reciprocalCondition_ = std::isfinite(rcond) ? rcond : 0.0;
  }
  return reciprocalCondition_;
}

int SymmetricSolver::mechanismMoving(const Eigen::Ref<const Eigen::MatrixXd>& x,
                                     const std::vector<bool>& rotation) const {
  double furthest = 0;
  int freedom = -1;
  for (Eigen::Index i = 0; i < x.rows() && i < std::ssize(rotation); ++i)
    if (rotation[static_cast<std::size_t>(i)])
      for (Eigen::Index c = 0; c < x.cols(); ++c)
        if (const double turn = std::abs(x(i, c)); !(turn <= furthest))
          furthest = turn, freedom = static_cast<int>(i);
  if (!(furthest > kMostRotation) || !factor_) return -1;
  return reciprocalCondition() < kLeastReciprocalCondition ? freedom : -1;
}

Eigen::VectorXd SymmetricSolver::solve(const Eigen::VectorXd& loads) const {
  if (!factor_ || size_ == 0) return Eigen::VectorXd::Zero(size_);
  return factor_->solve(loads);
}

Eigen::MatrixXd SymmetricSolver::solveAll(const Eigen::MatrixXd& loads) const {
  if (!factor_ || size_ == 0) return Eigen::MatrixXd::Zero(size_, loads.cols());
  return factor_->solve(loads);
}

double scaledReciprocalCondition(const Eigen::MatrixXd& k, const Eigen::MatrixXd& inverse,
                                 int* freedom) {
  const Eigen::Index n = k.rows();
  if (freedom) *freedom = 0;
  if (n == 0) return 1;
  const Eigen::VectorXd s = unitDiagonalScale(k.diagonal());
  // S·K·S and its inverse S⁻¹·K⁻¹·S⁻¹, column by column.
  double norm = 0, inverseNorm = 0;
  Eigen::Index widest = 0;
  for (Eigen::Index j = 0; j < n; ++j) {
    norm = std::max(norm, (k.col(j).cwiseAbs().cwiseProduct(s) * s(j)).sum());
    const double column = (inverse.col(j).cwiseAbs().cwiseQuotient(s) / s(j)).sum();
    if (!(column <= inverseNorm)) inverseNorm = column, widest = j;
  }
  if (freedom) {
    Eigen::Index most = 0;
    (inverse.col(widest).cwiseAbs().cwiseQuotient(s)).maxCoeff(&most);
    *freedom = static_cast<int>(most);
  }
  const double rcond = 1 / (norm * inverseNorm);
  return std::isfinite(rcond) ? rcond : 0.0;
}

std::string unstableStructureMessage(const std::string& where) {
  return "STRUCTURE IS UNSTABLE (A MECHANISM): NO RESULTS. CHECK THE SUPPORTS AND MEMBER "
         "CONNECTIONS AT " +
         where;
}

}  // namespace kvt::analysis
