#include "app/calc_sheet.h"
#include "app/forms.h"
#include "app/run_panel.h"
#include "ui/application.h"

namespace kvt {

void registerPanelForms() {
  auto& r = ui::forms();
  r.add<frm2Dframe>("frm2Dframe");
  r.add<excelfrm>("excelfrm");
}

}  // namespace kvt
