#include "analysis/linear_range.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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

namespace {

// The frame's joints as its members meet at them: each member's two joints, each joint's place.
struct JointPlaces {
  std::vector<std::array<int, 2>> ends;
  std::vector<std::array<double, 3>> at;
  double greatest = 0;  // the greatest extent along an axis of a connected part
};

JointPlaces placeJoints(const std::vector<MemberPlace>& members, int free) {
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
  JointPlaces places;
  std::vector<std::array<int, 2>>& ends = places.ends;
  ends.resize(members.size());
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
  std::vector<std::array<double, 3>>& at = places.at;
  at.resize(joints);
  std::vector<bool> placed(joints, false);
  std::vector<int> queue;
  double& greatest = places.greatest;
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
  return places;
}

}  // namespace

double greatestExtent(const std::vector<MemberPlace>& members, int free) {
  return placeJoints(members, free).greatest;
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

// Whether the members can move without any of them deforming: the frame's kinematics alone, with
// no stiffness, so that no round-off of a factor however finely the members are cut decides it.
// The bodies that move as one are found first (joined by the members that hold against every
// deformation, and by the ends that meet at one joint on the same freedoms), each end placed by
// the path that reaches it, and each body given a rigid motion: its turn and its movement at a
// point of it. The freedoms the bodies share must agree, those held stay put, a member that
// holds against only some deformations keeps them nought, and a loop whose projections do not
// quite close is held by what they miss, as the stiffness of its members holds it; the frame moves
// without deforming where these leave a motion free, which a factor of their normal equations
// tells by a lost pivot. Every equation is in lengths (turns times the frame's extent), so that
// its factor is as well conditioned as the frame's geometry.
bool movesWithoutDeforming(const std::vector<MemberPlace>& members, int free) {
  const JointPlaces places = placeJoints(members, free);
  const double scale = places.greatest > 0 && std::isfinite(places.greatest) ? places.greatest : 1;
  const auto isFree = [free](int d) { return d >= 1 && d <= free; };
  const int ends = static_cast<int>(2 * members.size());
  const auto slotsOf = [&](int e) {
    std::array<int, 6> s = e % 2 ? members[e / 2].second : members[e / 2].first;
    for (int& d : s)
      if (!isFree(d)) d = 0;  // every held slot alike
    return s;
  };
  const auto holdsAll = [](const MemberPlace& m) {
    return std::all_of(m.holds.begin(), m.holds.end(), [](bool h) { return h; });
  };
  const auto projectionOf = [&](int m) {
    const auto& p = members[static_cast<std::size_t>(m)].projection;
    return Vector3(p[0], p[1], p[2]);
  };
  // The links that join ends into bodies: a member holding against every deformation (its second
  // end at its first's place plus its projection), and the next end at the same joint on the same
  // freedoms (at its place).
  std::vector<std::vector<int>> links(static_cast<std::size_t>(ends));  // the ends linked
  {
    std::map<std::pair<int, std::array<int, 6>>, int> last;
    for (int e = 0; e < ends; ++e) {
      const auto [at, fresh] = last.emplace(std::pair{places.ends[e / 2][e % 2], slotsOf(e)}, e);
      if (!fresh) {
        links[e].push_back(at->second), links[at->second].push_back(e);
        at->second = e;
      }
      if (e % 2 && holdsAll(members[e / 2])) links[e].push_back(e - 1), links[e - 1].push_back(e);
    }
  }
  // Each body from its first end, placed at its joint; every other end by the path reaching it.
  // A member linking two ends already placed, whose projection misses their places (a loop that
  // does not quite close), is kept: it holds the body's turn by what it misses.
  std::vector<int> bodyOf(static_cast<std::size_t>(ends), -1);
  std::vector<Vector3> place(static_cast<std::size_t>(ends)), reference;
  std::vector<std::pair<int, Vector3>> misses;  // the body, and what a member misses by
  std::vector<int> queue;
  for (int start = 0; start < ends; ++start) {
    if (bodyOf[start] >= 0) continue;
    const int b = static_cast<int>(reference.size());
    const auto& p = places.at[places.ends[start / 2][start % 2]];
    place[start] = Vector3(p[0], p[1], p[2]);
    reference.push_back(place[start]);
    bodyOf[start] = b;
    queue.assign(1, start);
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const int e = queue[q];
      for (int f : links[e]) {
        // The member's own link carries its projection; the joint's none.
        const bool member = f / 2 == e / 2;
        const Vector3 offset =
            member ? Vector3((f % 2 ? 1.0 : -1.0) * projectionOf(e / 2)) : Vector3::Zero();
        if (bodyOf[f] < 0) {
          bodyOf[f] = b;
          place[f] = place[e] + offset;
          queue.push_back(f);
        } else if (member && e % 2 == 0) {
          const Vector3 miss = place[f] - place[e] - offset;
          if (miss.norm() > 0) misses.emplace_back(b, miss / scale);
        }
      }
    }
  }
  // An equation: coefficients of the bodies' unknowns, each body's turn times the extent (0 to 2)
  // and movement at its reference point (3 to 5).
  using Equation = std::vector<std::pair<int, double>>;
  // The turn (times the extent) and the movement of end `e`, each along X, Y and Z.
  const auto motionOf = [&](int e, std::array<Equation, 3>& turn, std::array<Equation, 3>& move) {
    const int b = bodyOf[static_cast<std::size_t>(e)];
    const Vector3 r = (place[e] - reference[static_cast<std::size_t>(b)]) / scale;
    for (int k = 0; k < 3; ++k) {
      turn[k] = {{6 * b + k, 1.0}};
      // t + w x r, w the turn over the extent
      const int j = (k + 1) % 3, l = (k + 2) % 3;
      move[k] = {{6 * b + 3 + k, 1.0}, {6 * b + j, r[l]}, {6 * b + l, -r[j]}};
    }
  };
  std::map<std::pair<int, int>, double> normal;  // the normal equations' lower half
  const auto add = [&normal](const Equation& eq) {
    for (const auto& [i, a] : eq)
      for (const auto& [j, b] : eq)
        if (i >= j && a != 0 && b != 0) normal[{i, j}] += a * b;
  };
  const auto combined = [](Equation a, const Equation& b, double sense) {
    for (const auto& [i, v] : b) a.emplace_back(i, sense * v);
    return a;
  };
  // Each slot of each end: held, it stays put; free, it agrees with the first end on it.
  std::map<int, Equation> firstOn;
  for (int e = 0; e < ends; ++e) {
    std::array<Equation, 3> turn, move;
    motionOf(e, turn, move);
    const double sense = members[e / 2].turnSense;
    const std::array<int, 6> slots = slotsOf(e);
    for (int s = 0; s < 6; ++s) {
      Equation eq = s < 3 ? turn[s] : move[s - 3];
      if (s < 3)
        for (auto& term : eq) term.second *= sense;
      const int d = slots[s];
      if (d == 0) {
        add(eq);
      } else if (const auto [at, fresh] = firstOn.emplace(d, eq); !fresh) {
        add(combined(eq, at->second, -1));
      }
    }
  }
  // A member that holds against only some deformations keeps those nought.
  for (std::size_t m = 0; m < members.size(); ++m) {
    const MemberPlace& member = members[m];
    if (holdsAll(member)) continue;
    const Vector3 projection(member.projection[0], member.projection[1], member.projection[2]);
    const double length = projection.norm();
    if (!(length > 0) || !std::isfinite(length)) continue;
    const Vector3 axis = projection / length;
    Vector3 y(member.acrossY[0], member.acrossY[1], member.acrossY[2]);
    y -= y.dot(axis) * axis;
    if (!(y.norm() > 1e-9)) y = axis.unitOrthogonal();
    y.normalize();
    const Vector3 z = axis.cross(y);
    std::array<Equation, 3> turn1, move1, turn2, move2;
    motionOf(static_cast<int>(2 * m), turn1, move1);
    motionOf(static_cast<int>(2 * m + 1), turn2, move2);
    const auto along = [](const std::array<Equation, 3>& v, const Vector3& d) {
      Equation eq;
      for (int k = 0; k < 3; ++k)
        for (const auto& [i, a] : v[k]) eq.emplace_back(i, a * d[k]);
      return eq;
    };
    if (member.holds[0]) add(combined(along(move2, axis), along(move1, axis), -1));
    if (member.holds[1]) add(combined(along(turn2, axis), along(turn1, axis), -1));
    // Each end's turn against the chord, times the length: L w - axis x (u2 - u1), about y or z;
    // (axis x v) . n = v . (n x axis).
    for (const auto& [holds, n] : {std::pair{member.holds[2], y}, std::pair{member.holds[3], z}}) {
      if (!holds) continue;
      const Equation chord = combined(along(move2, n.cross(axis)), along(move1, n.cross(axis)), -1);
      for (const auto* turn : {&turn1, &turn2}) {
        Equation eq = along(*turn, n * (length / scale));
        add(combined(eq, chord, -1));
      }
    }
  }
  // The body's turn w (times the extent) moves a place missed by m by w x m.
  for (const auto& [b, miss] : misses)
    for (int k = 0; k < 3; ++k) {
      const int j = (k + 1) % 3, l = (k + 2) % 3;
      add({{6 * b + j, miss[l]}, {6 * b + l, -miss[j]}});
    }
  SymmetricSolver normals(static_cast<int>(6 * reference.size()));
  normals.reserve(normal.size());
  for (const auto& [at, value] : normal) normals.add(at.first, at.second, value);
  return !normals.factorize(kRigidMotionPivot);
}

}  // namespace

int roundOffMechanism(const SymmetricSolver& k, const std::vector<MemberPlace>& members,
                      int free) {
  if (free <= 0 || k.size() < free) return -1;
  const std::vector<int> weak = k.weakPivots(kWeakPivotShare, kMostWeakPivots);
  if (weak.empty() || !movesWithoutDeforming(members, free)) return -1;
  // The freedom named: the weak pivot whose unit load moves the frame most nearly as a rigid body.
  const double extent = greatestExtent(members, free);
  Eigen::MatrixXd unit = Eigen::MatrixXd::Zero(k.size(), static_cast<Eigen::Index>(weak.size()));
  for (std::size_t c = 0; c < weak.size(); ++c) unit(weak[c], static_cast<Eigen::Index>(c)) = 1;
  const Eigen::MatrixXd modes = k.solveAll(unit);
  int named = weak.front();
  double least = std::numeric_limits<double>::infinity();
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
    if (movement > 0 && deformation / movement < least) least = deformation / movement, named = weak[c];
  }
  return named;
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
