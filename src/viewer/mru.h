// The recent-file list of the editor, newest first and without repeats, kept in the settings
// file so that it survives restarts and two editor windows share it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/ini_file.h"

namespace ui {
class Menu;
}

namespace kvt {

class clsMRU {
 public:
  static constexpr int kMaxEntries = 500;

  void LOAD();
  void Save();
  // Rereads the file, moves the name to the top, writes the list back and updates the menu.
  void AddEntry(const std::string& fileName);
  // Drops every entry equal to `lastOpened` from the list in memory only.
  void removeEntry(const std::string& lastOpened);
  // Each item is registered once, however often the window registers it again.
  void AssignMenuEntry(ui::Menu* item);
  void AssignMenuSeparator(ui::Menu* item);
  // Shows the separators while the list holds names, and the first names in the entries
  // (caption "&1 name", the full path in the tag).
  void UpdateMenu();
  std::vector<std::string>& getAllItems() { return names_; }

 private:
  clsIniFile& ini();
  std::vector<std::string> names_;
  std::vector<std::optional<std::string>> stored_;  // each key's value as last read or written
  std::vector<ui::Menu*> entries_;
  std::vector<ui::Menu*> separators_;
  std::unique_ptr<clsIniFile> ini_;
};

}  // namespace kvt
