#include "analysis/joint_places.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <bit>
#include <cstdint>
#include <set>
#include <utility>

#include "runtime/numbers.h"

namespace kvt::analysis {

namespace {

// Sums of typed decimals come out a hair either side of the figures typed.
constexpr double kRoundOff = 1e-9;

// A figure as the message quotes it: rounded to `places` decimals, without trailing zeros.
std::string figure(double value, int places) {
  char text[400];  // the largest double to nine places
  std::snprintf(text, sizeof text, "%.*f", places, std::abs(value));
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

}  // namespace

const JointPlaces::Joint* JointPlaces::find(int number) const {
  const auto it = std::lower_bound(joints.begin(), joints.end(), number,
                                   [](const Joint& j, int n) { return j.number < n; });
  return it != joints.end() && it->number == number ? &*it : nullptr;
}

double JointPlaces::Gap::size() const {
  return std::sqrt(gap[0] * gap[0] + gap[1] * gap[1] + gap[2] * gap[2]);
}

double halfUnit(int places) {
  static constexpr double kHalfUnits[] = {0.5,   5e-2,  5e-3,  5e-4,  5e-5,  5e-6,  5e-7,
                                          5e-8,  5e-9,  5e-10, 5e-11, 5e-12, 5e-13, 5e-14,
                                          5e-15, 5e-16, 5e-17, 5e-18, 5e-19, 5e-20};
  return places >= 0 && places < std::ssize(kHalfUnits) ? kHalfUnits[places]
                                                        : 0.5 * std::pow(10.0, -places);
}

int finestTyped(int finest, int places) {
  return places <= kMostTypedPlaces ? std::max(finest, places) : finest;
}

void TypedRounding::add(int places) {
  if (places == 0)
    ++whole;
  else
    typed += halfUnit(places);
  finest = finestTyped(finest, places);
}

double TypedRounding::bound(int places) const {
  return typed + (whole == 0 || places == 0 ? 0 : whole * halfUnit(places));
}

TypedSum::TypedSum(double whole, std::string_view wholeText, double roundOff)
    : whole(whole), roundOff(roundOff) {
  add(0, wholeText);
}

void TypedSum::add(double value, std::string_view text) {
  sum += value;
  const int written = writtenPlaces(text);
  rounding.add(written);
  places = std::max(places, written);
}

double TypedSum::allowed() const {
  return rounding.bound() + roundOff * std::abs(whole);
}

bool TypedSum::fits() const {
  return std::abs(misfit()) <= allowed();
}

std::string TypedSum::shown(double value) const {
  const std::string s = figure(value, std::min(places, 9));
  return value < 0 && s != "0" ? "-" + s : s;
}

std::string TypedSum::shownAllowed() const {
  return figure(rounding.bound(), std::min(places, 9) + 1);
}

namespace {

// The rounding of one figure typed with `places` places among figures whose finest is `finest`.
double figureRounding(int places, int finest) {
  TypedRounding r;
  r.add(places);
  return r.bound(finest);
}

}  // namespace

PlaceAlongMember placeAlongMember(std::span<const double> projections,
                                  std::span<const int> projectionPlaces, double distance,
                                  int distancePlaces) {
  PlaceAlongMember p;
  p.distance = p.taken = distance;
  p.finest = finestTyped(0, distancePlaces);
  for (int places : projectionPlaces) p.finest = finestTyped(p.finest, places);
  // The longest member the projections can be roundings of: each lengthened by its rounding.
  double squares = 0, longest = 0;
  for (std::size_t k = 0; k < projections.size(); ++k) {
    squares += projections[k] * projections[k];
    const double most = std::abs(projections[k]) +
                        figureRounding(k < projectionPlaces.size() ? projectionPlaces[k] : 0, p.finest);
    longest += most * most;
  }
  p.length = std::sqrt(squares);
  if (distance >= 0 && distance <= p.length) return p;
  const double own = figureRounding(distancePlaces, p.finest);
  if (distance > p.length) {
    p.past = distance - p.length;
    p.rounding = std::sqrt(longest) - p.length + own;
    p.taken = p.length;
  } else if (distance < 0) {
    p.past = distance;
    p.rounding = own;
    p.taken = 0;
  } else {
    p.past = distance;  // no number: on no member
  }
  p.onMember = std::abs(p.past) <= p.rounding + kRoundOff * p.length;
  return p;
}

bool PlaceAlongMember::moved() const {
  return std::abs(taken - distance) > kRoundOff * length;
}

std::string PlaceAlongMember::shown(double value) const {
  const std::string s = figure(value, std::min(std::max(finest + 2, 3), 9));
  return value < 0 && s != "0" ? "-" + s : s;
}

std::string PlaceAlongMember::passing() const {
  return shown(std::abs(past)) + (past < 0 ? " m before its start" : " m past its end");
}

std::string PlaceAlongMember::roundingClause() const {
  return rounding > 0 ? ": " + passing() + ", where rounding the figures typed gives at most " +
                            shown(rounding) + " m"
                      : std::string();
}

std::string PlaceAlongMember::beyondText(const std::string& load, const std::string& from) const {
  const std::string l = shown(length) + " m";
  return load + " is at " + runtime::CStr(distance) + " m from " + from +
         ", beyond the member, which is " + l + " long" + roundingClause() +
         ": give a distance from 0 to " + l;
}

std::string PlaceAlongMember::formRefusal(const std::string& member, const std::string& load,
                                          const std::string& from) const {
  const std::string l = shown(length) + " m";
  return member + ": the distance of " + load + " from " + from + ", " + runtime::CStr(distance) +
         " m, is beyond the member, which is " + l + " long" + roundingClause() +
         ". Give a distance from 0 to " + l + ".";
}

std::string PlaceAlongMember::takenText(const std::string& load, const std::string& from) const {
  return load + ", typed at " + runtime::CStr(distance) + " m from " + from +
         ", is taken at the member's " + (past < 0 ? "start, 0" : "end, " + shown(length)) +
         " m from " + from + ": " + passing() + ", within the " + shown(rounding) +
         " m that rounding the figures typed gives";
}

int writtenPlaces(double value) {
  return writtenPlaces(runtime::writeNumberText(value));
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
  // Each member's figures, an axis apart: the rounding of the steps from the first joint of a
  // piece is summed along them, so that a loop's is that of the steps to its two ends, less twice
  // that of the steps to where they meet, and its closing member's own.
  const auto rounding = [](const MemberProjection& m) {
    std::array<TypedRounding, 3> r;
    for (int k = 0; k < 3; ++k) r[k].add(m.places[k]);
    return r;
  };
  // The shared joints by their numbers in order, each known by its place among them.
  const auto shared = [&](int joint) { return joint < separateFrom; };
  std::vector<int> numbers;
  numbers.reserve(2 * members.size());
  for (const MemberProjection& m : members)
    for (int joint : {m.ip, m.tp})
      if (shared(joint)) numbers.push_back(joint);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  const auto indexOf = [&](int joint) {
    return shared(joint) ? static_cast<int>(std::lower_bound(numbers.begin(), numbers.end(), joint) -
                                            numbers.begin())
                         : -1;
  };
  const std::size_t joints = numbers.size();
  std::vector<std::array<int, 2>> ends(members.size());  // -1: an end of its own
  for (std::size_t i = 0; i < members.size(); ++i) ends[i] = {indexOf(members[i].ip), indexOf(members[i].tp)};
  // The members at each shared joint, those with both ends shared, in file order.
  std::vector<std::size_t> first(joints + 1), touching;
  for (const auto& [a, b] : ends)
    if (a >= 0 && b >= 0) ++first[a + 1], ++first[b + 1];
  for (std::size_t j = 0; j < joints; ++j) first[j + 1] += first[j];
  touching.resize(first[joints]);
  {
    std::vector<std::size_t> next(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < members.size(); ++i)
      if (ends[i][0] >= 0 && ends[i][1] >= 0)
        for (int j : ends[i]) touching[next[j]++] = i;
  }
  // Each joint's place and piece; the member that placed it and from where, its steps from the
  // first joint of its piece, and the rounding summed over those steps.
  struct Placed {
    bool placed = false;
    int piece = 0;
    std::array<double, 3> at{};
    std::size_t member = 0;
    int from = -1;
    int depth = 0;
    std::array<TypedRounding, 3> rounding{};
  };
  std::vector<Placed> tree(joints);
  std::vector<bool> placing(members.size());  // the member placed one of its joints
  // The places are those of passes over the members in file order, each member placing the joint
  // at its other end once one end is placed, until a pass places nothing. A joint placed by member
  // k lets member i place its other end at its next turn: later in the same pass when it comes
  // after k, else in the next pass. Each pass keeps the members whose turn has come as bits in
  // file order, so that a pass costs a sweep over the words that hold them and a frame given in
  // any order still takes no more than m²/64 steps.
  const std::size_t words = (members.size() + 63) / 64;
  std::vector<std::uint64_t> now(words), next(words);
  const auto placed = [&](int joint, long long k) {
    for (std::size_t t = first[joint]; t < first[joint + 1]; ++t)
      if (const std::size_t i = touching[t]; !placing[i])
        (static_cast<long long>(i) > k ? now : next)[i / 64] |= std::uint64_t{1} << (i % 64);
  };
  int piece = -1;
  for (std::size_t f = 0; f < members.size(); ++f) {
    // A new piece from the first member with a shared joint not yet placed.
    const auto [a, b] = ends[f];
    const bool ipFree = a >= 0 && !tree[a].placed, tpFree = b >= 0 && !tree[b].placed;
    if ((!ipFree && !tpFree) || (a >= 0 && !ipFree) || (b >= 0 && !tpFree)) continue;
    const int start = ipFree ? a : b;
    tree[start].placed = true;
    tree[start].piece = ++piece;
    placed(start, -1);
    for (bool more = true; more;) {
      // One pass: its members in file order, each taking its turn once.
      for (std::size_t w = 0; w < words; ++w)
        while (now[w] != 0) {
          const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(now[w]));
          now[w] &= now[w] - 1;
          const MemberProjection& m = members[i];
          const auto [ipAt, tpAt] = ends[i];
          const bool ip = tree[ipAt].placed, tp = tree[tpAt].placed;
          if (placing[i] || ip == tp) continue;
          const int from = ip ? ipAt : tpAt, to = ip ? tpAt : ipAt;
          const double sense = ip ? 1 : -1;
          const Placed& up = tree[from];
          Placed here{true, up.piece, up.at, i, from, up.depth + 1, up.rounding};
          const std::array<TypedRounding, 3> r = rounding(m);
          for (int k = 0; k < 3; ++k) {
            here.at[k] += sense * m.d[k];
            here.rounding[k].typed += r[k].typed, here.rounding[k].whole += r[k].whole;
          }
          tree[to] = here;
          placing[i] = true;
          placed(to, static_cast<long long>(i));
        }
      more = false;
      for (std::size_t w = 0; w < words; ++w) more = more || next[w] != 0;
      std::swap(now, next);
    }
  }
  places.joints.reserve(joints);
  for (std::size_t j = 0; j < joints; ++j)
    if (tree[j].placed) places.joints.push_back({numbers[j], tree[j].at, tree[j].piece});
  for (std::size_t i = 0; i < members.size() && !places.gap; ++i) {
    const MemberProjection& m = members[i];
    const auto [ipAt, tpAt] = ends[i];
    if (placing[i] || ipAt < 0 || tpAt < 0) continue;
    JointPlaces::Gap g;
    g.member = i;
    g.joint = m.tp;
    bool closes = ipAt != tpAt;
    for (int k = 0; k < 3; ++k) {
      g.gap[k] = tree[ipAt].at[k] + m.d[k] - tree[tpAt].at[k];
      closes = closes && std::abs(g.gap[k]) <= kRoundOff;
    }
    if (closes) continue;
    // The loop: this member and the members that placed its joints, up to where the two ways
    // meet; its whole numbers are held to the finest places typed round it.
    int a = ipAt, b = tpAt;
    int finest = 0;
    g.places = 0;
    const auto figuresOf = [&](const MemberProjection& s) {
      for (int p : s.places) finest = finestTyped(finest, p), g.places = std::max(g.places, p);
    };
    const auto up = [&](int& j) {
      figuresOf(members[tree[j].member]);
      j = tree[j].from;
    };
    figuresOf(m);
    while (tree[a].depth > tree[b].depth) up(a);
    while (tree[b].depth > tree[a].depth) up(b);
    while (a != b) up(a), up(b);
    const std::array<TypedRounding, 3> own = rounding(m);
    bool within = true;
    for (int k = 0; k < 3; ++k) {
      TypedRounding round;
      round.typed = tree[ipAt].rounding[k].typed + tree[tpAt].rounding[k].typed -
                    2 * tree[a].rounding[k].typed + own[k].typed;
      round.whole = tree[ipAt].rounding[k].whole + tree[tpAt].rounding[k].whole -
                    2 * tree[a].rounding[k].whole + own[k].whole;
      g.rounding[k] = round.bound(finest);
      within = within && std::abs(g.gap[k]) <= g.rounding[k] + kRoundOff;
    }
    // A member from a joint to itself is no member, however short.
    if (within && ipAt != tpAt) continue;
    std::set<int> loop{m.number};
    for (int end : {ipAt, tpAt})
      for (int j = end; j != a; j = tree[j].from) loop.insert(members[tree[j].member].number);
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
  // The figures as typed, in whatever units they are typed: each component a sum of them, to the
  // places they are written with; the rounding to one place more.
  constexpr int kShownPlaces = 9;
  const int places = std::min(g.places, kShownPlaces);
  std::string along, rounding;
  const std::size_t shown = std::min<std::size_t>(axes.size(), 3);
  bool even = true, exact = true;
  for (std::size_t k = 0; k < shown; ++k) {
    if (figure(g.gap[k], places) != "0")
      along += (along.empty() ? "" : ", ") + figure(g.gap[k], places) + " ALONG " + axes[k];
    rounding += (k == 0 ? "" : k + 1 == shown ? " AND " : ", ") +
                figure(g.rounding[k], places + 1) + " ALONG " + axes[k];
    even = even && figure(g.rounding[k], places + 1) == figure(g.rounding[0], places + 1);
    exact = exact && g.rounding[k] == 0;
  }
  if (even) rounding = figure(g.rounding[0], places + 1) + " ALONG EACH AXIS";
  return "MEMBERS " + members + " DO NOT CLOSE: BY THEIR PROJECTIONS JOINT " +
         std::to_string(g.joint) + " LIES IN TWO PLACES " +
         figure(g.size(), std::min(places + 3, kShownPlaces)) +
         " APART IN THE UNITS OF THE PROJECTIONS (" + along + "), WHERE " +
         (exact ? std::string("PROJECTIONS TYPED IN WHOLE NUMBERS MUST CLOSE EXACTLY")
                : "ROUNDING THE PROJECTIONS AS TYPED GIVES AT MOST " + rounding) +
         ": CORRECT THE PROJECTIONS OF THESE MEMBERS";
}

}  // namespace kvt::analysis
