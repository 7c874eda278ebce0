// Directory searches with '*' and '?' in the last name, as the platform's find-first search and
// its Dir function give them. Names come back as stored on disk (program text), listed in the
// file system's order: by upper case, with "." and ".." first in a folder below C:\.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct FoundEntry {
  std::string name;
  int attributes = 0;
  std::uintmax_t size = 0;
  std::chrono::system_clock::time_point modified;
};

// Every entry a find-first search on the pattern would yield, whatever its attributes; empty
// when nothing matches or the path is bad (another drive, a missing folder, a malformed name,
// a path ending in a separator, C:\ itself). Never raises. A pattern without wildcards finds the
// one entry it names.
std::vector<FoundEntry> findFiles(std::string_view pattern);

// The first name that matches the pattern and the attribute filter, "" when none. With the
// normal filter (vbNormal) folders, hidden and system files are skipped and read-only and
// archive files listed; vbDirectory, vbHidden and vbSystem add those kinds. A pattern ending in
// a separator lists the folder's entries, and "" lists the current folder. A missing folder or
// another drive gives "" without an error; a malformed name raises 52, a path leaving the drive
// 75. The listing is kept for Dir() without arguments, once for the whole process.
std::string Dir(std::string_view pattern, int attributeFilter = 0);

// The next name of the listing, "" when it is used up; raises 5 when no listing is running
// (before the first Dir(pattern), or after the listing already returned "").
std::string Dir();

}  // namespace host
