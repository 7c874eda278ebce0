// The values the editors' load lists hold for loading by mouse, as their prompts ask them.
#pragma once

#include <optional>
#include <string>

#include "ui/value_check.h"

namespace ui {
class ComboBox;
}

namespace kvt::frame2d {

// One prompt of the list entry `entry` (its magnitude, or with `distance` the distance from the
// initial point), asked until it is answered with a number the value takes: "0,3" or "2O" is
// refused, quoting it, and asked again, never held as 3 or ended on silently. Nothing on Cancel
// or an empty answer.
std::optional<double> askHeldValue(const std::string& prompt, const std::string& entry,
                                   ui::Need need, bool distance);

// The member an "Edit Data" asks for by number ("Enter the Randomly Selected Member no:"): "1,2"
// or "2O" is refused, quoting it, and asked again, never taken as member 12 or 2; a whole number
// beyond the frame edits nothing. None on Cancel.
std::optional<double> askMemberToEdit();

// After a choice given up part way, the list shows the entry whose values a caught or clicked
// member still receives; `showing` is true meanwhile, so the list's own Click asks nothing.
void showHeldEntry(ui::ComboBox& list, int held, bool& showing);

}  // namespace kvt::frame2d
