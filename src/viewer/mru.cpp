#include "viewer/mru.h"

#include <algorithm>

#include "ui/menu.h"

namespace kvt {

namespace {
constexpr const char* kSection = "MRUs";
// Read as the default, so that a missing key can be told from an empty one.
constexpr const char* kMissing = "\x01";
std::string keyOf(int i) {
  return "File" + std::to_string(i);
}
}  // namespace

clsIniFile& clsMRU::ini() {
  if (!ini_) ini_ = std::make_unique<clsIniFile>();
  return *ini_;
}

void clsMRU::LOAD() {
  names_.clear();
  stored_.assign(kMaxEntries, std::nullopt);
  for (int i = 1; i <= kMaxEntries; ++i) {
    std::string name = ini().ReadFrom(kSection, keyOf(i), kMissing);
    if (name == kMissing) continue;
    stored_[static_cast<std::size_t>(i - 1)] = name;
    if (!name.empty()) names_.push_back(name);
  }
}

void clsMRU::Save() {
  stored_.resize(kMaxEntries);
  for (int i = 1; i <= kMaxEntries; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    std::string value = at < names_.size() ? names_[at] : std::string();
    // A key that already holds its value as last read is left as it stands.
    if (stored_[at] == value) continue;
    ini().WriteTo(kSection, keyOf(i), value);
    stored_[at] = value;
  }
}

void clsMRU::AddEntry(const std::string& fileName) {
  LOAD();
  std::erase(names_, fileName);
  names_.insert(names_.begin(), fileName);
  Save();
  UpdateMenu();
}

void clsMRU::removeEntry(const std::string& lastOpened) {
  std::erase(names_, lastOpened);
}

void clsMRU::AssignMenuEntry(ui::Menu* item) {
  if (std::find(entries_.begin(), entries_.end(), item) == entries_.end()) entries_.push_back(item);
}

void clsMRU::AssignMenuSeparator(ui::Menu* item) {
  if (std::find(separators_.begin(), separators_.end(), item) == separators_.end())
    separators_.push_back(item);
}

void clsMRU::UpdateMenu() {
  for (ui::Menu* s : separators_) s->setVisible(!names_.empty());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    ui::Menu* m = entries_[i];
    if (i < names_.size()) {
      m->setCaption("&" + std::to_string(i + 1) + " " + names_[i]);
      m->setTag(names_[i]);
      m->setVisible(true);
    } else {
      m->setVisible(false);
      m->setTag("");
    }
  }
}

}  // namespace kvt
