// The flat slab by the equivalent frame: a plane frame of slab-beams and columns whose bending
// stiffness is EI/L times stiffness and carry-over factors of non-prismatic members, solved by
// the direct stiffness method; then the column and middle strips of every slab-beam and the
// drops sized from punching shear. The run form FLATSLABFRM and the EQFRAME engine both call
// runFlatSlabFrame.
#pragma once

#include <optional>
#include <string>

#include "analysis/run_end.h"

namespace kvt::analysis {

// Stiffness factor and carry-over factor of one end of a column.
struct EndFactors {
  double stiffness = 0, carryOver = 0;
};

// The cell of the two-way table for the ratio `rho` of the end lengths and the height ratio `r`;
// nothing outside the table.
std::optional<EndFactors> columnTableCell(double rho, double r);

// The factors of a column's upper and lower ends from the two-way table, by the member's length,
// the clear length of the column and the height. An end whose ratios fall outside the table gets
// 0 and 0 (the upper end) or the upper end's factors (the lower end).
struct ColumnEnds {
  EndFactors upper, lower;
};
ColumnEnds columnEndFactors(double length, double clearLength, double height);

// Reads INP.DOC, P.CVL, CFF.CVL, SELCT.CVL, DISP.CVL and SHEAR.CVL of `folder` and writes the
// report FLAT.DOC and the result files there. The parameter file CFF.CVL is only read. A run
// that stops leaves the result files empty and the report ending with the line that says why.
RunEnd runFlatSlabFrame(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::analysis
