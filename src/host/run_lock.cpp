#include "host/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "host/drive.h"
#include "host/path.h"
#include "runtime/file_locks.h"

namespace host {
namespace {

struct LockState {
  std::mutex mutex;
  std::filesystem::path root;  // the drive whose lock is held
  int fd = -1;
  int holds = 0;
  std::string missingBecause;  // the holds are taken without a lock: why
};

LockState& state() {
  static LockState s;
  return s;
}

std::filesystem::path lockFile(const std::filesystem::path& root) {
  return root / ".kvt-run";
}

std::string timeNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

std::string readAll(int fd) {
  std::string bytes;
  char buffer[512];
  off_t at = 0;
  for (;;) {
    ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
  return bytes;
}

void describe(int fd, const std::string& run) {
  const std::string text =
      run + ", process " + std::to_string(::getpid()) + ", since " + timeNow() + "\n";
  if (::ftruncate(fd, 0) == 0) {
    ssize_t n = ::pwrite(fd, text.data(), text.size(), 0);
    (void)n;
  }
}

void letGo(LockState& s) {
  if (s.fd >= 0) {
    if (::ftruncate(s.fd, 0) != 0) {
      // Only the description goes stale; the lock itself ends with the file's closing.
    }
    ::close(s.fd);
  }
  s.fd = -1;
  s.holds = 0;
  s.missingBecause.clear();
}

// Opens the lock's record: made where it is missing, read-only where this user may lock but not
// write it. -1 with errno set when it cannot be opened.
int openRecord(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      errno = EISDIR;
      return -1;
    }
  }
  return fd;
}

std::string whyNotOpened(int error) {
  const std::string record = "the run lock C:\\.kvt-run";
  switch (error) {
    case ELOOP:
      return record + " is a link, which KVT does not follow";
    case EISDIR:
      return record + " is a folder or a device, not a file";
    default:
      return record + " cannot be opened (" + std::strerror(error) + ")";
  }
}

}  // namespace

std::optional<RunLockRefusal> holdRunLock(const std::string& run) {
  auto& s = state();
  const std::filesystem::path root = Drive::root();
  std::lock_guard guard(s.mutex);
  if (s.holds > 0 && s.root != root) letGo(s);  // a drive left behind (a test's)
  if (s.holds > 0) {
    if (s.fd >= 0) describe(s.fd, run);
    ++s.holds;
    return std::nullopt;
  }
  int fd = openRecord(lockFile(root));
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == EROFS || error == EACCES || error == EPERM) {
      if (whyReadOnlyDrive("C:\\")) {
        // A read-only drive cannot hold the record: the run goes ahead rather than not at all,
        // and the user is told that it is not guarded.
        s.root = root;
        s.holds = 1;
        s.missingBecause = "the drive is read-only, so its run lock C:\\.kvt-run cannot be made";
        return std::nullopt;
      }
    }
    return RunLockRefusal{false, whyNotOpened(error)};
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (runtime::locksNotKept(errno)) {
      // As on a read-only drive: the run goes ahead, and the user is told it is not guarded.
      ::close(fd);
      s.root = root;
      s.holds = 1;
      s.missingBecause =
          "the drive's file system keeps no file locks, so its run lock C:\\.kvt-run cannot be "
          "held";
      return std::nullopt;
    }
    std::string holder = readAll(fd);
    ::close(fd);
    return RunLockRefusal{true, holder.empty() ? std::string("a calculation") : holder};
  }
  describe(fd, run);
  s.root = root;
  s.fd = fd;
  s.holds = 1;
  return std::nullopt;
}

void releaseRunLock() {
  auto& s = state();
  std::lock_guard guard(s.mutex);
  if (s.holds == 0) return;
  if (--s.holds == 0) letGo(s);
}

std::string runLockMissingBecause() {
  auto& s = state();
  std::lock_guard guard(s.mutex);
  return s.holds > 0 && s.root == Drive::root() ? s.missingBecause : std::string();
}

int runLockHolds() {
  auto& s = state();
  const std::filesystem::path root = Drive::root();
  std::lock_guard guard(s.mutex);
  return s.root == root ? s.holds : 0;
}

}  // namespace host
