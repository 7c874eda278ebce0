#include "analysis/result_set.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "host/attributes.h"
#include "host/path.h"
#include "runtime/files.h"

namespace kvt::analysis {

namespace {

namespace fs = std::filesystem;

// The file a run writes in place of `programPath` until it is put there.
std::string temporaryOf(const std::string& programPath) {
  return programPath + "~";
}

// The entry a program path names, found whatever its case, or where a new one would be made.
fs::path entryOf(const host::Located& at) {
  return at.presence == host::Presence::Found ? at.entry : at.real;
}

// Why the file cannot be replaced, "" when it can.
std::string blocked(const std::string& programPath, const std::string& name) {
  const host::Located at = host::locate(programPath);
  if (at.presence == host::Presence::FolderMissing)
    return name + " cannot be written: the working folder is missing";
  if (at.presence != host::Presence::Found) return "";
  std::error_code ec;
  if (fs::is_directory(at.real, ec))
    return name + " cannot be written: a folder of that name is in the working folder";
  if (host::attributesOf(at.real) & host::vbReadOnly)
    return name + " is read-only, so it could not be written";
  return "";
}

// Makes the file (empty) unless it is there.
void ensureFile(const std::string& programPath) {
  const host::Located at = host::locate(programPath);
  if (at.presence == host::Presence::Found) return;
  std::ofstream made(entryOf(at), std::ios::binary);
  if (!made) throw std::runtime_error("the working folder cannot be written");
}

void empty(const std::string& programPath) {
  const host::Located at = host::locate(programPath);
  if (at.presence == host::Presence::Found)
    fs::resize_file(at.real, 0);
  else
    ensureFile(programPath);
}

// Renames the written file over the one it replaces.
void putInPlace(const std::string& programPath) {
  const host::Located from = host::locate(temporaryOf(programPath));
  if (from.presence != host::Presence::Found) return;
  const host::Located to = host::locate(programPath);
  if (to.presence == host::Presence::Found) host::attributesRemoved(to.entry);
  fs::rename(from.entry, entryOf(to));
  host::attributesMoved(from.entry, entryOf(to));
}

void removeFile(const std::string& programPath) noexcept {
  try {
    const host::Located at = host::locate(programPath);
    if (at.presence != host::Presence::Found) return;
    std::error_code ec;
    fs::remove(at.entry, ec);
    host::attributesRemoved(at.entry);
  } catch (...) {
  }
}

}  // namespace

ResultSet::ResultSet(std::string folder, std::vector<std::string> names, std::string report,
                     ReportRows rows)
    : folder_(std::move(folder)), report_(std::move(report)), rows_(rows) {
  for (std::string& name : names) entries_.push_back({std::move(name), 0});
}

ResultSet::~ResultSet() {
  closeAll();
  if (!done_)
    for (const Entry& e : entries_) removeFile(path(e.name));
}

ResultSet::Entry& ResultSet::entry(const std::string& name) {
  for (Entry& e : entries_)
    if (e.name == name) return e;
  throw std::logic_error(name + " is not a result file of this run");
}

const ResultSet::Entry& ResultSet::entry(const std::string& name) const {
  return const_cast<ResultSet*>(this)->entry(name);
}

int ResultSet::open(const std::string& name, int fileNumber) {
  Entry& e = entry(name);
  if (e.number) runtime::Close(e.number);
  e.number = 0;
  const int n = fileNumber ? fileNumber : runtime::FreeFile();
  removeFile(path(name));  // one left by a run that was killed may be read-only
  runtime::Open(path(name), runtime::OpenMode::Output, n);
  e.number = n;
  return n;
}

void ResultSet::close(const std::string& name) {
  Entry& e = entry(name);
  if (e.number) runtime::Close(e.number);
  e.number = 0;
}

std::string ResultSet::path(const std::string& name) const {
  return temporaryOf(folder_ + entry(name).name);
}

void ResultSet::closeAll() noexcept {
  for (Entry& e : entries_) {
    try {
      if (e.number) runtime::Close(e.number);
    } catch (...) {
    }
    e.number = 0;
  }
}

void ResultSet::commit() {
  closeAll();
  for (const Entry& e : entries_) ensureFile(path(e.name));
  for (const Entry& e : entries_)
    if (const std::string why = blocked(folder_ + e.name, e.name); !why.empty())
      throw std::runtime_error(why);
  for (const Entry& e : entries_) putInPlace(folder_ + e.name);
  done_ = true;
}

void ResultSet::emptyTemporary(const Entry& e) noexcept {
  try {
    empty(path(e.name));
  } catch (...) {
  }
}

void ResultSet::fail(const std::string& line) noexcept {
  closeAll();
  for (const Entry& e : entries_) {
    try {
      if (e.name != report_) {
        emptyTemporary(e);
      } else {
        ensureFile(path(e.name));
        const int n = runtime::FreeFile();
        runtime::Open(path(e.name), runtime::OpenMode::Append, n);
        try {
          if (rows_ == ReportRows::Quoted)
            runtime::Write(n, line);
          else
            runtime::Print(n, line);
        } catch (...) {
          runtime::Close(n);
          throw;
        }
        runtime::Close(n);
      }
      if (blocked(folder_ + e.name, e.name).empty()) putInPlace(folder_ + e.name);
    } catch (...) {
    }
  }
  for (const Entry& e : entries_) removeFile(path(e.name));  // those that could not be placed
  done_ = true;
}

RunMark::RunMark(std::string folder, const std::string& engine)
    : path_(std::move(folder) + engine + ".RUN") {
  removeFile(path_);  // also when someone made it read-only
  const int n = runtime::FreeFile();
  runtime::Open(path_, runtime::OpenMode::Output, n);
  runtime::Print(n, engine + " HAS NOT COMPLETED");
  runtime::Close(n);
}

void RunMark::clear() {
  removeFile(path_);
}

void RunMark::fail(const std::string& line) noexcept {
  try {
    removeFile(path_);
    const int n = runtime::FreeFile();
    runtime::Open(path_, runtime::OpenMode::Output, n);
    runtime::Print(n, line);
    runtime::Close(n);
  } catch (...) {
  }
}

bool RunMark::present(const std::string& folder, const std::string& engine) {
  return host::locate(folder + engine + ".RUN").presence == host::Presence::Found;
}

void writeAllOrNone(const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<std::string> written;
  try {
    for (const auto& [path, bytes] : files) {
      const std::string name = path.substr(path.find_last_of('\\') + 1);
      if (std::string why = blocked(path, name); !why.empty()) throw std::runtime_error(why);
      const std::string temporary = temporaryOf(path);
      const host::Located at = host::locate(temporary);
      if (at.presence == host::Presence::FolderMissing)
        throw std::runtime_error(name + " cannot be written: its folder is missing");
      written.push_back(temporary);
      std::ofstream out(entryOf(at), std::ios::binary | std::ios::trunc);
      out << bytes;
      out.close();
      if (!out) throw std::runtime_error(name + " could not be written in full");
    }
  } catch (...) {
    for (const std::string& t : written) removeFile(t);
    throw;
  }
  for (const auto& [path, bytes] : files) putInPlace(path);
}

}  // namespace kvt::analysis
