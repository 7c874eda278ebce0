// How much room a text takes in the pages' fonts. The pages are laid out once, from their
// descriptions, the same on every window system; so the room is estimated from the advance
// widths of the sans-serif face the suite's fonts map to, with a little to spare, rather than
// measured by whichever window system happens to run.
#pragma once

#include <string>
#include <vector>

#include "ui/types.h"

namespace kvt::pages {

// The pixel size a font is drawn at on the 96-dpi screen.
int pixelSize(const ui::Font& font);
// The width of one line of text, in twips.
double textWidth(const ui::Font& font, const std::string& text);
// The height of one line of a label, in twips, with room for the window system's leading.
double lineHeight(const ui::Font& font);
// The height of one line of text drawn on a figure, in twips: the face's own height.
double drawnLineHeight(const ui::Font& font);
// The text broken into lines at blanks so that each fits `width` twips (line breaks in the
// text are kept). A word wider than the width stands alone on its line.
std::vector<std::string> wrapText(const ui::Font& font, const std::string& text, double width);

}  // namespace kvt::pages
