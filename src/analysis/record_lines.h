// Reading the comma-separated record files of the analysis line by line, and the fixed-width
// number texts of its reports. A line that is short, a number too large to read or out of its
// range, and a file that ends early are input faults naming the file, the line and the value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/run_end.h"

namespace kvt::analysis {

// One line split at its commas; every field reads as its leading number (blanks inside
// ignored, 0 when there is none).
class RecordLine {
 public:
  explicit RecordLine(std::string_view line, std::string file = {}, std::size_t number = 0,
                      Wording wording = Wording::Capitals);
  std::size_t size() const { return fields_.size(); }
  double value(std::size_t index) const;
  // The field as written, without the blanks around it ("" past the last): what a fault quotes
  // where the number read from it (0 for "nan" or "abc") would not say what the file holds.
  std::string text(std::size_t index) const;
  // The field as it stands in the line, blanks and all ("" past the last).
  std::string_view raw(std::size_t index) const {
    return index < fields_.size() ? std::string_view(fields_[index]) : std::string_view();
  }
  // The field as a fault quotes it: the number read ("0.25") where the field is a plain number,
  // else as written with what it was read as ("NAN (READ AS 0)", "BLANK (READ AS 0)").
  std::string shown(std::size_t index) const;
  // The field as a whole number (halves to even) that must lie in lo..hi; `what` names it.
  long long whole(std::size_t index, long long lo, long long hi, const std::string& what) const;
  // A fault when the line holds fewer fields than the reader takes.
  void require(std::size_t count) const;
  // Throws an input fault about this line.
  [[noreturn]] void fault(const std::string& what) const;
  std::size_t number() const { return number_; }

 private:
  std::vector<std::string> fields_;
  std::string file_;
  std::size_t number_;
  Wording wording_;
};

// The modulus of elasticity E (kN/m2) of a frame's run parameters, field 0 of `line`, as the
// whole number the run takes: 0, a negative number and one so small that it rounds to 0 are
// refused naming the line and the value, never left to read as a frame that cannot stand.
long elasticModulus(const RecordLine& line);

// A whole file read line by line from a cursor. A missing file fails when it is opened; reading
// past its end is an input fault saying what was still to come. Its faults and those of its
// lines are worded as `wording` says.
class RecordLines {
 public:
  RecordLines() = default;
  explicit RecordLines(const std::string& path, Wording wording = Wording::Capitals);
  RecordLine next(const std::string& missing = {});  // empty: "its end line"
  double nextValue(const std::string& missing);  // the next line as one number
  std::size_t position() const { return next_; }
  bool atEnd() const { return next_ >= lines_.size(); }
  void seek(std::size_t line) { next_ = line; }
  void rewind() { next_ = 0; }
  const std::string& name() const { return name_; }
  // From now on a line holding a value beyond -limit to limit is an input fault naming the file,
  // the line, the value and `range` ("the range of a value of an analysis file, ...").
  void boundValues(double limit, std::string range);

 private:
  const std::string& nextLine(const std::string& missing);
  std::string name_;
  double bound_ = 0;  // 0: no bound
  std::string boundRange_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  Wording wording_ = Wording::Capitals;
};

// Why the line `end` ended a block: "THE LINE IS BLANK", or "THE LINE GIVES <number> abc" with
// the first field as written (`number` names it: "MEMBER NUMBER").
std::string endingLineText(const RecordLine& end, const std::string& number);

// A block of rows that the row `end` (its first number 0 or below) ended after `count` rows: a
// row after it whose first number is above 0, before the file's last row (first number below 0)
// or its end, is one of the block's own, cut off by a row number of 0, none or a blank line. It is
// refused at `end`, naming the row (`rows`/`row`: "MEMBERS", "MEMBER"; `number` as for
// endingLineText). `lines` is read ahead and left where it was.
void refuseRowsAfterEnd(RecordLines& lines, const RecordLine& end, std::size_t count,
                        const std::string& rows, const std::string& row, const std::string& number);

// A count with its noun: "1 MEMBER", "3 MEMBERS".
std::string counted(long long count, const std::string& one, const std::string& many);

// A whole number, or one with `decimals` places ("#.00"), right-aligned in `width` and never cut.
std::string formatWhole(double value, int width);
std::string formatFixed(double value, int decimals, int width);

}  // namespace kvt::analysis
