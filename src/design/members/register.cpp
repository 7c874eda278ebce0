#include "design/forms.h"
#include "design/members/spread_footing.h"
#include "ui/application.h"

namespace kvt {

void registerMemberForms() {
  auto& r = ui::forms();
  r.add<members::INDIVIDUALFOOTINGFRM>("INDIVIDUALFOOTINGFRM");
}

}  // namespace kvt
