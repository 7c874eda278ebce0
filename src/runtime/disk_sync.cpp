#include "runtime/disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace runtime {

namespace {

DiskSyncWatcher& watcher() {
  static DiskSyncWatcher w;
  return w;
}

void told(DiskSync kind, const std::filesystem::path& path) noexcept {
  if (!watcher()) return;
  try {
    watcher()(kind, path);
  } catch (...) {
  }
}

void syncPath(DiskSync kind, const std::filesystem::path& path, int flags) noexcept {
  int fd = -1;
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
  told(kind, path);
}

}  // namespace

void syncOpenFile(int fd, const std::filesystem::path& path) noexcept {
  ::fsync(fd);
  told(DiskSync::File, path);
}

void syncFile(const std::filesystem::path& path) noexcept {
  syncPath(DiskSync::File, path, 0);
}

void syncFolder(const std::filesystem::path& folder) noexcept {
  syncPath(DiskSync::Folder, folder, O_DIRECTORY);
}

void watchDiskSyncs(DiskSyncWatcher w) {
  watcher() = std::move(w);
}

}  // namespace runtime
