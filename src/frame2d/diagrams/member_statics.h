// One member of the last plane analysis as a free body: its end moments and loads read back from
// the result files, and its shear force and bending moment worked out again by statics along the
// member. The member diagram viewer draws from the station walk and reads single values at a
// distance; each keeps the order of operations (and the truncated thirds and sixths) with which
// its results have always been computed, so the two can differ in the last digits.
#pragma once

#include <functional>
#include <optional>

namespace kvt::frame2d {

// What the result files hold for one member (kN, m, kN-m, kN/m).
struct MemberResults {
  double M1 = 0, M2 = 0;  // end moments at IP and TP (ELE.DAT)
  double A = 0, E = 0;    // section area and modulus (ELE.DAT, second line)
  double w = 0;           // uniform load
  double P[5] = {}, a[5] = {};  // point loads across the member and their distances from IP
  double q1 = 0, q2 = 0;        // varying load at IP and at TP
  double b = 0;                 // section width, mm
  double wt = 0, c = 0;         // triangular load: peak and its distance from IP
};

// Which member record the reader stops at: the member number of an ELE.DAT pair, and the place
// (1, 2, ...) of a load group or triangular-load line.
using MemberMatch = std::function<bool(double numberOrPlace)>;

// Reads ELE.DAT, ELE1.DAT, TRI.CVL and LOAD.FAC of the working folder into `r`. A file that is
// not there leaves its values 0. Results of several load combinations are refused with their
// message: false. A short file or line raises to the caller.
bool ReadMemberValues(const MemberMatch& isMember, MemberResults& r);

// One station of the walk along the member.
struct Station {
  int index;  // 1, 2, 3 ...
  double x;   // from IP, by repeated addition of L / 300
  double V, M;
};
// The viewer's diagrams: end shears, then stations 0, L/300, ... up to L (`beyondEnd` false) or
// up to L + L/300. L = 0 raises 11 before any station.
struct EndShears {
  double V1 = 0, V2 = 0;
};
EndShears WalkMemberStations(const MemberResults& r, double L, bool beyondEnd,
                             const std::function<void(const Station&)>& draw);

// The viewer's read-out at one distance x: the shear force and bending moment there, each made
// easier to read by SnapSmallValue; nothing when x lies beyond L.
struct ValuesAt {
  double V, M;
};
std::optional<ValuesAt> ValuesAtDistance(const MemberResults& r, double L, double x);

// A value below 1 in size goes to the middle of the tenth it lies in (below 0.1 to 0); exact
// tenths and larger values stay.
double SnapSmallValue(double v);

}  // namespace kvt::frame2d
