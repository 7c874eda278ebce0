#include "viewer/mru.h"

#include <algorithm>

#include "ui/menu.h"

namespace kvt {

namespace {
constexpr const char* kSection = "MRUs";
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
  for (int i = 1; i <= kMaxEntries; ++i) {
    std::string name = ini().ReadFrom(kSection, keyOf(i), "");
    if (!name.empty()) names_.push_back(name);
  }
}

void clsMRU::Save() {
  for (int i = 1; i <= kMaxEntries; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    ini().WriteTo(kSection, keyOf(i), at < names_.size() ? names_[at] : std::string());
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
