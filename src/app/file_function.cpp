#include "app/file_function.h"

#include "app/mod_file_functions.h"
#include "host/attributes.h"
#include "host/find.h"
#include "runtime/format.h"

namespace kvt {

bool PathExists(const std::string& path) {
  std::string p = path;
  if (p.size() > 3 && p.back() == '\\') p.pop_back();
  return !host::findFiles(p).empty();
}

std::string GetFileAttributeLetters(const std::string& path) {
  if (!FileExists(path)) return {};
  int a = host::GetAttr(path);
  std::string letters;
  if (a & 0x10) letters += 'D';
  if (a & 0x20) letters += 'A';
  if (a & 0x04) letters += 'S';
  if (a & 0x02) letters += 'H';
  if (a & 0x01) letters += 'R';
  return letters;
}

namespace {
std::string rightAligned(double value, runtime::Integer width, const char* pattern) {
  std::string text = runtime::Format(value, pattern);
  int n = width - static_cast<int>(text.size());
  return n > 0 ? std::string(static_cast<size_t>(n), ' ') + text : text;
}
}  // namespace

std::string FormatFixed2(double v, runtime::Integer w) {
  return rightAligned(v, w, "#.00");
}
std::string FormatFixed4(double v, runtime::Integer w) {
  return rightAligned(v, w, "#.0000");
}
std::string FormatFixed10(double v, runtime::Integer w) {
  return rightAligned(v, w, "#.0000000000");
}
std::string FormatFixed13(double v, runtime::Integer w) {
  return rightAligned(v, w, "#.0000000000000");
}
std::string FormatFraction10(double v, runtime::Integer w) {
  return rightAligned(v, w, ".0000000000");
}
std::string FormatWhole(double v, runtime::Integer w) {
  return rightAligned(v, w, "#");
}

}  // namespace kvt
