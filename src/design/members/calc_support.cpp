#include "design/members/calc_support.h"

#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

double boxValue(const ui::TextBox& box) {
  return runtime::Val(box.text());
}

double givenIn(const ui::TextBox& box, const std::string& caption) {
  // An emptied box reads 0, and a design of a beam 0 mm wide would be printed as if given.
  if (box.text().find_first_not_of(' ') == std::string::npos)
    stopWith("\"" + caption + "\" is empty: please write a value.");
  const double v = boxValue(box);
  require(v, caption, ui::Need::AnySign);
  return v;
}

double sizeIn(const ui::TextBox& box, const std::string& caption) {
  const double v = givenIn(box, caption);
  requirePositive(v, caption);
  return v;
}

std::string num(double v) {
  return runtime::CStr(v);
}

void appendLine(ui::RichTextBox& report, const std::string& text) {
  report.setText(report.text() + text + "\r\n");
}

void appendLine(ui::RichTextBox& report, const std::string& text, double value) {
  report.setText(report.text() + text + num(value) + "\r\n");
}

void Results::show(ui::TextBox& box, const std::string& text) {
  box.setText(text);
  written_.insert(&box);
}

void Results::clearUnreached() {
  for (ui::TextBox* b : boxes_)
    if (!written_.count(b)) b->setText("");
}

bool runCalculation(Results& results, const std::function<void()>& body) {
  results.begin();
  try {
    body();
    return true;
  } catch (const CalculationStopped&) {
    results.clearUnreached();
  } catch (const runtime::Error& e) {
    results.clearUnreached();
    std::string why = e.number() == runtime::errInvalidCall
                          ? "a square root of a negative number: the section or the sizes "
                            "are too small for the loads"
                          : e.number() == runtime::errDivisionByZero
                                ? "a division by zero: a size, load or grade is 0 or empty"
                          : e.number() == runtime::errOverflow
                                ? "a result that is not a finite number: a size, load or grade "
                                  "is 0, empty, negative or far too large"
                                : runtime::errorDescription(e.number());
    ui::MsgBox("The calculation stopped at " + why + ". Please check the values entered.",
               ui::vbOKOnly);
  }
  return false;
}

void stopWith(const std::string& message) {
  ui::MsgBox(message, ui::vbOKOnly);
  throw CalculationStopped{};
}

void requireNonZero(double value, const std::string& caption) {
  if (value == 0) stopWith("\"" + caption + "\" must not be 0 or empty.");
}

void requirePositive(double value, const std::string& caption) {
  require(value, caption, ui::Need::AboveZero);
}

void require(double value, const std::string& caption, ui::Need need) {
  const std::string problem = ui::valueProblem(value, caption, need);
  if (!problem.empty()) stopWith(problem);
}

void refuseGrade(const std::string& what, double value, const std::string& held) {
  stopWith(what + " " + num(value) + " is not in the table of this design, which holds " +
           held + " only.");
}

}  // namespace kvt::members
