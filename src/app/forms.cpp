#include "app/forms.h"

#include "app/start_form.h"
#include "app/startup_form.h"
#include "ui/application.h"

namespace kvt {

void registerShellForms() {
  auto& r = ui::forms();
  r.add<Startupfrm>("Startupfrm");
  r.add<flashform>("flashform");
  registerMenuForms();
  registerLauncherForms();
  registerPanelForms();
}

}  // namespace kvt
