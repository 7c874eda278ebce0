// What the engines that design the members of the last analysis share: the envelope of a member's
// forces over the load combinations, and the common report rows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/last_analysis.h"
#include "design/core/report.h"

namespace kvt::design {

// A largest value over the combinations and the combination (1, 2 ...) that gave it.
struct Governing {
  double value = 0;
  int combination = 0;
  void take(double v, int k) {
    if (v > value || combination == 0) value = v, combination = k;
  }
};

// The envelope of one member's bending (in one plane) and shear over its load combinations.
struct BendingEnvelope {
  Governing hogLeft, hogRight;      // hogging moment (as a positive number) in the IP and TP halves
  Governing sagging;                // largest sagging moment anywhere along the member
  Governing shearLeft, shearRight;  // end shears (sizes)
  Governing momentIp, momentTp;     // moments at the ends as sizes
  // The moment at each end by its sense, largest over the combinations (positive numbers; where
  // the end's own moment is a trace, as at a pin or a free end, the moment just inside it):
  // which face is in tension there, for the steel ratio of the shear there.
  Governing hogAtIp, hogAtTp, sagAtIp, sagAtTp;
};
// Walks the member in every combination of `m`; `plane2` takes the space frame's plane 2-2.
BendingEnvelope bendingEnvelope(const analysis::AnalysedMember& m, bool plane2 = false);

// The bars in tension at an end, whose steel ratio tau c is taken with there (Table 19 counts
// the tension steel at the section): the top bars where the end hogs, the bottom bars where it
// sags or has no moment, and where the combinations give both (`both`) the face of the lesser
// ratio area / d, the top where they are equal.
struct EndTension {
  bool top = false, both = false;
};
EndTension tensionAtEnd(const BendingEnvelope& e, bool ip, double topRatio, double bottomRatio);

// How a beam member's end is held: joined to the next member of its span (a joint in line that no
// other member and no support meets), on a support or a joint other members meet, or free (no
// support and no other member: the end of a cantilever).
enum class BeamEnd { Joined, Supported, Free };

// A beam's span: the horizontal members that run on in one line through joints that no other
// member and no support holding them up meets, from one support (or joint of other members) to
// the next, or to a free end.
struct BeamRun {
  std::vector<std::size_t> members;  // indices into LastAnalysis::members, in order along the span
  std::vector<bool> forward;         // by place in `members`: the member's IP is toward the start
  double length = 0;                 // m, joint centre to joint centre
  bool cantilever = false;           // one end is free
  // "member 3", "members 1 and 2", "members 1, 2 and 3"
  std::string membersText(const analysis::LastAnalysis& a) const;
};
struct BeamPlace {
  std::size_t run = 0;  // index into BeamRuns::runs
  BeamEnd ip = BeamEnd::Supported, tp = BeamEnd::Supported;
};
struct BeamRuns {
  std::vector<BeamRun> runs;
  std::vector<BeamPlace> place;  // by member index; horizontal members only are placed
  std::vector<bool> placed;
};
// The spans of the horizontal members of `a`, found from the joints the analysis numbered.
BeamRuns beamRuns(const analysis::LastAnalysis& a);

// What of the suite checks a member of the last plane analysis in bending with axial force, for
// the reports that leave one out: "check its section ... on \"Interaction Table\" ...".
extern const char* const kInteractionDiagramReferral;

// "combination 2" or "" when the run had one combination.
std::string governingText(const Governing& g, int combinations);

// The rows every report of these engines opens with after its title: the analysis read, its
// load basis and the statement that the results are used as factored.
void echoAnalysis(Report& r, const analysis::LastAnalysis& a);

// Ends a run that designed no member as bad input, so that its report never reads "All 0 checks
// PASS": `why` says what is missing; `listed` members not designed are in the report, each with
// why.
[[noreturn]] void nothingDesigned(const std::string& why, std::size_t listed);

}  // namespace kvt::design
