#include "viewer/ini_file.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "host/process.h"
#include "host/profile.h"

namespace kvt {

namespace fs = std::filesystem;

std::string settingsFilePath(const std::string& extension) {
  std::string name = host::exeName() + "." + extension;
  fs::path program = host::programFolderPath();
  if (::access(program.c_str(), W_OK) == 0) return (program / name).string();
  fs::path folder = host::settingsFolderPath();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  return (folder / name).string();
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
