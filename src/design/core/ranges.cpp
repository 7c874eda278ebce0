#include "design/core/ranges.h"

#include <cmath>
#include <stdexcept>

#include "analysis/last_analysis.h"
#include "analysis/run_end.h"
#include "runtime/numbers.h"

namespace kvt::design {

namespace {

// Generous bounds: every member the suite's programs are meant for lies well inside, and a value
// outside is a slip of typing or of a file, never a design.
constexpr RangeRow kRanges[] = {
    {Range::SlabSpan, "a slab span", 0.5, 30, "m"},
    {Range::BeamSpan, "a member's span or length", 0.3, 100, "m"},
    {Range::EffectiveLength, "a column's effective length", 0.3, 50, "m"},
    {Range::StoreyHeight, "a storey height", 2, 10, "m"},
    {Range::BuildingHeight, "a building's or shaft's height", 2, 300, "m"},
    {Range::PlanSize, "a size in plan", 0.2, 500, "m"},
    {Range::Offset, "a distance", 0, 100, "m"},
    // A column on the edge stands at 0; one a hair's breadth inside makes a strip's span of
    // nothing, which no analysis can take.
    {Range::EdgeDistance, "a column's distance from an edge, where not on it,", 0.01, 500, "m"},
    {Range::RingRadius, "a ring's or circular slab's radius", 0.5, 50, "m"},
    {Range::TankDiameter, "a tank's diameter or wall length", 0.5, 60, "m"},
    {Range::TankHeight, "a tank wall's height", 0.5, 15, "m"},
    // Ten million litres is past the largest Intz tanks built; the proportions the design
    // chooses for more need bars no tank wall takes.
    {Range::TankCapacity, "an elevated tank's capacity", 1000, 1e7, "litres"},
    {Range::DomeRise, "a dome's rise", 0.1, 50, "m"},
    {Range::MemberWidthM, "a member's width", 0.1, 10, "m"},
    {Range::SlabThickness, "a slab's thickness", 75, 1500, "mm"},
    {Range::WallThickness, "a wall's thickness", 50, 3000, "mm"},
    // IS 456 32.5 (a): 0.0012 is the least vertical steel of any reinforced wall (a wall with
    // less is plain concrete); 0.06 the most a compression member takes (26.5.3.1).
    {Range::WallSteelRatio, "a wall's vertical steel ratio", 0.0012, 0.06, ""},
    {Range::SectionSize, "a section's width or depth", 100, 5000, "mm"},
    {Range::SteelThickness, "the thickness of a steel section's element", 1.5, 200, "mm"},
    {Range::Cover, "a clear cover", 15, 100, "mm"},
    {Range::AreaLoad, "a load on an area", 0.01, 500, "kN/m2"},
    {Range::LineLoad, "a load along a member", 0.01, 10000, "kN/m"},
    {Range::PointLoad, "a column's or joint's load", 0.1, 100000, "kN"},
    {Range::Moment, "a bending moment", -100000, 100000, "kN.m"},
    {Range::BearingCapacity, "a safe bearing capacity", 10, 5000, "kN/m2"},
    {Range::UnitWeight, "a unit weight", 5, 30, "kN/m3"},
    // IS 1893 Table 3: 3.2 for no damping down to 0.5 for 30 % of critical.
    {Range::DampingFactor, "the multiplying factor for damping", 0.5, 3.2, ""},
    {Range::SerialNumber, "the number of a slab, panel or member", 0, 100000, ""},
    {Range::AnalysisValue, "a value of an analysis file", -analysis::kAnalysisValueLimit,
     analysis::kAnalysisValueLimit, "kN, kN.m, m or kN/m2"},
    {Range::FrameLoad, "a value of a load file", -100000, 100000, "kN, kN/m, kN.m or m"},
};

std::string shown(double v) {
  return runtime::CStr(v);
}

std::string refusal(double v, const std::string& what, Range range) {
  return what + " " + shown(v) + " is outside " + rangeText(range);
}

}  // namespace

const RangeRow& rangeOf(Range range) {
  for (const RangeRow& r : kRanges)
    if (r.range == range) return r;
  throw std::logic_error("a range missing from the table of ranges");
}

std::string rangeText(Range range) {
  const RangeRow& r = rangeOf(range);
  return std::string("the range of ") + r.name + ", " + shown(r.lo) + " to " + shown(r.hi) +
         (*r.unit ? " " : "") + r.unit;
}

double measured(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                Range range) {
  line.require(index + 1);
  const double v = line.value(index);
  const RangeRow& r = rangeOf(range);
  if (!(v >= r.lo && v <= r.hi)) line.fault(refusal(v, what, range));
  return v;
}

double measuredOrZero(const analysis::RecordLine& line, std::size_t index,
                      const std::string& what, Range range) {
  line.require(index + 1);
  return line.value(index) == 0 ? 0 : measured(line, index, what, range);
}

double measured(double value, const std::string& file, std::size_t lineNumber,
                const std::string& what, Range range) {
  const RangeRow& r = rangeOf(range);
  if (!(value >= r.lo && value <= r.hi))
    throw analysis::InputFault(analysis::atLine(file, lineNumber, refusal(value, what, range),
                                                analysis::Wording::Sentence));
  return value;
}

void requireMemberInRange(const analysis::PlaneFrameMember& m, const std::string& memberFile,
                          const std::string& loadFile) {
  const std::string member = "member " + std::to_string(m.number) + ": ";
  measured(std::hypot(m.dx, m.dy), memberFile, m.line, member + "the length in m",
           Range::BeamSpan);
  measured(m.width, memberFile, m.line, member + "the width in m", Range::MemberWidthM);
  measured(m.depth, memberFile, m.line, member + "the depth in m", Range::MemberWidthM);
  // The loads the file gives; the slots past them are the reader's own.
  for (std::size_t k = 0; k < m.loadLines.size(); ++k)
    if (m.loads[k] != 0)
      measured(m.loads[k], loadFile, m.loadLines[k],
               member + "load " + std::to_string(k + 1), Range::FrameLoad);
}

}  // namespace kvt::design
