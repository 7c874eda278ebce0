#include "analysis/record_lines.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <stdexcept>

#include "analysis/run_end.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace kvt::analysis {

namespace {

// The capital text of a fault in the wording asked for.
std::string worded(Wording wording, const std::string& capitals) {
  return wording == Wording::Capitals ? capitals : runtime::LCase(capitals);
}

}  // namespace

RecordLine::RecordLine(std::string_view line, std::string file, std::size_t number,
                       Wording wording)
    : fields_(runtime::SplitFields(line, ',')),
      file_(std::move(file)),
      number_(number),
      wording_(wording) {}

void RecordLine::fault(const std::string& what) const {
  throw InputFault(atLine(file_, number_, what, wording_));
}

double RecordLine::value(std::size_t index) const {
  if (index >= fields_.size()) return 0.0;
  try {
    return runtime::Val(fields_[index]);
  } catch (const runtime::Error&) {
    fault(worded(wording_, "THE NUMBER ") + runtime::Trim(fields_[index]).substr(0, 40) +
          worded(wording_, " IS TOO LARGE"));
  }
}

std::string RecordLine::text(std::size_t index) const {
  return index < fields_.size() ? runtime::Trim(fields_[index]) : std::string();
}

std::string RecordLine::shown(std::size_t index) const {
  static const std::regex plain(R"([+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
  const std::string written = text(index);
  const std::string read = runtime::CStr(value(index));
  if (std::regex_match(written, plain)) return read;
  return (written.empty() ? std::string("BLANK") : written) + worded(wording_, " (READ AS ") +
         read + ")";
}

long long RecordLine::whole(std::size_t index, long long lo, long long hi,
                            const std::string& what) const {
  const double v = std::nearbyint(value(index));
  if (!(v >= static_cast<double>(lo) && v <= static_cast<double>(hi)))
    fault(what + " " + runtime::CStr(value(index)) + worded(wording_, " IS NOT FROM ") +
          std::to_string(lo) + worded(wording_, " TO ") + std::to_string(hi));
  return static_cast<long long>(v);
}

long elasticModulus(const RecordLine& line) {
  const long long e = line.whole(0, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(), "E");
  if (e <= 0)
    line.fault("E " + runtime::CStr(line.value(0)) +
               " IS NOT A MODULUS OF ELASTICITY: GIVE E IN KN/M2, A WHOLE NUMBER ABOVE 0");
  return static_cast<long>(e);
}

void RecordLine::require(std::size_t count) const {
  if (fields_.size() < count)
    fault(worded(wording_, "HOLDS " + counted(static_cast<long long>(fields_.size()), "VALUE",
                                              "VALUES") +
                               " WHERE " + std::to_string(count) +
                               (count == 1 ? " IS NEEDED" : " ARE NEEDED")));
}

std::string counted(long long count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

RecordLines::RecordLines(const std::string& path, Wording wording)
    : name_(path.substr(path.find_last_of("\\/") + 1)), wording_(wording) {
  // A file the run is writing is read back under its temporary name: messages name the file.
  name_ = std::string(runtime::withoutTemporarySuffixes(name_));
  const int n = runtime::FreeFile();
  try {
    runtime::Open(path, runtime::OpenMode::Input, n);
  } catch (const runtime::Error& e) {
    // An input the run needs and nobody saved is the user's to give, as a value out of range
    // is: bad input, naming the file. A file that is there and cannot be read is another failure.
    if (e.number() == runtime::errFileNotFound)
      throw InputFault(name_ + worded(wording_, " IS MISSING FROM THE WORKING FOLDER"));
    throw std::runtime_error(name_ + worded(wording_, " CANNOT BE READ (") + e.description() +
                             ")");
  }
  try {
    while (!runtime::Eof(n)) lines_.push_back(runtime::LineInput(n));
  } catch (...) {
    runtime::Close(n);
    throw;
  }
  runtime::Close(n);
}

const std::string& RecordLines::nextLine(const std::string& missing) {
  if (next_ >= lines_.size())
    throw InputFault(name_ +
                     worded(wording_, " ENDS BEFORE LINE " + std::to_string(lines_.size() + 1) +
                                          ", WHICH SHOULD HOLD ") +
                     (missing.empty() ? worded(wording_, "ITS END LINE") : missing));
  return lines_[next_++];
}

RecordLine RecordLines::next(const std::string& missing) {
  const std::string& line = nextLine(missing);
  RecordLine record(line, name_, next_, wording_);
  if (bound_ > 0)
    for (std::size_t i = 0; i < record.size(); ++i)
      if (const double v = record.value(i); !(std::fabs(v) <= bound_))
        record.fault("the value " + runtime::CStr(v) + " is outside " + boundRange_);
  return record;
}

void RecordLines::boundValues(double limit, std::string range) {
  bound_ = limit;
  boundRange_ = std::move(range);
}

double RecordLines::nextValue(const std::string& missing) {
  return next(missing).value(0);
}

std::string endingLineText(const RecordLine& end, const std::string& number) {
  if (end.size() <= 1 && end.text(0).empty()) return "THE LINE IS BLANK";
  return "THE LINE GIVES " + number + " " + (end.text(0).empty() ? "NONE" : end.text(0));
}

void refuseRowsAfterEnd(RecordLines& lines, const RecordLine& end, std::size_t count,
                        const std::string& rows, const std::string& row, const std::string& number) {
  const std::size_t resume = lines.position();
  while (!lines.atEnd()) {
    const RecordLine next = lines.next();
    if (next.value(0) < 0) break;
    if (!(next.value(0) > 0)) continue;
    lines.seek(resume);
    // "SUPPORT JOINT NUMBER": the row holds SUPPORT JOINT 4, and every SUPPORT needs its JOINT
    // NUMBER.
    const std::string named = number.substr(0, number.rfind(" NUMBER"));
    const std::string its = number.rfind(row + " ", 0) == 0 ? number.substr(row.size() + 1) : number;
    end.fault("THE " + rows + " END HERE AFTER " + std::to_string(count) + " " +
              (count == 1 ? row : rows) + " (" + endingLineText(end, number) + "), BUT LINE " +
              std::to_string(next.number()) + " HOLDS " + named + " " + next.text(0) +
              ": GIVE EVERY " + row + " ITS " + its);
  }
  lines.seek(resume);
}

std::string formatWhole(double value, int width) {
  return runtime::FormatRight(value, "#", width);
}

std::string formatFixed(double value, int decimals, int width) {
  // The patterns "#.", "#.0", "#.00", ... made once: reports write this for every number.
  static const std::array<std::string, 21> patterns = [] {
    std::array<std::string, 21> p;
    for (std::size_t d = 0; d < p.size(); ++d) p[d] = "#." + std::string(d, '0');
    return p;
  }();
  if (decimals >= 0 && decimals < static_cast<int>(patterns.size()))
    return runtime::FormatRight(value, patterns[static_cast<std::size_t>(decimals)], width);
  return runtime::FormatRight(value, "#." + std::string(static_cast<std::size_t>(decimals), '0'),
                              width);
}

}  // namespace kvt::analysis
