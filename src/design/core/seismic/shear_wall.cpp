#include "design/core/seismic/shear_wall.h"

#include <algorithm>
#include <cmath>

#include "design/core/columns/interaction.h"
#include "design/core/engine_run.h"
#include "design/core/is456.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "design/core/ranges.h"

namespace kvt::design::seismic {

using analysis::InputFault;
using analysis::RunEnd;

namespace {

constexpr double kSteelModulus = 200000;  // Es, N/mm2

std::vector<columns::SteelLayer> wallSteel(const ShearWall& w) {
  const double area = w.ratio * w.thickness * w.length / kWallSteelLayers;
  std::vector<columns::SteelLayer> layers;
  for (int i = 0; i < kWallSteelLayers; ++i)
    layers.push_back({(i + 0.5) * w.length / kWallSteelLayers, area});
  return layers;
}

}  // namespace

WallPoint wallPoint(const ShearWall& w, double xu) {
  const columns::ConcreteResult c = columns::rectangleConcrete(xu, w.thickness, w.length, w.fck);
  const columns::SteelSums s =
      columns::interactionSteel(wallSteel(w), xu, w.length, w.fck, w.fy, w.length / 2);
  return {xu, (c.force + s.force) / 1000, (c.moment + s.moment) / 1e6};
}

WallCapacity wallCapacity(const ShearWall& w) {
  WallCapacity cap;
  const double as = w.ratio * w.thickness * w.length;
  cap.tension = -w.fy / 1.15 * as / 1000;
  cap.axial = wallPoint(w, 1000 * w.length);
  const double lastLayer = w.length * (1 - 0.5 / kWallSteelLayers);
  cap.balanced = wallPoint(w, xuMaxRatio(w.fy) * lastLayer);
  // Pu grows with the depth of the neutral axis: halve the interval that holds Pu = 0.
  double lo = 1e-6 * w.length, hi = w.length;
  for (int i = 0; i < 100; ++i) {
    const double mid = 0.5 * (lo + hi);
    (wallPoint(w, mid).pu > 0 ? hi : lo) = mid;
  }
  cap.bending = wallPoint(w, 0.5 * (lo + hi));
  cap.curve.push_back(cap.bending);
  for (double r : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 2.0, 3.0,
                   5.0}) {
    const double xu = r * w.length;
    if (xu > cap.bending.xu) cap.curve.push_back(wallPoint(w, xu));
  }
  cap.curve.push_back(cap.axial);
  return cap;
}

double annexAMoment(const ShearWall& w, double pu) {
  const double phi = 0.87 * w.fy * w.ratio / w.fck;
  const double lambda = pu * 1000 / (w.fck * w.length * w.thickness);
  const double beta = 0.87 * w.fy / (0.0035 * kSteelModulus);
  const double x = (phi + lambda) / (2 * phi + 0.36);
  const double xStar = 0.0035 / (0.0035 + 0.87 * w.fy / kSteelModulus);
  if (x < 0 || x > xStar) return -1;
  return phi * ((1 + lambda / phi) * (0.5 - 0.416 * x) - x * x * (0.168 + beta * beta / 3)) *
         w.fck * w.thickness * w.length * w.length / 1e6;
}

namespace {

const char* const kForm = "the shear wall form (Shear Wall design, ANALYSIS OF RECTANGULAR "
                          "SHEAR WALL)";

ShearWall readWall(const std::string& folder) {
  ParameterFile f(folder, "shw.cvl", kForm);
  const analysis::RecordLine line = f.next("fck, fy, the steel ratio, T and L");
  if (line.size() == 10)
    line.fault("shw.cvl holds a row of ten values (member, condition, fy, fck, storey height, "
               "widths of base and web, thickness, load, moment) as the shear-wall table form "
               "writes it; this program reads the five values fck, fy, As/Ag, T, L that " +
               std::string(kForm) + " writes: fill that in and press FINISH");
  if (line.size() != 5)
    line.fault("shw.cvl should hold the five values fck, fy, As/Ag, T, L on one line, not " +
               std::to_string(line.size()));
  ShearWall w;
  w.fck = number(line, 0, "fck in N/mm2", 15, 60);
  w.fy = number(line, 1, "fy in N/mm2", 250, 550);
  if (!columns::hasSteelCurve(w.fy)) line.fault(columns::kGradeMessage);
  w.ratio = measured(line, 2, "the steel ratio As/Ag", Range::WallSteelRatio);
  w.thickness = measured(line, 3, "the thickness T in mm", Range::WallThickness);
  w.length = number(line, 4, "the length L in mm", 300, 30000);
  if (w.length < w.thickness)
    line.fault("the length L " + fixed(w.length, 0) + " mm is less than the thickness T " +
               fixed(w.thickness, 0) + " mm: give the longer side as L");
  return w;
}

void pointRow(Report& out, const std::string& what, const WallPoint& p, const ShearWall& w) {
  const bool infinite = p.xu > 100 * w.length;  // the whole section at the strain 0.002
  out.line("  " + cell(what, 16) + (infinite ? cell("infinite", 11) : fixedColumn(p.xu, 1, 11)) +
           std::string(6, ' ') + fixedColumn(p.pu, 1, 12) + fixedColumn(p.mu, 1, 12));
}

void reportWall(const ShearWall& w, Report& out) {
  out.title("SHEAR WALL OF RECTANGULAR SECTION - CAPACITY AND DETAILING (IS 456:2000, "
            "IS 13920:1993)");
  out.heading("Input (shw.cvl)");
  out.value("fck", w.fck, 1, "N/mm2");
  out.value("fy", w.fy, 0, "N/mm2");
  out.value("Vertical steel ratio As/Ag", w.ratio, 5, "");
  out.value("Thickness T", w.thickness, 0, "mm");
  out.value("Length L", w.length, 0, "mm");
  const double ag = w.length * w.thickness, as = w.ratio * ag;
  out.value("Gross area Ag = L T", ag, 0, "mm2");
  out.value("Vertical steel As", as, 0, "mm2");
  out.note("the wall's factored load P, moment Mu and shear V are not passed to this program: "
           "compare the P and Mu of the form with the interaction curve below (a point inside "
           "the curve is safe); what needs the loads is listed under \"Not checked here\"");

  out.heading("P-M interaction by strain compatibility (IS 456 Cl. 38.1, 39.1)");
  out.assume("bending in the plane of the wall, about the middle of its length; the vertical "
             "steel spread evenly over the whole length L as " +
             std::to_string(kWallSteelLayers) + " equal layers (as IS 13920 Annex A takes it)");
  out.assume("concrete strain 0.0035 at the compressed end (0.002 at 3/7 of the depth when the "
             "whole section is compressed), the parabolic-rectangular block of 0.447 fck, "
             "Es = 200000 N/mm2, the design stress-strain curve of Fe " + fixed(w.fy, 0) +
             ", compressed bars less the concrete they displace");
  const WallCapacity cap = wallCapacity(w);
  out.line("  " + cell("POINT", 16) + cell("xu (mm)", 11) + std::string(6, ' ') +
           cell("Pu (kN)", 12) + cell("Mu (kN.m)", 12));
  out.line("  " + cell("pure tension", 16) + cell("-", 11) + std::string(6, ' ') +
           fixedColumn(cap.tension, 1, 12) + fixedColumn(0.0, 1, 12));
  for (const WallPoint& p : cap.curve) {
    const bool bending = &p == &cap.curve.front(), axial = &p == &cap.curve.back();
    pointRow(out, bending ? "pure bending" : axial ? "axial" : "", p, w);
  }
  pointRow(out, "balanced", cap.balanced, w);
  out.line("  (compression positive; Mu is the moment the section resists at that Pu)");

  out.heading("Key points against the closed forms");
  const double fs002 =
      columns::curveStress(*columns::interactionSteelCurve(w.fy), 0.002);
  const double p0 = (0.447 * w.fck * (ag - as) + fs002 * as) / 1000;
  out.value("Axial point, curve", cap.axial.pu, 1, "kN");
  out.value("Axial point, 0.447 fck (Ag - As) + fs(0.002) As with fs = " + fixed(fs002, 1) +
                " N/mm2",
            p0, 1, "kN");
  out.value("Cl. 39.6 Puz = 0.45 fck Ac + 0.75 fy As", (0.45 * w.fck * (ag - as) + 0.75 * w.fy * as) / 1000,
            1, "kN");
  const double puMax = shortColumnCapacity(ag, as, w.fck, w.fy);
  out.value("Cl. 39.3 Pu = 0.4 fck Ac + 0.67 fy As (the largest axial load to be designed for)",
            puMax, 1, "kN");
  out.value("Balanced point: xu = " + fixed(xuMaxRatio(w.fy), 3) + " x depth of the last layer",
            cap.balanced.xu, 1, "mm");
  const double annex = annexAMoment(w, 0);
  out.value("Pure bending, curve (xu = " + fixed(cap.bending.xu, 1) + " mm)", cap.bending.mu, 1,
            "kN.m");
  out.value("Pure bending, IS 13920 Annex A (phi = 0.87 fy rho / fck, xu/L = phi / (2 phi + "
            "0.36))",
            annex, 1, "kN.m");
  out.note("Annex A takes the steel elastic-perfectly plastic and the block as 0.36 fck over "
           "0.416 xu; the curve uses the design curve of the grade, so the two differ by a few "
           "per cent");
  out.line("  IS 13920 Annex A at the curve's loads (valid while xu/L <= xu*/L = " +
           fixed(0.0035 / (0.0035 + 0.87 * w.fy / kSteelModulus), 3) + "):");
  for (const WallPoint& p : cap.curve) {
    const double m = annexAMoment(w, p.pu);
    if (m >= 0)
      out.line("    Pu = " + withUnit(p.pu, 1, "kN") + ": Mu curve " + withUnit(p.mu, 1, "kN.m") +
               ", Annex A " + withUnit(m, 1, "kN.m"));
  }

  out.heading("Detailing (IS 13920 clause 9)");
  out.check("9.1.2", "thickness of the wall T", w.thickness, ">=", 150, 0, "mm",
            "make the wall at least 150 mm thick");
  out.check("9.1.4", "vertical steel ratio", w.ratio, ">=", 0.0025, 4, "",
            "give at least 0.25 % vertical steel");
  out.line("  Cl. 9.1.4  the horizontal steel is also to be at least 0.0025 of the gross area "
           "of the wall's vertical section, spread evenly");
  const bool twoCurtains = w.thickness > 200;
  const int curtains = twoCurtains ? 2 : 1;
  out.line("  Cl. 9.1.5  " + std::string(twoCurtains ? "two curtains" : "one curtain") +
           " of bars: the thickness " + (twoCurtains ? "exceeds" : "does not exceed") +
           " 200 mm; two curtains are needed also when the factored shear stress exceeds "
           "0.25 sqrt(fck) = " +
           withUnit(0.25 * std::sqrt(w.fck), 3, "N/mm2"));
  const double maxDia = w.thickness / 10;
  const double maxSpacing = std::min({w.length / 5, 3 * w.thickness, 450.0});
  const double perMetre = w.ratio * w.thickness * 1000 / curtains;  // mm2/m in each curtain
  std::vector<double> sizes;
  for (double d : {8.0, 10.0, 12.0, 16.0, 20.0, 25.0})
    if (d <= maxDia || sizes.empty()) sizes.push_back(d);
  out.assume("bars offered 8, 10, 12, 16, 20 and 25 mm within T/10; the smallest whose spacing "
             "for the given ratio is at least 100 mm, rounded down to 5 mm");
  const SlabBars bars = chooseSlabBars(perMetre, maxSpacing, sizes);
  const double dia = bars.dia, spacing = bars.spacing;
  const double provided = bars.area * curtains / (1000 * w.thickness);
  out.line("  Vertical bars: " + fixed(dia, 0) + " mm dia @ " + fixed(spacing, 0) +
           " mm c/c in each of " + std::to_string(curtains) + " curtain" +
           (curtains == 2 ? "s" : "") + " (" + withUnit(bars.area, 0, "mm2/m") +
           " each, ratio " + fixed(provided, 5) + ")");
  // The largest bar offered is taken when none keeps 100 mm: the rule is then not met, and the
  // report says so beside the bars rather than showing them as chosen by it.
  if (!(spacing >= 100))
    out.check("",
              "bar spacing at least 100 mm (the rule of the bars above): no bar up to " +
                  fixed(sizes.back(), 0) + " mm meets it at this ratio",
              spacing, ">=", 100, 0, "mm",
              "thicken the wall or give a smaller steel ratio (or bundle bars by hand)");
  checkClearGap(out, bars, "thicken the wall or give a smaller steel ratio");
  out.check("9.1.6", "bar diameter", dia, "<=", maxDia, 1, "mm",
            "the wall is too thin for 8 mm bars: thicken it");
  out.check("9.1.7", "bar spacing (least of L/5, 3T, 450 mm)", spacing, "<=", maxSpacing, 0,
            "mm", "close the spacing");
  out.check("9.1.4", "vertical steel provided", provided, ">=", w.ratio, 5, "",
            "close the spacing or use a larger bar");
  out.heading("Not checked here");
  out.line("  The wall's factored load Pu, moment Mu and shear Vu are not passed to this program;");
  out.line("  these checks need them and are to be made with them:");
  out.notChecked("9.2",
                 "shear: tau,v = Vu / (T x 0.8 L) within tau,c of IS 456 Table 19 and tau,c,max "
                 "of Table 20, with horizontal shear steel (9.2.5) where tau,v exceeds tau,c",
                 "needs Vu");
  out.notChecked("9.1.5",
                 "two curtains also where tau,v exceeds 0.25 sqrt(fck) = " +
                     withUnit(0.25 * std::sqrt(w.fck), 3, "N/mm2"),
                 "needs Vu");
  out.notChecked("9.3", "flexural strength: the point (Pu, Mu) inside the interaction curve above",
                 "needs Pu and Mu");
  out.notChecked("9.4",
                 "boundary elements: needed where the extreme fibre compressive stress under the "
                 "factored gravity and earthquake loads, Pu/A + Mu/Z, exceeds 0.2 fck = " +
                     withUnit(0.2 * w.fck, 2, "N/mm2") +
                     " (the form shows that stress); where needed, designed to 9.4.2 to 9.4.5",
                 "needs Pu and Mu");
  out.notChecked("9.1.4", "the horizontal bars (their least ratio is stated above)",
                 "the bars are not chosen here");
  out.notChecked("IS 456 32", "the wall's slenderness and its strength under vertical load",
                 "needs the wall's height");
  out.notChecked("9.5, 9.6", "openings and coupling beams", "none is given");
  out.summary();
}

}  // namespace

RunEnd runShearWall(const std::string& folder) {
  return runDesignEngine(folder, {"SHWALL.DOC"}, "SHWALL.DOC", "The shear wall design stopped: ",
                         [&](analysis::ResultSet& results) {
                           const ShearWall wall = readWall(folder);
                           Report out(results.open("SHWALL.DOC"));
                           reportWall(wall, out);
                         });
}

}  // namespace kvt::design::seismic
