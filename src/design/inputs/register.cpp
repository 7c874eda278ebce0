#include "design/forms.h"

namespace kvt {

void registerInputForms() {}

}  // namespace kvt
