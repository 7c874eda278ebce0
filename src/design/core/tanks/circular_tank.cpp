#include "design/core/tanks/circular_tank.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "analysis/result_set.h"
#include "design/core/tanks/tank_report.h"
#include "runtime/numbers.h"

namespace kvt::design::tanks {

namespace {

constexpr double kMaxThickness = 1000;  // mm: no thicker wall is tried
constexpr int kScan = 200;              // points along the height for the greatest values

CircularWallDesign evaluate(const WallRow& row, const PermissibleStresses& s, BaseJoint base,
                            double t, double slabHeldLoad) {
  CircularWallDesign w;
  w.height = row.height;
  w.innerDiameter = row.length;
  w.density = row.density;
  w.thickness = t;
  const double H = row.height, g = row.density;
  w.radius = (row.length + t / 1000) / 2;
  const CylindricalWall shell(H, w.radius, t / 1000, kPoisson, base);
  const CylindricalWall hinged(H, w.radius, t / 1000, kPoisson, BaseJoint::Hinged);
  w.shape = shell.shapeParameter();
  w.beta = shell.beta();
  w.betaH = shell.betaH();
  const double ringUnit = g * H * w.radius, momentUnit = g * H * H * H;
  // At a fixed base the joint's moment lies between the fixed base's and the slab's own edge
  // moment: where they differ, the wall is designed for both ends. Held radially, the base takes
  // any moment as a blend of the fixed and the hinged walls, both free at the top: more than the
  // fixed base's strains the base, less (the slab's edge turning with it) loads the hoops and
  // the outer face towards the hinged wall's.
  w.fixedBaseMoment = -shell.momentCoefficient(1) * momentUnit;
  // The slab held at the wall meets it on the wall's mid-surface, the circle the shell stands on.
  const double slabEdge = slabHeldLoad * w.radius * w.radius / 8;
  w.slabEdge = slabEdge;
  w.joint = base == BaseJoint::Fixed && slabEdge != w.fixedBaseMoment && w.fixedBaseMoment > 0;
  w.lambda = w.joint ? slabEdge / w.fixedBaseMoment : 1;
  const int cases = w.joint ? 2 : 1;
  auto blend = [&](int k, double fixed, double free) {
    return k == 0 ? fixed : w.lambda * fixed + (1 - w.lambda) * free;
  };
  auto ringCoef = [&](int k, double depth) {
    return blend(k, shell.ringTensionCoefficient(depth), hinged.ringTensionCoefficient(depth));
  };
  auto momentCoef = [&](int k, double depth) {
    return blend(k, shell.momentCoefficient(depth), hinged.momentCoefficient(depth));
  };
  auto tensionAt = [&](double depth) {
    double T = ringCoef(0, depth);
    for (int k = 1; k < cases; ++k) T = std::max(T, ringCoef(k, depth));
    return T * ringUnit;
  };

  for (int k = 0; k < cases; ++k)
    for (int i = 0; i <= 10; ++i) {
      WallPoint& p = (k == 0 ? w.points : w.jointPoints)[static_cast<std::size_t>(i)];
      p.depth = i / 10.0;
      p.ringCoef = ringCoef(k, p.depth);
      p.momentCoef = momentCoef(k, p.depth);
      p.tension = p.ringCoef * ringUnit;
      p.moment = p.momentCoef * momentUnit;
      p.ratio = combinedTensionRatio(p.tension, p.moment, t, s);
    }
  for (int k = 0; k < cases; ++k)
    for (int i = 0; i <= kScan; ++i) {
      const double depth = static_cast<double>(i) / kScan;
      const double T = ringCoef(k, depth) * ringUnit, M = momentCoef(k, depth) * momentUnit;
      const double ratio = combinedTensionRatio(T, M, t, s);
      if (T > w.maxTension) w.maxTension = T, w.maxTensionDepth = depth * H;
      if (M < w.liquidMoment) w.liquidMoment = M, w.liquidMomentDepth = depth * H;
      if (M > w.outerMoment) w.outerMoment = M, w.outerMomentDepth = depth * H;
      if (ratio > w.maxRatio) w.maxRatio = ratio, w.maxRatioDepth = depth * H;
    }
  for (int k = 0; k < cases; ++k) {
    const double V = blend(k, shell.shearCoefficient(1), hinged.shearCoefficient(1)) * g * H * H;
    if (k == 0 || std::abs(V) > std::abs(w.baseShear)) w.baseShear = V;
  }
  // The face in tension at the base in every case carries the tension steel of the shear there.
  w.shearOnLiquidFace = momentCoef(0, 1) < 0;

  // Hoops, a band for each tenth of the height, for the greatest tension in the band.
  w.minPerFace = minimumSteelPerFace(t, std::max(row.length, H));
  const double spacingLimit = slabMainSpacingLimit(t - kWallCover - 6);
  for (int b = 0; b < 10; ++b) {
    HoopBand& band = w.bands[static_cast<std::size_t>(b)];
    band.top = b * H / 10;
    band.bottom = (b + 1) * H / 10;
    for (int k = 0; k <= kScan / 10; ++k)
      band.tension = std::max(band.tension, tensionAt((b + k / (kScan / 10.0)) / 10));
    band.required = tensionSteel(band.tension, s.sigmaStLiquidFace);
    band.perFace = std::max(band.required / 2, w.minPerFace);
    band.bars = wallFaceBars(band.perFace, spacingLimit, w.barsFit, t);
    band.stress = directTensionStress(band.tension, t, 2 * band.bars.area, s.modularRatio);
    w.hoopDia = std::max(w.hoopDia, band.bars.dia);
    w.hoopDepth = std::max(w.hoopDepth, band.bars.dia + extraLayerDepth(band.bars));
  }

  // Vertical bars inside the hoops on each face: the liquid face for the moments that put it
  // in tension (the fixed base), the outer face for the others; d to the centroid of their
  // layers.
  const DesignConstants c = designConstants(s.sigmaCbc, s.sigmaStLiquidFace, s.modularRatio);
  double vdia = 12, vshift = 0;
  // Two passes settle the depth for the moments; more follow where the base shear raises the
  // vertical bars, or where the bars chosen sit deeper than the depth taken.
  for (int pass = 0; pass < 10; ++pass) {
    w.d = t - kWallCover - w.hoopDepth - vdia / 2 - vshift;
    w.liquidRequired = bendingSteel(w.liquidMoment, s.sigmaStLiquidFace, c.j, w.d);
    w.outerRequired = bendingSteel(w.outerMoment, s.sigmaStAwayFace, c.j, w.d);
    w.liquidBars = wallFaceBars(std::max({w.liquidRequired, w.minPerFace, w.liquidForShear}),
                                spacingLimit, w.barsFit, t);
    w.outerBars = wallFaceBars(std::max({w.outerRequired, w.minPerFace, w.outerForShear}),
                               spacingLimit, w.barsFit, t);
    const double takenTo = vdia / 2 + vshift;
    vdia = std::max(w.liquidBars.dia, w.outerBars.dia);
    vshift = std::max(w.liquidBars.centroidShift(), w.outerBars.centroidShift());
    // Bars that sit deeper than the depth taken are worked again on their own depth.
    const bool deeper = vdia / 2 + vshift > takenTo + 0.05;
    if (pass == 0) continue;
    // tau c at the base rises with the pt of the face in tension there (of the lesser face where
    // neither is): bars that leave it short are raised to the pt that carries the shear, where
    // bars that fit give it, before a thicker wall is tried.
    const std::optional<double> pt =
        steelForShearStress(s.fck, std::abs(w.baseShear) / w.d * (1 + 1e-9));
    if (!pt) {
      if (!deeper) break;
      continue;
    }
    const double need = *pt / 100 * 1000 * w.d;
    bool raised = false;
    auto raise = [&](const SlabBars& bars, double& forShear) {
      if (need <= bars.area || need <= forShear) return;
      bool fits = true;
      const SlabBars more = wallFaceBars(need, spacingLimit, fits, t);
      if (!fits || !more.gapOk) return;
      forShear = need;
      raised = true;
    };
    raise(w.liquidBars, w.liquidForShear);
    if (!w.shearOnLiquidFace) raise(w.outerBars, w.outerForShear);
    if (!raised && !deeper) break;
  }
  w.dRequired = requiredDepth(std::max(-w.liquidMoment, w.outerMoment), c);
  w.shearStress = std::abs(w.baseShear) / w.d;
  w.shearPermissible = permissibleShearStress(
      s.fck, 100 * (w.shearOnLiquidFace ? w.liquidBars.area
                                        : std::min(w.liquidBars.area, w.outerBars.area)) /
                 (1000 * w.d));

  return w;
}

std::string depthText(double depth) {
  return fixed(depth, 1) + "H";
}

}  // namespace

namespace {

std::vector<const SlabBars*> allBars(const CircularWallDesign& w) {
  std::vector<const SlabBars*> bars{&w.liquidBars, &w.outerBars};
  for (const auto& b : w.bands) bars.push_back(&b.bars);
  return bars;
}

const char* const kRicherConcrete = "a richer concrete (higher permissible stresses)";
const char* const kHoopGapRemedy =
    "a shallower or narrower tank: the hoops' steel T / sigma st does not fall as the wall "
    "thickens; two layers on each face (IS 456 26.3.2 (c)) are used where the wall holds them, "
    "and bars above 25 mm are not offered here";

}  // namespace

std::vector<WallCheck> circularWallChecks(const CircularWallDesign& w, const PermissibleStresses& s) {
  double worstBand = 0;
  for (const auto& b : w.bands) worstBand = std::max(worstBand, b.stress);
  return {
      {"bars for every face", w.barsFit ? 0 : 1e9, "a smaller or shallower tank"},
      {"clear gap between bars (IS 456 26.3.2)", clearGapRatio(allBars(w)),
       kHoopGapRemedy},
      {"direct tension on the uncracked section (IS 3370-2)", worstBand / s.sigmaCt,
       kRicherConcrete},
      {"effective depth for the greatest moment (IS 456 Annex B)", w.dRequired / w.d,
       kRicherConcrete},
      {"ct / sigma ct + cbt / sigma cbt (IS 3370-2)", w.maxRatio, kRicherConcrete},
      {"shear stress at the base (IS 456 Table 23)", w.shearStress / w.shearPermissible,
       "shear reinforcement at the base (IS 456 B-5.4) or a haunch at the base joint (no "
       "vertical bars up to 25 mm that fit there give the pt whose permissible shear, IS 456 "
       "Table 23 up to 3 %, carries it)"},
  };
}

CircularWallDesign designCircularWall(const WallRow& row, const PermissibleStresses& s,
                                      BaseJoint base, double slabHeldLoad) {
  const double trial = std::max(roundUp(30 * row.height + 50, 10), kLeastWallThickness);
  const ThicknessChoice choice = chooseThickness(trial, kMaxThickness, 10, [&](double t) {
    return circularWallChecks(evaluate(row, s, base, t, slabHeldLoad), s);
  });
  CircularWallDesign w = evaluate(row, s, base, choice.adopted, slabHeldLoad);
  if (!w.barsFit) wallOutsideTheDesign("wall " + runtime::CStr(row.member));
  w.trialThickness = trial;
  w.choice = choice;
  w.adequate = choice.passes;
  if (!choice.passes) {
    w.trialBaseShear = evaluate(row, s, base, trial, slabHeldLoad).baseShear;
    w.limitBaseShear = evaluate(row, s, base, kMaxThickness, slabHeldLoad).baseShear;
  }
  return w;
}

void reportCircularWall(const CircularWallDesign& w, const WallRow& row,
                        const PermissibleStresses& s, BaseJoint base, Report& r) {
  r.heading("Wall " + runtime::CStr(row.member) + " (line " + std::to_string(row.line) +
            " of sbs2.cvl)");
  r.value("Height of wall H (liquid up to its top)", w.height, 2, "m");
  r.value("Inner diameter", w.innerDiameter, 2, "m");
  r.value("Density of the liquid w", w.density, 2, "kN/m3");
  r.line("  Base " + std::string(base == BaseJoint::Fixed ? "fixed" : "hinged") +
         ", top free; the liquid fills the wall to its top (no freeboard taken).");

  r.line();
  r.value("Trial thickness D = 30 H + 50, rounded up to 10 mm", w.trialThickness, 0, "mm");
  if (w.trialThickness > 30 * w.height + 50)
    r.note("a wall is at least " + fixed(kLeastWallThickness, 0) +
           " mm thick so that two layers of bars with their cover fit");
  reportThicknessChoice(r, w.choice);
  if (!w.adequate && w.shearStress > w.shearPermissible && w.limitBaseShear > w.trialBaseShear)
    r.note("the base shear grows as the wall stiffens, from " +
           withUnit(w.trialBaseShear, 2, "kN/m") + " at " + withUnit(w.trialThickness, 0, "mm") +
           " to " + withUnit(w.limitBaseShear, 2, "kN/m") + " at " +
           withUnit(kMaxThickness, 0, "mm") +
           ": a thicker wall lowers the shear stress at the base only slowly");
  r.value("Thickness adopted D", w.thickness, 0, "mm");

  r.line();
  r.line("  Ring tension and vertical moment by shell theory (the thin cylinder on its elastic");
  r.line("  foundation, finite height, both edges' disturbances kept):");
  r.assume("Poisson's ratio of concrete nu = 0.2; beta^4 = 3 (1 - nu^2) / (R^2 D^2)");
  r.value("Mid-surface radius R", w.radius, 3, "m");
  r.value("H^2 / (2 R D)", w.shape, 2, "");
  r.value("beta", w.beta, 3, "1/m");
  r.value("beta H", w.betaH, 3, "");
  r.line("  Ring tension T = coefficient x w H R; moment M = coefficient x w H^3 (+: tension on");
  r.line("  the outer face, -: on the liquid face); ratio = ct/sigma ct + cbt/sigma cbt.");
  r.line();
  auto table = [&](const std::array<WallPoint, 11>& points) {
    r.line("  Point  Depth m   T coef     T kN/m    M coef      M kN.m/m   Ratio");
    for (const auto& p : points) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "  %-5s  %7s  %8s  %9s  %9s  %10s  %6s",
                    depthText(p.depth).c_str(), fixed(p.depth * w.height, 2).c_str(),
                    fixed(p.ringCoef, 4).c_str(), fixed(p.tension, 2).c_str(),
                    fixed(p.momentCoef, 5).c_str(), fixed(p.moment, 3).c_str(),
                    fixed(p.ratio, 3).c_str());
      r.line(buf);
    }
  };
  table(w.points);
  if (w.joint) {
    r.line();
    const bool more = w.slabEdge > w.fixedBaseMoment;
    r.line("  The bottom slab's own edge moment" +
           (w.slabEdge > 0 ? ", its edge held fixed, q R^2 / 8 = " +
                                 withUnit(w.slabEdge, 3, "kN.m/m") + " (at the wall's mid-surface),"
                           : std::string(" (its edge simply supported: the condition typed holds "
                                         "none) 0.000 kN.m/m")) +
           " is " + (more ? "more" : "less") +
           " than the fixed base's " + withUnit(w.fixedBaseMoment, 3, "kN.m/m") +
           ": the joint turns until the wall's base");
    r.line("  and the slab's edge carry one moment, between the two. The wall is designed for both");
    r.line(std::string("  ends: the base fixed (above) and the base taking ") +
           (more ? "the slab's moment" : "only the slab's moment") + ", held radially,");
    r.line("  lambda x the fixed base's forces + (1 - lambda) x the hinged base's, lambda = " +
           fixed(w.slabEdge, 3) + " / " + fixed(w.fixedBaseMoment, 3) + " = " +
           fixed(w.lambda, 3) + ":");
    r.line();
    table(w.jointPoints);
    r.line("  The values below and the steel are the worse of the two at every point.");
  }
  r.line();
  r.line("  Greatest ring tension " + withUnit(w.maxTension, 2, "kN/m") + " at " +
         withUnit(w.maxTensionDepth, 2, "m") + " below the top");
  r.line("  Greatest moment, liquid face in tension " + withUnit(-w.liquidMoment, 3, "kN.m/m") +
         " at " + withUnit(w.liquidMomentDepth, 2, "m"));
  r.line("  Greatest moment, outer face in tension " + withUnit(w.outerMoment, 3, "kN.m/m") +
         " at " + withUnit(w.outerMomentDepth, 2, "m"));
  r.value("Shear at the base", w.baseShear, 2, "kN/m");

  r.line();
  r.line(
      "  Hoop steel, band by band, the band's greatest ring tension; As = T / sigma st, half on");
  r.line("  each face, each face at least the least steel:");
  r.value("Least steel each face", w.minPerFace, 0, "mm2/m");
  r.line(
      "  Band (m below top)  T kN/m    As mm2/m  Each face mm2/m  Bars each face                   "
      "ct N/mm2");
  for (const auto& b : w.bands) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "  %5s to %5s      %8s  %8s  %15s  %-32s %6s",
                  fixed(b.top, 2).c_str(), fixed(b.bottom, 2).c_str(), fixed(b.tension, 2).c_str(),
                  fixed(b.required, 0).c_str(), fixed(b.perFace, 0).c_str(), b.bars.text().c_str(),
                  fixed(b.stress, 3).c_str());
    r.line(buf);
  }
  const HoopBand* worst = &w.bands[0];
  for (const auto& b : w.bands)
    if (b.stress > worst->stress) worst = &b;
  r.check("IS 3370-2",
          "direct tension on the uncracked section T / (1000 D + (m - 1) As), band " +
              fixed(worst->top, 2) + " to " + fixed(worst->bottom, 2) + " m",
          worst->stress, "<=", s.sigmaCt, 3, "N/mm2", "thicken the wall or use a richer concrete");

  r.line();
  r.line("  Vertical steel (inside the hoops on each face):");
  const DesignConstants c = designConstants(s.sigmaCbc, s.sigmaStLiquidFace, s.modularRatio);
  if (w.hoopDepth > w.hoopDia || w.liquidBars.layers > 1 || w.outerBars.layers > 1)
    r.value("Effective depth d = D - cover - hoop layers - the vertical layers to their centroid",
            w.d, 0, "mm");
  else
    r.value("Effective depth d = D - cover - hoop bar - half the vertical bar", w.d, 0, "mm");
  r.check("IS 456 Annex B", "effective depth for the greatest moment d >= sqrt(M / (Q b))", w.d,
          ">=", w.dRequired, 0, "mm", "thicken the wall");
  r.value(
      "Liquid face, for " + withUnit(-w.liquidMoment, 3, "kN.m/m") + ": As = M / (sigma st j d)",
      w.liquidRequired, 0, "mm2/m");
  // The bars raised above their moment's and the least steel for the shear at the base.
  auto raisedFor = [&](double forShear, double required) {
    if (forShear > std::max(required, w.minPerFace))
      r.line("    (raised for the shear at the base to " + withUnit(forShear, 0, "mm2/m") +
             ", pt " + fixed(forShear / (10 * w.d), 3) + " %, whose tau c of Table 23 carries it; "
             "these bars run at least d above the base and are anchored into the base slab)");
  };
  r.line("    provided " + w.liquidBars.text());
  raisedFor(w.liquidForShear, w.liquidRequired);
  r.value("Outer face, for " + withUnit(w.outerMoment, 3, "kN.m/m") + ": As = M / (sigma st j d)",
          w.outerRequired, 0, "mm2/m");
  r.line("    provided " + w.outerBars.text());
  raisedFor(w.outerForShear, w.outerRequired);
  (void)c;
  reportLeastSteelAndSpacing(r, w.minPerFace, w.thickness, std::max(w.innerDiameter, w.height),
                             {&w.liquidBars, &w.outerBars, &worst->bars},
                             slabMainSpacingLimit(w.thickness - kWallCover - 6));
  reportClearGap(r, allBars(w),
                 kHoopGapRemedy);

  r.line();
  r.check("IS 3370-2",
          "ct / sigma ct + cbt / sigma cbt at " + fixed(w.maxRatioDepth, 2) +
              " m below the top (uncracked, gross section)",
          w.maxRatio, "<=", 1.0, 3, "", "thicken the wall or use a richer concrete");

  r.line();
  r.line("  Base joint:");
  const double shearBars =
      w.shearOnLiquidFace ? w.liquidBars.area : std::min(w.liquidBars.area, w.outerBars.area);
  r.check("IS 456 Table 23",
          "shear stress at the base V / (b d), V = " + withUnit(std::abs(w.baseShear), 2, "kN/m") +
              ", d = " + withUnit(w.d, 0, "mm") + ", tau c with pt = " +
              fixed(100 * shearBars / (1000 * w.d), 3) + " % of " +
              (w.shearOnLiquidFace ? "the liquid face's vertical bars, in tension there"
                                   : "the lesser face's vertical bars"),
          w.shearStress, "<=", w.shearPermissible, 3, "N/mm2", "thicken the wall at the base");
  if (base == BaseJoint::Hinged)
    r.note("the hinged joint must carry the base shear " + withUnit(w.baseShear, 2, "kN/m") +
           " without moment (a shear key or dowels with a flexible water-stop; the bottom "
           "slab's edges are checked for its pull above)");
  else
    r.note("the fixed joint carries the base moment " + withUnit(-w.liquidMoment, 3, "kN.m/m") +
           " and the shear " + withUnit(w.baseShear, 2, "kN/m") +
           ": anchor the liquid-face vertical bars into the base slab by a full development "
           "length (the bottom slab's edges are checked for them above)");
  notCheckedCrackWidth(r);
}

analysis::RunEnd runCircularTank(BaseJoint base, const std::string& folder) {
  const bool fixedBase = base == BaseJoint::Fixed;
  TankRun run;
  run.report = fixedBase ? "CFTank.DOC" : "CTank.DOC";
  run.title = fixedBase ? "DESIGN OF A CIRCULAR WATER TANK, BASE FIXED"
                        : "DESIGN OF A CIRCULAR WATER TANK, BASE HINGED";
  // The bottom slab is the round plate under the widest wall.
  run.roundDiameter = [](const Walls& walls) {
    double D = 0;
    for (const auto& row : walls.rows) D = std::max(D, row.length);
    return D;
  };
  run.onBottomSlab = [base, diameter = run.roundDiameter](const Walls& walls, const Slabs& bottom) {
    WallsOnSlab on;
    // A round wall stands on the round slab's edge all round.
    on.round.diameter = diameter(walls);
    on.slab = slabOwnEdgeMoments(bottom, BottomSlabKind::Unstated, 0, 0, on.round.diameter);
    for (const auto& row : walls.rows) {
      on.wallDiametersDiffer = on.wallDiametersDiffer || row.length != on.round.diameter;
      // Each wall meets the round slab held on its own mid-surface.
      const auto w = designCircularWall(row, walls.stresses, base, on.slab.roundHeldLoad);
      // The slab spans to the widest wall's centre line (rows alike: D + t of their wall).
      on.round.wall = std::max(on.round.wall,
                               (row.length - on.round.diameter) * 1000 + w.thickness);
      WallOnSlab b;
      b.wall = "wall " + runtime::CStr(row.member) + " (line " + std::to_string(row.line) +
               " of sbs2.cvl)";
      b.moment = std::max(0.0, -w.points.back().moment);
      b.momentIs = base == BaseJoint::Fixed ? "shell theory, the base fixed"
                                            : "none: the base hinged";
      b.pull = std::abs(w.baseShear);
      b.pullIs = w.joint ? "the shell's shear at its base, the greater of the base fixed and "
                           "the base taking the slab's own edge moment"
                         : "the shell's shear at its base";
      on.bases.push_back(b);
      if (row.height * row.density > on.liquidHeight * on.liquidDensity)
        on.liquidHeight = row.height, on.liquidDensity = row.density;
    }
    return on;
  };
  run.walls = [base](const Walls& walls, const WallsOnSlab& onSlab, Report& r) {
    for (std::size_t i = 0; i < walls.rows.size(); ++i) {
      const auto& row = walls.rows[i];
      const auto w = designCircularWall(row, walls.stresses, base, onSlab.slab.roundHeldLoad);
      reportCircularWall(w, row, walls.stresses, base, r);
    }
  };
  return runTank(run, folder);
}

}  // namespace kvt::design::tanks
