// The tests of a drive whose file system keeps no locks run in a ctest entry of their own, under
// the no-locks library (support/no_locks.cc) and with KVT_WITHOUT_FILE_LOCKS set; run anywhere
// else they are skipped.
#pragma once

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kvt::testing {

inline bool locksAreKept() {
  FILE* f = std::tmpfile();
  if (!f) return true;
  const bool kept = ::flock(::fileno(f), LOCK_EX | LOCK_NB) == 0;
  std::fclose(f);
  return kept;
}

}  // namespace kvt::testing

#define KVT_ONLY_WITHOUT_FILE_LOCKS()                                                   \
  do {                                                                                  \
    if (::kvt::testing::locksAreKept()) {                                               \
      if (std::getenv("KVT_WITHOUT_FILE_LOCKS")) FAIL() << "flock still works here";    \
      GTEST_SKIP() << "runs under the no-locks library";                                \
    }                                                                                   \
  } while (false)
