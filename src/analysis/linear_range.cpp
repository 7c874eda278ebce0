#include "analysis/linear_range.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/run_end.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

LinearRange linearRangeOf(double extent) {
  LinearRange r;
  if (extent > 0 && std::isfinite(extent)) {
    r.extent = extent;
    r.movement = kMostLinearShareOfExtent * extent;
  }
  return r;
}

LinearRange nominalStiffnessRange() {
  LinearRange r;
  r.turn = std::numeric_limits<double>::infinity();
  return r;
}

double greatestExtent(const std::vector<MemberPlace>& members, int free) {
  // Ends sharing a free freedom are one joint: each freedom's set of the joint that owns it.
  std::vector<int> owner(std::max(free, 0) + 1);
  std::iota(owner.begin(), owner.end(), 0);
  const auto root = [&owner](int d) {
    while (owner[d] != d) d = owner[d] = owner[owner[d]];
    return d;
  };
  const auto isFree = [free](int d) { return d >= 1 && d <= free; };
  for (const MemberPlace& m : members)
    for (const auto* end : {&m.first, &m.second}) {
      int joint = 0;
      for (int d : *end) {
        if (!isFree(d)) continue;
        if (joint)
          owner[root(d)] = root(joint);
        else
          joint = d;
      }
    }
  // The joints: one for each set of freedoms, and one for each end without a free freedom.
  std::vector<int> jointOfRoot(owner.size(), -1);
  int joints = 0;
  std::vector<std::array<int, 2>> ends(members.size());
  for (std::size_t i = 0; i < members.size(); ++i)
    for (int e = 0; e < 2; ++e) {
      const auto& end = e == 0 ? members[i].first : members[i].second;
      const auto freeOne = std::find_if(end.begin(), end.end(), isFree);
      if (freeOne == end.end()) {
        ends[i][e] = joints++;
        continue;
      }
      int& joint = jointOfRoot[root(*freeOne)];
      if (joint < 0) joint = joints++;
      ends[i][e] = joint;
    }
  // The member ends at each joint, joint by joint: ends first[j] to first[j + 1] - 1 of `meeting`,
  // each as 2 x member + end.
  std::vector<int> first(joints + 1, 0), meeting(2 * members.size());
  for (const auto& end : ends) ++first[end[0] + 1], ++first[end[1] + 1];
  std::partial_sum(first.begin(), first.end(), first.begin());
  {
    std::vector<int> next(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < members.size(); ++i)
      for (int e = 0; e < 2; ++e) meeting[next[ends[i][e]]++] = static_cast<int>(2 * i) + e;
  }
  // Each part placed from its first joint outwards; a loop whose projections do not quite close
  // keeps the place a joint is first reached at.
  std::vector<std::array<double, 3>> at(joints);
  std::vector<bool> placed(joints, false);
  std::vector<int> queue;
  double greatest = 0;
  for (int start = 0; start < joints; ++start) {
    if (placed[start]) continue;
    placed[start] = true;
    at[start] = {0, 0, 0};
    std::array<double, 3> low{0, 0, 0}, high{0, 0, 0};
    queue.assign(1, start);
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const int j = queue[q];
      for (int k = first[j]; k < first[j + 1]; ++k) {
        const int member = meeting[k] / 2, e = meeting[k] % 2;
        const int other = ends[member][1 - e];
        if (placed[other]) continue;
        placed[other] = true;
        const double sense = e == 0 ? 1 : -1;
        for (int a = 0; a < 3; ++a) {
          at[other][a] = at[j][a] + sense * members[member].projection[a];
          low[a] = std::min(low[a], at[other][a]);
          high[a] = std::max(high[a], at[other][a]);
        }
        queue.push_back(other);
      }
    }
    for (int a = 0; a < 3; ++a) greatest = std::max(greatest, high[a] - low[a]);
  }
  return greatest;
}

namespace {

using Vector3 = Eigen::Vector3d;

// The deformation of a member under end movements `at` (a freedom's movement, 0 where it is
// held): the most of its stretch over its length, each end's turn against its chord (about the
// axes across it) and its twist, each a pure number. 0 for a rigid body's movement.
double deformationOf(const MemberPlace& m, const std::function<double(int)>& at) {
  const Vector3 projection(m.projection[0], m.projection[1], m.projection[2]);
  const double length = projection.norm();
  if (!(length > 0) || !std::isfinite(length)) return 0;
  const Vector3 axis = projection / length;
  const auto end = [&](const std::array<int, 6>& d, int from) {
    return Vector3(at(d[from]), at(d[from + 1]), at(d[from + 2]));
  };
  const Vector3 turn1 = m.turnSense * end(m.first, 0), turn2 = m.turnSense * end(m.second, 0);
  const Vector3 apart = end(m.second, 3) - end(m.first, 3);
  // The turn of its chord: the rigid body's turn that carries its first end's movement to its
  // second's, about the axes across it.
  const Vector3 chord = axis.cross(apart) / length;
  const auto& holds = m.holds;
  const Vector3 y(m.acrossY[0], m.acrossY[1], m.acrossY[2]);
  const auto across = [&](const Vector3& v) {
    if (holds[2] && holds[3]) return (v - v.dot(axis) * axis).norm();
    // A turn it does not hold against is no deformation of it.
    return std::max(holds[2] ? std::abs(y.dot(v)) : 0.0,
                    holds[3] ? std::abs(axis.cross(y).dot(v)) : 0.0);
  };
  return std::max({holds[0] ? std::abs(axis.dot(apart)) / length : 0.0, across(turn1 - chord),
                   across(turn2 - chord), holds[1] ? std::abs(axis.dot(turn2 - turn1)) : 0.0});
}

}  // namespace

int roundOffMechanism(const SymmetricSolver& k, const std::vector<MemberPlace>& members,
                      int free) {
  if (free <= 0 || k.size() < free) return -1;
  const std::vector<int> weak = k.weakPivots(kWeakPivotShare, kMostWeakPivots);
  if (weak.empty()) return -1;
  const double extent = greatestExtent(members, free);
  Eigen::MatrixXd unit = Eigen::MatrixXd::Zero(k.size(), static_cast<Eigen::Index>(weak.size()));
  for (std::size_t c = 0; c < weak.size(); ++c) unit(weak[c], static_cast<Eigen::Index>(c)) = 1;
  const Eigen::MatrixXd modes = k.solveAll(unit);
  for (std::size_t c = 0; c < weak.size(); ++c) {
    const auto mode = modes.col(static_cast<Eigen::Index>(c));
    if (!mode.allFinite()) return weak[c];
    const auto at = [&](int d) { return d >= 1 && d <= free ? mode(d - 1) : 0.0; };
    // How far the mode moves: its greatest turn, or movement as a share of the frame's extent.
    double movement = 0, deformation = 0;
    for (const MemberPlace& m : members) {
      for (const auto* e : {&m.first, &m.second})
        for (int i = 0; i < 6; ++i)
          movement = std::max(movement, std::abs(at((*e)[static_cast<std::size_t>(i)])) /
                                            (i < 3 || !(extent > 0) ? 1 : extent));
      deformation = std::max(deformation, deformationOf(m, at));
    }
    if (movement > 0 && deformation <= kRigidDeformation * movement) return weak[c];
  }
  return -1;
}

LinearMeaning::LinearMeaning(const Eigen::Ref<const Eigen::MatrixXd>& x,
                             const std::vector<bool>& rotation, const LinearRange& range)
    : range_(range) {
  // The furthest of each kind by its share of its limit; a joint within the range goes by.
  double turnShare = 1, moveShare = 1;
  for (Eigen::Index i = 0; i < x.rows(); ++i) {
    const bool turns = i < std::ssize(rotation) && rotation[static_cast<std::size_t>(i)];
    const double limit = turns ? range.turn : range.movement;
    double& share = turns ? turnShare : moveShare;
    for (Eigen::Index c = 0; c < x.cols(); ++c)
      if (const double size = std::abs(x(i, c)); size > share * limit) {
        share = size / limit;
        (turns ? turning_ : moving_) = static_cast<int>(i);
        (turns ? turn_ : movement_) = size;
      }
  }
}

namespace {

// Four significant figures, and whole units from a thousand on: what the refusal quotes.
std::string figure(double v) {
  const double a = std::abs(v);
  if (a >= 1000 || a == 0) return runtime::CStr(std::round(a));
  const double scale = std::pow(10.0, 3 - std::floor(std::log10(a)));
  return runtime::CStr(std::round(a * scale) / scale);
}

}  // namespace

std::string LinearMeaning::why(const std::function<std::string(int)>& where, double modulus) const {
  // A frame is typed in kN and m or in N and mm: its movements are told in the units of its
  // projections, and E in those of its loads and projections, whichever they are.
  std::string moves;
  if (turning_ >= 0) moves = where(turning_) + " TURNS " + figure(turn_) + " RAD";
  if (moving_ >= 0)
    moves += (moves.empty() ? "" : " AND ") + where(moving_) + " MOVES " + figure(movement_);
  std::string range = "A TURN OF " + figure(range_.turn) + " RAD";
  if (std::isfinite(range_.movement))
    range += ", OR A MOVEMENT OF " + figure(range_.movement) +
             ", A TENTH OF THE FRAME'S GREATEST EXTENT OF " + figure(range_.extent) +
             ", IN THE UNITS OF ITS PROJECTIONS";
  const std::string e =
      modulus > 0 ? "E AND ITS UNITS (E = " + runtime::CStr(modulus) +
                        " HERE, IN THE UNITS OF THE LOADS AND THE PROJECTIONS: CONCRETE'S, 5000 "
                        "SQR(FCK) N/MM2, IS 25000000 FOR M25 IN KN AND M, 25000 IN N AND MM), "
                  : std::string("E AND ITS UNITS, ");
  return moves + ", PAST WHAT A LINEAR ANALYSIS MEANS (" + range + "): NO RESULTS. CHECK " + e +
         "THE SECTIONS, THE LOADS, THE SUPPORTS AND ANY PIN MADE OF A SHORT SOFT PIECE (IT TURNS "
         "AS FREELY AS A HINGE)";
}

void LinearMeaning::refuseUnlessHolds(const std::function<std::string(int)>& where,
                                      double modulus) const {
  if (!holds()) throw InputFault(why(where, modulus));
}

}  // namespace kvt::analysis
