// Which report an output request names: the launcher's code (and sub-code, chart flag) to the
// report file, clearing the parts of the request that are used up.
#pragma once

#include <string>

#include "app/shared_state.h"

namespace kvt {

struct OutputChoice {
  bool picked = false;        // a row matched, so the report path was replaced
  bool showDrawings = false;  // the space-frame result: offer its drawing windows
};

// Applies the four stages of the output-code table in order; `reportPath` keeps its value
// when no row matches.
OutputChoice applyOutputCodeTable(OutputRequest& request, std::string& reportPath);

}  // namespace kvt
