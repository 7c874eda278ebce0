// The cover slab and the bottom slab of a water tank, row by row of their files: each panel by
// the rectangular slab design (limit state, the loads as the forms give them, factored); the
// bottom slab at least 200 mm thick with the least steel of a base slab, both faces checked by
// working stress under the service load with the walls' base moments and pulls at its edges.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/core/report.h"
#include "design/core/tanks/tank_files.h"

namespace kvt::design::tanks {

// How the bottom slab is carried: what its load is, and so which way it bends.
enum class BottomSlabKind {
  OnSupports,  // on beams or walls under the tank: the liquid's weight and its own push down
  OnGround,    // on the soil: the load given is the soil's upward pressure under the empty tank
  Unstated,    // taken as on supports; the form does not say whether the liquid is its load
};

// What a wall's base does to the edge of the bottom slab it stands on, per metre at service
// load. The tank full, the liquid's pressure bends the wall's liquid face in tension at its base,
// which is the slab's top face at the joint, and the base pulls the slab's edge outward; the
// tank empty with earth outside, the outer face, the slab's bottom, and the base pushes.
struct WallOnSlab {
  std::string wall;      // "the long wall"
  double length = 0;     // m, the wall's length; 0: it stands on every edge (a round wall)
  bool full = true;      // tank full; else empty with earth outside
  double moment = 0;     // kN.m/m, at the base, >= 0
  double pull = 0;       // kN/m, the base's shear pulling the edge outward (0: none)
  std::string momentIs;  // how the moment was reached, for the report
  std::string pullIs;
};

// The bottom slab's own moments at the edges the walls stand on (service, kN.m/m, its edges
// held fixed, the greatest of its panels): a panel spanning the plan has the long wall on its
// long edges and the short wall on its short ones, any other panel every wall on every edge.
// They meet the walls' base moments of the slab's own load case: the tank full over a slab on
// supports, empty over one on the ground. Under a round wall (`roundDiameter` > 0, m) the slab is
// the round plate under it, whatever the panel typed: its edge held fixed, q a^2 / 8 on the
// wall's centre line, which the wall's thickness sets; `roundHeldLoad` is then the greatest
// service load q of a row whose condition holds the edge (0: none does).
struct SlabOwnEdges {
  double underLong = 0, underShort = 0;
  bool full = true;
  double roundHeldLoad = 0;  // kN/m2
};

// A round tank's slab under or over its wall: the wall's inner diameter and thickness. The slab
// spans to the wall's centre line, where the wall's shell meets it, its line load and the slab's
// reaction stand: D + t (IS 456 22.2, the distance between the supports' centres).
struct RoundSlab {
  double diameter = 0;  // m, 0: not a round tank
  double wall = 0;      // mm
  double span() const { return diameter + wall / 1000; }
  // "D + t = 6.00 + 0.150 = 6.150 m"
  std::string spanText() const;
};
SlabOwnEdges slabOwnEdgeMoments(const Slabs& bottom, BottomSlabKind kind, double planLong,
                                double planShort, double roundDiameter = 0);

// What the walls put on the bottom slab: their bases at its edges, the liquid they hold (its
// depth, m, and density, kN/m3), and the plan's long and short spans (m; 0 for a round tank);
// and the slab's own edge moments the walls' bases meet. A round tank's bottom slab is the round
// plate under its wall `round` (its diameter 0: a rectangular tank).
struct WallsOnSlab {
  std::vector<WallOnSlab> bases;
  double liquidHeight = 0, liquidDensity = 0;
  double planLong = 0, planShort = 0;
  RoundSlab round;
  SlabOwnEdges slab;
  bool wallDiametersDiffer = false;  // the slab is then under the widest
};

// Refuses, naming the file and line, a row the slab design cannot take (read before any row is
// written); a round tank's bottom slab rows as the square of side `roundDiameter` they are
// designed as.
void validateSlabRows(const Slabs& s, bool bottom, double roundDiameter = 0);

// A round tank's cover slab (`round`'s diameter > 0) rests on its wall: the round plate spanning
// to the wall's centre line, designed as the square of that side that circumscribes it and
// checked against the round plate's own moments.
void reportCoverSlab(Report& r, const std::optional<Slabs>& cover, const RoundSlab& round = {});
// The bottom slab's panels, each with the walls on its edges: a panel whose spans are the plan's
// (within 5 %) has the walls of its length on its edges, any other every wall on every edge. A
// round tank's slab is the round plate under its wall (`WallsOnSlab::round`).
void reportBottomSlab(Report& r, const Slabs& bottom, BottomSlabKind kind,
                      const WallsOnSlab& walls);

}  // namespace kvt::design::tanks
