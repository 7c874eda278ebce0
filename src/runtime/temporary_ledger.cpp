#include "runtime/temporary_ledger.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "runtime/file_locks.h"

namespace runtime {

namespace {

namespace fs = std::filesystem;

// Among the host's own records at the root of the drive, which the suite never lists or opens.
constexpr std::string_view kLedgerPrefix = ".kvt-temporaries-";

struct Ledger {
  std::mutex mutex;
  fs::path folder;
  fs::path path;
  int fd = -1;
  pid_t owner = 0;  // a child made by fork keeps a ledger of its own
  bool unusable = false;  // the folder cannot hold one: not tried again for every file

  // Once the process ends normally its temporaries have all been put in place or removed.
  void drop() noexcept {
    if (fd >= 0) {
      if (owner == ::getpid()) ::unlink(path.c_str());
      ::close(fd);
    }
    fd = -1;
    owner = 0;
    path.clear();
  }
};

// Never destroyed, so that a file written out as the program ends still finds it; the ledger's
// file goes at the end all the same (one made after that is cleared by the next start).
Ledger& ledger() {
  static Ledger* l = new Ledger;
  static struct AtEnd {
    ~AtEnd() {
      std::lock_guard lock(l->mutex);
      l->drop();
    }
  } atEnd;
  return *l;
}

std::string randomLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 random(std::random_device{}());
  std::string s;
  const std::uint64_t mix = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 6; ++i) s += kLetters[(random() ^ mix) % (sizeof kLetters - 1)];
  return s;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// "P", a tab and the identity of the process: where the file system keeps no locks, what tells
// the ledger of a process that runs from that of one that has ended.
constexpr std::string_view kProcessMark = "P\t";

// A line is put in the ledger whole or not at all as far as the reader can tell: it reads only
// lines that end.
bool writeLine(int fd, const std::string& line) {
  const std::string bytes = line + '\n';
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool noteLine(Ledger& l, const std::string& line) {
  return writeLine(l.fd, line);
}

bool isOpen(Ledger& l) {
  if (l.fd >= 0 && l.owner == ::getpid()) return true;
  if (l.fd >= 0) {
    // Inherited from the process this one was forked from, which keeps it.
    ::close(l.fd);
    l.fd = -1;
    l.path.clear();
  }
  if (l.folder.empty() || l.unusable) return false;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const fs::path path = l.folder / (std::string(kLedgerPrefix) + randomLetters());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC |
                                            O_APPEND, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    // Held for the life of the process: a start in another process tells a ledger whose process
    // has ended by its lock being free. Where the file system keeps no locks the ledger names its
    // process instead. A start that took the new, empty ledger for an ended one before it was
    // locked or named has removed it: another is made.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool noLocks = !locked && locksNotKept(errno);
    const bool named = locked || (noLocks && writeLine(fd, std::string(kProcessMark) +
                                                               processIdentity()));
    struct stat opened {}, there {};
    const bool stillThere = ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &there) == 0 &&
                            sameFile(opened, there);
    if (named && stillThere) {
      l.fd = fd;
      l.path = path;
      l.owner = ::getpid();
      return true;
    }
    ::close(fd);
    if (noLocks && stillThere) {
      // It could not be named (a full disk): not left behind, and not tried again.
      ::unlink(path.c_str());
      break;
    }
  }
  l.unusable = true;
  return false;
}

// The names a temporary is made under: a name, a mark ("~", ".tmp") and six letters or digits.
bool isTemporaryName(std::string_view name) {
  if (name.size() < 8) return false;
  const std::string_view letters = name.substr(name.size() - 6);
  if (!std::all_of(letters.begin(), letters.end(),
                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
    return false;
  const std::string_view before = name.substr(0, name.size() - 6);
  return before.ends_with('~') || (before.size() > 4 && before.ends_with(".tmp"));
}

struct Made {
  std::optional<std::pair<dev_t, ino_t>> identity;  // known once it was made
  bool retracted = false;                           // it could not be made
};

// A temporary the ended process made and left: removed when it is still that file.
void removeLeft(const fs::path& path, const Made& made) {
  if (made.retracted || !path.is_absolute() || !isTemporaryName(path.filename().string())) return;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if (made.identity) {
    if (st.st_dev != made.identity->first || st.st_ino != made.identity->second) return;
  } else if (st.st_size != 0) {
    // Killed between making it and telling what it made: nothing was written into it yet.
    return;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  // A temporary still held is being written by a process that runs; where its file system keeps
  // no locks, none is held, and the process that made it has ended.
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || locksNotKept(errno);
  if (free && ::fstat(fd, &held) == 0 && sameFile(held, st)) ::unlink(path.c_str());
  ::close(fd);
}

void clearLedger(const fs::path& ledgerPath) {
  const int fd = ::open(ledgerPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (!locked && !locksNotKept(errno)) {
    ::close(fd);
    return;
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (!locked) {
    // Where the file system keeps no locks, the ledger's first line names its process: one that
    // still runs keeps its ledger. An empty ledger was left by a process stopped before it could
    // name itself; one that names no process was made where locks were kept, and may be held.
    const std::size_t end = bytes.find('\n');
    const bool named = bytes.starts_with(kProcessMark) && end != std::string::npos;
    if (named ? processStillRuns(bytes.substr(kProcessMark.size(), end - kProcessMark.size()))
              : !bytes.empty()) {
      ::close(fd);
      return;
    }
  }
  std::map<std::string, Made> made;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = bytes.substr(at, end - at);
    if (line.size() < 3 || line[1] != '\t') continue;
    const std::string rest = line.substr(2);
    if (line[0] == '+') {
      made[rest];
    } else if (line[0] == '-') {
      made[rest].retracted = true;
    } else if (line[0] == '=') {
      std::istringstream fields(rest);
      unsigned long long device = 0, inode = 0;
      char tab = 0;
      std::string path;
      if (fields >> device >> inode && fields.get(tab) && tab == '\t' &&
          std::getline(fields, path) && !path.empty())
        made[path].identity = {static_cast<dev_t>(device), static_cast<ino_t>(inode)};
    }
  }
  for (const auto& [path, m] : made) removeLeft(path, m);
  ::unlink(ledgerPath.c_str());
  ::close(fd);
}

}  // namespace

void setTemporaryLedgerFolder(const fs::path& folder) {
  Ledger& l = ledger();
  std::lock_guard lock(l.mutex);
  if (folder == l.folder) return;
  l.drop();
  l.folder = folder;
  l.unusable = false;
}

int openNewTemporary(const fs::path& given, unsigned mode) {
  std::error_code ec;
  const fs::path path = given.is_absolute() ? given : fs::absolute(given, ec);
  struct stat st {};
  // An entry there already (a file of the user's whatever it is called) is never named.
  if (::lstat(path.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  Ledger& l = ledger();
  std::lock_guard lock(l.mutex);
  const std::string name = path.string();
  const bool noted = name.find('\n') == std::string::npos && isOpen(l) && noteLine(l, "+\t" + name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        static_cast<mode_t>(mode));
  const int error = errno;
  if (noted) {
    if (fd < 0) {
      noteLine(l, "-\t" + name);
    } else if (::fstat(fd, &st) == 0) {
      noteLine(l, "=\t" + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + "\t" +
                      name);
    }
  }
  errno = error;
  return fd;
}

void clearTemporariesOfEndedProcesses() noexcept {
  try {
    Ledger& l = ledger();
    fs::path folder, own;
    {
      std::lock_guard lock(l.mutex);
      folder = l.folder;
      own = l.owner == ::getpid() ? l.path : fs::path();
    }
    if (folder.empty()) return;
    std::error_code ec;
    std::vector<fs::path> ledgers;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.path().filename().string().starts_with(kLedgerPrefix) && entry.path() != own)
        ledgers.push_back(entry.path());
    for (const fs::path& p : ledgers) clearLedger(p);
  } catch (...) {
  }
}

}  // namespace runtime
