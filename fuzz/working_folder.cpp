#include "working_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>

#include "../tests/support/text_lines.h"
#include "host/attributes.h"
#include "host/temp_drive.h"

namespace kvt::fuzz {

namespace {

host::TempDrive& drive() {
  static const auto d = std::make_unique<host::TempDrive>();
  return *d;
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// What every result file holds before a run, and what a killed run left under the names the
// results were once written under: a run never leaves either in place of its results.
const std::string kStale = "STALE RESULT OF AN EARLIER RUN\r\n";
const std::string kLeftover = "\"LEFT BY A KILLED RUN\"\r\n";

bool holdsNonFinite(const std::string& text) {
  static const std::regex nonFinite(R"(\b(inf|nan)\b|#IND|#INF|#QNAN)", std::regex::icase);
  return std::regex_search(text, nonFinite);
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A check's figures as it prints them, "what: 12.50 kN >= 10.00 kN  PASS": false when the
// printed figures break the relation the row reads as passing (figures that print alike pass
// "<=" and ">=", never "<" or ">").
bool passReadsItsFigures(const std::string& line) {
  std::size_t at = std::string::npos, width = 0;
  for (const char* relation : {" <= ", " >= ", " < ", " > "}) {
    const std::size_t found = line.rfind(relation);
    if (found != std::string::npos && (at == std::string::npos || found > at))
      at = found, width = std::string(relation).size();
  }
  const std::size_t colon = at == std::string::npos ? at : line.rfind(": ", at);
  if (colon == std::string::npos) return true;
  const std::string relation = line.substr(at + 1, width - 2);
  char* end = nullptr;
  const char* left = line.c_str() + colon + 2;
  const double a = std::strtod(left, &end);
  if (end == left) return true;
  const char* right = line.c_str() + at + width;
  const double b = std::strtod(right, &end);
  if (end == right) return true;
  if (relation == "<=") return a <= b;
  if (relation == ">=") return a >= b;
  if (relation == "<") return a < b;
  return a > b;
}

// Every PASS reads its figures, and each summary counts the checks and the FAILS above it (since
// the summary before): a failing design never closes as passing.
void checkVerdicts(const std::vector<std::string>& report, const std::string& name) {
  static const std::regex summary(
      R"(^  (All (\d+) checks PASS\.|(\d+) checks PASS[;.]|(\d+) of (\d+) checks FAIL))");
  int failures = 0, checks = 0;
  for (const std::string& line : report) {
    if (endsWith(line, "  FAILS")) ++failures, ++checks;
    if (endsWith(line, "  PASS")) {
      ++checks;
      if (!passReadsItsFigures(line)) fail(name + " passes a check its figures fail: " + line);
    }
    std::smatch m;
    if (std::regex_search(line, m, summary)) {
      const int said = m[4].matched ? std::stoi(m[4].str()) : 0;
      const int made = std::stoi(m[2].matched   ? m[2].str()
                                 : m[3].matched ? m[3].str()
                                                : m[5].str());
      if (said != failures || made != checks)
        fail(name + "'s summary counts " + std::to_string(said) + " failures in " +
             std::to_string(made) + " checks where the rows above hold " +
             std::to_string(failures) + " in " + std::to_string(checks) + ": " + line);
      failures = checks = 0;
    }
  }
}

}  // namespace

std::string workingFile(const std::string& name) {
  return drive().read("C:\\KVT\\" + name);
}

void fail(const std::string& why) {
  std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
  std::fflush(stderr);
  std::abort();
}

std::map<std::string, std::string> filesOf(const std::uint8_t* data, std::size_t size,
                                           const std::vector<std::string>& known) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> files;
  std::string* current = nullptr;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(at, end - at);
    if (line.rfind("=== ", 0) == 0) {
      std::string name = line.substr(4);
      while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' '))
        name.pop_back();
      name = upper(name);
      current = nullptr;
      for (const std::string& k : known)
        if (k == name) current = &files[name];
      // Without a list any plain file name of the working folder is an input (FRAMETYPE.CVL,
      // which says what the last analysis was, is longer than a DOS name).
      static const std::regex shortName(R"([A-Z0-9_]{1,12}\.[A-Z0-9]{1,3})");
      if (known.empty() && std::regex_match(name, shortName)) current = &files[name];
      if (current) current->clear();
    } else if (current) {
      *current += line;
    }
    at = end;
  }
  return files;
}

void putInWorkingFolder(const std::map<std::string, std::string>& files,
                        const std::vector<std::string>& known,
                        const std::vector<std::string>& clear) {
  host::TempDrive& d = drive();
  d.makeFolder("C:\\KVT");
  for (const std::string& name : known) {
    const auto it = files.find(name);
    if (it != files.end())
      d.write("C:\\KVT\\" + name, it->second);
    else
      std::filesystem::remove(d.real("C:\\KVT\\" + name));
  }
  for (const std::string& name : clear) {
    std::filesystem::remove(d.real("C:\\KVT\\" + name + "~"));
    d.write("C:\\KVT\\" + name + "~", kLeftover);
    host::SetAttr("C:\\KVT\\" + name + "~", host::vbReadOnly);
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;  // an input
    std::filesystem::remove(d.real("C:\\KVT\\" + name));
    d.write("C:\\KVT\\" + name, kStale);
  }
}

void runEngine(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& inputs,
               const std::vector<std::string>& results, bool quotedReport,
               const std::function<analysis::RunEnd()>& run) {
  if (inputs.empty()) {
    runOpenEngine(data, size, results[0], quotedReport, run);
    return;
  }
  const auto files = filesOf(data, size, inputs);
  putInWorkingFolder(files, inputs, results);
  const auto kept = files.find(results[0]);
  checkRun(run(), files.size() == inputs.size(),
           {results[0], {results.begin() + 1, results.end()}, quotedReport, inputs,
            kept == files.end() ? std::string() : kept->second});
}

void runOpenEngine(const std::uint8_t* data, std::size_t size, const std::string& report,
                   bool quotedReport, const std::function<analysis::RunEnd()>& run) {
  auto files = filesOf(data, size, {});
  files.erase(report);
  host::TempDrive& d = drive();
  d.makeFolder("C:\\KVT");
  for (const auto& entry : std::filesystem::directory_iterator(d.real("C:\\KVT")))
    std::filesystem::remove_all(entry.path());
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  putInWorkingFolder(files, names, {report});
  // The files of a seed stand as one finished run left them: none is newer than another, so that
  // a reader that refuses an input prepared after the results it goes with is passed.
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const std::string& name : names) {
    std::error_code ec;
    std::filesystem::last_write_time(d.real("C:\\KVT\\" + name), now, ec);
  }
  const analysis::RunEnd end = run();
  // Its results are the files the run made.
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(d.real("C:\\KVT"))) {
    const std::string name = upper(entry.path().filename().string());
    if (name != report && !files.count(name) && name.find('~') == std::string::npos &&
        (name.size() < 4 || name.substr(name.size() - 4) != ".RUN"))
      others.push_back(name);
  }
  // A missing parameter file is bad input for these engines: a status 3 is always a fault.
  checkRun(end, true, {report, others, quotedReport, names});
}

void checkRun(const analysis::RunEnd& end, bool allInputsPresent, const ReportFiles& results) {
  if (end.status < analysis::RunEnd::Completed || end.status > analysis::RunEnd::Failed)
    fail("unknown status " + std::to_string(end.status));
  if (end.status == analysis::RunEnd::Failed && allInputsPresent)
    fail("a failure that is no input fault: " + end.message);
  host::TempDrive& d = drive();
  // KVT_FUZZ_SHOW set shows what a replayed input made: the status, the message and the report.
  if (std::getenv("KVT_FUZZ_SHOW"))
    std::fprintf(stderr, "status %d: %s\n%s\n", end.status, end.message.c_str(),
                 d.read("C:\\KVT\\" + results.report).c_str());
  std::vector<std::string> report = testing::textLines(d.read("C:\\KVT\\" + results.report));
  if (end.status != analysis::RunEnd::Completed) {
    if (end.message.empty()) fail("a run that did not complete without a message");
    const std::string last = results.quoted ? "\"" + end.message + "\"" : end.message;
    if (report.empty() || report.back() != last)
      fail("the report does not end with the message: " + end.message);
    report.pop_back();  // the message may quote the input
    if (end.status != analysis::RunEnd::Unstable)
      for (const std::string& name : results.others)
        if (!d.read("C:\\KVT\\" + name).empty()) fail(name + " keeps results of a failed run");
  }
  // A report that continues an input is judged on what the run added.
  const std::vector<std::string> given = testing::textLines(results.kept);
  std::size_t kept = 0;
  while (kept < given.size() && kept < report.size() && report[kept] == given[kept]) ++kept;
  checkVerdicts({report.begin() + static_cast<std::ptrdiff_t>(kept), report.end()}, results.report);
  for (const std::string& line : report)
    if (holdsNonFinite(line) && std::find(given.begin(), given.end(), line) == given.end())
      fail(results.report + " holds a number that is not finite: " + line);
  std::vector<std::string> all = results.others;
  all.push_back(results.report);
  for (const std::string& name : all) {
    // A file that is also an input holds what the input gave it.
    if (std::find(results.inputs.begin(), results.inputs.end(), name) != results.inputs.end())
      continue;
    const std::string text = d.read("C:\\KVT\\" + name);
    if (text == kStale) fail(name + " keeps the result of an earlier run");
    if (text == kLeftover) fail(name + " took a killed run's file");
  }
  // The run's own temporaries are gone; the files planted under the old names are not taken.
  for (const auto& entry : std::filesystem::directory_iterator(d.real("C:\\KVT"))) {
    const std::string name = entry.path().filename().string();
    const std::size_t tilde = name.find('~');
    if (tilde == std::string::npos) continue;
    bool planted = false;
    for (const std::string& r : all)
      planted = planted || upper(name) == r + "~";
    if (!planted) fail("a temporary is left in the working folder: " + name);
  }
  for (const std::string& name : results.others)
    if (holdsNonFinite(d.read("C:\\KVT\\" + name)))
      fail(name + " holds a number that is not finite");
}

}  // namespace kvt::fuzz
