#include "analysis/joint_places.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <set>
#include <utility>

#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

// A gap of exactly the tolerance, summed from typed decimals, comes out a hair either side of it.
constexpr double kRoundOff = 1e-9;  // m

struct Edge {
  std::size_t member = 0;
  int from = 0;
};

// Millimetres to three places, as the message quotes them.
std::string millimetres(double metres) {
  return runtime::CStr(std::round(std::abs(metres) * 1e6) / 1e3);
}

}  // namespace

double JointPlaces::Gap::size() const {
  return std::sqrt(gap[0] * gap[0] + gap[1] * gap[1] + gap[2] * gap[2]);
}

JointPlaces placeJoints(const std::vector<MemberProjection>& members, int separateFrom) {
  JointPlaces places;
  auto& at = places.at;
  std::map<int, Edge> parent;                 // the member that placed each joint, and from where
  std::vector<bool> placing(members.size());  // the member placed one of its joints
  const auto shared = [&](int joint) { return joint < separateFrom; };
  std::map<int, std::vector<std::size_t>> touching;  // the members at each shared joint
  for (std::size_t i = 0; i < members.size(); ++i)
    if (shared(members[i].ip) && shared(members[i].tp))
      for (int joint : {members[i].ip, members[i].tp}) touching[joint].push_back(i);
  // The places are those of passes over the members in file order, each member placing the joint
  // at its other end once one end is placed, until a pass places nothing. A pass's turn of member
  // i is the time (pass, i); a joint placed at (q, k) lets member i place its other end at its
  // next turn, (q, i) when it comes after k in the pass, else (q + 1, i). The turns are taken in
  // order from a queue, so that a frame given in any order takes no more than m log m steps.
  using Turn = std::pair<long long, std::size_t>;  // pass, member
  std::priority_queue<Turn, std::vector<Turn>, std::greater<>> turns;
  long long pass = 0;
  const auto placed = [&](int joint, long long q, long long k) {
    for (std::size_t i : touching[joint])
      if (!placing[i]) turns.push({static_cast<long long>(i) > k ? q : q + 1, i});
  };
  int piece = -1;
  for (const MemberProjection& first : members) {
    // A new piece from the first member with a shared joint not yet placed.
    const bool ipFree = shared(first.ip) && !at.count(first.ip);
    const bool tpFree = shared(first.tp) && !at.count(first.tp);
    if ((!ipFree && !tpFree) || (shared(first.ip) && !ipFree) || (shared(first.tp) && !tpFree))
      continue;
    const int start = ipFree ? first.ip : first.tp;
    at[start] = {0, 0, 0};
    places.piece[start] = ++piece;
    placed(start, ++pass, -1);
    while (!turns.empty()) {
      const auto [q, i] = turns.top();
      turns.pop();
      const MemberProjection& m = members[i];
      const bool ip = at.count(m.ip) != 0, tp = at.count(m.tp) != 0;
      if (placing[i] || ip == tp) continue;
      const int from = ip ? m.ip : m.tp, to = ip ? m.tp : m.ip;
      const double sense = ip ? 1 : -1;
      const auto& p = at[from];
      at[to] = {p[0] + sense * m.d[0], p[1] + sense * m.d[1], p[2] + sense * m.d[2]};
      places.piece[to] = places.piece[from];
      parent[to] = {i, from};
      placing[i] = true;
      pass = std::max(pass, q);
      placed(to, q, static_cast<long long>(i));
    }
  }
  for (std::size_t i = 0; i < members.size() && !places.gap; ++i) {
    const MemberProjection& m = members[i];
    if (placing[i] || !shared(m.ip) || !shared(m.tp)) continue;
    JointPlaces::Gap g;
    g.member = i;
    g.joint = m.tp;
    for (int k = 0; k < 3; ++k) g.gap[k] = at[m.ip][k] + m.d[k] - at[m.tp][k];
    if (!(g.size() >= kClosureTolerance - kRoundOff)) continue;
    // The loop: this member and the members that placed its joints, back to where the two ways
    // meet.
    std::set<int> loop{m.number};
    std::map<int, std::size_t> up;  // joints above ip, by their distance from it
    for (int j = m.ip, steps = 0;; j = parent.at(j).from, ++steps) {
      up[j] = static_cast<std::size_t>(steps);
      if (!parent.count(j)) break;
    }
    int meet = m.tp;
    while (!up.count(meet)) {
      loop.insert(members[parent.at(meet).member].number);
      meet = parent.at(meet).from;
    }
    for (int j = m.ip; j != meet; j = parent.at(j).from) loop.insert(members[parent.at(j).member].number);
    g.loop.assign(loop.begin(), loop.end());
    places.gap = g;
  }
  return places;
}

std::string closureGapText(const JointPlaces::Gap& g, const std::string& axes) {
  if (g.loop.size() == 1)
    return "MEMBER " + std::to_string(g.loop[0]) + " STARTS AND ENDS AT JOINT " +
           std::to_string(g.joint) + ": NUMBER ITS JOINTS AGAIN";
  // A long loop is named by its first ten members and the count of the rest.
  constexpr std::size_t kNamed = 10;
  const std::size_t named = g.loop.size() > kNamed + 2 ? kNamed : g.loop.size();
  std::string members;
  for (std::size_t i = 0; i < named; ++i)
    members += (i == 0 ? "" : i + 1 == g.loop.size() ? " AND " : ", ") + std::to_string(g.loop[i]);
  if (named < g.loop.size()) members += " AND " + std::to_string(g.loop.size() - named) + " MORE";
  std::string along;
  for (std::size_t k = 0; k < axes.size() && k < 3; ++k)
    if (std::round(std::abs(g.gap[k]) * 1e6) != 0)
      along += (along.empty() ? "" : ", ") + millimetres(g.gap[k]) + " MM ALONG " + axes[k];
  return "MEMBERS " + members + " DO NOT CLOSE: BY THEIR PROJECTIONS JOINT " +
         std::to_string(g.joint) + " LIES IN TWO PLACES " + millimetres(g.size()) + " MM APART (" +
         along + "); THE JOINTS OF A FRAME MUST MEET WITHIN " +
         millimetres(kClosureTolerance) + " MM BY EVERY WAY ROUND: CORRECT THE PROJECTIONS OF " +
         "THESE MEMBERS";
}

}  // namespace kvt::analysis
