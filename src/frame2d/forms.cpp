#include "frame2d/forms.h"

#include "frame2d/plane_editor.h"
#include "frame2d/regular_frame_form.h"
#include "frame2d/truss/truss_panels.h"
#include "ui/application.h"

namespace kvt {

void registerFrame2dForms() {
  registerFrame2dDesignForms();
  registerFrame2dDiagramForms();
  registerBeamForms();
  auto& r = ui::forms();
  r.add<Analisisfrm>("Analisisfrm");
  r.add<ifrm>("ifrm");
  registerTrussForms();
}

}  // namespace kvt
