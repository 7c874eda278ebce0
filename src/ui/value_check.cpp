#include "ui/value_check.h"

#include <cmath>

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
  return {};
}

bool valueServes(double value, const std::string& caption, Need need) {
  const std::string problem = valueProblem(value, caption, need);
  if (problem.empty()) return true;
  MsgBox(problem, vbOKOnly);
  return false;
}

bool valueServes(double value, TextBox& box, const std::string& caption, Need need) {
  if (valueServes(value, caption, need)) return true;
  if (box.form().loaded() && box.canHaveFocus() && box.effectivelyVisible() &&
      box.effectivelyEnabled())
    box.setFocus();
  return false;
}

}  // namespace ui
