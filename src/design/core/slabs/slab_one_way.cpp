// SLAB1WAY: a one-way slab continuous over the supports of the continuous-beam data, analysed as
// a strip 1 m wide with the suite's plane stiffness pieces and designed to IS 456.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "analysis/frame_input.h"
#include "analysis/plane_frame.h"
#include "analysis/result_set.h"
#include "analysis/solver.h"
#include "design/core/bar_lengths.h"
#include "design/core/engine_run.h"
#include "design/core/is456.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/slabs/panel.h"
#include "design/core/slabs/slab_engines.h"
#include "design/core/ranges.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

using analysis::InputFault;
using analysis::MemberLoads;
using analysis::RecordLine;
using analysis::RunEnd;

constexpr const char* kForm = "the continuous slab form (\"Continu. Slab\")";
constexpr double kLoadFactor = 1.5;
const std::vector<double> kBars = {8, 10, 12, 16};
constexpr double kFloor = 100, kCeiling = 500;  // mm
constexpr int kStations = 200;                   // points along each span for its diagrams

struct Grades {
  double fy = 0, fck = 0;
  double depth = 0;  // mm; 0: chosen
};

// One span of the strip, left to right, with its loads per metre width, factored.
struct Span {
  int member = 0;
  int left = 0, right = 0;  // joints
  double length = 0, width = 1;
  bool mirrored = false;    // drawn right to left in the beam data
  MemberLoads loads{};
  std::size_t line = 0;
  // Its loads typed past an end by no more than the rounding of the figures, taken at that end.
  std::vector<std::string> takenAtEnd;
};

struct Strip {
  int simpleSupports = 0;
  std::vector<int> joints;  // left to right
  std::vector<Span> spans;
};

Grades readGrades(const std::string& folder) {
  Grades g;
  ParameterFile f(folder, "ctslab1.cvl", kForm);
  const RecordLine first = f.next("fy and fck");
  first.require(2);
  const MaterialGrades grades = gradesAt(first, 1, 0);
  g.fy = grades.fy, g.fck = grades.fck;
  const RecordLine flag = f.next("the restraint flag");
  flag.require(1);
  if (flag.value(0) > 0)
    g.depth = number(f.next("the restrained depth in mm"), 0, "the restrained depth in mm", 60,
                     1000);
  return g;
}

// The member's loads as seen from its other end: its loads keep their sense (downward), its end
// couples trade ends and turn the other way, since a clockwise couple seen from behind is an
// anticlockwise one.
MemberLoads mirror(const MemberLoads& v, double l) {
  using namespace analysis;
  MemberLoads m = v;
  for (auto [load, at] : {std::pair{kP1, kP1Dist}, {kP2, kP2Dist}, {kP5, kP5Dist},
                          {kP6, kP6Dist}, {kP7, kP7Dist}})
    if (v[load] != 0) m[at] = l - v[at];
  if (v[kTriPeak] != 0) m[kTriApex] = l - v[kTriApex];
  m[kVdlIp] = v[kVdlTp], m[kVdlTp] = v[kVdlIp];
  m[kMomentIp] = -v[kMomentTp], m[kMomentTp] = -v[kMomentIp];
  return m;
}

Strip readStrip(const std::string& folder) {
  // The strip's spans and loads are the continuous beam's: without them there is nothing to
  // design, and the user is told where they come from.
  for (const char* name : {"TINPUT2.DAT", "TINPUT2.LOD"}) {
    if (!parameterFileExists(folder, name) || analysis::RecordLines(folder + name).atEnd())
      throw InputFault(std::string(name) + " is missing or empty in the working folder "
                       "C:\\KVT\\: give the spans and loads as \"Continuous beam\" data in the "
                       "beam editor and save them first");
  }
  const analysis::ContinuousBeamInput beam =
      readInSentenceCase([&] { return analysis::readContinuousBeam(folder); });
  Strip s;
  s.simpleSupports = beam.simpleSupports;
  std::map<int, std::vector<std::size_t>> at;  // joint: members ending there
  for (std::size_t i = 0; i < beam.members.size(); ++i) {
    const auto& m = beam.members[i];
    const auto fault = [&](const std::string& what) {
      throw InputFault(analysis::atLine("TINPUT2.DAT", m.line, what, analysis::Wording::Sentence));
    };
    if (m.dy != 0)
      fault("member " + std::to_string(m.number) + " rises (DY = " + runtime::CStr(m.dy) +
            " m): a one-way slab is a horizontal chain of spans");
    if (!(m.width > 0))
      fault("member " + std::to_string(m.number) + " has the width " + runtime::CStr(m.width) +
            " m: the loads are per metre of that width");
    requireMemberInRange(m);
    at[m.ip].push_back(i);
    at[m.tp].push_back(i);
  }
  // A chain: every joint ends one or two members, two joints end one, and a walk from one end
  // reaches every member.
  int start = 0;
  for (const auto& [joint, members] : at) {
    if (members.size() > 2)
      throw InputFault(analysis::atLine(
          "TINPUT2.DAT", beam.members[members[2]].line,
          "joint " + std::to_string(joint) + " ends " + std::to_string(members.size()) +
              " members: a one-way slab is a single chain of spans", analysis::Wording::Sentence));
    if (members.size() == 1 && start == 0) start = joint;
  }
  if (start == 0)
    throw InputFault(analysis::atLine("TINPUT2.DAT", beam.members.front().line,
                                      "the members close a ring: a one-way slab is a chain of "
                                      "spans with two ends", analysis::Wording::Sentence));
  std::vector<bool> used(beam.members.size());
  int joint = start;
  s.joints.push_back(joint);
  for (;;) {
    std::optional<std::size_t> next;
    for (std::size_t i : at[joint])
      if (!used[i]) next = i;
    if (!next) break;
    used[*next] = true;
    const auto& m = beam.members[*next];
    Span span;
    span.member = m.number;
    span.line = m.line;
    span.left = joint;
    span.right = m.ip == joint ? m.tp : m.ip;
    span.length = std::abs(m.dx);
    span.width = m.width;
    span.loads = m.loads;
    for (const analysis::MemberLoadPlacing::Taken& t : m.takenAtEnd)
      span.takenAtEnd.push_back(
          analysis::takenAtEndText(m.number, m.loads, t, analysis::Wording::Sentence));
    span.mirrored = m.ip != joint;
    s.spans.push_back(span);
    joint = span.right;
    s.joints.push_back(joint);
  }
  for (std::size_t i = 0; i < used.size(); ++i)
    if (!used[i])
      throw InputFault(analysis::atLine("TINPUT2.DAT", beam.members[i].line,
                                        "member " + std::to_string(beam.members[i].number) +
                                            " is not joined to the chain of spans from joint " +
                                            std::to_string(start), analysis::Wording::Sentence));
  // The chain is laid out from `start`; the spans run left to right along it, each member's
  // loads as seen from its left end.
  for (Span& sp : s.spans) {
    if (sp.mirrored) sp.loads = mirror(sp.loads, sp.length);
    const double widthMm = sp.loads[analysis::kWidthMm];
    for (int k = 0; k < analysis::kWidthMm; ++k)
      if (k < analysis::kTriApex || k > analysis::kP7Dist) sp.loads[k] /= sp.width;
    double factor = 0;
    analysis::factorMemberLoads(sp.loads, 1, 0, 0, factor, 1, 0);  // a span lies level
    sp.loads[analysis::kWidthMm] = widthMm;
  }
  return s;
}

// The shear force and moment at x of the loads to the left of x (kN, kN.m per m width), in
// closed form: the distributed loads are straight lines piece by piece, so their force and
// moment about x integrate exactly. A point load standing at x itself is counted: it bends
// nothing there, and at the span's end it is part of the span's load, carried by that support.
std::pair<double, double> loadsLeftOf(const MemberLoads& v, double l, double x) {
  using namespace analysis;
  double force = v[kUdl] * x, moment = v[kUdl] * x * x / 2;
  // Varying from the left end's intensity a to the right end's b over the span.
  const double a = v[kVdlIp], b = v[kVdlTp];
  force += a * x + (b - a) * x * x / (2 * l);
  moment += a * x * x / 2 + (b - a) * x * x * x / (6 * l);
  // The triangle: rising from 0 at the left end to its peak p at the apex, falling to 0 at the
  // right end.
  const double apex = v[kTriApex], p = v[kTriPeak];
  if (p != 0) {
    const double u = std::min(x, apex);
    if (apex > 0 && u > 0) {
      force += p * u * u / (2 * apex);
      moment += p / apex * (x * u * u / 2 - u * u * u / 3);
    }
    const double w = x - apex, rest = l - apex;
    if (w > 0 && rest > 0) {
      force += p * (w - w * w / (2 * rest));
      moment += p * (w * w / 2 - w * w * w / (6 * rest));
    }
  }
  for (auto [load, at] : {std::pair{kP1, kP1Dist}, {kP2, kP2Dist}, {kP5, kP5Dist},
                          {kP6, kP6Dist}, {kP7, kP7Dist}})
    if (v[load] != 0 && v[at] <= x) force += v[load], moment += v[load] * (x - v[at]);
  return {force, moment};
}

struct SpanResult {
  double mLeft = 0, mRight = 0;       // sagging positive, kN.m/m
  double vLeft = 0, vRight = 0;       // kN/m, upward reaction at the left, shear at the right
  double mSpan = 0, atSpan = 0;       // the greatest sagging moment and where (m from left)
  // Where the hogging moment at each end ends (m from that end): 0 where the end has no
  // hogging moment, the span's length where the whole span hogs.
  double inflectionLeft = 0, inflectionRight = 0;
};

SpanResult spanDiagram(const Span& sp, double m1, double m2) {
  SpanResult r;
  const double l = sp.length;
  r.mLeft = m1, r.mRight = m2;
  const auto [total, aboutRight] = loadsLeftOf(sp.loads, l, l);
  r.vLeft = (r.mRight - r.mLeft + aboutRight) / l;
  r.vRight = r.vLeft - total;
  const auto moment = [&](double x) {
    return r.mLeft + r.vLeft * x - loadsLeftOf(sp.loads, l, x).second;
  };
  r.mSpan = std::max(0.0, std::max(r.mLeft, r.mRight));
  // A sagging end moment that is the span's greatest is where that end is.
  if (r.mSpan > 0 && r.mRight > r.mLeft) r.atSpan = l;
  for (int i = 1; i < kStations; ++i) {
    const double x = l * i / kStations, m = moment(x);
    if (m > r.mSpan) r.mSpan = m, r.atSpan = x;
  }
  // A moment left over from rounding at a free end is no hogging moment.
  const double tolerance = 1e-9 * std::max({1.0, std::abs(r.mLeft), std::abs(r.mRight),
                                            r.mSpan});
  // From a hogging end inwards, the first point where the moment is no longer negative (zero
  // counts), bracketed between stations and closed in on by halving to the last bit.
  const auto hoggingLength = [&](double mEnd, auto at) {
    if (!(mEnd < -tolerance)) return 0.0;
    double inside = 0;  // distance from the end where the moment is still negative
    for (int i = 1; i <= kStations; ++i) {
      const double s = l * i / kStations;
      if (moment(at(s)) >= 0) {
        double out = s;
        for (int k = 0; k < 200 && out - inside > 1e-15 * l; ++k) {
          const double mid = (inside + out) / 2;
          (moment(at(mid)) >= 0 ? out : inside) = mid;
        }
        return out;
      }
      inside = s;
    }
    return l;
  };
  r.inflectionLeft = hoggingLength(r.mLeft, [](double s) { return s; });
  r.inflectionRight = hoggingLength(r.mRight, [l](double s) { return l - s; });
  return r;
}

struct StripAnalysis {
  std::vector<SpanResult> spans;
  std::vector<double> rise;  // per joint left to right: its upward movement (x EI), 0 where held
  int unstable = 0;          // the freedom nothing resists (from 1), 0 where the strip stands
};

// The strip analysed by the direct stiffness method: every joint a support, joints up to the
// number of simple supports free to turn, and the joints marked in `lifted` (left to right) free
// to rise off their supports; a uniform section, so the moments do not depend on E or the
// thickness.
StripAnalysis analyseStrip(const Strip& s, const std::vector<bool>& lifted) {
  const int n = s.simpleSupports;
  // Freedoms: the rotations of the simple supports by joint number, then each lifted joint's
  // rise; every restrained one carries the number after the last.
  std::map<int, int> riseDof;
  int freedoms = n;
  for (std::size_t j = 0; j < s.joints.size(); ++j)
    if (j < lifted.size() && lifted[j]) riseDof[s.joints[j]] = ++freedoms;
  const int held = freedoms + 1;
  const double e = 1, area = 1, inertia = 1;
  std::vector<analysis::PlaneMember> members;
  for (const Span& sp : s.spans) {
    analysis::PlaneMember m;
    m.number = sp.member;
    const auto dofs = [&](int joint) {
      const auto rise = riseDof.find(joint);
      return std::array<int, 3>{joint <= n ? joint : held, held,
                                rise == riseDof.end() ? held : rise->second};
    };
    const auto a = dofs(sp.left), b = dofs(sp.right);
    m.dof = {a[0], a[1], a[2], b[0], b[1], b[2]};
    m.dx = sp.length, m.dy = 0, m.area = area, m.inertia = inertia;
    members.push_back(m);
  }
  Eigen::VectorXd loads = Eigen::VectorXd::Zero(freedoms);
  std::vector<analysis::FixedEndActions> fea;
  for (std::size_t i = 0; i < s.spans.size(); ++i) {
    fea.push_back(analysis::fixedEndActions(s.spans[i].length, 0, s.spans[i].loads));
    for (int k = 0; k < 6; ++k)
      if (members[i].dof[k] <= freedoms) loads(members[i].dof[k] - 1) += fea[i].jointLoads[k];
  }
  StripAnalysis out;
  Eigen::VectorXd d = Eigen::VectorXd::Zero(freedoms);
  if (freedoms > 0) {
    analysis::SymmetricSolver k(freedoms);
    analysis::assemblePlaneFrame(k, members, e);
    const int moving = k.factorize() ? analysis::planeRoundOffMechanism(k, members, freedoms)
                                     : k.unstableDof();
    if (moving >= 0) {
      out.unstable = moving + 1;
      return out;
    }
    d = k.solve(loads);
    // By the analyses' one rule; at the strip's unit EI only a lost pivot can refuse it.
    analysis::LinearMeaning(d, analysis::planeRotations(members, freedoms),
                            analysis::nominalStiffnessRange())
        .refuseUnlessHolds([](int dof) { return "FREEDOM " + std::to_string(dof + 1); }, 0);
  }
  for (std::size_t i = 0; i < s.spans.size(); ++i) {
    const analysis::PlaneMemberStiffness st = analysis::planeMemberStiffness(members[i], e);
    Eigen::Matrix<double, 6, 1> u;
    for (int k = 0; k < 6; ++k)
      u(k) = members[i].dof[k] <= freedoms ? d(members[i].dof[k] - 1) : 0.0;
    const Eigen::Vector3d force = st.forceTransfer * u;
    // End moments on the member, clockwise positive at its left end: sagging positive there,
    // and the reverse at its right end.
    const double m1 = force(1) - fea[i].m1, m2 = force(2) + fea[i].m2;
    out.spans.push_back(spanDiagram(s.spans[i], m1, -m2));
  }
  for (int joint : s.joints) {
    const auto rise = riseDof.find(joint);
    out.rise.push_back(rise == riseDof.end() ? 0.0 : d(rise->second - 1));
  }
  return out;
}

std::vector<SpanResult> analyse(const Strip& s) {
  const StripAnalysis a = analyseStrip(s, {});
  // Held at every support, only rotations are free: freedom k turns joint k.
  if (a.unstable > 0)
    throw std::runtime_error(analysis::unstableStructureMessage(
        "the rotation of joint " + std::to_string(a.unstable)));
  return a.spans;
}

// The upward reaction of each support, left to right (kN/m).
std::vector<double> reactions(const std::vector<SpanResult>& r) {
  std::vector<double> out(r.size() + 1, 0.0);
  for (std::size_t i = 0; i < r.size(); ++i) out[i] += r[i].vLeft, out[i + 1] -= r[i].vRight;
  return out;
}

// A reaction this far below zero is a pull, not rounding (kN/m).
double pullTolerance(const std::vector<SpanResult>& r) {
  double scale = 1;
  for (const SpanResult& x : r) scale = std::max({scale, std::abs(x.vLeft), std::abs(x.vRight)});
  return 1e-9 * scale;
}

bool isSimpleSupport(const Strip& s, int joint) {
  return joint <= s.simpleSupports;
}

// The strip with nothing holding it down: every simple support that would pull lets the slab
// rise off it, and the strip is analysed again until no support pulls and no lifted joint comes
// down onto its support. None for the spans where the strip cannot stand so.
struct LiftedStrip {
  std::vector<bool> lifted;  // left to right
  std::optional<std::vector<SpanResult>> spans;
};
LiftedStrip liftOff(const Strip& s, const std::vector<SpanResult>& held) {
  LiftedStrip out;
  const std::vector<double> r = reactions(held);
  const double tolerance = pullTolerance(held);
  out.lifted.assign(s.joints.size(), false);
  for (std::size_t j = 0; j < s.joints.size(); ++j)
    out.lifted[j] = isSimpleSupport(s, s.joints[j]) && r[j] < -tolerance;
  // Each pass settles at least one support; a generous bound against going round in circles.
  for (std::size_t pass = 0; pass <= 2 * s.joints.size(); ++pass) {
    const StripAnalysis a = analyseStrip(s, out.lifted);
    const auto finite = [](const SpanResult& x) {
      return std::isfinite(x.mLeft) && std::isfinite(x.mRight) && std::isfinite(x.mSpan);
    };
    // A strip that only just stands (its moments past any number) stands for none here.
    if (a.unstable > 0 || !std::all_of(a.spans.begin(), a.spans.end(), finite)) {
      out.spans.reset();
      return out;
    }
    out.spans = a.spans;
    const std::vector<double> now = reactions(a.spans);
    bool changed = false;
    for (std::size_t j = 0; j < s.joints.size(); ++j) {
      if (!out.lifted[j] && isSimpleSupport(s, s.joints[j]) && now[j] < -tolerance)
        out.lifted[j] = changed = true;
      else if (out.lifted[j] && a.rise[j] < 0)
        out.lifted[j] = false, changed = true;  // it comes down onto its support again
    }
    if (!changed) break;
  }
  return out;
}

struct Design {
  double D = 0, cover = 0, d = 0, dDist = 0;
  std::vector<SlabLayer> top;     // per joint
  // Per joint, the span whose bottom steel its top steel halves where the joint has no hogging
  // moment, else -1.
  std::vector<int> topRuleSpan;
  std::vector<SlabLayer> bottom;  // per span
  SlabLayer distribution;
  std::vector<double> tauV, tauC, basic, kt, allowed, actual;  // per span
  // Per span, the end whose shear is checked (the nearer its limit), with tau c of the bars in
  // tension there: the top bars over a support that hogs, else the span's bottom bars.
  std::vector<bool> shearAtRight, shearOnTop;
  std::vector<double> shearV, shearPt;
  // The layers raised for the shear at a support (per joint for the top, per span for the
  // bottom): the steel the shear needs (mm2/m, 0: not raised) and the bars the moment had.
  std::vector<double> topForShear, bottomForShear;
  std::vector<SlabBars> topForMoment, bottomForMoment;
  double k = 0, tauCMax = 0;
  bool continuous = false;  // 23.2.1's basic ratio for continuous spans
};

Design compute(const Strip& s, const std::vector<SpanResult>& r, const Grades& g, double D) {
  Design x;
  x.D = D;
  x.cover = nominalCover(Exposure::Mild);
  const double bar = kBars.back();
  x.d = D - x.cover - bar / 2;
  x.dDist = x.d - bar;
  const double least = minSlabSteel(1000, D, g.fy), spacing = slabMainSpacingLimit(x.d);
  for (std::size_t i = 0; i < s.spans.size(); ++i)
    x.bottom.push_back(designSlabLayer(r[i].mSpan, x.d, least, spacing, g.fck, g.fy, kBars));
  const std::size_t joints = s.joints.size();
  for (std::size_t j = 0; j < joints; ++j) {
    double hogging = 0;
    if (j > 0) hogging = std::max(hogging, -r[j - 1].mRight);
    if (j + 1 < joints) hogging = std::max(hogging, -r[j].mLeft);
    // A moment left over from rounding is no hogging moment.
    if (hogging > 1e-9 * std::max(1.0, r[std::min(j, r.size() - 1)].mSpan)) {
      x.top.push_back(designSlabLayer(hogging, x.d, least, spacing, g.fck, g.fy, kBars));
      x.topRuleSpan.push_back(-1);
    } else {
      // A free end support: half the bottom steel of its span against unintended restraint.
      const int span = j > 0 ? static_cast<int>(j) - 1 : 0;
      x.top.push_back(ruleSlabLayer(0.5 * x.bottom[span].bars.area, x.d, spacing, kBars));
      x.topRuleSpan.push_back(span);
    }
  }
  x.distribution = designSlabLayer(0, x.dDist, least, slabDistributionSpacingLimit(x.dDist),
                                   g.fck, g.fy, kBars);
  x.k = slabShearFactor(D);
  x.tauCMax = tauCMax(g.fck);
  const bool continuous = s.spans.size() > 1 || s.simpleSupports < static_cast<int>(joints);
  x.continuous = continuous;
  // tau c rises with the pt of the bars in tension at a support: where the moment's leave it
  // short they are raised to the pt that carries the shear, where bars that keep their clear
  // gap and the section under-reinforced give it, before a thicker slab is tried.
  x.topForShear.assign(joints, 0), x.topForMoment.assign(joints, SlabBars{});
  x.bottomForShear.assign(s.spans.size(), 0), x.bottomForMoment.assign(s.spans.size(), SlabBars{});
  for (std::size_t i = 0; i < s.spans.size(); ++i)
    for (bool right : {false, true}) {
      const double v = std::abs(right ? r[i].vRight : r[i].vLeft);
      const bool top = -(right ? r[i].mRight : r[i].mLeft) > 1e-9 * std::max(1.0, r[i].mSpan);
      const std::size_t at = top ? (right ? i + 1 : i) : i;
      SlabLayer& layer = top ? x.top[at] : x.bottom[i];
      const double tv = v * 1000 / (1000 * x.d);
      if (tv > 0.5 * x.tauCMax || !slabFlexureHolds(layer, g.fck, g.fy)) continue;
      const auto raised = slabBarsForShear(tv, x.k, g.fck, x.d, layer.bars, spacing, kBars,
                                           limitingSteel(1000, x.d, g.fck, g.fy));
      if (!raised) continue;
      double& forShear = top ? x.topForShear[at] : x.bottomForShear[at];
      if (forShear == 0) (top ? x.topForMoment[at] : x.bottomForMoment[at]) = layer.bars;
      forShear = std::max(forShear, raised->steel);
      layer.bars = raised->bars;
    }
  for (std::size_t i = 0; i < s.spans.size(); ++i) {
    // Table 19 counts the tension steel at the section: at each end of the span the bars in
    // tension there.
    struct End {
      bool right = false, top = false;
      double v = 0, pt = 0, tv = 0, tc = 0;
    };
    End worst;
    for (bool right : {false, true}) {
      End e;
      e.right = right;
      e.v = std::abs(right ? r[i].vRight : r[i].vLeft);
      const double hogging = -(right ? r[i].mRight : r[i].mLeft);
      e.top = hogging > 1e-9 * std::max(1.0, r[i].mSpan);
      e.pt = 100 * (e.top ? x.top[right ? i + 1 : i] : x.bottom[i]).bars.area / (1000 * x.d);
      e.tv = e.v * 1000 / (1000 * x.d), e.tc = tauC(g.fck, e.pt);
      if (!right || e.tv / e.tc > worst.tv / worst.tc) worst = e;
    }
    x.tauV.push_back(worst.tv), x.tauC.push_back(worst.tc), x.shearAtRight.push_back(worst.right);
    x.shearOnTop.push_back(worst.top), x.shearV.push_back(worst.v), x.shearPt.push_back(worst.pt);
    x.basic.push_back(basicSpanDepthRatio(continuous ? Support::Continuous : Support::Simple,
                                          s.spans[i].length));
    const SlabLayer& b = x.bottom[i];
    const double fs = b.required > 0 ? 0.58 * g.fy * b.required / b.bars.area : 0.58 * g.fy;
    x.kt.push_back(tensionModificationFactor(100 * b.bars.area / (1000 * x.d), fs));
    x.allowed.push_back(x.basic[i] * x.kt[i]);
    x.actual.push_back(s.spans[i].length * 1000 / x.d);
  }
  return x;
}

// The hogging moment over each joint, left to right (kN.m/m, 0 where none).
std::vector<double> hogging(const std::vector<SpanResult>& r) {
  std::vector<double> out(r.size() + 1, 0.0);
  for (std::size_t i = 0; i < r.size(); ++i) {
    out[i] = std::max(out[i], -r[i].mLeft);
    out[i + 1] = std::max(out[i + 1], -r[i].mRight);
  }
  return out;
}

std::string jointList(const Strip& s, const std::vector<bool>& marked) {
  std::vector<std::string> names;
  for (std::size_t j = 0; j < marked.size(); ++j)
    if (marked[j]) names.push_back(std::to_string(s.joints[j]));
  std::string text = names.size() == 1 ? "joint " : "joints ";
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

// Each support's reaction. A simple support only carries the slab resting on it, so a pull
// there FAILS, with the force that would hold the slab down and the moments the slab takes if
// nothing does; a built-in support's pull is a force its beam or wall must take, left open.
void reportSupports(Report& out, const Strip& s, const std::vector<SpanResult>& r) {
  out.heading("Support reactions per metre width (upward +)");
  const std::vector<double> reaction = reactions(r);
  const double tolerance = pullTolerance(r);
  for (std::size_t j = 0; j < s.joints.size(); ++j) {
    const std::string joint = std::to_string(s.joints[j]);
    // What is left over from rounding is no force.
    const double v = std::abs(reaction[j]) <= tolerance ? 0.0 : reaction[j];
    if (isSimpleSupport(s, s.joints[j]))
      out.check("", "Joint " + joint + " (simple support): reaction >= 0 (the slab rests on it, "
                "nothing holds it down)", v, ">=", 0, 2, "kN/m",
                "hold the slab down at joint " + joint + " with " + withUnit(-v, 2, "kN/m") +
                    " (anchored into the support), or design it for the moments it takes when "
                    "it lifts off (below)");
    else if (v < 0)
      out.notChecked("", "Joint " + joint + " (built in): the support holds the slab down with " +
                             withUnit(-v, 2, "kN/m"),
                     "the beam or wall it is built into, and the top bars' anchorage there, "
                     "must take this pull");
    else
      out.line("  Joint " + joint + " (built in): reaction " + withUnit(v, 2, "kN/m"));
  }
  const LiftedStrip lift = liftOff(s, r);
  if (std::find(lift.lifted.begin(), lift.lifted.end(), true) == lift.lifted.end()) return;
  const std::string joints = jointList(s, lift.lifted);
  if (!lift.spans) {
    out.line("  If nothing holds it down, the slab lifts off " + joints +
             " and cannot stand on the other supports: it must be held down there.");
    return;
  }
  out.line("  If nothing holds it down, the slab lifts off " + joints + " and carries its loads "
           "on the other supports; analysed so, these moments grow past those designed for:");
  const std::vector<SpanResult>& l = *lift.spans;
  const auto grows = [](double now, double was) { return now > was + 1e-6 * std::max(1.0, was); };
  const auto change = [](double now, double was) {
    return " (" + withUnit(was, 2, "kN.m/m") + " held down" +
           (was > 0 ? ", +" + fixed(100 * (now / was - 1), 0) + " %" : std::string()) + ")";
  };
  bool any = false;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (grows(l[i].mSpan, r[i].mSpan)) {
      out.line("    span " + std::to_string(i + 1) + ": sagging moment " +
               withUnit(l[i].mSpan, 2, "kN.m/m") + change(l[i].mSpan, r[i].mSpan));
      any = true;
    }
  const std::vector<double> was = hogging(r), now = hogging(l);
  for (std::size_t j = 0; j < s.joints.size(); ++j)
    if (grows(now[j], was[j])) {
      out.line("    joint " + std::to_string(s.joints[j]) + ": hogging moment " +
               withUnit(now[j], 2, "kN.m/m") + change(now[j], was[j]));
      any = true;
    }
  if (!any) out.line("    none: every moment stays within those designed for");
  out.line("  The design above is for the slab held down at every support.");
}

// Whether a layer has steel designed: a span's bottom steel within Mu,lim, and a support's top
// steel unless it halves the bottom steel of a span that has none.
bool bottomDesigned(const Design& x, std::size_t span, const Grades& g) {
  return slabFlexureHolds(x.bottom[span], g.fck, g.fy);
}
bool topDesigned(const Design& x, std::size_t joint, const Grades& g) {
  return x.topRuleSpan[joint] < 0 ||
         bottomDesigned(x, static_cast<std::size_t>(x.topRuleSpan[joint]), g);
}

// The largest bar of the steel designed.
double largestBarUsed(const Design& x, const Grades& g) {
  double dia = x.distribution.bars.dia;
  for (std::size_t j = 0; j < x.top.size(); ++j)
    if (topDesigned(x, j, g)) dia = std::max(dia, x.top[j].bars.dia);
  for (std::size_t i = 0; i < x.bottom.size(); ++i)
    if (bottomDesigned(x, i, g)) dia = std::max(dia, x.bottom[i].bars.dia);
  return dia;
}

// The checks of the report that fail, by name (empty: the design passes).
std::vector<std::string> failingChecks(const Strip& s, const Design& x, const Grades& g) {
  std::vector<std::string> out;
  const auto layer = [&](const SlabLayer& l, const std::string& name) {
    if (const char* fails = slabLayerFailure(l, g.fck, g.fy))
      out.push_back(std::string(fails) + " " + name);
  };
  for (std::size_t i = 0; i < x.bottom.size(); ++i)
    layer(x.bottom[i], "in span " + std::to_string(i + 1));
  for (std::size_t j = 0; j < x.top.size(); ++j)
    if (topDesigned(x, j, g)) layer(x.top[j], "over joint " + std::to_string(s.joints[j]));
  // Each read as its row prints it, with the row's places.
  if (!holdsAsPrinted(largestBarUsed(x, g), "<=", x.D / 8, 1))
    out.push_back("bar diameter <= D / 8 (26.5.2.2)");
  for (std::size_t i = 0; i < x.tauV.size(); ++i) {
    const std::string span = " in span " + std::to_string(i + 1);
    if (!holdsAsPrinted(x.tauV[i], "<=", x.k * x.tauC[i], 3))
      out.push_back("shear (40.2.1.1)" + span);
    if (!holdsAsPrinted(x.tauV[i], "<=", 0.5 * x.tauCMax, 3))
      out.push_back("shear (40.2.3.1)" + span);
    if (!holdsAsPrinted(x.actual[i], "<=", x.allowed[i], 2) &&
        slabFlexureHolds(x.bottom[i], g.fck, g.fy))
      out.push_back("span / effective depth (23.2.1)" + span);
  }
  return out;
}

void design(const std::string& folder, analysis::ResultSet& results) {
  const Grades g = readGrades(folder);
  const Strip s = readStrip(folder);
  const std::vector<SpanResult> r = analyse(s);
  Design x;
  std::vector<std::string> failing;
  if (g.depth > 0) {
    x = compute(s, r, g, g.depth);
  } else {
    for (double D = kFloor;; D += 5) {
      x = compute(s, r, g, D);
      failing = failingChecks(s, x, g);
      if (failing.empty() || D >= kCeiling) break;
    }
  }
  Report out(results.open("CTSLAB.DOC"));
  const auto f = [](double v, int dec, int w) { return fixedColumn(v, dec, w); };
  out.title("DESIGN OF A ONE-WAY CONTINUOUS SLAB (IS 456:2000, LIMIT STATE)");
  out.heading("Input");
  out.line("  ctslab1.cvl: fy = " + withUnit(g.fy, 0, "N/mm2") + ", fck = " +
           withUnit(g.fck, 0, "N/mm2") + ", " +
           (g.depth > 0 ? "depth restrained to " + typedMm(g.depth)
                        : std::string("depth to be chosen")));
  const int joints = static_cast<int>(s.joints.size());
  out.line("  Continuous beam data (TINPUT2.DAT, TINPUT2.LOD): " +
           std::to_string(s.spans.size()) + " span(s) on " + std::to_string(joints) +
           " supports; " +
           (s.simpleSupports >= joints ? std::string("all simple supports")
            : s.simpleSupports == 0    ? std::string("all fixed")
                                       : "joints 1 to " + std::to_string(s.simpleSupports) +
                                             " simple supports, the others fixed"));
  out.line("  Span  Member  Joints     Length (m)  Width (m)  Factored loads per m width");
  for (std::size_t i = 0; i < s.spans.size(); ++i) {
    const Span& sp = s.spans[i];
    std::string loads;
    if (sp.loads[analysis::kUdl] != 0)
      loads += "udl " + withUnit(sp.loads[analysis::kUdl], 2, "kN/m") + " ";
    if (sp.loads[analysis::kTriPeak] != 0)
      loads += "triangle " + withUnit(sp.loads[analysis::kTriPeak], 2, "kN/m") + " ";
    for (int p : {analysis::kP1, analysis::kP2, analysis::kP5, analysis::kP6, analysis::kP7})
      if (sp.loads[p] != 0) loads += "P " + withUnit(sp.loads[p], 2, "kN") + " ";
    if (sp.loads[analysis::kVdlIp] != 0 || sp.loads[analysis::kVdlTp] != 0)
      loads += "varying " + fixed(sp.loads[analysis::kVdlIp], 2) + " to " +
               withUnit(sp.loads[analysis::kVdlTp], 2, "kN/m") + " ";
    if (sp.loads[analysis::kMomentIp] != 0 || sp.loads[analysis::kMomentTp] != 0)
      loads += "couples at the left and right ends " + fixed(sp.loads[analysis::kMomentIp], 2) +
               " and " + withUnit(sp.loads[analysis::kMomentTp], 2, "kN.m") +
               " (clockwise +, the span seen from its left support)";
    out.line("  " + fixedColumn(static_cast<double>(i + 1), 0, 4) +
             fixedColumn(sp.member, 0, 8) + "  " +
             fixedColumn(sp.left, 0, 4) + " -" + fixedColumn(sp.right, 0, 4) +
             f(sp.length, 3, 14) + f(sp.width, 3, 11) + "  " +
             loads.substr(0, loads.find_last_not_of(' ') + 1));
    if (sp.width != 1)
      out.note("member " + std::to_string(sp.member) + " is " + fixed(sp.width, 3) +
               " m wide: its loads are divided by that width to give the load per metre");
  }
  for (const Span& sp : s.spans)
    for (const std::string& taken : sp.takenAtEnd) out.assume(taken);
  out.assume("load factor 1.5 on every load of the beam data (no form gives it here)");
  out.assume("all spans loaded together: pattern loading needs the dead and imposed loads apart, "
             "which the beam data do not give");
  out.assume("a strip 1 m wide of uniform section, analysed by the direct stiffness method; the "
             "moments do not depend on E or the thickness");
  out.heading("Moments and shears per metre width (sagging +)");
  out.line("  Span  M left (kN.m/m)  M span (kN.m/m)  at (m)  M right (kN.m/m)  V left (kN/m)  "
           "V right (kN/m)");
  for (std::size_t i = 0; i < r.size(); ++i)
    out.line("  " + fixedColumn(static_cast<double>(i + 1), 0, 4) + f(r[i].mLeft, 2, 17) +
             f(r[i].mSpan, 2, 17) + f(r[i].atSpan, 3, 8) + f(r[i].mRight, 2, 18) +
             f(r[i].vLeft, 2, 14) + f(r[i].vRight, 2, 16));
  reportSupports(out, s, r);
  out.heading("Design");
  if (g.depth > 0)
    out.line("  Thickness D = " + typedMm(x.D) + " (restrained, checked)");
  else
    reportSearchedThickness(out, x.D, kFloor, kCeiling, failing,
                            "flexure, shear and 23.2.1 with the steel provided",
                            "shorten the spans (more supports), lower the load or use a higher "
                            "concrete grade");
  out.assume("clear cover " + withUnit(x.cover, 0, "mm") + " (Table 16, mild exposure); d = " +
             withUnit(x.d, 0, "mm") + " with 16 mm main bars; bars offered 8, 10, 12, 16 mm");
  for (std::size_t i = 0; i < s.spans.size(); ++i)
    reportSlabLayer(out, "Span " + std::to_string(i + 1) + ": bottom steel", x.bottom[i], g.fck,
                    g.fy, "");
  for (std::size_t j = 0; j < s.joints.size(); ++j) {
    const std::string name = "Support at joint " + std::to_string(s.joints[j]) + ": top steel";
    if (!topDesigned(x, j, g)) {
      out.notChecked("", name + " (half the span's bottom steel against unintended restraint)",
                     "span " + std::to_string(x.topRuleSpan[j] + 1) +
                         "'s bottom steel is not designed: its section fails 38.1");
      continue;
    }
    reportSlabLayer(out, name, x.top[j], g.fck, g.fy,
                    "no hogging moment: half the span's bottom steel against unintended "
                    "restraint");
  }
  reportSlabLayer(out, "Distribution steel, both faces' transverse layer (26.5.2.1)",
                  x.distribution, g.fck, g.fy,
                  "the least steel: 0.12 % of b D for deformed bars, 0.15 % for mild steel");
  out.check("26.5.2.2", "largest bar <= D / 8", largestBarUsed(x, g), "<=", x.D / 8, 1, "mm",
            "use a thicker slab");
  out.heading("Shear (40.2, k of 40.2.1.1 = " + fixed(x.k, 2) + ")");
  for (std::size_t i = 0; i < s.spans.size(); ++i) {
    const std::size_t joint = x.shearAtRight[i] ? i + 1 : i;
    out.line("  Span " + std::to_string(i + 1) + ": at its support at joint " +
             std::to_string(s.joints[joint]) + " (the end nearer its limit), V = " +
             withUnit(x.shearV[i], 2, "kN/m") + ", tau c with pt = " + fixed(x.shearPt[i], 2) +
             " % of the bars in tension there, the " +
             (x.shearOnTop[i] ? "top bars over the support" : "span's bottom bars") +
             ": tau c = " + withUnit(x.tauC[i], 3, "N/mm2"));
    const double forShear = x.shearOnTop[i] ? x.topForShear[joint] : x.bottomForShear[i];
    if (forShear > 0)
      out.line("    the bars there for the moment, " +
               (x.shearOnTop[i] ? x.topForMoment[joint] : x.bottomForMoment[i]).text() +
               ", leave k tau c below tau v: raised for the shear to " +
               withUnit(forShear, 0, "mm2/m") + " (pt " + fixed(forShear / (10 * x.d), 3) +
               " %, whose tau c of Table 19 carries it), the bars provided above, before a "
               "thicker slab");
    out.check("40.2.1.1", "tau v <= k tau c", x.tauV[i], "<=", x.k * x.tauC[i], 3, "N/mm2",
              "increase the slab thickness");
    out.check("40.2.3.1", "tau v <= 0.5 tau c,max", x.tauV[i], "<=", 0.5 * x.tauCMax, 3,
              "N/mm2", "increase the slab thickness");
  }
  out.heading("Deflection (23.2.1)");
  out.assume(kModificationFitNote);
  for (std::size_t i = 0; i < s.spans.size(); ++i) {
    const std::string what =
        "Span " + std::to_string(i + 1) + ": L / d <= basic " +
        basicRatioText(x.continuous ? Support::Continuous : Support::Simple, s.spans[i].length) +
        " x kt";
    // kt of a span past Mu,lim would be worked on steel that is not provided.
    if (!slabFlexureHolds(x.bottom[i], g.fck, g.fy)) {
      out.notChecked("23.2.1", what, "no steel is designed for this span: its section fails 38.1");
      continue;
    }
    out.check("23.2.1", what + " " + fixed(x.kt[i], 3), x.actual[i], "<=", x.allowed[i], 2, "",
              "increase the slab thickness or the steel");
  }
  out.heading("Curtailment (26.2.3)");
  out.line("  Top bars over a support run past the point of contraflexure by the greatest of d, "
           "12 dia and L/16 (26.2.3.4), and at least Ld and 0.15 L from the support; all of them "
           "so run. L is the span between support centres, taken for the clear span (longer, so "
           "on the safe side); lengths are rounded up to the next mm.");
  for (std::size_t j = 0; j < s.joints.size(); ++j) {
    if (!topDesigned(x, j, g)) {
      out.line("  Joint " + std::to_string(s.joints[j]) + ": no top bars are designed (span " +
               std::to_string(x.topRuleSpan[j] + 1) + "'s bottom steel is not designed)");
      continue;
    }
    const SlabLayer& t = x.top[j];
    const double ld = developmentLength(t.bars.dia, g.fck, g.fy) / 1000;
    std::string sides;
    for (int side : {0, 1}) {
      const std::size_t span = side == 0 ? j - 1 : j;
      if ((side == 0 && j == 0) || (side == 1 && j + 1 == s.joints.size())) continue;
      const double l = s.spans[span].length;
      const double hogs = side == 0 ? r[span].inflectionRight : r[span].inflectionLeft;
      sides += std::string(sides.empty() ? "" : ";") + (side == 0 ? " left " : " right ");
      if (hogs >= l) {
        sides += "through the whole span " + withUnit(l, 3, "m") + " (it hogs from end to end)";
        continue;
      }
      const TopBarRun run = topBarRun(hogs, x.d, t.bars.dia, l, g.fck, g.fy, 0.15 * l, l);
      sides += withUnit(run.length, 3, "m") + " (" + run.why("0.15 L") + ")";
    }
    out.line("  Joint " + std::to_string(s.joints[j]) + ": top bars run from the support" +
             sides + "; Ld = " + withUnit(ld, 3, "m"));
  }
  out.line("  Bottom bars: at least a quarter run into each continuous support and a third into "
           "each end support, anchored Ld / 3 (26.2.3.3 a); the rest may stop 0.15 L from a "
           "support, except at a simple support without moment, where all of them run in "
           "(26.2.3.3 c, below)");
  // A simple support the slab merely rests on: no moment over it, the bars' ends pressed by its
  // reaction unless the slab would lift there.
  const std::vector<double> reaction = reactions(r);
  bool assumed = false;
  for (std::size_t j = 0; j < s.joints.size(); ++j) {
    if (!isSimpleSupport(s, s.joints[j]) || x.top[j].moment > 0) continue;
    if (!assumed) out.assume(kSlabEdgeAnchorageAssumption);
    assumed = true;
    for (int side : {0, 1}) {
      if ((side == 0 && j == 0) || (side == 1 && j + 1 == s.joints.size())) continue;
      const std::size_t span = side == 0 ? j - 1 : j;
      const double v = side == 0 ? r[span].vRight : r[span].vLeft;
      checkSlabEdgeAnchorage(out,
                             "Joint " + std::to_string(s.joints[j]) + " (simple support), span " +
                                 std::to_string(span + 1) + "'s bars",
                             x.bottom[span], g.fck, g.fy, v,
                             reaction[j] >= -pullTolerance(r));
    }
  }
  out.heading("Not checked here");
  out.notChecked("22.4.1", "pattern loading",
                 "every span carries its whole load at once, as 22.4.1 (a) allows only where "
                 "the imposed load is at most three-fourths of the dead load; the beam data give "
                 "one load per span, not the two apart, so the larger span and support moments "
                 "of the imposed load on alternate and on adjacent spans (22.4.1 b) are not "
                 "found: check them where the imposed load is larger");
  out.summary();
}

}  // namespace

RunEnd runSlabOneWay(const std::string& folder) {
  return runDesignEngine(folder, {"CTSLAB.DOC"}, "CTSLAB.DOC",
                         "The continuous slab design stopped: ",
                         [&](analysis::ResultSet& results) { design(folder, results); });
}

}  // namespace kvt::design
