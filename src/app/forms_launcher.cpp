#include "app/forms.h"
#include "ui/application.h"

namespace kvt {

void registerLauncherForms() {}

}  // namespace kvt
