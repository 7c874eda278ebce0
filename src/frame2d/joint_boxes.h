// The numbers the joint boxes of a plane drawing hold (the plane, truss and beam editors).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/numbers.h"
#include "ui/controls.h"

namespace kvt::frame2d {

// A joint box holds only the number its click gave it. A text typed into it ("1" after "1",
// "1O") is refused, quoting it, and the number put back, so the box never shows a joint the
// drawing does not have; an emptied box gives its own number back, and the next click hands
// out the smallest number given back before a new one, so a joint renumbered by emptying and
// clicking leaves no gap.
class JointBoxes {
 public:
  void clear();
  // The number box `box` holds; none while it is not numbered.
  std::optional<double> of(int box) const;
  // Numbers box `box` for a click: the smallest number given back, else `next`.
  double give(int box, double next);
  // What a change of the box's text means, after a refusal has put the box back: the number it
  // gave back when it was emptied, else none. `next` (the editor's next new number) comes
  // down past numbers given back at the top, so that a last box emptied is numbered again the
  // same.
  std::optional<double> changed(int box, ui::TextBox& text, double& next);

 private:
  std::map<int, double> given_;
  std::set<double> givenBack_;
  bool restoring_ = false;
};

// Drops the row of `number` from an editor's table of numbered joints (columns left, top and
// number; rows 0 .. count - 1), the rows after it moving up one.
template <class Table, class Count>
void dropJointRow(Table& rows, Count& count, double number) {
  for (int r = 0; r < count; ++r) {
    if (rows(r, 2) != number) continue;
    for (int k = r; k + 1 < count; ++k)
      for (int c = 0; c < 3; ++c) rows(k, c) = rows(k + 1, c);
    for (int c = 0; c < 3; ++c) rows(count - 1, c) = 0;
    --count;
    return;
  }
}

// A click on joint box `index` of an editor: the box, unless numbered already, takes the number
// `boxes` gives it, and its row (left, top, number) goes to the end of the table; `next` moves
// past it.
template <class Table, class Count, class Next>
void numberJointBox(JointBoxes& boxes, int index, ui::TextBox& box, Table& rows, Count& count,
                    Next& next) {
  const double number = boxes.give(index, next);
  box.setText(runtime::CStr(number));
  rows(count, 0) = box.left();
  rows(count, 1) = box.top();
  rows(count, 2) = number;
  ++count;
  if (number >= next) next = static_cast<Next>(number + 1);
}

// A change of joint box `index`'s text: a typed text is refused and the box put back; an emptied
// box's row goes, and its number is given back.
template <class Table, class Count, class Next>
void jointBoxChanged(JointBoxes& boxes, int index, ui::TextBox& box, Table& rows, Count& count,
                     Next& next) {
  double n = next;
  if (const std::optional<double> back = boxes.changed(index, box, n)) {
    dropJointRow(rows, count, *back);
    next = static_cast<Next>(n);
  }
}

// Why the joints numbered `numbers` (each numbered box's number) cannot be saved as a frame of
// `joints` frame joints (the `counted`) and `supports` support joints: they must run 1 to
// joints + supports, each once. Without a support count, 1 to the highest number, and at least
// to `joints`. Empty when they serve.
std::string numberingProblem(std::vector<double> numbers, double joints,
                             std::optional<double> supports,
                             const std::string& counted = "frame joints");
// The same, told in a message before a save: true when they serve.
bool numberingServes(std::vector<double> numbers, double joints, std::optional<double> supports,
                     const std::string& counted = "frame joints");

// The numbers of the first `count` rows of an editor's table of numbered joints.
template <class Table>
std::vector<double> jointNumbers(const Table& rows, int count) {
  std::vector<double> numbers;
  for (int r = 0; r < count; ++r) numbers.push_back(rows(r, 2));
  return numbers;
}

}  // namespace kvt::frame2d
