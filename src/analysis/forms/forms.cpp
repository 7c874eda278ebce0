#include "analysis/forms/forms.h"

#include "analysis/forms/space_frame_form.h"

#include "ui/application.h"

namespace kvt {

void registerAnalysisForms() {
  ui::forms().add<SPACEFRAMEFRM>("SPACEFRAMEFRM");
}

}  // namespace kvt
