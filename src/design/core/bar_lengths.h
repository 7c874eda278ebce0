// How far bars run at a support, for every engine that details a beam or a slab strip: the top
// bars over it past the point of contraflexure, the bottom bars into it (IS 456 26.2.3).
#pragma once

#include <limits>
#include <string>

namespace kvt::design {

// Top bars over a support run from it past the point where the hogging moment ends by the
// greatest of d, 12 dia and L / 16 (26.2.3.4, L taken as the span between support centres: longer
// than the clear span, so on the safe side), and at least their development length Ld (26.2.1)
// and `least` (a rule of the engine's own); at most `whole`, where they reach the far end.
// Lengths in m from the support, rounded up to the next mm: a bar cut short is the unsafe side.
struct TopBarRun {
  double contraflexure = 0;  // where the hogging ends, from the support; 0: the end does not hog
  double past = 0;           // max(d, 12 dia, L / 16)
  double ld = 0;
  double least = 0;
  double whole = 0;
  double length = 0;
  enum class Governs { Contraflexure, Ld, Least, Whole };
  Governs governs = Governs::Contraflexure;
  bool hogsThroughout() const { return contraflexure >= whole; }
  // "contraflexure 2.450 m from the support + 0.552 m; Ld governs": how the length was found,
  // `leastName` naming the engine's own least length ("0.15 L").
  std::string why(const std::string& leastName = "") const;
};
TopBarRun topBarRun(double contraflexureM, double dMm, double diaMm, double spanM, double fck,
                    double fy, double leastM = 0,
                    double wholeM = std::numeric_limits<double>::infinity());

// Bottom bars at a support (26.2.3.3): at least a third of them (a quarter at a continuous
// support) run into it Ld / 3 past its face (a); at a simple support their size is held so that
// Ld <= 1.3 M1 / V + L0 (c), M1 the moment of resistance of all the bars there at 0.87 fy, 1.3 for
// bar ends confined by the support's reaction (1 where the support pulls: nothing presses on
// them), L0 their anchorage beyond the support's centre.
struct BottomBarAnchorage {
  double share = 0;  // of the bars, 1/3 or 1/4
  double ld = 0;     // mm
  double into = 0;   // mm, Ld / 3
  bool simple = false;
  double m1 = 0;     // kN.m (per m for a slab)
  double v = 0;      // kN (per m for a slab)
  double l0 = 0;     // mm
  double limit = 0;  // mm, 1.3 M1 / V + L0
  bool confined = true;
  bool holds() const { return !simple || ld <= limit; }
};
BottomBarAnchorage bottomBarAnchorage(double diaMm, double areaMm2, double bMm, double dMm,
                                      double fck, double fy, bool simple, double vKn,
                                      double l0Mm = 0, bool confined = true);

class Report;
// The check of 26.2.3.3 (c) as a counted row of `r` ("Cl. 26.2.3.3(c)  at IP, 20 mm bars: Ld <=
// 1.3 M1 / V + L0: 940 mm <= 2711 mm  PASS"); true when it holds.
bool checkBottomAnchorage(Report& r, const std::string& where, const BottomBarAnchorage& a,
                          const std::string& remedy);

}  // namespace kvt::design
