#include "design/forms.h"

namespace kvt {

void registerColumnForms() {}

}  // namespace kvt
