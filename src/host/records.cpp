#include "host/records.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "host/names.h"
#include "runtime/error.h"
#include "runtime/files.h"

namespace host {

bool isRecordName(std::string_view programName) {
  static constexpr std::string_view kPrefix = ".kvt-";
  return programName.size() >= kPrefix.size() &&
         namesEqual(programName.substr(0, kPrefix.size()), kPrefix);
}

void writeRecordFile(const std::filesystem::path& file, std::string_view bytes) {
  int fd = -1;
  const std::filesystem::path temp = runtime::createBeside(file, ".tmp", 0644, fd);
  if (fd < 0) runtime::raise(runtime::errPathFileAccess);
  int failure = 0;
  try {
    runtime::detail::writeWhole(fd, bytes);
  } catch (const runtime::Error& e) {
    failure = e.number();
  }
  if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = runtime::errDeviceIo;
  if (failure == 0 && ::rename(temp.c_str(), file.c_str()) != 0)
    failure = runtime::errPathFileAccess;
  if (failure != 0) {
    ::unlink(temp.c_str());
    runtime::raise(failure);
  }
}

std::optional<std::string> readRecordFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace host
