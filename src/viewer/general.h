// Small helpers the editor window, the editor control and the colouring share.
#pragma once

#include <string>

#include "runtime/numbers.h"
#include "ui/types.h"

namespace kvt {

using runtime::Integer;
using runtime::Long;

// Sizes computed from a window never go below 0.
Long ClampToPositive(Long value);

struct RgbParts {
  Integer r = 0, g = 0, b = 0;
};
// The red, green and blue parts of a colour (red in the lowest byte).
RgbParts ColorToRgb(Long color);

// Opens a document or an address with the desktop's own handler; what cannot be opened fails
// without a word.
void ShellOpen(const std::string& target);
// The product's home page; the program carries none, so nothing opens.
void OpenHomePage();
std::string homePageAddress();
// The program always runs as the delivered program.
bool IsRunningInIde();

}  // namespace kvt
