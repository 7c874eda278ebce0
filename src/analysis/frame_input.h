// Preparing the plane-frame analysis input: from the editor's member, load and support files
// (TINPUT2.DAT, TINPUT2.LOD, COOD.DAT) to INP.DOC, P.CVL, the joint count in CUUD.DAT and the
// input report INPUT.DOC. The PREP2DF engine is a thin main over it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "analysis/run_end.h"

namespace kvt::analysis {

// Completed, or why not, as the input report's last line says it.
using FrameInputOutcome = RunEnd;

FrameInputOutcome prepareFrameInput(const std::string& folder = "C:\\KVT\\");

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

}  // namespace kvt::analysis
