// The slab design aids in real (offscreen) windows: each window and page shows every control at
// its place, and a calculation made through the real backend fills its boxes and drawing.
#include <gtest/gtest.h>

#include "suite_windows.h"
#include "ui/controls.h"
#include "ui/richtext.h"

namespace {

class DesignSlabForms : public SuiteWindows {
 protected:
  void showEach(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ui::Form& f = showAndCheck(name);
      EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
      f.Unload();
    }
  }
  ui::TextBox& box(ui::Form& f, const char* name) {
    return *static_cast<ui::TextBox*>(f.controlNamed(name));
  }
};

TEST_F(DesignSlabForms, WindowsAndPages) {
  showEach({"SLABGRAPHFRM", "SLABSPACINGFRM", "YLINEFRM", "SLABONTWOTHREEEDGEFRM", "DDMFRM",
            "SLABCONDITIONFRM", "USSP16FRM", "SHEARSTRIPFRM", "DDMDRGFRM", "DDMLIMITATIONFRM",
            "DDMMOMENTFRM", "PATTERLOADINGFRM", "DDMTWOWAYSHEARFRM"});
}

TEST_F(DesignSlabForms, CoefficientsDrawnAndMomentsComputedInARealWindow) {
  ui::Form& f = showAndCheck("SLABGRAPHFRM");
  f.controlNamed("Option1")->userClick();
  f.controlNamed("Command1")->userClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.displayList().size(), 102u);
  box(f, "Text1").setText("10");
  box(f, "Text2").setText("4");
  box(f, "Text3").setText("6");
  f.controlNamed("Command9")->userClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(box(f, "Text6").text(), "3.84");
  EXPECT_EQ(static_cast<ui::RichTextBox*>(f.controlNamed("RichTextBox1"))->text().substr(0, 23),
            "  1.00            .0236");
  f.Unload();
}

}  // namespace
