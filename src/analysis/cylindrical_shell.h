// The cylindrical shell roof on end traverses by the beam method: the shell as a beam whose
// section is its arc (longitudinal forces), then a strip of it as an arch under its loads and
// the specific shear (transverse moments and thrusts). The run form SHELLFRM and the CYLSHELL
// engine both call runCylindricalShell.
#pragma once

#include <string>

#include "analysis/run_end.h"

namespace kvt::analysis {

// Reads SHELL1.CVL of `folder` and writes the report CSHELL.DOC there: the 87 quoted lines of
// its tables, then the input, the method's range of validity and what it leaves unchecked. Input
// that cannot be analysed leaves the report holding only the line that says why.
RunEnd runCylindricalShell(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
