#include "design/forms.h"

namespace kvt {

void registerDesignForms() {
  registerColumnForms();
  registerMemberForms();
  registerInputForms();
  registerSlabForms();
  registerSectionForms();
}

}  // namespace kvt
