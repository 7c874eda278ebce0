#include "host/unwritable.h"

#include <unistd.h>

#include <filesystem>

#include "host/attributes.h"
#include "host/path.h"
#include "runtime/error.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// The folder part of a program path, its last backslash kept ("C:\W\" of "C:\W\a.txt").
std::string folderPart(std::string_view programPath) {
  const std::size_t cut = programPath.find_last_of("\\/");
  return cut == std::string_view::npos ? std::string() : std::string(programPath.substr(0, cut + 1));
}

// "C:\W" as a user reads a folder.
std::string shownFolder(std::string folder) {
  if (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

}  // namespace

std::optional<std::string> whyUnwritable(std::string_view programPath) {
  if (auto off = whyOffTheDrive(programPath)) return off;
  if (auto readOnly = whyReadOnlyDrive(programPath)) return readOnly;
  try {
    const std::string folder = folderPart(programPath);
    if (!folder.empty()) {
      const Located at = locate(folder);
      std::error_code ec;
      if (at.presence != Presence::Found || !fs::is_directory(at.real, ec))
        return "its folder " + shownFolder(folder) + " does not exist";
      if (::access(at.real.c_str(), W_OK) != 0) return "its folder " + shownFolder(folder) + " is read-only";
    }
    const Located file = locate(programPath);
    if (file.presence == Presence::Found) {
      std::error_code ec;
      if (fs::is_directory(file.real, ec)) return "it is a folder";
      if (attributesOf(file.real) & vbReadOnly) return "it is read-only";
    }
  } catch (...) {
  }
  return std::nullopt;
}

std::string whyNotWritten(std::string_view programPath, const runtime::Error& error) {
  if (auto off = whyOffTheDrive(programPath)) return *off;
  switch (error.number()) {
    case runtime::errPathFileAccess:
    case runtime::errPathNotFound:
    case runtime::errPermissionDenied:
      if (auto why = whyUnwritable(programPath)) return *why;
      if (error.number() == runtime::errPathFileAccess)
        return "the file or its folder cannot be written";
      break;
    default:
      break;
  }
  return error.description();
}

}  // namespace host
