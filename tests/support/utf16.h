// A text as another editor saves it as "Unicode": UTF-16 with its byte-order mark, low byte first
// or high byte first. The text is taken as code-page characters below 256.
#pragma once

#include <string>

namespace kvt::testing {

inline std::string utf16(const std::string& text, bool lowByteFirst) {
  std::string bytes = lowByteFirst ? "\xFF\xFE" : "\xFE\xFF";
  for (const char c : text) {
    bytes += lowByteFirst ? c : '\0';
    bytes += lowByteFirst ? '\0' : c;
  }
  return bytes;
}

}  // namespace kvt::testing
