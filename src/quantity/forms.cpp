#include "quantity/forms.h"

namespace kvt {

void registerQuantityForms() {}

}  // namespace kvt
