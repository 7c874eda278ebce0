// One member of a plane analysis (or one bending plane of a space-frame member) as a free body:
// its end moments and the loads it carries, and its shear force and bending moment worked out
// by statics along it. The member diagram viewer draws and reads from it with the lever-arm
// constants its diagrams have always carried (thirds and sixths cut to three figures); the
// design engines take the exact ones.
//
// Signs as the analysis writes them: end moments clockwise positive, so the bending moment at a
// section is M1 at IP and -M2 at TP, sagging positive; transverse loads positive in the sense of
// the member's loads, the shear at a section positive when the part left of it is pushed up.
#pragma once

#include <functional>
#include <optional>

namespace kvt::analysis {

// What the result files hold for one member and one combination (kN, m, kN-m, kN/m).
struct MemberLoading {
  double M1 = 0, M2 = 0;        // end moments at IP and TP
  double w = 0;                 // uniform load
  double P[5] = {}, a[5] = {};  // point loads across the member and their distances from IP
  double q1 = 0, q2 = 0;        // varying load: ordinate at IP falling to TP, and the reverse
  double wt = 0, c = 0;         // triangular load: peak and its distance from IP
};

// The lever arms of the varying and triangular loads, whether the shear at a section takes the
// viewer's readings (a point load standing exactly at the section counted as passed, and a
// section in the last three-hundredth before a load standing on TP showing the terminal
// reaction) or the shear just left of the section, and whether the stations stand at i L / 300
// (the last at L exactly) or come by repeated addition of L / 300 as the viewer's drawings have
// always placed their points. Either way every point load whose value is not 0 counts at its
// own distance, in whatever slot order the loads are listed (a slot is empty when its load is
// 0).
struct StaticsRules {
  double third, sixth, twoThirds, twoThirdsTri, thirdTri;
  bool viewerShearAtLoads;
  bool stationsByIndex;
};
inline constexpr StaticsRules kExactStatics{1.0 / 3, 1.0 / 6, 2.0 / 3, 2.0 / 3, 1.0 / 3,
                                            false,   true};
inline constexpr StaticsRules kViewerStatics{0.333, 0.166, 0.666, 0.6666, 0.3333, true, false};

// The point loads of a member (P, a) about a section at x, each whose value is not 0 at its own
// distance, in any slot order: those the section has passed (their moments taken off `M`, one by
// one or as one sum, and their sum), those standing exactly at it, and whether the nearest load
// not yet passed stands on TP (at L).
struct PointLoadsAbout {
  double passed = 0, atSection = 0;
  bool nextOnTp = false;
};
PointLoadsAbout pointLoadsAbout(const double (&P)[5], const double (&a)[5], double L, double x,
                                double& M, bool oneByOne);

// The walk's steps along a member.
inline constexpr int kStations = 300;

// One station of the walk along the member.
struct Station {
  int index;  // 1, 2, 3 ...
  double x;   // from IP
  double V, M;
};
struct EndShears {
  double V1 = 0, V2 = 0;  // the upward end reactions at IP and TP
};
// End shears, then stations 0, L/300, ... up to L (`beyondEnd` false) or up to L + L/300. A walk
// to L always ends with a station at L itself, by whichever rule it places the others.
// L = 0 raises 11 before any station.
EndShears walkMemberStations(const MemberLoading& r, double L, bool beyondEnd,
                             const std::function<void(const Station&)>& draw,
                             const StaticsRules& rules = kExactStatics);

// The shear force and bending moment at one distance x; nothing when x lies beyond L.
struct ValuesAt {
  double V, M;
};
std::optional<ValuesAt> valuesAtDistance(const MemberLoading& r, double L, double x,
                                         const StaticsRules& rules = kExactStatics);

}  // namespace kvt::analysis
