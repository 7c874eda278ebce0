#include "design/forms.h"

namespace kvt {

void registerSectionForms() {}

}  // namespace kvt
