#include "viewer/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>

#include "host/drive.h"

namespace kvt {

namespace {

constexpr std::size_t kMaxMessage = 4096;

// A folder only this user may enter (made when missing).
bool privateFolder(const std::string& folder) {
  ::mkdir(folder.c_str(), 0700);
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

bool fillAddress(const std::string& path, sockaddr_un& addr) {
  if (path.empty() || path.size() >= sizeof(addr.sun_path)) return false;
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.data(), path.size());
  return true;
}

int connectTo(const std::string& path) {
  sockaddr_un addr{};
  if (!fillAddress(path, addr)) return -1;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool printableLine(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

ViewerInstance::~ViewerInstance() {
  close();
}

std::string ViewerInstance::socketPath() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  std::string folder;
  if (runtimeDir && *runtimeDir == '/') {
    folder = runtimeDir;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
      return {};
  } else {
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/kvt-" + std::to_string(::getuid());
    if (!privateFolder(folder)) return {};
  }
  // One viewer per drive C:, since the paths handed over are paths on that drive.
  std::size_t drive = std::hash<std::string>{}(host::Drive::root().string());
  char name[64];
  std::snprintf(name, sizeof name, "/kvt-viewer-%016zx.sock", drive);
  return folder + name;
}

bool ViewerInstance::listen() {
  if (fd_ >= 0) return true;
  std::string path = socketPath();
  sockaddr_un addr{};
  if (!fillAddress(path, addr)) return false;
  // A viewer that answers is running; a socket file nobody answers is left from a crash.
  if (int other = connectTo(path); other >= 0) {
    ::close(other);
    return false;
  }
  ::unlink(path.c_str());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  mode_t old = ::umask(077);
  int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::umask(old);
  if (bound != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  path_ = path;
  return true;
}

void ViewerInstance::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
  path_.clear();
}

std::optional<std::string> ViewerInstance::takeHandedFile() {
  while (fd_ >= 0) {
    int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return std::nullopt;  // nothing waiting
    std::string message;
    ucred cred{};
    socklen_t len = sizeof cred;
    bool sameUser = ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
                    cred.uid == ::getuid();
    if (sameUser) {
      // The sender writes its one line at once; wait a moment for it, no longer.
      char buf[512];
      while (message.size() <= kMaxMessage) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) break;
        ssize_t n = ::read(client, buf, sizeof buf);
        if (n <= 0) break;
        message.append(buf, static_cast<std::size_t>(n));
        if (message.find('\n') != std::string::npos) break;
      }
    }
    ::close(client);
    auto end = message.find('\n');
    if (!sameUser || end == std::string::npos || end > kMaxMessage) continue;
    message.resize(end);
    if (printableLine(message)) return message;
  }
  return std::nullopt;
}

bool ViewerInstance::handOver(const std::string& path) {
  if (!printableLine(path) || path.size() > kMaxMessage) return false;
  int fd = connectTo(socketPath());
  if (fd < 0) return false;
  std::string message = path + "\n";
  bool sent = ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) ==
              static_cast<ssize_t>(message.size());
  ::close(fd);
  return sent;
}

ViewerInstance& viewerInstance() {
  static ViewerInstance instance;
  return instance;
}

}  // namespace kvt
