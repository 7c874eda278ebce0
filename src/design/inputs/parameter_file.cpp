#include "design/inputs/parameter_file.h"

#include <exception>
#include <utility>

#include "analysis/result_set.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "runtime/files.h"
#include "runtime/error.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/dialogs.h"

namespace kvt::inputs {

ParameterFile& ParameterFile::record(std::initializer_list<Value> values) {
  return record(std::vector<Value>(values));
}

ParameterFile& ParameterFile::record(const std::vector<Value>& values) {
  bool first = true;
  for (const Value& v : values) {
    if (!first) bytes_ += ',';
    first = false;
    if (v) bytes_ += runtime::writeNumberText(*v);
  }
  bytes_ += "\r\n";
  return *this;
}

ParameterFile& ParameterFile::zeros(int count) {
  return record(std::vector<Value>(static_cast<std::size_t>(count), 0.0));
}

ParameterFile& ParameterFile::kept(std::string_view line) {
  bytes_ += line;
  bytes_ += "\r\n";
  return *this;
}

bool saveAll(const std::vector<ParameterFile>& files) {
  std::vector<std::pair<std::string, std::string>> all;
  for (const ParameterFile& f : files) all.emplace_back(f.path(), f.bytes());
  std::string why;
  try {
    analysis::writeAllOrNone(all);
    return true;
  } catch (const runtime::Error& e) {
    why = e.description();
  } catch (const std::exception& e) {
    why = e.what();
  }
  ui::MsgBox("The input could not be saved: " + why +
                 ". No file was changed, so the program would still read the input saved "
                 "last.",
             ui::vbOKOnly + ui::vbExclamation);
  return false;
}

namespace {
int g_lenient = 0;
}  // namespace

LenientNumbers::LenientNumbers() {
  ++g_lenient;
}
LenientNumbers::~LenientNumbers() {
  --g_lenient;
}

double LeadingNumber(std::string_view text) {
  if (g_lenient == 0) return runtime::Val(text);
  try {
    return runtime::Val(text);
  } catch (const runtime::Error&) {
    return 0;
  }
}

std::string numberText(Value v) {
  return v ? runtime::CStr(*v) : std::string();
}

std::vector<std::string> fileLines(const std::string& bytes) {
  return runtime::textLines(bytes);
}

std::vector<std::string> savedLines(const std::string& path) {
  std::vector<std::string> lines;
  try {
    if (!FileExists(path)) return lines;
    runtime::ScopedFile in(path, runtime::OpenMode::Input);
    while (!runtime::Eof(in)) lines.push_back(runtime::LineInput(in));
  } catch (const runtime::Error&) {
    lines.clear();
  }
  return lines;
}

std::vector<std::vector<double>> savedRecords(const std::string& path) {
  std::vector<std::vector<double>> records;
  for (const std::string& line : savedLines(path)) records.push_back(recordFields(line));
  return records;
}

}  // namespace kvt::inputs
