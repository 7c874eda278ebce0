// Drive C: of the suite: one Linux folder per process stands for C:\. Every program path
// (C:\KVT\TINPUT2.DAT) is a file below it, and nothing above it can be reached.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

class Drive {
 public:
  // The folder that stands for C:\, made on first use: the one set last, else the default.
  static std::filesystem::path root();

  // Makes the folder when missing and takes it as C:\ from now on; the current folder goes back
  // to C:\ and a running Dir listing ends. Also installs the drive as the runtime's path mapping.
  static void setRoot(const std::filesystem::path& folder);

  // Forgets the folder set last, so that the next use takes the default again.
  static void clearRoot();

  // True when a folder was set or the default was taken.
  static bool isSet();

  // $KVT_DRIVE_C, else $XDG_DATA_HOME/kvt/drive_c, else ~/.local/share/kvt/drive_c.
  static std::filesystem::path defaultRoot();

  // Takes the drive from the command line (--drive-c DIR or --drive-c=DIR), else the default.
  static void configure(int argc, const char* const* argv);
};

// The folder named by --drive-c DIR (or --drive-c=DIR) on a command line, when there is one.
std::optional<std::filesystem::path> driveOption(int argc, const char* const* argv);

}  // namespace host
