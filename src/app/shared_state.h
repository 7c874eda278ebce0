// State that the forms of the suite share for the whole run: the module-level records through
// which one form hands data to the next. Each record carries the names its owners give it.
#pragma once

#include <string>

#include "runtime/numbers.h"

namespace kvt {

using runtime::Integer;

// Which report the output viewer is to open next (set by every launcher).
struct OutputRequest {
  Integer outputSelector = 0;  // the output code; 0: no request
  Integer outputSubCode = 0;   // a second key some launchers set equal to the code
  Integer showChart = 0;       // -1: the chart report of codes 10, 15 and 21
  std::string projectQuantityPath;
};

// What the section-property input works on.
struct SectionInputRequest {
  Integer sectionInputMode = 0;  // -1: a truss just drawn; 0: on its own
  std::string sectionFile1, sectionFile2, sectionFile3, sectionFile4;
  std::string trussCoordinateFile;
};

struct DrawingData {
  OutputRequest outputRequest;
  SectionInputRequest sectionInputRequest;
};

// The one instance of the shared state.
DrawingData& shared();
inline OutputRequest& outputRequest() {
  return shared().outputRequest;
}
// Back to the state of a fresh start (tests).
void resetShared();

}  // namespace kvt
