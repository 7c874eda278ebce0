#include "runtime/save_together.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "runtime/disk_sync.h"
#include "runtime/error.h"
#include "runtime/file_locks.h"
#include "runtime/files.h"
#include "runtime/path_resolver.h"
#include "runtime/temporary_ledger.h"
#include "runtime/text.h"

namespace runtime {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoteName = "KVTSAVE.JNL";
constexpr std::string_view kFirstLine = "KVT SAVE";
constexpr std::string_view kBurstLine = "BURST";
// "P", a tab and the identity of the process that saves: where the file system keeps no locks,
// what tells the note of a save under way from that of one cut short.
constexpr std::string_view kProcessMark = "P\t";

SaveTogether*& active() {
  static SaveTogether* group = nullptr;
  return group;
}

// The note of the save that stands: made at its first file, so that a save that writes nothing
// leaves nothing behind.
struct Note {
  fs::path path;
  int fd = -1;
};
Note& note() {
  static Note n;
  return n;
}

// Adds lines (each ending in a line end) to the note, and puts it on the disk before the save goes
// on when `onDisk`.
void noteLines(const std::string& lines, bool onDisk = true) {
  detail::writeWhole(note().fd, lines);
  if (onDisk) raiseUnlessSynced(syncOpenFile(note().fd, note().path));
}

void noteLine(std::string line) {
  noteLines(line += '\n');
}

// Makes the note, its first line written; on the disk with the folder's entry for it when
// `onDisk`.
void openNote(const std::string& folder, bool onDisk = true) {
  if (note().fd >= 0) return;
  const fs::path where = resolvePath(folder + std::string(kNoteName), PathUse::Create);
  int fd = -1;
  fs::path made = createBeside(where, "~", 0600, fd);
  if (made.empty()) raise(errno == ENOENT ? errPathNotFound : errPathFileAccess);
  // Held while the save stands, so that another copy of the suite on the drive, starting now,
  // leaves this save to this process; the lock goes with the process however it ends.
  ::flock(fd, LOCK_EX | LOCK_NB);
  note() = {made, fd};
  if (onDisk) raiseUnlessSynced(syncFolder(made.parent_path()));
  noteLines(std::string(kFirstLine) + "\n" + std::string(kProcessMark) + processIdentity() + "\n",
            onDisk);
}

// The note's line for a step.
std::string stepLine(const fs::path& temporary, const std::string& programPath) {
  return temporary.empty() ? "D\t" + programPath + "\n"
                           : "T\t" + programPath + "\t" + temporary.filename().string() + "\n";
}

void dropNote() noexcept {
  if (note().fd >= 0) ::close(note().fd);
  if (!note().path.empty()) ::unlink(note().path.c_str());
  note() = {};
}

void removeQuietly(const fs::path& path) noexcept {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace

SaveTogether::SaveTogether(std::string noteFolder, Through through)
    : noteFolder_(std::move(noteFolder)), through_(through) {
  outer_ = active();
  if (outer_) return;
  // A save that an earlier session left cut short is settled before this one writes.
  if (through_ == Through::MachineStop) FinishCutSaves(noteFolder_);
  active() = this;
}

SaveTogether::~SaveTogether() {
  if (outer_) return;
  active() = nullptr;
  if (!done_)
    for (const Step& s : steps_)
      if (!s.temporary.empty()) removeQuietly(s.temporary);
  dropNote();
}

bool SaveTogether::deferPlacement(const fs::path& temporary, const fs::path& target,
                                  const std::string& programPath) {
  SaveTogether* group = active();
  // A file staged under a temporary name of its own is put in place by its writer.
  if (!group || withoutTemporarySuffixes(target.filename().string()).size() !=
                    target.filename().string().size())
    return false;
  group->include(temporary, target, programPath);
  return true;
}

void SaveTogether::include(const fs::path& temporary, const fs::path& target,
                           const std::string& programPath) {
  if (outer_) {
    outer_->include(temporary, target, programPath);
    return;
  }
  try {
    // Kept through a kill, the steps are told all at once as the burst begins.
    if (through_ == Through::MachineStop) {
      openNote(noteFolder_);
      raiseUnlessSynced(syncFile(temporary));
      noteLines(stepLine(temporary, programPath));
    }
  } catch (...) {
    removeQuietly(temporary);
    throw;
  }
  steps_.push_back({temporary, target, programPath});
}

void SaveTogether::remove(std::string_view path) {
  if (outer_) {
    outer_->remove(path);
    return;
  }
  if (through_ == Through::MachineStop) {
    openNote(noteFolder_);
    noteLines(stepLine({}, std::string(path)));
  }
  steps_.push_back({{}, resolvePath(path, PathUse::Create), std::string(path)});
}

void SaveTogether::commit() {
  if (outer_ || done_) return;
  active() = nullptr;
  if (steps_.empty()) return;
  // From here on the save is whole in the note: a start after a crash finishes it.
  if (through_ == Through::MachineStop) {
    noteLine(std::string(kBurstLine));
  } else {
    // A note that cannot be written replaces nothing: the destructor removes what was written.
    std::string lines;
    for (const Step& s : steps_) lines += stepLine(s.temporary, s.programPath);
    openNote(noteFolder_, false);
    noteLines(lines + std::string(kBurstLine) + '\n', false);
  }
  done_ = true;
  std::optional<Error> failed;
  for (const Step& s : steps_) {
    try {
      if (s.temporary.empty()) {
        removeQuietly(s.target);
        detail::countFileChanged();
      } else {
        detail::putWrittenInPlace(s.temporary, s.target);
      }
    } catch (const Error& e) {
      removeQuietly(s.temporary);
      if (!failed) failed = e;
    }
  }
  if (through_ == Through::MachineStop) syncFolder(note().path.parent_path());
  dropNote();
  if (failed) throw *failed;
}

void FinishCutSaves(std::string_view noteFolder) noexcept {
  try {
    const fs::path folder =
        resolvePath(std::string(noteFolder) + std::string(kNoteName), PathUse::Create)
            .parent_path();
    std::error_code ec;
    std::vector<fs::path> notes;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.size() > kNoteName.size() &&
          equalsText(withoutTemporarySuffixes(name), kNoteName))
        notes.push_back(entry.path());
    }
    for (const fs::path& path : notes) {
      // A note still held belongs to a save under way in another copy of the suite.
      const int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (held < 0) continue;
      const bool locked = ::flock(held, LOCK_EX | LOCK_NB) == 0;
      const int lockError = errno;
      if (!locked && !locksNotKept(lockError)) {
        ::close(held);
        continue;
      }
      std::ifstream in(path, std::ios::binary);
      std::vector<std::string> lines;
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      // Where no lock is kept, the note names the process that saves: one that still runs (this
      // one among them) is left its save.
      const auto runs = [&lines] {
        for (const std::string& l : lines)
          if (l.starts_with(kProcessMark) && processStillRuns(l.substr(kProcessMark.size())))
            return true;
        return false;
      };
      if (!locked && (runs() || path == note().path)) {
        ::close(held);
        continue;
      }
      bool burst = false;
      for (const std::string& l : lines) burst = burst || l == kBurstLine;
      for (const std::string& l : lines) {
        std::vector<std::string> parts;
        std::stringstream split(l);
        for (std::string p; std::getline(split, p, '\t');) parts.push_back(p);
        try {
          if (parts.size() == 3 && parts[0] == "T") {
            const fs::path target = resolvePath(parts[1], PathUse::Create);
            // Only a temporary of that very file, beside it: a note that names anything else
            // (a changed or planted note) moves nothing.
            if (parts[2].find('/') != std::string::npos || parts[2] == target.filename().string() ||
                !equalsText(withoutTemporarySuffixes(parts[2]), target.filename().string()))
              continue;
            const fs::path temporary = target.parent_path() / parts[2];
            if (!fs::exists(temporary, ec)) continue;  // put in place before the stop
            if (burst)
              detail::putWrittenInPlace(temporary, target);
            else
              removeQuietly(temporary);
          } else if (parts.size() == 2 && parts[0] == "D" && burst) {
            removeQuietly(resolvePath(parts[1], PathUse::Create));
          }
        } catch (...) {
          // A file that cannot be settled now stays as it is.
        }
      }
      removeQuietly(path);
      ::close(held);
    }
  } catch (...) {
  }
}

void ClearEndedTemporaries(std::string_view noteFolder) noexcept {
  // A save cut short in its burst still needs the temporaries it wrote.
  FinishCutSaves(noteFolder);
  clearTemporariesOfEndedProcesses();
}

}  // namespace runtime
