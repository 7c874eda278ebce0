// Advisory file locks where the file system keeps none (an NFS mount without its lock service):
// the lock calls fail for every file there, so a lock that cannot be had says nothing of another
// process holding it. What is left to tell a live process's files from an ended one's is the
// identity of the process written into them.
#pragma once

#include <string>

namespace runtime {

// Whether a failed lock call's errno says that the file system keeps no locks at all.
bool locksNotKept(int error) noexcept;

// This process as "pid start host": its number, when it started (in clock ticks since the
// machine's start) and the machine's name, so that a later number given to another process is
// not taken for it.
std::string processIdentity();

// Whether the process `identity` names still runs. One on another machine, which cannot be
// asked, is taken to run; an identity that cannot be read names no process.
bool processStillRuns(const std::string& identity);

}  // namespace runtime
