#include "sketch/forms.h"

namespace kvt {

void registerSketchForms() {}

}  // namespace kvt
