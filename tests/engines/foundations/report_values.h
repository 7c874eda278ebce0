// Reading the numbers back out of a design report: the value of the row "label = 12.50 unit".
#pragma once

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/temp_drive.h"

namespace kvt::design::testing {

inline std::vector<std::string> reportLines(const host::TempDrive& d, const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(d.read("C:\\KVT\\" + name));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The number after " = " on the first row that holds `label` followed by " = "; NaN when none.
inline double reported(const std::vector<std::string>& lines, const std::string& label,
                       int occurrence = 1) {
  for (const std::string& l : lines) {
    const auto at = l.find(label + " = ");
    if (at != std::string::npos && --occurrence == 0)
      return std::strtod(l.c_str() + at + label.size() + 3, nullptr);
  }
  return std::nan("");
}

// Whether a row holds `text`.
inline bool has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// The checks a report prints as failing (rows ending "  FAILS"), and whether a clear-gap check
// (26.3.2) is among them.
struct FailingChecks {
  int count = 0;
  bool gap = false;
};
inline FailingChecks failingChecks(const std::vector<std::string>& lines) {
  FailingChecks f;
  for (const std::string& l : lines) {
    if (l.size() < 7 || l.compare(l.size() - 7, 7, "  FAILS") != 0) continue;
    ++f.count;
    f.gap = f.gap || l.rfind("  Cl. 26.3.2  ", 0) == 0;
  }
  return f;
}

// The opening of the summary row that counts `failing` failed checks.
inline std::string summaryOpening(int failing) {
  return failing == 0 ? "  All " : "  " + std::to_string(failing) + " of ";
}

// True when the report's last line is the summary of `failing` failed checks: "All n checks
// PASS", "n checks PASS; m not checked ..." where a check was not made, or "f of n ...".
inline bool summaryOf(const std::string& last, int failing) {
  if (failing == 0 && last.find("not checked") != std::string::npos)
    return last.find(" checks PASS; ") != std::string::npos;
  return last.rfind(summaryOpening(failing), 0) == 0;
}

// Runs the engine program `name` in the working folder of `d`; its exit status.
inline int runEngine(const host::TempDrive& d, const std::string& name) {
  const std::string command = "cd '" + d.real("C:\\KVT").string() + "' && env -u KVT_DRIVE_C '" +
                              KVT_ENGINES_DIR + "/" + name + "' >/dev/null 2>&1";
  return WEXITSTATUS(std::system(command.c_str()));
}

}  // namespace kvt::design::testing
