// A drive C: of its own for one test: a fresh temporary folder taken as C:\, a second one as
// the program folder (App.Path) and a third as the user's settings folder, all removed again when
// the fixture ends; the drive and folders in use before come back then.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class TempDrive {
 public:
  TempDrive();
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& programFolder() const { return program_; }
  const std::filesystem::path& settingsFolder() const { return settings_; }

  // The real path of a program path spelled as given (no lookup), for setting up files.
  std::filesystem::path real(std::string_view programPath) const;

  // Writes a file (its folders made as needed) with exactly these bytes.
  void write(std::string_view programPath, std::string_view bytes) const;
  // Makes a folder and the folders above it.
  void makeFolder(std::string_view programPath) const;
  // The bytes of an existing file (found whatever its case); "" when missing.
  std::string read(std::string_view programPath) const;
  // True when a file or folder exists (found whatever its case).
  bool exists(std::string_view programPath) const;

 private:
  std::filesystem::path top_, root_, program_, settings_;
  std::optional<std::filesystem::path> previousRoot_;
  std::optional<std::filesystem::path> previousProgramFolder_;
  std::optional<std::filesystem::path> previousSettingsFolder_;
};

}  // namespace host
