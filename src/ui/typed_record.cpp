#include "ui/typed_record.h"

#include <optional>

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace ui {

namespace {

std::optional<double> reading(const std::string& text) {
  if (text.find_first_not_of(" \t") == std::string::npos) return 0;
  return boxNumber(text);
}

std::string trimmed(const std::string& text) {
  const std::size_t from = text.find_first_not_of(" \t");
  if (from == std::string::npos) return {};
  return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

}  // namespace

void TypedRecord::setBoxes(std::vector<TextBox*> boxes) {
  boxes_ = std::move(boxes);
  settle();
}

void TypedRecord::settle() {
  settled_.clear();
  for (const TextBox* b : boxes_) settled_.push_back(b->text());
}

void TypedRecord::settle(const TextBox& box) {
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i] == &box) settled_[i] = box.text();
}

TextBox* TypedRecord::firstUnstored() const {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const std::string& typed = boxes_[i]->text();
    if (typed == settled_[i]) continue;
    const std::optional<double> now = reading(typed), before = reading(settled_[i]);
    if (!now || !before || *now != *before) return boxes_[i];
  }
  return nullptr;
}

namespace {
std::string typedNotStored(const TextBox& box, const std::string& caption, const std::string& what,
                           const std::string& whose) {
  return "The " + what + " typed for " + whose + " are not stored: \"" + trimmed(caption) +
         "\" holds " + trimmed(box.text()) + ".";
}
}  // namespace

bool mayLeaveTyped(TextBox& box, const std::string& caption, const std::string& what,
                   const std::string& whose, const std::string& goOn, const std::string& stores) {
  if (MsgBox(typedNotStored(box, caption, what, whose) + " " + goOn +
                 " without them? (No goes back to them; " + stores + ".)",
             vbYesNo + vbQuestion + vbDefaultButton2) == vbYes)
    return true;
  focusIfAble(box);
  return false;
}

bool storeOrLeaveTyped(TextBox& box, const std::string& caption, const std::string& what,
                       const std::string& whose, const std::function<bool()>& store) {
  const int answer = MsgBox(typedNotStored(box, caption, what, whose) + " Store them as the " +
                                what + " of " + whose +
                                "? (No leaves them out, Cancel goes back to them.)",
                            vbYesNoCancel + vbQuestion);
  if (answer == vbNo) return true;
  if (answer == vbYes) return store();
  focusIfAble(box);
  return false;
}

}  // namespace ui
