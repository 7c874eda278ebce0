#include "design/core/foundations/pile_group.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "design/core/foundations/footing.h"
#include "design/core/foundations/run.h"
#include "design/core/is456.h"
#include "design/core/placed_steel.h"
#include "design/core/report.h"
#include "runtime/numbers.h"

namespace kvt::design {

const std::vector<int> kPileCounts = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18, 21};

bool isPileCount(int n) {
  return std::find(kPileCounts.begin(), kPileCounts.end(), n) != kPileCounts.end();
}

namespace {

void grid(std::vector<PilePlace>& p, int rows, int cols, double s) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      p.push_back({(c - (cols - 1) / 2.0) * s, ((rows - 1) / 2.0 - r) * s});
}

// Rows of piles, each row centred, the rows offset by half a pitch so that every pile is s from
// its neighbours (rows s sqrt(3)/2 apart).
void staggered(std::vector<PilePlace>& p, std::initializer_list<int> rows, double s) {
  const double pitch = s * std::sqrt(3.0) / 2;
  const int count = static_cast<int>(rows.size());
  int r = 0;
  for (int n : rows) {
    for (int c = 0; c < n; ++c) p.push_back({(c - (n - 1) / 2.0) * s, ((count - 1) / 2.0 - r) * pitch});
    ++r;
  }
}

}  // namespace

std::vector<PilePlace> pileLayout(int count, double s) {
  std::vector<PilePlace> p;
  switch (count) {
    case 2: grid(p, 1, 2, s); break;
    case 4: grid(p, 2, 2, s); break;
    case 5: {
      const double a = s / std::sqrt(2.0);  // corner to centre is s
      p = {{-a, a}, {a, a}, {0, 0}, {-a, -a}, {a, -a}};
      break;
    }
    case 6: grid(p, 2, 3, s); break;
    case 7: staggered(p, {2, 3, 2}, s); break;
    case 8: grid(p, 2, 4, s); break;
    case 9: grid(p, 3, 3, s); break;
    case 10: staggered(p, {3, 4, 3}, s); break;
    case 11: staggered(p, {4, 3, 4}, s); break;
    case 12: grid(p, 3, 4, s); break;
    case 15: grid(p, 3, 5, s); break;
    case 18: grid(p, 3, 6, s); break;
    case 21: grid(p, 3, 7, s); break;
    default: break;
  }
  return p;
}

std::vector<double> pileLoads(const std::vector<PilePlace>& piles, double p, double mx,
                              double my) {
  double sx2 = 0, sy2 = 0;
  for (const PilePlace& q : piles) sx2 += q.x * q.x, sy2 += q.y * q.y;
  std::vector<double> loads;
  for (const PilePlace& q : piles)
    loads.push_back(p / piles.size() + (sx2 > 0 ? mx * q.x / sx2 : 0) +
                    (sy2 > 0 ? my * q.y / sy2 : 0));
  return loads;
}

double bearingFactorNq(double phi) {
  const double t = std::tan(phi * std::numbers::pi / 180);
  const double k = std::tan((45 + phi / 2) * std::numbers::pi / 180);
  return std::exp(std::numbers::pi * t) * k * k;
}

double bearingFactorNgamma(double phi) {
  return 2 * (bearingFactorNq(phi) + 1) * std::tan(phi * std::numbers::pi / 180);
}

std::string pileGroupInputFault(const PileGroupInput& in) {
  auto outside = [](double v, double lo, double hi) { return !(v >= lo && v <= hi); };
  if (outside(in.load, 1e-9, 1e6)) return "The column load must be above 0 and at most 1000000 kN.";
  if (outside(in.momentX, -1e6, 1e6) || outside(in.momentY, -1e6, 1e6))
    return "The moments must lie within -1000000 to 1000000 kN-m.";
  if (outside(in.columnX, 100, 5000) || outside(in.columnY, 100, 5000))
    return "The column sides must be from 100 to 5000 mm.";
  if (!isConcreteGrade(in.fck)) return std::string("fck must be a grade ") + kConcreteGrades + ".";
  if (in.fck < 20) return "Piles and pile caps need at least M20 (fck 20 N/mm2).";
  if (!isSteelGrade(in.fy)) return std::string("fy must be ") + kSteelGrades + ".";
  if (outside(in.diameter, 300, 2500)) return "The pile diameter must be from 300 to 2500 mm.";
  if (outside(in.length, 3, 100)) return "The pile length must be from 3 to 100 m.";
  if (!isPileCount(in.count))
    return "The number of piles must be one of 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18 or 21.";
  if (in.spacing != 0 && outside(in.spacing, 3 * in.diameter / 1000, 20))
    return "The pile spacing must be at least three pile diameters (" +
           fixed(3 * in.diameter / 1000, 3) + " m) and at most 20 m, or 0 for three diameters.";
  if (in.layers.empty()) return "Give at least one soil layer.";
  double depth = 0;
  for (std::size_t i = 0; i < in.layers.size(); ++i) {
    const SoilLayer& l = in.layers[i];
    const std::string n = "Layer " + std::to_string(i + 1) + ": ";
    if (outside(l.thickness, 1e-9, 200)) return n + "the thickness must be above 0 and at most 200 m.";
    if (in.clay) {
      if (outside(l.first, 0, 1000)) return n + "the cohesion must be from 0 to 1000 kN/m2.";
      if (outside(l.second, 0, 1)) return n + "the adhesion factor must be from 0 to 1.";
    } else {
      if (outside(l.first, 5, 30)) return n + "the unit weight must be from 5 to 30 kN/m3.";
      if (outside(l.second, 0, 45)) return n + "the angle of friction must be from 0 to 45 degrees.";
    }
    depth += l.thickness;
  }
  // Layers that reach the tip exactly may sum in binary to a hair short of it (4.1 + 0.1).
  if (depth < in.length * (1 - 1e-9))
    return "The soil layers reach " + fixed(depth, 2) + " m, less than the pile length " +
           fixed(in.length, 2) + " m: describe the soil down to the pile's tip.";
  return {};
}

namespace {

constexpr double kEarthPressure = 1.5;  // K for bored piles (1 to 2)
constexpr double kNc = 9;
constexpr double kLoadFactor = 1.5;
constexpr double kEmbedment = 150;  // mm of pile in the cap
constexpr double kCapCover = 75;    // mm above the pile heads to the bars' centre
constexpr double kEdge = 150;       // mm from a pile's face to the cap's edge
constexpr double kColumnEdge = 75;  // mm of cap beyond a column's face at least: its cover
constexpr double kDeepestCap = 4000;  // mm: the depth search stops here
constexpr double kPileCover = 75;   // mm
constexpr double kBarEndCover = 50; // mm of cover to the cap's bars at its edges

// The critical depth below which the overburden stops growing: 15 D up to phi 30 degrees, 20 D
// from 40 degrees, straight between.
double criticalDepth(const PileGroupInput& in, double phi) {
  const double k = std::clamp((phi - 30) / 10, 0.0, 1.0);
  return (15 + 5 * k) * in.diameter / 1000;
}

// The layer at depth z (m) and the overburden there (sand), kN/m2.
const SoilLayer& layerAt(const PileGroupInput& in, double z) {
  double top = 0;
  for (const SoilLayer& l : in.layers) {
    if (z <= top + l.thickness) return l;
    top += l.thickness;
  }
  return in.layers.back();
}

double overburden(const PileGroupInput& in, double z) {
  double sigma = 0, top = 0;
  for (const SoilLayer& l : in.layers) {
    const double h = std::clamp(z - top, 0.0, l.thickness);
    sigma += l.first * h;
    top += l.thickness;
    if (z <= top) break;
  }
  return sigma;
}

}  // namespace

PileCapacity pileCapacity(const PileGroupInput& in) {
  PileCapacity c;
  const double D = in.diameter / 1000, L = in.length;
  const double perimeter = std::numbers::pi * D, area = std::numbers::pi * D * D / 4;
  const SoilLayer& tip = layerAt(in, L);
  if (in.clay) {
    double top = 0;
    for (const SoilLayer& l : in.layers) {
      const double h = std::clamp(L - top, 0.0, l.thickness);
      c.skin += l.second * l.first * perimeter * h;
      top += l.thickness;
    }
    c.base = kNc * tip.first * area;
  } else {
    const double zc = criticalDepth(in, tip.second);
    const int steps = 2000;
    for (int i = 0; i < steps; ++i) {
      const double z = L * (i + 0.5) / steps;
      const SoilLayer& l = layerAt(in, z);
      const double sigma = overburden(in, std::min(z, zc));
      c.skin += kEarthPressure * sigma * std::tan(l.second * std::numbers::pi / 180) * perimeter *
                (L / steps);
    }
    const double sigmaTip = overburden(in, std::min(L, zc));
    c.base = area * (0.5 * D * tip.first * bearingFactorNgamma(tip.second) +
                     sigmaTip * bearingFactorNq(tip.second));
  }
  c.ultimate = c.skin + c.base;
  c.safe = c.ultimate / kPileSafetyFactor;
  return c;
}

namespace {

class PileDesign {
 public:
  PileDesign(const PileGroupInput& in, Report& r) : in_(in), r_(r) {}
  void write();

 private:
  void echo();
  double share(double clear, double section) const;
  bool capPasses(double D, bool print);
  // The pile that punches up through the cap with the largest stress on its least section.
  struct PilePunching {
    int governing = 0;  // pile number from 1; 0 when the column stands over every pile's section
    double b0 = 0, stress = 0;  // mm, N/mm2
    std::string section;
  };
  PilePunching pilePunching(double d) const;

  PileGroupInput in_;
  Report& r_;
  std::vector<PilePlace> piles_;
  std::vector<double> service_, factored_;
  double capX_ = 0, capY_ = 0;  // mm
};

void PileDesign::echo() {
  const PileGroupInput& in = in_;
  r_.title("FRICTION PILES UNDER A PILE CAP - IS 2911 (PART 1/SEC 2):2010 AND IS 456:2000");
  r_.heading("Input (given in the pile window)");
  r_.value("Column load P (service)", in.load, 2, "kN");
  r_.value("Moment Mx (pile loads vary along x)", in.momentX, 2, "kN.m");
  r_.value("Moment My (pile loads vary along y)", in.momentY, 2, "kN.m");
  r_.value("Column side along x", in.columnX, 0, "mm");
  r_.value("Column side along y", in.columnY, 0, "mm");
  r_.value("fck", in.fck, 0, "N/mm2");
  r_.value("fy", in.fy, 0, "N/mm2");
  r_.value("Pile diameter", in.diameter, 0, "mm");
  r_.value("Pile length", in.length, 2, "m");
  r_.value("Number of piles", in.count, 0, "");
  r_.line(std::string("  Soil: ") + (in.clay ? "clay (cohesion, adhesion factor)"
                                             : "sand (unit weight, angle of friction)"));
  for (std::size_t i = 0; i < in.layers.size(); ++i) {
    const SoilLayer& l = in.layers[i];
    r_.line("  Layer " + std::to_string(i + 1) + ": " + withUnit(l.thickness, 2, "m") + " thick, " +
            (in.clay ? "c = " + withUnit(l.first, 2, "kN/m2") + ", alpha = " + fixed(l.second, 2)
                     : "gamma = " + withUnit(l.first, 2, "kN/m3") + ", phi = " +
                           withUnit(l.second, 1, "degrees")));
  }
  r_.note("bored cast-in-situ friction piles; under-reamed piles are not designed here (their safe"
          " loads come from a table of IS 2911 (Part 3), not from a formula)");
}

// The share of a pile's reaction beyond a critical section `section` mm from the column face,
// the pile's near face being `clear` mm from it: r = (clear + Dp - section) / Dp, from 0 to 1.
double PileDesign::share(double clear, double section) const {
  const double dp = in_.diameter;
  return std::clamp((clear + dp - section) / dp, 0.0, 1.0);
}

bool PileDesign::capPasses(double D, bool print) {
  const PileGroupInput& in = in_;
  const double dOuter = D - kEmbedment - kCapCover, dp = in.diameter;
  const double a = in.columnX, b = in.columnY;
  bool pass = true;
  // dir 0: bending about y (spans along x, steel along x) over the cap's width capY.
  auto momentAt = [&](int dir) {
    const double half = dir == 0 ? a / 2 : b / 2;
    double moment = 0;
    for (int side : {-1, 1}) {
      double m = 0;
      for (std::size_t i = 0; i < piles_.size(); ++i) {
        const double c = side * (dir == 0 ? piles_[i].x : piles_[i].y) * 1000;
        if (c > half) m += factored_[i] * (c - half) / 1000;
      }
      moment = std::max(moment, m);
    }
    return moment;
  };
  // The bars of the greater moment lie lowest; the other way's cross on them, half of each
  // bar higher.
  const int outer = momentAt(1) > momentAt(0) ? 1 : 0;
  double dOf[2] = {dOuter, dOuter};
  double outerDia = 0;
  const std::vector<double> sizes{12, 16, 20, 25, 32};
  for (int dir : {outer, 1 - outer}) {
    const double half = dir == 0 ? a / 2 : b / 2;
    const double width = dir == 0 ? capY_ : capX_;
    const double moment = momentAt(dir);
    double shear = 0, mulim = 0, ast = 0, tv = 0;
    SlabBars bars;
    std::optional<ShearRaisedBars> raised;
    // The bars develop their stress beyond the column face, where the moment is taken, within
    // the cap less its cover at the edge.
    const double anchorage = ((dir == 0 ? capX_ - a : capY_ - b) / 2) - kBarEndCover;
    const std::vector<double> anchored = barsAnchoredWithin(anchorage, sizes, in.fck, in.fy);
    // One trial on the effective depth d of this way's bars: what it gives above the outer way's.
    auto trial = [&](double d) {
      dOf[dir] = d;
      shear = 0;
      for (int side : {-1, 1}) {
        double v = 0;
        for (std::size_t i = 0; i < piles_.size(); ++i) {
          const double c = side * (dir == 0 ? piles_[i].x : piles_[i].y) * 1000;
          v += factored_[i] * share(c - half - dp / 2, d);
        }
        shear = std::max(shear, v);
      }
      mulim = limitingMoment(width, d, in.fck, in.fy);
      ast = std::max(flexuralSteel(std::min(moment, mulim), width, d, 75, in.fck, in.fy).ast,
                     minSlabSteel(width, D, in.fy));
      tv = shear * 1000 / (width * d);
      bars = chooseSlabBars(ast * 1000 / width, slabMainSpacingLimit(d), sizes);
      // tau c rises with the pt of the bars across the section: where the moment's leave it
      // short they are raised to the pt that carries the shear, in bars that keep their clear
      // gap, stay within xu,max and develop within the cap, before a deeper cap is tried. A cap
      // takes no k of 40.2.1.1.
      raised = anchored.empty()
                   ? std::nullopt
                   : slabBarsForShear(tv, 1, in.fck, d, bars, slabMainSpacingLimit(d), anchored,
                                      limitingSteel(1000, d, in.fck, in.fy));
      if (raised) bars = raised->bars;
      return dir == outer ? 0.0 : (outerDia + bars.dia) / 2;
    };
    double dc = 0;  // mm from the outer layer's centre up to this way's, as worked
    if (dir == outer) {
      trial(dOuter);
      outerDia = bars.dia;
    } else {
      // Worked first on the smallest size offered, again wherever the bars chosen sit higher.
      dc = placedBarDepth(dOuter, (outerDia + sizes.front()) / 2, trial);
    }
    const double d = dOf[dir];
    const double raisedSteel = raised ? raised->steel : 0;
    const double pt = 100 * bars.area / (1000 * d);
    const double tc = tauC(in.fck, pt);
    const double xu = neutralAxisDepth(bars.area, 0, 0, 1000, in.fck, in.fy);
    // Bars that cannot keep their clear gap, or leave the section over-reinforced, fail the depth
    // as bending or shear would.
    pass = pass && moment <= mulim && tv <= tc && bars.gapOk && xu <= xuMaxRatio(in.fy) * d;
    if (print) {
      const std::string way = dir == 0 ? "along x" : "along y";
      if (dir == outer)
        r_.value("Effective depth " + way + ", the outer layer (its moment the greater): d = D - " +
                     fixed(kEmbedment + kCapCover, 0),
                 d, 0, "mm");
      else if (dc > (outerDia + bars.dia) / 2 + 0.05)
        r_.value("Effective depth " + way + ", the inner layer, its bars crossing on the outer "
                 "layer's, as worked on larger bars: d = " + fixed(dOuter, 0) + " - " +
                     fixed(dc, 1) + " (the " + fixed(bars.dia, 0) + " mm bars placed sit " +
                     fixed(dc - (outerDia + bars.dia) / 2, 1) + " mm lower: on the safe side)",
                 d, d == std::round(d) ? 0 : 1, "mm");
      else
        r_.value("Effective depth " + way + ", the inner layer, its bars crossing on the outer "
                 "layer's: d = " + fixed(dOuter, 0) + " - (" + fixed(outerDia, 0) + " + " +
                     fixed(bars.dia, 0) + ") / 2",
                 d, d == std::round(d) ? 0 : 1, "mm");
      r_.value("Moment at the column face, steel " + way, moment, 2, "kN.m");
      r_.check("38.1, G-1.1", "moment within Mu,lim over the cap's width " + fixed(width, 0) + " mm",
               moment, "<=", mulim, 2, "kN.m", "deepen the cap");
      r_.value("Bottom steel " + way + " (at least 0.12 % of b D)", ast, 0, "mm2");
      if (raised)
        r_.line("  raised for the one-way shear " + way + " to " +
                withUnit(raisedSteel, 0, "mm2/m") + " (pt " +
                fixed(raisedSteel / (10 * d), 3) + " %, whose tau c of Table 19 carries it), "
                "in bars that develop within the cap, before a deeper cap");
      r_.line("  Bars " + way + ": " + bars.text() + " over the cap's width");
      checkClearGap(r_, bars, "a deeper cap (less steel) or larger bars");
      r_.check("38.1", "bars " + way + ": xu = 0.87 fy Ast / (0.36 fck b) <= xu,max = " +
                           fixed(xuMaxRatio(in.fy), 3) + " d",
               xu, "<=", xuMaxRatio(in.fy) * d, 0, "mm",
               "an over-reinforced section: deepen the cap");
      // Bars with no moment at the column face have no stress to develop there.
      if (moment > 0)
        r_.check("26.2.1",
                 "development length of the bars " + way +
                     " within the cap beyond the column face (less " +
                     fixed(kBarEndCover, 0) + " mm cover)",
                 anchorage, ">=", developmentLength(bars.dia, in.fck, in.fy), 0, "mm",
                 "bend the bars up at the cap's edges or use smaller bars");
      r_.value("One-way shear at d from the column face " + way, shear, 2, "kN");
      r_.check("34.2.4.1(a), Table 19", "tau,v " + way + " within tau,c at pt = " +
                                            fixed(pt, 2) + " % of the bars placed",
               tv, "<=", tc, 3, "N/mm2", "deepen the cap");
    }
  }
  // The punching sections cross both layers: d is their mean.
  const double d = (dOf[0] + dOf[1]) / 2;
  if (print) {
    r_.line("  The punching sections cross both layers: d = (d along x + d along y) / 2 = (" +
            fixed(dOf[0], 1) + " + " + fixed(dOf[1], 1) + ") / 2");
    r_.value("Effective depth for punching", d, d == std::round(d) ? 0 : 1, "mm");
  }
  // Punching at d/2 round the column, with the part of its moments that eccentric shear passes.
  double v = 0;
  for (std::size_t i = 0; i < piles_.size(); ++i) {
    const double clear = std::max(std::abs(piles_[i].x) * 1000 - a / 2,
                                  std::abs(piles_[i].y) * 1000 - b / 2) - dp / 2;
    v += factored_[i] * share(clear, d / 2);
  }
  // The section at d/2 from the column's faces keeps within the cap: a side beyond the cap's edge
  // is left out and the sides across run to the edge, as on a cap narrower than the column's
  // section (two piles in a row).
  const double ha = std::min((a + d) / 2, capX_ / 2), hb = std::min((b + d) / 2, capY_ / 2);
  std::vector<PunchingSide> sides;
  if ((b + d) / 2 < capY_ / 2) sides.insert(sides.end(), {{-ha, -hb, ha, -hb}, {-ha, hb, ha, hb}});
  if ((a + d) / 2 < capX_ / 2) sides.insert(sides.end(), {{-ha, -hb, -ha, hb}, {ha, -hb, ha, hb}});
  double b0 = 0;
  for (const PunchingSide& s : sides) b0 += std::abs(s.x1 - s.x0) + std::abs(s.y1 - s.y0);
  // A section beyond the cap all round leaves every pile within d/2 of the column: nothing punches.
  double tv = b0 > 0 ? v * 1000 / (b0 * d) : 0;
  const double beta = columnSideRatio(a, b);
  const double allowed = punchingShearStrength(in.fck, beta);
  if (print) {
    r_.value("Punching force (piles beyond d/2 from the column faces)", v, 2, "kN");
    r_.value(sides.size() < 4 ? "Critical perimeter b0 (the sides beyond the cap's edges left out)"
                              : "Critical perimeter b0",
             b0, 0, "mm");
    r_.value("tau,v = V / (b0 d)", tv, 3, "N/mm2");
  }
  const bool moments = in.momentX != 0 || in.momentY != 0;
  for (const auto& [m, alongX, name] : {std::tuple{in.momentX, true, "Mx"},
                                        std::tuple{in.momentY, false, "My"}}) {
    if (m == 0) continue;
    const MomentByShear e = momentByShear(sides, d, kLoadFactor * m, alongX);
    tv += e.stress;
    if (print)
      r_.value("Cl. 31.6.2.2  the moment " + std::string(name) + " x " + fixed(kLoadFactor, 1) +
                   " = " + withUnit(kLoadFactor * std::abs(m), 2, "kN.m") +
                   " by eccentric shear: alpha = 1 - 1 / (1 + 2/3 sqrt(a1/b1)) = " +
                   fixed(e.alpha, 3) + " (a1 = " + withUnit(e.a1, 0, "mm") + ", b1 = " +
                   withUnit(e.b1, 0, "mm") + "): alpha M c / J",
               e.stress, 3, "N/mm2");
  }
  pass = pass && tv <= allowed;
  if (print && sides.empty())
    r_.verdict("31.6.3.1",
               "the column's critical section lies beyond the cap all round: every pile stands"
               " within d/2 of the column's faces and nothing punches through",
               true, "");
  else if (print)
    r_.check("31.6.3.1",
             std::string("punching tau,v") + (moments ? " with the moment's part" : " = V / (b0 d)") +
                 " within ks 0.25 sqrt(fck), ks = min(0.5 + beta_c, 1) = " +
                 fixed(std::min(0.5 + beta, 1.0), 3) + " (beta_c = short / long side = " +
                 fixed(beta, 3) + ")",
             tv, "<=", allowed, 3, "N/mm2", "deepen the cap");
  // Each pile punching up through the cap, where the column does not stand over its section.
  const PilePunching pile = pilePunching(d);
  pass = pass && (!pile.governing || pile.stress <= punchingShearStrength(in.fck, 1));
  if (print) {
    if (!pile.governing) {
      r_.line("  No pile punches up through the cap: the column stands within each pile's"
              " critical section, or the pile pushes nothing up");
    } else {
      const std::size_t k = pile.governing - 1;
      r_.line("  Governing pile " + std::to_string(pile.governing) + " at (" +
              fixed(piles_[k].x, 3) + ", " + fixed(piles_[k].y, 3) + ") m, its least section " +
              pile.section);
      r_.value("Pile's factored load", factored_[k], 2, "kN");
      r_.value("Pile's critical perimeter b0", pile.b0, 0, "mm");
      r_.check("31.6.3.1",
               "the pile punching up: tau,v = V / (b0 d) within ks 0.25 sqrt(fck), ks = 1 (a round"
               " pile)",
               pile.stress, "<=", punchingShearStrength(in.fck, 1), 3, "N/mm2", "deepen the cap");
    }
    // Piles closer than Dp + d have critical sections that overlap: a pair or a row of them
    // punches on a perimeter shorter than the sum of their own, which the check above does not
    // take.
    double nearest = 1e300;
    for (std::size_t i = 0; i < piles_.size(); ++i)
      for (std::size_t j = i + 1; j < piles_.size(); ++j)
        nearest = std::min(nearest, 1000 * std::hypot(piles_[i].x - piles_[j].x,
                                                      piles_[i].y - piles_[j].y));
    if (nearest < in.diameter + d)
      r_.notChecked("31.6.1",
                    "neighbouring piles punching up through the cap together",
                    "piles " + fixed(nearest, 0) + " mm apart, less than Dp + d = " +
                        fixed(in.diameter + d, 0) +
                        " mm, have overlapping critical sections; each pile was checked alone: "
                        "check a pair and a row of piles on their shared perimeter by hand");
  }
  return pass;
}

// The least critical section of a pile at d/2 from its face (radius r = (Dp + d)/2), the cap's
// edges only 150 mm beyond the outer piles' faces: the whole circle; a half circle on the inner
// side and the straight runs from it to the nearest edge; a quarter circle and the runs to two
// edges at a corner; or a straight line across the cap where both opposite edges are nearer
// than r. A pile whose section takes in the column's face is held down by the column, and one
// that pulls pushes nothing up: both are left out.
PileDesign::PilePunching PileDesign::pilePunching(double d) const {
  const double dp = in_.diameter, r = (dp + d) / 2;
  PilePunching worst;
  for (std::size_t i = 0; i < piles_.size(); ++i) {
    const double x = piles_[i].x * 1000, y = piles_[i].y * 1000;
    const double gx = std::max(0.0, std::abs(x) - in_.columnX / 2),
                 gy = std::max(0.0, std::abs(y) - in_.columnY / 2);
    if (std::hypot(gx, gy) < r || !(factored_[i] > 0)) continue;
    // Centre to the cap's edges: left, right, bottom, top.
    const double e[4] = {capX_ / 2 + x, capX_ / 2 - x, capY_ / 2 + y, capY_ / 2 - y};
    std::pair<double, std::string> best{1e300, ""};
    auto offer = [&](double b0, const std::string& what) {
      if (b0 < best.first) best = {b0, what};
    };
    if (r <= *std::min_element(e, e + 4))
      offer(2 * std::numbers::pi * r, "the whole circle at d/2 from its face");
    for (double edge : e)
      offer(std::numbers::pi * r + 2 * edge,
            "the half circle at d/2 from its face and the runs to an edge");
    for (double ex : {e[0], e[1]})
      for (double ey : {e[2], e[3]})
        offer(std::numbers::pi * r / 2 + ex + ey,
              "the quarter circle at d/2 from its face and the runs to two edges (as at a "
              "corner)");
    if (r > e[2] && r > e[3]) offer(capY_, "the straight section across the cap at d/2 from its face");
    if (r > e[0] && r > e[1]) offer(capX_, "the straight section across the cap at d/2 from its face");
    const double stress = factored_[i] * 1000 / (best.first * d);
    if (!worst.governing || stress > worst.stress)
      worst = {static_cast<int>(i) + 1, best.first, stress, best.second};
  }
  return worst;
}

void PileDesign::write() {
  const PileGroupInput& in = in_;
  echo();
  const double spacing = in.spacing > 0 ? in.spacing : 3 * in.diameter / 1000;
  piles_ = pileLayout(in.count, spacing);

  r_.heading(std::string("Capacity of one pile (IS 2911 Part 1/Sec 2, Annex B: ") +
             (in.clay ? "B-2, cohesive soil)" : "B-1, granular soil)"));
  const PileCapacity c = pileCapacity(in);
  if (in.clay) {
    r_.note("Qu = Ap Nc cp + sum(alpha c As), Nc = 9, cp the cohesion at the tip");
  } else {
    r_.note("Qu = Ap (0.5 D gamma N_gamma + Pd Nq) + sum(K Pdi tan(delta) Asi)");
    r_.assume("K = 1.5 (bored piles, 1 to 2), delta = phi; Nq and N_gamma of IS 6403 (Vesic);"
              " the overburden stops growing below the critical depth (15 D at phi 30 degrees,"
              " 20 D at 40); the unit weights are effective (give the submerged weight below"
              " water)");
    const SoilLayer& tip = in.layers.empty() ? SoilLayer{} : in.layers.back();
    (void)tip;
  }
  r_.value("Skin friction", c.skin, 2, "kN");
  r_.value("End bearing", c.base, 2, "kN");
  r_.value("Ultimate capacity Qu", c.ultimate, 2, "kN");
  r_.assume("factor of safety " + fixed(kPileSafetyFactor, 1) +
            " on the static formula (the least that IS 2911 Annex B allows)");
  r_.value("Safe load of one pile Qu / 2.5", c.safe, 2, "kN");

  r_.heading("Pile arrangement and cap");
  r_.value("Least centre-to-centre spacing", spacing, 3, "m");
  r_.check("IS 2911 6.5", "spacing of friction piles at least three pile diameters",
           spacing * 1000, ">=", 3 * in.diameter, 0, "mm", "space the piles further apart");
  double maxX = 0, maxY = 0, sx2 = 0, sy2 = 0;
  for (const PilePlace& p : piles_) {
    maxX = std::max(maxX, std::abs(p.x));
    maxY = std::max(maxY, std::abs(p.y));
    sx2 += p.x * p.x;
    sy2 += p.y * p.y;
  }
  // The piles set the cap, unless the column on it is wider: a cap narrower than its column
  // would leave the column overhanging, and the column's load and punching section off it.
  const double pilesX = 2 * maxX * 1000 + in.diameter + 2 * kEdge;
  const double pilesY = 2 * maxY * 1000 + in.diameter + 2 * kEdge;
  capX_ = std::max(pilesX, in.columnX + 2 * kColumnEdge);
  capY_ = std::max(pilesY, in.columnY + 2 * kColumnEdge);
  r_.assume("the cap's edge " + fixed(kEdge, 0) + " mm beyond the outermost piles' faces, and " +
            fixed(kColumnEdge, 0) + " mm (its cover) at least beyond the column's faces");
  for (const auto& [way, piles, column] : {std::tuple{"x", pilesX, in.columnX},
                                           std::tuple{"y", pilesY, in.columnY}})
    if (column + 2 * kColumnEdge > piles)
      r_.note(std::string("along ") + way + " the column (" + fixed(column, 0) +
              " mm) is wider than the piles' spread (" + fixed(piles, 0) +
              " mm): the cap takes the column and " + fixed(kColumnEdge, 0) +
              " mm of cover beyond each face");
  r_.value("Cap along x", capX_, 0, "mm");
  r_.value("Cap along y", capY_, 0, "mm");
  r_.value("sum x^2", sx2, 3, "m2");
  r_.value("sum y^2", sy2, 3, "m2");

  // The cap's depth decides its weight; the group check below takes it with the column load.
  double D = 450;
  r_.heading("Pile loads (service) Pn = P/n +- Mx x / sum x^2 +- My y / sum y^2");
  service_ = pileLoads(piles_, in.load, in.momentX, in.momentY);
  factored_.clear();
  for (double s : service_) factored_.push_back(kLoadFactor * s);
  if (in.momentY != 0 && sy2 == 0)
    r_.notChecked("", "the moment My on the group",
                  "the piles stand in one row along x and cannot share it: it needs ties or a "
                  "second row");
  r_.assume("the cap's own weight adds equally to every pile (service); the factored pile loads"
            " for the cap's design leave it out (it bends nothing)");
  while (D < kDeepestCap && !capPasses(D, false)) D += 50;
  const double capWeight = 25 * capX_ * capY_ * D / 1e9;
  r_.line("  Pile   x (m)    y (m)    service load (kN)   factored load (kN)");
  double pmax = -1e18, pmin = 1e18;
  for (std::size_t i = 0; i < piles_.size(); ++i) {
    const double s = service_[i] + capWeight / in.count;
    pmax = std::max(pmax, s);
    pmin = std::min(pmin, s);
    r_.line("  " + std::to_string(i + 1) + "   " + fixed(piles_[i].x, 3) + "   " +
            fixed(piles_[i].y, 3) + "   " + fixed(s, 2) + "   " + fixed(factored_[i], 2));
  }
  r_.value("Weight of the cap (25 kN/m3)", capWeight, 2, "kN");
  r_.check(in.clay ? "IS 2911 B-2" : "IS 2911 B-1",
           "largest pile load within the safe load of one pile", pmax, "<=", c.safe, 2, "kN",
           "add piles, lengthen or widen them");
  r_.check("", "least pile load (no pull on a friction pile)", pmin, ">=", 0, 2, "kN",
           "spread the piles wider or add piles");

  r_.heading("The group");
  const double total = in.load + capWeight;
  if (in.clay) {
    const double bx = 2 * maxX + in.diameter / 1000, by = 2 * maxY + in.diameter / 1000;
    double skin = 0, top = 0;
    for (const SoilLayer& l : in.layers) {
      skin += l.first * 2 * (bx + by) * std::clamp(in.length - top, 0.0, l.thickness);
      top += l.thickness;
    }
    const double block = skin + kNc * layerAt(in, in.length).first * bx * by;
    const double single = in.count * c.ultimate;
    r_.value("Block of " + fixed(bx, 3) + " m x " + fixed(by, 3) + " m: sum(c perimeter h) + 9 c A",
             block, 2, "kN");
    r_.value("n piles singly n Qu", single, 2, "kN");
    r_.value("Group efficiency (the lesser over n Qu)", std::min(1.0, block / single), 3, "");
    r_.check("IS 2911 6.6", "column load and cap within the group's safe load",
             total, "<=", std::min(block, single) / kPileSafetyFactor, 2, "kN",
             "add piles or lengthen them");
  } else {
    r_.assume("in sand the group carries n times one pile (efficiency 1 at three diameters or"
              " more); confirm by a load test for bored piles");
    r_.check("IS 2911 6.6", "column load and cap within n times the safe load", total, "<=",
             in.count * c.safe, 2, "kN", "add piles or lengthen them");
  }

  r_.heading("Pile cap (factored pile loads, load factor 1.5)");
  r_.assume("the piles enter the cap " + fixed(kEmbedment, 0) + " mm and the lower layer of bars'"
            " centre lies " + fixed(kCapCover, 0) + " mm above the pile heads: d = D - " +
            fixed(kEmbedment + kCapCover, 0) + " mm to it; the bars of the greater moment lie"
            " lowest, the other way's cross on them, half of each bar higher");
  r_.assume("a pile cut by a critical section counts by the share r = (c + Dp - section) / Dp of"
            " its reaction (c: column face to the pile's near face)");
  if (in.momentX != 0 || in.momentY != 0)
    r_.assume("the moments Mx and My, factored, are the column's: the part alpha of each that"
              " eccentric shear passes (31.6.2.2) adds its stress to the punching, both added as"
              " at the worst corner");
  const std::string checks =
      "bending, the one-way shears (the bars raised for them where bars that develop within the"
      " cap give it), the punching of the column and of the piles, and the bars' clear gap and"
      " xu,max";
  if (capPasses(D, false)) {
    r_.line("  Least depth D (from 450 mm, the least cap of 300 mm with the piles' 150 mm, in"
            " steps of 50 mm) passing " + checks + ":");
    r_.value("D", D, 0, "mm");
  } else {
    depthSearchAtItsLimit(r_, D,
                          "No depth from 450 mm to " + withUnit(kDeepestCap, 0, "mm") +
                              " in steps of 50 mm passes " + checks,
                          "cap", "more piles, a larger column or a higher concrete grade");
  }
  capPasses(D, true);

  r_.heading("Pile reinforcement");
  const double ratio = in.length * 1000 / in.diameter;
  const double pct = ratio < 30 ? 1.25 : ratio <= 40 ? 1.5 : 2.0;
  const double ag = std::numbers::pi * in.diameter * in.diameter / 4;
  const double asl = pct / 100 * ag;
  r_.value("Length / diameter", ratio, 1, "");
  // IS 2911 (Part 1/Sec 2) asks only 0.4 % of a bored pile; the suite's pile pages ask more,
  // by length as for driven precast piles, and the design keeps to the pages.
  r_.assume("the least longitudinal steel by the pile's length (1.25 % of the area below 30"
            " diameters, 1.5 % from 30 to 40, 2 % above) and the ties (0.2 % of the volume, 0.6 %"
            " over 3 diameters at each end) are the rules of the suite's pile information page,"
            " which IS 2911 (Part 1/Sec 3) gives for driven precast piles; they are more than the"
            " 0.4 % of longitudinal steel IS 2911 (Part 1/Sec 2) asks of a bored cast-in-situ"
            " pile");
  r_.value("Least longitudinal steel (" + fixed(pct, 2) +
               " % of the area, the suite's pile information page)",
           asl, 0, "mm2");
  double dia = 12, gap = 0;
  int bars = 6;
  for (double size : {12.0, 16.0, 20.0, 25.0, 32.0}) {
    dia = size;
    bars = std::max(6, static_cast<int>(std::ceil(asl / barArea(size) - 1e-9)));
    const double pitch = std::numbers::pi * (in.diameter - 2 * kPileCover - 20 - size) / bars;
    gap = pitch - size;
    if (gap >= 40 || size == 32) break;
  }
  const double asc = bars * barArea(dia);
  r_.line("  Longitudinal bars: " + std::to_string(bars) + " - " + fixed(dia, 0) + " mm dia (" +
          fixed(asc, 0) + " mm2)");
  r_.check("26.3.2", clearGapWhat(dia) + ", round the pile", gap, ">=", leastClearGap(dia), 0, "mm",
           "use a larger pile");
  const double pu = kLoadFactor * pmax;
  r_.check("39.3", "factored largest pile load within 0.4 fck Ac + 0.67 fy Asc (short column in"
                   " soil)", pu, "<=", shortColumnCapacity(ag, asc, in.fck, in.fy), 2, "kN",
           "use a larger pile or better concrete");
  // Ties: the smallest size from 8 mm whose pitch at the ends stays workable (50 mm or more).
  double tieDia = 8, pitch = 0, endPitch = 0;
  for (double size : {8.0, 10.0, 12.0}) {
    tieDia = size;
    const double core = in.diameter - 2 * kPileCover - size, tie = barArea(size);
    pitch = roundDown(4 * tie * core / (0.002 * in.diameter * in.diameter), 5);
    endPitch = roundDown(4 * tie * core / (0.006 * in.diameter * in.diameter), 5);
    if (endPitch >= 50) break;
  }
  r_.assume("cover " + fixed(kPileCover, 0) + " mm; ties at least 6 mm");
  r_.line("  Ties for 0.2 % of the volume: " + fixed(tieDia, 0) + " mm @ " + fixed(pitch, 0) +
          " mm pitch; for 0.6 % over " + fixed(3 * in.diameter, 0) + " mm at each end: @ " +
          fixed(endPitch, 0) + " mm pitch");
  r_.check("", "tie pitch at the ends at least 50 mm", endPitch, ">=", 50, 0, "mm",
           "use 10 mm ties");
  r_.value("Cl. 26.2.1  anchorage of the pile bars into the cap", developmentLength(dia, in.fck, in.fy),
           0, "mm");
  r_.summary();
}

}  // namespace

analysis::RunEnd runPileGroup(const std::optional<PileGroupInput>& in, const std::string& folder) {
  return runFoundationDesign(folder, "Dspile.DOC", "The pile group design stopped: ",
                             [&](Report& report, analysis::ResultSet&) {
                               if (!in)
                                 throw analysis::InputFault(
                                     "no data was given: the pile window was cancelled, so no"
                                     " pile group was designed");
                               if (const std::string fault = pileGroupInputFault(*in);
                                   !fault.empty())
                                 throw analysis::InputFault(fault);
                               PileDesign(*in, report).write();
                             });
}

}  // namespace kvt::design
