// The plane-frame analysis by the direct stiffness method: members with axial and flexural
// stiffness, member loads turned into equivalent joint loads, results in the working folder.
// The in-process run form and the FRAME2D engine both call runPlaneFrameAnalysis.
#pragma once

#include <Eigen/Core>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/joint_places.h"
#include "analysis/linear_range.h"
#include "analysis/run_end.h"
#include "analysis/solver.h"

namespace kvt::analysis {

class RecordLine;
class RecordLines;

// One member line of the analysis input: freedom numbers in the order rotation, x, y of the
// first joint, then of the second; every restrained freedom carries the number n + 1.
struct PlaneMember {
  int number = 0;
  std::array<int, 6> dof{};
  double dx = 0, dy = 0, area = 0, inertia = 0;
};

// A member's loads, its fixed-end actions and its end moments are its own: distances from its
// initial point, transverse loads positive downward and moments clockwise positive as seen with
// the initial point on the left. For a member given right to left (dx < 0) that view is the
// frame's other face, where a clockwise moment turns anticlockwise in the frame's axes: the
// sense is -1 then, else 1. So a member gives the same results whichever end comes first.
double memberSense(double dx);

// The map from the member's element forces (axial force, first-end moment, second-end moment,
// in its own sense) to the forces on its joints in the order rotation, x, y of each end.
Eigen::Matrix<double, 6, 3> memberToJoints(double dx, double dy);

// The member's stiffness in global axes and the map from its end displacements to its
// element forces (axial force, first-end moment, second-end moment).
struct PlaneMemberStiffness {
  double length = 0, c = 0, s = 0;
  Eigen::Matrix<double, 3, 6> forceTransfer;
  Eigen::Matrix<double, 6, 6> global;
};
PlaneMemberStiffness planeMemberStiffness(const PlaneMember& m, double elasticModulus);

// Adds the members into K (freedom d at index d - 1; the restrained number falls outside).
void assemblePlaneFrame(SymmetricSolver& k, const std::vector<PlaneMember>& members,
                        double elasticModulus);

// Which of the free freedoms 1 to `free` of the members turn (the first of each end's three):
// entry i for freedom i + 1, as LinearMeaning takes them.
std::vector<bool> planeRotations(const std::vector<PlaneMember>& members, int free);
// The members' ends and projections, as the frame's extent and a mechanism held by round-off are
// found from them.
std::vector<MemberPlace> planePlaces(const std::vector<PlaneMember>& members);
// The movements a linear analysis of the members means: 0.1 rad, and a tenth of the frame's
// greatest extent.
LinearRange planeLinearRange(const std::vector<PlaneMember>& members, int free);
// Whether the members on the factorised `k` (which kept its pivots) are a mechanism held only by
// round-off: its 0-based freedom, else -1 (see roundOffMechanism).
int planeRoundOffMechanism(const SymmetricSolver& k, const std::vector<PlaneMember>& members,
                           int free);

// The member's 21 loads in the order of the load file index k = 1..21 (slot k - 1), then the
// width in mm carried along for the member load file.
enum LoadSlot {
  kUdl,
  kTriPeak,
  kP1,
  kP2,
  kP3,
  kP4,
  kP5,
  kP6,
  kP7,
  kTriApex,
  kP1Dist,
  kP2Dist,
  kP3Dist,
  kP4Dist,
  kP5Dist,
  kP6Dist,
  kP7Dist,
  kVdlIp,
  kVdlTp,
  kMomentIp,
  kMomentTp,
  kWidthMm,
  kLoadSlots
};
using MemberLoads = std::array<double, kLoadSlots>;

// How a member lies, from its horizontal and vertical projections: level (a beam), upright (a
// column) or sloping; within rounding of its length.
enum class MemberLie { Level, Upright, Sloping };
MemberLie memberLie(double horizontal, double vertical);

// Multiplies the loads (never the distances) by the factors of the load-factor code: 1 by 1.5,
// 0 by 1.2, 2 and 3 by the lateral factor where they act sideways (across a column, the axial
// loads of a beam) and by the vertical factor otherwise (dx, dy the member's projections).
// Returns the vertical factor used; other codes leave the loads and `loadFactor` alone.
void factorMemberLoads(MemberLoads& loads, int loadCode, double vertical, double lateral,
                       double& loadFactor, double dx, double dy);

// The report's account of the load factors of a run, the plane and the space frames alike: the
// factor file and its code, then `twoFactorLines` where the code puts two factors on the loads,
// else the one factor of codes 1 and 0 or none; distances are never factored.
std::vector<std::string> factorAccount(const std::string& file, double code, bool twoFactors,
                                       const std::vector<std::string>& twoFactorLines);
// The plane frame's: for codes 2 and 3 the vertical and lateral factor of each combination.
std::vector<std::string> planeFactorLines(int loadCode,
                                          const std::vector<std::pair<double, double>>& factors);

// The decimal places the figures of a member and its loads are written with (writtenPlaces):
// its projections dx and dy, and each load by its slot.
struct MemberFigurePlaces {
  std::array<int, 2> projections{};
  std::array<int, kLoadSlots> loads{};
};
// Every load that is given placed on its member: the distance from the initial point of each
// point load and of the triangle's apex judged along the member by its projections, each figure
// to the places it is typed to (placeAlongMember). A distance that passes an end of the member by
// no more than that rounding is set to that end; those it moves further than round-off are
// listed, for the report to say so. `beyond` is the slot of the first distance that is not on
// the member, else -1. A distance whose load is 0 places nothing and is not looked at.
struct MemberLoadPlacing {
  int beyond = -1;
  PlaceAlongMember place;  // of the distance `beyond`
  struct Taken {
    int slot = 0;
    PlaceAlongMember place;
  };
  std::vector<Taken> taken;
};
MemberLoadPlacing placeMemberLoads(MemberLoads& loads, double dx, double dy,
                                   const MemberFigurePlaces& places);
// Why such a load is refused, naming the member, the load, its distance and L, in capitals:
// "MEMBER 1: P1 (10 KN) IS AT 5 M FROM IP, BEYOND THE MEMBER, WHICH IS 4 M LONG: GIVE A
// DISTANCE FROM 0 TO 4 M", with how far it passes the end and the rounding the figures allow
// there where they are typed with decimal places ("..., 5.77363 M LONG: 0.02637 M PAST ITS END,
// WHERE ROUNDING THE FIGURES TYPED GIVES AT MOST 0.00568 M: GIVE ...").
std::string beyondMemberText(int member, const MemberLoads& loads, int distanceSlot,
                             const PlaceAlongMember& place);
// What the report says of a load taken at an end: "MEMBER 1: P1 (10 KN), TYPED AT 5.774 M FROM
// IP, IS TAKEN AT THE MEMBER'S END, 5.77363 M FROM IP: 0.00037 M PAST ITS END, WITHIN THE
// 0.00118 M THAT ROUNDING THE FIGURES TYPED GIVES", in capitals or as a sentence.
std::string takenAtEndText(int member, const MemberLoads& loads, const MemberLoadPlacing::Taken& t,
                           Wording wording = Wording::Capitals);
// The input report's account of such loads, the plane and the space frames alike: a blank line,
// a heading and `taken`, one a line; nothing when there are none.
std::vector<std::string> takenAtEndLines(const std::vector<std::string>& taken);

// The first line of a member block (`block` names it: "MEMBER BLOCK") that ends it, with a member
// number of 0, none or one below 0: a frame without members is bad input, never a frame that
// cannot stand. An input fault naming the file, the line and the number.
void refuseEmptyMemberBlock(const RecordLine& first, const std::string& block);

// The line `end` that ended a member block of `members` member lines, the first of which gave
// the number `firstMember`: the load block must follow it, opening with that member's line again.
// A later member line with a member number of 0 or below, none or a blank line ends the block
// early, and the lines after it are the rest of the block: refused as an input fault naming the
// line, the members before it and the count the load block holds (`block` and `loadBlock` name
// the two: "MEMBER BLOCK", "LOAD BLOCK"). `lines` is read ahead and left where it was.
void refuseCutMemberBlock(RecordLines& lines, const RecordLine& end, double firstMember,
                          std::size_t members, const std::string& block,
                          const std::string& loadBlock);

// A load factor is 0 (the loads it multiplies left out) or of a size from kLeastLoadFactor to
// kMostLoadFactor: a factor of 1E-310 carries no load, as 0 does, and the designs, which divide
// the analysed forces by it for their service forces, would reach numbers beyond any.
inline constexpr double kLeastLoadFactor = 0.1, kMostLoadFactor = 10;
bool loadFactorTaken(double factor);

// A load combination whose factors (vertical and lateral, each on its own line) are both 0
// carries no load: refused as an input fault naming the file, the lines and the factors; so is
// a factor that loadFactorTaken refuses, quoted as written.
// `which` names the combination ("OF COMBINATION 2 "), or is empty.
void refuseZeroFactors(const RecordLine& vertical, const RecordLine& lateral, double fv,
                       double fl, const std::string& which);

// Actions at the ends of the member held fixed at both ends, and the equivalent joint loads
// in global axes in the order of the member's freedoms. The couples at the member's ends
// (kMomentIp, kMomentTp, clockwise positive in the member's own view) reach its joints as they
// stand and take no part in m1, m2 or the end shears.
struct FixedEndActions {
  double m1 = 0, m2 = 0, v1 = 0, v2 = 0, n1 = 0, n2 = 0;
  double triTotal = 0;
  std::array<double, 6> jointLoads{};
};
// The uniform load of a slab-beam in the equivalent frame of a flat slab: a load per unit area
// over the frame's width (m), with its own fixed-end moment coefficient in place of 1/12.
struct SlabUniformLoad {
  double femCoefficient = 0;
  double width = 0;
};
FixedEndActions fixedEndActions(double dx, double dy, const MemberLoads& factored,
                                const SlabUniformLoad* slab = nullptr);

// What a run came to; the message is the report's last line when it did not complete.
using PlaneRunOutcome = RunEnd;

// Reads INP.DOC, P.CVL and CONTI2D.CVL of `folder` and writes the report APK12.DOC and the
// result files there. A run that stops leaves the result files empty and the report ending
// with the line that says why; the files of an earlier run never stay beside it.
PlaneRunOutcome runPlaneFrameAnalysis(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
