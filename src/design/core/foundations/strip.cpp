#include "design/core/foundations/strip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analysis/plane_frame.h"
#include "analysis/solver.h"

namespace kvt::design {

StripResult analyseStrip(double length, const std::vector<double>& supports, double load,
                         int samplesPerMember) {
  if (supports.empty()) throw std::invalid_argument("a strip needs at least one support");
  for (std::size_t i = 0; i < supports.size(); ++i)
    if (supports[i] < 0 || supports[i] > length || (i > 0 && !(supports[i] > supports[i - 1])))
      throw std::invalid_argument("the supports of a strip must lie in order within it");

  // Joints: the ends (where no support stands on them) and the supports.
  std::vector<double> joints;
  std::vector<bool> held;
  if (supports.front() > 0) joints.push_back(0), held.push_back(false);
  for (double s : supports) joints.push_back(s), held.push_back(true);
  if (supports.back() < length) joints.push_back(length), held.push_back(false);
  const int count = static_cast<int>(joints.size());

  // Freedoms: a rotation at every joint (held at a lone support) and the vertical movement of
  // each free end; the axial movement carries nothing and is held.
  int next = 0;
  std::vector<int> rotation(count), vertical(count);
  for (int j = 0; j < count; ++j) {
    rotation[j] = supports.size() == 1 && held[j] ? -1 : next++;
    vertical[j] = held[j] ? -1 : next++;
  }
  const int n = next;
  const int restrained = n + 1;  // the number past the last, as the frame input writes it
  auto dof = [&](int index) { return index < 0 ? restrained : index + 1; };

  // Stiffness only matters in ratio: one section throughout.
  const double e = 1, area = 1, inertia = 1;
  std::vector<analysis::PlaneMember> members;
  Eigen::VectorXd loads = Eigen::VectorXd::Zero(n);
  std::vector<analysis::FixedEndActions> fixed;
  for (int j = 0; j + 1 < count; ++j) {
    analysis::PlaneMember m;
    m.number = j + 1;
    m.dof = {dof(rotation[j]), restrained, dof(vertical[j]),
             dof(rotation[j + 1]), restrained, dof(vertical[j + 1])};
    m.dx = joints[j + 1] - joints[j];
    m.area = area;
    m.inertia = inertia;
    members.push_back(m);
    analysis::MemberLoads member{};
    member[analysis::kUdl] = load;
    fixed.push_back(analysis::fixedEndActions(m.dx, 0, member));
    for (int k = 0; k < 6; ++k)
      if (m.dof[k] <= n) loads(m.dof[k] - 1) += fixed.back().jointLoads[k];
  }
  Eigen::VectorXd u = Eigen::VectorXd::Zero(n);
  if (n > 0) {
    analysis::SymmetricSolver k(n);
    analysis::assemblePlaneFrame(k, members, e);
    if (!k.factorize() || analysis::planeRoundOffMechanism(k, members, n) >= 0)
      throw std::runtime_error("the strip cannot stand on its supports");
    u = k.solve(loads);
    // By the analyses' one rule; at the strip's unit EI only a lost pivot can refuse it.
    analysis::LinearMeaning(u, analysis::planeRotations(members, n),
                            analysis::nominalStiffnessRange())
        .refuseUnlessHolds([](int dof) { return "FREEDOM " + std::to_string(dof + 1); }, 0);
  }

  StripResult r;
  r.load = load;
  r.reactions.assign(supports.size(), 0);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const analysis::PlaneMember& m = members[i];
    const analysis::PlaneMemberStiffness st = analysis::planeMemberStiffness(m, e);
    Eigen::Matrix<double, 6, 1> d;
    for (int k = 0; k < 6; ++k) d(k) = m.dof[k] <= n ? u(m.dof[k] - 1) : 0.0;
    const Eigen::Vector3d force = st.forceTransfer * d;
    // End moments acting clockwise on the member: the bending moment (sagging positive) is the
    // first end's moment, and the second end's with its sign changed.
    const double mLeft = force(1) - fixed[i].m1, mRight = -(force(2) + fixed[i].m2);
    const double l = m.dx;
    const double vLeft = (mRight - mLeft) / l + load * l / 2;  // upward on the member's first end
    const double vRight = load * l - vLeft;
    r.members.push_back({joints[i], l, mLeft, vLeft});
    // Each member's own ends are sampled, so a joint appears twice where the moment jumps.
    for (int s = 0; s <= samplesPerMember; ++s) {
      const double a = l * s / samplesPerMember;
      r.x.push_back(joints[i] + a);
      r.moment.push_back(mLeft + vLeft * a - load * a * a / 2);
      r.shear.push_back(vLeft - load * a);
    }
    // Where the shear is zero inside the member the moment peaks.
    if (load != 0) {
      const double a = vLeft / load;
      if (a > 0 && a < l) {
        const double peak = mLeft + vLeft * a - load * a * a / 2;
        r.maxSagging = std::max(r.maxSagging, peak);
        r.maxHogging = std::min(r.maxHogging, peak);
      }
    }
    const auto support = [&](double x) {
      return std::find(supports.begin(), supports.end(), x) - supports.begin();
    };
    if (auto at = support(joints[i]); at < static_cast<long>(supports.size()))
      r.reactions[at] += vLeft;
    if (auto at = support(joints[i + 1]); at < static_cast<long>(supports.size()))
      r.reactions[at] += vRight;
  }
  for (double m : r.moment) {
    r.maxSagging = std::max(r.maxSagging, m);
    r.maxHogging = std::min(r.maxHogging, m);
  }
  return r;
}

double StripResult::shearAt(double x, bool leftSide) const {
  for (const Member& m : members) {
    const double a = x - m.start;
    if ((leftSide ? a > 0 : a >= 0) && (leftSide ? a <= m.length : a < m.length))
      return m.shear - load * a;
  }
  return 0;  // beyond the strip's ends nothing is carried
}

double StripResult::momentAt(double x) const {
  for (const Member& m : members) {
    const double a = x - m.start;
    if (a >= 0 && a <= m.length) return m.moment + m.shear * a - load * a * a / 2;
  }
  return 0;
}

BalancedStrip balanceStrip(double length, const std::vector<double>& at,
                           const std::vector<double>& loads) {
  if (at.empty() || at.size() != loads.size())
    throw std::invalid_argument("a strip needs at least one column, each with its load");
  double total = 0, moment = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (at[i] < 0 || at[i] > length || (i > 0 && !(at[i] > at[i - 1])))
      throw std::invalid_argument("the columns of a strip must lie in order within it");
    if (!(loads[i] > 0)) throw std::invalid_argument("a column load of a strip is not above 0");
    total += loads[i];
    moment += loads[i] * at[i];
  }
  BalancedStrip s;
  s.length = length;
  s.at = at;
  s.loads = loads;
  // A straight line q0 + (q1 - q0) x / L with q0 + q1 = 2 Q / L and its centroid at the loads'
  // resultant xbar: q0, q1 = Q / L (1 -+ 6 e / L), e = xbar - L / 2.
  const double e = moment / total - length / 2;
  s.low = total / length * (1 - 6 * e / length);
  s.high = total / length * (1 + 6 * e / length);

  // The moment peaks at the ends, at the columns, or where the shear changes sign between
  // them: there V = low x + (high - low) x^2 / 2L - (the loads to the left) is zero.
  std::vector<double> places{0, length};
  const double a = (s.high - s.low) / (2 * length), b = s.low;
  double left = 0;
  for (std::size_t i = 0; i <= at.size(); ++i) {
    const double from = i == 0 ? 0 : at[i - 1], to = i == at.size() ? length : at[i];
    if (i > 0) left += loads[i - 1];
    auto keep = [&](double x) {
      if (x > from && x < to) places.push_back(x);
    };
    if (std::abs(a) < 1e-12 * std::max(1.0, std::abs(b) / length)) {
      if (b != 0) keep(left / b);
    } else {
      const double disc = b * b + 4 * a * left;
      if (disc >= 0) {
        const double r = std::sqrt(disc);
        keep((-b + r) / (2 * a));
        keep((-b - r) / (2 * a));
      }
    }
    if (i < at.size()) places.push_back(at[i]);
  }
  for (double x : places) {
    const double m = s.momentAt(x);
    if (m > s.maxSagging) s.maxSagging = m, s.saggingAt = x;
    if (m < s.maxHogging) s.maxHogging = m, s.hoggingAt = x;
  }
  return s;
}

double BalancedStrip::shearAt(double x, bool leftSide) const {
  if (x < 0 || x > length) return 0;  // beyond the strip's ends nothing is carried
  double v = low * x + (high - low) * x * x / (2 * length);
  for (std::size_t i = 0; i < at.size(); ++i)
    if (leftSide ? at[i] < x : at[i] <= x) v -= loads[i];
  return v;
}

double BalancedStrip::momentAt(double x) const {
  x = std::clamp(x, 0.0, length);
  double m = low * x * x / 2 + (high - low) * x * x * x / (6 * length);
  for (std::size_t i = 0; i < at.size(); ++i)
    if (at[i] < x) m -= loads[i] * (x - at[i]);
  return m;
}

}  // namespace kvt::design
