// The forms of this folder, made known to the form registry under their names.
#pragma once

namespace kvt {

void registerFrame2dForms();
// The member table, the support dialogs and the design workspace.
void registerFrame2dDesignForms();
// The result and load diagrams, the member diagram viewer and the single member.
void registerFrame2dDiagramForms();
// The continuous beam editor and its run panel.
void registerBeamForms();

}  // namespace kvt
