#include "frame3d/forms.h"

#include "frame3d/drawing_paper.h"
#include "frame3d/explanation_page.h"
#include "frame3d/frame_window.h"
#include "frame3d/geometry_form.h"
#include "frame3d/load_form.h"
#include "frame3d/load_pattern.h"
#include "frame3d/load_preview.h"
#include "frame3d/rotation_form.h"
#include "frame3d/run_parameters.h"
#include "frame3d/sway_window.h"
#include "ui/application.h"

namespace kvt {

void registerFrame3dForms() {
  auto& r = ui::forms();
  r.add<EXAMPLEFRM>("EXAMPLEFRM");
  r.add<explianationfrm>("explianationfrm");
  r.add<ANAL3DFRM>("ANAL3DFRM");
  r.add<ldfrm>("ldfrm");
  r.add<LOADPREVIEWFRM>("LOADPREVIEWFRM");
  r.add<apmfrm>("apmfrm");
  r.add<apmloadfrm>("apmloadfrm");
  r.add<HIFRM>("HIFRM");
  r.add<SWAYFRM>("SWAYFRM");
  r.add<ROTATIONFRM>("ROTATIONFRM");
}

}  // namespace kvt
