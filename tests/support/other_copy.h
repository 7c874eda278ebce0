// Another copy of the suite on the same drive, as far as the run lock sees it: a child process
// that holds the drive's run lock for `run` from construction until release() (or the end of
// the object), as a second copy does while its run is under way.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "host/run_lock.h"

namespace kvt::testing {

class OtherCopyRun {
 public:
  explicit OtherCopyRun(const std::string& run) {
    if (::pipe(ready_) != 0 || ::pipe(done_) != 0) {
      ADD_FAILURE() << "no pipe for the other copy";
      return;
    }
    pid_ = ::fork();
    if (pid_ < 0) {
      ADD_FAILURE() << "the other copy could not be started";
      return;
    }
    char c = 'x';
    if (pid_ == 0) {
      host::holdRunLock(run);
      (void)!::write(ready_[1], &c, 1);
      (void)!::read(done_[0], &c, 1);
      ::_exit(0);
    }
    // Its lock is held once it says so.
    if (::read(ready_[0], &c, 1) != 1) ADD_FAILURE() << "the other copy took no lock";
  }
  OtherCopyRun(const OtherCopyRun&) = delete;
  OtherCopyRun& operator=(const OtherCopyRun&) = delete;
  ~OtherCopyRun() { release(); }

  pid_t pid() const { return pid_; }  // kept after the release, for the messages that name it

  // The other copy's run ends, and its lock with it.
  void release() {
    if (pid_ > 0 && !ended_) {
      char c = 'x';
      (void)!::write(done_[1], &c, 1);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      ended_ = true;
    }
    for (int* fds : {ready_, done_})
      for (int k = 0; k < 2; ++k)
        if (fds[k] >= 0) {
          ::close(fds[k]);
          fds[k] = -1;
        }
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int ready_[2] = {-1, -1}, done_[2] = {-1, -1};
};

}  // namespace kvt::testing
