// Preparing the plane-frame analysis input: from the editor's member, load and support files
// (TINPUT2.DAT, TINPUT2.LOD, COOD.DAT) to INP.DOC, P.CVL, the joint count in CUUD.DAT and the
// input report INPUT.DOC. The PREP2DF engine is a thin main over it.
#pragma once

#include <array>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "analysis/plane_frame.h"
#include "analysis/run_end.h"

namespace kvt::analysis {

// Completed, or why not, as the input report's last line says it.
using FrameInputOutcome = RunEnd;

FrameInputOutcome prepareFrameInput(const std::string& folder = "C:\\KVT\\");

// The base name of the set (<base>.dat, <base>.sup) the plane editor, the truss editor or the
// design workspace last saved the working files with: one line in the working folder. The input
// is refused when the working member or support file is not that set's.
inline constexpr const char* kPlaneSetFile = "PLANE.SET";

// The area (m2) and the second moment about the bending axis (m4) of one member.
struct MemberSection {
  double area = 0, inertia = 0;
};

// Where a plane-frame input comes from: the member and load files of the working folder, and how
// a member's section is found (from its width and depth when no lookup is given). The lookup
// takes the member number and the line of its row, and throws InputFault for a member it has no
// section for.
struct PlaneInputSource {
  std::string engine = "PREP2DF";
  std::string memberFile = "TINPUT2.DAT";
  std::string loadFile = "TINPUT2.LOD";
  std::string reportTitle = "INPUT DATA OF 2D FRAME";
  std::string notPrepared = "THE 2D FRAME INPUT WAS NOT PREPARED: ";
  std::function<MemberSection(int member, std::size_t line)> section;
};

FrameInputOutcome prepareFrameInput(const std::string& folder, const PlaneInputSource& source);

// The members of the current plane frame as its member and load files give them, for the
// programs that read the frame without analysing it (its seismic loads): the frame-joint count
// of the member file's first line, each member's row and its 21 loads by the load file's index.
struct PlaneFrameMember {
  int number = 0, ip = 0, tp = 0;
  double dx = 0, dy = 0, width = 0, depth = 0;
  std::array<int, 2> places{};  // the decimal places dx and dy are written with
  MemberLoads loads{};
  std::size_t line = 0;  // its line in the member file
  std::array<std::size_t, 21> loadLines{};  // the load file's line of each load given, else 0
  // The loads typed past an end of the member within rounding, set to that end in `loads`.
  std::vector<MemberLoadPlacing::Taken> takenAtEnd;
};
struct PlaneFrameFiles {
  int frameJoints = 0;
  std::vector<PlaneFrameMember> members;
};
PlaneFrameFiles readPlaneFrameFiles(const std::string& folder,
                                    const std::string& memberFile = "TINPUT2.DAT",
                                    const std::string& loadFile = "TINPUT2.LOD");

// The continuous beam's input: TINPUT2.DAT opens with the number of simple supports; the
// joints numbered 1 to that number are simple supports, free to rotate only, and every joint
// numbered after them is fixed. Writes the same INP.DOC, P.CVL, CUUD.DAT and INPUT.DOC as
// prepareFrameInput. The PREPBEAM engine is a thin main over it.
FrameInputOutcome prepareBeamInput(const std::string& folder = "C:\\KVT\\");

// The continuous beam's files as PREPBEAM reads them: line 1 of TINPUT2.DAT the number of simple
// supports, then the members to the end line, and each member's loads in TINPUT2.LOD; every
// joint 1 to the highest must end a member. Faults name the file, the line and the value.
// Each member as the plane frame's reader gives it (loads unfactored).
using BeamMemberInput = PlaneFrameMember;
struct ContinuousBeamInput {
  int simpleSupports = 0;  // joints 1 to this turn freely; the others are fixed
  int highestJoint = 0;
  std::vector<BeamMemberInput> members;
};
ContinuousBeamInput readContinuousBeam(const std::string& folder = "C:\\KVT\\");

// The programs that prepare INP.DOC. Each marks its run while it works, and the analysis
// refuses INP.DOC while the mark of any of them stands.
inline constexpr const char* kPlanePreparers[] = {"PREP2DF", "PREPBEAM", "PREPTRUS"};
// Removes every preparer's mark: the input now in place is complete.
void clearPreparerMarks(const std::string& folder);

}  // namespace kvt::analysis
