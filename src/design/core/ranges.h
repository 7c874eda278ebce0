// The sizes, loads and capacities the design engines take, in one table: what an engineer would
// accept for a member that can be built and a load a member could carry. Above 0 is not enough:
// a span of 1E-300 m or a bearing capacity of 1E-300 kN/m2 gives a "design" of digits that no
// one can build. A value outside its range is bad input, refused naming the file, the line, the
// value and the range, before any arithmetic can make nonsense of it.
#pragma once

#include <cstddef>
#include <string>

#include "analysis/frame_input.h"
#include "analysis/record_lines.h"

namespace kvt::design {

enum class Range {
  SlabSpan,          // a slab's span or a panel's side, m
  BeamSpan,          // a beam's or a frame bay's span, a member's length, m
  EffectiveLength,   // a column's effective length, m
  StoreyHeight,      // one storey, m
  BuildingHeight,    // a building's or a shaft's whole height, m
  PlanSize,          // a building's, raft's or footing's side in plan, m
  Offset,            // a distance within a footing or a frame, m (may be 0)
  EdgeDistance,      // a column's distance from an edge of its raft, m, where not on the edge
  RingRadius,        // a ring beam's or a circular slab's radius, m
  TankDiameter,      // a tank's diameter or a wall's length, m
  TankHeight,        // a tank wall's height, m
  TankCapacity,      // what an elevated tank holds, litres
  DomeRise,          // a dome's rise, m
  MemberWidthM,      // a member's width given in m
  SlabThickness,     // a slab's thickness, mm
  WallThickness,     // a wall's thickness, mm
  WallSteelRatio,    // a wall's vertical steel ratio As/Ag
  SectionSize,       // a beam's, column's or pier's width or depth, mm
  SteelThickness,    // the thickness of an element of a steel section, mm
  Cover,             // the clear cover, mm
  AreaLoad,          // a load on an area, kN/m2
  LineLoad,          // a load along a member, kN/m
  PointLoad,         // a column's or joint's load, kN
  Moment,            // a bending moment, kN.m (either sign)
  BearingCapacity,   // the safe bearing capacity of the soil, kN/m2
  UnitWeight,        // a liquid's or soil's unit weight, kN/m3
  DampingFactor,     // the multiplying factor for damping of the seismic coefficient
  SerialNumber,      // the number a form gives a slab, panel or member
  AnalysisValue,     // any value of the last analysis' files (its readers apply it), either sign
  FrameLoad,         // a value of a frame's load file: a load or its place, kN, kN/m, kN.m, m
};

struct RangeRow {
  Range range;
  const char* name;  // "a slab span"
  double lo, hi;     // inclusive
  const char* unit;  // "m"
};

// The row of the table for `range`.
const RangeRow& rangeOf(Range range);

// Field `index` of `line` within `range`; `what` names it ("the span Lx in m"). A value outside
// is refused with the file, the line, the value and the range.
double measured(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                Range range);
// The same where 0 stands for "not given" or "let the design choose" (a slab thickness of 0).
double measuredOrZero(const analysis::RecordLine& line, std::size_t index,
                      const std::string& what, Range range);
// The same for a value worked out from the file's values (a slab's span passed on by its
// design): `file` and `lineNumber` say where it came from.
double measured(double value, const std::string& file, std::size_t lineNumber,
                const std::string& what, Range range);

// A member of the plane frame's or continuous beam's files as the design engines take it: its
// length, width and depth within the ranges, and each value of its loads, each refused naming
// the member file's or the load file's line.
void requireMemberInRange(const analysis::PlaneFrameMember& m,
                          const std::string& memberFile = "TINPUT2.DAT",
                          const std::string& loadFile = "TINPUT2.LOD");

// "the range of a slab span, 0.5 to 30 m": how a refusal states the range.
std::string rangeText(Range range);

}  // namespace kvt::design
