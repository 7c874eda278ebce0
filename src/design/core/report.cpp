#include "design/core/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "runtime/files.h"

namespace kvt::design {

std::string fixed(double value, int decimals) {
  if (!std::isfinite(value))
    throw std::runtime_error(
        "a design value is not a finite number (the input leads to a "
        "division by zero or an overflow)");
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  // Halves away from zero, and no "-0.00".
  // Beyond fifteen digits a fixed form would print digits no double holds: the exponent form
  // then, never a number cut short.
  const bool huge = std::fabs(value) >= 1e15;
  const double scale = std::pow(10.0, decimals);
  double r = huge ? value : std::round(value * scale) / scale;
  if (r == 0) r = 0;
  const char* form = huge ? "%.*E" : "%.*f";
  const int size = std::snprintf(nullptr, 0, form, decimals, r);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, form, decimals, r);
  return text;
}

std::string fixedColumn(double value, int decimals, int width) {
  const std::string text = fixed(value, decimals);
  // A value as wide as its column or wider keeps one space before it, so that it never runs
  // into the column on its left.
  return std::string(text.size() < static_cast<std::size_t>(std::max(width, 0))
                         ? static_cast<std::size_t>(width) - text.size()
                         : 1,
                     ' ') +
         text;
}

std::string withUnit(double value, int decimals, const std::string& unit) {
  return unit.empty() ? fixed(value, decimals) : fixed(value, decimals) + " " + unit;
}

std::string cell(const std::string& text, int width) {
  const int pad = width - static_cast<int>(text.size());
  return pad > 0 ? std::string(static_cast<std::size_t>(pad), ' ') + text : text;
}

void Report::line(const std::string& text) {
  runtime::Print(file_, text);
}

void Report::title(const std::string& text) {
  line(text);
  line(std::string(text.size(), '='));
}

void Report::heading(const std::string& text) {
  line();
  line(text);
  line(std::string(text.size(), '-'));
}

void Report::value(const std::string& label, double v, int decimals, const std::string& unit) {
  line("  " + label + " = " + withUnit(v, decimals, unit));
}

void Report::assume(const std::string& text) {
  line("  Assumed: " + text);
}

void Report::note(const std::string& text) {
  line("  Note: " + text);
}

namespace {

bool holds(double a, const std::string& relation, double l) {
  if (relation == "<=") return a <= l;
  if (relation == ">=") return a >= l;
  if (relation == "<") return a < l;
  if (relation == ">") return a > l;
  throw std::logic_error("unknown relation " + relation);
}

}  // namespace

int placesToShow(double actual, const std::string& relation, double limit, int decimals) {
  const bool pass = holds(actual, relation, limit);
  // Figures rounded to the same text would read as the other verdict ("376 mm <= 376 mm
  // FAILS" for 376.3 against 375.7): more decimals, up to three, until the printed figures
  // themselves say what the verdict says.
  int shown = std::max(decimals, 0);
  const auto asPrinted = [&](double v) { return std::stod(fixed(v, shown)); };
  while (shown < std::max(decimals, 0) + 3 &&
         holds(asPrinted(actual), relation, asPrinted(limit)) != pass)
    ++shown;
  return shown;
}

bool holdsAsPrinted(double actual, const std::string& relation, double limit, int decimals) {
  const int shown = placesToShow(actual, relation, limit, decimals);
  const auto asPrinted = [&](double v) { return std::stod(fixed(v, shown)); };
  // Rounding keeps the order of two figures, so the printed ones read another verdict only
  // when they print alike.
  const double a = asPrinted(actual), l = asPrinted(limit);
  return a == l ? holds(a, relation, l) : holds(actual, relation, limit);
}

bool Report::check(const std::string& clause, const std::string& what, double actual,
                   const std::string& relation, double limit, int decimals, const std::string& unit,
                   const std::string& remedy) {
  const bool pass = holdsAsPrinted(actual, relation, limit, decimals);
  const int shown = placesToShow(actual, relation, limit, decimals);
  return verdict(clause,
                 what + ": " + withUnit(actual, shown, unit) + " " + relation + " " +
                     withUnit(limit, shown, unit),
                 pass, remedy);
}

bool Report::verdict(const std::string& clause, const std::string& what, bool pass,
                     const std::string& remedy) {
  ++checks_;
  line("  " + (clause.empty() ? std::string() : "Cl. " + clause + "  ") + what + "  " +
       (pass ? "PASS" : "FAILS"));
  if (!pass) {
    ++failures_;
    if (!remedy.empty()) line("      -> " + remedy);
  }
  return pass;
}

void Report::notChecked(const std::string& clause, const std::string& what,
                        const std::string& why) {
  ++unchecked_;
  line("  " + (clause.empty() ? std::string() : "Cl. " + clause + "  ") + what + ": not checked" +
       (why.empty() ? std::string() : " (" + why + ")"));
}

void Report::notDesigned(const std::string& what, const std::string& why) {
  ++undesigned_;
  line("  " + what + ": not designed" + (why.empty() ? std::string() : "; " + why));
}

void Report::summary() {
  line();
  std::string open =
      unchecked_ == 0 ? std::string()
                      : "; " + std::to_string(unchecked_) + (unchecked_ == 1 ? " is" : " are") +
                            " not checked (marked \"not checked\" above) and must be made "
                            "before the design is complete";
  if (undesigned_ > 0)
    open += "; " + std::to_string(undesigned_) +
            (undesigned_ == 1 ? " member is" : " members are") +
            " not designed (marked \"not designed\" above): the design is not complete without "
            "them";
  if (checks_ == 0 && failures_ == 0 && !open.empty())
    line("  No check is made" + open + ".");
  else if (failures_ == 0 && unchecked_ == 0 && undesigned_ == 0)
    line("  All " + std::to_string(checks_) + " checks PASS.");
  else if (failures_ == 0)
    line("  " + std::to_string(checks_) + " checks PASS" + open + ".");
  else
    line("  " + std::to_string(failures_) + " of " + std::to_string(checks_) +
         " checks FAIL: revise the design as noted beside each" + open + ".");
}

}  // namespace kvt::design
