#include "analysis/forms/forms.h"

#include "ui/application.h"

namespace kvt {

void registerAnalysisForms() {
}

}  // namespace kvt
