// The sketch editor and its printing windows in real (offscreen) windows: each shows its
// controls at their places, and a sketch drawn on the canvas is painted in its colours.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "sketch/draw_drawing.h"
#include "suite_windows.h"

namespace {

class SketchForms : public SuiteWindows {};

TEST_F(SketchForms, EachWindowShowsItsControlsAtTheirPlaces) {
  for (const char* name : {"drawDrawing", "frmPrintSetup", "frmPrinting"}) {
    ui::Form& f = showAndCheck(name);
    EXPECT_EQ(backend().windowOf(f)->windowTitle().toStdString(), f.caption()) << name;
    f.Unload();
  }
}

TEST_F(SketchForms, TheCanvasPaintsTheSketch) {
  auto& f = static_cast<kvt::sketch::drawDrawing&>(showAndCheck("drawDrawing"));
  f.picColor(2).userClick();  // red
  f.linecmd.userClick();
  f.picCanvas.userMouseDown(1, 0, 1500, 3000);
  f.picCanvas.userMouseDown(1, 0, 9000, 3000);
  f.picCanvas.userMouseMove(0, 0, 9000, 3000);
  f.pointcmd.userClick();
  f.picCanvas.userMouseDown(1, 0, 6000, 6000);
  f.writeBox.setText("Slab S2\r\nsee sheet 4");
  auto png = std::filesystem::path(drive_.programFolder()) / "sketch.png";
  ASSERT_TRUE(ui::qt::renderFormToPng(f, png.string()));
  if (const char* dir = std::getenv("KVT_SCREENSHOTS"))
    ui::qt::renderFormToPng(f, std::string(dir) + "/drawDrawing-sketch.png");
  QImage img(QString::fromStdString(png.string()));
  ASSERT_FALSE(img.isNull());
  // The middle of the red line, on the canvas that starts 240 twips from the left, below the
  // menu bar (and within the canvas's border).
  const int menu = img.height() - static_cast<int>(f.clientHeight() / 15);
  bool red = false;
  for (int dy = -4; dy <= 4; ++dy)
    red |= img.pixelColor((240 + 5000) / 15, menu + 3000 / 15 + dy) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
  f.Unload();
}

}  // namespace
