// How an engine program finds drive C:: --drive-c or KVT_DRIVE_C as for the suite; else, when
// it was started in the working folder KVT, the folder above it, wherever the suite's drive is.
// And the main of every engine program over a run of the suite's library.
#pragma once

#include <functional>
#include <string>

#include "analysis/result_set.h"
#include "analysis/run_end.h"

namespace kvt::analysis {

void configureEngineDrive(int argc, const char* const* argv);

// Runs `run` in the working folder C:\KVT and returns its status as the exit status. A run that
// did not complete has ended its report with the line why; that line also goes to standard
// error. Should anything escape the run, the report `report` is replaced by the line saying so
// and the status is that of a failure.
int engineMain(int argc, const char* const* argv, const std::string& name,
               const std::string& report, const std::function<RunEnd()>& run,
               ResultSet::ReportRows rows = ResultSet::ReportRows::Quoted);

}  // namespace kvt::analysis
