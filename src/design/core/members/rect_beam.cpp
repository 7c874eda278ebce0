#include "design/core/members/rect_beam.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "design/core/engine_run.h"
#include "design/core/members/member_run.h"
#include "design/core/params.h"
#include "design/core/placed_steel.h"
#include "design/core/ranges.h"
#include "runtime/files.h"

namespace kvt::design {

namespace {

constexpr double kAssumedBar = 20;  // mm, main bars taken for the effective depth
constexpr double kStirrupDias[] = {8, 10, 12};
const char* const kForm = "the form of \"Rectangle beam\" (BEMFRM)";

}  // namespace

BeamParameters readBeamParameters(const std::string& folder) {
  ParameterFile file(folder, "bem.cvl", kForm);
  const analysis::RecordLine line = file.next("fy, fck, the limiting depth and the condition");
  BeamParameters p;
  const MaterialGrades g = gradesAt(line, 1, 0);
  p.fy = g.fy, p.fck = g.fck;
  p.limitingDepth = measured(line, 2, "the limiting depth in mm", Range::SectionSize);
  p.condition =
      wholeNumber(line, 3, "the condition number (2 simply supported, 3 continuous)", 2, 3);
  return p;
}

namespace {

// Why a member of the last analysis that is not horizontal is no beam of this program.
std::string notABeam(const analysis::AnalysedMember& m) {
  if (m.vertical())
    return "vertical: a column, not a beam: \"Short-Column\" (SHORTCOL) designs it while it is "
           "short and its load stays within 0.05 D of its axis; \"Interaction Table\" "
           "(DRAWINTERACTIONDIAGRAMFRM) checks it in bending";
  return "inclined (rising " + withUnit(std::abs(m.rise()), 3, "m") + " over " +
         withUnit(m.run(), 3, "m") +
         "): neither a beam nor a column; a sloping member carries bending with its axial force";
}

// The steel of one face for `mu`, worked on the effective depth to the bars it places: the depth
// taken first is to one layer of 20 mm bars; where the bars chosen sit deeper (larger bars, two
// layers) the steel is worked again on their depth.
BeamZone designZone(double mu, int combination, double b, double D, double dcCompression,
                    const BeamParameters& p, double cover, double stirrupDia) {
  BeamZone z;
  z.mu = mu;
  z.combination = combination;
  // The flexure kept is that of the last depth tried, the one the steel is worked on.
  const PlacedSteel s = steelOnPlacedBars(
      D, cover + stirrupDia + kAssumedBar / 2, b, cover, stirrupDia, [&](double d) {
        z.flexure = flexuralSteel(mu, b, d, dcCompression, p.fck, p.fy);
        return std::max(z.flexure.ast, minBeamSteel(b, d, p.fy));
      });
  z.dc = s.dc;
  z.d = s.d;
  z.astRequired = s.steel;
  z.bars = s.bars;
  // Bars of more area than the steel at xu,max would leave the section over-reinforced, failing
  // in the concrete before the steel yields (38.1): compression steel keeps xu within xu,max.
  z.ascForMoment = z.flexure.doubly ? z.flexure.asc : 0;
  double fsc = 0;
  const double asc =
      compressionSteelForXuMax(z.bars.area, b, z.d, dcCompression, p.fck, p.fy, fsc);
  if (asc > 0) {
    if (!z.flexure.doubly) {
      z.overBars = true;
      z.flexure.doubly = true;
      z.flexure.xu = xuMaxRatio(p.fy) * z.d;
      z.flexure.fsc = fsc;
    }
    z.flexure.asc = std::max(z.flexure.asc, asc);
  }
  return z;
}

void reportZone(Report& r, const std::string& where, const BeamZone& z, double b, double D,
                const BeamParameters& p, int combinations, double limitingDepth, double dcAssumed,
                double dcCompression, double cover, double stirrupDia) {
  r.line("  " + where + ": Mu = " + withUnit(z.mu, 2, "kN.m") +
         (combinations > 1 && z.combination > 0
              ? " (combination " + std::to_string(z.combination) + ")"
              : std::string()));
  if (z.dc > dcAssumed + 0.05) {
    r.line("    Effective depth to the bars placed " +
           placedDepthText(z.bars, barLayers(z.bars, b, cover, stirrupDia), z.dc, z.d));
  }
  r.line("    Mu,lim = " + withUnit(z.flexure.mulim, 2, "kN.m") + " (38.1, Annex G-1.1)");
  if (!z.flexure.doubly || z.overBars) {
    r.line("    Singly reinforced: Ast = " + withUnit(z.flexure.ast, 0, "mm2"));
  } else {
    const double dSingly = std::sqrt(z.mu * 1e6 / (limitingMomentFactor(p.fck, p.fy) * b)) + z.dc;
    r.line("    Doubly reinforced (Annex G-1.2, compression steel at d' = " +
           withUnit(dcCompression, 0, "mm") + "): xu = xu,max = " +
           withUnit(z.flexure.xu, 0, "mm") + ", fsc = " + withUnit(z.flexure.fsc, 1, "N/mm2") +
           ", Asc = " + withUnit(z.flexure.asc, 0, "mm2") +
           ", Ast = " + withUnit(z.flexure.ast, 0, "mm2"));
    r.line("    A singly reinforced section would need D = " + withUnit(dSingly, 0, "mm") +
           (dSingly <= limitingDepth
                ? ", within the limiting depth: a deeper beam (analysed again) saves the "
                  "compression steel"
                : ", beyond the limiting depth: the section is doubly reinforced"));
  }
  r.check("26.5.1.1(a)", "Ast >= 0.85 b d / fy", z.astRequired, ">=", minBeamSteel(b, z.d, p.fy), 0,
          "mm2", "");
  r.line("    Bars: " + z.bars.text());
  // The bars placed pull harder than the Ast worked for Mu: the compression steel that balances
  // them at xu,max is more than G-1.2 gives for the moment, and the report says why.
  if (z.flexure.doubly && !z.overBars && z.flexure.asc > z.ascForMoment + 0.5) {
    const double xuMax = xuMaxRatio(p.fy) * z.d;
    r.line("    Asc raised from the " + withUnit(z.ascForMoment, 0, "mm2") +
           " that G-1.2 gives for Mu (Asc = (Mu - Mu,lim) / ((fsc - 0.446 fck) (d - d')), the "
           "concrete the bars displace deducted) to " +
           withUnit(z.flexure.asc, 0, "mm2") +
           ": the bars placed (" + withUnit(z.bars.area, 0, "mm2") +
           ", more than Ast = " + withUnit(z.flexure.ast, 0, "mm2") +
           ") pull 0.87 fy Ast = " + withUnit(0.87 * p.fy * z.bars.area / 1000, 1, "kN") +
           ", which the concrete at xu,max = " + withUnit(xuMax, 0, "mm") + " (" +
           withUnit(0.36 * p.fck * b * xuMax / 1000, 1, "kN") +
           ") and (fsc - 0.446 fck) Asc balance only with Asc = (0.87 fy Ast - 0.36 fck b xu,max) "
           "/ (fsc - 0.446 fck) (38.1: xu within xu,max)");
  }
  if (z.overBars) {
    const double xuMax = xuMaxRatio(p.fy) * z.d;
    r.line("    These bars exceed Ast,lim = 0.36 fck b xu,max / 0.87 fy = " +
           withUnit(0.36 * p.fck * b * xuMax / (0.87 * p.fy), 0, "mm2") +
           ": alone they would put the neutral axis at xu = " +
           withUnit(neutralAxisDepth(z.bars.area, 0, 0, b, p.fck, p.fy), 0, "mm") +
           ", beyond xu,max = " + withUnit(xuMax, 0, "mm") +
           " (38.1), an over-reinforced section; compression steel Asc = " +
           withUnit(z.flexure.asc, 0, "mm2") + " at d' = " + withUnit(dcCompression, 0, "mm") +
           " (fsc = " + withUnit(z.flexure.fsc, 1, "N/mm2") + ") keeps xu within xu,max");
  }
  if (z.bars.layers > 1) {
    const BarLayers l = barLayers(z.bars, b, cover, stirrupDia);
    r.check("26.3.2",
            "bars in two layers: the second layer no fuller than the first (" +
                std::to_string(l.first) + " fit in a layer)",
            l.second, "<=", l.first, 0, "bars", "widen the beam");
  }
  r.check("26.5.1.1(b)", "Ast provided <= 0.04 b D", z.bars.area, "<=", maxBeamSteel(b, D), 0,
          "mm2", "widen or deepen the beam");
  if (z.flexure.doubly)
    r.check("26.5.1.2", "Asc <= 0.04 b D", z.flexure.asc, "<=", maxBeamSteel(b, D), 0, "mm2",
            "widen or deepen the beam");
}

std::string endName(bool ip) {
  return ip ? "IP" : "TP";
}

// The bending moment along a span in combination k, sagging positive: (m from the span's
// start, kN.m) at the stations of each of its members in turn.
std::vector<std::pair<double, double>> spanMoments(const BeamRun& run,
                                                   const analysis::LastAnalysis& a,
                                                   std::size_t k) {
  std::vector<std::pair<double, double>> out;
  double start = 0;
  for (std::size_t i = 0; i < run.members.size(); ++i) {
    const analysis::AnalysedMember& m = a.members[run.members[i]];
    std::vector<std::pair<double, double>> own;
    if (k < m.cases.size())
      analysis::walkMemberStations(m.cases[k].plane1, m.length, false,
                                   [&](const analysis::Station& st) {
                                     own.push_back({std::min(st.x, m.length), st.M});
                                   });
    if (!run.forward[i]) {
      std::reverse(own.begin(), own.end());
      for (auto& st : own) st.first = m.length - st.first;
    }
    for (const auto& st : own) out.push_back({start + st.first, st.second});
    start += m.length;
  }
  return out;
}

// A moment or force within this of zero is none: the analysis writes its results to a few
// decimals, so a pinned end reads a trace of moment and a support a trace of reaction.
double traceTolerance(double largest) {
  return std::max(0.005, 1e-3 * largest);
}

// How far the hogging moment at each end of a span reaches into it, the farthest over every
// combination (m from that end; 0 where the end never hogs, the span's length where it hogs
// throughout).
struct HoggingReach {
  double fromStart = 0, fromEnd = 0;
};
HoggingReach hoggingReach(const BeamRun& run, const analysis::LastAnalysis& a) {
  HoggingReach r;
  const std::size_t combinations = a.members[run.members.front()].cases.size();
  for (std::size_t k = 0; k < combinations; ++k) {
    const auto st = spanMoments(run, a, k);
    if (st.empty()) continue;
    double largest = 0;
    for (const auto& x : st) largest = std::max(largest, std::abs(x.second));
    const double tolerance = traceTolerance(largest);
    const std::size_t n = st.size();
    const auto reach = [&](bool fromStart) {
      const auto at = [&](std::size_t i) {
        return fromStart ? st[i] : std::pair{run.length - st[n - 1 - i].first, st[n - 1 - i].second};
      };
      if (!(at(0).second < -tolerance)) return 0.0;
      for (std::size_t i = 1; i < n; ++i) {
        const auto [s1, m1] = at(i);
        if (m1 >= 0) {
          // The zero between two stations, on a straight line between them.
          const auto [s0, m0] = at(i - 1);
          return s0 + (s1 - s0) * (-m0) / (m1 - m0);
        }
      }
      return run.length;
    };
    r.fromStart = std::max(r.fromStart, reach(true));
    r.fromEnd = std::max(r.fromEnd, reach(false));
  }
  return r;
}

// The beam in line with member i across the support under its end `ip`, and that beam's end
// there. A joint is known by the numbers of its free movements: ends whose movements are all
// restrained cannot be told apart, and are taken to have no beam across.
std::optional<std::pair<std::size_t, bool>> beamAcross(const analysis::LastAnalysis& a,
                                                       std::size_t i, bool ip) {
  const analysis::AnalysedMember& m = a.members[i];
  const std::vector<int>& f = ip ? m.ipFreedoms : m.tpFreedoms;
  if (std::all_of(f.begin(), f.end(), [&](int x) { return x == a.restrained; })) return {};
  for (std::size_t j = 0; j < a.members.size(); ++j) {
    const analysis::AnalysedMember& o = a.members[j];
    if (j == i || !o.horizontal()) continue;
    for (bool oip : {true, false}) {
      if ((oip ? o.ipFreedoms : o.tpFreedoms) != f) continue;
      const double s = (ip ? 1 : -1) * (oip ? 1 : -1) / (m.length * o.length);
      if (s * (m.dx * o.dx + m.dy * o.dy + m.dz * o.dz) < -0.999) return std::pair{j, oip};
    }
  }
  return {};
}

}  // namespace

std::vector<BeamSpan> beamSpans(const analysis::LastAnalysis& a, const BeamParameters& p) {
  const BeamRuns runs = beamRuns(a);
  std::vector<BeamSpan> spans(a.members.size());
  std::vector<BeamDesign> designs(a.members.size());
  for (const BeamRun& run : runs.runs) {
    BeamSpan s;
    s.length = run.length;
    s.members = run.membersText(a);
    s.cantilever = run.cantilever;
    // Each member designed on its own first: the span's governing section is one of theirs.
    double largest = -1;
    for (std::size_t i : run.members) {
      BeamSpan own = s;
      own.ip = runs.place[i].ip, own.tp = runs.place[i].tp;
      spans[i] = own;
      const BeamDesign g = designBeam(a.members[i], a, p, nullptr, &own);
      designs[i] = g;
      if (!g.designed) continue;
      if (!run.cantilever) {
        if (g.bottom.mu > largest) {
          largest = g.bottom.mu;
          s.steelKnown = true, s.governingMember = g.member, s.b = g.b, s.d = g.bottom.d;
          s.ast = g.bottom.bars.area, s.astRequired = g.bottom.astRequired;
          s.compressionSteel =
              g.bottom.flexure.doubly ? std::min(g.topLeft.bars.area, g.topRight.bars.area) : 0;
        }
      } else {
        // The top steel where the cantilever is held: the member's end on its support.
        for (bool ip : {true, false}) {
          if ((ip ? own.ip : own.tp) != BeamEnd::Supported) continue;
          const BeamZone& z = ip ? g.topLeft : g.topRight;
          if (z.mu > largest) {
            largest = z.mu;
            s.steelKnown = true, s.governingMember = g.member, s.b = g.b, s.d = z.d;
            s.ast = z.bars.area, s.astRequired = z.astRequired;
            s.compressionSteel = z.flexure.doubly ? g.bottom.bars.area : 0;
          }
        }
      }
    }
    for (std::size_t i : run.members) {
      const BeamEnd ip = spans[i].ip, tp = spans[i].tp;
      spans[i] = s;
      spans[i].ip = ip, spans[i].tp = tp;
    }
    // The bars at each end: top bars from a support past the point where its hogging ends.
    const HoggingReach reach = hoggingReach(run, a);
    for (std::size_t k = 0; k < run.members.size(); ++k) {
      const std::size_t i = run.members[k];
      for (bool ip : {true, false}) {
        BeamSpan::EndBars& e = spans[i].ends[ip ? 0 : 1];
        const bool towardStart = ip == run.forward[k];
        const BeamEnd how = ip ? spans[i].ip : spans[i].tp;
        if (how == BeamEnd::Joined) {
          const std::size_t next = towardStart ? k - 1 : k + 1;
          if (next < run.members.size()) e.joinedTo = a.members[run.members[next]].number;
          continue;
        }
        if (how != BeamEnd::Supported || !designs[i].designed) continue;
        const double c = towardStart ? reach.fromStart : reach.fromEnd;
        const BeamZone& z = ip ? designs[i].topLeft : designs[i].topRight;
        e.hogs = c > 0;
        e.top = topBarRun(c, z.d, z.bars.dia, run.length, p.fck, p.fy, 0, run.length);
      }
    }
  }
  // What the top bars over a support do in the beam across it.
  for (std::size_t i = 0; i < a.members.size(); ++i)
    for (bool ip : {true, false}) {
      if ((ip ? spans[i].ip : spans[i].tp) != BeamEnd::Supported || !designs[i].designed) continue;
      const auto across = beamAcross(a, i, ip);
      if (!across || !designs[across->first].designed) continue;
      BeamSpan::EndBars& e = spans[i].ends[ip ? 0 : 1];
      e.behind = a.members[across->first].number;
      e.behindTop = spans[across->first].ends[across->second ? 0 : 1].top;
    }
  return spans;
}

namespace {

// The least reaction (upward +) over the combinations at the support with freedoms `f`, from
// the end shears of the beams on it, and the combination that gives it. None where a column or
// a sloping member meets the support: it is then the frame's own, and the analysis keeps only
// the larger end axial force of a member, so that reaction is not formed here.
struct LeastReaction {
  double value = 0;  // kN
  int combination = 0;
};
// The same from the member ends (member index, IP) that stand on the support.
std::optional<LeastReaction> leastReactionOf(const analysis::LastAnalysis& a,
                                             const std::vector<std::pair<std::size_t, bool>>& ends,
                                             const std::vector<int>& f) {
  if (ends.empty() || !a.heldUp(f) ||
      !std::all_of(ends.begin(), ends.end(), [&](const auto& e) {
        return a.members[e.first].horizontal() && !a.members[e.first].cases.empty();
      }))
    return std::nullopt;
  LeastReaction s;
  std::size_t combinations = 0;
  for (const auto& e : ends)
    combinations = std::max(combinations, a.members[e.first].cases.size());
  for (std::size_t k = 0; k < combinations; ++k) {
    double reaction = 0, largest = 0;
    for (const auto& [i, ip] : ends) {
      const analysis::AnalysedMember& m = a.members[i];
      if (k >= m.cases.size()) continue;
      const analysis::EndShears v = analysis::walkMemberStations(
          m.cases[k].plane1, m.length, false, [](const analysis::Station&) {});
      const double up = ip ? v.V1 : v.V2;
      reaction += up;
      largest = std::max(largest, std::abs(up));
    }
    if (std::abs(reaction) <= traceTolerance(largest)) reaction = 0;
    if (k == 0 || reaction < s.value) s.value = reaction, s.combination = static_cast<int>(k) + 1;
  }
  return s;
}

std::optional<LeastReaction> leastReaction(const analysis::LastAnalysis& a,
                                           const std::vector<int>& f) {
  std::vector<std::pair<std::size_t, bool>> ends;  // member index, IP
  for (std::size_t i = 0; i < a.members.size(); ++i)
    for (bool ip : {true, false})
      if ((ip ? a.members[i].ipFreedoms : a.members[i].tpFreedoms) == f) ends.push_back({i, ip});
  return leastReactionOf(a, ends, f);
}

// Where the bars of the member end, as placed: the top bars from each support past the point
// of contraflexure (26.2.3.4), the bottom bars into the supports (26.2.3.3 a), and the check of
// 26.2.3.3 (c) at every simple support, whether bem.cvl calls the beam simply supported or the
// analysis leaves no moment at the support.
void reportBarEnds(Report& r, const BeamDesign& g, const analysis::AnalysedMember& m,
                   const analysis::LastAnalysis& a, const BeamParameters& p,
                   const BendingEnvelope& env) {
  const BeamSpan& span = g.runSpan;
  r.line("  Bar lengths (26.2.3) along the span of " + withUnit(span.length, 3, "m") +
         ", from the support centre lines; lengths rounded up to the next mm. The supports' "
         "widths are not known here: where a support is wide, the bars must also reach Ld "
         "beyond its face");
  const auto runText = [](const TopBarRun& t) {
    return withUnit(t.length, 3, "m") + " (" + t.why() + "; Ld = " + withUnit(t.ld, 3, "m") + ")";
  };
  bool supported = false;
  for (bool ip : {true, false}) {
    const std::string at = endName(ip);
    const BeamEnd how = ip ? span.ip : span.tp;
    const BeamSpan::EndBars& e = span.ends[ip ? 0 : 1];
    const BeamZone& z = ip ? g.topLeft : g.topRight;
    if (how == BeamEnd::Joined) {
      r.line("    " + at + ": joined in line to member " + std::to_string(e.joinedTo) +
             " (no support there): the span's bars run on through the joint");
      continue;
    }
    if (how == BeamEnd::Free) {
      r.line("    " + at + ": the free end; the top bars run out to it (26.2.3.1 asks no run "
             "beyond the end of a cantilever)");
      continue;
    }
    supported = true;
    const std::string head = "    Top bars at " + at + " (" + z.bars.text() + "): ";
    if (span.cantilever) {
      r.line(head + "the cantilever's tension steel, from the support over the whole " +
             withUnit(span.length, 3, "m") + " to the free end");
      if (e.behind > 0) {
        r.line("      and on over the support into member " + std::to_string(e.behind) +
               " behind it, " +
               (e.behindTop.hogsThroughout()
                    ? "over its whole " + withUnit(e.behindTop.whole, 3, "m")
                    : runText(e.behindTop)) +
               ", as that member's design gives at the support");
      } else {
        r.line("      no beam runs on in line beyond the support: they are anchored Ld = " +
               withUnit(e.top.ld * 1000, 0, "mm") +
               " (26.2.1) beyond the face of the support, into the column or the support");
        r.notChecked("26.2.1", "room for Ld of the top bars in the support at " + at,
                     "the support's size is not known to this design");
      }
      continue;
    }
    if (!e.hogs)
      r.line(head + "no hogging moment at the support in any combination");
    else if (e.top.hogsThroughout())
      r.line(head + "through the whole span (it hogs from end to end)");
    else
      r.line(head + "run " + runText(e.top) + " from the support into the span" +
             (e.top.length > m.length + 1e-9
                  ? ", on past this member's " + withUnit(m.length, 3, "m") +
                        " into the next member of the span"
                  : std::string()));
  }
  // Compression steel works only where it is: it runs the length of the face it is needed on.
  const BeamZone& held = span.ip == BeamEnd::Free ? g.topRight : g.topLeft;
  // Bars relied on in compression at a support section are anchored as bars in compression:
  // their development length with the bond stress raised 25 % (26.2.2.2, 26.2.1.1) beyond the
  // face, not the tension rule's Ld / 3.
  const double ldCompression = developmentLength(g.bottom.bars.dia, p.fck, p.fy, true);
  const auto compressionAnchorage = [&](bool ip, const BeamZone& z) {
    const BeamSpan::EndBars& e = span.ends[ip ? 0 : 1];
    r.line("    Bottom bars at " + endName(ip) + ": the compression steel of the support section" +
           " (Asc = " + withUnit(z.flexure.asc, 0, "mm2") + " needed; the check of 38.1 counts" +
           " all " + g.bottom.bars.text() + "): bars relied on in compression run their" +
           " development length in compression Ld = 0.87 fy dia / (4 x 1.25 tau,bd) = " +
           withUnit(ldCompression, 0, "mm") + " (26.2.2.2, 26.2.1.1: tau,bd raised 25 %, " +
           mm(g.bottom.bars.dia) + " mm bars) beyond the face of the support" +
           (e.behind > 0
                ? ", into the support or on into member " + std::to_string(e.behind) + " beyond it"
                : ", into the support"));
    if (e.behind == 0)
      r.notChecked("26.2.2.2",
                   "room for Ld in compression of the bottom bars in the support at " + endName(ip),
                   "the support's size is not known to this design");
  };
  if (span.cantilever && held.flexure.doubly) {
    r.line("    Bottom bars (" + g.bottom.bars.text() +
           "): the cantilever's compression steel (Asc = " + withUnit(held.flexure.asc, 0, "mm2") +
           "), over its whole length to the support, held by the stirrups (26.5.1.2)");
    compressionAnchorage(span.ip != BeamEnd::Free, held);
  }
  if (!span.cantilever && g.bottom.flexure.doubly)
    r.line("    The span's compression steel (Asc = " + withUnit(g.bottom.flexure.asc, 0, "mm2") +
           "): at least that much of the top bars runs the whole member, held by the stirrups "
           "(26.5.1.2)");
  if (span.cantilever || !supported) return;
  const BottomBarAnchorage into =
      bottomBarAnchorage(g.bottom.bars.dia, g.bottom.bars.area, g.b, g.bottom.d, p.fck, p.fy,
                         p.condition == 2, 0);
  r.line("    Bottom bars (" + g.bottom.bars.text() +
         "): all run the member's length, none cut short, and at least Ld / 3 = " +
         withUnit(into.into, 0, "mm") +
         " past the face of each support (26.2.3.3 a asks it of a third of them at a simple "
         "support, a quarter at a continuous one)");
  for (bool ip : {true, false}) {
    const BeamZone& z = ip ? g.topLeft : g.topRight;
    if ((ip ? span.ip : span.tp) == BeamEnd::Supported && z.flexure.doubly)
      compressionAnchorage(ip, z);
  }
  // A support the analysis leaves without moment is a simple one whatever bem.cvl says.
  const double tolerance =
      traceTolerance(std::max({env.hogLeft.value, env.hogRight.value, env.sagging.value}));
  bool assumed = false;
  for (bool ip : {true, false}) {
    if ((ip ? span.ip : span.tp) != BeamEnd::Supported) continue;
    const bool free = (ip ? env.momentIp.value : env.momentTp.value) <= tolerance;
    if (!free && p.condition != 2) continue;
    if (!assumed)
      r.assume(
          "all bottom bars run into the simple supports, their ends confined by the support's "
          "reaction (M1 / V raised by 30 %); their anchorage beyond the support centre line, "
          "L0, is not counted");
    assumed = true;
    const double v = ip ? env.shearLeft.value : env.shearRight.value;
    // A support that would pull the beam down presses nothing on the bar ends.
    const std::optional<LeastReaction> least = leastReaction(a, ip ? m.ipFreedoms : m.tpFreedoms);
    const bool confined = !least || least->value >= 0;
    const BottomBarAnchorage anchorage = bottomBarAnchorage(
        g.bottom.bars.dia, g.bottom.bars.area, g.b, g.bottom.d, p.fck, p.fy, true, v, 0, confined);
    r.line("    Simple support at " + endName(ip) +
           (free ? " (no moment there in the analysis)" : " (condition 2 of bem.cvl)") +
           ": Ld = " + withUnit(anchorage.ld, 0, "mm") + " (26.2.1, " +
           mm(g.bottom.bars.dia) + " mm bars), M1 = " + withUnit(anchorage.m1, 2, "kN.m") +
           " of all the bottom bars, V = " + withUnit(anchorage.v, 2, "kN") +
           (confined ? std::string()
                     : "; the support pulls, so nothing confines the bar ends: M1 / V is not "
                       "raised"));
    checkBottomAnchorage(r, "at " + endName(ip), anchorage,
                         "use smaller bars at the support, or bend or hook them beyond the "
                         "support centre");
  }
}

// The supports that only beams meet, each with its least reaction over the combinations, from
// the end shears of the beams on it. A beam resting on a simple support (a wall, a bearing) is not
// held down by it: a pull there FAILS, with the force that would hold it down. A built-in
// support's pull is a force its wall or beam must take, left open. Where a column or a sloping
// member meets a support, the support is the frame's own: the analysis keeps only the larger end
// axial force of a member, so that reaction is not formed here.
void reportSupportReactions(Report& r, const analysis::LastAnalysis& a) {
  // A joint is known by the numbers of its free movements; ends whose movements are all
  // restrained cannot be told apart, so each such end is a support of its own (the two ends of a
  // beam fixed at both are two supports, not one carrying both reactions).
  std::vector<std::pair<std::vector<int>, std::vector<std::pair<std::size_t, bool>>>> joints;
  std::map<std::vector<int>, std::size_t> byFreedoms;
  for (std::size_t i = 0; i < a.members.size(); ++i)
    for (bool ip : {true, false}) {
      const std::vector<int>& f = ip ? a.members[i].ipFreedoms : a.members[i].tpFreedoms;
      if (!a.heldUp(f)) continue;
      const bool fixedAll =
          std::all_of(f.begin(), f.end(), [&](int x) { return x == a.restrained; });
      const auto known = byFreedoms.find(f);
      if (fixedAll || known == byFreedoms.end()) {
        if (!fixedAll) byFreedoms[f] = joints.size();
        joints.push_back({f, {{i, ip}}});
      } else {
        joints[known->second].second.push_back({i, ip});
      }
    }
  struct Support {
    std::string name;
    bool builtIn = false;
    double least = 0;
    int combination = 0;
  };
  std::vector<Support> supports;
  for (const auto& [f, ends] : joints) {
    const std::optional<LeastReaction> least = leastReactionOf(a, ends, f);
    if (!least) continue;
    Support s;
    const std::size_t rotations = a.kind == analysis::FrameKind::Space ? 3 : 1;
    s.builtIn = std::all_of(f.begin(), f.begin() + rotations,
                            [&](int x) { return x == a.restrained; });
    std::vector<std::pair<int, bool>> named;  // member number, IP
    for (const auto& [i, ip] : ends) named.push_back({a.members[i].number, ip});
    std::sort(named.begin(), named.end());
    for (std::size_t k = 0; k < named.size(); ++k)
      s.name += std::string(k == 0 ? "" : k + 1 == named.size() ? " and " : ", ") +
                endName(named[k].second) + " of member " + std::to_string(named[k].first);
    s.least = least->value;
    s.combination = least->combination;
    supports.push_back(s);
  }
  if (supports.empty()) return;
  r.heading("Supports that only beams meet: reactions (upward +, the least over the "
            "combinations)");
  bool pulls = false;
  for (const Support& s : supports) {
    const std::string at = "the support at " + s.name;
    const std::string in = a.combinations > 1
                               ? " (combination " + std::to_string(s.combination) + ")"
                               : std::string();
    if (!s.builtIn) {
      if (!r.check("", "At " + s.name + " (simple support, free to turn): reaction" + in +
                           " >= 0 (the beam rests on it, nothing holds it down)",
                   s.least, ">=", 0, 2, "kN",
                   "hold the beam down at " + at + " with " + withUnit(-s.least, 2, "kN") +
                       " (anchored into the support), or change the supports and analyse "
                       "again: lifted off, the beam carries moments other than those designed "
                       "here"))
        pulls = true;
    } else if (s.least < 0) {
      r.notChecked("", "At " + s.name + " (built in): the support holds the beam down with " +
                           withUnit(-s.least, 2, "kN") + in,
                   "the column, wall or beam it is built into, and the top bars' anchorage "
                   "there, must take this pull");
    } else {
      r.line("  At " + s.name + " (built in): least reaction " + withUnit(s.least, 2, "kN") + in);
    }
  }
  if (pulls)
    r.line("  The design above is for the beam held down at every support; this program does "
           "not analyse the frame again with a support lifted off.");
}

// The design of a beam found designable, its bars placed inside stirrups of `barStirrup` mm.
void designSection(BeamDesign& g, const analysis::AnalysedMember& m,
                   const analysis::LastAnalysis& a, const BeamParameters& p, Report* out,
                   double barStirrup) {
  const BeamSpan& span = g.runSpan;
  const double cover = nominalCover(Exposure::Moderate);
  const double dc = cover + barStirrup + kAssumedBar / 2;
  g.d = g.D - dc;
  Report dummy(0);
  const bool writing = out != nullptr;
  Report& r = writing ? *out : dummy;
  auto row = [&](const std::string& s) {
    if (writing) r.line(s);
  };
  const int nc = a.combinations;
  const BendingEnvelope env = bendingEnvelope(m);
  const bool space = a.kind == analysis::FrameKind::Space;
  for (const auto& c : m.cases) g.tu = std::max(g.tu, std::abs(c.torsion));
  if (space) {
    const BendingEnvelope env2 = bendingEnvelope(m, true);
    g.plane2Moment = std::max({env2.hogLeft.value, env2.hogRight.value, env2.sagging.value});
  }
  const bool torsion = g.tu > 0.005;
  const double mt = torsion ? g.tu * (1 + g.D / g.b) / 1.7 : 0;  // 41.4.2

  if (writing) {
    r.heading("Beam " + std::to_string(m.number) + ": b x D = " + mm(g.b) + " x " + mm(g.D) +
              " mm, member " + fixed(m.length, 3) + " m long");
    std::string where;
    if (span.cantilever) {
      where = "  Span: a cantilever of " + withUnit(span.length, 3, "m") + " (" + span.members +
              ") from its support to a free end (no support and no other member meets it)";
    } else {
      where =
          "  Span: " + withUnit(span.length, 3, "m") + " between supports (" + span.members + ")";
    }
    if (span.members.find(" and ") != std::string::npos)
      where +=
          "; the members are joined in line at joints that no column or support meets, "
          "so the span checks take the whole span";
    r.line(where);
    r.line("  Effective depth d = D - " + mm(dc) + " = " + withUnit(g.d, 0, "mm") +
           " (one layer of 20 mm bars) unless the bars placed sit deeper; compression steel "
           "at d' = " +
           withUnit(dc, 0, "mm"));
    r.line("  From the analysis (factored): moment at IP " +
           withUnit(env.momentIp.value, 2, "kN.m") + governingText(env.momentIp, nc) + ", at TP " +
           withUnit(env.momentTp.value, 2, "kN.m") + governingText(env.momentTp, nc));
    r.line("  Largest hogging moment, IP half " + withUnit(env.hogLeft.value, 2, "kN.m") +
           governingText(env.hogLeft, nc) + ", TP half " + withUnit(env.hogRight.value, 2, "kN.m") +
           governingText(env.hogRight, nc));
    r.line("  Largest sagging moment " + withUnit(env.sagging.value, 2, "kN.m") +
           governingText(env.sagging, nc) + " (statics along the member from its loads)");
    r.line("  End shears: IP " + withUnit(env.shearLeft.value, 2, "kN") +
           governingText(env.shearLeft, nc) + ", TP " + withUnit(env.shearRight.value, 2, "kN") +
           governingText(env.shearRight, nc));
    if (space) {
      r.line("  Twisting moment Tu = " + withUnit(g.tu, 2, "kN.m") + " (ELE.DAT)");
      const double main = std::max({env.hogLeft.value, env.hogRight.value, env.sagging.value});
      r.line("  Plane 2-2 (horizontal) moment, largest: " + withUnit(g.plane2Moment, 2, "kN.m") +
             " (COL14.CVL); the section is designed for plane 1-1 alone");
      if (g.plane2Moment > 0.25 * main && g.plane2Moment > 0.005)
        r.check("", "plane 2-2 moment <= 25 % of the plane 1-1 moment (a design for one plane)",
                g.plane2Moment, "<=", 0.25 * main, 2, "kN.m",
                "design the beam for bending in both planes (biaxial bending): this program "
                "designs the plane 1-1 moment only");
      else if (g.plane2Moment > 0.005)
        r.notChecked("",
                     "biaxial bending with the plane 2-2 moment of " +
                         withUnit(g.plane2Moment, 2, "kN.m") + " (" +
                         fixed(100 * g.plane2Moment / main, 1) + " % of plane 1-1's " +
                         withUnit(main, 2, "kN.m") + ")",
                     "the section is designed for plane 1-1 alone: check it for both moments");
    }
    r.check("", "overall depth D within the limiting depth of bem.cvl", g.D, "<=", p.limitingDepth,
            0, "mm",
            "the analysed beam is deeper than the limiting depth given: revise the depth "
            "or the limiting depth");
  }

  // Flexure (41.4.2: with torsion each face takes Mu + Mt), each face on the depth to its bars;
  // the compression steel of one face is the bars of the other, at their own depth.
  auto zoneMoment = [&](double mu) { return torsion ? mu + mt : mu; };
  auto designAll = [&](double dcBottom, double dcTop) {
    g.topLeft = designZone(zoneMoment(env.hogLeft.value), env.hogLeft.combination, g.b, g.D,
                           dcBottom, p, cover, barStirrup);
    g.bottom = designZone(zoneMoment(env.sagging.value), env.sagging.combination, g.b, g.D, dcTop,
                          p, cover, barStirrup);
    g.topRight = designZone(zoneMoment(env.hogRight.value), env.hogRight.combination, g.b, g.D,
                            dcBottom, p, cover, barStirrup);
  };
  // Where the compression face's bars sit deeper than taken, the steel is worked again once.
  double dcBottom = dc, dcTop = dc;
  try {
    designAll(dc, dc);
    const bool compressionAtSupports = g.topLeft.flexure.doubly || g.topRight.flexure.doubly;
    dcBottom = compressionAtSupports ? std::max(dc, g.bottom.dc) : dc;
    dcTop = g.bottom.flexure.doubly ? std::max({dc, g.topLeft.dc, g.topRight.dc}) : dc;
    if (dcBottom > dc + 0.05 || dcTop > dc + 0.05) designAll(dcBottom, dcTop);
  } catch (const std::runtime_error& e) {
    // A moment so far past Mu,lim that even compression steel cannot carry it: the section,
    // not the steel, must change.
    g.designed = false;
    g.sectionFails = true;
    g.why = std::string(e.what()) + " (the moment is far beyond Mu,lim " +
            withUnit(limitingMoment(g.b, g.d, p.fck, p.fy), 2, "kN.m") +
            "): deepen the beam";
    return;
  }
  if (writing) {
    r.line("  Flexure (cover " + mm(cover) + " mm):");
    if (torsion)
      r.line("    With torsion (41.4.2) each face takes Me1 = Mu + Mt, Mt = Tu (1 + D/b) / 1.7 = " +
             withUnit(mt, 2, "kN.m"));
    reportZone(r, "Top steel at IP", g.topLeft, g.b, g.D, p, nc, p.limitingDepth, dc, dcBottom,
               cover, barStirrup);
    reportZone(r, "Bottom steel in the span", g.bottom, g.b, g.D, p, nc, p.limitingDepth, dc, dcTop,
               cover, barStirrup);
    reportZone(r, "Top steel at TP", g.topRight, g.b, g.D, p, nc, p.limitingDepth, dc, dcBottom,
               cover, barStirrup);
  }
  // Compression steel of one face is carried by the bars of the other.
  const double bottomNeed =
      std::max({g.bottom.bars.area, g.topLeft.flexure.asc, g.topRight.flexure.asc});
  if (bottomNeed > g.bottom.bars.area) {
    g.bottom.bars = chooseBeamBars(bottomNeed, g.b, cover, barStirrup);
    row("    Bottom bars raised for the compression steel at the supports: " +
        g.bottom.bars.text());
  }
  std::string raised;
  for (auto [top, name] : {std::pair{&g.topLeft, "IP"}, std::pair{&g.topRight, "TP"}})
    if (g.bottom.flexure.asc > top->bars.area) {
      top->bars = chooseBeamBars(g.bottom.flexure.asc, g.b, cover, barStirrup);
      raised += std::string(raised.empty() ? "" : " and ") + name;
    }
  if (!raised.empty())
    row("    Top bars at " + raised + " raised for the compression steel of the span: " +
        chooseBeamBars(g.bottom.flexure.asc, g.b, cover, barStirrup).text());
  // 41.4.2.1: a torsion moment above the bending moment needs steel on the other face too.
  if (torsion) {
    const double bending = std::max(env.hogLeft.value, env.hogRight.value);
    if (mt > bending) {
      const double me2 = mt - bending;
      const Flexure f = flexuralSteel(me2, g.b, g.bottom.d, dc, p.fck, p.fy);
      if (f.ast > g.bottom.bars.area) g.bottom.bars = chooseBeamBars(f.ast, g.b, cover, barStirrup);
      row("    41.4.2.1: Mt > Mu at the supports: Me2 = Mt - Mu = " + withUnit(me2, 2, "kN.m") +
          " needs " + withUnit(f.ast, 0, "mm2") + " at the bottom: " + g.bottom.bars.text());
    }
    for (BeamZone* top : {&g.topLeft, &g.topRight})
      if (mt > env.sagging.value) {
        const double me2 = mt - env.sagging.value;
        const Flexure f = flexuralSteel(me2, g.b, top->d, dc, p.fck, p.fy);
        if (f.ast > top->bars.area) top->bars = chooseBeamBars(f.ast, g.b, cover, barStirrup);
      }
  }

  // The depth of the neutral axis with the bars as finally placed (38.1): the compression steel
  // of a face designed doubly reinforced is the other face's bars.
  if (writing) {
    r.line("  Neutral axis with the bars provided (38.1), xu,max = " + fixed(xuMaxRatio(p.fy), 3) +
           " d: a singly reinforced face by xu = 0.87 fy Ast / (0.36 fck b); a doubly "
           "reinforced one by its forces at xu,max, the other face's bars its compression steel "
           "Asc at fsc");
    const std::string remedy = "an over-reinforced section: deepen the beam or add compression "
                               "steel";
    const BeamBars& topBars =
        g.topLeft.bars.area <= g.topRight.bars.area ? g.topLeft.bars : g.topRight.bars;
    // A face is the tension face only under the moment it carries: where it carries none (a
    // simple support's top bars, raised only as the span's compression steel) its bars are never
    // in tension and it has no neutral axis of its own to check.
    const double carried = traceTolerance(std::max({g.topLeft.mu, g.bottom.mu, g.topRight.mu}));
    const BeamBars* bottomBars = &g.bottom.bars;
    for (auto [z, name, other] : {std::tuple{&g.topLeft, "top steel at IP", bottomBars},
                                  std::tuple{&g.bottom, "bottom steel in the span", &topBars},
                                  std::tuple{&g.topRight, "top steel at TP", bottomBars}}) {
      const double xuMax = xuMaxRatio(p.fy) * z->d;
      if (!(z->mu > carried)) {
        r.line("    " + std::string(name) +
               ": carries no moment in any combination (Mu = " + withUnit(z->mu, 2, "kN.m") +
               "): its bars are never in tension, so it has no neutral axis to check");
        continue;
      }
      const double xuSingly = neutralAxisDepth(z->bars.area, 0, 0, g.b, p.fck, p.fy);
      if (!z->flexure.doubly && xuSingly <= xuMax) {
        r.check("38.1", std::string(name) + ": xu <= xu,max", xuSingly, "<=", xuMax, 0, "mm",
                remedy);
        continue;
      }
      // Both sides of the balance at xu = xu,max: while the concrete and compression steel
      // there carry the pull of the bars placed, the neutral axis lies within xu,max. A face
      // designed singly whose bars were raised afterwards (as the other face's compression
      // steel) has the other face's bars as its compression steel too, at their own depth.
      const double asc = other->area;
      double fsc = z->flexure.fsc;
      if (!z->flexure.doubly) {
        const double dPrime = barLayers(*other, g.b, cover, barStirrup).centroid;
        fsc = dPrime < xuMax ? steelStress(p.fy, 0.0035 * (1 - dPrime / xuMax)) : 0;
        r.line("    " + std::string(name) + ": the bars placed (" +
               withUnit(z->bars.area, 0, "mm2") + ") alone would put xu at " +
               withUnit(xuSingly, 0, "mm") + ", beyond xu,max; the other face's bars (" +
               other->text() + ", d' = " + withUnit(dPrime, 1, "mm") +
               ") are its compression steel");
      }
      r.check("38.1",
              std::string(name) + ": 0.87 fy Ast (" + fixed(z->bars.area, 0) +
                  " mm2) <= 0.36 fck b xu,max + (fsc - 0.446 fck) Asc (" + fixed(asc, 0) +
                  " mm2, fsc " + fixed(fsc, 1) + " N/mm2): xu within xu,max = " + fixed(xuMax, 0) +
                  " mm",
              0.87 * p.fy * z->bars.area / 1000,
              "<=", (0.36 * p.fck * g.b * xuMax + std::max(0.0, fsc - 0.446 * p.fck) * asc) / 1000,
              1, "kN", remedy);
    }
  }

  // Shear (40.4) or shear with torsion (41.3, 41.4.3) at each support centre line, with tauc of
  // the bars in tension there (Table 19 counts the tension steel at the section): the top bars
  // where the end hogs, the bottom bars where it sags or has no moment (all of them run into the
  // support), the lesser where the combinations give both; on the depth of those bars. The end
  // that asks the closer stirrups sets them for the member.
  struct ShearEnd {
    bool ip = true;
    double vu = 0, d = 0, pt = 0;
    std::string bars;  // which bars tauc is taken with
  };
  const auto shearEnd = [&](bool ip) {
    ShearEnd e;
    e.ip = ip;
    e.vu = ip ? env.shearLeft.value : env.shearRight.value;
    const BeamZone& top = ip ? g.topLeft : g.topRight;
    const EndTension t =
        tensionAtEnd(env, ip, top.bars.area / top.d, g.bottom.bars.area / g.bottom.d);
    const BeamZone& z = t.top ? top : g.bottom;
    e.d = z.d;
    e.pt = 100 * z.bars.area / (g.b * z.d);
    e.bars = t.top ? (t.both ? "the top bars, the lesser of the two faces: the end hogs "
                               "and sags in turn"
                             : "the top bars: the end hogs")
                   : (t.both ? "the bottom bars, the lesser of the two faces: the end "
                               "hogs and sags in turn"
                             : "the bottom bars: no hogging moment at the end");
    return e;
  };
  const ShearEnd ends[] = {shearEnd(true), shearEnd(false)};
  ShearEnd shear = ends[0];
  TorsionStirrups closed;  // the governing end's, with torsion
  // The corner bars' distances apart across and down the section (41.4.3), with stirrups of dia.
  const auto cornersApart = [&](double dia) {
    return std::pair{g.b - 2 * (cover + dia) - kAssumedBar, g.D - 2 * (cover + dia) - kAssumedBar};
  };
  g.vu = std::max(env.shearLeft.value, env.shearRight.value);
  for (double dia : kStirrupDias) {
    g.stirrupDia = dia;
    bool firstEnd = true;
    for (const ShearEnd& e : ends) {
      const double ve = torsion ? equivalentShear(e.vu, g.tu, g.b) : e.vu;
      Stirrups st = designStirrups(ve, g.b, e.d, e.pt, p.fck, p.fy, 2, dia);
      double spacing = st.spacing;
      TorsionStirrups t;
      if (torsion) {
        const auto [b1, d1] = cornersApart(dia);
        t = designTorsionStirrups(g.tu, e.vu, g.b, b1, d1, g.b - 2 * cover, g.D - 2 * cover,
                                  2 * barArea(dia), st.tauV, st.tauC, p.fy);
        spacing = t.spacing;
      }
      // The end with the closer stirrups governs; at equal spacing the one less adequate.
      if (firstEnd || spacing < g.stirrupSpacing ||
          (spacing == g.stirrupSpacing && st.tauV - st.tauC > g.stirrups.tauV - g.stirrups.tauC)) {
        g.stirrups = st;
        g.stirrupSpacing = spacing;
        shear = e;
        closed = t;
      }
      firstEnd = false;
    }
    if (g.stirrupSpacing >= 100) break;
  }
  const double ve = torsion ? equivalentShear(shear.vu, g.tu, g.b) : shear.vu;
  if (writing && torsion) {
    const auto [b1, d1] = cornersApart(g.stirrupDia);
    r.line("  Shear with torsion (41.3.1) at " + endName(shear.ip) +
           ": Ve = Vu + 1.6 Tu / b = " + withUnit(ve, 2, "kN"));
    r.line("    Closed stirrups (41.4.3), corner bars " + mm(b1) + " x " + mm(d1) +
           " mm apart: spacing for the forces " + withUnit(closed.spacingForForces, 0, "mm") +
           ", for (tauve - tauc) b sv / 0.87 fy " + withUnit(closed.spacingForMinimum, 0, "mm") +
           ", at most x1, (x1 + y1)/4 and 300 mm = " + withUnit(closed.maxSpacing, 0, "mm"));
  }
  if (writing) {
    const Stirrups& s = g.stirrups;
    const ShearEnd& other = shear.ip ? ends[1] : ends[0];
    const bool atSupport = (shear.ip ? span.ip : span.tp) == BeamEnd::Supported;
    r.line(
        "  Shear: Vu = " + withUnit(shear.vu, 2, "kN") +
        (atSupport ? " at the support centre line at " : " at the joint at ") + endName(shear.ip) +
        " (taken there, on the safe side), on d = " + withUnit(shear.d, 0, "mm") +
        " of the bars in tension there" +
        (withUnit(other.vu, 2, "kN") != withUnit(shear.vu, 2, "kN") ||
                 fixed(other.pt, 2) != fixed(shear.pt, 2)
             ? ": of the two ends, the one that asks the closer stirrups (at " + endName(other.ip) +
                   ": Vu = " + withUnit(other.vu, 2, "kN") + ", pt " + fixed(other.pt, 2) + " %)"
             : std::string()));
    const std::string tau = torsion ? "tauve" : "tauv";
    r.line("    " + tau + " = " + withUnit(s.tauV, 3, "N/mm2") + ", tauc (Table 19, pt = " +
           fixed(shear.pt, 2) + " % of " + shear.bars + ") = " + withUnit(s.tauC, 3, "N/mm2"));
    const bool adequate =
        r.check(torsion ? "41.3.2, 40.2.3" : "40.2.3", tau + " <= tauc,max (Table 20)", s.tauV,
                "<=", s.tauCMax, 3, "N/mm2", "widen or deepen the beam");
    if (s.nominalOnly && !torsion)
      r.line("    tauv <= tauc: the least stirrups of 26.5.1.6 govern");
    else if (!torsion && adequate)
      r.line("    Vus = Vu - tauc b d = " + withUnit(s.vus, 2, "kN") +
             " by vertical stirrups (40.4 a)");
    // Stirrups for a section that cannot carry its shear, or closer than any spacing can be
    // placed, would read as a design: none is given.
    if (!adequate) {
      r.line(
          "    Stirrups: none designed: tauv beyond tauc,max, no shear steel makes the "
          "section carry Vu; the section must change");
    } else if (!(g.stirrupSpacing >= 5)) {
      r.verdict("40.4",
                "Stirrups: " + mm(g.stirrupLegs) + "-legged " + mm(g.stirrupDia) + " mm dia" +
                    (torsion ? " closed" : "") +
                    " stirrups would be closer than 5 mm: none can be placed",
                false, "widen or deepen the beam");
    } else {
      r.line("    Stirrups: " + mm(g.stirrupLegs) + "-legged " + mm(g.stirrupDia) + " mm dia" +
             (torsion ? " closed" : "") + " @ " + mm(g.stirrupSpacing) + " mm c/c");
      r.check("26.5.1.5", "stirrup spacing <= 0.75 d and 300 mm", g.stirrupSpacing,
              "<=", s.maxSpacing, 0, "mm", "");
      r.check("", "stirrup spacing at least 75 mm (room to place and compact)", g.stirrupSpacing,
              ">=", 75, 0, "mm", "widen or deepen the beam, or use four-legged stirrups");
    }
  }
  g.stirrupsDesigned = g.stirrups.sectionAdequate && g.stirrupSpacing >= 5;

  // Side-face steel (26.5.1.3; 26.5.1.7 b with torsion).
  if (g.D > 750 || (torsion && g.D > 450)) {
    g.sideFaceSteel = 0.0005 * g.b * g.D;
    const double spacing = std::min(300.0, g.b);
    const int n = std::max(static_cast<int>(std::ceil(g.sideFaceSteel / barArea(12) - 1e-9)),
                           static_cast<int>(std::ceil((g.D - 2 * dc) / spacing - 1e-9)) - 1);
    row("  Side-face steel (" +
        std::string(g.D > 750 ? "26.5.1.3, D > 750 mm" : "26.5.1.7 b, torsion and D > 450 mm") +
        "): 0.1 % of b D, " + withUnit(g.sideFaceSteel, 0, "mm2") + " each face: " +
        std::to_string(n) + " - 12 mm dia each face at most " + mm(spacing) + " mm apart");
  }

  // Deflection (23.2.1) of the whole span, on the steel of its governing section: the largest
  // sagging moment, or the top steel at a cantilever's support.
  const Support support = span.cantilever    ? Support::Cantilever
                          : p.condition == 2 ? Support::Simple
                                             : Support::Continuous;
  const BeamZone& own =
      span.cantilever ? (span.ip == BeamEnd::Free ? g.topRight : g.topLeft) : g.bottom;
  const bool steelOfThis = !span.steelKnown || span.governingMember == m.number;
  const double sb = steelOfThis ? g.b : span.b;
  const double sd = steelOfThis ? own.d : span.d;
  const double sAst = steelOfThis ? own.bars.area : span.ast;
  const double sNeed = steelOfThis ? own.astRequired : span.astRequired;
  const double sAsc =
      steelOfThis ? (own.flexure.doubly
                         ? (span.cantilever ? g.bottom.bars.area
                                            : std::min(g.topLeft.bars.area, g.topRight.bars.area))
                         : 0)
                  : span.compressionSteel;
  const double basic = basicSpanDepthRatio(support, span.length);
  const double pt = 100 * sAst / (sb * sd);
  const double fs = 0.58 * p.fy * sNeed / sAst;
  const double kt = tensionModificationFactor(pt, fs);
  const double pc = 100 * sAsc / (sb * sd);
  const double kc = compressionModificationFactor(pc);
  g.d = sd;
  g.spanDepth = span.length * 1000 / sd;
  g.spanDepthAllowed = basic * kt * kc;
  if (writing) {
    const std::string of = steelOfThis ? std::string("this member's")
                                       : "member " + std::to_string(span.governingMember) + "'s";
    if (span.cantilever && span.length > 10) {
      r.notChecked(
          "23.2.1(b)",
          "deflection of a cantilever of " + withUnit(span.length, 3, "m") + " (beyond 10 m)",
          "its deflection must be calculated; span / d ratios do not cover it");
    } else {
      r.line(
          "  Deflection (23.2.1) of the span of " + withUnit(span.length, 3, "m") +
          ": basic span/d " + fixed(basic, 2) + " (" +
          (span.cantilever
               ? std::string("a cantilever, 23.2.1 a")
               : (p.condition == 2 ? std::string("simply supported") : std::string("continuous")) +
                     ", condition " + std::to_string(p.condition) + " of bem.cvl" +
                     (span.length > 10 ? ", x 10 / span for a span beyond 10 m (23.2.1 b)" : "")) +
          ")");
      r.line("    On " + of + " " +
             (span.cantilever ? "top steel at the support" : "bottom steel of the span") +
             ": d = " + withUnit(sd, 0, "mm") + ", kt = " + fixed(kt, 2) + " (pt " + fixed(pt, 2) +
             " %, fs = 0.58 fy x " + fixed(sNeed, 0) + " / " + fixed(sAst, 0) + " = " +
             withUnit(fs, 0, "N/mm2") + "), kc = " + fixed(kc, 2) + " (pc " + fixed(pc, 2) + " %)");
      r.check("23.2.1", "span / d", g.spanDepth, "<=", g.spanDepthAllowed, 2, "",
              "deepen the beam or add tension steel");
    }
  }

  if (writing) reportBarEnds(r, g, m, a, p, env);
  g.designed = true;
}

}  // namespace

BeamDesign designBeam(const analysis::AnalysedMember& m, const analysis::LastAnalysis& a,
                      const BeamParameters& p, Report* out, const BeamSpan* given) {
  BeamDesign g;
  g.member = m.number;
  if (m.cases.empty() || !m.horizontal()) {
    g.why = notABeam(m);
    if (!m.vertical())
      g.referral = "this suite does not design a sloping member: " +
                   std::string(kInteractionDiagramReferral) +
                   "; a stair's flight is designed by \"Waist slab stair\" (WAISTSLB)";
    return g;
  }
  if (!m.rectangular()) {
    g.why = "its section is a " + analysis::sectionShapeName(m.condition) + ", not a rectangle";
    g.referral = "this suite designs the beams of an analysis of rectangular section only: design "
                 "it by hand for the moments and shears of the analysis (a T-section on the "
                 "\"T-BEAM\" calculator, TBEAMFRM)";
    return g;
  }
  if (given) {
    g.runSpan = *given;
  } else {
    // The member's own span when it is one of the frame's; a member changed apart from the frame
    // (a trial section) stands on its own length.
    for (std::size_t i = 0; i < a.members.size(); ++i)
      if (&a.members[i] == &m) g.runSpan = beamSpans(a, p)[i];
    if (!(g.runSpan.length > 0))
      g.runSpan.length = m.length, g.runSpan.members = "member " + std::to_string(m.number);
  }
  const BeamSpan& span = g.runSpan;
  const double cover = nominalCover(Exposure::Moderate);
  g.b = m.width * 1000, g.D = m.depth * 1000, g.span = span.length;
  const double dc = cover + 8 + kAssumedBar / 2;
  g.d = g.D - dc;
  if (!(g.d > 2 * dc) || !(g.b > 2 * (cover + 8) + 2 * 12)) {
    g.why = "its section " + mm(g.b) + " x " + mm(g.D) + " mm is too small for bars and cover";
    g.referral = "give it a larger section and analyse the frame again";
    return g;
  }
  // 29.1: a deep beam is designed by 29, not as an ordinary beam.
  if (!span.cantilever) {
    const double ratio = span.length * 1000 / g.D, limit = p.condition == 2 ? 2.0 : 2.5;
    if (ratio < limit) {
      g.why = "a deep beam (IS 456 29.1): span " + withUnit(span.length, 3, "m") + " (" +
              span.members + ", centre to centre of supports) / D " + withUnit(g.D / 1000, 3, "m") +
              " = " + fixed(ratio, 2) + " < " + fixed(limit, 1) +
              (p.condition == 2 ? " for a simply supported beam" : " for a continuous beam") +
              " (condition " + std::to_string(p.condition) + " of bem.cvl)";
      g.referral = "this suite has no design of deep beams: design it by hand as a deep beam by "
                   "IS 456 29.2 and 29.3";
      return g;
    }
  }
  // The bars are placed inside the stirrups the shear asks for: designed first inside 8 mm
  // stirrups, and again inside larger ones where the shear takes them.
  double barStirrup = 8;
  for (int pass = 0; pass < 3; ++pass) {
    BeamDesign trial = g;
    designSection(trial, m, a, p, nullptr, barStirrup);
    if (!(trial.stirrupDia > barStirrup)) break;
    barStirrup = trial.stirrupDia;
  }
  designSection(g, m, a, p, out, barStirrup);
  return g;
}

analysis::RunEnd runRectBeam(const std::string& folder) {
  return runDesignEngine(
      folder, {"Desbm.DOC", "CHART.DOC"}, "Desbm.DOC",
      "The beam design stopped: ", [&](analysis::ResultSet& results) {
        // All input first: the parameters, then the analysis.
        const BeamParameters p = readBeamParameters(folder);
        const analysis::LastAnalysis a = analysis::readLastAnalysis(folder);
        Report r(results.open("Desbm.DOC"));
        r.title("DESIGN OF THE RECTANGULAR BEAMS OF THE LAST ANALYSED FRAME (IS 456:2000)");
        r.heading("Input (bem.cvl)");
        r.value("fy", p.fy, 0, "N/mm2");
        r.value("fck", p.fck, 0, "N/mm2");
        r.value("Limiting depth", p.limitingDepth, 0, "mm");
        r.line("  Condition " + std::to_string(p.condition) +
               (p.condition == 2 ? ": simply supported" : ": continuous / restrained"));
        echoAnalysis(r, a);
        r.assume("nominal cover " + fixed(nominalCover(Exposure::Moderate), 0) +
                 " mm (moderate exposure, Table 16); two-legged 8 mm stirrups, 10 or 12 mm where "
                 "8 mm would be closer than 100 mm; main bars of 12 to 32 mm in one layer where "
                 "they fit (26.3.2 a), else in two layers (26.3.2 b), inside the stirrups chosen; "
                 "the effective depth to one layer of 20 mm bars, or to the bars placed where "
                 "they sit deeper");
        r.assume(
            "beams are the horizontal members; a span runs from a support (or a joint that other "
            "members meet) to the next, through joints in line that no column or support meets, "
            "joint centre to joint centre; a member end that no support and no other member "
            "meets is free, and its span is a cantilever (23.2.1 a: basic span/d 7, the top "
            "steel in tension); a span shorter than 2.0 D (simply supported) or 2.5 D "
            "(continuous) is a deep beam (29.1), not designed here; the moment along the beam "
            "is worked by statics from its end moments and its factored loads");
        r.assume(kModificationFitNote);
        const std::vector<BeamSpan> spans = beamSpans(a, p);
        std::vector<BeamDesign> designs;
        std::vector<BeamDesign> left;  // the members not designed
        std::vector<std::string> notDesigned;
        bool anyHorizontal = false;
        for (std::size_t i = 0; i < a.members.size(); ++i) {
          const analysis::AnalysedMember& m = a.members[i];
          anyHorizontal = anyHorizontal || m.horizontal();
          const int before = r.failures(), uncheckedBefore = r.unchecked();
          BeamDesign g = designBeam(m, a, p, &r, &spans[i]);
          g.failures = r.failures() - before;
          g.unchecked = r.unchecked() - uncheckedBefore;
          if (g.designed) {
            designs.push_back(g);
          } else {
            notDesigned.push_back("member " + std::to_string(m.number) + ": " + g.why);
            left.push_back(g);
          }
        }
        reportSupportReactions(r, a);
        if (!notDesigned.empty()) {
          r.heading("Members not designed");
          // A column is the column designs' and leaves nothing open here; a beam whose section
          // cannot carry its moment fails; any other is a beam this design leaves out.
          for (std::size_t i = 0; i < notDesigned.size(); ++i)
            if (left[i].sectionFails)
              r.verdict("38.1", notDesigned[i], false, "");
            else if (!left[i].referral.empty())
              r.notDesigned(notDesigned[i], left[i].referral);
            else
              r.line("  " + notDesigned[i]);
        }
        if (designs.empty())
          nothingDesigned(!anyHorizontal
                              ? "the last analysed frame has no horizontal member: there is no "
                                "beam to design"
                              : "no horizontal member of the last analysed frame could be designed",
                          notDesigned.size());
        r.summary();

        const int chart = results.open("CHART.DOC");
        runtime::Print(chart, "SCHEDULE OF BEAMS (Desbm.DOC gives the design of each)");
        runtime::Print(chart, "fy " + fixed(p.fy, 0) + " N/mm2, fck " + fixed(p.fck, 0) +
                                  " N/mm2; bars: number - diameter mm; stirrups: legs, diameter "
                                  "mm @ spacing mm");
        runtime::Print(chart, "");
        runtime::Print(chart,
                       "Member  b x D (mm)    Top left          Bottom            Top right"
                       "         Stirrups              Checks");
        auto bars = [](const BeamBars& b) {
          std::string s = std::to_string(b.count) + " - " + fixed(b.dia, 0);
          if (b.layers > 1) s += " (2 layers)";
          return s;
        };
        auto pad = [](std::string s, std::size_t n) {
          if (s.size() < n) s += std::string(n - s.size(), ' ');
          return s + " ";
        };
        for (const BeamDesign& g : designs)
          runtime::Print(
              chart,
              pad(std::to_string(g.member), 7) + pad(fixed(g.b, 0) + " x " + fixed(g.D, 0), 13) +
                  pad(bars(g.topLeft.bars), 17) + pad(bars(g.bottom.bars), 17) +
                  pad(bars(g.topRight.bars), 17) +
                  pad(g.stirrupsDesigned ? fixed(g.stirrupLegs, 0) + "L " + fixed(g.stirrupDia, 0) +
                                               " @ " + fixed(g.stirrupSpacing, 0)
                                         : std::string("none (section fails)"),
                      21) +
                  (g.failures > 0    ? "FAILS (see Desbm.DOC)"
                   : g.unchecked > 0 ? "not checked in part (see Desbm.DOC)"
                                     : "PASS"));
        for (const std::string& s : notDesigned) runtime::Print(chart, s);
      });
}

}  // namespace kvt::design
