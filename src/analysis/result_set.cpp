#include "analysis/result_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "host/attributes.h"
#include "host/engine_table.h"
#include "host/fileops.h"
#include "host/path.h"
#include "host/temporary.h"
#include "host/unwritable.h"
#include "runtime/disk_sync.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/save_together.h"
#include "runtime/text.h"

namespace kvt::analysis {

namespace {

namespace fs = std::filesystem;

// A run's results are kept whole through a kill of the run; through a machine stop its mark,
// on the disk from its start until its results are on the disk in place, refuses them. The run
// settled the saves cut short as it began (clearLeftTemporaries).
constexpr runtime::SaveTogether::Through kResultsKept = runtime::SaveTogether::Through::Kill;

// Why a write-back failed, as a write that failed is told ("Device I/O error", "Disk full").
std::string diskFailure(int error) {
  return runtime::Error(runtime::writeErrorNumber(error)).description();
}

// The entry a program path names, found whatever its case, or where a new one would be made.
fs::path entryOf(const host::Located& at) {
  return at.presence == host::Presence::Found ? at.entry : at.real;
}

std::string nameOf(const std::string& programPath) {
  return programPath.substr(programPath.find_last_of('\\') + 1);
}

// Why the file cannot be replaced, "" when it can; `where` (when given) is set to where it is.
std::string blocked(const std::string& programPath, host::Located* where = nullptr,
                    bool inWorkingFolder = true) {
  host::Located at;
  try {
    at = host::locate(programPath);
  } catch (...) {
    if (auto off = host::whyOffTheDrive(programPath))
      return programPath + " cannot be written: " + *off;
    throw;
  }
  if (where) *where = at;
  const std::string name = nameOf(programPath);
  // A file saved where the user chose is told by its own folder.
  const auto elsewhere = [&](const char* why) {
    return name + " cannot be written: " + host::whyUnwritable(programPath).value_or(why);
  };
  if (at.presence == host::Presence::FolderMissing)
    return inWorkingFolder ? name + " cannot be written: the working folder is missing"
                           : elsewhere("its folder does not exist");
  if (at.presence != host::Presence::Found) return "";
  std::error_code ec;
  if (fs::is_directory(at.real, ec))
    return inWorkingFolder
               ? name + " cannot be written: a folder of that name is in the working folder"
               : elsewhere("it is a folder");
  if (host::attributesOf(at.real) & host::vbReadOnly)
    return name + " is read-only, so it could not be written";
  return "";
}

// Makes the file (empty) unless it is there; returns its entry.
fs::path ensureFile(const std::string& programPath) {
  const host::Located at = host::locate(programPath);
  if (at.presence == host::Presence::Found) return at.entry;
  std::ofstream made(entryOf(at), std::ios::binary);
  if (!made) throw std::runtime_error("the working folder cannot be written");
  return entryOf(at);
}

void empty(const std::string& programPath) {
  const host::Located at = host::locate(programPath);
  if (at.presence == host::Presence::Found)
    fs::resize_file(at.real, 0);
  else
    ensureFile(programPath);
}

// Renames the written file `from` over the file `to` it replaces.
void putInPlace(const std::string& from, const std::string& to) {
  const host::Located source = host::locate(from);
  if (source.presence != host::Presence::Found)
    throw std::runtime_error(nameOf(to) + " could not be written: its temporary file has gone");
  const host::Located target = host::locate(to);
  if (target.presence == host::Presence::Found) host::attributesRemoved(target.entry);
  fs::rename(source.entry, entryOf(target));
  host::attributesMoved(source.entry, entryOf(target));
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

// True when the file is empty or its last line is complete (ends in CR LF).
bool endsWithLineEnd(const std::string& programPath) {
  const host::Located at = host::locate(programPath);
  if (at.presence != host::Presence::Found) return true;
  std::ifstream in(at.real, std::ios::binary | std::ios::ate);
  const std::streamoff size = in.tellg();
  if (size <= 0) return true;
  if (size < 2) return false;
  char last[2] = {};
  in.seekg(size - 2);
  in.read(last, 2);
  return last[0] == '\r' && last[1] == '\n';
}

void appendLine(const std::string& programPath, const std::string& line,
                ResultSet::ReportRows rows) {
  // The reason is a line of its own even when the report stopped in the middle of one.
  const bool fresh = endsWithLineEnd(programPath);
  const int n = runtime::FreeFile();
  runtime::Open(programPath, runtime::OpenMode::Append, n);
  try {
    if (!fresh) runtime::Print(n, "");
    if (rows == ResultSet::ReportRows::Quoted)
      runtime::Write(n, line);
    else
      runtime::Print(n, line);
  } catch (...) {
    runtime::Close(n);
    throw;
  }
  runtime::Close(n);
}

// The working folder, where the save note of a Finish's files is kept while they go in place.
constexpr const char* kNoteFolder = "C:\\KVT\\";

// The whole of a staged temporary, written where it stands (no temporary of the temporary).
void writeStaged(const std::string& programPath, const std::string& bytes) {
  const int n = runtime::FreeFile();
  runtime::OpenStagedOutput(programPath, n);
  try {
    runtime::Print(n, bytes, runtime::Semi);
  } catch (...) {
    try {
      runtime::Close(n);
    } catch (...) {
    }
    throw;
  }
  runtime::Close(n);
}

}  // namespace

void clearLeftTemporaries(const std::string& folder) {
  runtime::ClearEndedTemporaries(folder);
}

ResultSet::ResultSet(std::string folder, std::vector<std::string> names, std::string report,
                     ReportRows rows)
    : folder_(std::move(folder)), report_(std::move(report)), rows_(rows) {
  clearLeftTemporaries(folder_);
  for (std::string& name : names) entries_.push_back({std::move(name), 0, {}});
}

ResultSet::~ResultSet() {
  closeAll();
  for (const Entry& e : entries_)
    if (!e.temporary.empty()) removeFile(e.temporary);
}

ResultSet::Entry& ResultSet::entry(const std::string& name) {
  for (Entry& e : entries_)
    if (e.name == name) return e;
  throw std::logic_error(name + " is not a result file of this run");
}

const ResultSet::Entry& ResultSet::entry(const std::string& name) const {
  return const_cast<ResultSet*>(this)->entry(name);
}

const std::string& ResultSet::temporaryOf(const Entry& e) const {
  Entry& made = const_cast<Entry&>(e);
  if (made.temporary.empty()) made.temporary = host::makeUniqueTemporary(folder_ + e.name);
  return made.temporary;
}

int ResultSet::open(const std::string& name, int fileNumber) {
  Entry& e = entry(name);
  if (e.number) runtime::Close(e.number);
  e.number = 0;
  const int n = fileNumber ? fileNumber : runtime::FreeFile();
  runtime::OpenStagedOutput(temporaryOf(e), n);
  e.number = n;
  return n;
}

void ResultSet::close(const std::string& name) {
  Entry& e = entry(name);
  if (e.number) runtime::Close(e.number);
  e.number = 0;
}

std::string ResultSet::path(const std::string& name) const {
  return temporaryOf(entry(name));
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
  std::vector<fs::path> written;
  for (const Entry& e : entries_) written.push_back(ensureFile(temporaryOf(e)));
  std::vector<host::Located> targets(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (const std::string why = blocked(folder_ + entries_[i].name, &targets[i]); !why.empty())
      throw std::runtime_error(why);
  // The files' data on the disk first, and the folder's entries after the renames: the run's mark
  // goes once this returns, and a file renamed into place but never synced could be empty after
  // a machine stop with no mark left to refuse it. Each file is synced (not the whole drive), so
  // that a run never waits on what other programs have written to the drive.
  for (std::size_t i = 0; i < written.size(); ++i)
    if (const int error = runtime::syncFile(written[i]))
      throw std::runtime_error(entries_[i].name + " could not be put on the disk (" +
                               diskFailure(error) + ")");
  // In one burst told in the working folder's save note: a run killed between two renames is
  // finished at the next start (or when the suite sees the run end), so that the results are
  // never some of this run beside some of the last.
  runtime::SaveTogether together(folder_, kResultsKept);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    together.include(written[i], entryOf(targets[i]), folder_ + entries_[i].name);
  together.commit();
  // The mark stays over results in place whose renames may not be on the disk.
  if (!targets.empty())
    if (const int error = runtime::syncFolder(entryOf(targets.front()).parent_path()))
      throw std::runtime_error("the results put in place in " + folder_ +
                               " could not be put on the disk (" + diskFailure(error) + ")");
  done_ = true;
}

void ResultSet::includeIn(runtime::SaveTogether& together, const Entry& e) const {
  const host::Located from = host::locate(e.temporary);
  if (from.presence != host::Presence::Found)
    throw std::runtime_error(e.name + " could not be written: its temporary file has gone");
  together.include(from.entry, entryOf(host::locate(folder_ + e.name)), folder_ + e.name);
}

void ResultSet::fail(const std::string& line) noexcept {
  closeAll();
  // No temporary could be written or put in place: the file itself then holds nothing of an
  // earlier run.
  const auto emptyInPlace = [&](const Entry& e) noexcept {
    try {
      empty(folder_ + e.name);
      if (e.name == report_) appendLine(folder_ + e.name, line, rows_);
    } catch (...) {
    }
  };
  std::vector<const Entry*> placed;
  {
    // The emptied files and the report go in place in one burst, as the results of a completed
    // run do.
    runtime::SaveTogether together(folder_, kResultsKept);
    for (const Entry& e : entries_) {
      const std::string target = folder_ + e.name;
      try {
        if (!blocked(target).empty()) continue;  // the line says so, or nothing can be written
        try {
          if (e.name != report_) {
            empty(temporaryOf(e));
          } else {
            ensureFile(temporaryOf(e));
            appendLine(e.temporary, line, rows_);
          }
          includeIn(together, e);
          placed.push_back(&e);
        } catch (...) {
          emptyInPlace(e);
        }
      } catch (...) {
      }
    }
    try {
      together.commit();
    } catch (...) {
      for (const Entry* e : placed) emptyInPlace(*e);
    }
  }
  for (const Entry& e : entries_)
    if (!e.temporary.empty()) removeFile(e.temporary);  // those that could not be placed
  done_ = true;
}

namespace {

// Writes the mark's one line into the mark itself, made if absent: there is a mark at every
// moment from here on (a rename through a temporary would leave none between the old mark's
// going and the new one's coming, and a run killed then would read as completed). A mark cut
// short by a kill is still a mark, and one left empty says only that the run did not finish.
void writeMarkInPlace(const std::string& programPath, const std::string& line) {
  const host::Located at = host::locate(programPath);
  if (at.presence == host::Presence::FolderMissing) runtime::raise(runtime::errPathNotFound);
  const fs::path where = entryOf(at);
  std::error_code ec;
  if (fs::is_directory(where, ec)) runtime::raise(runtime::errPathFileAccess);
  // Also when someone made it read-only.
  if (at.presence == host::Presence::Found)
    fs::permissions(where, fs::perms::owner_write, fs::perm_options::add, ec);
  // Never through a link, and never waiting on a pipe planted under the mark's name.
  const int fd = ::open(where.c_str(),
                        O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd < 0) runtime::raise(runtime::errPathFileAccess);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    runtime::raise(runtime::errPathFileAccess);
  }
  try {
    runtime::detail::writeWhole(fd, line + "\r\n");
  } catch (...) {
    ::close(fd);
    throw;
  }
  const int error = runtime::syncOpenFile(fd, where);
  ::close(fd);
  if (error)
    throw RunMarkNotOnDisk(where.filename().string() + " could not be put on the disk (" +
                           diskFailure(error) + ")");
}

// The marks this program holds: how many of each, and the line last written ("" once removed).
struct HeldMark {
  int holders = 0;
  std::string line;
};
std::map<std::string, HeldMark>& heldMarks() {
  static std::map<std::string, HeldMark> marks;
  return marks;
}

// The marks are known by their paths in capitals, as the drive finds them.
std::string markKey(const std::string& path) {
  return runtime::UCase(path);
}

}  // namespace

RunMark::RunMark(std::string folder, const std::string& engine)
    : path_(std::move(folder) + engine + ".RUN") {
  HeldMark& held = heldMarks()[markKey(path_)];
  // Written unless a mark held here stands: one cleared or removed is gone, and a run starting
  // now must not read as complete.
  if (held.line.empty()) {
    const std::string line = engine + " HAS NOT COMPLETED";
    try {
      writeMarkInPlace(path_, line);
    } catch (...) {
      if (held.holders == 0) heldMarks().erase(markKey(path_));
      throw;
    }
    held.line = line;
  }
  ++held.holders;
}

RunMark::~RunMark() {
  const auto it = heldMarks().find(markKey(path_));
  if (it != heldMarks().end() && --it->second.holders <= 0) heldMarks().erase(it);
}

void RunMark::clear() {
  heldMarks()[markKey(path_)].line.clear();
  removeFile(path_);
}

void RunMark::fail(const std::string& line) noexcept {
  try {
    HeldMark& held = heldMarks()[markKey(path_)];
    if (held.line == line) return;
    writeMarkInPlace(path_, line);
    held.line = line;
  } catch (...) {
  }
}

void RunMark::remove(const std::string& folder, const std::string& engine) {
  const std::string path = folder + engine + ".RUN";
  if (const auto it = heldMarks().find(markKey(path)); it != heldMarks().end())
    it->second.line.clear();
  removeFile(path);
}

bool RunMark::present(const std::string& folder, const std::string& engine) {
  return host::locate(folder + engine + ".RUN").presence == host::Presence::Found;
}

std::string RunMark::reason(const std::string& folder, const std::string& engine) {
  const std::string mark = engine + ".RUN";
  std::string line;
  if (auto real = host::realPath(folder + mark)) line = host::lastLineOf(*real);
  // The mark made at the start still says only that: the run never reached its own end.
  if (line.empty() || runtime::equalsText(line, engine + " HAS NOT COMPLETED"))
    return "it was ended before it finished: its run mark " + mark + " holds no reason";
  return "its run mark " + mark + " says \"" + line + "\"";
}

void writeAllOrNone(const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [path, bytes] : files)
    if (std::string why = blocked(path, nullptr, false); !why.empty())
      throw std::runtime_error(why);
  // The files are put in place in one burst told in the save note of the working folder: a save
  // cut short (the suite killed between two renames) is finished at the next start, so that a
  // Finish's files are never a mixture of two Finishes. Without a working folder (no suite has
  // started on this drive) they are still written whole before any is put in place.
  std::optional<runtime::SaveTogether> together;
  if (host::locate(kNoteFolder).presence == host::Presence::Found) together.emplace(kNoteFolder);
  std::vector<std::string> written;
  try {
    for (const auto& [path, bytes] : files) {
      try {
        if (together) {
          runtime::SaveWholeFile(path, bytes);
        } else {
          written.push_back(host::makeUniqueTemporary(path));
          writeStaged(written.back(), bytes);
        }
      } catch (const runtime::Error& e) {
        // Which file, and why (a full disk, most often).
        throw std::runtime_error(nameOf(path) + " could not be written (" +
                                 host::whyNotWritten(path, e) + ")");
      }
    }
    if (together) {
      try {
        together->commit();
      } catch (const runtime::Error& e) {
        throw std::runtime_error("the files could not be put in place (" +
                                 host::whyNotWritten(files.front().first, e) + ")");
      }
    } else {
      // On the disk before they replace the files, and the renames after.
      for (std::size_t i = 0; i < written.size(); ++i)
        if (auto real = host::realPath(written[i]))
          if (const int error = runtime::syncFile(*real))
            throw std::runtime_error(nameOf(files[i].first) + " could not be written (" +
                                     diskFailure(error) + ")");
      for (std::size_t i = 0; i < files.size(); ++i) putInPlace(written[i], files[i].first);
      std::set<fs::path> folders;
      for (const auto& [path, bytes] : files)
        if (auto real = host::realPath(path)) folders.insert(real->parent_path());
      for (const fs::path& folder : folders) runtime::syncFolder(folder);
    }
  } catch (...) {
    for (const std::string& t : written) removeFile(t);
    throw;
  }
}

std::string setNameOf(const std::string& path) {
  if (!host::fileExists(path)) return {};
  runtime::ScopedFile in(path, runtime::OpenMode::Input);
  return runtime::Eof(in) ? std::string() : runtime::Trim(runtime::LineInput(in));
}

}  // namespace kvt::analysis
