#include "viewer/forms.h"

#include "ui/application.h"

namespace kvt {

void registerViewerForms() {
}

}  // namespace kvt
