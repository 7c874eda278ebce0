// The shell tutorial in a real (offscreen) window: every control has its widget, CALCULATE fills
// the report and draws the section and the static moments, the graph panel opens. With
// KVT_SCREENSHOTS=<folder> the window is also written there as a PNG.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "analysis/forms/shell_tutorial.h"
#include "qt_suite.h"
#include "ui/qt/render.h"

namespace {

TEST(ShellTutorialWindow, CalculatesAndDrawsInARealWindow) {
  QtSuite suite;
  auto& f = ui::forms().get<kvt::CSHELLTUTORIALFRM>();
  f.Show();
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* window = backend().windowOf(f);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(),
            "ANALYSIS OF CYLINDRICAL SHELL SUPPORTED  ON TRAVERSE BY BEAM THEORY METHOD");
  const char* values[] = {"60", "30", ".25", "40", "20", "40"};
  for (int n = 1; n <= 6; ++n) f.Text(n).setText(values[n - 1]);
  f.Command1.userClick();
  QCoreApplication::processEvents();
  EXPECT_NE(f.RichTextBox1.text().find("DISTANCE OF C.G FROM TOP IN FEET = 2.378"),
            std::string::npos);
  f.Option(4).userClick();
  backend().flush();
  QCoreApplication::processEvents();
  QWidget* panel = backend().widgetOf(f.Picture1);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  if (const char* dir = std::getenv("KVT_SCREENSHOTS")) {
    EXPECT_TRUE(ui::qt::renderFormToPng(f, std::string(dir) + "/cshelltutorialfrm.png"));
  }
}

}  // namespace
