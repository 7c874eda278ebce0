#include "frame2d/forms.h"

#include "ui/application.h"

namespace kvt {

void registerFrame2dForms() {
}

}  // namespace kvt
