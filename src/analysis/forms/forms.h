// The analysis forms, made known to the form registry under their names.
#pragma once

namespace kvt {

void registerAnalysisForms();

}  // namespace kvt
