#include "sketch/forms.h"

#include "sketch/draw_drawing.h"
#include "sketch/printing.h"
#include "ui/application.h"

namespace kvt {

void registerSketchForms() {
  auto& r = ui::forms();
  r.add<sketch::drawDrawing>("drawDrawing");
  r.add<sketch::frmPrintSetup>("frmPrintSetup");
  r.add<sketch::frmPrinting>("frmPrinting");
}

}  // namespace kvt
