// The rules of IS 456 that footings, pile caps and rafts share: the soil pressure under a
// rectangle by P/A +- M/Z with the middle-third (no tension) test, punching shear at d/2 from the
// loaded area (31.6), and the bearing stress under a column (34.4). The footing calculators and
// the foundation engines call these, so each rule is computed in one place.
#pragma once

#include <vector>

namespace kvt::design {

// The pressure at a corner of a rectangle a x b under a load p whose eccentricities are ea along
// a and eb along b: p / (a b) (1 + 6 ea / a + 6 eb / b). Signed eccentricities give each corner.
// Any consistent units (kN and m give kN/m2).
double cornerPressure(double p, double a, double b, double ea, double eb);

// P/A +- M/Z under a footing L x B (m) for a load P (kN) with moments mL (kN.m, varying the
// pressure along L) and mB (along B). Pressures in kN/m2.
struct FootingPressure {
  double mean = 0;           // P / A
  double eL = 0, eB = 0;     // eccentricities M / P, m
  double qmax = 0, qmin = 0; // at the most and least loaded corners
  // The resultant lies in the middle third (the kern: |eL|/L + |eB|/B <= 1/6), so that no part
  // of the base is in tension and P/A +- M/Z holds.
  bool noTension = true;
};
FootingPressure footingPressure(double p, double mL, double mB, double L, double B);

// A soil pressure `q` against a bearing capacity (both kN/m2): within it up to a part in 1e9
// above, the rounding of P/A +- M/Z on a size that meets the capacity exactly, so that such a
// size is taken and passes.
bool withinBearing(double q, double capacity);

// 31.6.3.1: the punching shear strength ks 0.25 sqrt(fck) with ks = 0.5 + betaC, at most 1.
// betaC is the short side over the long side of the column; a ratio above 1 is the sides taken
// the other way round and is turned over, so that no order of typing raises the strength.
double punchingShearStrength(double fck, double betaC);
// What a punching check says where the soil inside the critical section carries more than the
// column's load (the punching force is not above 0): there is nothing to punch through.
extern const char* const kSoilCarriesTheColumn;
// beta_c of 31.6.3.1 for a column a x b: the short side over the long, whichever is given first.
double columnSideRatio(double a, double b);

// 31.6.1: the critical perimeter at d/2 from the faces of an a x b column (all in one unit).
double punchingPerimeter(double a, double b, double d);

// One side of a critical section of punching in plan (mm): along x (y0 == y1) or along y
// (x0 == x1), its shear face the effective depth d deep.
struct PunchingSide {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// 31.6.2.2: the part alpha = 1 - 1 / (1 + 2/3 sqrt(a1 / b1)) of a column's moment passed to the
// slab by eccentric shear, the shear stress from it varying linearly about the centroid of the
// critical section (of its faces' area): alpha M c / J, with J the second moment of the faces
// about the centroidal axis (sides along the moment's span count their own d^3 and l^3 terms)
// and c the distance to the farthest face. An open section (a side at an edge left out) is the
// sides given. a1 runs along the moment's span, b1 across it.
struct MomentByShear {
  double a1 = 0, b1 = 0;  // mm
  double alpha = 0;
  double j = 0;           // mm4
  double c = 0;           // mm
  double centroid = 0;    // mm, where the section's centroid stands along the moment's span
  double stress = 0;      // N/mm2, for the moment's size whatever its sign
};
// `moment` in kN.m; `alongX`: it bends the slab along x (its axis runs along y).
MomentByShear momentByShear(const std::vector<PunchingSide>& sides, double d, double moment,
                            bool alongX);

// 34.4: the permissible bearing stress 0.45 fck sqrt(A1 / A2) on a loaded area A2 within a
// supporting area A1, the root taken from 1 to 2 (N/mm2).
double bearingStrength(double fck, double a1, double a2);

}  // namespace kvt::design
