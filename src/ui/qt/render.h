// A picture of a form's window, for tests and for people checking how a window looks.
#pragma once

#include <string>

#include "ui/form.h"

namespace ui::qt {

// Writes the loaded form's window (client area, menu bar, controls and drawings, no frame) to a
// PNG file. False when the form has no window or the file cannot be written.
bool renderFormToPng(Form& f, const std::string& pngPath);

}  // namespace ui::qt
