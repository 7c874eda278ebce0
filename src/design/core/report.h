// The report of an element design engine: plain rows for an engineer who signs the design. The
// input is echoed, each assumption stated where it is used, and each check printed with its code
// clause and PASS or FAILS, with what to change beside a failure. Every number goes through
// `fixed`, which refuses a value that is not finite, so no report holds one.
#pragma once

#include <string>

namespace kvt::design {

// `value` with `decimals` places; raises (ending the run as a failure) when it is not finite. A
// value of 1E15 and more is printed in exponent form ("4.00E+300"), never cut.
std::string fixed(double value, int decimals);
// `fixed(value, decimals)` right-aligned in `width` columns (never cut, and one space before a
// value that fills them or more), for tables.
std::string fixedColumn(double value, int decimals, int width);
// A dimension in whole millimetres: `fixed(value, 0)`.
inline std::string mm(double value) {
  return fixed(value, 0);
}
// `value` with `decimals` places and its unit: "12.50 kN.m".
std::string withUnit(double value, int decimals, const std::string& unit);

// The places to print a comparison's figures with: `decimals`, or up to three more where at
// `decimals` they would read as the other verdict (equal when rounded, "376 <= 376" for 376.3
// against 375.7). `relation` is one of "<=", ">=", "<", ">".
int placesToShow(double actual, const std::string& relation, double limit, int decimals);
// Whether `actual relation limit` holds as a check printed with `decimals` places reads it:
// figures that still print alike at three more places are equal, far inside the rounding of
// any input (bars chosen for an area give it to the last bits, not always above it), and the
// verdict is the one those figures read.
bool holdsAsPrinted(double actual, const std::string& relation, double limit, int decimals);

// `text` right-aligned in `width` columns: a table heading.
std::string cell(const std::string& text, int width);

class Report {
 public:
  // Rows go to the open file `fileNumber` (the run's report).
  explicit Report(int fileNumber) : file_(fileNumber) {}

  void title(const std::string& text);    // the program's title, underlined with '='
  void heading(const std::string& text);  // a blank line, the heading, underlined with '-'
  void line(const std::string& text = {});
  // "  label = 12.50 kN.m"
  void value(const std::string& label, double v, int decimals, const std::string& unit);
  // "  Assumed: text" where the assumption is first used.
  void assume(const std::string& text);
  void note(const std::string& text);  // "  Note: text"

  // One check: "  Cl. 26.5.1.1  what: 402.12 mm2 >= 180.00 mm2  PASS". `relation` is one of
  // "<=", ">=", "<", ">". A failure prints `remedy` on the next row and is counted. Where the
  // figures at `decimals` places would read as the other verdict (equal when rounded), they are
  // printed with up to three places more, so that a failure never reads as a pass.
  bool check(const std::string& clause, const std::string& what, double actual,
             const std::string& relation, double limit, int decimals, const std::string& unit,
             const std::string& remedy);
  // A check whose verdict is decided by the caller, with its own wording.
  bool verdict(const std::string& clause, const std::string& what, bool pass,
               const std::string& remedy);

  // A check this design leaves out although it applies: "  Cl. 41.1  what: not checked (why)".
  // Counted apart, so that the summary never reads as all passing while one stands.
  void notChecked(const std::string& clause, const std::string& what, const std::string& why);

  // A member this design leaves out, and what in the suite (or by hand) designs it: "  member 3:
  // a slender column: not designed; design it with ...". Counted apart from failures and from
  // checks not made, so that the summary never reads as a design of it.
  void notDesigned(const std::string& what, const std::string& why);

  int failures() const { return failures_; }
  int unchecked() const { return unchecked_; }
  int undesigned() const { return undesigned_; }
  // The closing rows: how many checks failed, or that all passed, how many were not checked and
  // how many members were not designed.
  void summary();

 private:
  int file_;
  int checks_ = 0, failures_ = 0, unchecked_ = 0, undesigned_ = 0;
};

}  // namespace kvt::design
