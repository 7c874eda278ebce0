#include "app/forms.h"
#include "ui/application.h"

namespace kvt {

void registerPanelForms() {}

}  // namespace kvt
