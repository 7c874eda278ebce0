// The controls of the load view panel that the plane-frame editor and the design workspace
// share: the load options "udl" to "hide", the stepping buttons and "Exit", and the label
// "Pointer shows member". What the options draw belongs to the load diagrams; the panel only
// places them, and "Exit" hides it, so that a panel laid over the window's buttons never keeps
// the user from them.
#pragma once

#include <memory>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

// Adds the panel's controls to `panel` on `form`, keeping them in `owned`.
void addLoadPanelControls(std::vector<std::unique_ptr<ui::Control>>& owned, ui::Form& form,
                          ui::PictureBox& panel);

}  // namespace kvt
