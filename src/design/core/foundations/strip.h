// A strip of a raft (or any continuous beam) on point supports under a uniform line load,
// analysed with the suite's plane-frame stiffness pieces: joints at the ends and at every
// support, a member between each pair, vertical movement held at the supports. A strip on one
// support is held against rotation there too (it could not stand otherwise), so its two ends act
// as cantilevers from it.
#pragma once

#include <vector>

namespace kvt::design {

struct StripResult {
  std::vector<double> reactions;  // kN at each support, upward positive
  // The bending moment (kN.m, sagging positive) and shear (kN, upward forces left of the point)
  // at each sample point x (m); a joint is sampled at the end of each member meeting there.
  std::vector<double> x, moment, shear;
  double maxSagging = 0, maxHogging = 0;  // kN.m; hogging as a negative number

  // Each member between joints: where it starts, its length, and its first end's moment and
  // upward shear; with the load they give the actions anywhere along it.
  struct Member {
    double start = 0, length = 0, moment = 0, shear = 0;
  };
  std::vector<Member> members;
  double load = 0;
  // The shear just left (`leftSide`) or right of x, and the moment at x.
  double shearAt(double x, bool leftSide) const;
  double momentAt(double x) const;
};

// `supports` (m from the left end, strictly inside 0..length, ascending, at least one) under
// `load` kN/m (downward positive; an upward soil pressure is a negative load). Raises when the
// supports are out of order or outside the strip.
StripResult analyseStrip(double length, const std::vector<double>& supports, double load,
                         int samplesPerMember = 40);

// A strip of a rigid raft as a free body: its column loads (downward, kN, at `at` m from its low
// end, ascending) and under it the soil's upward pressure, a straight line along the strip whose
// resultant equals the loads' and acts through their resultant, so that the strip is in
// equilibrium with its own columns and carries nothing to any other support. Shear (upward
// forces left of the point) and moment (sagging positive) follow by statics from the low end.
struct BalancedStrip {
  double length = 0;
  std::vector<double> at, loads;
  double low = 0, high = 0;  // the soil's upward line load at the two ends, kN/m
  double maxSagging = 0, maxHogging = 0;  // kN.m; hogging as a negative number
  double saggingAt = 0, hoggingAt = 0;    // where they act, m from the low end

  double pressureAt(double x) const { return low + (high - low) * x / length; }
  double shearAt(double x, bool leftSide) const;
  double momentAt(double x) const;
};

// Raises when there is no column, a load is not above 0 or the places are out of order or
// outside the strip.
BalancedStrip balanceStrip(double length, const std::vector<double>& at,
                           const std::vector<double>& loads);

}  // namespace kvt::design
