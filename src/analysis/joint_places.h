// Where the joints of a frame lie by its members' projections. A frame given member by member
// (first joint, second joint, the projections from the one to the other) places each joint by
// every way round a loop of members; projections that do not close put one joint in two places,
// and the analysis would then take a frame whose members do not fit together, which can stand
// where the real frame turns as a mechanism.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::analysis {

// The decimal places a projection is written with, as typed: "2.309" 3, "4" 0, "-.75" 2,
// "1.5E-02" 3; only its leading number counts, blanks inside it skipped, as the readers take it.
int writtenPlaces(std::string_view text);

// The decimal places a value is written with in the suite's record files (Write #, 15
// significant digits): what the readers of a file saved from a form take it as typed to.
int writtenPlaces(double value);

// Projections written with more places than this were worked out (from an angle, a length), not
// typed: they are good to the figures written, and set no place a whole number is held to.
inline constexpr int kMostTypedPlaces = 6;

// Half a unit of the last of `places` decimal places: 0.005 for "2.31", 0.5 for "4".
double halfUnit(int places);

// How far a sum of typed figures (a loop of projections, the lengths that make up a span) can lie
// from the sum of the true figures they are roundings of: half a unit of the last place each
// figure is typed to, a figure. A whole number is commonly an exact dimension: it is held to the
// finest places typed among the figures it is summed with, so that figures typed in whole numbers
// alone must close exactly.
struct TypedRounding {
  double typed = 0;  // half a unit of each figure typed with decimal places
  int whole = 0;     // the figures typed as whole numbers
  int finest = 0;    // the most places a figure is typed with, up to kMostTypedPlaces
  // One more figure, typed with `places` decimal places (writtenPlaces).
  void add(int places);
  // With each whole number held to `finest` places.
  double bound(int finest) const;
  double bound() const { return bound(finest); }
};
// The finest places of a sum: that of a sum so far and a figure typed with `places` places.
int finestTyped(int finest, int places);

// Typed parts that make up a typed whole (the spans of a raft's side, the lengths that place a
// load on a span): their sum may miss the whole by what rounding each figure to its own last
// place gives (TypedRounding over the parts and the whole), and by round-off, `roundOff` of
// the whole.
struct TypedSum {
  double whole = 0, sum = 0;
  TypedRounding rounding;
  double roundOff = 1e-9;
  int places = 0;  // the most places a figure is written with
  TypedSum(double whole, std::string_view wholeText, double roundOff = 1e-9);
  // One more part, `value` as read from `text`.
  void add(double value, std::string_view text);
  double misfit() const { return sum - whole; }  // above 0: the parts run past the whole
  double allowed() const;                        // the rounding, with the round-off
  bool fits() const;
  // A sum or a misfit as a message quotes it: to the most places a figure is written with (up
  // to 9), no trailing zeros; the rounding allowed to one place more.
  std::string shown(double value) const;
  std::string shownAllowed() const;
};

// A place typed along a member (a load's distance from its first end) against the member's
// length worked out from its projections as typed. Each figure is good to half a unit of the last
// place it is typed to, a whole number held to the finest places typed among them
// (TypedRounding): the member may be as long as its projections, each lengthened by its own
// rounding, make it, and the place as near as its own rounding puts it. A place that passes an
// end by no more than that (and round-off) is taken at that end; one that passes it further is
// not on the member.
struct PlaceAlongMember {
  double length = 0;    // by the projections as typed
  double distance = 0;  // as typed
  double taken = 0;     // where the load is taken: the distance, or the end it is within rounding of
  double past = 0;      // how far it passes the end it passes: beyond the far end above 0, before
                        // the first end below 0, on the member 0
  double rounding = 0;  // the most the rounding of the figures typed gives there (0 on the member)
  int finest = 0;       // the finest places typed among the figures, up to kMostTypedPlaces
  bool onMember = true;
  // Taken at an end further from the place typed than round-off.
  bool moved() const;
  // A length as the messages quote it: two places finer than the finest typed, at least three,
  // no trailing zeros.
  std::string shown(double value) const;
  // "0.00037 m past its end", "0.0004 m before its start".
  std::string passing() const;
  // Of a place not on the member: ": 0.02637 m past its end, where rounding the figures typed
  // gives at most 0.00568 m", nothing where every figure is a whole number.
  std::string roundingClause() const;
  // Where a place not on the member is refused, `load` naming the member and the load ("member
  // 1: P1 (10 kN)") and `from` the first end ("IP"): "member 1: P1 (10 kN) is at 5.8 m from IP,
  // beyond the member, which is 5.77363 m long: 0.02637 m past its end, where rounding the
  // figures typed gives at most 0.00568 m: give a distance from 0 to 5.77363 m" (the rounding
  // left out where every figure is a whole number).
  std::string beyondText(const std::string& load, const std::string& from) const;
  // The same as the load forms say it, `member` and `load` named as they are there: "Member 1:
  // the distance of P(1) from IP, 5.8 m, is beyond the member, which is 5.77363 m long: ...
  // Give a distance from 0 to 5.77363 m."
  std::string formRefusal(const std::string& member, const std::string& load,
                          const std::string& from) const;
  // Where it is taken at an end: "member 1: P1 (10 kN), typed at 5.774 m from IP, is taken at
  // the member's end, 5.77363 m from IP: 0.00037 m past its end, within the 0.00118 m that
  // rounding the figures typed gives".
  std::string takenText(const std::string& load, const std::string& from) const;
};
// `projections` and the places each is typed with (writtenPlaces), and the distance and its own.
PlaceAlongMember placeAlongMember(std::span<const double> projections,
                                  std::span<const int> projectionPlaces, double distance,
                                  int distancePlaces);

struct MemberProjection {
  int number = 0;
  int ip = 0, tp = 0;
  std::array<double, 3> d{};  // tp minus ip, m (0 across the plane of a plane frame)
  std::size_t line = 0;       // its line in the member file
  std::array<int, 3> places{};  // the decimal places each of d is written with (writtenPlaces)
};

struct JointPlaces {
  // Each joint reached, by its number in order: where it lies and the piece of the frame it lies
  // in (0 for the piece of the first member; a frame in pieces starts each further piece at the
  // first member not yet placed).
  struct Joint {
    int number = 0;
    std::array<double, 3> at{};
    int piece = 0;
  };
  std::vector<Joint> joints;
  // The joint of that number, null when it was not reached.
  const Joint* find(int number) const;

  // The first member, in file order, that puts its second joint `gap` away from where the members
  // before it placed it, further along an axis than rounding the figures of the loop it closes
  // can put it (TypedRounding, over the loop's own members: each figure to its own last place, a
  // whole number to the finest places typed round the loop).
  struct Gap {
    std::size_t member = 0;  // its index among the members
    int joint = 0;
    std::array<double, 3> gap{};
    std::array<double, 3> rounding{};  // the most the rounding round the loop gives
    int places = 0;  // the most places a figure of the loop is written with
    std::vector<int> loop;  // the numbers of the members round the loop, ascending
    double size() const;
  };
  std::optional<Gap> gap;
};

// The joints are placed by passes over the members in file order, each member placing the joint
// at its other end from one already placed. Joints from `separateFrom` on are each member's own
// (the one number a space frame gives every support): they are never shared, so never close.
JointPlaces placeJoints(const std::vector<MemberProjection>& members,
                        int separateFrom = 2147483647);

// "MEMBERS 1, 2, 3 AND 4 DO NOT CLOSE: BY THEIR PROJECTIONS JOINT 4 LIES IN TWO PLACES 0.053009
// APART IN THE UNITS OF THE PROJECTIONS (0.053 ALONG X, 0.001 ALONG Y), WHERE ROUNDING THE
// PROJECTIONS AS TYPED GIVES AT MOST 0.002 ALONG X AND 0.0065 ALONG Y: CORRECT THE PROJECTIONS OF
// THESE MEMBERS" (in figures, so that it reads right in whatever units the frame is typed), or,
// for a member that starts and ends at one joint, "MEMBER 5 STARTS AND ENDS AT JOINT 3: ...".
// `axes` names the components ("XY", "XYZ").
std::string closureGapText(const JointPlaces::Gap& gap, const std::string& axes);

}  // namespace kvt::analysis
