#include "frame2d/beam/beam_editor.h"
#include "frame2d/forms.h"
#include "ui/application.h"

namespace kvt {

void registerBeamForms() {
  auto& r = ui::forms();
  r.add<Analisisfrmbeam>("Analisisfrmbeam");
  r.add<frmCbeamframe>("frmCbeamframe");
}

}  // namespace kvt
