#include "design/core/members/member_run.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "runtime/numbers.h"

namespace kvt::design {

BendingEnvelope bendingEnvelope(const analysis::AnalysedMember& m, bool plane2) {
  BendingEnvelope e;
  const double L = m.length;
  for (std::size_t k = 0; k < m.cases.size(); ++k) {
    const int c = static_cast<int>(k) + 1;
    const analysis::MemberLoading& loads = plane2 ? m.cases[k].plane2 : m.cases[k].plane1;
    double hogL = 0, hogR = 0, sag = 0, largest = 0;
    std::vector<double> moments;
    const analysis::EndShears ends =
        analysis::walkMemberStations(loads, L, false, [&](const analysis::Station& s) {
          // The station at mid-span bounds both halves, so a member reads alike from either
          // end.
          const int mid = analysis::kStations / 2 + 1;
          if (s.index <= mid) hogL = std::max(hogL, -s.M);
          if (s.index >= mid) hogR = std::max(hogR, -s.M);
          sag = std::max(sag, s.M);
          largest = std::max(largest, std::abs(s.M));
          moments.push_back(s.M);
        });
    e.hogLeft.take(hogL, c);
    e.hogRight.take(hogR, c);
    e.sagging.take(sag, c);
    e.shearLeft.take(std::abs(ends.V1), c);
    e.shearRight.take(std::abs(ends.V2), c);
    e.momentIp.take(std::abs(loads.M1), c);
    e.momentTp.take(std::abs(loads.M2), c);
    // The sense at an end: its own moment, or where that is a trace (a pinned end, a free
    // end), the moment just inside it, whose face is the one in tension next to the end.
    const double trace = std::max(0.005, 1e-3 * largest);
    const auto sense = [&](bool ip) {
      if (moments.empty()) return 0.0;
      const std::size_t n = moments.size();
      const double end = ip ? moments.front() : moments.back();
      if (std::abs(end) > trace || n < 2) return end;
      return ip ? moments[1] : moments[n - 2];
    };
    const double atIp = sense(true), atTp = sense(false);
    e.hogAtIp.take(std::max(0.0, -atIp), c);
    e.hogAtTp.take(std::max(0.0, -atTp), c);
    e.sagAtIp.take(std::max(0.0, atIp), c);
    e.sagAtTp.take(std::max(0.0, atTp), c);
  }
  return e;
}

EndTension tensionAtEnd(const BendingEnvelope& e, bool ip, double topRatio, double bottomRatio) {
  const bool hogs = (ip ? e.hogAtIp.value : e.hogAtTp.value) > 0;
  const bool sags = (ip ? e.sagAtIp.value : e.sagAtTp.value) > 0 || !hogs;
  EndTension t;
  t.both = hogs && sags;
  t.top = hogs && (!sags || topRatio <= bottomRatio);
  return t;
}

namespace {

// A member's direction out of one of its ends, as a unit vector.
struct Direction {
  double x = 0, y = 0, z = 0;
};
Direction outOf(const analysis::AnalysedMember& m, bool ip) {
  const double s = (ip ? 1 : -1) / m.length;
  return {m.dx * s, m.dy * s, m.dz * s};
}

}  // namespace

std::string BeamRun::membersText(const analysis::LastAnalysis& a) const {
  std::string s = members.size() == 1 ? "member " : "members ";
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) s += i + 1 == members.size() ? " and " : ", ";
    s += std::to_string(a.members[members[i]].number);
  }
  return s;
}

BeamRuns beamRuns(const analysis::LastAnalysis& a) {
  const std::size_t n = a.members.size();
  // The member ends at each joint; ends with no numbers (an analysis read without them) stand
  // alone, on a support.
  std::map<std::vector<int>, std::vector<std::pair<std::size_t, bool>>> joints;
  for (std::size_t i = 0; i < n; ++i)
    for (bool ip : {true, false}) {
      const std::vector<int>& f = ip ? a.members[i].ipFreedoms : a.members[i].tpFreedoms;
      if (!f.empty()) joints[f].push_back({i, ip});
    }
  BeamRuns r;
  r.place.resize(n);
  r.placed.assign(n, false);
  // How the end `ip` of member i is held, and the member (and its end) it is joined to.
  struct Next {
    BeamEnd how = BeamEnd::Supported;
    std::size_t member = 0;
    bool ip = false;
  };
  auto next = [&](std::size_t i, bool ip) {
    Next x;
    const analysis::AnalysedMember& m = a.members[i];
    const std::vector<int>& f = ip ? m.ipFreedoms : m.tpFreedoms;
    if (f.empty() || a.heldUp(f)) return x;
    const auto& ends = joints.at(f);
    if (ends.size() == 1) {
      x.how = BeamEnd::Free;
      return x;
    }
    if (ends.size() != 2) return x;
    const auto& other = ends[0].first == i && ends[0].second == ip ? ends[1] : ends[0];
    const analysis::AnalysedMember& o = a.members[other.first];
    if (other.first == i || !o.horizontal()) return x;
    const Direction d1 = outOf(m, ip), d2 = outOf(o, other.second);
    if (d1.x * d2.x + d1.y * d2.y + d1.z * d2.z > -0.999) return x;  // not in one line
    x.how = BeamEnd::Joined, x.member = other.first, x.ip = other.second;
    return x;
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (r.placed[i] || !a.members[i].horizontal()) continue;
    // Back to the span's first member through the joined ends, then along it.
    std::size_t first = i;
    bool firstIp = true;  // the end of `first` that starts the span
    std::set<std::size_t> seen{i};
    for (Next x = next(i, true); x.how == BeamEnd::Joined && !seen.count(x.member);
         x = next(x.member, !x.ip)) {
      seen.insert(x.member);
      first = x.member, firstIp = !x.ip;
    }
    BeamRun run;
    const std::size_t index = r.runs.size();
    std::size_t at = first;
    bool fromIp = firstIp;
    for (;;) {
      run.members.push_back(at);
      run.forward.push_back(fromIp);
      run.length += a.members[at].length;
      r.placed[at] = true;
      BeamPlace& place = r.place[at];
      place.run = index;
      const Next back = next(at, fromIp), ahead = next(at, !fromIp);
      (fromIp ? place.ip : place.tp) = back.how;
      (fromIp ? place.tp : place.ip) = ahead.how;
      if (back.how == BeamEnd::Free || ahead.how == BeamEnd::Free) run.cantilever = true;
      if (ahead.how != BeamEnd::Joined || r.placed[ahead.member]) {
        if (ahead.how == BeamEnd::Joined) (fromIp ? place.tp : place.ip) = BeamEnd::Supported;
        break;
      }
      at = ahead.member, fromIp = ahead.ip;
    }
    r.runs.push_back(run);
  }
  return r;
}

const char* const kInteractionDiagramReferral =
    "check its section for the bending with axial force on \"Interaction Table\" of the "
    "program list (DRAWINTERACTIONDIAGRAMFRM), whose \"Columns of last run 2d frame\" takes "
    "the member's axial force and larger end moment from the last plane analysis, for the bars "
    "you give";

std::string governingText(const Governing& g, int combinations) {
  if (combinations <= 1) return {};
  return " (combination " + std::to_string(g.combination) + ")";
}

void echoAnalysis(Report& r, const analysis::LastAnalysis& a) {
  r.heading("Results of the last analysis");
  r.line("  Frame: " + analysis::frameKindName(a.kind) + ", " + std::to_string(a.members.size()) +
         (a.members.size() == 1 ? " member" : " members") + ", member table " +
         (a.kind == analysis::FrameKind::Space ? std::string("APM12.CVL")
          : a.table == analysis::MemberTable::Rectangular
              ? std::string("TINPUT2.DAT")
              : std::string("TINPUT1.DAT with the sections of MINERT.CVL")));
  if (a.combinations > 1)
    r.line("  Load combinations: " + std::to_string(a.combinations) + " (M1.CVL to M" +
           std::to_string(a.combinations) +
           ".CVL with their blocks of ELE1.DAT); each member is designed for the worst of them");
  else if (a.loadCode < 0)
    r.line("  Load basis: one load case, as the analysis factored it");
  else
    r.line("  Load basis: one load case, load factor code " + std::to_string(a.loadCode) +
           (a.loadCode == 1   ? " (1.5 on all loads)"
            : a.loadCode == 0 ? " (1.2 on all loads)"
            : a.loadCode == 2 ? " (factors given on the screen)"
            : a.loadCode == 3 ? " (one combination of the factors given on the screen)"
                              : ""));
  r.assume(
      "the member forces are used as the analysis factored them; they are not factored "
      "again");
}

void nothingDesigned(const std::string& why, std::size_t listed) {
  throw analysis::InputFault(why + (listed ? " (the report lists the " + std::to_string(listed) +
                                                 (listed == 1 ? " member" : " members") +
                                                 " not designed, each with why)"
                                           : std::string()));
}

}  // namespace kvt::design
