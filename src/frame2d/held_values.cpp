#include "frame2d/held_values.h"

#include "ui/controls.h"

namespace kvt::frame2d {

std::optional<double> askHeldValue(const std::string& prompt, const std::string& entry,
                                   ui::Need need, bool distance) {
  // The entries end in blanks and tabs that line the list up.
  const std::size_t end = entry.find_last_not_of(" \t");
  std::string caption = end == std::string::npos ? std::string() : entry.substr(0, end + 1);
  if (distance) caption += ", distance from the initial point in MT";
  return ui::InputValue(prompt, caption, need);
}

std::optional<double> askMemberToEdit() {
  return ui::InputWhole("Enter the Randomly Selected Member no:", "Member number",
                        std::string("Enter member no"));
}

void showHeldEntry(ui::ComboBox& list, int held, bool& showing) {
  if (held < 0 || held >= list.ListCount() || list.listIndex() == held) return;
  showing = true;
  list.setListIndex(held);
  showing = false;
}

}  // namespace kvt::frame2d
