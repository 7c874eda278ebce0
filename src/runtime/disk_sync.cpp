#include "runtime/disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "runtime/error.h"
#include "runtime/files.h"

namespace runtime {

namespace {

DiskSyncWatcher& watcher() {
  static DiskSyncWatcher w;
  return w;
}

DiskSyncFault& fault() {
  static DiskSyncFault f;
  return f;
}

// The outcome of fsync on `fd`: only a write-back that failed counts; a file system that keeps
// no syncs (EINVAL, EROFS, ENOTSUP) has nothing more to put on the disk.
int synced(int fd, DiskSync kind, const std::filesystem::path& path) noexcept {
  int error = 0;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    if (errno == EIO || errno == ENOSPC || errno == EDQUOT) error = errno;
    break;
  }
  if (fault()) {
    try {
      if (const int injected = fault()(kind, path)) error = injected;
    } catch (...) {
    }
  }
  return error;
}

void told(DiskSync kind, const std::filesystem::path& path) noexcept {
  if (!watcher()) return;
  try {
    watcher()(kind, path);
  } catch (...) {
  }
}

int syncPath(DiskSync kind, const std::filesystem::path& path, int flags) noexcept {
  int fd = -1;
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return 0;
  const int error = synced(fd, kind, path);
  ::close(fd);
  if (!error) told(kind, path);
  return error;
}

}  // namespace

int syncOpenFile(int fd, const std::filesystem::path& path) noexcept {
  const int error = synced(fd, DiskSync::File, path);
  if (!error) told(DiskSync::File, path);
  return error;
}

int syncFile(const std::filesystem::path& path) noexcept {
  return syncPath(DiskSync::File, path, 0);
}

int syncFolder(const std::filesystem::path& folder) noexcept {
  return syncPath(DiskSync::Folder, folder, O_DIRECTORY);
}

void raiseUnlessSynced(int error) {
  if (error) raise(writeErrorNumber(error));
}

void watchDiskSyncs(DiskSyncWatcher w) {
  watcher() = std::move(w);
}

void failDiskSyncs(DiskSyncFault f) {
  fault() = std::move(f);
}

}  // namespace runtime
