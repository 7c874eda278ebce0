// What the fuzz targets share: an input taken as a working folder of named files, written into
// a drive C: of the target's own, and the checks every engine run must pass whatever the files
// held. A broken check aborts, so that the fuzzer keeps the input that broke it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/run_end.h"

namespace kvt::fuzz {

// Splits the input into files: a line "=== NAME" starts the file NAME, whose bytes run to the
// next such line; bytes before the first are ignored, names other than `known` too (so a seed
// stays readable and the fuzzer can drop, add and mangle whole files).
std::map<std::string, std::string> filesOf(const std::uint8_t* data, std::size_t size,
                                           const std::vector<std::string>& known);

// Writes the files into C:\KVT of the target's drive (made on first use) and removes every
// other file of `known`. Every file in `clear` (the results) that is no input then holds a
// stale result, and a read-only file of its name and "~" stands where a killed run left one.
void putInWorkingFolder(const std::map<std::string, std::string>& files,
                        const std::vector<std::string>& known,
                        const std::vector<std::string>& clear);

// The checks after a run: the status is one of the four; a failure to read or an internal
// error (status 3) only when an input file was missing; a run that did not complete ends its
// report with its message and leaves every other result file empty; no result file holds a
// number that is not finite; no result is the stale one or the killed run's file, and no
// temporary is left.
struct ReportFiles {
  std::string report;
  std::vector<std::string> others;
  bool quoted;
  std::vector<std::string> inputs = {};  // files that are inputs too (a second stage's)
  std::string kept = {};                 // the report as the input gave it, when it was one
};
void checkRun(const analysis::RunEnd& end, bool allInputsPresent, const ReportFiles& results);

// One engine run over the input: `results` are the run's files, its report first. With no
// `inputs` listed, every short file name the input gives is an input and the run's results are
// the files it made (runOpenEngine).
void runEngine(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& inputs,
               const std::vector<std::string>& results, bool quotedReport,
               const std::function<analysis::RunEnd()>& run);

void runOpenEngine(const std::uint8_t* data, std::size_t size, const std::string& report,
                   bool quotedReport, const std::function<analysis::RunEnd()>& run);

// The bytes of a file of the working folder, "" when it is missing (for an engine whose input
// comes from its window, which the target reads from a file of its own).
std::string workingFile(const std::string& name);

[[noreturn]] void fail(const std::string& why);

}  // namespace kvt::fuzz
