// Reading a calculator's report: its lines, and the value written behind a row's fixed text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/numbers.h"
#include "support/text_lines.h"

namespace kvt::members::testing {

using kvt::testing::textLines;

// The value behind the first row that begins with `text`.
inline double rowValue(const std::string& report, const std::string& text) {
  for (const std::string& l : textLines(report))
    if (l.rfind(text, 0) == 0) return runtime::Val(l.substr(text.size()));
  ADD_FAILURE() << "no row " << text;
  return 0;
}

}  // namespace kvt::members::testing
