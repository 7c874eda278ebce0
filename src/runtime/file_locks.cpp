#include "runtime/file_locks.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <mutex>
#include <sstream>

namespace runtime {

namespace {

// Field 22 of /proc/PID/stat: when the process started; "?" when it cannot be read.
std::string startOf(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return "?";
  // The program's name (field 2, in brackets) may hold blanks: count from after it.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return "?";
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int n = 3; n <= 22; ++n)
    if (!(fields >> field)) return "?";
  return field;
}

std::string machine() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "?";
  return name;
}

}  // namespace

bool locksNotKept(int error) noexcept {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

std::string processIdentity() {
  // Worked out once a process (a child made by fork is another): every save's note names it.
  static std::mutex guard;
  static long known = 0;
  static std::string identity;
  const long pid = static_cast<long>(::getpid());
  const std::lock_guard lock(guard);
  if (pid != known) identity = std::to_string(pid) + " " + startOf(pid) + " " + machine(), known = pid;
  return identity;
}

bool processStillRuns(const std::string& identity) {
  std::istringstream fields(identity);
  long pid = 0;
  std::string start, host;
  if (!(fields >> pid >> start >> host) || pid <= 0) return false;
  if (host != machine()) return true;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  // Without its start time only the number is known.
  return start == "?" || startOf(pid) == start;
}

}  // namespace runtime
