// Program paths (C:\KVT\TINPUT2.DAT, c:/kvt/tinput2.dat, KVT\X.DAT relative to the current
// folder) mapped to files below the drive root. Names are found whatever their case; a new name
// is made as spelled. Nothing above the drive root can be reached: '..' above C:\ and links that
// lead out of the drive raise 75 instead of being followed.
//
// A path that begins with '/' and lies inside the drive root or the program folder is taken as the
// real path it is (App.Path & "\KVT.INI" names a file beside the executable; its backslashes read
// as slashes). Any other path beginning with '/' is a path from the root of C:, as on the platform.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/path_resolver.h"

namespace host {

// A program path taken apart: the real folder it starts from and the names below it, with '.'
// and '..' applied. Names are program text (Latin-1), trailing points and blanks removed as the
// platform does ("REPORT." is REPORT).
struct Path {
  std::filesystem::path base;  // the drive root, or the program folder
  bool onDrive = true;
  std::vector<std::string> names;
  bool endsInSeparator = false;

  // Raises 52 for a malformed name (an empty path, a character the platform forbids, a wildcard
  // other than in the last name when wildcards are allowed), 76 for another drive letter or a
  // network path, 75 for '..' above the root.
  static Path parse(std::string_view programPath, bool wildcardsInLastName = false);

  // C:\ followed by the names (for a path on the drive).
  std::string text() const;
};

enum class Presence { Found, Missing, FolderMissing };

struct Located {
  Presence presence = Presence::FolderMissing;
  // The entry found (links followed), or where a new last name would be made.
  std::filesystem::path real;
  // The last name itself, before a link in it is followed (what a rename or delete acts on).
  std::filesystem::path entry;
  // The names walked, as stored on disk (program text); the last one as spelled when missing.
  std::vector<std::string> storedNames;
};

// Walks the first `depth` names of a path (all by default): an entry whose name matches exactly
// is taken first, else the first matching name in byte order. Raises 75 for a link that leads out
// of the base folder.
Located locate(const Path& path, std::size_t depth = static_cast<std::size_t>(-1));
Located locate(std::string_view programPath);

// The file of a program path, for the runtime's file statements. Read: the file must exist
// (53, or 76 when a folder on the way is missing). Create: an existing file whatever its case,
// else the name as spelled in an existing folder (76 when the folder is missing). A folder raises
// 75. Whether a read-only file may be opened is the file statement's own check (Binary reads it).
std::filesystem::path resolve(std::string_view programPath, runtime::PathUse use);

// Why a save to a program path can never be made there, told to the user, when the path leads off
// drive C: (out of it by "..", through a link out of it, onto another drive or a network share):
// "it lies outside drive C:, where the suite keeps every file it writes". Nothing for a path of
// the drive. Never raises.
std::optional<std::string> whyOffTheDrive(std::string_view programPath);

// Why a save to a program path cannot be made because drive C: takes no writes at all: "the drive
// is read-only" when the file system of the path's folder is mounted read-only, or when the
// drive's root and that folder both refuse writing. Nothing otherwise. Never raises.
std::optional<std::string> whyReadOnlyDrive(std::string_view programPath);

// The real path of an existing file or folder, or nothing (never raises).
std::optional<std::filesystem::path> realPath(std::string_view programPath);

// C:\... text for a real path inside the drive (a file dialog's answer); nothing outside it.
std::optional<std::string> programPath(const std::filesystem::path& real);

// The current folder that relative paths start from, C:\ at first. ChDir raises 76 when the
// folder does not exist; CurDir gives it with the names as stored ("C:\KVT").
void ChDir(std::string_view programPath);
std::string CurDir();

// True when `inner` is `outer` or lies below it (both taken as they are written).
bool isWithin(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace host
