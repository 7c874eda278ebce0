#include "host/temporary.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>

#include "host/path.h"
#include "runtime/error.h"
#include "runtime/temporary_ledger.h"

namespace host {

std::string makeUniqueTemporary(const std::string& programPath) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 random = [] {
    std::random_device device;
    return std::mt19937_64(
        (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
        static_cast<std::uint64_t>(::getpid()) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = programPath + "~";
    for (int i = 0; i < 6; ++i) candidate += kLetters[random() % (sizeof kLetters - 1)];
    const Located at = host::locate(candidate);
    if (at.presence == Presence::FolderMissing)
      runtime::raise(runtime::errPathNotFound);
    if (at.presence == Presence::Found) continue;  // whatever its case
    // Made only if no entry of exactly this name exists, so nothing of another run is reused.
    const int fd = runtime::openNewTemporary(at.real, 0666);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    if (errno != EEXIST)
      runtime::raise(runtime::errPathFileAccess);
  }
  runtime::raise(runtime::errPathFileAccess);
}

}  // namespace host
