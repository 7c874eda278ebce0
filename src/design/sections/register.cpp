#include "design/forms.h"
#include "design/sections/section_edit.h"
#include "design/sections/section_input.h"
#include "ui/application.h"

namespace kvt {

void registerSectionForms() {
  auto& r = ui::forms();
  r.add<sections::MINERTFRM>("MINERTFRM");
  r.add<sections::minerteditfrm>("minerteditfrm");
}

}  // namespace kvt
