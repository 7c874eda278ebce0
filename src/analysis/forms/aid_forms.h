// The small plane-frame forms around the analysis: the member load preview, the saved-input
// reader, the cantilever replacement calculator and the demonstration pages.
#pragma once

namespace kvt {

void registerPlaneFrameAidForms();

}  // namespace kvt
