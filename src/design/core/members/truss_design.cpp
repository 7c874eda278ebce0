#include "design/core/members/truss_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "analysis/sections.h"
#include "design/core/engine_run.h"
#include "design/core/members/member_run.h"
#include "design/core/ranges.h"
#include "design/core/report.h"

namespace kvt::design {

namespace {

constexpr double kEffectiveLengthFactor = 1.0;
constexpr double kSlendernessLimit = 180;
constexpr double kGussetThickness = 10;  // mm, at least
constexpr double kCm = 0.85;

struct Rect {
  double x0, y0, x1, y1;
  double area() const { return (x1 - x0) * (y1 - y0); }
  double cx() const { return (x0 + x1) / 2; }
  double cy() const { return (y0 + y1) / 2; }
};

// The product of inertia about the centroid of rectangles that make a section, and its
// centroid's height.
double productOfInertia(const std::vector<Rect>& parts, double& yBar) {
  double a = 0, ax = 0, ay = 0;
  for (const Rect& r : parts) a += r.area(), ax += r.area() * r.cx(), ay += r.area() * r.cy();
  const double X = ax / a, Y = ay / a;
  yBar = Y;
  double ixy = 0;
  for (const Rect& r : parts) ixy += r.area() * (r.cx() - X) * (r.cy() - Y);
  return ixy;
}

}  // namespace

double trussYieldStress(double thickness) {
  return thickness <= 20 ? 250 : thickness <= 40 ? 240 : 230;
}

double allowableCompression(double slenderness, double fy) {
  const double fcc =
      std::numbers::pi * std::numbers::pi * kTrussSteelModulus / (slenderness * slenderness);
  return 0.6 * fcc * fy / std::pow(std::pow(fcc, 1.4) + std::pow(fy, 1.4), 1 / 1.4);
}

double minimumWeldSize(double t) {
  return t <= 6 ? 3 : t <= 12 ? 4 : t <= 18 ? 6 : t <= 36 ? 8 : t <= 56 ? 10 : 12;
}

TrussSection trussSection(const analysis::AnalysedMember& m) {
  TrussSection s;
  const auto& d = m.dims;
  const int c = analysis::wholeCondition(m.condition);
  s.steel = c >= 3 && c <= 9 && d[0] > 0;
  if (!s.steel) return s;
  s.area = m.section.area * 1e6;
  const double ixx = m.section.ixx * 1e12, iyy = m.section.iyy * 1e12;
  double yBar = m.section.yBar * 1000, ixy = 0;
  switch (c) {
    case 3:
      s.depth = d[0], s.thickness = s.thinnest = d[0];
      break;
    case 4:
      s.depth = d[0] + d[2], s.thickness = std::max(d[0], d[3]), s.thinnest = std::min(d[0], d[3]);
      break;
    case 5:
      s.depth = 2 * d[0] + d[2], s.thickness = std::max(d[0], d[3]),
      s.thinnest = std::min(d[0], d[3]);
      break;
    case 6:
    case 7:
      s.depth = d[0] + d[2] + d[4], s.thickness = std::max({d[0], d[3], d[4]}),
      s.thinnest = std::min({d[0], d[3], d[4]});
      if (c == 7) {
        const double tf2 = d[4], hw = d[2], tw = d[3];
        ixy = productOfInertia(
            {{0, tf2, tw, tf2 + hw}, {0, tf2 + hw, d[1], tf2 + hw + d[0]}, {tw - d[5], 0, tw, tf2}},
            yBar);
      }
      break;
    case 8: {
      const double a = d[0], t = d[1], b = d[2];
      s.depth = a, s.thickness = s.thinnest = t;
      ixy = productOfInertia({{0, 0, t, a}, {t, 0, b, t}}, yBar);
      break;
    }
    case 9:
      s.depth = d[0];
      s.thickness = s.thinnest = d[1] > 0 ? (d[0] - d[1]) / 2 : d[0] / 2;
      break;
  }
  const double iMin = (ixx + iyy) / 2 - std::sqrt(std::pow((ixx - iyy) / 2, 2) + ixy * ixy);
  s.rMin = std::sqrt(std::max(iMin, 0.0) / s.area);
  s.zBending = ixx / std::max(yBar, s.depth - yBar);
  return s;
}

TrussMemberDesign designTrussMember(const analysis::AnalysedMember& m, int combinations,
                                    Report& r) {
  TrussMemberDesign g;
  g.member = m.number;
  const TrussSection s = trussSection(m);
  if (!s.steel) {
    g.why = (m.dims[0] > 0 || m.condition < 3
                 ? "a " + analysis::sectionShapeName(m.condition) + " is not a steel section"
                 : std::string("its dimensions are not in mnt2.cvl")) +
            ": not designed";
    return g;
  }
  // The section properties come from MINERT.CVL: a file changed or damaged since "Find M.I"
  // can give a section that has no radius of gyration to design with.
  if (!(s.area > 0 && s.rMin > 0) || !std::isfinite(s.area) || !std::isfinite(s.rMin) ||
      !std::isfinite(s.zBending)) {
    auto shown = [](double v, int decimals) {
      return std::isfinite(v) ? fixed(v, decimals) : std::string("no number");
    };
    throw analysis::InputFault(
        "member " + std::to_string(m.number) + ": the section properties of MINERT.CVL (A = " +
        shown(s.area, 1) + " mm2, r min = " + shown(s.rMin, 2) +
        " mm) give the section no stiffness to design with: use \"Find M.I\" and the "
        "analysis of the truss again");
  }
  // A plate thinner than any rolled or formed section gives a "design" no one can fabricate.
  measured(s.thinnest, "mnt2.cvl", m.dimsLine,
           "member " + std::to_string(m.number) + ": the thinnest element of its section in mm",
           Range::SteelThickness);
  const double fy = trussYieldStress(s.thickness);
  const double l = kEffectiveLengthFactor * m.length * 1000;
  const double lambda = l / s.rMin;
  const double fat = 0.6 * fy, fb = 0.66 * fy;
  const double fcc = std::numbers::pi * std::numbers::pi * kTrussSteelModulus / (lambda * lambda);
  const double fac = allowableCompression(lambda, fy);
  r.heading("Member " + std::to_string(m.number) + ": " + analysis::sectionShapeName(m.condition) +
            ", length " + fixed(m.length, 3) + " m");
  r.line("  A = " + withUnit(s.area, 0, "mm2") + ", r min = " + withUnit(s.rMin, 2, "mm") +
         ", Z (bending in the truss's plane) = " + withUnit(s.zBending, 0, "mm3") +
         ", thickest element " + withUnit(s.thickness, 1, "mm") +
         ": fy = " + withUnit(fy, 0, "N/mm2"));
  double tension = 0, compression = 0, moment = 0, worst = 0;
  int worstCase = 1;
  // A compression fa at or above 0.6 fcc leaves no moment amplifier (1 - fa / 0.6 fcc is not
  // positive): the member buckles under its axial force alone, and no ratio can say otherwise.
  int bucklingCase = 0;
  double bucklingStress = 0;
  for (std::size_t k = 0; k < m.cases.size(); ++k) {
    const auto& f = m.cases[k];
    const double factor = f.loadFactor == 0 ? 1 : std::abs(f.loadFactor);
    const double n = f.axial / factor;
    const double mo = std::max(std::abs(f.plane1.M1), std::abs(f.plane1.M2)) / factor;
    tension = std::max(tension, n);
    compression = std::max(compression, -n);
    moment = std::max(moment, mo);
    const double fa = std::abs(n) * 1000 / s.area;
    const double fbc = mo * 1e6 / s.zBending;
    double ratio;
    if (n < 0 && fa / fac > 0.15) {
      const double amplifier = 1 - fa / (0.6 * fcc);
      if (!(amplifier > 0)) {
        if (fa > bucklingStress) bucklingStress = fa, bucklingCase = static_cast<int>(k) + 1;
        continue;
      }
      ratio = fa / fac + kCm * fbc / (amplifier * fb);
    } else
      ratio = fa / (n < 0 ? fac : fat) + fbc / fb;
    if (ratio > worst || k == 0) worst = ratio, worstCase = static_cast<int>(k) + 1;
  }
  const double factor0 = m.cases.front().loadFactor == 0 ? 1 : std::abs(m.cases.front().loadFactor);
  r.line("  Service forces: tension " + withUnit(tension, 2, "kN") + ", compression " +
         withUnit(compression, 2, "kN") + ", end moment " + withUnit(moment, 3, "kN.m") +
         (combinations > 1 ? std::string(" (envelope of the combinations)")
                           : " (analysed / " + fixed(factor0, 2) + ")"));
  r.check("", "slenderness l / r min", lambda, "<=", kSlendernessLimit, 1, "",
          "choose a section with a larger radius of gyration");
  if (tension > 0)
    r.check("", "axial tension stress <= 0.6 fy", tension * 1000 / s.area, "<=", fat, 1, "N/mm2",
            "choose a section of larger area");
  if (compression > 0) {
    r.line("  fcc = pi^2 E / (l/r)^2 = " + withUnit(fcc, 1, "N/mm2") +
           "; allowable compression (Merchant-Rankine) = " + withUnit(fac, 1, "N/mm2"));
    r.check("", "axial compression stress <= allowable", compression * 1000 / s.area, "<=", fac, 1,
            "N/mm2", "choose a section of larger area or radius of gyration");
  }
  if (bucklingCase > 0) {
    r.verdict("",
              "axial and bending" +
                  (combinations > 1 ? " (combination " + std::to_string(bucklingCase) + ")"
                                    : std::string()) +
                  ": fa = " + withUnit(bucklingStress, 1, "N/mm2") + " >= 0.6 fcc = " +
                  withUnit(0.6 * fcc, 1, "N/mm2") +
                  ", so 1 - fa / 0.6 fcc is not positive: the member fails in compression "
                  "(it buckles under its axial force alone)",
              false, "choose a section of larger area or radius of gyration");
  } else {
    r.check(
        "",
        "axial and bending: fa/Fa + fb/Fb" +
            (combinations > 1 ? " (combination " + std::to_string(worstCase) + ")" : std::string()),
        worst, "<=", 1, 3, "", "choose a larger section");
  }
  // Fillet weld to the gusset for the larger service force.
  const double force = std::max(tension, compression);
  const double gusset = std::max(kGussetThickness, s.thickness);
  const double thinner = std::min(gusset, s.thinnest);
  double maxSize = thinner - 1.5;
  if (m.condition == 8) maxSize = std::min(maxSize, 0.75 * s.thickness);
  const double minSize = minimumWeldSize(gusset);
  const double size = std::floor(maxSize);
  r.line("  Weld: thicker plate " + withUnit(gusset, 1, "mm") + ", least size " +
         withUnit(minSize, 0, "mm") + ", largest " + withUnit(maxSize, 1, "mm") +
         " (thinner part - 1.5 mm" + (m.condition == 8 ? ", 3/4 of the angle's thickness" : "") +
         ")");
  g.designed = true;
  g.fy = fy, g.slenderness = lambda, g.allowed = fac, g.interaction =
      bucklingCase > 0 ? std::numeric_limits<double>::infinity() : worst;
  g.force = tension > 0 ? tension : -compression;
  g.moment = moment;
  g.loadFactor = factor0;
  if (!r.check("", "weld size S", size, ">=", minSize, 0, "mm",
               "the parts are too thin for a fillet weld of the least size: use a bolted "
               "joint or a thicker section"))
    return g;
  g.weldSize = size;
  const double strength = kWeldShearStress * 0.707 * size;  // N per mm
  const double effective = force * 1000 / strength;
  g.weldLength = effective;
  r.line("  S = " + withUnit(size, 0, "mm") +
         ", throat 0.707 S, strength P = 108 x throat = " + withUnit(strength, 1, "N/mm") +
         "; effective length = force / P = " + withUnit(effective, 0, "mm"));
  if (m.condition == 8) {
    double yBar = 0;
    const double aLeg = m.dims[0], t = m.dims[1], b = m.dims[2];
    productOfInertia({{0, 0, t, aLeg}, {t, 0, b, t}}, yBar);
    const double heel = effective * (aLeg - yBar) / aLeg, toe = effective * yBar / aLeg;
    r.line("  Balanced about the member's centroid (" + withUnit(yBar, 1, "mm") +
           " from the heel across the connected leg): heel weld " +
           withUnit(std::max(heel + 2 * size, 4 * size), 0, "mm") + ", toe weld " +
           withUnit(std::max(toe + 2 * size, 4 * size), 0, "mm") +
           " overall (effective + 2 S, at least 4 S)");
  } else {
    r.line("  Weld overall length (effective + 2 S, at least 4 S): " +
           withUnit(std::max(effective + 2 * size, 4 * size), 0, "mm"));
  }
  return g;
}

analysis::RunEnd runTrussDesign(const std::string& folder) {
  return runDesignEngine(
      folder, {"Truss.DOC"}, "Truss.DOC",
      "The truss design stopped: ", [&](analysis::ResultSet& results) {
        const std::string analyseTruss =
            "analyse the truss on its run panel (\"Find M.I\", \"Run Input\", \"Run "
            "Analysis\") first";
        const analysis::LastAnalysis a =
            analysis::readLastAnalysis(folder,
                                       "analyse the truss first (on its run panel: \"Find M.I\", "
                                       "\"Run Input\", \"Run Analysis\")");
        if (a.kind != analysis::FrameKind::Plane || a.table != analysis::MemberTable::Sections)
          throw analysis::InputFault(
              "the last analysis is not a truss run (members from TINPUT1.DAT with the sections "
              "of MINERT.CVL): " +
              analyseTruss);
        Report r(results.open("Truss.DOC"));
        r.title("DESIGN OF THE MEMBERS OF A TRUSS WITH FIXED JOINTS (WORKING STRESS)");
        echoAnalysis(r, a);
        r.assume(
            "the members are structural steel, fy 250 N/mm2 for elements up to 20 mm thick "
            "(240 up to 40 mm, 230 above; IS 2062), E = 200000 N/mm2");
        r.assume(
            "service force = analysed force / the load factor the analysis applied to that "
            "combination (no factor applied counts as 1), as the working-stress rules need");
        r.assume("effective length l = " + fixed(kEffectiveLengthFactor, 2) +
                 " x the member's length between joint centres, about the section's least "
                 "radius of gyration (for an angle the minor principal axis)");
        r.assume(
            "loads other than wind and earthquake: slenderness l/r at most 180 in tension "
            "and in compression");
        r.assume(
            "allowable stresses: axial tension 0.6 fy on the gross area; axial compression "
            "0.6 fcc fy / (fcc^1.4 + fy^1.4)^(1/1.4), fcc = pi^2 E / (l/r)^2; bending 0.66 "
            "fy; combined: fa/Fa + fb/Fb <= 1, with Cm fb / (1 - fa / 0.6 fcc) for fb when "
            "fa/Fa > 0.15 in compression (Cm = 0.85)");
        r.assume(
            "fillet welds at right-angled fusion faces (K = 0.707), permissible shear 108 "
            "N/mm2, gusset plates as thick as the member's thickest element and at least " +
            mm(kGussetThickness) + " mm; weld size the largest the thinner part allows");
        std::vector<std::string> notDesigned;
        bool designed = false;
        for (const analysis::AnalysedMember& m : a.members) {
          const TrussMemberDesign g = designTrussMember(m, a.combinations, r);
          designed = designed || g.designed;
          if (!g.why.empty())
            notDesigned.push_back("member " + std::to_string(m.number) + ": " + g.why);
        }
        if (!notDesigned.empty()) {
          r.heading("Members not designed");
          for (const std::string& s : notDesigned) r.line("  " + s);
        }
        if (!designed)
          nothingDesigned("no member of the truss is a steel section this program designs",
                          notDesigned.size());
        r.summary();
      });
}

}  // namespace kvt::design
