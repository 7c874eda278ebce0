#include "analysis/forms/forms.h"

#include "analysis/forms/aid_forms.h"
#include "analysis/forms/plane_frame_forms.h"
#include "analysis/forms/run_forms.h"
#include "analysis/forms/space_frame_form.h"
#include "ui/application.h"

namespace kvt {

void registerAnalysisForms() {
  registerPlaneFrameAidForms();
  ui::forms().add<SPACEFRAMEFRM>("SPACEFRAMEFRM");
  ui::forms().add<conti2dfrm>("conti2dfrm");
  ui::forms().add<analfrm>("analfrm");
  registerRunForms();
}

}  // namespace kvt
