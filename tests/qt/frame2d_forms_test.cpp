// The member table, its pages, the support dialogs and the design workspace in real (offscreen)
// windows: each shows its controls at their places.
#include <gtest/gtest.h>

#include "suite_windows.h"

namespace {

class Frame2dForms : public SuiteWindows {};

TEST_F(Frame2dForms, EachFormShowsItsControlsAtTheirPlaces) {
  kvt::shared().supportQuery.currentSupport = 4;
  for (const char* name : {"PropertyTable", "Pointloadfrm", "INTIALTERMINALFRM", "supportfrm",
                           "RollerSupport", "Designfrm"}) {
    ui::Form& f = showAndCheck(name);
    EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
    f.Unload();
  }
}

}  // namespace
