#include "suite/register.h"

#include "analysis/forms/forms.h"
#include "app/forms.h"
#include "frame2d/forms.h"
#include "viewer/forms.h"

namespace kvt {

void registerForms() {
  registerShellForms();
  registerViewerForms();
  registerFrame2dForms();
  registerAnalysisForms();
}

}  // namespace kvt
