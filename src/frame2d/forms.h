// The forms of this folder, made known to the form registry under their names.
#pragma once

namespace kvt {

void registerFrame2dForms();
// The member table, the support dialogs and the design workspace.
void registerFrame2dDesignForms();

}  // namespace kvt
