// The section-property forms in real (offscreen) windows: stand-alone, on a truss drawing, and
// the section edit form.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "suite_windows.h"

namespace {

class SectionForms : public SuiteWindows {};

TEST_F(SectionForms, InputAndEditForms) {
  for (const char* name : {"MINERTFRM", "minerteditfrm"}) {
    ui::Form& f = showAndCheck(name);
    EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
    f.Unload();
  }
}

TEST_F(SectionForms, InputOnATrussDrawing) {
  drive_.write(R"(C:\KVT\trussxy.txt)",
               "4\r\n0,0,40000,0,1,2,.3,.3,25\r\n40000,0,20000,20000,2,3,.3,.3,25\r\n"
               "0,0,20000,20000,1,3,.3,.3,25\r\n-1\r\n");
  kvt::SectionInputRequest& req = kvt::shared().sectionInputRequest;
  req.sectionInputMode = -1;
  req.trussXyFilePath = R"(C:\KVT\trussxy.txt)";
  ui::Form& f = showAndCheck("MINERTFRM");
  EXPECT_TRUE(f.controlNamed("Picture1")->visible());
  f.Unload();
}

}  // namespace
