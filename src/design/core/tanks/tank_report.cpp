#include "design/core/tanks/tank_report.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "analysis/result_set.h"
#include "design/core/tanks/tank_slabs.h"
#include "runtime/numbers.h"

namespace kvt::design::tanks {

void notCheckedCrackWidth(Report& r) {
  r.notChecked("IS 3370 (Part 2)", "crack width, at most 0.2 mm",
               "work it with the crack width calculator");
}

void reportMaterials(Report& r, const Walls& walls) {
  const auto& s = walls.stresses;
  r.heading("Container walls: materials (sb2.cvl), working stress to IS 3370");
  r.value("Concrete fck", walls.fck, 0, "N/mm2");
  r.value("Steel fy (HYSD bars)", walls.fy, 0, "N/mm2");
  r.value("Permissible compressive stress in bending sigma cbc", s.sigmaCbc, 2, "N/mm2");
  r.value("Permissible direct compressive stress sigma cc", s.sigmaCc, 2, "N/mm2");
  r.value("Permissible direct tensile stress, uncracked sigma ct", s.sigmaCt, 2, "N/mm2");
  r.value("Permissible tensile stress in bending, uncracked sigma cbt", s.sigmaCbt, 2, "N/mm2");
  r.value("Permissible steel stress, liquid face", s.sigmaStLiquidFace, 0, "N/mm2");
  r.value("Permissible steel stress, face away from the liquid", s.sigmaStAwayFace, 0, "N/mm2");
  r.value("Modular ratio m = 280 / (3 sigma cbc)", s.modularRatio, 3, "");
  const auto c = designConstants(s.sigmaCbc, s.sigmaStLiquidFace, s.modularRatio);
  r.value("k = m sigma cbc / (m sigma cbc + sigma st)", c.k, 4, "");
  r.value("j = 1 - k / 3", c.j, 4, "");
  r.value("Q = 0.5 sigma cbc j k", c.Q, 4, "N/mm2");
  r.assume("nominal cover " + fixed(kWallCover, 0) +
           " mm to every face (IS 456 Table 16, moderate: surfaces continuously under water)");
  r.assume(
      "bars offered 8, 10, 12, 16, 20 and 25 mm; spacing at most 3 d or 300 mm "
      "(IS 456 26.3.3)");
}

void reportLeastSteelAndSpacing(Report& r, double minPerFace, double D, double largestDimension,
                                std::initializer_list<const SlabBars*> bars, double spacingLimit) {
  const SlabBars* least = *bars.begin();
  const SlabBars* widest = *bars.begin();
  for (const SlabBars* b : bars) {
    if (b->area < least->area) least = b;
    if (b->spacing > widest->spacing) widest = b;
  }
  r.check("IS 3370-2",
          "least steel each face, " + fixed(minimumSteelPercent(largestDimension), 2) +
              " % of the surface zone " + fixed(surfaceZone(D), 0) + " mm (tank " +
              (largestDimension > 15 ? "over" : "not over") + " 15 m)",
          least->area, ">=", minPerFace, 0, "mm2/m", "use closer bars");
  r.check("IS 456 26.3.3", "spacing of bars", widest->spacing, "<=", spacingLimit, 0, "mm",
          "use closer bars");
}

double clearGapRatio(const std::vector<const SlabBars*>& bars) {
  // As the spacing the gap needs over the spacing given: it keeps growing as bars close up,
  // so that a search can tell closer bars from wider ones even when they touch.
  double worst = 0;
  for (const SlabBars* b : bars)
    worst = std::max(worst, (b->dia + leastClearGap(b->dia)) / b->spacing);
  return worst;
}

void reportClearGap(Report& r, const std::vector<const SlabBars*>& bars, const std::string& remedy) {
  const SlabBars* tightest = bars.front();
  for (const SlabBars* b : bars)
    if (b->clearGap() - leastClearGap(b->dia) < tightest->clearGap() - leastClearGap(tightest->dia))
      tightest = b;
  if (barsOverlap(*tightest)) {
    r.verdict(kClearGapClause, clearGapWhat(tightest->dia) + ": " + noClearGapText(*tightest),
              false, remedy);
    return;
  }
  r.check(kClearGapClause,
          clearGapWhat(tightest->dia) + " (the tightest, @ " + fixed(tightest->spacing, 0) +
              " mm)",
          tightest->clearGap(), ">=", leastClearGap(tightest->dia), 0, "mm", remedy);
}

namespace {

double worstRatio(const std::vector<WallCheck>& checks) {
  double worst = 0;
  for (const WallCheck& c : checks) worst = std::max(worst, c.ratio);
  return worst;
}

const WallCheck* named(const std::vector<WallCheck>& checks, const std::string& name) {
  for (const WallCheck& c : checks)
    if (c.name == name) return &c;
  return nullptr;
}

std::string ratioText(double ratio) {
  return ratio >= 1e6 ? std::string("(no bars)") : fixed(ratio, 3);
}

}  // namespace

ThicknessChoice chooseThickness(double trial, double limit, double step,
                                const std::function<std::vector<WallCheck>(double)>& checksAt) {
  ThicknessChoice c;
  c.trial = trial, c.limit = limit, c.step = step;
  std::vector<std::pair<double, std::vector<WallCheck>>> steps;
  double best = 0, bestWorst = 0;
  for (int i = 0;; ++i) {
    const double t = trial + i * step;
    if (t > limit + 1e-9) break;
    std::vector<WallCheck> checks = checksAt(t);
    const double worst = worstRatio(checks);
    if (i == 0) c.atTrial = checks;
    if (worst <= 1) {
      c.passes = true;
      c.adopted = t;
      c.atAdopted = std::move(checks);
      return c;
    }
    if (steps.empty() || worst < bestWorst * (1 - 1e-9)) best = t, bestWorst = worst;
    steps.emplace_back(t, std::move(checks));
  }
  if (steps.empty()) throw std::logic_error("a thickness search with no thickness to try");
  c.adopted = best;
  c.atLimit = steps.back().second;
  for (const auto& [t, checks] : steps)
    if (t == best) c.atAdopted = checks;
  for (const auto& [t, checks] : steps) {
    bool othersPass = true;
    for (const WallCheck& k : checks)
      if (k.ratio > 1) {
        const WallCheck* there = named(c.atAdopted, k.name);
        othersPass = othersPass && there && there->ratio > 1;
      }
    if (othersPass) {
      c.othersPassFrom = t;
      break;
    }
  }
  return c;
}

void reportThicknessChoice(Report& r, const ThicknessChoice& c) {
  if (c.passes) {
    if (c.adopted > c.trial)
      r.note("the trial thickness fails a check below; the least thickness (" + fixed(c.step, 0) +
             " mm steps) at which every check passes is adopted");
    return;
  }
  r.note("no thickness from " + withUnit(c.trial, 0, "mm") + " to " +
         withUnit(c.limit, 0, "mm") + " (" + fixed(c.step, 0) +
         " mm steps) passes every check: the search reached its limit of " +
         withUnit(c.limit, 0, "mm") + " and the wall FAILS as designed below");
  if (c.adopted < c.limit) {
    std::string worse;
    for (const WallCheck& k : c.atLimit) {
      const WallCheck* there = named(c.atAdopted, k.name);
      if (there && k.ratio > 1 && k.ratio > there->ratio)
        worse += (worse.empty() ? "" : "; ") + k.name + " " + ratioText(there->ratio) + " at " +
                 withUnit(c.adopted, 0, "mm") + ", " + ratioText(k.ratio) + " at " +
                 withUnit(c.limit, 0, "mm");
    }
    r.note("the thickness adopted, " + withUnit(c.adopted, 0, "mm") +
           ", is where the worst check is least, and the search stops there" +
           (worse.empty() ? std::string(": no thicker wall fails less")
                          : ": a thicker wall makes a check worse (demand / capacity of " +
                                worse + ")"));
  } else
    r.note("the thickness adopted is the limit, where the failing checks are nearest to "
           "passing");
  std::vector<std::string> remedies;
  for (const WallCheck& k : c.atAdopted) {
    if (!(k.ratio > 1)) continue;
    const WallCheck* first = named(c.atTrial, k.name);
    const WallCheck* last = named(c.atLimit, k.name);
    std::string trend;
    if (first && c.adopted > c.trial)
      trend += ratioText(first->ratio) + " at " + withUnit(c.trial, 0, "mm") + ", ";
    trend += ratioText(k.ratio) + " at " + withUnit(c.adopted, 0, "mm");
    if (last && c.adopted < c.limit)
      trend += ", " + ratioText(last->ratio) + " at " + withUnit(c.limit, 0, "mm") +
               (last->ratio > k.ratio ? " (worse when thicker)" : "");
    r.line("    still FAILS: " + k.name + ", demand / capacity " + trend);
    if (std::find(remedies.begin(), remedies.end(), k.remedy) == remedies.end())
      remedies.push_back(k.remedy);
  }
  if (c.othersPassFrom > 0 && c.othersPassFrom != c.adopted)
    r.line("    every other check passes from " + withUnit(c.othersPassFrom, 0, "mm"));
  for (const std::string& remedy : remedies) r.line("    what else to change: " + remedy);
}

bool twoLayersFit(double thickness, double dia) {
  return 2 * (kWallCover + 3 * dia + leastLayerGap(dia)) <= thickness;
}

double extraLayerDepth(const SlabBars& bars) {
  return 2 * bars.centroidShift();
}

SlabBars chooseFaceBars(double need, double spacingLimit, const std::vector<double>& sizes,
                        double thickness) {
  const SlabBars one = chooseSlabBars(need, spacingLimit, sizes);
  if (one.gapOk) return one;
  const SlabBars two = chooseLayeredSlabBars(need, spacingLimit, sizes);
  return twoLayersFit(thickness, two.dia) ? two : one;
}

SlabBars wallFaceBars(double need, double spacingLimit, bool& ok, double thickness) {
  static const std::vector<double> sizes{8, 10, 12, 16, 20, 25};
  try {
    return chooseFaceBars(need, spacingLimit, sizes, thickness);
  } catch (const NoBarFits&) {
    ok = false;
    SlabBars b;
    b.dia = sizes.back();
    b.spacing = 5;
    b.area = 1000 * barArea(b.dia) / b.spacing;
    return b;
  }
}

void wallOutsideTheDesign(const std::string& wall) {
  throw analysis::InputFault(wall +
                             ": no bar size up to 25 mm gives the steel even in a wall "
                             "1000 mm thick; the wall is outside what this design covers");
}

analysis::RunEnd runTank(const TankRun& run, const std::string& folder) {
  analysis::ResultSet results(folder, {run.report}, run.report,
                              analysis::ResultSet::ReportRows::Plain);
  const analysis::RunEnd end = analysis::guardedRun(
      [&] {
        // Everything is read before the report is touched.
        const Walls walls = readWalls(folder);
        const auto cover = readCoverSlab(folder);
        const Slabs bottom = readBottomSlab(folder);
        const double roundDiameter = run.roundDiameter ? run.roundDiameter(walls) : 0;
        if (cover) validateSlabRows(*cover, false, roundDiameter);
        validateSlabRows(bottom, true, roundDiameter);
        StripFootingInput footing;
        if (run.footing) footing = readStripFooting(folder);
        const WallsOnSlab onSlab = run.onBottomSlab(walls, bottom);

        Report r(results.open(run.report));
        r.title(run.title);
        reportCoverSlab(r, cover, onSlab.round);
        reportBottomSlab(r, bottom, run.bottomSlab, onSlab);
        reportMaterials(r, walls);
        run.walls(walls, onSlab, r);
        if (run.footing) run.stripFooting(walls, footing, cover, onSlab, r);
        r.summary();
        results.commit();
        return analysis::RunEnd{analysis::RunEnd::Completed, {}};
      },
      "The tank design stopped: ");
  if (!results.committed()) results.fail(end.message);
  return end;
}

}  // namespace kvt::design::tanks
