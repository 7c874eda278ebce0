#include "frame2d/design_workspace.h"
#include "frame2d/forms.h"
#include "frame2d/property_table.h"
#include "frame2d/support_dialogs.h"
#include "ui/application.h"

namespace kvt {

void registerFrame2dDesignForms() {
  auto& r = ui::forms();
  r.add<PropertyTable>("PropertyTable");
  r.add<Pointloadfrm>("Pointloadfrm");
  r.add<INTIALTERMINALFRM>("INTIALTERMINALFRM");
  r.add<supportfrm>("supportfrm");
  r.add<RollerSupport>("RollerSupport");
  r.add<Designfrm>("Designfrm");
}

}  // namespace kvt
