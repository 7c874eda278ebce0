// One member of the last plane analysis as a free body: its end moments and loads read back from
// the result files, and its shear force and bending moment worked out again by statics along the
// member. The member diagram viewer draws from the station walk and reads single values at a
// distance; each keeps the order of operations (and the truncated thirds and sixths) with which
// its results have always been computed, so the two can differ in the last digits.
#pragma once

#include <functional>
#include <optional>

#include "analysis/member_statics.h"

namespace kvt::frame2d {

// What the result files hold for one member: its loading (one copy of the statics, shared with
// the design engines) and the section values the viewer shows beside it.
struct MemberResults : analysis::MemberLoading {
  double A = 0, E = 0;  // section area and modulus (ELE.DAT, second line)
  double b = 0;         // section width, mm
};

// Which member record the reader stops at: the member number of an ELE.DAT pair, and the place
// (1, 2, ...) of a load group or triangular-load line.
using MemberMatch = std::function<bool(double numberOrPlace)>;

// What the member viewer says when the working folder holds no analysis results (the empty
// files the suite's start leaves until a plane analysis is run).
extern const char* const kNoAnalysisResults;

// Reads ELE.DAT, ELE1.DAT, TRI.CVL and LOAD.FAC of the working folder into `r`. A file that is
// not there leaves its values 0. Results of several load combinations, and an empty ELE.DAT (no
// analysis run yet), are refused with their message: false. A short file or line raises to the
// caller.
bool ReadMemberValues(const MemberMatch& isMember, MemberResults& r);

using analysis::EndShears;
using analysis::Station;
using analysis::ValuesAt;

// The viewer's diagrams: end shears, then stations 0, L/300, ... up to L (`beyondEnd` false) or
// up to L + L/300, with the viewer's truncated lever arms. L = 0 raises 11 before any station.
EndShears WalkMemberStations(const MemberResults& r, double L, bool beyondEnd,
                             const std::function<void(const Station&)>& draw);

// The viewer's read-out at one distance x: the shear force and bending moment there, each made
// easier to read by SnapSmallValue; nothing when x lies beyond L.
std::optional<ValuesAt> ValuesAtDistance(const MemberResults& r, double L, double x);

// A value below 1 in size goes to the middle of the tenth it lies in (below 0.1 to 0); exact
// tenths and larger values stay.
double SnapSmallValue(double v);

}  // namespace kvt::frame2d
