// The quantity menu and the estimate forms in real (offscreen) windows: every control has its
// widget at its place. With KVT_SCREENSHOTS=<folder> each window is also written there as a PNG.
#include <gtest/gtest.h>

#include "suite_windows.h"

namespace {

class QuantityForms : public SuiteWindows {};

TEST_F(QuantityForms, TheMenuAndEveryEstimateFormShowEveryControlAtItsPlace) {
  for (const char* name :
       {"QUANTITYANALYSISFRM", "QAExcavationfrm", "QAFoundationfrm", "QACOLUMNFRM", "QATILEFRM",
        "QTWATERPROOFFRM", "QAPLASTERFRM", "QTYMASONARYFRM", "QAOUTERPLASTERFRM",
        "QASTEELSTRUCTUREFRM"})
    showAndCheck(name);
}

}  // namespace
