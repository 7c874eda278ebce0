#include "frame3d/forms.h"

namespace kvt {

void registerFrame3dForms() {}

}  // namespace kvt
