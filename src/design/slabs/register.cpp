#include "design/forms.h"

namespace kvt {

void registerSlabForms() {}

}  // namespace kvt
