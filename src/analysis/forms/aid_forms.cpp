#include "analysis/forms/aid_forms.h"

#include "analysis/forms/cantilever_calc.h"
#include "analysis/forms/demo_pages.h"
#include "analysis/forms/input_reader.h"
#include "analysis/forms/load_preview.h"
#include "ui/application.h"

namespace kvt {

void registerPlaneFrameAidForms() {
  auto& r = ui::forms();
  r.add<cfrm>("cfrm");
  r.add<readfrm>("readfrm");
  r.add<CANTIDEMOFRM>("CANTIDEMOFRM");
  r.add<Demofrm>("Demofrm");
  r.add<Demo1frm>("Demo1frm");
  r.add<linkfrm>("linkfrm");
}

}  // namespace kvt
