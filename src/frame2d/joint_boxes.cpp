#include "frame2d/joint_boxes.h"

#include <algorithm>

#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

namespace kvt::frame2d {

void JointBoxes::clear() {
  given_.clear();
  givenBack_.clear();
}

std::optional<double> JointBoxes::of(int box) const {
  const auto it = given_.find(box);
  if (it == given_.end()) return std::nullopt;
  return it->second;
}

double JointBoxes::give(int box, double next) {
  double number = next;
  if (!givenBack_.empty()) {
    number = *givenBack_.begin();
    givenBack_.erase(givenBack_.begin());
  }
  given_[box] = number;
  return number;
}

std::optional<double> JointBoxes::changed(int box, ui::TextBox& text, double& next) {
  if (restoring_) return std::nullopt;
  const std::optional<double> own = of(box);
  const std::string typed = runtime::Trim(text.text());
  // The click's own number, or an unnumbered box the program fills with 0 to read it.
  if (own ? typed == runtime::CStr(*own) : typed.empty() || typed == "0") return std::nullopt;
  if (own && typed.empty()) {
    given_.erase(box);
    givenBack_.insert(*own);
    while (!givenBack_.empty() && *givenBack_.rbegin() == next - 1) {
      givenBack_.erase(std::prev(givenBack_.end()));
      --next;
    }
    return own;
  }
  std::string refusal =
      "A joint box holds only the number its click gives it: \"" + typed + "\" is not taken";
  if (own)
    refusal += ", and the box shows " + runtime::CStr(*own) +
               " again. To number this joint otherwise, empty its box (its number is given "
               "back) and click the joint boxes in the order wanted: a click takes the smallest "
               "number given back first.";
  else
    refusal += ". Click the box to number its joint.";
  // Put back before the refusal shows, so that the box behind it reads as the refusal says.
  restoring_ = true;
  text.setText(own ? runtime::CStr(*own) : std::string());
  restoring_ = false;
  ui::MsgBox(refusal, ui::vbOKOnly);
  return std::nullopt;
}

namespace {

std::string listed(const std::vector<double>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    text += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + runtime::CStr(numbers[i]);
  return text;
}

}  // namespace

std::string numberingProblem(std::vector<double> numbers, double joints,
                             std::optional<double> supports, const std::string& counted) {
  std::sort(numbers.begin(), numbers.end());
  const double last = supports ? joints + *supports
                               : std::max(joints, numbers.empty() ? 0.0 : numbers.back());
  std::vector<double> missing, twice, beyond;
  for (double n = 1; n <= last && missing.size() < 10; ++n)
    if (!std::binary_search(numbers.begin(), numbers.end(), n)) missing.push_back(n);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0 && numbers[i] == numbers[i - 1] &&
        (twice.empty() || twice.back() != numbers[i]))
      twice.push_back(numbers[i]);
    if (numbers[i] > last || numbers[i] < 1) beyond.push_back(numbers[i]);
  }
  if (missing.empty() && twice.empty() && beyond.empty()) return {};
  std::string why = "The joints must be numbered 1 to " + runtime::CStr(last) + ", each once (" +
                    runtime::CStr(joints) + " " + counted +
                    (supports ? ", then " + runtime::CStr(*supports) + " support joints" : "") +
                    "), but";
  std::string sep = " ";
  if (!missing.empty()) {
    why += sep + "no joint box holds " + listed(missing);
    sep = "; ";
  }
  if (!twice.empty()) {
    why += sep + listed(twice) + (twice.size() == 1 ? " is" : " are") + " given twice";
    sep = "; ";
  }
  if (!beyond.empty()) why += sep + "a joint box holds " + listed(beyond);
  return why +
         ". To mend a number, empty its joint box (its number is given back) and click the "
         "joint boxes in the order wanted: a click takes the smallest number given back first.";
}

bool numberingServes(std::vector<double> numbers, double joints, std::optional<double> supports,
                     const std::string& counted) {
  // A joint beyond the numbering, or a number no box holds, would be refused by the analysis
  // only after the save.
  const std::string why = numberingProblem(std::move(numbers), joints, supports, counted);
  if (why.empty()) return true;
  ui::MsgBox(why, ui::vbExclamation);
  return false;
}

}  // namespace kvt::frame2d
