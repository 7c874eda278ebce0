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

// Each sync returns 0 once what it syncs is on the disk, or where the file system keeps nothing
// to sync (a file that cannot be opened is left as it is, a file system without syncs is taken as
// it is); else the error of a write-back that failed (EIO, ENOSPC, EDQUOT): the data may not be
// on the disk, and whatever waits for it must not go on.
// Syncs the file open as `fd`, which is `path`.
int syncOpenFile(int fd, const std::filesystem::path& path) noexcept;
// Syncs the file `path` (a real path).
int syncFile(const std::filesystem::path& path) noexcept;
// Syncs the entries of the folder `folder` (a real path).
int syncFolder(const std::filesystem::path& folder) noexcept;
// Raises the file statements' error for a write-back that failed with `error` (Disk full, or
// Device I/O error); nothing for 0.
void raiseUnlessSynced(int error);

// Told of every sync once it is made: what kind, and the real path synced. Empty: none. For tests
// that check a step waits for its data.
using DiskSyncWatcher = std::function<void(DiskSync, const std::filesystem::path&)>;
void watchDiskSyncs(DiskSyncWatcher watcher);
// Gives each sync the error it returns in place of its own (0: its own), for tests of a
// write-back that fails. Empty: none.
using DiskSyncFault = std::function<int(DiskSync, const std::filesystem::path&)>;
void failDiskSyncs(DiskSyncFault fault);

}  // namespace runtime
