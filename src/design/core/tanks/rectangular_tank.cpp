#include "design/core/tanks/rectangular_tank.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "design/core/tanks/strip_footing.h"
#include "design/core/tanks/wall_plate.h"
#include "runtime/numbers.h"

namespace kvt::design::tanks {

namespace {

constexpr double kMaxThickness = 1000;  // mm: no thicker wall is tried

const char* const kFull = "tank full";
const char* const kEmpty = "tank empty, earth outside";

std::string rowName(const WallRow& w) {
  return "wall " + runtime::CStr(w.member) + " (line " + std::to_string(w.line) + " of sbs2.cvl)";
}

}  // namespace

TankPlan tankPlan(const Walls& walls) {
  TankPlan p;
  p.longWall = p.shortWall = p.tallest = p.heaviest = &walls.rows.front();
  for (const auto& row : walls.rows) {
    if (row.length > p.longWall->length) p.longWall = &row;
    if (row.length < p.shortWall->length) p.shortWall = &row;
    if (row.height > p.tallest->height) p.tallest = &row;
    if (row.density > p.heaviest->density) p.heaviest = &row;
  }
  p.L = p.longWall->length;
  p.B = p.shortWall->length;
  p.H = p.tallest->height;
  p.density = p.heaviest->density;
  return p;
}

ApproximateActions approximateActions(double L, double B, double H, double unitWeight,
                                      const std::string& loadCase, bool reversed,
                                      double slabUnderLong, double slabUnderShort) {
  ApproximateActions a;
  a.h = std::min(std::max(H / 4, 1.0), H);
  a.p = unitWeight * (H - a.h);
  a.frame = L / B < 2;
  const double sign = reversed ? -1 : 1;
  // Pulls exist only while the liquid pushes out; the earth's push is compression, not counted.
  auto pull = [&](double t) { return reversed ? 0.0 : t; };
  const double cantilever = unitWeight * H * a.h * a.h / 6;
  auto base = [&](double length, double method, double slab, bool statics) {
    ApproximateActions::Base b;
    b.cantilever = method;
    b.plateCoefficient = fixedBaseWallMomentCoefficient(length / H);
    b.plate = b.plateCoefficient * unitWeight * H * H * H;
    b.shearCoefficient = fixedBaseWallShearCoefficient(length / H);
    b.plateShear = b.shearCoefficient * unitWeight * H * H;
    // One model for a wall's moment and shear: a cantilever's base takes its whole load.
    b.cantileverShear = statics ? unitWeight * H * H / 2 : 0;
    b.shear = std::max(b.plateShear, b.cantileverShear);
    if (b.cantileverShear > b.plateShear) b.shearIs = "the cantilever's";
    b.own = std::max(b.cantilever, b.plate);
    b.slab = slab;
    b.statics = statics;
    // At the joint the wall's base and the slab's edge carry one moment, between the two
    // members' own: the base is designed for the greater.
    b.design = statics ? b.own : std::max(b.own, slab);
    return b;
  };
  // A long wall at L/B of 2 and above is a cantilever: its base moment is w H^3 / 6 by statics.
  a.longBase = base(L, a.frame ? cantilever : unitWeight * H * H * H / 6, slabUnderLong, !a.frame);
  a.shortBase = base(B, cantilever, slabUnderShort, false);
  if (a.frame) {
    a.femLong = a.p * L * L / 12;
    a.femShort = a.p * B * B / 12;
    // The frame is symmetric about both axes: the corners turn alike, so one distribution at a
    // corner with the stiffnesses 1/L and 1/B balances it.
    a.dfLong = (1 / L) / (1 / L + 1 / B);
    a.dfShort = (1 / B) / (1 / L + 1 / B);
    a.corner = a.femLong - a.dfLong * (a.femLong - a.femShort);
    a.longWall = {
        {"corner", true, -sign * a.corner, pull(a.p * B / 2), loadCase, 0, {}},
        {"mid-span", true, sign * (a.p * L * L / 8 - a.corner), pull(a.p * B / 2), loadCase, 0, {}},
        {"base", false, -sign * a.longBase.design, 0, loadCase, a.longBase.shear,
         a.longBase.shearIs}};
    a.shortWall = {
        {"corner", true, -sign * a.corner, pull(a.p * L / 2), loadCase, 0, {}},
        {"mid-span", true, sign * (a.p * B * B / 8 - a.corner), pull(a.p * L / 2), loadCase, 0, {}},
        {"base", false, -sign * a.shortBase.design, 0, loadCase, a.shortBase.shear,
         a.shortBase.shearIs}};
  } else {
    // The short wall's support moment meets the long wall at the corner; with no horizontal
    // load of its own (it is a vertical cantilever) the long wall keeps it all along.
    a.longWall = {{"base", false, -sign * a.longBase.design, 0, loadCase, a.longBase.shear,
                   a.longBase.shearIs},
                  {"corner", true, -sign * a.p * B * B / 12, pull(a.p * B / 2), loadCase, 0, {}}};
    a.shortWall = {{"support", true, -sign * a.p * B * B / 12, pull(a.p * 1.0), loadCase, 0, {}},
                   {"mid-span", true, sign * a.p * B * B / 16, pull(a.p * 1.0), loadCase, 0, {}},
                   {"base", false, -sign * a.shortBase.design, 0, loadCase, a.shortBase.shear,
                    a.shortBase.shearIs}};
  }
  return a;
}

namespace {

// The effective depth of the inner of a face's two directions of bars, both of `dia`: a whole
// outer bar and half the inner one in from the cover; where a face's bars go in two layers
// (`extra`, the depth the second layer adds), the inner direction lies that much further in and
// its own centroid half of it beyond its first layer.
double innerLayerDepth(double t, double dia, double extra) {
  return t - kWallCover - 1.5 * dia - 1.5 * extra;
}

RectangularWallDesign evaluate(const std::string& name, double length,
                               const std::vector<WallAction>& actions, const PermissibleStresses& s,
                               double largestDimension, double t) {
  RectangularWallDesign w;
  w.name = name;
  w.length = length;
  w.thickness = t;
  const DesignConstants c = designConstants(s.sigmaCbc, s.sigmaStLiquidFace, s.modularRatio);
  w.minPerFace = minimumSteelPerFace(t, largestDimension);
  double dia = 12, extra = 0;
  double greatest = 0, greatestTension = 0;
  // Two passes settle the depth for the moments; more follow where the base shear raises the
  // vertical bars, or where the bars chosen sit deeper than the depth taken.
  for (int pass = 0; pass < 10; ++pass) {
    w.depthBar = dia, w.depthLayers = extra;
    w.d = innerLayerDepth(t, dia, extra);
    for (auto& row : w.need)
      for (double& v : row) v = 0;
    for (const auto& a : actions) {
      const int dir = a.horizontal ? 0 : 1;
      if (a.moment == 0) {
        // A pull alone is shared by the two faces.
        for (int face = 0; face < 2; ++face)
          w.need[dir][face] =
              std::max(w.need[dir][face], tensionSteel(a.tension, s.sigmaStLiquidFace) / 2);
      } else {
        const int face = a.moment < 0 ? 0 : 1;
        const double sigma = face == 0 ? s.sigmaStLiquidFace : s.sigmaStAwayFace;
        const double as = bendingSteel(a.moment, sigma, c.j, w.d) + tensionSteel(a.tension, sigma);
        w.need[dir][face] = std::max(w.need[dir][face], as);
      }
      greatest = std::max(greatest, std::abs(a.moment));
      greatestTension = std::max(greatestTension, a.tension);
    }
    const double limit = slabMainSpacingLimit(w.d);
    dia = 0, extra = 0;
    for (int dir = 0; dir < 2; ++dir)
      for (int face = 0; face < 2; ++face) {
        const double shear = dir == 1 ? w.forShear[face] : 0;
        w.bars[dir][face] = wallFaceBars(std::max({w.need[dir][face], w.minPerFace, shear}),
                                         limit, w.barsFit, t);
        dia = std::max(dia, w.bars[dir][face].dia);
        extra = std::max(extra, extraLayerDepth(w.bars[dir][face]));
      }
    // Bars that sit deeper than the depth taken are worked again on their own depth.
    const bool deeper = innerLayerDepth(t, dia, extra) < w.d - 0.05;
    if (pass == 0) continue;
    // The base shear's tau c rises with the pt of the vertical bars on the face in tension there:
    // bars that leave it short are raised to the pt that carries it, where bars that fit give it,
    // before a thicker wall is tried.
    bool raised = false;
    for (const auto& a : actions) {
      if (a.shear <= 0) continue;
      const int face = a.moment <= 0 ? 0 : 1;
      const std::optional<double> pt = steelForShearStress(s.fck, a.shear / w.d * (1 + 1e-9));
      if (!pt) continue;
      const double need = *pt / 100 * 1000 * w.d;
      if (need <= w.bars[1][face].area || need <= w.forShear[face]) continue;
      bool fits = true;
      const SlabBars more = wallFaceBars(need, limit, fits, t);
      if (!fits || !more.gapOk) continue;
      w.forShear[face] = need;
      raised = true;
    }
    if (!raised && !deeper) break;
  }
  w.dRequired = requiredDepth(greatest, c);
  for (const auto& a : actions) {
    const double ratio = combinedTensionRatio(a.tension, a.moment, t, s);
    if (ratio > w.maxRatio) {
      w.maxRatio = ratio;
      w.maxRatioAt = a.where + ", " + a.loadCase;
    }
  }
  w.directStress = directTensionStress(greatestTension, t, w.bars[0][0].area + w.bars[0][1].area,
                                       s.modularRatio);
  for (const auto& a : actions) {
    if (a.shear <= 0) continue;
    RectangularWallDesign::BaseShear v;
    v.loadCase = a.loadCase;
    v.shear = a.shear;
    v.shearIs = a.shearIs;
    v.liquidFace = a.moment <= 0;
    v.stress = a.shear / w.d;
    v.pt = 100 * w.bars[1][v.liquidFace ? 0 : 1].area / (1000 * w.d);
    v.permissible = permissibleShearStress(s.fck, v.pt);
    w.baseShears.push_back(v);
  }
  return w;
}

std::vector<const SlabBars*> allBars(const RectangularWallDesign& w) {
  return {&w.bars[0][0], &w.bars[0][1], &w.bars[1][0], &w.bars[1][1]};
}

const char* const kBarGapRemedy =
    "shorter spans (intermediate walls or buttresses) for less steel: two layers of bars on a "
    "face (IS 456 26.3.2 (c)) are used where the wall holds them, and bars above 25 mm are not "
    "offered here";

const char* const kRicherConcrete =
    "a richer concrete (higher permissible stresses), or shorter spans (intermediate walls or "
    "buttresses)";

const char* const kBaseShearCheck = "shear stress at the base (IS 456 Table 23)";
const char* const kBaseShearRemedy =
    "thicken the wall at the base or haunch it, or shear reinforcement (IS 456 B-5.4): no "
    "vertical bars up to 25 mm that fit on the face in tension there give the pt whose tau c "
    "(Table 23, up to 3 %) carries it";

double baseShearRatio(const RectangularWallDesign& w) {
  double worst = 0;
  for (const auto& v : w.baseShears) worst = std::max(worst, v.stress / v.permissible);
  return worst;
}

}  // namespace

std::vector<WallCheck> rectangularWallChecks(const RectangularWallDesign& w,
                                             const PermissibleStresses& s) {
  return {
      {"bars for every face", w.barsFit ? 0 : 1e9, "shorter spans or a shallower tank"},
      {"clear gap between bars (IS 456 26.3.2)", clearGapRatio(allBars(w)),
       kBarGapRemedy},
      {"effective depth for the greatest moment (IS 456 Annex B)", w.dRequired / w.d,
       kRicherConcrete},
      {"direct tension on the uncracked section (IS 3370-2)", w.directStress / s.sigmaCt,
       kRicherConcrete},
      {"ct / sigma ct + cbt / sigma cbt (IS 3370-2)", w.maxRatio, kRicherConcrete},
      {kBaseShearCheck, baseShearRatio(w), kBaseShearRemedy},
  };
}

RectangularWallDesign designRectangularWall(const std::string& name, double length,
                                            const std::vector<WallAction>& actions,
                                            const PermissibleStresses& s, double H,
                                            double largestDimension) {
  const double trial = std::max(roundUp(30 * H + 50, 10), kLeastWallThickness);
  auto checksAt = [&](double t) {
    return rectangularWallChecks(evaluate(name, length, actions, s, largestDimension, t), s);
  };
  const ThicknessChoice choice = chooseThickness(trial, kMaxThickness, 10, checksAt);
  RectangularWallDesign w = evaluate(name, length, actions, s, largestDimension, choice.adopted);
  if (choice.passes && choice.adopted > trial) {
    // Say so where the shear alone thickens the wall: more steel may do instead.
    const ThicknessChoice others = chooseThickness(trial, kMaxThickness, 10, [&](double t) {
      auto checks = checksAt(t);
      std::erase_if(checks, [](const WallCheck& c) { return c.name == kBaseShearCheck; });
      return checks;
    });
    if (others.passes && others.adopted < choice.adopted) w.withoutShear = others.adopted;
  }
  if (!w.barsFit) wallOutsideTheDesign(name);
  w.trialThickness = trial;
  w.choice = choice;
  w.adequate = choice.passes;
  return w;
}

namespace {

void reportActions(Report& r, const ApproximateActions& a, double L, double B, double H,
                   double unitWeight, const std::string& loadCase, const std::string& what) {
  r.line();
  r.line("  " + what + ":");
  r.value("Height of the cantilever zone h = greater of H/4 and 1 m (at most H)", a.h, 2, "m");
  r.value("Pressure for the horizontal action p = " + fixed(unitWeight, 2) + " x (H - h)", a.p, 2,
          "kN/m2");
  if (a.frame) {
    r.line("  L/B = " + fixed(L / B, 3) + " < 2: the four walls act as a closed frame above h,");
    r.line("  the bottom h as a cantilever.");
    r.value("Fixed-end moment, long wall p L^2 / 12", a.femLong, 3, "kN.m/m");
    r.value("Fixed-end moment, short wall p B^2 / 12", a.femShort, 3, "kN.m/m");
    r.line("  Distribution factors at a corner (stiffness 1/L, 1/B; the frame symmetric about");
    r.line("  both axes): long " + fixed(a.dfLong, 4) + ", short " + fixed(a.dfShort, 4));
    r.value("Balanced corner moment", a.corner, 3, "kN.m/m");
    r.value("Long wall mid-span p L^2 / 8 - corner", a.p * L * L / 8 - a.corner, 3, "kN.m/m");
    r.value("Short wall mid-span p B^2 / 8 - corner", a.p * B * B / 8 - a.corner, 3, "kN.m/m");
    r.value("Cantilever moment at the base w H h^2 / 6", unitWeight * H * a.h * a.h / 6, 3,
            "kN.m/m");
  } else {
    r.line("  L/B = " + fixed(L / B, 3) + " >= 2: the long walls are vertical cantilevers; the");
    r.line("  short walls span between them above h and are cantilevers below it.");
    r.value("Long wall base w H^3 / 6", unitWeight * H * H * H / 6, 3, "kN.m/m");
    r.value("Short wall at the supports p B^2 / 12", a.p * B * B / 12, 3, "kN.m/m");
    r.value("Short wall at mid-span p B^2 / 16", a.p * B * B / 16, 3, "kN.m/m");
    r.value("Short wall base w H h^2 / 6", unitWeight * H * a.h * a.h / 6, 3, "kN.m/m");
    const std::string face = loadCase == kEmpty ? "outer" : "liquid";
    r.value("Long wall at the corner, the short wall's support moment p B^2 / 12 meeting it",
            a.p * B * B / 12, 3, "kN.m/m");
    r.line("  The long wall's horizontal bars on the " + face + " face are designed for it with the");
    r.line("  short wall's pull p B / 2; carrying no horizontal load of its own (a vertical");
    r.line("  cantilever), the long wall keeps that moment all along between its corners, so these");
    r.line("  bars run its whole length above h and lap round each corner with the short wall's");
    r.line("  support bars, a full development length into each wall.");
  }
  r.line("  Vertical moment at the base of a wall as a plate fixed at its base and sides, free at");
  r.line("  its top, M = c w H^3 with c by b/a, the wall's length over H:");
  const std::pair<const char*, const ApproximateActions::Base*> walls[] = {
      {"Long wall", &a.longBase}, {"Short wall", &a.shortBase}};
  for (const auto& [name, b] : walls)
    r.value(std::string(name) + " as a plate (b/a = " +
                fixed((b == &a.longBase ? L : B) / H, 3) + ", c = " +
                fixed(b->plateCoefficient, 5) + ") c w H^3",
            b->plate, 3, "kN.m/m");
  for (const auto& [name, b] : walls) {
    const std::string greater = std::string("the greater of the ") +
                                (b->plate > b->cantilever ? "plate's" : "cantilever's") +
                                " and the " +
                                (b->plate > b->cantilever ? "cantilever's" : "plate's");
    const bool slab = !b->statics && b->slab > b->own;
    r.value(std::string(name) + " vertical moment at the base designed, " + loadCase + " (" +
                (slab ? "the bottom slab's own edge moment at the joint, more than the wall's "
                        "own " + fixed(b->own, 3) + ", " + greater +
                        ": the joint turns and the base takes up to the slab's"
                      : greater) +
                ")",
            b->design, 3, "kN.m/m");
    if (b->statics && b->slab > b->own)
      r.line("    (the bottom slab's own edge moment there, " + withUnit(b->slab, 3, "kN.m/m") +
             ", is greater, but a cantilever's base carries its own load's moment whatever the "
             "joint turns: the slab's edge takes the wall's)");
  }
  for (const auto& [name, b] : walls) {
    const std::string plate =
        "from the plate fixed at its base and sides, free at its top: V = Cv w H^2 with Cv = " +
        fixed(b->shearCoefficient, 5) + " for b/a = " + fixed((b == &a.longBase ? L : B) / H, 3);
    if (b->statics)
      r.value(std::string(name) + " shear at the base, " + loadCase +
                  ", the greater of the vertical cantilever's w H^2 / 2 = " +
                  fixed(b->cantileverShear, 2) + " (the model of its moment) and the plate's " +
                  fixed(b->plateShear, 2) + ", " + plate,
              b->shear, 2, "kN/m");
    else
      r.value(std::string(name) + " shear at the base, " + loadCase + ", " + plate, b->shear, 2,
              "kN/m");
  }
}

void reportWall(Report& r, const RectangularWallDesign& w, const std::vector<WallAction>& actions,
                const PermissibleStresses& s, double largestDimension) {
  r.heading(w.name + ", " + fixed(w.length, 2) + " m long");
  r.value("Trial thickness D = 30 H + 50 (at least " + fixed(kLeastWallThickness, 0) +
              " mm), rounded up to 10 mm",
          w.trialThickness, 0, "mm");
  reportThicknessChoice(r, w.choice);
  if (w.withoutShear > 0)
    r.note("the shear at the base sets this thickness: every other check passes from " +
           withUnit(w.withoutShear, 0, "mm") + ", where no vertical bars up to 25 mm that fit "
           "on the face in tension at the base give the pt whose tau c (Table 23, up to 3 %) "
           "carries it");
  r.value("Thickness adopted D", w.thickness, 0, "mm");
  // The two directions cross on each face: the inner one's centre lies a whole outer bar and half
  // its own in from the cover.
  r.line("  The two directions of bars cross on each face: the inner layer's centre lies a whole "
         "outer bar and half its own in from the cover; bars of one size, " +
         fixed(w.depthBar, 0) + " mm: d = D - cover - 1.5 x bar" +
         (w.depthLayers > 0 ? " - 1.5 x " + fixed(w.depthLayers, 1) + " (the second layers)"
                            : std::string()) +
         " = " + fixed(w.thickness, 0) + " - " + fixed(kWallCover, 0) + " - " +
         fixed(1.5 * w.depthBar, 1) +
         (w.depthLayers > 0 ? " - " + fixed(1.5 * w.depthLayers, 1) : std::string()));
  r.value("Effective depth d (inner layer)", w.d, w.d == std::round(w.d) ? 0 : 1, "mm");
  r.line(
      "  Moments +: face away from the liquid in tension, -: liquid face. As = M / (sigma st j d)");
  r.line("  + T / sigma st on the face in tension (no relief of the moment by the pull: both");
  r.line("  faces are reinforced).");
  r.line("  Case                        Where      Steel       M kN.m/m   T kN/m   Ratio");
  for (const auto& a : actions) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "  %-26s  %-9s  %-10s  %9s  %7s  %6s", a.loadCase.c_str(),
                  a.where.c_str(), a.horizontal ? "horizontal" : "vertical",
                  fixed(a.moment, 3).c_str(), fixed(a.tension, 2).c_str(),
                  fixed(combinedTensionRatio(a.tension, a.moment, w.thickness, s), 3).c_str());
    r.line(buf);
  }
  r.value("Least steel each face", w.minPerFace, 0, "mm2/m");
  const char* dirs[2] = {"Horizontal", "Vertical"};
  const char* faces[2] = {"liquid face", "outer face"};
  for (int dir = 0; dir < 2; ++dir)
    for (int face = 0; face < 2; ++face)
      r.line("  " + std::string(dirs[dir]) + ", " + faces[face] + ": required " +
             withUnit(w.need[dir][face], 0, "mm2/m") +
             (dir == 1 && w.forShear[face] > std::max(w.need[dir][face], w.minPerFace)
                  ? ", raised for the shear at the base to " +
                        withUnit(w.forShear[face], 0, "mm2/m") + " (pt " +
                        fixed(w.forShear[face] / (10 * w.d), 3) +
                        " %, whose tau c of Table 23 carries it; these bars run at least d above "
                        "the base and are anchored into the base slab)"
                  : std::string()) +
             ", provided " + w.bars[dir][face].text());
  r.check("IS 456 Annex B", "effective depth for the greatest moment d >= sqrt(M / (Q b))", w.d,
          ">=", w.dRequired, 0, "mm", "thicken the wall");
  r.check("IS 3370-2", "direct tension on the uncracked section T / (1000 D + (m - 1) As)",
          w.directStress, "<=", s.sigmaCt, 3, "N/mm2", "thicken the wall or use a richer concrete");
  r.check("IS 3370-2", "ct / sigma ct + cbt / sigma cbt (" + w.maxRatioAt + ")", w.maxRatio,
          "<=", 1.0, 3, "", "thicken the wall or use a richer concrete");
  reportLeastSteelAndSpacing(r, w.minPerFace, w.thickness, largestDimension,
                             {&w.bars[0][0], &w.bars[0][1], &w.bars[1][0], &w.bars[1][1]},
                             slabMainSpacingLimit(w.d));
  reportClearGap(r, allBars(w),
                 kBarGapRemedy);
  for (const auto& v : w.baseShears)
    r.check("IS 456 Table 23",
            "shear stress at the base V / (b d), " + v.loadCase + ", V = " +
                withUnit(v.shear, 2, "kN/m") + " (" + v.shearIs + "), tau c with pt = " +
                fixed(v.pt, 3) + " % of the " + (v.liquidFace ? "liquid" : "outer") +
                " face's vertical bars, in tension there",
            v.stress, "<=", v.permissible, 3, "N/mm2", kBaseShearRemedy);
}

}  // namespace

namespace {

void designWalls(const Walls& walls, bool underground, const WallsOnSlab& onSlab, Report& r,
                 double* wallThickness) {
  const TankPlan plan = tankPlan(walls);
  r.heading("Plan of the tank from the wall rows");
  r.line("  Long wall: " + rowName(*plan.longWall) + ", L = " + withUnit(plan.L, 2, "m"));
  r.line("  Short wall: " + rowName(*plan.shortWall) + ", B = " + withUnit(plan.B, 2, "m"));
  if (walls.rows.size() == 1) r.note("one wall row: the tank is taken as square");
  if (walls.rows.size() > 2)
    r.note("the longest and the shortest wall rows make the plan (the spans of the method); "
           "the other rows' walls, whose lengths lie between, are covered by the long and short "
           "walls designed below, which take the greatest height and density of all the rows");
  r.value("Height of the walls H (the greatest of all the rows, " + rowName(*plan.tallest) +
              "; liquid up to the top)",
          plan.H, 2, "m");
  r.value("Density of the liquid w (the greatest of all the rows, " + rowName(*plan.heaviest) +
              ")",
          plan.density, 2, "kN/m3");
  bool differ = false;
  for (const auto& row : walls.rows)
    differ = differ || row.height != plan.H || row.density != plan.density;
  if (differ)
    r.note("the rows differ in height or density: every wall is designed for the greatest of "
           "each, H = " + withUnit(plan.H, 2, "m") + " and w = " +
           withUnit(plan.density, 2, "kN/m3"));
  r.assume("spans L and B are the wall lengths given; moments per metre of wall");

  // The slab's own edge moments meet the walls' bases in the slab's own load case.
  const SlabOwnEdges& slab = onSlab.slab;
  const ApproximateActions full =
      approximateActions(plan.L, plan.B, plan.H, plan.density, kFull, false,
                         slab.full ? slab.underLong : 0, slab.full ? slab.underShort : 0);
  r.assume("the plate's coefficient c from a finite-difference solution of the thin plate "
           "(nu = " + fixed(kWallPlatePoisson, 1) + ", extrapolated from two grids), which "
           "gives IS 3370-4's 0.035 and 0.086 for a fixed base and free top at b/a = 1 "
           "and 2; from b/a = " + fixed(kWallPlateLongRatio, 0) + " the cantilever's 1/6, "
           "below b/a = " + fixed(kWallPlateShortRatio, 2) + " the coefficient there; the "
           "vertical steel at the base is designed for the greater of the plate's and the "
           "method's moment, and of the bottom slab's own edge moment that meets it at the "
           "joint (except at a cantilever's base, whose moment statics fixes); the shear at "
           "each wall's base V = Cv w H^2, the greatest along it, from the same solutions (each "
           "vertical strip's load less what its horizontal bending carries to the sides): at "
           "the middle up to b/a of about 4, beyond it about 1.9 H from each side; at most 2.4 % "
           "above the cantilever's 1/2 (b/a about 4), 1.25 % for long walls; from b/a = " + fixed(kWallPlateLongRatio, 0) +
           " the coefficient there, below b/a = " + fixed(kWallPlateShortRatio, 2) +
           " the coefficient there");
  reportActions(r, full, plan.L, plan.B, plan.H, plan.density, kFull,
                "Tank full (no earth outside, as when tested before backfilling)");
  std::vector<WallAction> longActions = full.longWall, shortActions = full.shortWall;
  if (underground) {
    const double ke = kActivePressureCoefficient * kSoilDensity;
    r.line();
    r.assume("soil outside, dry, up to the top of the wall: density " + fixed(kSoilDensity, 0) +
             " kN/m3, angle of friction " + fixed(kSoilFrictionAngle, 0) +
             " degrees, Rankine Ka = (1 - sin phi) / (1 + sin phi) = " +
             fixed(kActivePressureCoefficient, 3) + " (no form gives the soil)");
    const ApproximateActions empty =
        approximateActions(plan.L, plan.B, plan.H, ke, kEmpty, true,
                           slab.full ? 0 : slab.underLong, slab.full ? 0 : slab.underShort);
    reportActions(r, empty, plan.L, plan.B, plan.H, ke, kEmpty,
                  "Tank empty, earth pressure Ka gamma = " + fixed(ke, 2) +
                      " kN/m3 outside "
                      "(moments on the opposite faces; the walls' compression not counted)");
    longActions.insert(longActions.end(), empty.longWall.begin(), empty.longWall.end());
    shortActions.insert(shortActions.end(), empty.shortWall.begin(), empty.shortWall.end());
  }
  const double largest = std::max({plan.L, plan.B, plan.H});
  const auto lw =
      designRectangularWall("Long wall", plan.L, longActions, walls.stresses, plan.H, largest);
  reportWall(r, lw, longActions, walls.stresses, largest);
  const auto sw =
      designRectangularWall("Short wall", plan.B, shortActions, walls.stresses, plan.H, largest);
  reportWall(r, sw, shortActions, walls.stresses, largest);
  notCheckedCrackWidth(r);
  if (wallThickness) *wallThickness = std::max(lw.thickness, sw.thickness);
}

}  // namespace

WallsOnSlab wallsOnBottomSlab(const Walls& walls, bool underground, const Slabs& bottom) {
  const TankPlan plan = tankPlan(walls);
  WallsOnSlab on;
  on.liquidHeight = plan.H;
  on.liquidDensity = plan.density;
  on.planLong = plan.L;
  on.planShort = plan.B;
  on.slab = slabOwnEdgeMoments(
      bottom, underground ? BottomSlabKind::OnGround : BottomSlabKind::OnSupports, plan.L, plan.B);
  auto add = [&](const char* wall, double length, const ApproximateActions::Base& b, bool full,
                 double pull) {
    WallOnSlab w;
    w.wall = wall;
    w.length = length;
    w.full = full;
    w.moment = b.own;
    w.pull = pull;
    w.momentIs = b.plate > b.cantilever
                     ? "the plate's, c = " + fixed(b.plateCoefficient, 5) +
                           ", greater than the approximate method's " + fixed(b.cantilever, 3)
                     : "the approximate method's cantilever, greater than the plate's " +
                           fixed(b.plate, 3);
    if (pull > 0)
      w.pullIs = "w H^2 / 2, the whole pressure on a metre of wall taken by its base, on the "
                 "safe side";
    on.bases.push_back(w);
  };
  const ApproximateActions full =
      approximateActions(plan.L, plan.B, plan.H, plan.density, kFull, false);
  const double pull = plan.density * plan.H * plan.H / 2;
  add("the long wall", plan.L, full.longBase, true, pull);
  add("the short wall", plan.B, full.shortBase, true, pull);
  if (underground) {
    const double ke = kActivePressureCoefficient * kSoilDensity;
    const ApproximateActions empty = approximateActions(plan.L, plan.B, plan.H, ke, kEmpty, true);
    add("the long wall", plan.L, empty.longBase, false, 0);
    add("the short wall", plan.B, empty.shortBase, false, 0);
  }
  return on;
}

analysis::RunEnd runRectangularTank(bool underground, const std::string& folder) {
  TankRun run;
  run.report = underground ? "UGtank.DOC" : "OHTank.DOC";
  run.title = underground ? "DESIGN OF A RECTANGULAR UNDERGROUND WATER TANK"
                          : "DESIGN OF A RECTANGULAR OVERHEAD WATER TANK";
  run.footing = underground;
  run.bottomSlab = underground ? BottomSlabKind::OnGround : BottomSlabKind::OnSupports;
  run.onBottomSlab = [underground](const Walls& walls, const Slabs& bottom) {
    return wallsOnBottomSlab(walls, underground, bottom);
  };
  auto thickness = std::make_shared<double>(0);
  run.walls = [underground, thickness](const Walls& walls, const WallsOnSlab& onSlab, Report& r) {
    designWalls(walls, underground, onSlab, r, thickness.get());
  };
  run.stripFooting = [thickness](const Walls& walls, const StripFootingInput& f,
                                 const std::optional<Slabs>& cover, const WallsOnSlab& onSlab,
                                 Report& r) {
    reportStripFooting(r, f, walls, cover, *thickness, onSlab);
  };
  return runTank(run, folder);
}

}  // namespace kvt::design::tanks
