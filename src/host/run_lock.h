// The drive's run lock: while a calculation runs in the working folder, no other copy of the
// suite on the same drive starts one there, so that no run reads another's input or results.
// The lock is a record at the drive root held by this process (an advisory lock on it, let go
// when the process ends however it ends); it names the run under way for the copy refused.
#pragma once

#include <optional>
#include <string>

namespace host {

struct RunLockRefusal {
  bool busy = false;  // another process holds the lock
  // busy: its description of the run under way ("PREP3DF.EXE, process 4242, since 06:31:02");
  // otherwise why the lock cannot be taken ("the run lock C:\.kvt-run is a folder").
  std::string text;
};

// Takes one hold of the lock for `run` (a text naming it, "PREP3DF.EXE"). Holds of this process
// add up; the lock is let go when the last is released. Nothing comes back when the hold is
// taken. A drive that is read-only cannot hold the record, nor one whose file system keeps no
// locks hold the lock: the run goes ahead unlocked and runLockMissingBecause() says why. Any other lock that cannot be had (a link or a folder planted
// under its name, a record this user may not open) refuses the run, saying why.
std::optional<RunLockRefusal> holdRunLock(const std::string& run);
// Why the holds now taken are without a lock (the drive is read-only or keeps no locks); empty
// when they are locked.
std::string runLockMissingBecause();
void releaseRunLock();
// How many holds this process has on its drive's lock.
int runLockHolds();

}  // namespace host
