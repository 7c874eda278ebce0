#include "app/analysis_menu.h"
#include "app/forms.h"
#include "app/main_menu.h"
#include "app/picture_pages.h"
#include "ui/application.h"

namespace kvt {

void registerMenuForms() {
  auto& r = ui::forms();
  r.add<mainfrm>("mainfrm");
  r.add<mainanalysisfrm>("mainanalysisfrm");
  r.add<flowfrm>("flowfrm");
  r.add<detailfrm>("detailfrm");
}

}  // namespace kvt
