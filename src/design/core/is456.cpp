#include "design/core/is456.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "analysis/run_end.h"
#include "design/core/flexure_tables.h"
#include "design/core/report.h"

namespace kvt::design {

const char* const kConcreteGrades = "M15 to M50 (fck 15 to 50 N/mm2)";
const char* const kSteelGrades = "Fe 250, Fe 415 or Fe 500 (fy 250, 415 or 500 N/mm2)";
const char* const kModificationFitNote =
    "Fig. 4 of IS 456 read by the published fit kt = 1 / (0.225 + 0.00322 fs - 0.625 log10(1/pt))"
    " (at most 2.0), Fig. 5 by kc = 1 + pc / (3 + pc) (at most 1.5)";

double barArea(double dia) {
  return std::numbers::pi * dia * dia / 4;
}

bool isConcreteGrade(double fck) {
  return fck >= 15 && fck <= 50;
}

bool isSteelGrade(double fy) {
  return fy == 250 || fy == 415 || fy == 500;
}

double xuMaxRatio(double fy) {
  return 0.0035 / (0.0055 + 0.87 * fy / kSteelModulus);
}

double limitingMomentFactor(double fck, double fy) {
  const double k = xuMaxRatio(fy);
  return 0.36 * fck * k * (1 - 0.42 * k);
}

double limitingMoment(double b, double d, double fck, double fy) {
  return limitingMomentFactor(fck, fy) * b * d * d / 1e6;
}

double steelStress(double fy, double strain) {
  return members::designCurveStress(fy, strain);
}

Flexure flexuralSteel(double mu, double b, double d, double dc, double fck, double fy) {
  Flexure f;
  f.mulim = limitingMoment(b, d, fck, fy);
  const double m = std::abs(mu) * 1e6;  // N.mm
  if (std::abs(mu) <= f.mulim) {
    const double r = m / (fck * b * d * d);
    f.ast = 0.5 * fck / fy * (1 - std::sqrt(std::max(0.0, 1 - 4.6 * r))) * b * d;
    f.xu = 0.87 * fy * f.ast / (0.36 * fck * b);
    return f;
  }
  f.doubly = true;
  f.xu = xuMaxRatio(fy) * d;
  const double strain = 0.0035 * (1 - dc / f.xu);
  f.fsc = steelStress(fy, strain);
  const double lever = d - dc;
  const double net = f.fsc - 0.446 * fck;
  if (!(lever > 0) || !(net > 0))
    throw std::runtime_error("the compression steel at " + fixed(dc, 0) +
                             " mm from the face cannot work in a section of effective depth " +
                             fixed(d, 0) + " mm");
  f.asc = (m - f.mulim * 1e6) / (net * lever);
  const double ast1 = 0.36 * fck * b * f.xu / (0.87 * fy);
  f.ast = ast1 + f.asc * net / (0.87 * fy);
  return f;
}

double limitingSteel(double b, double d, double fck, double fy) {
  return 0.36 * fck * b * xuMaxRatio(fy) * d / (0.87 * fy);
}

double neutralAxisDepth(double ast, double asc, double fsc, double b, double fck, double fy) {
  const double compression = asc > 0 ? (fsc - 0.446 * fck) * asc : 0;
  return (0.87 * fy * ast - compression) / (0.36 * fck * b);
}

double compressionSteelForXuMax(double ast, double b, double d, double dc, double fck, double fy,
                                double& fsc) {
  const double xuMax = xuMaxRatio(fy) * d;
  fsc = steelStress(fy, 0.0035 * (1 - dc / xuMax));
  const double excess = 0.87 * fy * ast - 0.36 * fck * b * xuMax;  // N
  if (!(excess > 0)) return 0;
  const double net = fsc - 0.446 * fck;
  if (!(dc < xuMax) || !(net > 0))
    throw std::runtime_error("the compression steel at " + fixed(dc, 0) +
                             " mm from the face cannot work in a section of effective depth " +
                             fixed(d, 0) + " mm");
  return excess / net;
}

double momentOfResistance(double ast, double b, double d, double fck, double fy) {
  const double xu = std::min(0.87 * fy * ast / (0.36 * fck * b), xuMaxRatio(fy) * d);
  return 0.36 * fck * b * xu * (d - 0.42 * xu) / 1e6;
}

double minBeamSteel(double b, double d, double fy) {
  return 0.85 * b * d / fy;
}

double maxBeamSteel(double b, double D) {
  return 0.04 * b * D;
}

double minSlabSteel(double b, double D, double fy) {
  return (fy <= 250 ? 0.0015 : 0.0012) * b * D;
}

namespace {

// Straight lines between the points (x ascending), held at the ends.
double between(const std::vector<std::pair<double, double>>& points, double x) {
  if (x <= points.front().first) return points.front().second;
  if (x >= points.back().first) return points.back().second;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (x <= points[i].first) {
      const auto& [x0, y0] = points[i - 1];
      const auto& [x1, y1] = points[i];
      return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
  return points.back().second;
}

}  // namespace

double tauC(double fck, double pt) {
  const double f = std::min(fck, 40.0);  // Table 19 stops at M40
  const auto fit = [f](double p) {
    const double beta = std::max(1.0, 0.8 * f / (6.89 * p));
    return 0.85 * std::sqrt(0.8 * f) * (std::sqrt(1 + 5 * beta) - 1) / (6 * beta);
  };
  // The table's first row is printed below its fit (which gives 0.2875 for M20 at 0.15 %):
  // with so little steel the row itself is the strength, and up to the next row (0.25 %) a
  // straight line from it to the fit, so that a little more steel never reads as a jump.
  const double row = between({{15, 0.28}, {20, 0.28}, {25, 0.29}, {35, 0.29}, {40, 0.30}}, f);
  if (!(pt > 0.15)) return row;
  if (pt < 0.25) return row + (fit(0.25) - row) * (pt - 0.15) / 0.10;
  return fit(std::min(pt, 3.0));
}

std::optional<double> ptForTauC(double fck, double tau) {
  if (!(tau > tauC(fck, 0))) return 0.0;
  if (tauC(fck, 3.0) < tau) return std::nullopt;
  // tauC rises with pt: halve the range to well within a printed figure.
  double lo = 0, hi = 3.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (tauC(fck, mid) >= tau ? hi : lo) = mid;
  }
  return hi;
}

std::optional<ShearRaisedBars> slabBarsForShear(double tauV, double k, double fck, double d,
                                                const SlabBars& placed, double maxSpacing,
                                                const std::vector<double>& sizes, double most) {
  if (!(tauV > k * tauC(fck, 100 * placed.area / (1000 * d)))) return std::nullopt;
  // A hair over the pt that reaches tau v, so that the check never reads it a rounding short.
  const std::optional<double> pt = ptForTauC(fck, tauV / k * (1 + 1e-9));
  if (!pt) return std::nullopt;
  ShearRaisedBars out;
  out.steel = *pt / 100 * 1000 * d;
  try {
    out.bars = chooseSlabBars(std::max(out.steel, placed.area), maxSpacing, sizes);
  } catch (const NoBarFits&) {
    return std::nullopt;
  }
  if (!out.bars.gapOk || (most > 0 && out.bars.area > most)) return std::nullopt;
  return out;
}

std::vector<double> barsAnchoredWithin(double length, const std::vector<double>& sizes,
                                       double fck, double fy) {
  std::vector<double> out;
  for (double dia : sizes)
    if (developmentLength(dia, fck, fy) <= length) out.push_back(dia);
  return out;
}

double tauCMax(double fck) {
  return between({{15, 2.5}, {20, 2.8}, {25, 3.1}, {30, 3.5}, {35, 3.7}, {40, 4.0}}, fck);
}

double slabShearFactor(double D) {
  return between({{150, 1.30}, {175, 1.25}, {200, 1.20}, {225, 1.15}, {250, 1.10}, {275, 1.05},
                  {300, 1.00}},
                 D);
}

double roundUp(double x, double step) {
  return std::ceil(x / step - 1e-9) * step;
}

double roundDown(double x, double step) {
  return std::floor(x / step + 1e-9) * step;
}

Stirrups designStirrups(double vu, double b, double d, double pt, double fck, double fy,
                        double legs, double dia) {
  Stirrups s;
  s.legs = legs;
  s.dia = dia;
  s.asv = legs * barArea(dia);
  s.tauV = std::abs(vu) * 1000 / (b * d);
  s.tauC = tauC(fck, pt);
  s.tauCMax = tauCMax(fck);
  s.sectionAdequate = s.tauV <= s.tauCMax;
  s.maxSpacing = std::min(0.75 * d, 300.0);
  const double fyv = std::min(fy, 415.0);  // 26.5.1.6: fy of stirrups taken at most 415
  const double forMinimum = 0.87 * fyv * s.asv / (0.4 * b);
  double spacing = std::min(forMinimum, s.maxSpacing);
  if (s.tauV <= s.tauC) {
    s.nominalOnly = true;
  } else {
    s.vus = std::abs(vu) - s.tauC * b * d / 1000;
    spacing = std::min(spacing, 0.87 * fyv * s.asv * d / (s.vus * 1000));
  }
  s.spacing = roundDown(spacing, 5);
  return s;
}

double equivalentShear(double vu, double tu, double b) {
  return std::abs(vu) + 1.6 * std::abs(tu) / (b / 1000);
}

double equivalentMoment(double mu, double tu, double b, double D) {
  return std::abs(mu) + std::abs(tu) * (1 + D / b) / 1.7;
}

TorsionStirrups designTorsionStirrups(double tu, double vu, double b, double b1, double d1,
                                      double x1, double y1, double asv, double tauVe,
                                      double tauC, double fy) {
  TorsionStirrups t;
  const double fyv = std::min(fy, 415.0);
  const double demand = std::abs(tu) * 1e6 / (b1 * d1) + std::abs(vu) * 1e3 / (2.5 * d1);
  t.spacingForForces = demand > 0 ? asv * 0.87 * fyv / demand : 1e9;
  t.spacingForMinimum =
      tauVe > tauC ? asv * 0.87 * fyv / ((tauVe - tauC) * b) : 0.87 * fyv * asv / (0.4 * b);
  t.maxSpacing = std::min({x1, (x1 + y1) / 4, 300.0});
  t.spacing = roundDown(std::min({t.spacingForForces, t.spacingForMinimum, t.maxSpacing}), 5);
  return t;
}

bool reportTorsionStirrups(Report& r, const TorsionStirrups& t, double dia, bool acted,
                           bool aboveTauC, const std::string& remedy) {
  if (!(t.spacing >= 5)) {
    r.verdict("41.4.3",
              "closed 2-legged " + fixed(dia, 0) +
                  " mm stirrups would be closer than 5 mm: none can be placed",
              false, remedy);
    return false;
  }
  r.line("  Cl. 41.4.3  closed 2-legged " + fixed(dia, 0) + " mm stirrups @ " +
         fixed(t.spacing, 0) + " mm c/c (" +
         (acted ? "Tu and Vu need <= " + fixed(t.spacingForForces, 0) + " mm, " : std::string()) +
         (aboveTauC ? "(tau,ve - tau,c) b sv / 0.87 fy" : "the least steel 0.4 b sv / 0.87 fy") +
         " <= " + fixed(t.spacingForMinimum, 0) + " mm, 26.5.1.7 limit " +
         fixed(t.maxSpacing, 0) + " mm)");
  r.check("41.4.3", "stirrup spacing at least 75 mm", t.spacing, ">=", 75, 0, "mm", remedy);
  return true;
}

double bondStress(double fck, double fy, bool compression) {
  double plain = 1.0;  // M15, as the earlier code gave it
  if (fck >= 40)
    plain = 1.9;
  else if (fck >= 35)
    plain = 1.7;
  else if (fck >= 30)
    plain = 1.5;
  else if (fck >= 25)
    plain = 1.4;
  else if (fck >= 20)
    plain = 1.2;
  double t = fy > 250 ? plain * 1.6 : plain;
  if (compression) t *= 1.25;
  return t;
}

double developmentLength(double dia, double fck, double fy, bool compression) {
  return dia * 0.87 * fy / (4 * bondStress(fck, fy, compression));
}

double basicSpanDepthRatio(Support s, double spanM) {
  switch (s) {
    case Support::Cantilever:
      return 7;
    case Support::Simple:
      return spanM > 10 ? 20 * 10 / spanM : 20;
    case Support::Continuous:
      return spanM > 10 ? 26 * 10 / spanM : 26;
  }
  return 20;
}

double tensionModificationFactor(double pt, double fs) {
  if (!(pt > 0)) return 2.0;
  const double denominator = 0.225 + 0.00322 * fs - 0.625 * std::log10(1 / pt);
  if (!(denominator > 0.5)) return 2.0;
  return std::min(2.0, 1 / denominator);
}

double compressionModificationFactor(double pc) {
  if (!(pc > 0)) return 1.0;
  return std::min(1.5, 1 + pc / (3 + pc));
}

double nominalCover(Exposure e) {
  switch (e) {
    case Exposure::Mild:
      return 20;
    case Exposure::Moderate:
      return 30;
    case Exposure::Severe:
      return 45;
    case Exposure::VerySevere:
      return 50;
    case Exposure::Extreme:
      return 75;
  }
  return 30;
}

std::string exposureName(Exposure e) {
  switch (e) {
    case Exposure::Mild:
      return "mild";
    case Exposure::Moderate:
      return "moderate";
    case Exposure::Severe:
      return "severe";
    case Exposure::VerySevere:
      return "very severe";
    case Exposure::Extreme:
      return "extreme";
  }
  return "moderate";
}

double leastClearGap(double dia) {
  return std::max(dia, kAggregateSize + 5);
}

const char* const kClearGapClause = "IS 456 26.3.2";

std::string clearGapWhat(double dia) {
  return "clear gap between " + fixed(dia, 0) + " mm bars, at least max(bar, " +
         fixed(kAggregateSize, 0) + " mm aggregate + 5)";
}

namespace {

// What bars with no clear gap do.
const char* meet(double gap) {
  return gap < 0 ? "overlap" : "touch";
}

std::string gapFailure(double gap, double dia) {
  if (!(gap > 0))
    return std::string(" - no bar fits: the bars would ") + meet(gap) + ": FAILS " +
           kClearGapClause;
  return " - clear gap " + fixed(gap, 0) + " mm < " + fixed(leastClearGap(dia), 0) + " mm: FAILS " +
         kClearGapClause;
}

}  // namespace

std::string BeamBars::text() const {
  return std::to_string(count) + " - " + fixed(dia, 0) + " mm dia" +
         (layers > 1 ? " in " + std::to_string(layers) + " layers" : std::string()) + " (" +
         fixed(area, 0) + " mm2)" + (gapOk ? std::string() : gapFailure(clearGap, dia));
}

BeamBars chooseBeamBars(double ast, double b, double cover, double stirrupDia,
                        const std::vector<double>& sizes) {
  const double width = b - 2 * (cover + stirrupDia);
  // No beam holds a thousand bars: an area asking for more comes from forces far beyond the
  // section, and its count is refused before it is made a whole number.
  constexpr double kMostBars = 1000;
  const double mostNeeded = std::ceil(ast / barArea(sizes.back()) - 1e-9);
  if (!(mostNeeded <= kMostBars))
    throw analysis::InputFault(
        "a beam of " + fixed(b, 0) + " mm would need more than " + fixed(kMostBars, 0) +
        " bars of " + fixed(sizes.back(), 0) +
        " mm for its steel: the forces on it are far beyond the section; "
        "check its sizes and loads");
  BeamBars bars;
  for (double dia : sizes) {
    const double a = barArea(dia);
    const double need = std::ceil(ast / a - 1e-9);
    if (!(need <= kMostBars)) continue;
    const int n = std::max(2, static_cast<int>(need));
    const double clear = (width - n * dia) / (n - 1);
    if (clear >= leastClearGap(dia)) {
      bars.dia = dia;
      bars.count = n;
      bars.area = n * a;
      bars.clearGap = clear;
      return bars;
    }
  }
  bars.dia = sizes.back();
  const double a = barArea(bars.dia);
  bars.count = std::max(4, static_cast<int>(std::ceil(ast / a - 1e-9)));
  bars.layers = 2;
  bars.area = bars.count * a;
  const int fullest = (bars.count + 1) / 2;
  bars.clearGap = (width - fullest * bars.dia) / (fullest - 1);
  bars.gapOk = bars.clearGap >= leastClearGap(bars.dia);
  return bars;
}

std::string SlabBars::text() const {
  return fixed(dia, 0) + " mm dia @ " + fixed(spacing, 0) + " mm c/c" +
         (layers > 1 ? " in " + std::to_string(layers) + " layers" : std::string()) + " (" +
         fixed(area, 0) + " mm2/m)" + (gapOk ? std::string() : gapFailure(clearGap(), dia));
}

double leastLayerGap(double dia) {
  return std::max({15.0, 2 * kAggregateSize / 3, dia});
}

double SlabBars::centroidShift() const {
  return (layers - 1) * (dia + leastLayerGap(dia)) / 2;
}

SlabBars chooseSlabBars(double astPerM, double maxSpacing, const std::vector<double>& sizes) {
  SlabBars bars;
  const double limit = roundDown(maxSpacing, 5);
  for (double dia : sizes) {
    const double a = barArea(dia);
    const double s = astPerM > 0 ? std::min(roundDown(1000 * a / astPerM, 5), limit) : limit;
    bars.dia = dia;
    bars.spacing = s;
    bars.area = 1000 * a / s;
    if (s >= 100) {
      bars.gapOk = bars.clearGap() >= leastClearGap(dia);
      return bars;
    }
  }
  if (!(bars.spacing > 0))
    throw NoBarFits("no bar size up to " + fixed(sizes.back(), 0) + " mm can give " +
                             fixed(astPerM, 0) + " mm2 per metre");
  bars.gapOk = bars.clearGap() >= leastClearGap(bars.dia);
  return bars;
}

BarLayers barLayers(const BeamBars& bars, double b, double cover, double stirrupDia) {
  BarLayers l;
  const double width = b - 2 * (cover + stirrupDia);
  const double clear = leastClearGap(bars.dia);
  const int perLayer =
      std::max(2, static_cast<int>(std::floor((width + clear) / (bars.dia + clear) + 1e-9)));
  l.first = bars.layers > 1 ? std::min(bars.count, perLayer) : bars.count;
  l.second = bars.count - l.first;
  l.gap = std::max(bars.dia, 15.0);
  const double c1 = cover + stirrupDia + bars.dia / 2, c2 = c1 + bars.dia + l.gap;
  l.centroid = bars.count > 0 ? (l.first * c1 + l.second * c2) / bars.count : c1;
  return l;
}

SlabBars chooseLayeredSlabBars(double astPerM, double maxSpacing,
                               const std::vector<double>& sizes) {
  const SlabBars one = chooseSlabBars(astPerM, maxSpacing, sizes);
  if (one.gapOk) return one;
  SlabBars two = chooseSlabBars(astPerM / 2, maxSpacing, sizes);
  two.layers = 2;
  two.area *= 2;
  return two;
}

bool barsOverlap(const SlabBars& bars) {
  return !(bars.clearGap() > 0);
}

namespace {

std::string atSpacing(const SlabBars& bars) {
  return fixed(bars.dia, 0) + " mm bars at " + fixed(bars.spacing, 0) + " mm c/c would " +
         meet(bars.clearGap());
}

}  // namespace

std::string noBarFitsText(double astPerM, const SlabBars& bars) {
  return "no bar size up to " + fixed(bars.dia, 0) + " mm fits " + fixed(astPerM, 0) +
         " mm2/m: " + (bars.layers > 1 ? "even in two layers " : "") + atSpacing(bars);
}

std::string noClearGapText(const SlabBars& bars) {
  return "none, no bar fits: " + atSpacing(bars);
}

std::string noClearGapText(int count, double dia, double gap, const std::string& where) {
  return "none, no bar fits: " + std::to_string(count) + " bars of " + fixed(dia, 0) +
         " mm would " + meet(gap) + where;
}

bool checkClearGap(Report& r, const BeamBars& bars, const std::string& remedy) {
  if (!(bars.clearGap > 0))
    return r.verdict("26.3.2",
                     clearGapWhat(bars.dia) + ": " +
                         noClearGapText(bars.count, bars.dia, bars.clearGap, " in the width"),
                     false, remedy);
  return r.check("26.3.2", clearGapWhat(bars.dia), bars.clearGap, ">=", leastClearGap(bars.dia), 0,
                 "mm", remedy);
}

bool checkClearGap(Report& r, const SlabBars& bars, const std::string& remedy) {
  if (barsOverlap(bars))
    return r.verdict("26.3.2", clearGapWhat(bars.dia) + ": " + noClearGapText(bars), false,
                     remedy);
  return r.check("26.3.2", clearGapWhat(bars.dia), bars.clearGap(), ">=",
                 leastClearGap(bars.dia), 0, "mm", remedy);
}

double slabMainSpacingLimit(double d) {
  return std::min(3 * d, 300.0);
}

double slabDistributionSpacingLimit(double d) {
  return std::min(5 * d, 450.0);
}

double shortColumnCapacity(double ag, double asc, double fck, double fy) {
  return (0.4 * fck * (ag - asc) + 0.67 * fy * asc) / 1000;
}

double minimumEccentricity(double lengthMm, double D) {
  return std::max(lengthMm / 500 + D / 30, 20.0);
}

}  // namespace kvt::design
