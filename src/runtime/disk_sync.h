// Putting what was written on the disk. A file system keeps a file's data in memory until its
// write-back, while a rename or a removal may reach the disk at the next sync of any other file:
// after a machine stop, a file renamed over another but never synced can be empty, and a mark
// removed after it gone. Whatever must be on the disk before the next step is synced here, and
// every sync of the program goes through these functions, so that a test can watch when each is
// made.
#pragma once

#include <filesystem>
#include <functional>

namespace runtime {

enum class DiskSync {
  File,    // a file's data and its own attributes
  Folder,  // a folder's entries: the renames, creations and removals in it
};

// Syncs the file open as `fd`, which is `path`.
void syncOpenFile(int fd, const std::filesystem::path& path) noexcept;
// Syncs the file `path` (a real path). A file that cannot be opened is left as it is.
void syncFile(const std::filesystem::path& path) noexcept;
// Syncs the entries of the folder `folder` (a real path).
void syncFolder(const std::filesystem::path& folder) noexcept;

// Told of every sync once it is made: what kind, and the real path synced. Empty: none. For tests
// that check a step waits for its data.
using DiskSyncWatcher = std::function<void(DiskSync, const std::filesystem::path&)>;
void watchDiskSyncs(DiskSyncWatcher watcher);

}  // namespace runtime
