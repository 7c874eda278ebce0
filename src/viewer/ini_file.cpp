#include "viewer/ini_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "host/process.h"
#include "host/profile.h"
#include "host/records.h"
#include "runtime/error.h"

namespace kvt {

namespace fs = std::filesystem;

std::string settingsFilePath(const std::string& extension) {
  const std::string name = host::exeName() + "." + extension;
  const fs::path folder = host::settingsFolderPath();
  const fs::path file = folder / name;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    // Recent files and searches are the user's own business.
    if (!ec) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  // Settings an earlier version kept beside the program are taken over once, by a user who has
  // none of their own yet; the file beside the program is left as it was.
  if (!fs::exists(fs::symlink_status(file, ec))) {
    const fs::path older = host::programFolderPath() / name;
    if (fs::is_regular_file(fs::symlink_status(older, ec))) {
      if (std::optional<std::string> bytes = host::readRecordFile(older)) {
        try {
          host::writeRecordFile(file, *bytes);
        } catch (const runtime::Error&) {
          // A settings folder that cannot be written leaves the defaults in use.
        }
      }
    }
  }
  return file.string();
}

void clsIniFile::setFileExtension(const std::string& extension) {
  path_ = settingsFilePath(extension);
}

std::string clsIniFile::ReadFrom(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  return host::GetPrivateProfileString(section, key, defaultValue, path_);
}

bool clsIniFile::WriteTo(const std::string& section, const std::string& key,
                         const std::string& value) {
  host::WritePrivateProfileString(section, key, value, path_);
  return true;
}

bool clsIniFile::Exists() const {
  std::error_code ec;
  return fs::is_regular_file(path_, ec);
}

}  // namespace kvt
