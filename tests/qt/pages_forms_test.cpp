// The information pages, the two small calculators and the sketch editor in real (offscreen)
// windows: every page shows each of its controls at its place and its figures drawn.
#include <gtest/gtest.h>

#include "pages/page_loader.h"
#include "suite_windows.h"
#include "ui/controls.h"

namespace {

class PagesForms : public SuiteWindows {};

TEST_F(PagesForms, EveryPageShowsInARealWindow) {
  for (const kvt::pages::PageDescription& page : kvt::pages::storedPages()) {
    ui::Form& f = showAndCheck(page.name);
    EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), page.caption) << page.name;
    f.Unload();
  }
}

TEST_F(PagesForms, TheTwoCalculatorsWorkInRealWindows) {
  ui::Form& r = showAndCheck("RESULTENTFRM");
  auto* count = static_cast<ui::TextBox*>(r.controlNamed("Text1"));
  count->setText("1");
  count->userKey(ui::vbKeyReturn, 0, 13);
  r.controlNamed("Command1")->userClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(static_cast<ui::TextBox*>(r.controlNamed("Text9"))->text(), "       .0000");
  r.Unload();
  ui::Form& sizing = showAndCheck("BEAMCOLUMNSELECTIONFRM");
  EXPECT_EQ(sizing.windowState(), ui::WindowState::Maximized);
  sizing.Unload();
}

}  // namespace
