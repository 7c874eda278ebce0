#include "host/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "host/temp_drive.h"
#include "test_util.h"

namespace fs = std::filesystem;
using namespace host;

namespace {

void makeExecutable(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

bool waitForFile(const fs::path& file) {
  for (int i = 0; i < 500 && !fs::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(file);
}

}  // namespace

TEST(Process, StartsAnEngineInItsWorkingFolderWithoutArgumentsOrWaiting) {
  TempDrive drive;
  drive.makeFolder(R"(C:\KVT)");
  // The engine writes where it runs, what it was given, and a file that proves it ran.
  makeExecutable(drive.root() / "KVT" / "ENGINE.EXE",
                 "#!/bin/sh\n"
                 "pwd > where.txt\n"
                 "echo \"$#\" > args.txt\n"
                 "echo done > done.txt\n");
  int pid = startProgram(R"(c:\kvt\engine.exe)", R"(C:\KVT\)");
  EXPECT_GT(pid, 0);
  ASSERT_TRUE(waitForFile(drive.root() / "KVT" / "done.txt"));
  EXPECT_EQ(drive.read(R"(C:\KVT\where.txt)"), (drive.root() / "KVT").string() + "\n");
  EXPECT_EQ(drive.read(R"(C:\KVT\args.txt)"), "0\n");
  for (int i = 0; i < 500 && reapFinishedPrograms() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(reapFinishedPrograms(), 0u);
}

// Each end reaches its handler once, with its status, and leaves no zombie behind; a program
// ended by a signal reports 128 plus the signal, as a shell would.
TEST(Process, EndsReachTheirHandlersWithTheirStatus) {
  TempDrive drive;
  drive.makeFolder(R"(C:\KVT)");
  int hooked = 0;
  setProgramStartedHook([&] { ++hooked; });
  struct Case {
    const char* script;
    int status;
  } cases[] = {{"exit 0", 0}, {"exit 1", 1}, {"exit 2", 2}, {"exit 3", 3}, {"kill -9 $$", 137}};
  std::vector<int> pids, statuses;
  for (const Case& c : cases) {
    makeExecutable(drive.root() / "KVT" / "ENGINE.EXE", std::string("#!/bin/sh\n") + c.script + "\n");
    int expected = c.status;
    pids.push_back(startProgram(R"(C:\KVT\ENGINE.EXE)", R"(C:\KVT)", [&, expected](int status) {
      EXPECT_EQ(status, expected);
      statuses.push_back(status);
    }));
    finishStartedPrograms();
  }
  setProgramStartedHook({});
  EXPECT_EQ(hooked, 5);
  EXPECT_EQ(statuses, (std::vector<int>{0, 1, 2, 3, 137}));
  EXPECT_EQ(reapFinishedPrograms(), 0u);
  for (int pid : pids) EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1) << pid;  // reaped already
}

// A test that only waits, before its drive goes, forgets the handlers.
TEST(Process, WaitingForgetsTheHandlers) {
  TempDrive drive;
  drive.makeFolder(R"(C:\KVT)");
  makeExecutable(drive.root() / "KVT" / "ENGINE.EXE", "#!/bin/sh\nexit 3\n");
  bool called = false;
  startProgram(R"(C:\KVT\ENGINE.EXE)", R"(C:\KVT)", [&](int) { called = true; });
  waitForStartedPrograms();
  EXPECT_EQ(reapFinishedPrograms(), 0u);
  EXPECT_FALSE(called);
}

TEST(Process, StartErrors) {
  TempDrive drive;
  drive.write(R"(C:\KVT\PLAIN.TXT)", "not a program");
  makeExecutable(drive.root() / "KVT" / "NOINTERP.EXE", "#!/no/such/interpreter\n");
  struct Case {
    const char* program;
    const char* folder;
    int error;
  } cases[] = {
      {R"(C:\KVT\FRAME2D.EXE)", R"(C:\KVT)", 53},
      {R"(C:\NOFOLDER\FRAME2D.EXE)", R"(C:\KVT)", 53},
      {R"(C:\KVT\PLAIN.TXT)", R"(C:\KVT)", 5},
      {R"(C:\KVT\NOINTERP.EXE)", R"(C:\KVT)", 5},
      {R"(C:\KVT)", R"(C:\KVT)", 5},
      {R"(C:\KVT\PLAIN.TXT)", R"(C:\NOFOLDER)", 76},
      {R"(C:\..\x)", R"(C:\KVT)", 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(errorOf([&] { startProgram(c.program, c.folder); }), c.error);
  }
}

TEST(Process, ProgramFolderAndName) {
  {
    TempDrive drive;
    EXPECT_EQ(programFolder(), drive.programFolder().string());
  }
  EXPECT_EQ(programFolderPath(), fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(exeName(), "host_tests");
  setExeName("kvt");
  EXPECT_EQ(exeName(), "kvt");
  setExeName(std::nullopt);
}

TEST(Process, OpenDocumentStartsNothingForBadArguments) {
  TempDrive drive;
  for (const char* bad : {R"(C:\KVT\missing.doc)", "--help", "file:///etc/passwd",
                          "javascript:alert(1)", R"(C:\..\x)"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(openDocument(bad));
  }
}

// A started program works on this process's drive even when the environment it inherits names
// another (a suite given --drive-c in a shell that set KVT_DRIVE_C).
TEST(Process, AStartedProgramIsGivenThisDriveWhateverTheEnvironmentSays) {
  TempDrive other, drive;  // the drive set last is the one in use
  const char* before = std::getenv("KVT_DRIVE_C");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  ::setenv("KVT_DRIVE_C", other.root().c_str(), 1);
  drive.makeFolder(R"(C:\KVT)");
  makeExecutable(drive.root() / "KVT" / "ENGINE.EXE",
                 "#!/bin/sh\n"
                 "echo \"$KVT_DRIVE_C\" > drive.txt\n"
                 "echo done > done.txt\n");
  startProgram(R"(C:\KVT\ENGINE.EXE)", R"(C:\KVT)");
  const bool ran = waitForFile(drive.root() / "KVT" / "done.txt");
  if (saved)
    ::setenv("KVT_DRIVE_C", saved->c_str(), 1);
  else
    ::unsetenv("KVT_DRIVE_C");
  ASSERT_TRUE(ran);
  EXPECT_EQ(drive.read(R"(C:\KVT\drive.txt)"), drive.root().string() + "\n");
  waitForStartedPrograms();
}

// The user's settings folder comes from the environment: $XDG_CONFIG_HOME/kvt when that names a
// folder absolutely, else ~/.config/kvt; a folder set in its place wins until it is taken back.
TEST(Process, SettingsFolderFollowsTheEnvironment) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  } saved[] = {{"XDG_CONFIG_HOME", {}}, {"HOME", {}}};
  for (Saved& v : saved)
    if (const char* now = std::getenv(v.name)) v.value = now;
  const std::optional<fs::path> before = setSettingsFolder(std::nullopt);

  ::setenv("HOME", "/home/someone", 1);
  ::setenv("XDG_CONFIG_HOME", "/elsewhere/config", 1);
  EXPECT_EQ(settingsFolderPath(), fs::path("/elsewhere/config/kvt"));
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(settingsFolderPath(), fs::path("/home/someone/.config/kvt"));
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(settingsFolderPath(), fs::path("/home/someone/.config/kvt"));
  EXPECT_EQ(setSettingsFolder(fs::path("/tmp/own")), std::nullopt);
  EXPECT_EQ(settingsFolderPath(), fs::path("/tmp/own"));

  setSettingsFolder(before);
  for (const Saved& v : saved) {
    if (v.value)
      ::setenv(v.name, v.value->c_str(), 1);
    else
      ::unsetenv(v.name);
  }
}
