#include "app/forms.h"
#include "app/program_list.h"
#include "ui/application.h"

namespace kvt {

void registerLauncherForms() {
  ui::forms().add<ProgramList>("ProgramList");
}

}  // namespace kvt
