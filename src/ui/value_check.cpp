#include "ui/value_check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/numbers.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ui {

namespace {
// Below the smallest normal double (2.2E-308), rounded up to a limit a message can name.
constexpr double kSmallest = 1e-307;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A caption quoted as the user reads it: the blanks that lay a label out are not its words.
std::string quotedCaption(const std::string& caption) {
  return "\"" + std::string(trimmed(caption)) + "\"";
}
}  // namespace

bool farTooSmall(double value) {
  return value != 0 && std::fabs(value) < kSmallest;
}

std::string valueProblem(double value, const std::string& caption, Need need) {
  const std::string named = quotedCaption(caption);
  if (!(std::fabs(value) < 1e11))
    return named + " is far too large: please write a number below 100000000000.";
  if (farTooSmall(value))
    return named + " is far too small: please write " +
           (need == Need::AboveZero  ? "a number of at least 1E-307."
            : need == Need::NotZero ? "a number of at least 1E-307 in size."
                                    : "0 or a number of at least 1E-307 in size.");
  if (need == Need::AboveZero && !(value > 0)) return named + " must be greater than 0.";
  if (need == Need::ZeroOrMore && value < 0) return named + " must not be negative.";
  if (need == Need::NotZero && value == 0) return named + " must not be 0.";
  return {};
}

bool valueServes(double value, const std::string& caption, Need need) {
  const std::string problem = valueProblem(value, caption, need);
  if (problem.empty()) return true;
  MsgBox(problem, vbOKOnly);
  return false;
}

void focusIfAble(TextBox& box) {
  if (box.form().loaded() && box.canHaveFocus() && box.effectivelyVisible() &&
      box.effectivelyEnabled())
    box.setFocus();
}

bool valueServes(double value, TextBox& box, const std::string& caption, Need need) {
  // The value was read from the box: a text that is not wholly a number ("6m", "0,4") is
  // refused as typed rather than checked by the leading digits it was read as.
  const std::string& typed = box.text();
  if (typed.find_first_not_of(" \t\r\n") != std::string::npos && !boxNumber(typed)) {
    MsgBox(numberProblem(typed, caption, need), vbOKOnly);
    focusIfAble(box);
    return false;
  }
  if (valueServes(value, caption, need)) return true;
  focusIfAble(box);
  return false;
}

namespace {

bool digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> boxNumber(std::string_view text) {
  const std::string_view s = trimmed(text);
  std::size_t i = 0;
  std::string plain;  // the number as strtod reads it (D exponent as E)
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
  bool digits = false;
  while (i < s.size() && digit(s[i])) plain += s[i++], digits = true;
  if (i < s.size() && s[i] == '.') {
    plain += s[i++];
    while (i < s.size() && digit(s[i])) plain += s[i++], digits = true;
  }
  if (!digits) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    plain += 'E';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    bool exponent = false;
    while (i < s.size() && digit(s[i])) plain += s[i++], exponent = true;
    if (!exponent) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  errno = 0;
  const double v = std::strtod(plain.c_str(), nullptr);
  if (errno == ERANGE && std::fabs(v) > 1) return v < 0 ? -HUGE_VAL : HUGE_VAL;
  // A number too small for a double is not 0: it reads as the smallest one of its sign.
  if (errno == ERANGE && v == 0) return plain[0] == '-' ? -DBL_TRUE_MIN : DBL_TRUE_MIN;
  return v;
}

std::string numberProblem(std::string_view text, const std::string& caption, Need need,
                          Blank blank, const std::string& wanted) {
  const std::string named = quotedCaption(caption);
  if (trimmed(text).empty()) {
    if (blank == Blank::Zero) return valueProblem(0, caption, need);
    return named + " is empty: please write " + wanted + ".";
  }
  const std::optional<double> v = boxNumber(text);
  if (!v) {
    const std::string typed(trimmed(text));
    return named + " holds \"" + typed + "\", which is no number: please write " + wanted +
           (typed.find(',') != std::string::npos ? ", with a point for the decimals" : "") +
           ".";
  }
  return valueProblem(*v, caption, need);
}

bool readText(std::string_view text, const std::string& caption, double& value, Need need,
              Blank blank, const std::string& wanted) {
  const std::string problem = numberProblem(text, caption, need, blank, wanted);
  if (!problem.empty()) {
    MsgBox(problem, vbOKOnly);
    return false;
  }
  const std::optional<double> v = boxNumber(text);
  value = v ? *v : 0;
  return true;
}

std::optional<double> wholeNumber(std::string_view text) {
  const std::optional<double> v = boxNumber(text);
  if (!v || !std::isfinite(*v) || *v != std::floor(*v)) return std::nullopt;
  return v;
}

namespace {

std::string wholeWanted(double lo, double hi) {
  if (!std::isfinite(lo) && !std::isfinite(hi)) return ": please write a whole number.";
  return ": please write a whole number from " + runtime::CStr(lo) + " to " + runtime::CStr(hi) +
         ".";
}

// Shows the problem, if any; true when there was none.
bool told(const std::string& problem) {
  if (problem.empty()) return true;
  MsgBox(problem, vbOKOnly);
  return false;
}

}  // namespace

std::string wholeProblem(std::string_view text, const std::string& caption, double lo, double hi,
                         Blank blank) {
  const std::string named = quotedCaption(caption);
  const std::string typed(trimmed(text));
  if (typed.empty() && blank == Blank::Refused) return named + " is empty" + wholeWanted(lo, hi);
  const std::optional<double> read = boxNumber(typed);
  if (!typed.empty() && (!read || (std::isfinite(*read) && *read != std::floor(*read))))
    return named + " holds \"" + typed + "\", which is no whole number" + wholeWanted(lo, hi);
  const double v = typed.empty() ? 0 : *read;
  if (!(v >= lo && v <= hi))
    return named + " cannot be " + (typed.empty() ? "0" : typed) + wholeWanted(lo, hi);
  return {};
}

bool readWholeText(std::string_view text, const std::string& caption, double& value, double lo,
                   double hi, Blank blank) {
  if (!told(wholeProblem(text, caption, lo, hi, blank))) return false;
  value = wholeNumber(text).value_or(0);
  return true;
}

bool readWholeBox(TextBox& box, const std::string& caption, double& value, double lo, double hi,
                  Blank blank) {
  if (readWholeText(box.text(), caption, value, lo, hi, blank)) return true;
  focusIfAble(box);
  return false;
}

std::optional<double> InputValue(const std::string& prompt, const std::string& caption, Need need,
                                 const std::string& title) {
  for (;;) {
    const std::string answer = InputBox(prompt, title);
    if (trimmed(answer).empty()) return std::nullopt;
    if (told(numberProblem(answer, caption, need))) return boxNumber(answer);
  }
}

std::optional<double> InputWhole(const std::string& prompt, const std::string& caption, double lo,
                                 double hi, const std::string& title) {
  for (;;) {
    const std::string answer = InputBox(prompt, title);
    if (trimmed(answer).empty()) return std::nullopt;
    if (told(wholeProblem(answer, caption, lo, hi))) return wholeNumber(answer);
  }
}

std::optional<double> InputWhole(const std::string& prompt, const std::string& caption,
                                 const std::string& title) {
  return InputWhole(prompt, caption, -HUGE_VAL, HUGE_VAL, title);
}

bool readBox(TextBox& box, const std::string& caption, double& value, Need need, Blank blank,
             const std::string& wanted) {
  if (readText(box.text(), caption, value, need, blank, wanted)) return true;
  focusIfAble(box);
  return false;
}

std::string labelOf(const TextBox& box) {
  if (!box.label().empty()) return std::string(trimmed(box.label()));
  const auto onRow = [&box](const Control& c) {
    return c.top() < box.top() + box.height() && c.top() + c.height() > box.top();
  };
  // The boxes typed in before it on its row: a label before another of them is that box's.
  std::vector<const Control*> rowBoxes;
  for (const Control* c : box.form().controls())
    if (c != &box && c->kind() == ControlKind::TextBox && c->container() == box.container() &&
        c->visible() && !static_cast<const TextBox*>(c)->locked() && onRow(*c) &&
        c->left() < box.left())
      rowBoxes.push_back(c);
  const Label* beside = nullptr;
  const Label* above = nullptr;
  for (const Control* c : box.form().controls()) {
    if (c->kind() != ControlKind::Label || c->container() != box.container()) continue;
    const auto* l = static_cast<const Label*>(c);
    if (l->caption().empty()) continue;
    // A label hidden while the box shows belongs to another step of the form.
    if (box.visible() && !l->visible()) continue;
    // A caption laid wider than its words may reach under the box: it still starts before it.
    const bool before = l->left() < box.left() && l->left() + l->width() < box.left() + box.width();
    const bool ownBox = std::none_of(rowBoxes.begin(), rowBoxes.end(), [l](const Control* b) {
      return b->left() > l->left();
    });
    // The nearest before the box; of two as near (a label laid two lines deep reaches the row
    // below), the one whose top is level with the box's.
    const auto offset = [&box](const Label& c) { return std::fabs(c.top() - box.top()); };
    if (onRow(*l) && before && ownBox &&
        (!beside || l->left() > beside->left() ||
         (l->left() == beside->left() && offset(*l) < offset(*beside))))
      beside = l;
    const bool sameColumn =
        l->left() < box.left() + box.width() && l->left() + l->width() > box.left();
    // A heading above its column, laid in one line or two.
    if (sameColumn && l->top() < box.top() && l->top() + l->height() <= box.top() + box.height() &&
        (!above || l->top() > above->top()))
      above = l;
  }
  if (beside) return std::string(trimmed(beside->caption()));
  if (above) return std::string(trimmed(above->caption()));
  return box.name();
}

}  // namespace ui
