// The boxes of one record and what they showed when the record last stood stored (shown, stored
// or emptied), so that a record typed and not stored is told from one merely shown: leaving it
// (a Finish, another record chosen) asks before the typing is lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

class TextBox;

class TypedRecord {
 public:
  void setBoxes(std::vector<TextBox*> boxes);
  // Every box, or one box, as it stands now is what the record holds.
  void settle();
  void settle(const TextBox& box);
  // The first box whose text is not what it was settled with: a blank box reads as 0 and
  // numbers compare by value ("2.50" is "2.5"); null when none.
  TextBox* firstUnstored() const;

 private:
  std::vector<TextBox*> boxes_;
  std::vector<std::string> settled_;
};

// Asks whether the `what` ("loads") typed for `whose` ("member 2") are to be stored, naming the
// first box typed and not stored by its caption and quoting it: Yes stores them by `store`, No
// leaves them out, Cancel goes back to the box, which takes the focus. True when the record may
// be left: on No, or on Yes once `store` has stored it (a box it refused keeps the focus).
bool storeOrLeaveTyped(TextBox& box, const std::string& caption, const std::string& what,
                       const std::string& whose, const std::function<bool()>& store);

// Asks whether `goOn` ("Finish") is to go on without the `what` typed for `whose`, naming the
// first box typed and not stored; `stores` says how they are stored ("Enter in the row's last
// box stores them"). True on Yes; No, the default as it loses nothing, goes back to the box,
// which takes the focus.
bool mayLeaveTyped(TextBox& box, const std::string& caption, const std::string& what,
                   const std::string& whose, const std::string& goOn, const std::string& stores);

}  // namespace ui
