// What the column and wall page tests share: the suite, typing a value and pressing Enter, and
// the lines of a text.
#pragma once

#include <string>

#include "app/suite.h"
#include "support/text_lines.h"
#include "ui/controls.h"

namespace kvt::testing {

inline void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText(text);
  s->pressKey(box, ui::vbKeyReturn);
}

}  // namespace kvt::testing
