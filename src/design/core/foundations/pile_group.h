// Friction piles under a pile cap: the capacity of one bored cast-in-situ pile by the static
// formula of IS 2911 (Part 1/Sec 2) in clay (adhesion) or sand (earth pressure and friction),
// the group's pile loads by P/n +- Mx x / sum x^2 +- My y / sum y^2 on the arrangements the
// suite's pile page shows, the group in clay as a block, the pile cap (bending at the column
// face, one-way shear, punching of the column with its moments and of each pile, least depth)
// and the pile's steel and ties.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/run_end.h"

namespace kvt::design {

// The pile counts the pile page draws, and where each pile stands (m from the group's centre)
// for a least centre-to-centre spacing s.
extern const std::vector<int> kPileCounts;
bool isPileCount(int n);
struct PilePlace {
  double x = 0, y = 0;
};
std::vector<PilePlace> pileLayout(int count, double spacing);
// The load of each pile under a load p at the group's centroid and moments mx (varying the
// loads along x) and my: p/n + mx x / sum x^2 + my y / sum y^2.
std::vector<double> pileLoads(const std::vector<PilePlace>& piles, double p, double mx,
                              double my);

// One soil layer from the ground down: clay takes cohesion (kN/m2) and the adhesion factor;
// sand its (effective) unit weight (kN/m3) and angle of friction (degrees).
struct SoilLayer {
  double thickness = 0;  // m
  double first = 0;      // clay: cohesion c; sand: unit weight
  double second = 0;     // clay: adhesion factor alpha; sand: phi
};

struct PileGroupInput {
  double load = 0, momentX = 0, momentY = 0;  // service kN, kN.m (Mx varies loads along x)
  double columnX = 0, columnY = 0;            // column sides along x and y, mm
  double fck = 0, fy = 0;
  double diameter = 0, length = 0;            // mm, m
  int count = 0;
  double spacing = 0;                         // m; 0: three diameters
  bool clay = true;
  std::vector<SoilLayer> layers;
};

// What is wrong with the input, for the window to tell the user; empty when it can be designed.
std::string pileGroupInputFault(const PileGroupInput& in);

// IS 6403 bearing capacity factors (Vesic): Nq = e^(pi tan phi) tan^2(45 + phi/2),
// N gamma = 2 (Nq + 1) tan phi.
double bearingFactorNq(double phiDegrees);
double bearingFactorNgamma(double phiDegrees);

struct PileCapacity {
  double skin = 0, base = 0, ultimate = 0, safe = 0;  // kN
};
constexpr double kPileSafetyFactor = 2.5;
PileCapacity pileCapacity(const PileGroupInput& in);

// PILEGRP: writes Dspile.DOC in `folder` for the data of the pile window; with no data (the
// window cancelled) the report says so and the run ends as bad input.
analysis::RunEnd runPileGroup(const std::optional<PileGroupInput>& in,
                              const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design
