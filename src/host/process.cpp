#include "host/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "host/names.h"
#include "host/drive.h"
#include "host/path.h"
#include "runtime/error.h"

extern char** environ;

namespace fs = std::filesystem;

namespace host {
namespace {

// A program started here: running until its end has been collected, then kept until a reap
// hands its end to its handler.
struct Child {
  pid_t pid = 0;
  ProgramEnded ended;
  bool done = false;
  int status = -1;  // -1: the end could not be learnt
};

struct ProgramState {
  std::mutex mutex;
  std::optional<fs::path> folder;
  std::optional<fs::path> settings;
  std::optional<std::string> name;
  std::vector<Child> children;
  std::vector<StartedProgram> started;  // the programs of startProgram, with their exits
  std::function<void()> startedHook;
};

ProgramState& state() {
  static ProgramState s;
  return s;
}

fs::path executable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

int exitStatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

// Collects the end of each child that has ended (all of them, waiting, when `block`), and
// notes how each program of startProgram ended.
void collect(ProgramState& s, bool block) {
  for (Child& c : s.children) {
    if (c.done) continue;
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(c.pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == c.pid) {
      c.done = true;
      c.status = exitStatusOf(status);
    } else if (r < 0) {
      c.done = true;  // collected elsewhere: its status is lost
    }
    if (c.done)
      for (StartedProgram& p : s.started)
        if (p.pid == c.pid && !p.exitStatus) p.exitStatus = c.status;
  }
}

// This process's environment with KVT_DRIVE_C naming `drive`, whatever it named before: a program
// started from the drive works on the drive this process works on.
std::vector<std::string> environmentFor(const fs::path& drive) {
  std::vector<std::string> env;
  static constexpr std::string_view kDrive = "KVT_DRIVE_C=";
  for (char** e = environ; e && *e; ++e)
    if (std::string_view(*e).substr(0, kDrive.size()) != kDrive) env.emplace_back(*e);
  env.push_back(std::string(kDrive) + drive.string());
  return env;
}

// Spawns argv[0] with the given arguments; errno-style result, pid on success. `environment`,
// when given, replaces this process's.
int spawn(const std::vector<std::string>& args, const fs::path* workingFolder, bool searchPath,
          pid_t& pid, ProgramEnded ended = {},
          const std::vector<std::string>* environment = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (workingFolder) posix_spawn_file_actions_addchdir_np(&actions, workingFolder->c_str());
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  if (environment) {
    for (const auto& e : *environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
  }
  char** env = environment ? envp.data() : environ;
  int rc = searchPath ? posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), env)
                      : posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), env);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc == 0) {
    std::function<void()> hook;
    {
      auto& s = state();
      std::lock_guard lock(s.mutex);
      s.children.push_back(Child{pid, std::move(ended)});
      hook = s.startedHook;
    }
    if (hook) hook();
  }
  return rc;
}

void sweepNow() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  collect(s, false);
}

bool isAddress(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://", "mailto:"})
    if (text.size() > scheme.size() && namesEqual(text.substr(0, scheme.size()), scheme))
      return true;
  return false;
}

}  // namespace

fs::path programFolderPath() {
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.folder) return *s.folder;
  }
  return executable().parent_path();
}

fs::path settingsFolderPath() {
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.settings) return *s.settings;
  }
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config && fs::path(config).is_absolute()) return fs::path(config) / "kvt";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".config" / "kvt";
  return fs::temp_directory_path() / "kvt";
}

std::string programFolder() {
  return diskToProgram(programFolderPath().string());
}

std::string exeName() {
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.name) return *s.name;
  }
  return diskToProgram(executable().stem().string());
}

void setProgramFolder(std::optional<fs::path> folder) {
  if (folder) {
    std::error_code ec;
    auto canonical = fs::weakly_canonical(*folder, ec);
    if (!ec) folder = canonical;
  }
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.folder = std::move(folder);
}

std::optional<fs::path> setSettingsFolder(std::optional<fs::path> folder) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::swap(s.settings, folder);
  return folder;
}

void setExeName(std::optional<std::string> name) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.name = std::move(name);
}

int startProgram(std::string_view programPath, std::string_view workingDirectory,
                 ProgramEnded ended) {
  sweepNow();
  Located program = locate(Path::parse(programPath));
  if (program.presence != Presence::Found) runtime::raise(runtime::errFileNotFound);
  std::error_code ec;
  if (!fs::is_regular_file(program.real, ec)) runtime::raise(runtime::errInvalidCall);
  Located folder = locate(Path::parse(workingDirectory));
  if (folder.presence != Presence::Found || !fs::is_directory(folder.real, ec))
    runtime::raise(runtime::errPathNotFound);

  pid_t pid = 0;
  const std::vector<std::string> environment = environmentFor(Drive::root());
  int rc = spawn({program.real.string()}, &folder.real, false, pid, std::move(ended), &environment);
  // The file was there a moment ago: ENOENT now means its interpreter is missing.
  if (rc == ENOENT || rc == EACCES || rc == ENOEXEC || rc == EPERM)
    runtime::raise(runtime::errInvalidCall);
  if (rc != 0) runtime::raise(runtime::errPathFileAccess);
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.started.push_back({static_cast<int>(pid), std::string(programPath), std::nullopt});
  }
  return static_cast<int>(pid);
}

bool openDocument(std::string_view pathOrAddress) {
  sweepNow();
  std::string argument;
  if (isAddress(pathOrAddress)) {
    argument = pathOrAddress;
  } else {
    auto real = realPath(pathOrAddress);
    if (!real) return false;
    argument = real->string();  // absolute, so never read as an option
  }
  pid_t pid = 0;
  return spawn({"xdg-open", argument}, nullptr, true, pid) == 0;
}

std::size_t reapFinishedPrograms() {
  auto& s = state();
  std::vector<Child> ended;
  {
    std::lock_guard lock(s.mutex);
    collect(s, false);
    for (auto it = s.children.begin(); it != s.children.end();) {
      if (it->done) {
        ended.push_back(std::move(*it));
        it = s.children.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Outside the lock: a handler may start the next program.
  for (Child& c : ended)
    if (c.ended) c.ended(c.status);
  std::lock_guard lock(s.mutex);
  return s.children.size();
}

void setProgramStartedHook(std::function<void()> hook) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.startedHook = std::move(hook);
}

void finishStartedPrograms() {
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    collect(s, true);
  }
  reapFinishedPrograms();
}

void waitForStartedPrograms() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  collect(s, true);
  s.children.clear();
}

std::vector<StartedProgram> startedPrograms() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  collect(s, false);
  return s.started;
}

bool waitForStartedPrograms(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    bool running = false;
    for (const StartedProgram& p : startedPrograms())
      if (!p.exitStatus) running = true;
    if (!running) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace host
