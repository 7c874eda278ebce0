// The flat slab by the equivalent frame: a plane frame of slab-beams and columns whose bending
// stiffness is EI/L times stiffness and carry-over factors of non-prismatic members, solved by
// the direct stiffness method; then the column and middle strips of every slab-beam and the
// drops sized from punching shear. The run form FLATSLABFRM and the EQFRAME engine both call
// runFlatSlabFrame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// A joint where slab-beams of the frame meet a column, as the strip design leaves it: what the
// punching check of the design library takes.
struct FlatSlabJoint {
  int joint = 0;
  int slabBeams = 0;  // 1 at the frame's end, where the slab's edge is at the column's outer face
  double columnAlong = 0, columnAcross = 0;  // mm: the column's depth along the frame, its width
  double slabDepth = 0;                       // mm: the thinner slab-beam's, a drop's with drops
  double shear = 0;                           // kN: the slab-beams' end shears at the joint
  double moment = 0;                          // kN.m: their unbalanced end moment, with the 1.1
  bool hogs = true;  // at the frame's end: the slab hogs over the column, as under its own load
};
// The punching check of the joints for the report, with fck (N/mm2) and whether there are drops:
// the lines to write. The analysis knows no code rule; the design library gives it.
using FlatSlabPunching =
    std::function<std::vector<std::string>(const std::vector<FlatSlabJoint>&, double, bool)>;

// Reads INP.DOC, P.CVL, CFF.CVL, SELCT.CVL, DISP.CVL and SHEAR.CVL of `folder` and writes the
// report FLAT.DOC and the result files there. The parameter file CFF.CVL is only read. A run
// that stops leaves the result files empty and the report ending with the line that says why.
// Without `punching` the report says the columns' punching is not checked.
RunEnd runFlatSlabFrame(const std::string& folder = "C:\\KVT\\",
                        const FlatSlabPunching& punching = {});

}  // namespace kvt::analysis
