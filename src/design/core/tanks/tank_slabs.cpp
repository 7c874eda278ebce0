#include "design/core/tanks/tank_slabs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analysis/run_end.h"
#include "design/core/slabs/circular.h"
#include "design/core/slabs/edge_moment_plate.h"
#include "design/core/slabs/panel.h"
#include "design/core/slabs/table26.h"
#include "design/core/tanks/working_stress.h"
#include "runtime/numbers.h"

namespace kvt::design::tanks {

namespace {

constexpr double kLeastBaseSlab = 200;  // mm
// The bars the working-stress checks may give a bottom slab, and the panel design's largest,
// which its effective depths take.
const std::vector<double> kBottomSlabBars = {8, 10, 12, 16, 20};
constexpr double kPanelBar = 12;  // mm

// A row's panel; under a round wall (`roundSpan` > 0, m, the round slab's span) the square of
// that side, which circumscribes the round slab, whatever the panel typed.
SlabPanelInput panelInput(const SlabRow& row, int index, const Slabs& s, double least,
                          double roundSpan = 0) {
  SlabPanelInput in;
  in.member = index;
  in.lx = roundSpan > 0 ? roundSpan : row.shorter;
  in.ly = roundSpan > 0 ? roundSpan : row.longer;
  in.load = row.load;
  in.condition = row.condition;
  in.thickness = row.thickness > 0 ? std::max(row.thickness, least) : 0;
  in.fck = s.fck;
  in.fy = s.fy;
  // The underside of a cover slab and both faces of a bottom slab see the liquid or its vapour.
  in.exposure = Exposure::Moderate;
  in.minThickness = std::max(least, in.minThickness);
  return in;
}

void echo(Report& r, const Slabs& s, const std::string& file) {
  r.value("Concrete fck", s.fck, 0, "N/mm2");
  r.value("Steel fy", s.fy, 0, "N/mm2");
  r.assume("each row of " + file +
           " is a panel designed by limit state (IS 456 Annex D), the "
           "load as given, factored; clear cover for moderate exposure (IS 456 Table 16)");
}

std::string rowName(const SlabRow& row) {
  return "row " + runtime::CStr(row.member) + " (line " + std::to_string(row.line) + ")";
}

// The bottom slab of a round tank: the round plate under the wall, its edge on the wall's centre
// line, under the service load over the whole plate (Timoshenko's closed forms, nu = 0.2). A
// uniform moment M0 along the edge of a round plate bends it by M0 everywhere, so the plate
// simply supported with M0 at its edge has (3 + nu) q a^2 / 16 - M0 at its centre, radially and
// round alike, the greatest sagging anywhere. Its own edge moment, the edge held fixed, is
// q a^2 / 8 where the condition typed holds an edge of the panel continuous (a round slab has
// one edge all round), else none. The shear at radius r carries the load inside it, q r / 2,
// wherever the edge stands: at d in from the wall's inner face r = `inner` - d.
struct RoundPlate {
  double a = 0;                       // m, to the wall's centre line
  double inner = 0;                   // m, to the wall's inner face
  bool clamped = false;
  double simpleCentre = 0;            // kN.m/m, simply supported
  double ownEdge = 0, ownCentre = 0;  // kN.m/m, its edge held as the condition typed says
};

// `span`: the plate's diameter to the wall's centre line; `diameter`: the wall's inner diameter.
RoundPlate roundPlate(const SlabPanelDesign& d, double load, double span, double diameter) {
  RoundPlate p;
  p.a = span / 2;
  p.inner = diameter / 2;
  p.clamped = d.mxNeg > 0 || d.myNeg > 0;
  const double q = load / 1.5;
  const PlateMoments simple = circularPlateMoments(q, p.a, false, kSlabPoisson);
  const PlateMoments held = circularPlateMoments(q, p.a, true, kSlabPoisson);
  p.simpleCentre = simple.centreRadial;
  p.ownEdge = p.clamped ? -held.edgeRadial : 0;
  p.ownCentre = p.clamped ? held.centreRadial : simple.centreRadial;
  return p;
}

// The working-stress checks of a bottom slab panel at service load (factored / 1.5), with the
// walls on its edges: each section's uncracked tension (IS 3370-2) and the steel for sigma st
// and the least of the surface zones, raised where the limit-state bars fall short. Each way of
// the panel (the short-span bars end at the long edges, the long-span bars at the short ones):
// the edge in the face the slab hogs in, its span face at mid-span, and its hogging face across
// the span, which holds at least the least steel and, where the joints' moments make the span
// hog, the rest of it; and, for the walls' other load case (the full tank over a slab on the
// ground), their moment across the whole span. Then the shear at the long edges with the bars
// placed there.
//
// At a monolithic joint the wall's base and the slab's edge carry one moment, which lies between
// the wall's with its base held fixed and the slab's own with its edge held fixed (the stiffer
// member holds the joint nearer its own): the edge is designed for the greater, and the span for
// the plate simply supported with the smaller at each edge, taken whole along it.
class LiquidChecks {
 public:
  // `round`: the slab of a round tank, the round plate under its wall (nullptr: a panel).
  LiquidChecks(Report* r, const SlabPanelDesign& d, const PermissibleStresses& s,
               double largest, double load, double fck, const RoundPlate* round = nullptr)
      : r_(r), s_(s), c_(designConstants(s.sigmaCbc, s.sigmaStLiquidFace, s.modularRatio)),
        D_(d.D), least_(minimumSteelPerFace(d.D, largest)), d_(d), load_(load), fck_(fck),
        round_(round) {}

  // Returns whether every section stays uncracked and the shear at the long edges holds.
  bool run(BottomSlabKind kind, const std::vector<const WallOnSlab*>& onLongEdges,
           const std::vector<const WallOnSlab*>& onShortEdges) {
    if (r_) {
      r_->line("  Liquid-retaining checks by working stress (IS 3370), service moment = factored "
               "/ 1.5, the walls' base moments and pulls at the edges:");
      r_->value("Least steel each face, " + fixed(minimumSteelPercent(largest()), 2) +
                    " % of the surface zone " + fixed(surfaceZone(D_), 0) + " mm",
                least_, 0, "mm2/m");
    }
    SlabLayer shortSpan = d_.shortBottom, shortEdge = d_.shortTop;
    SlabLayer longSpan = d_.longBottom, longEdge = d_.longTop;
    // A round slab's mesh: its outer and inner layers, each way across the whole slab.
    Way ways[] = {{round_ ? "outer layer" : "short span", round_ ? "edge" : "long edges",
                   &shortSpan, &shortEdge, d_.shortBottom.d, onLongEdges, {}, 0, 0},
                  {round_ ? "inner layer" : "long span", round_ ? "edge" : "short edges",
                   &longSpan, &longEdge, d_.longBottom.d, onShortEdges, {}, 0, 0}};
    const bool slabFull = kind != BottomSlabKind::OnGround;
    for (Way& w : ways) w.joint = jointAt(w, slabFull);
    spanMoments(ways);
    for (Way& w : ways) {
      ownCase(w, slabFull, kind);
      bool other = false;
      for (const WallOnSlab* on : w.walls) other = other || on->full != slabFull;
      if (other) otherCase(w, !slabFull, kind);
    }
    shear(shortEdge, shortSpan, ways[0].joint.atEdge > 0);
    return uncracked_ && shearHolds_;
  }

 private:
  // The moment of the joints along one pair of edges in the slab's own load case: the least and
  // the greatest of the walls' base moments there, the slab's own, and what the span and the
  // edge are designed for.
  struct Joint {
    const WallOnSlab* least = nullptr;
    const WallOnSlab* most = nullptr;
    double own = 0;
    double inSpan = 0;   // the smaller of the least wall's and the slab's own
    double atEdge = 0;   // the greater of the greatest wall's and the slab's own
  };
  struct Way {
    const char* name;
    const char* edges;
    SlabLayer* span;
    SlabLayer* edge;
    double d;  // mm
    std::vector<const WallOnSlab*> walls;
    Joint joint;
    double plateSpan = 0;    // kN.m/m, the greatest sagging moment with `inSpan` at the edges
    double jointCentre = 0;  // kN.m/m, the centre's moment with `atEdge` at the edges (- hogging)
  };

  Report* r_;
  const PermissibleStresses& s_;
  DesignConstants c_;
  double D_, least_;
  const SlabPanelDesign& d_;
  double load_, fck_;
  const RoundPlate* round_;
  bool uncracked_ = true, shearHolds_ = true;

  const char* spanWord() const { return round_ ? "centre" : "mid-span"; }

  double largest() const { return std::max(d_.lx, d_.ly); }

  static double service(const SlabLayer& l) { return l.present ? l.moment / 1.5 : 0; }

  Joint jointAt(const Way& w, bool full) const {
    Joint j;
    j.own = round_ ? round_->ownEdge : service(*w.edge);
    for (const WallOnSlab* on : w.walls) {
      if (on->full != full) continue;
      if (!j.least || on->moment < j.least->moment) j.least = on;
      if (!j.most || on->moment > j.most->moment) j.most = on;
    }
    j.inSpan = j.least ? std::min(j.least->moment, j.own) : j.own;
    j.atEdge = j.most ? std::max(j.most->moment, j.own) : j.own;
    return j;
  }

  // The span's moments from the joints: a two-way panel as the plate simply supported on its
  // four edges under w / 1.5 with the joints' moments along them; a one-way panel as the strip
  // over Lx with its long edges' (the short edges' cross the long span whole).
  void spanMoments(Way (&ways)[2]) {
    const double q = load_ / 1.5, strip = q * d_.lx * d_.lx / 8;
    Way &across = ways[0], &along = ways[1];
    if (round_) {
      // One edge all round: both layers take the one joint's moments.
      across.plateSpan = along.plateSpan = round_->simpleCentre - across.joint.inSpan;
      across.jointCentre = along.jointCentre = round_->simpleCentre - across.joint.atEdge;
    } else if (d_.oneWay) {
      across.plateSpan = strip - across.joint.inSpan;
      across.jointCentre = strip - across.joint.atEdge;
      along.plateSpan = 0;
      along.jointCentre = -along.joint.atEdge;
    } else {
      const PlateBending span =
          plateSpanMoments(d_.lx, d_.ly, q, across.joint.inSpan, along.joint.inSpan, kSlabPoisson)
              .greatest;
      const PlateBending centre = edgeMomentPlate(d_.lx, d_.ly, q, across.joint.atEdge,
                                                  along.joint.atEdge, kSlabPoisson, d_.lx / 2,
                                                  d_.ly / 2);
      across.plateSpan = span.mx, along.plateSpan = span.my;
      across.jointCentre = centre.mx, along.jointCentre = centre.my;
    }
    if (!r_) return;
    Report& r = *r_;
    r.line("  The joints (the support under a wall taken to give the joint no moment):");
    for (const Way& w : ways) {
      if (round_ && &w != &ways[0]) break;  // one edge all round
      const Joint& j = w.joint;
      std::string walls = "no wall";
      if (j.least)
        walls = j.least == j.most ? j.least->wall + "'s base " + fixed(j.least->moment, 2)
                                  : "the walls' bases " + fixed(j.least->moment, 2) + " (" +
                                        j.least->wall + ") to " + fixed(j.most->moment, 2) +
                                        " (" + j.most->wall + ")";
      const std::string own =
          !round_ ? "the slab's own (by the condition typed) "
          : round_->clamped
              ? "the slab's own, the round plate's with its edge held fixed (the condition typed "
                "holds edges continuous) q a2 / 8 = " + fixed(q, 2) + " x " + fixed(round_->a, 3) +
                    "^2 / 8 = "
              : "the slab's own (the condition typed holds no edge continuous: its edge simply "
                "supported) ";
      r.line("    " + std::string(w.edges) + ": " + walls + ", " + own + fixed(j.own, 2) +
             " kN.m/m: the edge designed for " + fixed(j.atEdge, 2) + ", the " +
             (round_ ? "centre" : "span") + " taking " + fixed(j.inSpan, 2) + " at it");
    }
    if (round_)
      r.line("    the slab as the round plate spanning " + withUnit(2 * round_->a, 3, "m") +
             " to the wall's centre line (a = " + withUnit(round_->a, 3, "m") +
             "), simply supported there, nu = " + fixed(kSlabPoisson, 1) + ", under w / 1.5 "
             "= " + withUnit(q, 2, "kN/m2") + ": at its centre Mr = Mt = (3 + nu) q a2 / 16 = " +
             withUnit(round_->simpleCentre, 2, "kN.m/m") + ", the greatest sagging anywhere; a "
             "uniform edge moment M0 bends the round plate by M0 everywhere, so with the edge's " +
             fixed(across.joint.inSpan, 2) + " taken whole " +
             withUnit(across.plateSpan, 2, "kN.m/m") + "; with the edge's design moment " +
             fixed(across.joint.atEdge, 2) + ", at the centre " + fixed(across.jointCentre, 2) +
             " (a negative one hogs); each layer of the mesh, both ways, takes them");
    else if (d_.oneWay)
      r.line("    the span as a strip over Lx: w Lx2 / 8 = " + withUnit(strip, 2, "kN.m/m") +
             " at service less the long edges' moment; the short edges' moment crosses the "
             "long span whole");
    else
      r.line("    the span as the plate simply supported on its four edges (Levy's series, nu = " +
             fixed(kSlabPoisson, 1) + ") under w / 1.5 = " + withUnit(q, 2, "kN/m2") +
             " with those moments taken whole along its edges: Mx " + withUnit(across.plateSpan, 2,
             "kN.m/m") + ", My " + withUnit(along.plateSpan, 2, "kN.m/m") +
             " at the greatest; with the edges' design moments, at the centre Mx " +
             fixed(across.jointCentre, 2) + ", My " + fixed(along.jointCentre, 2) +
             " (a negative one hogs)");
  }

  // The slab's own load case: its edge, its span face at mid-span and its hogging face across
  // the span.
  void ownCase(Way& w, bool full, BottomSlabKind kind) {
    const char* state = full ? "tank full" : "tank empty, earth outside";
    const Joint& j = w.joint;
    const double pull = pullOf(w, full);
    // The slab hogs at its edges in the top face under a load pushing down, in the bottom face
    // under the soil's; the wall's moment is in the top face with the tank full.
    const bool hogTop = kind != BottomSlabKind::OnGround;
    const std::string hog = hogTop ? "top" : "bottom", span = hogTop ? "bottom" : "top";
    const std::string at = round_ ? "the edge" : w.edges;
    const std::string wallText = j.most ? j.most->wall + "'s base " + fixed(j.most->moment, 2) : "";
    const std::string why = j.own > 0 && j.most ? "the greater of the slab's own " +
                                                      fixed(j.own, 2) + " and " + wallText
                            : j.own > 0         ? "the slab's own"
                                                : wallText;
    section(std::string(w.name) + ", " + w.edges + " (" + hog + " face), " + state, j.atEdge, pull,
            w.d, why, w.edge->present ? w.edge : nullptr,
            "bars at " + std::string(round_ ? "" : "the ") + at + " in the " + hog + " face");
    const double own = round_ ? round_->ownCentre : service(*w.span);
    const double m = std::max(own, w.plateSpan);
    const std::string model = round_ ? "round plate's" : d_.oneWay ? "strip's" : "plate's";
    section(std::string(w.name) + ", " + spanWord() + " (" + span + " face), " + state, m, pull,
            w.d,
            w.plateSpan > own ? "the " + model + ", more than the slab's own " + fixed(own, 2)
                              : "the slab's own, not less than the " + model + " " +
                                    fixed(std::max(0.0, w.plateSpan), 2),
            w.span, "");
    const double beyond = std::max(0.0, -w.jointCentre);
    section(std::string(w.name) + ", " + spanWord() + " (" + hog + " face), " + state, beyond, pull,
            w.d,
            beyond == 0 ? "no moment: the least steel"
                        : round_ ? "the plate hogging under the edge's design moment"
                                 : "the span hogging under the edges' design moments",
            nullptr,
            "bars across the whole " + std::string(round_ ? "slab" : "span") + " in the " + hog +
                " face");
  }

  // The walls' other load case (the full tank over a slab on the ground): their base moments,
  // equal at both ends of the span, cross it whole.
  void otherCase(Way& w, bool full, BottomSlabKind kind) {
    const char* state = full ? "tank full" : "tank empty, earth outside";
    const WallOnSlab* most = nullptr;
    for (const WallOnSlab* on : w.walls)
      if (on->full == full && (!most || on->moment > most->moment)) most = on;
    const std::string span = kind != BottomSlabKind::OnGround ? "bottom" : "top";
    section(std::string(w.name) + ", edges and mid-span (" + span + " face), " + state,
            most ? most->moment : 0, pullOf(w, full), w.d,
            most ? most->wall + "'s base " + fixed(most->moment, 2) + ", across the whole span"
                 : "",
            w.span, "");
  }

  static double pullOf(const Way& w, bool full) {
    double pull = 0;
    for (const WallOnSlab* on : w.walls)
      if (on->full == full) pull = std::max(pull, on->pull);
    return pull;
  }

  // The limit-state shear at the long edges with the bars placed there: at d from the support,
  // whose reaction compresses the slab's end (IS 456 22.6.2.1), tau c of the tension steel
  // there; where the edge has no moment its span bars, which all run into the support. Where
  // those bars leave tau c short they are raised there to the pt whose tau c carries the shear,
  // before any thicker slab is tried; only a shear no bars that fit can carry fails.
  struct EdgeShear {
    double d = 0, vu = 0, tauV = 0, pt = 0, tc = 0;  // mm, kN/m, N/mm2, %, N/mm2
  };
  EdgeShear edgeShear(const SlabBars& bars, double layerD) const {
    EdgeShear v;
    v.d = layerD - std::max(0.0, (bars.dia - kPanelBar) / 2);
    // A round plate's shear at radius r carries the load inside it: w r / 2.
    v.vu = std::max(0.0, round_ ? load_ * (round_->inner - v.d / 1000) / 2
                                : d_.vu - load_ * v.d / 1000);
    v.tauV = v.vu * 1000 / (1000 * v.d);
    v.pt = 100 * bars.area / (1000 * v.d);
    v.tc = tauC(fck_, v.pt);
    return v;
  }

  void shear(SlabLayer& edge, SlabLayer& span, bool hogs) {
    SlabLayer& tension = hogs ? edge : span;
    const double k = slabShearFactor(D_), tcMax = tauCMax(fck_);
    auto holds = [&](const EdgeShear& v) { return holdsAsPrinted(v.tauV, "<=", k * v.tc, 3); };
    const SlabBars placed = tension.bars;
    const EdgeShear first = edgeShear(placed, tension.d);
    EdgeShear v = first;
    bool raised = false;
    if (!holds(v) && holdsAsPrinted(v.tauV, "<=", 0.5 * tcMax, 3)) {
      // Larger bars sit deeper: the depth, and so the shear, follow them.
      SlabBars bars = placed;
      for (int pass = 0; pass < 3 && !holds(v); ++pass) {
        const auto raised = slabBarsForShear(v.tauV, k, fck_, v.d, bars,
                                             slabMainSpacingLimit(v.d), kBottomSlabBars, 0);
        if (!raised) break;
        bars = raised->bars;
        v = edgeShear(bars, tension.d);
      }
      if (holds(v)) tension.bars = bars, raised = true;
      else v = first;
    }
    shearHolds_ = holds(v) && holdsAsPrinted(v.tauV, "<=", 0.5 * tcMax, 3);
    if (!r_) return;
    Report& r = *r_;
    const std::string where = round_ ? "edge" : "long edges";
    const char* barFace = &tension == &edge ? edgeFace(d_) : spanFace(d_);
    r.line("  Shear at the " + where + " by limit state (IS 456 40.2), at d from the support "
           "(22.6.2.1: its reaction compresses the slab's end), with the " + barFace +
           " bars finally placed there, " + tension.bars.text() + ":");
    if (raised)
      r.line("    the bars placed for the moments, " + placed.text() + ", leave k tau c = " +
             withUnit(k * first.tc, 3, "N/mm2") + " (pt " + fixed(first.pt, 3) + " %) below tau "
             "v = " + withUnit(first.tauV, 3, "N/mm2") + ": raised for the shear to " +
             tension.bars.text() + " at the " + where + " in the " + barFace + " face (tau c of "
             "Table 19 rises with pt), in place of those, before a thicker slab");
    const double face = round_ ? load_ * round_->inner / 2 : d_.vu;
    if (round_)
      r.value("    Vu = w (r - d) / 2 = " + fixed(load_, 2) + " x (" + fixed(round_->inner, 3) +
                  " - " + fixed(v.d / 1000, 3) + ") / 2, the load inside the circle d in from "
                  "the wall's inner face, r = D / 2 (w r / 2 = " + fixed(face, 2) +
                  " at the face)",
              v.vu, 2, "kN/m");
    else
      r.value("    Vu = " + fixed(face, 2) + " - w d = " + fixed(face, 2) + " - " +
                  fixed(load_, 2) + " x " + fixed(v.d / 1000, 3),
              v.vu, 2, "kN/m");
    r.value("    tau v = Vu / (b d), d = " + fixed(v.d, 0) + " mm", v.tauV, 3, "N/mm2");
    r.value("    pt = 100 As / (b d)", v.pt, 3, "%");
    r.line("    tau c (Table 19) = " + withUnit(v.tc, 3, "N/mm2") + "; k = " + fixed(k, 2) +
           " (40.2.1.1, D = " + fixed(D_, 0) + " mm); the walls' pull is not taken off it "
           "(IS 456 40.2 gives no reduction for tension)");
    const char* const remedy =
        "increase the slab thickness (no bars up to 20 mm that keep their clear gap give the pt "
        "that carries it)";
    r.check("40.2.1.1", "tau v <= k tau c, with the bars placed", v.tauV, "<=", k * v.tc, 3,
            "N/mm2", remedy);
    r.check("40.2.3.1", "tau v <= 0.5 tau c,max", v.tauV, "<=", 0.5 * tcMax, 3, "N/mm2",
            "increase the slab thickness");
  }

  void section(const std::string& name, double m, double t, double d, const std::string& why,
               SlabLayer* bars, const std::string& own) {
    const double cbt = bendingTensionStress(m, D_);
    const double ratio = combinedTensionRatio(t, m, D_, s_);
    // Read as the check's row prints it, so the thickness search and the report agree.
    uncracked_ = uncracked_ && (t > 0 ? holdsAsPrinted(ratio, "<=", 1.0, 3)
                                      : holdsAsPrinted(cbt, "<=", s_.sigmaCbt, 3));
    if (!r_) return;
    Report& r = *r_;
    const char* const thicker = "thicken the slab or use a richer concrete";
    r.line("    " + name + ": M = " + withUnit(m, 2, "kN.m/m") + (why.empty() ? "" : " (" + why +
           ")") + ", T = " + withUnit(t, 2, "kN/m") + ", d = " + withUnit(d, 0, "mm"));
    if (t > 0)
      r.check("IS 3370-2", "ct / sigma ct + cbt / sigma cbt, " + name, ratio, "<=", 1.0, 3, "",
              thicker);
    else
      r.check("IS 3370-2", "bending tension M / Z, " + name, cbt, "<=", s_.sigmaCbt, 3, "N/mm2",
              thicker);
    // A pull alone is shared by the two faces; with a moment the face in tension takes it all.
    const double sigma = s_.sigmaStLiquidFace;
    auto needAt = [&](double depth) {
      return std::max(m > 0 ? bendingSteel(m, sigma, c_.j, depth) + tensionSteel(t, sigma)
                            : tensionSteel(t, sigma) / 2,
                      least_);
    };
    double need = needAt(d);
    const std::string sigmaText = "sigma st " + fixed(sigma, 0) + " N/mm2";
    if (bars && holdsAsPrinted(bars->bars.area, ">=", need, 0)) {
      r.check("IS 3370-2", "steel for " + sigmaText + " and the least, " + name, bars->bars.area,
              ">=", need, 0, "mm2/m", "use closer bars");
      return;
    }
    if (bars)
      r.line("      the bars " + bars->bars.text() + " are less than the " +
             withUnit(need, 0, "mm2/m") + " for " + sigmaText + " and the least steel:");
    else
      r.line("      " + own + ", for " + sigmaText + " and the least steel:");
    SlabBars more;
    // The depth the steel is worked on: the depths take the panel's largest bar, and a larger one
    // sits its extra half deeper in, worked again until the bars chosen sit no deeper.
    double at = d;
    try {
      more = chooseSlabBars(need, slabMainSpacingLimit(d), kBottomSlabBars);
      for (int pass = 0; pass < 4; ++pass) {
        const double placed = d - std::max(0.0, (more.dia - kPanelBar) / 2);
        if (placed >= at - 0.05) break;
        at = placed;
        need = needAt(at);
        more = chooseSlabBars(need, slabMainSpacingLimit(at), kBottomSlabBars);
      }
    } catch (const NoBarFits& e) {
      r.verdict("IS 3370-2", "steel provided, " + name + ": " + e.what(), false,
                "thicken the slab");
      return;
    }
    r.line(std::string("      provide ") + (bars ? "instead " : "") + more.text() +
           (at < d ? " (d " + withUnit(at, 0, "mm") + " with them)" : ""));
    if (!more.gapOk) checkClearGap(r, more, "a thicker slab or beams under it (less steel)");
    r.check("IS 3370-2", "steel provided, " + name, more.area, ">=", need, 0, "mm2/m",
            "use closer bars");
    if (bars) bars->bars = more;  // what the layer's later sections have
  }
};

bool nearSpan(double a, double b) {
  return std::abs(a - b) <= 0.05 * b;
}

// Whether a panel spans the plan (within 5 %): its long edges under the long walls.
bool spansThePlan(const SlabRow& row, double planLong, double planShort) {
  const double ly = std::max(row.longer, row.shorter), lx = std::min(row.longer, row.shorter);
  return planLong > 0 && planShort > 0 && nearSpan(ly, planLong) && nearSpan(lx, planShort);
}

// The walls on a panel's long and short edges: those of the plan's long and short walls when
// the panel spans the plan, else every wall on every edge.
std::pair<std::vector<const WallOnSlab*>, std::vector<const WallOnSlab*>> wallsOnEdges(
    const std::vector<WallOnSlab>& walls, const SlabRow& row, double planLong, double planShort,
    bool& matched) {
  matched = spansThePlan(row, planLong, planShort);
  std::vector<const WallOnSlab*> onLong, onShort;
  for (const WallOnSlab& w : walls) {
    if (w.length <= 0) matched = false;
  }
  for (const WallOnSlab& w : walls) {
    const bool isLong = nearSpan(w.length, planLong), isShort = nearSpan(w.length, planShort);
    if (!matched || isLong) onLong.push_back(&w);
    if (!matched || isShort) onShort.push_back(&w);
  }
  return {onLong, onShort};
}

}  // namespace

SlabOwnEdges slabOwnEdgeMoments(const Slabs& bottom, BottomSlabKind kind, double planLong,
                                double planShort, double roundDiameter) {
  SlabOwnEdges out;
  out.full = kind != BottomSlabKind::OnGround;
  for (std::size_t i = 0; i < bottom.rows.size(); ++i) {
    const SlabRow& row = bottom.rows[i];
    const SlabPanelDesign d = designRectangularPanel(
        panelInput(row, static_cast<int>(i) + 1, bottom, kLeastBaseSlab, roundDiameter));
    if (roundDiameter > 0) {
      // Its edge moment q a^2 / 8 grows with the span to the wall's centre line, which the
      // wall's thickness sets: the wall works it from the load.
      if (roundPlate(d, row.load, roundDiameter, roundDiameter).clamped)
        out.roundHeldLoad = std::max(out.roundHeldLoad, row.load / 1.5);
      continue;
    }
    // Service moments at the long edges (across Lx) and at the short ones (across Ly).
    const double atLong = d.mxNeg / 1.5;
    const double atShort = d.myNeg / 1.5;
    if (spansThePlan(row, planLong, planShort)) {
      out.underLong = std::max(out.underLong, atLong);
      out.underShort = std::max(out.underShort, atShort);
    } else {
      out.underLong = std::max({out.underLong, atLong, atShort});
      out.underShort = std::max({out.underShort, atLong, atShort});
    }
  }
  return out;
}

void validateSlabRows(const Slabs& s, bool bottom, double roundDiameter) {
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    try {
      (void)designRectangularPanel(panelInput(s.rows[i], static_cast<int>(i) + 1, s,
                                              bottom ? kLeastBaseSlab : 0, roundDiameter));
    } catch (const std::invalid_argument& e) {
      throw analysis::InputFault(std::string(bottom ? "sbs1.cvl" : "sbs.cvl") + " line " +
                                 std::to_string(s.rows[i].line) + ": " + e.what());
    }
  }
}

namespace {

// The square that a round tank's cover slab is designed as, against the round plate's own
// elastic moments under the factored load: held at the wall all round where the condition typed
// holds every edge of the panel continuous, else simply supported on it; its span `span` (m).
void checkRoundCover(Report& r, const SlabPanelDesign& d, double load, double span) {
  const double a = span / 2;
  const bool held = d.condition >= 1 && d.condition <= 9 &&
                    table26Edges(d.condition).continuousLong == 2 &&
                    table26Edges(d.condition).continuousShort == 2;
  const PlateMoments m = circularPlateMoments(load, a, held, kSlabPoisson);
  const std::string plate = held ? "the round plate held at the wall all round"
                                 : "the round plate simply supported on the wall";
  const char* const remedy =
      "type the condition of the cover slab's edge on the wall: 9 (simply supported on it) or 1 "
      "(held at it all round)";
  r.line("  The round cover slab's own moments under w = " + withUnit(load, 2, "kN/m2") +
         " (Timoshenko, nu = " + fixed(kSlabPoisson, 1) + ", a = " + withUnit(a, 3, "m") + "), " +
         "which the square's moments above must cover:");
  r.check("IS 456 22.1",
          plate + ", at its centre " +
              (held ? "(1 + nu) w a^2 / 16" : "(3 + nu) w a^2 / 16") +
              " <= the square's mid-span moment",
          m.centreRadial, "<=", std::min(d.mxPos, d.myPos), 2, "kN.m/m", remedy);
  if (held)
    r.check("IS 456 22.1", plate + ", at its edge w a^2 / 8 <= the square's edge moment",
            -m.edgeRadial, "<=", std::min(d.mxNeg, d.myNeg), 2, "kN.m/m", remedy);
}

// Whether the panel typed is a round tank's: its spans the wall's inner diameter or its span to
// the centre line, as typed to the centimetre.
bool typedAsTheTank(const SlabRow& row, const RoundSlab& round) {
  auto is = [&](double typed) {
    return std::abs(typed - round.diameter) < 0.005 || std::abs(typed - round.span()) < 0.005;
  };
  return is(row.shorter) && is(row.longer);
}

}  // namespace

std::string RoundSlab::spanText() const {
  return "D + t = " + fixed(diameter, 2) + " + " + fixed(wall / 1000, 3) + " = " +
         withUnit(span(), 3, "m");
}

void reportCoverSlab(Report& r, const std::optional<Slabs>& cover, const RoundSlab& round) {
  r.heading("Cover slab (sb.cvl, sbs.cvl)");
  if (!cover) {
    r.notChecked("", "the cover slab",
                 "sb.cvl or sbs.cvl is missing from the working folder: fill in the cover slab "
                 "form and press its Finish button; the rest of the tank is designed below");
    return;
  }
  echo(r, *cover, "sbs.cvl");
  const double D = round.diameter, L = D > 0 ? round.span() : 0;
  if (D > 0)
    r.assume("the cover slab rests on the round wall: it is taken as the round plate of the "
             "tank's diameter D = " + withUnit(D, 2, "m") + " spanning to the wall's centre "
             "line, " + round.spanText() + " (IS 456 22.2, the distance between the supports' "
             "centres; the clear span plus d, which 22.2 (a) takes where it is less, is not "
             "taken: on the safe side), whatever the panel typed, designed as the square of that "
             "side which circumscribes it by Table 26 for the condition typed, and checked "
             "against the round plate's own elastic moments: held at the wall all round where "
             "the condition typed holds every edge continuous, else simply supported on it");
  for (std::size_t i = 0; i < cover->rows.size(); ++i) {
    const SlabRow& row = cover->rows[i];
    r.line();
    r.line("  Cover slab " + rowName(row) + ":");
    if (D > 0 && !typedAsTheTank(row, round))
      r.note("the panel typed, " + fixed(row.longer, 2) + " x " + fixed(row.shorter, 2) +
             " m, is not the tank's: the cover slab on the round wall is the round plate of the "
             "tank's diameter " + withUnit(D, 2, "m") + ", designed below as the square of its "
             "span " + withUnit(L, 3, "m") + ", with the load, condition and thickness typed");
    const SlabPanelDesign d =
        designRectangularPanel(panelInput(row, static_cast<int>(i) + 1, *cover, 0, L), r);
    if (D > 0) checkRoundCover(r, d, row.load, L);
  }
}

void reportBottomSlab(Report& r, const Slabs& bottom, BottomSlabKind kind,
                      const WallsOnSlab& on) {
  const std::vector<WallOnSlab>& walls = on.bases;
  r.heading("Bottom slab (sb1.cvl, sbs1.cvl)");
  echo(r, bottom, "sbs1.cvl");
  r.assume("a bottom slab is at least " + fixed(kLeastBaseSlab, 0) + " mm thick");
  if (kind == BottomSlabKind::OnGround)
    r.assume("the slab lies on the ground: the load given is the upward pressure of the soil "
             "under the empty tank (the full tank's liquid bears on the soil through it and "
             "bends nothing)");
  else if (kind == BottomSlabKind::OnSupports)
    r.assume("the slab is carried on beams or walls under the tank: the load given pushes down");
  else
    r.assume("the slab is taken as carried on supports, the load given pushing down (a slab on "
             "the ground, bent up by the soil's pressure, has its faces the other way round)");
  r.line("  The walls' bases at the slab's edges, per metre at service load (the walls are "
         "designed below):");
  for (const WallOnSlab& w : walls)
    r.line("    " + w.wall + ", " + (w.full ? "tank full" : "tank empty, earth outside") +
           ": moment " + withUnit(w.moment, 3, "kN.m/m") +
           (w.momentIs.empty() ? "" : " (" + w.momentIs + ")") + ", " +
           (w.pull > 0 ? "pull " + withUnit(w.pull, 2, "kN/m") +
                             (w.pullIs.empty() ? "" : " (" + w.pullIs + ")")
                       : std::string("no pull (the base pushes the slab)")));
  const double D = on.round.diameter;
  const bool round = D > 0;
  const double L = round ? on.round.span() : 0;
  if (round && on.wallDiametersDiffer)
    r.note("the wall rows' diameters differ: the bottom slab is designed under the widest, "
           "D = " + withUnit(D, 2, "m") + ", which covers the narrower ones' (the round plate's "
           "moments grow with its radius squared under the same load); each wall meets the slab "
           "of its own diameter at its base");
  if (round)
    r.assume("the bottom slab is taken as the round plate under the wall, simply supported on "
             "the wall's centre line, where the wall's shell meets it and its line load and the "
             "slab's reaction stand: it spans " + on.round.spanText() + " (a = " +
             withUnit(L / 2, 3, "m") + "; IS 456 22.2, the distance between the supports' "
             "centres: the clear span plus d of 22.2 (a) is for a slab not built with the wall "
             "whose moment its edge takes), under the load typed over the whole plate, nu = " +
             fixed(kSlabPoisson, 1) + ", whatever the panel typed; its mesh of bars both ways "
             "takes the plate's moments radially and round alike; its shear at d from the wall's "
             "inner face (D / 2 = " + withUnit(D / 2, 3, "m") + ") carries the load inside that "
             "circle");
  r.assume(std::string("at a joint the wall's base and the slab's edge carry one moment, which "
           "lies between the wall's own (its base held fixed) and the slab's own edge moment (its "
           "edge held fixed), nearer the stiffer member's: the slab's edge is designed for the "
           "greater of the two, and so is the wall's base (below); ") +
           (round ? "the centre for the round plate simply supported on the wall under the "
                    "service load with the smaller of the two along its edge, taken whole, and "
                    "never for less than the slab's own centre moment"
                  : "the span for the plate simply supported on its four edges (a strip one way) "
                    "under the service load with the smaller of the two along each edge, taken "
                    "whole along it, and never for less than the slab's own mid-span moment") +
           "; the support under a wall is taken to give the joint no moment. A hinged base gives "
           "the slab's edge no moment, so the span there is the simply supported plate's. Where "
           "the edges' design moments make the plate hog at its centre, the hogging face is in "
           "tension across the span. A wall's pull acts across the whole slab");
  if (round)
    r.assume("the slab's limit-state rows take the square of side " + withUnit(L, 3, "m") +
             " that circumscribes the round slab, by Table 26 for the condition typed (its "
             "thickness, least steel and span / effective depth on that side); the "
             "liquid-retaining checks below, which place the bars, take the round plate's "
             "moments with the joint's, and its shear w r / 2");
  else
    r.assume("the slab's limit-state rows above take the moments of the condition typed; the "
             "liquid-retaining checks below, which place the bars, take the joints' moments");
  if (kind == BottomSlabKind::OnGround)
    r.assume("the full tank's walls, turning out alike at both ends of a span, bend the whole "
             "span with their base moments in the top face, the soil's pressure staying even: "
             "the base slab gives the walls their fixity, not the footing under them");
  // The bottom slab holds the liquid: its grade is one the permissible stresses are held for
  // (refused on reading otherwise).
  const PermissibleStresses stresses = *findPermissibleStresses(bottom.fck);
  for (std::size_t i = 0; i < bottom.rows.size(); ++i) {
    const SlabRow& row = bottom.rows[i];
    SlabPanelInput in = panelInput(row, static_cast<int>(i) + 1, bottom, kLeastBaseSlab, L);
    in.upward = kind == BottomSlabKind::OnGround;
    // The full tank's walls bend the base slab's top face, its span face, across the span.
    in.spanBarsThroughEdges = in.upward;
    in.shearCheckedWithPlacedBars = true;
    const double largest = round ? L : std::max(row.longer, row.shorter);
    bool matched = false;
    // Named pair, not a structured binding: the lambda below captures it.
    const auto edges = wallsOnEdges(walls, row, on.planLong, on.planShort, matched);
    auto uncrackedAt = [&](const SlabPanelDesign& d, Report* out) {
      const RoundPlate plate = round ? roundPlate(d, row.load, L, D) : RoundPlate{};
      return LiquidChecks(out, d, stresses, largest, row.load, bottom.fck,
                          round ? &plate : nullptr)
          .run(kind, edges.first, edges.second);
    };
    // A thickness the design chooses grows until the slab stays uncracked at service load and
    // carries its shear with the bars placed.
    bool uncracked = true;
    if (in.thickness == 0) {
      SlabPanelDesign d = designRectangularPanel(in);
      while (!(uncracked = uncrackedAt(d, nullptr)) && d.D < 1000) {
        in.thickness = d.D + 10;
        d = designRectangularPanel(in);
      }
    }
    r.line();
    r.line("  Bottom slab " + rowName(row) + ":");
    if (round && !typedAsTheTank(row, on.round))
      r.note("the panel typed, " + fixed(row.longer, 2) + " x " + fixed(row.shorter, 2) +
             " m, is not the tank's: the slab under the round wall is the round plate of the "
             "tank's diameter " + withUnit(D, 2, "m") + ", designed below as such (the "
             "limit-state rows as the square of its span " + withUnit(L, 3, "m") + "), with the "
             "load, condition and thickness typed");
    if (row.thickness > 0 && row.thickness < kLeastBaseSlab)
      r.note("the thickness given, " + withUnit(row.thickness, 0, "mm") +
             ", is raised to the "
             "least of a bottom slab, " +
             withUnit(kLeastBaseSlab, 0, "mm"));
    if (row.thickness == 0 && in.thickness > 0 && uncracked)
      r.note("the thickness the slab design chose is raised to " + withUnit(in.thickness, 0, "mm") +
             " so that the slab stays uncracked at service load with the walls at its edges (IS "
             "3370) and carries its shear with the bars placed (IS 456 40.2); the design below "
             "takes it as given");
    if (!uncracked)
      r.note("no thickness up to " + withUnit(in.thickness, 0, "mm") +
             " keeps the slab uncracked at service load (IS 3370) and carries its shear with the "
             "bars placed: the search reached its limit and a check below FAILS; what else to "
             "change: smaller panels (beams under the slab) or a richer concrete");
    const SlabPanelDesign d = designRectangularPanel(in, r);
    r.line(round     ? "  The round wall stands on the slab's edge all round"
           : matched ? "  The panel spans the plan: the long wall stands on its long edges, the "
                       "short wall on its short edges"
                     : "  Every wall is taken on every edge of the panel (its spans are not the "
                       "plan's)");
    uncrackedAt(d, &r);
    if (kind == BottomSlabKind::Unstated || kind == BottomSlabKind::OnSupports) {
      const double needed = 1.5 * (on.liquidDensity * on.liquidHeight + 25 * d.D / 1000);
      const std::string what = "1.5 (w H + 25 D) = 1.5 x (" + fixed(on.liquidDensity, 2) + " x " +
                               fixed(on.liquidHeight, 2) + " + 25 x " + fixed(d.D / 1000, 3) +
                               ") = " + withUnit(needed, 2, "kN/m2");
      if (kind == BottomSlabKind::OnSupports)
        r.check("IS 456 Table 18",
                "the load given holds the liquid the walls hold and the slab's own weight, " +
                    what,
                row.load, ">=", needed, 2, "kN/m2",
                "give the slab its load: the liquid's weight, its own and any finishes, "
                "factored by 1.5");
      else
        r.notChecked("", "the load given, " + withUnit(row.load, 2, "kN/m2") +
                             ", against the liquid the walls hold",
                     "a slab carried on supports takes the liquid's weight and its own, " + what +
                         "; a slab on the ground takes the soil's pressure under the empty tank "
                         "instead: the form does not say which");
    }
  }
}

}  // namespace kvt::design::tanks
