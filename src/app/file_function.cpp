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

std::string FormatFixed2(double v, runtime::Integer w) {
  return runtime::FormatRight(v, "#.00", w);
}
std::string FormatFixed4(double v, runtime::Integer w) {
  return runtime::FormatRight(v, "#.0000", w);
}
std::string FormatFixed10(double v, runtime::Integer w) {
  return runtime::FormatRight(v, "#.0000000000", w);
}
std::string FormatFixed13(double v, runtime::Integer w) {
  return runtime::FormatRight(v, "#.0000000000000", w);
}
std::string FormatFraction10(double v, runtime::Integer w) {
  return runtime::FormatRight(v, ".0000000000", w);
}
std::string FormatWhole(double v, runtime::Integer w) {
  return runtime::FormatRight(v, "#", w);
}

}  // namespace kvt
