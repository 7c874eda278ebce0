// The note an input preparer leaves beside the analysis input it writes (INPUT4.DOC, INP.DOC):
// the frame it was prepared for and a digest of every file it read, and of the input itself. The
// analysis that reads the input checks the files against it: an input left by the previous frame
// (the suite stopped after a save, before the preparer ran again) is then refused, never taken
// as the current frame's. The note is a file of its own, so the input keeps its format for every
// reader; it is written and put in place with the input, under the preparer's run mark.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/result_set.h"

namespace kvt::analysis {

// Where the note of `input` is kept: INPUT4.DOC's in INPUT4.SUM.
std::string inputStampName(const std::string& input);

// Writes the note of `input` (already written and closed in `results`, which holds the note's
// name too) for `frame` ("" when the preparer knows no name) and the files `sources` of
// `folder` that the preparer read.
void writeInputStamp(ResultSet& results, const std::string& folder, const std::string& input,
                     const std::string& frame, const std::vector<std::string>& sources);

// Why `input` of `folder` is not of the files there now: the first file the note names that has
// changed since it was prepared. Nothing when it is, or when there is no note of this very input
// (an input made by hand, or before notes were kept).
struct StampMismatch {
  std::string file;   // the file that changed (or went)
  std::string frame;  // the frame the input was prepared for, "" when not known
};
std::optional<StampMismatch> inputChangedSince(const std::string& folder, const std::string& input);

// Refuses INP.DOC of `folder` (an input fault) when its member, load or support files have
// changed since it was prepared.
void refusePlaneInputChangedSince(const std::string& folder);

}  // namespace kvt::analysis
