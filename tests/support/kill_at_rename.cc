// Loaded with LD_PRELOAD into a program under test: the process is killed (SIGKILL, nothing
// cleaned up) just before its n-th rename, n given in KVT_KILL_AT_RENAME, as a crash or a power
// cut in the middle of a save would leave the files. KVT_RENAME_LOG names a file to which every
// rename is logged first ("n target"), so that a test can find the renames of the save it tries.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int renames = 0;

void beforeRename(const char* target) {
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
  ::unsetenv("LD_PRELOAD");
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

}  // extern "C"
