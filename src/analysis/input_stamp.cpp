#include "analysis/input_stamp.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "analysis/run_end.h"
#include "host/file_digest.h"
#include "host/path.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace kvt::analysis {

namespace {

constexpr const char* kFirstLine = "KVT INPUT STAMP";

// FNV-1a over the file's bytes, as sixteen hex digits; "ABSENT" for a file that is not there.
std::string digestOf(const std::string& programPath) {
  std::optional<std::filesystem::path> real;
  try {
    real = host::realPath(programPath);
  } catch (...) {
  }
  std::error_code ec;
  if (!real || !std::filesystem::is_regular_file(*real, ec)) return "ABSENT";
  const std::optional<std::uint64_t> h = host::fnv1aOfFile(*real);
  if (!h) return "UNREADABLE";
  char text[17];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(*h));
  return text;
}

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = line.find('\t', from);
    parts.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

}  // namespace

std::string inputStampName(const std::string& input) {
  return input.substr(0, input.find_last_of('.')) + ".SUM";
}

void writeInputStamp(ResultSet& results, const std::string& folder, const std::string& input,
                     const std::string& frame, const std::vector<std::string>& sources) {
  const std::string inputDigest = digestOf(results.path(input));
  const int n = results.open(inputStampName(input));
  runtime::Print(n, kFirstLine);
  runtime::Print(n, "FRAME\t" + frame);
  runtime::Print(n, "INPUT\t" + input + "\t" + inputDigest);
  for (const std::string& s : sources) runtime::Print(n, "READ\t" + s + "\t" + digestOf(folder + s));
  results.close(inputStampName(input));
}

std::optional<StampMismatch> inputChangedSince(const std::string& folder, const std::string& input) {
  std::optional<std::filesystem::path> real;
  try {
    real = host::realPath(folder + inputStampName(input));
  } catch (...) {
  }
  if (!real) return std::nullopt;
  std::ifstream in(*real, std::ios::binary);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(split(line));
  }
  if (lines.empty() || lines[0].size() != 1 || lines[0][0] != kFirstLine) return std::nullopt;
  StampMismatch m;
  bool ofThisInput = false;
  for (const auto& parts : lines) {
    if (parts.size() == 2 && parts[0] == "FRAME") m.frame = parts[1];
    if (parts.size() == 3 && parts[0] == "INPUT")
      ofThisInput = runtime::equalsText(parts[1], input) && parts[2] == digestOf(folder + input);
  }
  // A note of another input (the input since replaced by hand) says nothing of this one.
  if (!ofThisInput) return std::nullopt;
  for (const auto& parts : lines)
    if (parts.size() == 3 && parts[0] == "READ" && digestOf(folder + parts[1]) != parts[2]) {
      m.file = parts[1];
      return m;
    }
  return std::nullopt;
}

void refusePlaneInputChangedSince(const std::string& folder) {
  if (const auto changed = inputChangedSince(folder, "INP.DOC"))
    throw InputFault("INP.DOC IS NOT CURRENT: IT WAS PREPARED BEFORE " +
                     runtime::UCase(changed->file) +
                     " WAS LAST WRITTEN (A FRAME SAVED SINCE, NOT YET PREPARED); RUN INPUT AGAIN");
}

}  // namespace kvt::analysis
