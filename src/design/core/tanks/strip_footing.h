// The strip footing under the walls of an underground tank: the width from the safe bearing
// capacity for the walls and the cover slab (the liquid goes to the soil through the bottom
// slab), the depth and steel of the two projections as cantilevers by limit state (IS 456).
#pragma once

#include <optional>
#include <vector>

#include "design/core/is456.h"
#include "design/core/report.h"
#include "design/core/tanks/tank_files.h"
#include "design/core/tanks/tank_slabs.h"

namespace kvt::design::tanks {

constexpr double kConcreteDensity = 25;      // kN/m3
constexpr double kFootingSelfWeight = 0.10;  // share of the load above
constexpr double kFootingCover = 50;         // mm, IS 456 26.4.2.2
constexpr double kDefaultRoofLoad = 6.25;    // kN/m2 service: 150 mm slab, 1 finishes, 1.5 live
// The sizes offered for the bars across the strip.
inline const std::vector<double> kStripFootingBars = {10, 12, 16, 20, 25};

struct StripFootingDesign {
  double wallLoad = 0, roofLoad = 0, roofPressure = 0, load = 0, total = 0;  // kN/m, kN/m2
  double width = 0;                                                          // m
  double pressure = 0;    // kN/m2 under service load
  double qu = 0;          // kN/m2 factored net upward
  double projection = 0;  // m
  double mu = 0, vu = 0;  // kN.m/m, kN/m
  double D = 0, d = 0;    // mm
  double dc = 0;          // mm, D - d: from the bottom face to the centre of the bars, as taken
  Flexure flexure;
  double minSteel = 0;  // mm2/m
  double forShear = 0;  // mm2/m the one-way shear raises the bars to (0: not raised)
  SlabBars bars, distribution;
  double tauV = 0, tauC = 0;     // N/mm2
  double ld = 0, available = 0;  // mm, anchorage needed and length beyond the wall face
  bool depthFound = false;       // a depth up to the limit passes flexure, shear and bar gap
  bool adequate = false;
};

StripFootingDesign designStripFooting(const StripFootingInput& f, double wallThicknessMm,
                                      double roofServiceLoad);
// `onSlab` the walls' bases, whose moments the base slab carries (the footing alone could not).
void reportStripFooting(Report& r, const StripFootingInput& f, const Walls& walls,
                        const std::optional<Slabs>& cover, double wallThicknessMm,
                        const WallsOnSlab& onSlab);

}  // namespace kvt::design::tanks
