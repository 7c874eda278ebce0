#include "pages/forms.h"

namespace kvt {

void registerPagesForms() {}

}  // namespace kvt
