#include "suite/register.h"

#include "analysis/forms/forms.h"
#include "app/forms.h"
#include "design/forms.h"
#include "frame2d/forms.h"
#include "frame3d/forms.h"
#include "pages/forms.h"
#include "quantity/forms.h"
#include "sketch/forms.h"
#include "viewer/forms.h"

namespace kvt {

void registerForms() {
  registerShellForms();
  registerViewerForms();
  registerFrame2dForms();
  registerAnalysisForms();
  registerFrame3dForms();
  registerDesignForms();
  registerQuantityForms();
  registerPagesForms();
  registerSketchForms();
}

}  // namespace kvt
