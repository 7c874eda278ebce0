// The running program and the programs it starts.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// App.Path: the folder of the running executable, as program text ("/usr/lib/kvt"), without a
// final separator. programFolderPath() is the same folder as a real path.
std::string programFolder();
std::filesystem::path programFolderPath();

// The user's own settings folder for the suite ($XDG_CONFIG_HOME/kvt, else ~/.config/kvt): where
// each user's settings live, since the program folder is shared by every user or read-only.
// Paths in it are taken as real paths.
std::filesystem::path settingsFolderPath();
// Puts the settings folder elsewhere (tests keep their own), or back to the environment's with
// nothing; returns the folder set before.
std::optional<std::filesystem::path> setSettingsFolder(std::optional<std::filesystem::path> folder);

// App.EXEName: the executable's file name without its extension ("kvt").
std::string exeName();

// Replace the folder or the name (tests, and builds that keep their files elsewhere); nothing
// goes back to the running executable's own.
void setProgramFolder(std::optional<std::filesystem::path> folder);
void setExeName(std::optional<std::string> name);

// What a started program's end reports: its exit status, or 128 plus the signal that ended it.
using ProgramEnded = std::function<void(int exitStatus)>;

// Starts the executable at a program path without waiting for it: no shell and no arguments,
// the working folder set as given, standard input and output on /dev/null, standard error shared,
// and KVT_DRIVE_C naming this process's drive root (whatever it inherited), so that the program
// works on the same drive C:.
// Returns the process id. 53 when the file is missing, 76 when the working folder is missing,
// 5 when the file cannot be executed, 75 when the process cannot be made. `ended`, when given,
// is called by the reap that collects the program's end.
int startProgram(std::string_view programPath, std::string_view workingDirectory,
                 ProgramEnded ended = {});

// Opens a document (a program path) or an address (http, https or mailto) with the desktop's
// own handler, xdg-open, run directly with the one argument. False when nothing could be started.
bool openDocument(std::string_view pathOrAddress);

// Collects the end of programs started here that have ended, so that none lingers as a zombie,
// and calls their `ended` handlers, in the calling thread, in the order the programs ended.
// Returns how many are still running. A window system calls it while programs run (see
// setProgramStartedHook); every start collects ends as well, their handlers waiting for the
// next reap.
std::size_t reapFinishedPrograms();

// Called after each successful start, so that a window system can arrange to call
// reapFinishedPrograms until nothing runs any more. Empty: no hook.
void setProgramStartedHook(std::function<void()> hook);

// Waits until every program started here has ended and calls their handlers (a test that wants
// to see what the suite does when an engine ends).
void finishStartedPrograms();

// Waits until every program started here has ended and forgets them and their handlers (a
// test, before its drive goes away).
void waitForStartedPrograms();

// A program started with startProgram, and how it ended.
struct StartedProgram {
  int pid = 0;
  std::string path;               // the program path it was started by
  std::optional<int> exitStatus;  // none while it runs; 128 + the signal when a signal ended it
};

// Every program started with startProgram so far, in the order they were started.
std::vector<StartedProgram> startedPrograms();

// Waits at most `timeout` (real time) until every program started with startProgram has ended.
// True when none is running any more.
bool waitForStartedPrograms(std::chrono::milliseconds timeout);

}  // namespace host
