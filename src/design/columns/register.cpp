#include "design/forms.h"

#include "design/columns/pm_page.h"
#include "ui/application.h"

namespace kvt {

void registerColumnForms() {
  ui::forms().add<PMDIAFRM>("PMDIAFRM");
}

}  // namespace kvt
