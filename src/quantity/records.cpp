#include "quantity/records.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>
#include <sstream>

#include "app/file_function.h"
#include "host/path.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace kvt::quantity {

int barClass(double diameter) {
  for (std::size_t c = 0; c < kBarSizes.size(); ++c)
    if (kBarSizes[c] == diameter) return static_cast<int>(c);
  return -1;
}

double barWeight(double d) {
  return (d / 1000) * (d / 1000) * 3.14 / 4 * 7850;
}

double cementKg(double cft) {
  return cft / 35.28 * 1400;
}

double aggregateKg(double cft) {
  return cft / 35.28 * 1800;
}

double cementOf(double volume, double partsSum, bool& undefined) {
  if (partsSum == 0) {
    undefined = true;
    return 0;
  }
  return 152 / partsSum * volume / 100;
}

std::string plain(double v) {
  return runtime::CStr(v);
}

std::string plain(const Value& v) {
  return v ? runtime::CStr(*v) : std::string();
}

double throughText(double v) {
  return runtime::Val(runtime::CStr(v));
}

std::string F2(double v, int width) {
  return FormatFixed2(v, static_cast<runtime::Integer>(width));
}

std::string FW(double v, int width) {
  return FormatWhole(v, static_cast<runtime::Integer>(width));
}

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string dashes(int n) {
  return std::string(static_cast<std::size_t>(n), '-');
}

RecordText& RecordText::record(const std::vector<Value>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) bytes_ += ',';
    if (values[i]) bytes_ += runtime::writeNumberText(*values[i]);
  }
  bytes_ += "\r\n";
  return *this;
}

RecordText& RecordText::record(const std::vector<double>& values) {
  return record(std::vector<Value>(values.begin(), values.end()));
}

RecordText& RecordText::zeros(int count) {
  for (int i = 0; i < count; ++i) bytes_ += i ? ",0" : "0";
  bytes_ += "\r\n";
  return *this;
}

RecordText& RecordText::line(const std::string& text) {
  bytes_ += '"';
  bytes_ += text;
  bytes_ += "\"\r\n";
  return *this;
}

std::vector<std::string> recordLines(const std::string& bytes) {
  return runtime::textLines(bytes);
}

std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

double fieldNumber(std::string_view field) {
  return runtime::Val(field);
}

Fingerprint& Fingerprint::add(double v) {
  unsigned char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
  return *this;
}

Fingerprint& Fingerprint::add(const Value& v) {
  add(v.has_value() ? 1.0 : 0.0);
  return add(v.value_or(0));
}

Fingerprint& Fingerprint::add(const std::string& text) {
  for (unsigned char b : text) hash_ = (hash_ ^ b) * 1099511628211ull;
  return add(static_cast<double>(text.size()));
}

std::string sideFileOf(const std::string& dataPath, const std::string& extension) {
  auto nameStart = dataPath.find_last_of("\\/");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  const auto point = dataPath.rfind('.');
  if (point == std::string::npos || point < nameStart) return dataPath + extension;
  return dataPath.substr(0, point) + extension;
}

std::string fixedFileClash(const std::vector<std::string>& paths) {
  struct Fixed {
    const char* path;
    const char* what;
  };
  static const Fixed kFixed[] = {
      {R"(C:\KVT\QUBREN\barchart.crt)", "the bar chart that BAR CUTLENGTH CHART writes"},
      {R"(C:\KVT\QUBREN\QTYSTEEL.STL)", "the member chart of the steel structure estimate"},
  };
  const auto folderOf = [](std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    const std::size_t cut = path.find_last_of('\\');
    return std::pair{cut == std::string::npos ? std::string() : path.substr(0, cut + 1), path};
  };
  for (const std::string& path : paths) {
    const auto [folder, whole] = folderOf(path);
    for (const Fixed& f : kFixed)
      if (runtime::equalsText(whole, f.path))
        return path + " is " + f.what + ", which the suite writes under that name";
    if (runtime::equalsText(folder, R"(C:\KVT\)"))
      return path + " would be in the working folder C:\\KVT\\, whose files the calculations "
                    "write under names of their own";
  }
  return "";
}

std::optional<std::string> readWholeFile(const std::string& programPath) {
  try {
    auto real = host::realPath(programPath);
    if (!real) return std::nullopt;
    std::ifstream in(*real, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    runtime::asReadText(bytes);
    return bytes;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace kvt::quantity
