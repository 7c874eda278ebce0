#include "analysis/forms/forms.h"

#include "analysis/forms/aid_forms.h"
#include "ui/application.h"

namespace kvt {

void registerAnalysisForms() {
  registerPlaneFrameAidForms();
}

}  // namespace kvt
