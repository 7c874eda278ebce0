// The parameter files that the element programs' input forms write for their engines: record
// files of one record a line, the values as Write # gives them (plain decimals separated by
// commas, an empty value as nothing). A form builds its files whole in memory and saves them
// together, so that an engine never finds a mixture of two inputs or a half-written file: when
// one of them cannot be written, none is replaced and the user is told which one failed.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::inputs {

// A value of a record: a number, or nothing (a row slot that was never stored).
using Value = std::optional<double>;

class ParameterFile {
 public:
  explicit ParameterFile(std::string path) : path_(std::move(path)) {}
  // One record: the values joined by commas, ended by CR LF.
  ParameterFile& record(std::initializer_list<Value> values);
  ParameterFile& record(const std::vector<Value>& values);
  // A record of `count` whole zeros (the end record of a table).
  ParameterFile& zeros(int count);
  // A line kept as it stands in the file saved before, ended by CR LF.
  ParameterFile& kept(std::string_view line);

  const std::string& path() const { return path_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string path_;
  std::string bytes_;
};

// Saves every file, or none. On failure the user is told which file could not be written and
// that the earlier input stays as it was; false then.
bool saveAll(const std::vector<ParameterFile>& files);

// The number a box's text begins with, 0 when there is none: blanks are skipped wherever they
// stand, the point is the decimal mark, reading stops at the first character that cannot go on.
double LeadingNumber(std::string_view text);

// While one is alive, LeadingNumber reads a number beyond a Double as 0 instead of raising 6:
// the names of the files a form would write are wanted even while a box holds such a number.
class LenientNumbers {
 public:
  LenientNumbers();
  ~LenientNumbers();
  LenientNumbers(const LenientNumbers&) = delete;
  LenientNumbers& operator=(const LenientNumbers&) = delete;
};

// A number as the forms show it back in a box or a listing: up to 15 significant digits, no
// trailing zeros (300, 12.5, 0.25); an empty value as nothing.
std::string numberText(Value v);

// The records of a file as lines (the file's bytes split at its line ends).
std::vector<std::string> fileLines(const std::string& bytes);

// The lines of a file on the drive as they stand; none when it is missing or cannot be read.
std::vector<std::string> savedLines(const std::string& path);
// The numbers of each line of a file on the drive (the fields split at their commas).
std::vector<std::vector<double>> savedRecords(const std::string& path);

}  // namespace kvt::inputs
