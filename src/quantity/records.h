// What the estimate forms share besides their windows: the bar sizes, the quantity constants,
// and the text of the record files they write (data files, side files, reports and charts).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::quantity {

// A field of a row: a number, or nothing for a field never stored.
using Value = std::optional<double>;

// The ten bar sizes in mm, class 0 (6 mm) to class 9 (50 mm).
inline constexpr std::array<double, 10> kBarSizes = {6, 8, 10, 12, 16, 20, 25, 32, 40, 50};
// The class of a diameter (exact comparison), -1 for any other size.
int barClass(double diameter);

// Weight of one metre of bar of diameter d mm, in kg.
double barWeight(double d);
// Cubic feet to kilograms of cement, and of sand or gravel.
double cementKg(double cft);
double aggregateKg(double cft);

// The cement of a volume of concrete for a mix: 152 parts of dry material to 100 of concrete,
// shared out over the sum of the parts, which the caller adds in its own order. A sum of 0
// has no cement: 0 then, and `undefined` set.
double cementOf(double volume, double partsSum, bool& undefined);

// A number as the forms show it in a box or list: up to 15 significant digits ("0.5", "300").
std::string plain(double v);
std::string plain(const Value& v);
// A number taken through its plain text, as the forms do before they add it up.
double throughText(double v);

// The right-aligned report columns: "#.00" and "#" padded with blanks to the width.
std::string F2(double v, int width);
std::string FW(double v, int width);
std::string blanks(int n);
std::string dashes(int n);

// A record file built in memory, written whole when the form saves.
class RecordText {
 public:
  // One record of numbers as Write # gives them (".5", "300"); an empty value as nothing.
  RecordText& record(const std::vector<Value>& values);
  RecordText& record(const std::vector<double>& values);
  // The zero record: `count` whole zeros.
  RecordText& zeros(int count);
  // A line of a report: one quoted text.
  RecordText& line(const std::string& text);
  // The blank line of a report: a quoted carriage return.
  RecordText& blankLine() { return line("\r"); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A digest of what an estimate holds, kept when it is saved or opened: rows that differ since
// are asked about before the form closes.
class Fingerprint {
 public:
  Fingerprint& add(double v);
  Fingerprint& add(const Value& v);
  Fingerprint& add(const std::string& text);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// A file as a list of record lines (CR LF, LF or CR ends a line).
std::vector<std::string> recordLines(const std::string& bytes);
// A record line split at its commas (a quoted text keeps its commas).
std::vector<std::string> splitFields(std::string_view line);
// The number a field begins with; 0 when it begins with none.
double fieldNumber(std::string_view field);

// The path of a side file: the extension of the file name replaced (a point in a folder name
// is left alone, so a side file never lands in another folder).
std::string sideFileOf(const std::string& dataPath, const std::string& extension);

// Why an estimate may not be saved as `paths` (its data file and side files): one of them would be
// a file that the suite itself writes under a fixed name (the bar chart, the steel chart, or any
// file of the working folder C:\KVT\), which would replace it, or be replaced by it, unasked.
// Empty when none is.
std::string fixedFileClash(const std::vector<std::string>& paths);

// Reads a whole file of the drive; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& programPath);

}  // namespace kvt::quantity
