#include "design/forms.h"

namespace kvt {

void registerMemberForms() {}

}  // namespace kvt
