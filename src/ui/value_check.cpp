#include "ui/value_check.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ui {

std::string valueProblem(double value, const std::string& caption, Need need) {
  const std::string named = "\"" + caption + "\"";
  if (!(std::fabs(value) < 1e11))
    return named + " is far too large: please write a number below 100000000000.";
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

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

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
  return v;  // an underflow reads as the 0 (or the tiny value) strtod gives
}

std::string numberProblem(std::string_view text, const std::string& caption, Need need,
                          Blank blank, const std::string& wanted) {
  const std::string named = "\"" + caption + "\"";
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

bool readBox(TextBox& box, const std::string& caption, double& value, Need need, Blank blank,
             const std::string& wanted) {
  if (readText(box.text(), caption, value, need, blank, wanted)) return true;
  focusIfAble(box);
  return false;
}

std::string labelOf(const TextBox& box) {
  const Label* beside = nullptr;
  const Label* above = nullptr;
  for (const Control* c : box.form().controls()) {
    if (c->kind() != ControlKind::Label || c->container() != box.container()) continue;
    const auto* l = static_cast<const Label*>(c);
    if (l->caption().empty()) continue;
    const bool sameRow = l->top() < box.top() + box.height() && l->top() + l->height() > box.top();
    const bool sameColumn =
        l->left() < box.left() + box.width() && l->left() + l->width() > box.left();
    if (sameRow && l->left() + l->width() <= box.left() + 60 &&
        (!beside || l->left() > beside->left()))
      beside = l;
    if (sameColumn && l->top() + l->height() <= box.top() + 30 &&
        (!above || l->top() > above->top()))
      above = l;
  }
  if (beside) return beside->caption();
  if (above) return above->caption();
  return box.name();
}

}  // namespace ui
