// The run of a foundation design engine: its report opened through a ResultSet (never half
// old), the body run under guardedRun (bad input status 1, anything else 3), and the report
// ending with the line why when the run stopped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "analysis/run_end.h"
#include "design/core/report.h"

namespace kvt::design {

// `body` reads its input, then writes the report through `report`; other result files of
// `extraFiles` may be opened through `results`. `prefix` begins the line of a stopped run.
analysis::RunEnd runFoundationDesign(
    const std::string& folder, const std::string& reportName, const std::string& prefix,
    const std::function<void(Report& report, analysis::ResultSet& results)>& body,
    const std::vector<std::string>& extraFiles = {});

// A grade the design does not cover is refused naming the line and the value.
void requireSteelGrade(const analysis::RecordLine& line, double fy);
void requireConcreteGrade(const analysis::RecordLine& line, double fck);

// A depth search that found no depth passing its checks, up to `deepest`: the rows say so, what
// it looked for (`sought`: "No multiple of 25 mm from 300 mm to 3000 mm lets ..."), that the
// `member` is checked at `D` (the checks that fail show what), and `remedy`, what else to change.
void depthSearchAtItsLimit(Report& r, double D, const std::string& sought,
                           const std::string& member, const std::string& remedy);

// "  Cl. clause  what: 200.00 kN/m2 <= 200.00 kN/m2  PASS": a soil pressure against a bearing
// capacity as `withinBearing` weighs it, counted in `r`, `remedy` beside a failure.
bool checkBearing(Report& r, const std::string& clause, const std::string& what, double q,
                  double capacity, const std::string& remedy);

}  // namespace kvt::design
