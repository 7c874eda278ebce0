// Whether a control's caption fits the box the Qt backend paints it in, measured with the font
// metrics and the style of this machine: the check that keeps windows free of cut-off texts.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui::qt {

// Empty when the caption of a label, command button, option button or check box fits its box
// (a label and a command button wrap at word breaks and may use their height); otherwise what
// the caption needs and what the box offers, in pixels. Other kinds of control always fit.
// Needs the Qt backend's application object.
std::string captionOverflow(const Control& c);

}  // namespace ui::qt
