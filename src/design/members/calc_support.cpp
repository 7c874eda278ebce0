#include "design/members/calc_support.h"

#include <cmath>

#include "design/core/is456.h"
#include "design/core/report.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/value_check.h"

namespace kvt::members {

namespace {
// How many calculations are running (runCalculation within runCalculation is allowed).
int calculating = 0;
}  // namespace

double boxValue(const ui::TextBox& box) {
  if (calculating > 0 && !box.text().empty()) {
    // A calculation reads every box strictly: "0,4" or "1O.5" is named and quoted rather than
    // designed as its leading digits (0, 1). While the user types, the leading number serves.
    const std::string problem = ui::numberProblem(box.text(), ui::labelOf(box), ui::Need::AnySign,
                                                  ui::Blank::Zero);
    if (!problem.empty()) stopWith(problem);
    return ui::boxNumber(box.text()).value_or(0);
  }
  return runtime::Val(box.text());
}

namespace {

// The number of a box that holds one; stops the calculation, naming the box and quoting its
// text, when the text is not wholly a number ("abc", ".", "0,4", "1O.5") or is one beyond what a
// number holds (1e400).
double numberIn(const ui::TextBox& box, const std::string& caption) {
  const std::string problem = ui::numberProblem(box.text(), caption, ui::Need::AnySign);
  if (!problem.empty()) stopWith(problem);
  return ui::boxNumber(box.text()).value_or(0);
}

bool blank(const ui::TextBox& box) {
  return box.text().find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

double givenIn(const ui::TextBox& box, const std::string& caption) {
  // An emptied box reads 0, and a design of a beam 0 mm wide would be printed as if given.
  if (blank(box)) stopWith("\"" + caption + "\" is empty: please write a value.");
  return numberIn(box, caption);
}

double sizeIn(const ui::TextBox& box, const std::string& caption) {
  const double v = givenIn(box, caption);
  requirePositive(v, caption);
  return v;
}

double optionalIn(const ui::TextBox& box, const std::string& caption, ui::Need need) {
  if (blank(box)) return 0;
  const double v = numberIn(box, caption);
  require(v, caption, need);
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

std::string rowNotEntered(const std::string& row, double count, const std::string& countCaption,
                          const std::string& rowBoxes) {
  return row + " of the " + num(count) + " given in \"" + countCaption +
         "\" is not entered yet: please type its " + rowBoxes + ", pressing Enter in each, or give \"" +
         countCaption + "\" again.";
}

void ListedRows::requireAll(double count, const std::string& countCaption,
                            const std::string& rowBoxes) const {
  for (int row = 1; row <= count; ++row)
    if (!given_.count(row))
      stopWith(rowNotEntered("Point load " + std::to_string(row), count, countCaption, rowBoxes));
}

bool runCalculation(Results& results, const std::function<void()>& body) {
  results.begin();
  // A message shown part way (a refusal, a question, a note) is read beside the window: the
  // result boxes the run has not written yet would show the case before next to it. They go
  // before the message shows, those of a calculation this one runs within too.
  struct Calculating {
    explicit Calculating(Results& r)
        : outer(ui::app().exchangeBeforeMessage(nullptr)) {
      ++calculating;
      ui::app().exchangeBeforeMessage([&r, outer = outer] {
        r.clearUnreached();
        if (outer) outer();
      });
    }
    ~Calculating() {
      --calculating;
      ui::app().exchangeBeforeMessage(std::move(outer));
    }
    std::function<void()> outer;
  } during(results);
  bool finished = false;
  try {
    body();
    finished = true;
  } catch (const CalculationStopped&) {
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
  // However the run ended (at its end, by a stop, by an arithmetic fault, or by a message and a
  // return part way), a result box it did not write holds no figure of an earlier case.
  results.clearUnreached();
  return finished;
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

TauCMaxCheck checkTauCMax(const std::string& what, double tau, double fck,
                          const std::string& clauses, const std::string& remedy) {
  TauCMaxCheck c;
  const double limit = design::tauCMax(fck);
  // A section sized to the limit exactly lands a part in 1e16 either side of it in binary: the
  // verdict is the one the printed figures read.
  c.passes = design::holdsAsPrinted(tau, "<=", limit, 3);
  c.text = what + " = " + design::fixed(tau, design::placesToShow(tau, "<=", limit, 3)) +
           " N/mm2 " + (c.passes ? "<=" : ">") +
           " Tc,max = " + num(limit) + " N/mm2 of M" + num(fck) + " (IS 456 " + clauses + "): " +
           (c.passes ? "PASS" : "FAILS, no stirrups make the section safe; " + remedy);
  return c;
}

}  // namespace kvt::members
