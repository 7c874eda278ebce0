// Reading the comma-separated record files of the analysis line by line, and the fixed-width
// number texts of its reports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvt::analysis {

// One line split at its commas; every field reads as its leading number (blanks inside
// ignored, 0 when there is none).
class RecordLine {
 public:
  explicit RecordLine(std::string_view line);
  std::size_t size() const { return fields_.size(); }
  double value(std::size_t index) const;
  // Error 62 when the line holds fewer fields than the reader takes.
  void require(std::size_t count) const;

 private:
  std::vector<std::string> fields_;
};

// A whole file read line by line from a cursor; reading past its end raises 62, a missing file
// 53 when it is opened.
class RecordLines {
 public:
  RecordLines() = default;
  explicit RecordLines(const std::string& path);
  RecordLine next();
  double nextValue();  // the next line as one number
  std::size_t position() const { return next_; }
  void seek(std::size_t line) { next_ = line; }
  void rewind() { next_ = 0; }

 private:
  const std::string& nextLine();
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// A whole number, or one with `decimals` places ("#.00"), right-aligned in `width` and never cut.
std::string formatWhole(double value, int width);
std::string formatFixed(double value, int decimals, int width);

}  // namespace kvt::analysis
