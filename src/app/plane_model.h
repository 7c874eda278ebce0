// The one shared plane model (FrameModel2D) and the forms that keep their frame in it: the three
// plane editors, the single member and the design workspace. Each clears it or reads a frame
// over it as it opens, and empties its loads as it closes, so that two of them open together
// would lose the frame of the one opened first: only one is open at a time.
#pragma once

#include <string>

#include "ui/form.h"

namespace kvt {

// Before `form` is shown: when it keeps its frame in the shared model and is not open yet, every
// other such form that is open closes as by its close box, asking its own close question. False
// when one stays open (the user went back to it), which is brought forward: `form` is then not
// to be shown.
bool mayShowOnPlaneModel(const std::string& form);
// Shows `form` once mayShowOnPlaneModel allows it.
void showOnPlaneModel(const std::string& form, ui::ShowMode mode = ui::vbModeless,
                      ui::Form* owner = nullptr);

}  // namespace kvt
