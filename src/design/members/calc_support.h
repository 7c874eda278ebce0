// What every calculator of this family does alike: reading a box as the number its text begins
// with, writing a number as its general text, appending a line to a report box, and running a
// calculation so that a value the formulas cannot take ends it with a message naming what to
// change, with the result boxes it did not reach emptied (no old figure stands beside new ones).
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "ui/controls.h"
#include "ui/richtext.h"
#include "ui/value_check.h"

namespace kvt::members {

// The number a box's text begins with; 0 when there is none. Inside runCalculation the box is
// read strictly (ui::boxNumber): a text that is not wholly a number stops the calculation, naming
// the box by its label and quoting the text; an empty box still reads 0.
double boxValue(const ui::TextBox& box);
// The same inside a calculation where an empty box has no meaning: "<caption> is empty" stops it.
double givenIn(const ui::TextBox& box, const std::string& caption);
// The same where 0 has no meaning either (a size, a span, a grade): a value not above 0 stops it.
double sizeIn(const ui::TextBox& box, const std::string& caption);
// A box whose emptiness means 0 (a load or a steel that may be nil): empty reads 0; a text that
// is no number, or a value `need` refuses, stops it.
double optionalIn(const ui::TextBox& box, const std::string& caption,
                  ui::Need need = ui::Need::ZeroOrMore);
// The general text of a number: up to 15 significant digits, no trailing zeros.
std::string num(double v);

// Appends a line to a report: its present text, the fixed text, the value's general text
// where there is one, then CR LF.
void appendLine(ui::RichTextBox& report, const std::string& text);
void appendLine(ui::RichTextBox& report, const std::string& text, double value);

// A calculation ended on purpose, its message already shown. A run-time error of its own number,
// so that a handler's trap ends it quietly wherever it is raised.
struct CalculationStopped : runtime::Error {
  static constexpr int kNumber = 32700;
  CalculationStopped() : runtime::Error(kNumber, "calculation stopped") {}
};

// The result boxes of one calculator and which of them the present run has written.
class Results {
 public:
  Results() = default;
  explicit Results(std::vector<ui::TextBox*> boxes) : boxes_(std::move(boxes)) {}
  void setBoxes(std::vector<ui::TextBox*> boxes) { boxes_ = std::move(boxes); }
  void begin() { written_.clear(); }
  void show(ui::TextBox& box, double value) { show(box, num(value)); }
  void show(ui::TextBox& box, const std::string& text);
  // Empties every result box the present run has not written.
  void clearUnreached();

 private:
  std::vector<ui::TextBox*> boxes_;
  std::set<const ui::TextBox*> written_;
};

// "<row> of the <count> given in "<countCaption>" is not entered yet: please type its
// <rowBoxes>, pressing Enter in each, or give "<countCaption>" again.": a list whose count
// announces more rows than it holds.
std::string rowNotEntered(const std::string& row, double count, const std::string& countCaption,
                          const std::string& rowBoxes);

// The rows of a list of loads typed one at a time after their number is given: which of them
// the present list has been given. Giving the number again starts a new list, so that no row of
// an earlier list, which the present one does not show, is ever taken.
class ListedRows {
 public:
  void start() { given_.clear(); }
  void give(int row) { given_.insert(row); }
  bool has(int row) const { return given_.count(row) > 0; }
  // Inside a calculation: stops it, naming the first of rows 1 .. count not given yet, the box
  // of the count and the boxes `rowBoxes` that give a row.
  void requireAll(double count, const std::string& countCaption,
                  const std::string& rowBoxes) const;

 private:
  std::set<int> given_;
};

// Runs one calculation. `stopWith` inside it shows its message and ends it; a run-time error of
// the arithmetic (a division by zero, the root of a negative number) ends it with a message
// saying so. However it ends (by these, by a message and a return part way, or at its end), the
// result boxes it did not write are emptied, so no figure of an earlier case stands beside the
// present one. Returns true when the body returned rather than stopped.
bool runCalculation(Results& results, const std::function<void()>& body);
[[noreturn]] void stopWith(const std::string& message);
// Stops with "<caption> must not be 0." when the value is 0 (an empty box reads 0).
void requireNonZero(double value, const std::string& caption);
void requirePositive(double value, const std::string& caption);
// Stops with the problem of a value its box cannot give (ui::valueProblem), naming the box.
void require(double value, const std::string& caption, ui::Need need);
// Stops with a message naming the grades a table holds.
[[noreturn]] void refuseGrade(const std::string& what, double value, const std::string& held);

// A nominal (or, under torsion, equivalent) shear stress `tau` (N/mm2) against tau c,max of the
// grade fck, which no stirrups can exceed: `text` reads "<what> = 0.850 N/mm2 <= Tc,max = 2.8
// N/mm2 of M20 (IS 456 <clauses>): PASS", or past it "... > ...: FAILS, no stirrups make the
// section safe; <remedy>". A stress that prints as the limit to three more places is at it and
// passes, as in the engines' checks.
struct TauCMaxCheck {
  bool passes = true;
  std::string text;
};
TauCMaxCheck checkTauCMax(const std::string& what, double tau, double fck,
                          const std::string& clauses, const std::string& remedy);

}  // namespace kvt::members
