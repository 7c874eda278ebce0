// The lines of a text, without their CR LF ends.
#pragma once

#include <string>
#include <vector>

namespace kvt::testing {

inline std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> r;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    r.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return r;
}

}  // namespace kvt::testing
