// Process-wide state shared by the host's modules; not for use outside src/host.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/find.h"

namespace host::detail {

std::vector<std::string> currentFolder();
void setCurrentFolder(std::vector<std::string> names);

// Ends a running Dir listing (a new drive root was set).
void resetDirListing();

// The side file of attributes at the drive root, which no program path may reach.
inline constexpr const char* kAttributeSideFile = ".kvt-attributes";

}  // namespace host::detail

namespace host::detail {
// True for the side file itself and the temporary copy it is written through.
bool isSideFileName(std::string_view programName);
}  // namespace host::detail

namespace host::detail {

struct Match {
  FoundEntry found;
  std::filesystem::path entry;  // the name in its folder (a link itself)
  std::filesystem::path real;   // what it stands for (a link followed)
};

struct SearchResult {
  std::vector<Match> matches;
  bool folderMissing = false;
};

// What a link stands for, every link on the way followed (also one whose target is missing, so
// that a new file is never made through a link out of the drive); nothing for a loop.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& link);

// A find-first search with its real paths; raises what parsing the pattern raises.
SearchResult search(std::string_view pattern);

}  // namespace host::detail
