// Loaded with LD_PRELOAD into a program under test: the process is killed (SIGKILL, nothing
// cleaned up) just before its n-th rename, n given in KVT_KILL_AT_RENAME, as a crash or a power
// cut in the middle of a save would leave the files. KVT_RENAME_LOG names a file to which every
// rename is logged first ("n target"), so that a test can find the renames of the save it tries.
// KVT_KILL_AT_WRITE=n kills the process just before its n-th write into a temporary (a file whose
// name holds "~": a save's file being written), KVT_WRITE_LOG logging each such write first.
// With KVT_KILL_ONLY set (an engine's file name, PREP3DF.EXE) the library stays with the programs
// started, and counts, logs and kills only in the program of that name.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

int renames = 0;
bool underTest = true;

void beforeRename(const char* target) {
  if (!underTest) return;
  ++renames;
  if (const char* log = std::getenv("KVT_RENAME_LOG")) {
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char line[4200];
      const int n = std::snprintf(line, sizeof line, "%d %s\n", renames, target);
      if (n > 0) (void)!::write(fd, line, static_cast<size_t>(n) < sizeof line ? n : sizeof line);
      ::close(fd);
    }
  }
  const char* at = std::getenv("KVT_KILL_AT_RENAME");
  if (at && std::atoi(at) == renames) ::kill(::getpid(), SIGKILL);
}

// The programs this one starts (the engines) are not under test: they run without the library.
__attribute__((constructor)) void leaveChildrenAlone() {
  const char* only = std::getenv("KVT_KILL_ONLY");
  if (!only) {
    ::unsetenv("LD_PRELOAD");
    return;
  }
  char exe[4096];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  exe[n > 0 ? n : 0] = 0;
  const char* name = std::strrchr(exe, '/');
  underTest = ::strcasecmp(name ? name + 1 : exe, only) == 0;
}

// Whether an open descriptor writes to a temporary of a save; `path` then names it.
bool writesTemporary(int fd, char* path, std::size_t size) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, size - 1);
  if (n <= 0) return false;
  path[n] = 0;
  return path[0] == '/' && std::strchr(std::strrchr(path, '/'), '~') != nullptr;
}

int writes = 0;

void beforeWrite(int fd) {
  if (!underTest) return;
  const char* at = std::getenv("KVT_KILL_AT_WRITE");
  const char* log = std::getenv("KVT_WRITE_LOG");
  if (!at && !log) return;
  char path[4096];
  if (!writesTemporary(fd, path, sizeof path)) return;
  ++writes;
  if (log) {
    const int out = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (out >= 0) {
      char line[4200];
      const int n = std::snprintf(line, sizeof line, "%d %s\n", writes, path);
      if (n > 0) (void)!::syscall(SYS_write, out, line, static_cast<size_t>(n) < sizeof line ? n : sizeof line);
      ::close(out);
    }
  }
  if (at && std::atoi(at) == writes) ::kill(::getpid(), SIGKILL);
}

template <class F>
F real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) {
  beforeRename(to);
  static auto next = real<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  beforeRename(to);
  static auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
  return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  beforeRename(to);
  static auto next = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  return next(fromDir, from, toDir, to, flags);
}

ssize_t write(int fd, const void* data, size_t size) {
  beforeWrite(fd);
  static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
  return next(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
  beforeWrite(fd);
  static auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return next(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t at) {
  beforeWrite(fd);
  static auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
  return next(fd, data, size, at);
}

}  // extern "C"
