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

// Sums of typed decimals come out a hair either side of the figures typed.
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

int writtenPlaces(std::string_view text) {
  std::size_t i = 0;
  const auto blanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  blanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (blanks(); digit(); blanks()) ++i;
  int places = 0;
  if (i < text.size() && text[i] == '.')
    for (++i, blanks(); digit(); blanks()) ++i, ++places;
  if (i + 1 < text.size() && std::string_view("eEdD").find(text[i]) != std::string_view::npos) {
    std::size_t e = i + 1;
    const bool negative = text[e] == '-';
    if (text[e] == '+' || text[e] == '-') ++e;
    int exponent = 0;
    for (; e < text.size() && text[e] >= '0' && text[e] <= '9' && exponent < 1000; ++e)
      exponent = exponent * 10 + (text[e] - '0');
    places += negative ? exponent : -exponent;
  }
  return std::max(places, 0);
}

JointPlaces placeJoints(const std::vector<MemberProjection>& members, int separateFrom) {
  JointPlaces places;
  auto& at = places.at;
  // Half a unit of the last place each projection is typed to: a projection written with fewer
  // places than the frame's typing lost its trailing zeros.
  int typed = 0;
  for (const MemberProjection& m : members)
    for (int p : m.places)
      if (p <= kMostTypedPlaces) typed = std::max(typed, p);
  const auto rounding = [&](const MemberProjection& m) {
    std::array<double, 3> r{};
    for (int k = 0; k < 3; ++k)
      if (const int p = std::max(m.places[k], typed); p > 0) r[k] = 0.5 * std::pow(10.0, -p);
    return r;
  };
  // The member that placed each joint and from where, its steps from the first joint of its
  // piece, and the rounding summed over those steps.
  struct Placed {
    Edge parent{};
    int depth = 0;
    std::array<double, 3> rounding{};
  };
  std::map<int, Placed> tree;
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
    tree[start] = {};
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
      const Placed& up = tree[from];
      Placed here{{i, from}, up.depth + 1, up.rounding};
      const std::array<double, 3> r = rounding(m);
      for (int k = 0; k < 3; ++k) here.rounding[k] += r[k];
      tree[to] = here;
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
    bool closes = m.ip != m.tp;
    for (int k = 0; k < 3; ++k) {
      g.gap[k] = at[m.ip][k] + m.d[k] - at[m.tp][k];
      closes = closes && std::abs(g.gap[k]) <= kRoundOff;
    }
    if (closes) continue;
    // The loop: this member and the members that placed its joints, up to where the two ways
    // meet; its rounding is that of the steps from there to each end, and this member's own.
    int a = m.ip, b = m.tp;
    const auto stepUp = [&](int& j) { j = tree.at(j).parent.from; };
    while (tree.at(a).depth > tree.at(b).depth) stepUp(a);
    while (tree.at(b).depth > tree.at(a).depth) stepUp(b);
    while (a != b) stepUp(a), stepUp(b);
    const std::array<double, 3> own = rounding(m);
    bool within = true;
    for (int k = 0; k < 3; ++k) {
      g.rounding[k] = tree.at(m.ip).rounding[k] + tree.at(m.tp).rounding[k] -
                      2 * tree.at(a).rounding[k] + own[k];
      within = within && std::abs(g.gap[k]) <= g.rounding[k] + kRoundOff;
    }
    // A member from a joint to itself is no member, however short.
    if (within && m.ip != m.tp) continue;
    std::set<int> loop{m.number};
    for (int end : {m.ip, m.tp})
      for (int j = end; j != a; stepUp(j)) loop.insert(members[tree.at(j).parent.member].number);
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
  std::string along, rounding;
  const std::size_t shown = std::min<std::size_t>(axes.size(), 3);
  bool even = true;
  for (std::size_t k = 0; k < shown; ++k) {
    if (std::round(std::abs(g.gap[k]) * 1e6) != 0)
      along += (along.empty() ? "" : ", ") + millimetres(g.gap[k]) + " MM ALONG " + axes[k];
    rounding += (k == 0 ? "" : ", ") + millimetres(g.rounding[k]) + " MM ALONG " + axes[k];
    even = even && millimetres(g.rounding[k]) == millimetres(g.rounding[0]);
  }
  if (even) rounding = millimetres(g.rounding[0]) + " MM ALONG EACH AXIS";
  return "MEMBERS " + members + " DO NOT CLOSE: BY THEIR PROJECTIONS JOINT " +
         std::to_string(g.joint) + " LIES IN TWO PLACES " + millimetres(g.size()) + " MM APART (" +
         along + "), WHERE ROUNDING THEIR PROJECTIONS AS TYPED GIVES AT MOST " + rounding +
         ": CORRECT THE PROJECTIONS OF THESE MEMBERS";
}

}  // namespace kvt::analysis
