#include "design/core/tanks/strip_footing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/core/foundations/run.h"
#include "design/core/placed_steel.h"
#include "design/core/tanks/rectangular_tank.h"
#include "design/core/tanks/tank_report.h"

namespace kvt::design::tanks {

StripFootingDesign designStripFooting(const StripFootingInput& f, double wallThicknessMm,
                                      double roofServiceLoad) {
  StripFootingDesign s;
  const double t = wallThicknessMm / 1000;
  s.wallLoad = kConcreteDensity * t * f.wallHeight;
  s.roofPressure = roofServiceLoad;
  // The cover slab's load shared evenly along the whole length of wall under it.
  s.roofLoad = roofServiceLoad * f.longer * f.shorter / (2 * (f.longer + f.shorter));
  s.load = s.wallLoad + s.roofLoad;
  s.total = s.load * (1 + kFootingSelfWeight);
  s.width = std::max(roundUp(s.total / f.sbc, 0.05), roundUp(t + 0.3, 0.05));
  s.pressure = s.total / s.width;
  s.qu = 1.5 * s.load / s.width;
  s.projection = (s.width - t) / 2;
  s.mu = s.qu * s.projection * s.projection / 2;
  // One trial on the effective depth d: the bars across the strip for the moment, the least
  // steel and the one-way shear at d from the wall face.
  auto trial = [&](double d) {
    s.d = d;
    s.flexure = flexuralSteel(s.mu, 1000, s.d, 50, f.fck, f.fy);
    s.minSteel = minSlabSteel(1000, s.D, f.fy);
    s.bars = chooseSlabBars(std::max(s.flexure.ast, s.minSteel), slabMainSpacingLimit(s.d),
                            kStripFootingBars);
    s.distribution = chooseSlabBars(s.minSteel, slabDistributionSpacingLimit(s.d), {8, 10, 12});
    s.vu = std::max(0.0, s.qu * (s.projection - s.d / 1000));
    s.tauV = s.vu * 1000 / (1000 * s.d);
    s.tauC = tauC(f.fck, 100 * s.bars.area / (1000 * s.d));
    s.forShear = 0;
    // tau c rises with the pt of the bars across the strip: where the flexure's leave it short
    // they are raised to the pt that carries the shear, where bars that keep their clear gap and
    // the section under-reinforced give it, before a deeper footing is tried.
    // A footing takes no k of 40.2.1.1.
    if (const auto raised =
            slabBarsForShear(s.tauV, 1, f.fck, s.d, s.bars, slabMainSpacingLimit(s.d),
                             kStripFootingBars, limitingSteel(1000, s.d, f.fck, f.fy))) {
      s.bars = raised->bars;
      s.forShear = raised->steel;
      s.tauC = tauC(f.fck, 100 * s.bars.area / (1000 * s.d));
    }
    return kFootingCover + s.bars.dia / 2;
  };
  for (s.D = 200; s.D <= 1500; s.D += 25) {
    // The bars across the strip are the outer layer: d runs to their centre, worked first on the
    // smallest size offered and again wherever the bars chosen sit deeper.
    s.dc = placedBarDepth(s.D, kFootingCover + kStripFootingBars.front() / 2, trial);
    // Bars beyond the steel at xu,max would leave the footing over-reinforced (IS 456 38.1).
    s.adequate = !s.flexure.doubly && s.bars.area <= limitingSteel(1000, s.d, f.fck, f.fy) &&
                 s.tauV <= s.tauC && s.bars.gapOk && s.distribution.gapOk;
    if (s.adequate) break;
  }
  s.D = std::min(s.D, 1500.0);
  s.depthFound = s.adequate;
  // The bars are anchored for the stress they work at: 0.87 fy scaled by the steel required over
  // the steel provided.
  s.ld = developmentLength(s.bars.dia, f.fck, f.fy) * s.flexure.ast / s.bars.area;
  s.available = s.projection * 1000 - kFootingCover;
  s.adequate = s.adequate && s.ld <= s.available;
  return s;
}

void reportStripFooting(Report& r, const StripFootingInput& f, const Walls& walls,
                        const std::optional<Slabs>& cover, double wallThicknessMm,
                        const WallsOnSlab& onSlab) {
  r.heading("Strip footing under the walls (fbt.cvl), limit state to IS 456");
  r.value("Safe bearing capacity", f.sbc, 0, "kN/m2");
  r.value("Shorter span of the tank", f.shorter, 2, "m");
  r.value("Longer span of the tank", f.longer, 2, "m");
  r.value("Concrete fck", f.fck, 0, "N/mm2");
  r.value("Steel fy", f.fy, 0, "N/mm2");
  r.value("Height of the wall", f.wallHeight, 2, "m");
  double rowsHeight = 0, rowsLonger = 0, rowsShorter = walls.rows.front().length;
  for (const auto& w : walls.rows) {
    rowsHeight = std::max(rowsHeight, w.height);
    rowsLonger = std::max(rowsLonger, w.length);
    rowsShorter = std::min(rowsShorter, w.length);
  }
  if (rowsLonger != f.longer || rowsShorter != f.shorter)
    r.note("the wall rows give a plan of " + withUnit(rowsLonger, 2, "m") + " x " +
           withUnit(rowsShorter, 2, "m") + "; the footing takes the spans of its own form");
  if (rowsHeight != f.wallHeight)
    r.note("the wall rows give a height of " + withUnit(rowsHeight, 2, "m") +
           "; the footing takes the height of its own form");
  r.value("Wall thickness (the thicker of the walls designed above)", wallThicknessMm, 0, "mm");

  double roof = kDefaultRoofLoad;
  if (cover && !cover->rows.empty()) {
    double greatest = 0;
    for (const auto& row : cover->rows) greatest = std::max(greatest, row.load);
    roof = greatest / 1.5;
    r.assume("cover slab service load = greatest factored load of the cover slab rows / 1.5 = " +
             withUnit(roof, 2, "kN/m2"));
  } else {
    r.assume("no cover slab rows: cover slab service load " +
             withUnit(kDefaultRoofLoad, 2, "kN/m2") +
             " (150 mm slab 3.75, finishes 1.0, live load 1.5)");
  }
  r.assume(
      "the liquid and the bottom slab bear on the soil through the bottom slab; the strip "
      "carries the walls and the cover slab, shared evenly along the perimeter");
  const auto s = designStripFooting(f, wallThicknessMm, roof);
  r.value("Wall 25 x D x H", s.wallLoad, 2, "kN/m");
  r.value("Cover slab w L B / (2 (L + B))", s.roofLoad, 2, "kN/m");
  r.assume("self weight of the footing " + fixed(kFootingSelfWeight * 100, 0) + " % of the load");
  r.value("Total service load", s.total, 2, "kN/m");
  r.value("Width (at least the wall + 2 x 150 mm, rounded up to 50 mm)", s.width, 2, "m");
  checkBearing(r, "", "bearing pressure under service load", s.pressure, f.sbc,
               "widen the footing");
  // The footing under a wall cannot hold the wall's base moment by its bearing: the base slab,
  // cast with it, does.
  double moment = 0;
  for (const WallOnSlab& w : onSlab.bases) moment = std::max(moment, w.moment);
  const double e = moment / s.total;
  r.line("  The walls' base moment, up to " + withUnit(moment, 3, "kN.m/m") +
         ", would put the resultant on the footing alone e = M / N = " + fixed(moment, 3) +
         " / " + fixed(s.total, 2) + " = " + withUnit(e, 3, "m") + " off its centre (width / 6 = " +
         withUnit(s.width / 6, 3, "m") + (e > s.width / 2 ? ", beyond its edge)" : ")") +
         ": the base slab gives the walls their fixity, cast with the footing and tying the "
         "opposite walls, its edges and span designed above for the walls' base moments and "
         "pulls; the footing bears the walls' weight and the cover slab's");
  r.value("Factored net upward pressure 1.5 x load / width", s.qu, 2, "kN/m2");
  r.value("Projection beyond the wall face", s.projection, 3, "m");
  r.value("Moment at the wall face qu a^2 / 2", s.mu, 3, "kN.m/m");
  r.assume("nominal cover " + fixed(kFootingCover, 0) +
           " mm (IS 456 26.4.2.2); d to the centre of the bars placed across the strip, the outer "
           "layer, worked first on the smallest size offered (" +
           fixed(kStripFootingBars.front(), 0) +
           " mm) and again on the bars chosen wherever they sit deeper");
  if (s.depthFound) {
    r.value("Depth D (from 200 mm, 25 mm steps, the least that passes)", s.D, 0, "mm");
  } else {
    r.value("Depth D (from 200 mm, 25 mm steps, at the search's limit)", s.D, 0, "mm");
    r.note("no depth up to 1500 mm passes flexure, shear and the bar gap: the search reached "
           "its limit and the footing FAILS below; what else to change: a richer concrete, or a "
           "raft or piles where the ground is this weak");
  }
  const double placed = kFootingCover + s.bars.dia / 2;
  const std::string depthIs =
      fixed(s.D, 0) + " - " + fixed(kFootingCover, 0) + " - " + fixed(s.bars.dia, 0) + " / 2";
  r.value(s.dc > placed + 0.05
              ? "Effective depth d as worked on larger bars, D - " + fixed(s.dc, 1) + " (the " +
                    fixed(s.bars.dia, 0) + " mm bars placed sit at " + depthIs + " = " +
                    withUnit(s.D - placed, 1, "mm") + ", deeper: on the safe side)"
              : "Effective depth d to the " + fixed(s.bars.dia, 0) +
                    " mm bars placed, D - cover - bar / 2 = " + depthIs,
          s.d, s.d == std::round(s.d) ? 0 : 1, "mm");
  const int places = placesToShow(s.mu, "<=", s.flexure.mulim, 3);
  r.verdict("IS 456 38.1",
            "singly reinforced: Mu " + withUnit(s.mu, places, "kN.m/m") + " <= Mu,lim " +
                withUnit(s.flexure.mulim, places, "kN.m/m"),
            !s.flexure.doubly, "deepen the footing");
  r.value("Steel across the strip, Annex G", s.flexure.ast, 0, "mm2/m");
  if (s.forShear > 0)
    r.value("Raised for the one-way shear to the pt whose tau c (Table 19) carries it, pt " +
                fixed(s.forShear / (10 * s.d), 3) + " %",
            s.forShear, 0, "mm2/m");
  r.check("IS 456 26.5.2.1", "steel provided " + s.bars.text() + " against the least", s.bars.area,
          ">=", s.minSteel, 0, "mm2/m", "use closer bars");
  if (!s.flexure.doubly && s.bars.area > limitingSteel(1000, s.d, f.fck, f.fy))
    r.check("IS 456 38.1", "xu = 0.87 fy Ast / (0.36 fck b) with the bars provided <= xu,max",
            neutralAxisDepth(s.bars.area, 0, 0, 1000, f.fck, f.fy), "<=",
            xuMaxRatio(f.fy) * s.d, 0, "mm",
            "deepen the footing: the bars leave it over-reinforced");
  r.line("  Distribution steel along the strip: " + s.distribution.text());
  reportClearGap(r, {&s.bars, &s.distribution}, "deepen the footing (less steel)");
  r.check("IS 456 34.2.4.1(a)",
          "one-way shear at d from the wall face, Vu = " + withUnit(s.vu, 2, "kN/m"), s.tauV,
          "<=", s.tauC, 3, "N/mm2", "deepen the footing");
  r.check("IS 456 26.2.1",
          "anchorage beyond the wall face for the bar stress 0.87 fy x As,req / As,prov", s.ld,
          "<=", s.available, 0, "mm", "use smaller bars, hook them, or widen the footing");
  r.notChecked("", "uplift of the empty tank (flotation)",
               "no form gives the level of the water table; when the ground water can rise "
               "above the base, check the empty tank against it");
  // The walls were designed for dry soil outside; ground water adds its own full pressure and
  // leaves the soil only its submerged weight.
  const double dry = kActivePressureCoefficient * kSoilDensity;
  const double wet = kActivePressureCoefficient * (kSoilDensity - kWaterDensity) + kWaterDensity;
  r.notChecked(
      "", "the walls of the empty tank under ground water",
      "the walls are designed for dry soil outside, Ka gamma = " + withUnit(dry, 2, "kN/m3") +
          "; with the ground water near the top, the submerged soil and the water press "
          "Ka (gamma - gamma w) + gamma w = " +
          withUnit(wet, 2, "kN/m3") + ", " + fixed(wet / dry, 1) +
          " times as hard: where the water table can rise, design the walls for it");
}

}  // namespace kvt::design::tanks
