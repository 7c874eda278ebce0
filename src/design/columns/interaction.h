// The result rows of the column and wall interaction pages, over the strain-compatibility rules
// of the design library.
#pragma once

#include <string>

#include "design/core/columns/interaction.h"

namespace kvt::columns {

// A result row: a blank, then xu, Pu, Mu and e in mm, each "#.00" in 15 columns with a blank
// between, a blank and CR LF. An infinite e is written as the word.
std::string rowText(const InteractionRow& row);
// The biaxial tables: five blanks before e and no blank after it.
std::string biaxialRowText(const InteractionRow& row);

}  // namespace kvt::columns
