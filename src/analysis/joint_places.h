// Where the joints of a frame lie by its members' projections. A frame given member by member
// (first joint, second joint, the projections from the one to the other) places each joint by
// every way round a loop of members; projections that do not close put one joint in two places,
// and the analysis would then take a frame whose members do not fit together, which can stand
// where the real frame turns as a mechanism.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::analysis {

// The decimal places a projection is written with, as typed: "2.309" 3, "4" 0, "-.75" 2,
// "1.5E-02" 3; only its leading number counts, blanks inside it skipped, as the readers take it.
int writtenPlaces(std::string_view text);

// Projections written with more places than this were worked out (from an angle, a length), not
// typed: their rounding is that of the figures written.
inline constexpr int kMostTypedPlaces = 6;

// Projections written to the millimetre or finer are taken as rounded at their own last place.
inline constexpr int kMillimetrePlaces = 3;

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
  // before it placed it, further along an axis than the rounding of the projections round the
  // loop can put it: half a unit of the last place each projection is typed to, a member.
  // Trailing zeros are not written, so a projection written with fewer places than a millimetre's
  // and fewer than the most any projection of the frame is typed with (up to kMostTypedPlaces)
  // counts as typed to those; a frame typed in whole numbers closes exactly.
  struct Gap {
    std::size_t member = 0;  // its index among the members
    int joint = 0;
    std::array<double, 3> gap{};
    std::array<double, 3> rounding{};  // the most the rounding round the loop gives, m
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

// "MEMBERS 1, 2, 3 AND 4 DO NOT CLOSE: BY THEIR PROJECTIONS JOINT 4 LIES IN TWO PLACES 53.009 MM
// APART (53 MM ALONG X, 1 MM ALONG Y), WHERE ROUNDING THEIR PROJECTIONS AS TYPED GIVES AT MOST 2
// MM ALONG EACH AXIS: CORRECT THE PROJECTIONS OF THESE MEMBERS", or, for a member that starts and
// ends at one joint, "MEMBER 5 STARTS AND ENDS AT JOINT 3: ...". `axes` names the components ("XY", "XYZ").
std::string closureGapText(const JointPlaces::Gap& gap, const std::string& axes);

}  // namespace kvt::analysis
