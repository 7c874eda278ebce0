// The space-frame analysis by the direct stiffness method: reads the 3D analysis input and the
// count and material files of the working folder, solves the frame and writes the 3D result
// files and the report. The run form and the FRAME3D engine both call runSpaceFrame, so they
// leave the same files.
#pragma once

#include <Eigen/Core>
#include <array>
#include <string>
#include <vector>

#include "analysis/joint_places.h"
#include "analysis/linear_range.h"
#include "analysis/run_end.h"
#include "analysis/solver.h"
#include "runtime/numbers.h"

namespace kvt::analysis {

// Output file numbers of the run, open from its start to its end.
enum SpaceFile : int {
  kApm1Doc = 3,
  kApm1Cvl = 4,
  kEleDat = 5,
  kEle1Dat = 6,
  kMomentFix = 7,
  kCol13 = 21,
  kCol14 = 22,
  kCol15 = 24,
  kDisplDat = 25,
};

// One member line of INPUT4.DOC.
struct SpaceMemberRecord {
  double memberNumber = 0;
  // Rotations about X, Y, Z at the initial end, the same at the terminal end, then the
  // translations along X, Y, Z at the initial and at the terminal end.
  std::array<int, 12> dofNumbers{};
  double projX = 0, projY = 0, projZ = 0;
  std::array<int, 3> projPlaces{};  // the decimal places each projection is written with
  double area = 0, inertia1 = 0, inertia2 = 0, torsionConstant = 0;
};

// A member's length and local axes in global components: x along the member, y horizontal,
// z completing the right-handed set (upwards on a horizontal member).
struct SpaceAxes {
  double length = 0;
  Eigen::Vector3d x, y, z;
};
SpaceAxes spaceMemberAxes(const SpaceMemberRecord& m);

// The member's stiffness in global axes, rows and columns in the order of its dofNumbers.
Eigen::Matrix<double, 12, 12> spaceMemberStiffness(const SpaceMemberRecord& m, const SpaceAxes& a,
                                                   double elasticModulus, double shearModulus);

// A space member's loads placed on it: each point load that is given (the value numbers of the
// load and of its distance from I.P, 1 to 35) lies on the member, 0 to its length L, judged by
// placeAlongMember on its projections, each figure to the places it is typed to.
struct SpacePlacedLoad {
  int load, distance;
  const char* name;
};
inline constexpr SpacePlacedLoad kSpacePlacedLoads[] = {
    {2, 8, "PX1"},          {3, 9, "PX2"},          {4, 10, "PX3 AXIAL"}, {5, 11, "PX4 AXIAL"},
    {13, 19, "PY1"},        {14, 20, "PY2"},        {15, 21, "PY3 AXIAL"}, {16, 22, "PY4 AXIAL"}};
// Each distance that passes an end by no more than rounding is set to that end; `taken` lists
// those it moves further than round-off, for the report to say so. `beyond` is the first load
// whose distance is not on the member, else null.
struct SpaceLoadPlacing {
  const SpacePlacedLoad* beyond = nullptr;
  PlaceAlongMember place;  // of `beyond`
  struct Taken {
    const SpacePlacedLoad* load = nullptr;
    PlaceAlongMember place;
  };
  std::vector<Taken> taken;
};
// `value(k)` gives value k and `places(k)` the decimal places it is written with; `set(k, x)`
// sets it where a distance is taken at an end.
template <class Values, class Places, class Set>
SpaceLoadPlacing placeSpaceLoads(const Values& value, const Places& places, const Set& set,
                                 const std::array<double, 3>& projections,
                                 const std::array<int, 3>& projectionPlaces) {
  SpaceLoadPlacing r;
  for (const SpacePlacedLoad& p : kSpacePlacedLoads) {
    if (value(p.load) == 0) continue;
    const PlaceAlongMember place =
        placeAlongMember(projections, projectionPlaces, value(p.distance), places(p.distance));
    if (!place.onMember) {
      r.beyond = &p, r.place = place;
      return r;
    }
    set(p.distance, place.taken);
    if (place.moved()) r.taken.push_back({&p, place});
  }
  return r;
}
// Why a load is refused: "MEMBER 2: PX1 (10 KN) IS AT 5 M FROM I.P, BEYOND THE MEMBER, WHICH IS
// 4 M LONG: GIVE A DISTANCE FROM 0 TO 4 M", with how far it passes the end and the rounding the
// figures allow there where they are typed with decimal places; in capitals or as a sentence.
std::string spaceBeyondMemberText(const std::string& member, const SpacePlacedLoad& load,
                                  double value, const PlaceAlongMember& place, Wording wording);
// What the report says of a load taken at an end: "MEMBER 2: PX1 (10 KN), TYPED AT 5.774 M FROM
// I.P, IS TAKEN AT THE MEMBER'S END, ...".
std::string spaceTakenAtEndText(const std::string& member, const SpaceLoadPlacing::Taken& t,
                                double value);

// A text file read line by line, each line split at its commas; every failure names the file
// and the line, and is an input fault unless the file is missing.
class SpaceLineReader {
 public:
  SpaceLineReader() = default;
  ~SpaceLineReader() { close(); }
  SpaceLineReader(const SpaceLineReader&) = delete;
  SpaceLineReader& operator=(const SpaceLineReader&) = delete;
  // Opens the file when it is there as a plain file; a missing one fails at the first read.
  // `name` is the name its faults give it (by default its own).
  void open(const std::string& path, const std::string& name = {});
  void close();
  // The leading numbers of the next line's fields; fails at the end of the file and when the
  // line has fewer than `minimum` fields. `what` says what the line should hold. The values
  // stay until the next line is read: a long file is read without making room for each line.
  const std::vector<double>& next(std::size_t minimum, const std::string& what);
  // The decimal places field `index` of the line read last is written with (writtenPlaces).
  int places(std::size_t index) const;
  std::string name() const;
  long line() const { return line_; }  // of the line read last

 private:
  std::string path_, name_;
  std::string text_;            // the line read last, its room kept for the next
  std::vector<double> values_;  // its values, the same
  int fileNumber_ = 0;
  bool missing_ = true;
  long line_ = 0;
};

// The values the run holds from start to end.
struct SpaceRunModel {
  runtime::Integer spaceMemberCount = 0;
  runtime::Integer spaceJointCount = 0;
  runtime::Integer dofCount = 0;
  runtime::Integer fixedDofNumber = 1;
  runtime::Integer loadCaseCount = 1;
  runtime::Long elasticModulus = 0;
  double shearModulus = 0;

  SymmetricSolver stiffness;
  std::vector<MemberPlace> places;  // the members' ends and projections, for the frame's extent
  // Row k is freedom k + 1, column c load case c; row dofCount gathers restrained freedoms.
  Eigen::MatrixXd jointLoads;
  Eigen::MatrixXd displacements;
  std::array<double, 12> memberEndLoads{};
  // The report's account of the load factors and of the distances: the loads taken at an end
  // of their member, within the rounding of the figures typed.
  std::vector<std::string> factorLines;

  SpaceLineReader input4, apm11, apm12, apm13;
  std::string fixedEndFile;  // where the run writes APM1.CVL, to read it back
};

// Reads a member record; fails on fewer than twenty values, a freedom number outside 1 to
// fixedDofNumber or a member of zero length. Where an end record may stand, a first value of 0
// or less is returned unchecked.
SpaceMemberRecord readSpaceMember(SpaceLineReader& in, const SpaceRunModel& model,
                                  bool endRecordAllowed);

// The label of a freedom in the report, by its place (0 to 5) within its joint.
const char* spaceFreedomLabel(int index);

// Assembles and factorises the stiffness of the free freedoms from the member records of
// INPUT4.DOC. False when the frame is a mechanism.
bool assembleSpaceStiffness(SpaceRunModel& model);

// Turns the load section of INPUT4.DOC into jointLoads and writes APM1.CVL, ELE1.DAT,
// MOMENT.FIX and COL15.CVL.
void ApplyMemberLoads(SpaceRunModel& model, runtime::Integer fixedDofNumber,
                      runtime::Integer loadCaseCount);

// Solves for the displacements of every load case, and tells whether a linear analysis can mean
// them (by a tenth of the frame's greatest extent, from the members read by
// assembleSpaceStiffness).
LinearMeaning solveSpaceDisplacements(SpaceRunModel& model);

// From the displacements, forms the member end forces; writes APM1.DOC (ending with the load
// factors' lines), DISPL.DAT, ELE.DAT, COL13.CVL and COL14.CVL.
void writeSpaceResults(SpaceRunModel& model);

// The whole run in the working folder. The message of a run that did not complete is what the
// user is told, and the last line of APM1.DOC.
using SpaceRunOutcome = RunEnd;
SpaceRunOutcome runSpaceFrame(SpaceRunModel& model);
inline SpaceRunOutcome runSpaceFrame() {
  SpaceRunModel model;
  return runSpaceFrame(model);
}

}  // namespace kvt::analysis
