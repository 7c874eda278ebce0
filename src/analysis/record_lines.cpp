#include "analysis/record_lines.h"

#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace kvt::analysis {

RecordLine::RecordLine(std::string_view line) : fields_(runtime::SplitFields(line, ',')) {}

double RecordLine::value(std::size_t index) const {
  return index < fields_.size() ? runtime::Val(fields_[index]) : 0.0;
}

void RecordLine::require(std::size_t count) const {
  if (fields_.size() < count) runtime::raise(62);
}

RecordLines::RecordLines(const std::string& path) {
  const int n = runtime::FreeFile();
  runtime::Open(path, runtime::OpenMode::Input, n);
  try {
    while (!runtime::Eof(n)) lines_.push_back(runtime::LineInput(n));
  } catch (...) {
    runtime::Close(n);
    throw;
  }
  runtime::Close(n);
}

const std::string& RecordLines::nextLine() {
  if (next_ >= lines_.size()) runtime::raise(62);
  return lines_[next_++];
}

RecordLine RecordLines::next() {
  return RecordLine(nextLine());
}

double RecordLines::nextValue() {
  return runtime::Val(nextLine());
}

std::string formatWhole(double value, int width) {
  return runtime::FormatRight(value, "#", width);
}

std::string formatFixed(double value, int decimals, int width) {
  return runtime::FormatRight(value, "#." + std::string(static_cast<std::size_t>(decimals), '0'),
                              width);
}

}  // namespace kvt::analysis
