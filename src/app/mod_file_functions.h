// Whether a plain file is there: the test every reader of a working file makes first.
#pragma once

#include <string>

namespace kvt {

// True when a listing of the path with the plain-file filter names at least one file: folders,
// hidden and system files count as missing; wildcards in the last name are honoured, and a path
// ending in a backslash lists that folder. Never raises.
bool FileExists(const std::string& path);

}  // namespace kvt
