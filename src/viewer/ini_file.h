// The editor's settings file: an INI file named after the program ("kvt.ini") in the user's
// settings folder ($XDG_CONFIG_HOME/kvt, else ~/.config/kvt), since the program's folder is
// shared by every user or cannot be written. The colouring word lists live in a second file of
// the same name ("kvt.syn").
#pragma once

#include <string>

namespace kvt {

// The full path of the settings file with this extension, as a real path the profile calls
// take. The settings folder is made when missing; a file of that name beside the program, left
// by an earlier version, is copied into it when the user has none of their own.
std::string settingsFilePath(const std::string& extension);

class clsIniFile {
 public:
  clsIniFile() { setFileExtension("ini"); }
  void setFileExtension(const std::string& extension);
  // The key's value, or the default when the key or the file is missing; at most 4,999
  // characters.
  std::string ReadFrom(const std::string& section, const std::string& key,
                       const std::string& defaultValue) const;
  // An empty value is written as "key=", not as a removal. Always true, as callers expect.
  bool WriteTo(const std::string& section, const std::string& key, const std::string& value);
  bool Exists() const;
  const std::string& filePath() const { return path_; }

 private:
  std::string path_;
};

}  // namespace kvt
