// Drive C: made read-only for a test: its folders' write bits cleared and, for a user who writes
// anywhere, their immutable flags set; all put back at the end of the scope.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace kvt::testing {

class ReadOnlyDrive {
 public:
  // `folders`: the real folders to close to writing, the drive's root among them.
  explicit ReadOnlyDrive(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
    for (const auto& f : folders_) {
      ::chmod(f.c_str(), 0555);
      const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int flags = 0;
      if (fd >= 0 && ::access(f.c_str(), W_OK) == 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_.push_back(f);
      }
      if (fd >= 0) ::close(fd);
      readOnly_ = readOnly_ && ::access(f.c_str(), W_OK) != 0;
    }
  }
  ~ReadOnlyDrive() {
    for (const auto& f : immutable_) {
      const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    for (const auto& f : folders_) ::chmod(f.c_str(), 0755);
  }
  ReadOnlyDrive(const ReadOnlyDrive&) = delete;
  ReadOnlyDrive& operator=(const ReadOnlyDrive&) = delete;
  // False where the folders could not be closed to writing here (the test is then skipped).
  bool readOnly() const { return readOnly_; }

 private:
  std::vector<std::filesystem::path> folders_, immutable_;
  bool readOnly_ = true;
};

}  // namespace kvt::testing
