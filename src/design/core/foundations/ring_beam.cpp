#include "design/core/foundations/ring_beam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/core/foundations/run.h"
#include "design/core/is456.h"
#include "design/core/params.h"
#include "design/core/placed_steel.h"
#include "design/core/report.h"
#include "design/core/ranges.h"
#include "runtime/numbers.h"

namespace kvt::design {

RingBeamActions ringBeamActions(double w, double r, int n, double phi) {
  const double theta = std::numbers::pi / n;
  const double wr2 = w * r * r;
  RingBeamActions a;
  a.moment = wr2 * (theta * std::cos(phi) / std::sin(theta) - 1);
  a.torsion = wr2 * (phi - theta * std::sin(phi) / std::sin(theta));
  a.shear = w * r * phi;
  return a;
}

RingBeamForces ringBeamForces(double w, double r, int n) {
  RingBeamForces f;
  f.theta = std::numbers::pi / n;
  const double wr2 = w * r * r;
  f.supportMoment = wr2 * (f.theta / std::tan(f.theta) - 1);
  f.midspanMoment = wr2 * (f.theta / std::sin(f.theta) - 1);
  const double phi = std::acos(std::sin(f.theta) / f.theta);
  f.maxTorsion = std::abs(ringBeamActions(w, r, n, phi).torsion);
  f.maxTorsionAngle = f.theta - phi;
  f.supportShear = w * r * f.theta;
  f.reaction = 2 * std::numbers::pi * r * w / n;
  return f;
}

namespace {

constexpr double kLoadFactor = 1.5;   // Table 18, dead + imposed load
constexpr double kCover = 30;         // mm, Table 16 moderate exposure
constexpr double kStirrupDia = 10;    // mm
constexpr double kMainDia = 20;       // mm, for the effective depth
constexpr double kMaxDepth = 3000;    // mm

struct RingInput {
  double radius = 0;
  int supports = 0;
  double fy = 0, fck = 0, width = 0, supportWidth = 0, load = 0;
};

RingInput readRingInput(const std::string& folder) {
  ParameterFile file(folder, "rbm.cvl", "the ring beam form (launcher button Ring-Beam)");
  const analysis::RecordLine line =
      file.next("the radius, supports, fy, fck, beam width, support width and load");
  RingInput in;
  in.radius = measured(line, 0, "the radius R in m", Range::RingRadius);
  in.supports = wholeNumber(line, 1, "the number of supports", 3, 360);
  in.fy = number(line, 2, "fy in N/mm2", 0, 1000);
  requireSteelGrade(line, in.fy);
  in.fck = number(line, 3, "fck in N/mm2", 0, 1000);
  requireConcreteGrade(line, in.fck);
  in.width = measured(line, 4, "the width of the ring beam in m", Range::MemberWidthM);
  if (in.width < 0.15)
    line.fault("the width of the ring beam " + runtime::CStr(in.width) +
               " m is less than 0.15 m, too narrow for closed stirrups and two bars");
  const double span = 2 * std::numbers::pi * in.radius / in.supports;
  in.supportWidth = number(line, 5, "the width of a support along the ring in m", 0, span / 2);
  in.load = measured(line, 6, "the load on the ring beam in kN/m", Range::LineLoad);
  return in;
}

// The actions of one section and the steel and stirrups they need, by 41.
struct Section {
  std::string name;
  RingBeamActions a;
};

// The distances from each face to the centroid of its bars: first to one layer of 20 mm bars,
// then to the bars placed where they sit deeper (larger bars, two layers).
struct FaceCovers {
  double top = kCover + kStirrupDia + kMainDia / 2;
  double bottom = kCover + kStirrupDia + kMainDia / 2;
};

// The longitudinal steel one section asks of its faces at overall depth D, by 41.4.2.
struct SectionSteel {
  bool hogging = false;
  double dMain = 0, dOther = 0;  // mm to the bars of the face in tension under Me1 / Me2
  double mt = 0, me1 = 0, me2 = 0, mulim = 0;
  double ast1 = 0, ast2 = 0;  // mm2
  bool carried() const { return me1 <= mulim; }
};

// Both faces' steel, the largest of the sections, and the bars chosen for it.
struct RingSteel {
  FaceCovers dc;
  double top = 0, bottom = 0;  // mm2
  BeamBars topBars, bottomBars;
  bool carried = true;  // every section within Mu,lim
  // The bars of both faces keep xu within xu,max (38.1): bars beyond the steel at xu,max would
  // leave a singly reinforced section over-reinforced.
  bool withinXuMax = true;
};

class RingDesign {
 public:
  RingDesign(const RingInput& in, Report& r) : in_(in), r_(r) {}
  void write();

 private:
  double b() const { return 1000 * in_.width; }
  double effectiveDepth(double D) const { return D - kCover - kStirrupDia - kMainDia / 2; }
  SectionSteel sectionSteel(const Section& s, double D, const FaceCovers& dc) const;
  RingSteel steel(double D) const;
  bool depthCarries(double D) const;
  void designSection(const Section& s, double D, const FaceCovers& dc);
  void placedDepth(const std::string& face, const BeamBars& bars, double D, double dc);
  // 38.1: the face's bars, singly reinforced, keep the neutral axis within xu,max.
  void checkXu(const std::string& face, const BeamBars& bars, double d) {
    r_.check("38.1", face + " bars: xu = 0.87 fy Ast / (0.36 fck b) <= xu,max = " +
                         fixed(xuMaxRatio(in_.fy), 3) + " d",
             neutralAxisDepth(bars.area, 0, 0, b(), in_.fck, in_.fy), "<=",
             xuMaxRatio(in_.fy) * d, 0, "mm",
             "an over-reinforced section: deepen or widen the ring beam");
  }

  RingInput in_;
  Report& r_;
  double wu_ = 0;
  std::vector<Section> sections_;
};

SectionSteel RingDesign::sectionSteel(const Section& s, double D, const FaceCovers& dc) const {
  const double B = b();
  SectionSteel st;
  st.hogging = s.a.moment < 0;
  st.dMain = D - (st.hogging ? dc.top : dc.bottom);
  st.dOther = D - (st.hogging ? dc.bottom : dc.top);
  st.mt = std::abs(s.a.torsion) * (1 + D / B) / 1.7;
  st.me1 = equivalentMoment(s.a.moment, s.a.torsion, B, D);
  st.mulim = limitingMoment(B, st.dMain, in_.fck, in_.fy);
  if (!st.carried()) return st;  // no steel makes it carry Me1 singly reinforced
  const double dc0 = kCover + kStirrupDia + kMainDia / 2;
  st.ast1 = std::max(flexuralSteel(st.me1, B, st.dMain, dc0, in_.fck, in_.fy).ast,
                     minBeamSteel(B, st.dMain, in_.fy));
  if (st.mt > std::abs(s.a.moment)) {
    st.me2 = st.mt - std::abs(s.a.moment);
    st.ast2 = std::max(flexuralSteel(st.me2, B, st.dOther, dc0, in_.fck, in_.fy).ast,
                       minBeamSteel(B, st.dOther, in_.fy));
  }
  return st;
}

// The steel is worked on the depth to one layer of 20 mm bars, and again on the depth to the
// bars it places wherever they sit deeper.
RingSteel RingDesign::steel(double D) const {
  RingSteel rs;
  for (int pass = 0; pass < 4; ++pass) {
    rs.top = rs.bottom = 0;
    rs.carried = true;
    for (const Section& s : sections_) {
      const SectionSteel st = sectionSteel(s, D, rs.dc);
      rs.carried = rs.carried && st.carried();
      double& main = st.hogging ? rs.top : rs.bottom;
      double& other = st.hogging ? rs.bottom : rs.top;
      main = std::max(main, st.ast1);
      other = std::max(other, st.ast2);
    }
    rs.topBars = chooseBeamBars(rs.top, b(), kCover, kStirrupDia);
    rs.bottomBars = chooseBeamBars(rs.bottom, b(), kCover, kStirrupDia);
    const double top = barLayers(rs.topBars, b(), kCover, kStirrupDia).centroid;
    const double bottom = barLayers(rs.bottomBars, b(), kCover, kStirrupDia).centroid;
    bool deeper = false;
    if (top > rs.dc.top + 0.05) rs.dc.top = top, deeper = true;
    if (bottom > rs.dc.bottom + 0.05) rs.dc.bottom = bottom, deeper = true;
    if (!deeper) break;
  }
  for (auto [bars, dc] : {std::pair{&rs.topBars, rs.dc.top}, std::pair{&rs.bottomBars, rs.dc.bottom}})
    if (neutralAxisDepth(bars->area, 0, 0, b(), in_.fck, in_.fy) > xuMaxRatio(in_.fy) * (D - dc))
      rs.withinXuMax = false;
  return rs;
}

// Shear is taken on the lesser effective depth of the two faces.
double shearDepth(double D, const FaceCovers& dc) {
  return D - std::max(dc.top, dc.bottom);
}

bool RingDesign::depthCarries(double D) const {
  const RingSteel rs = steel(D);
  if (!rs.carried || !rs.withinXuMax) return false;
  const double d = shearDepth(D, rs.dc);
  for (const Section& s : sections_)
    if (equivalentShear(s.a.shear, s.a.torsion, b()) * 1000 / (b() * d) > tauCMax(in_.fck))
      return false;
  return true;
}

void RingDesign::designSection(const Section& s, double D, const FaceCovers& dc) {
  const double B = b();
  const SectionSteel st = sectionSteel(s, D, dc);
  r_.heading("Section: " + s.name);
  r_.value("Bending moment Mu (sagging positive)", s.a.moment, 2, "kN.m");
  r_.value("Torsion Tu", std::abs(s.a.torsion), 2, "kN.m");
  r_.value("Shear Vu", std::abs(s.a.shear), 2, "kN");
  r_.value("Cl. 41.4.2  Mt = Tu (1 + D/b) / 1.7", st.mt, 2, "kN.m");
  r_.value("Cl. 41.4.2  Me1 = Mu + Mt", st.me1, 2, "kN.m");
  const std::string mainFace = st.hogging ? "top" : "bottom";
  const std::string otherFace = st.hogging ? "bottom" : "top";
  r_.check("38.1, G-1.1", "Me1 within the singly reinforced limit Mu,lim", st.me1, "<=",
           st.mulim, 2, "kN.m", "deepen or widen the ring beam");
  if (st.carried()) {
    r_.value("Steel for Me1 at the " + mainFace + " (at least 0.85 b d / fy, 26.5.1.1)", st.ast1,
             0, "mm2");
    if (st.me2 > 0) {
      r_.value("Cl. 41.4.2.1  Mt > Mu: Me2 = Mt - Mu", st.me2, 2, "kN.m");
      r_.value("Steel for Me2 at the " + otherFace, st.ast2, 0, "mm2");
    }
  } else {
    // No steel makes the section carry more than Mu,lim singly reinforced: printing steel or
    // stirrups for it would read as a design.
    r_.line("  No steel is designed for this section: it cannot carry Me1 singly reinforced; "
            "increase the depth (or widen the ring beam) and design it again");
  }

  // Shear and torsion: equivalent shear (41.3.1) and closed stirrups (41.4.3).
  const double d = shearDepth(D, dc);
  const double ve = equivalentShear(s.a.shear, s.a.torsion, B);
  const double tauVe = ve * 1000 / (B * d);
  r_.value("Cl. 41.3.1  Ve = Vu + 1.6 Tu / b", ve, 2, "kN");
  r_.value(std::string("tau,ve = Ve / (b d)") +
               (d < effectiveDepth(D) - 0.05
                    ? ", d = " + withUnit(d, 0, "mm") + " (the lesser of the two faces')"
                    : std::string()),
           tauVe, 3, "N/mm2");
  const double pt = 100 * st.ast1 / (B * st.dMain);
  const double tc = tauC(in_.fck, pt);
  if (st.carried()) r_.value("Table 19  tau,c at pt = " + fixed(pt, 2) + " %", tc, 3, "N/mm2");
  const bool adequate =
      r_.check("41.3.2, Table 20", "tau,ve within tau,c,max", tauVe, "<=", tauCMax(in_.fck), 3,
               "N/mm2", "widen or deepen the ring beam");
  if (!st.carried()) return;  // no stirrups for a section that has no steel designed
  // No shear steel makes a section beyond tau,c,max carry its shear: stirrups there would read
  // as a design.
  if (!adequate) {
    r_.line(
        "  Cl. 41.4.3  stirrups: none designed: tau,ve beyond tau,c,max; the section must "
        "change");
    return;
  }
  const double asv = 2 * barArea(kStirrupDia);
  const double x1 = B - 2 * kCover - kStirrupDia, y1 = D - 2 * kCover - kStirrupDia;
  const double b1 = x1 - kMainDia, d1 = y1 - kMainDia;
  const TorsionStirrups ts = designTorsionStirrups(s.a.torsion, s.a.shear, B, b1, d1, x1, y1,
                                                   asv, tauVe, tc, in_.fy);
  reportTorsionStirrups(r_, ts, kStirrupDia, s.a.torsion != 0 || s.a.shear != 0, tauVe > tc,
                        "use 12 mm stirrups or widen the section");
}

// "Effective depth to the bottom bars placed (3 + 2 bars of 32 mm in two layers, 32 mm clear
// between them, 26.3.2 b): d = D - 82.0 = 1218 mm", where they sit deeper than one layer of
// 20 mm bars.
void RingDesign::placedDepth(const std::string& face, const BeamBars& bars, double D, double dc) {
  if (!(dc > kCover + kStirrupDia + kMainDia / 2 + 0.05)) return;
  r_.line("  Effective depth to the " + face + " bars placed " +
          placedDepthText(bars, barLayers(bars, b(), kCover, kStirrupDia), dc, D - dc));
}

void RingDesign::write() {
  const RingInput& in = in_;
  r_.title("RING BEAM ON " + std::to_string(in.supports) +
           " EQUALLY SPACED SUPPORTS - LIMIT STATE DESIGN TO IS 456:2000");
  r_.heading("Input (rbm.cvl)");
  r_.value("Radius of the ring beam R", in.radius, 3, "m");
  r_.value("Number of supports n", in.supports, 0, "");
  r_.value("fy", in.fy, 0, "N/mm2");
  r_.value("fck", in.fck, 0, "N/mm2");
  r_.value("Width of the ring beam b", in.width, 3, "m");
  r_.value("Width of a support along the ring", in.supportWidth, 3, "m");
  r_.value("Load on the ring beam w (service)", in.load, 2, "kN/m");

  r_.heading("Loads and method");
  wu_ = kLoadFactor * in.load;
  r_.assume("the load given is a service load; factored by 1.5 (IS 456 Table 18, dead + imposed)");
  r_.value("Factored load wu", wu_, 2, "kN/m");
  const double span = 2 * std::numbers::pi * in.radius / in.supports;
  r_.value("Span along the ring between support centres 2 pi R / n", span, 3, "m");
  r_.note("closed-form ring beam on equally spaced supports, theta = pi/n, phi from mid-span:");
  r_.note("M = wu R^2 (theta cos(phi)/sin(theta) - 1), T = wu R^2 (phi - theta sin(phi)/sin(theta)),"
          " V = wu R phi");
  r_.note("sign convention: a sagging moment (tension at the bottom) is positive");

  const RingBeamForces f = ringBeamForces(wu_, in.radius, in.supports);
  const double W = 2 * std::numbers::pi * in.radius * wu_;
  r_.heading("Actions (factored)");
  r_.value("Total load W = 2 pi R wu", W, 2, "kN");
  r_.value("Reaction at each support W / n", f.reaction, 2, "kN");
  r_.value("Shear each side of a support wu R theta", f.supportShear, 2, "kN");
  r_.value("Moment at the support centre wu R^2 (theta cot(theta) - 1)", f.supportMoment, 2,
           "kN.m");
  r_.value("  as a coefficient of W R", f.supportMoment / (W * in.radius), 5, "");
  r_.value("Moment at mid-span wu R^2 (theta / sin(theta) - 1)", f.midspanMoment, 2, "kN.m");
  r_.value("  as a coefficient of W R", f.midspanMoment / (W * in.radius), 5, "");
  r_.value("Largest torsion", f.maxTorsion, 2, "kN.m");
  r_.value("  as a coefficient of W R", f.maxTorsion / (W * in.radius), 5, "");
  r_.value("  at an angle from the support centre", f.maxTorsionAngle * 180 / std::numbers::pi, 2,
           "degrees");
  r_.note("the bending moment is zero where the torsion is largest");

  const double faceAngle = f.theta - in.supportWidth / 2 / in.radius;
  const double torsionAngle = f.theta - f.maxTorsionAngle;
  sections_ = {
      {"face of the support (" + fixed(in.supportWidth / 2, 3) + " m from its centre)",
       ringBeamActions(wu_, in.radius, in.supports, faceAngle)},
      {"mid-span", ringBeamActions(wu_, in.radius, in.supports, 0)},
      {"largest torsion", ringBeamActions(wu_, in.radius, in.supports, torsionAngle)}};
  sections_[1].a.torsion = 0;  // exactly, by symmetry
  sections_[1].a.shear = 0;

  r_.heading("Depth");
  r_.assume("nominal cover " + fixed(kCover, 0) + " mm (Table 16, moderate exposure), " +
            fixed(kStirrupDia, 0) + " mm stirrups, " + fixed(kMainDia, 0) +
            " mm main bars: d = D - " + fixed(kCover + kStirrupDia + kMainDia / 2, 0) + " mm");
  const double start = std::max(300.0, roundUp(b(), 25));
  double D = start;
  while (D <= kMaxDepth && !depthCarries(D)) D += 25;
  if (D <= kMaxDepth) {
    r_.line("  Overall depth D, the least multiple of 25 mm (at least 300 mm and b) for which Me1"
            " <=");
    r_.line("  Mu,lim and tau,ve <= tau,c,max at every section, and the bars keep xu <= xu,max:");
    r_.value("D", D, 0, "mm");
  } else {
    D = std::max(start, kMaxDepth);
    depthSearchAtItsLimit(r_, D,
                          "No multiple of 25 mm from " + withUnit(start, 0, "mm") + " to " +
                              withUnit(kMaxDepth, 0, "mm") +
                              " keeps Me1 <= Mu,lim and tau,ve <= tau,c,max at every section, "
                              "with bars that keep xu <= xu,max",
                          "beam", "a wider beam (b), more supports (shorter spans) or a higher"
                                  " concrete grade");
  }
  r_.value("d", effectiveDepth(D), 0, "mm");
  const RingSteel rs = steel(D);
  placedDepth("top", rs.topBars, D, rs.dc.top);
  placedDepth("bottom", rs.bottomBars, D, rs.dc.bottom);

  for (const Section& s : sections_) designSection(s, D, rs.dc);

  r_.heading("Longitudinal steel (the largest of the sections, continuous round the ring)");
  if (!rs.carried) {
    r_.line("  No longitudinal steel is designed: a section above cannot carry Me1 singly "
            "reinforced; increase the depth (or widen the ring beam) and design it again");
    r_.heading("Deflection (23.2.1)");
    r_.notChecked("23.2.1", "span / effective depth",
                  "no steel is designed for the ring beam: a section fails 38.1");
    r_.summary();
    return;
  }
  r_.value("Top steel required", rs.top, 0, "mm2");
  r_.line("  Top bars: " + rs.topBars.text());
  checkClearGap(r_, rs.topBars, "widen the ring beam");
  checkXu("top", rs.topBars, D - rs.dc.top);
  r_.value("Bottom steel required", rs.bottom, 0, "mm2");
  r_.line("  Bottom bars: " + rs.bottomBars.text());
  checkClearGap(r_, rs.bottomBars, "widen the ring beam");
  checkXu("bottom", rs.bottomBars, D - rs.dc.bottom);
  r_.check("26.5.1.1", "steel at a face within 0.04 b D",
           std::max(rs.topBars.area, rs.bottomBars.area), "<=", maxBeamSteel(b(), D), 0, "mm2",
           "widen or deepen the ring beam");
  if (D > 450) {
    r_.value("Cl. 26.5.1.7  side face steel 0.1 % of the web, each face", 0.001 * b() * D / 2, 0,
             "mm2");
  }
  const double bar = std::max(rs.topBars.dia, rs.bottomBars.dia);
  r_.value("Cl. 26.2.1  development length of " + fixed(bar, 0) + " mm bars (laps and anchorage"
           " at the supports)", developmentLength(bar, in.fck, in.fy), 0, "mm");

  r_.heading("Deflection (23.2.1)");
  const double d = D - rs.dc.bottom;
  const double pt = 100 * rs.bottomBars.area / (b() * d);
  const double fs = 0.58 * in.fy * rs.bottom / rs.bottomBars.area;
  const double kt = tensionModificationFactor(pt, fs);
  const double allowed = basicSpanDepthRatio(Support::Continuous, span) * kt;
  r_.note(kModificationFitNote);
  r_.check("23.2.1", "span / effective depth", span * 1000 / d, "<=", allowed, 2, "",
           "deepen the ring beam");
  r_.summary();
}

}  // namespace

analysis::RunEnd runRingBeam(const std::string& folder) {
  return runFoundationDesign(folder, "Cbeam.DOC", "The ring beam design stopped: ",
                             [&](Report& report, analysis::ResultSet&) {
                               const RingInput in = readRingInput(folder);
                               RingDesign(in, report).write();
                             });
}

}  // namespace kvt::design
