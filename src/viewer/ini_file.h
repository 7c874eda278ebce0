// The editor's settings file: an INI file beside the program named after it ("kvt.ini"), or,
// when the program folder cannot be written, the same name in the user's settings folder
// (~/.config/kvt). The colouring word lists live in a second file of the same name ("kvt.syn").
#pragma once

#include <string>

namespace kvt {

// The full path of the settings file with this extension, as a real path the profile calls
// take. The user's settings folder is made when it is the one chosen.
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
