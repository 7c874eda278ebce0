// Menus: a menu is a control of its form; a top-level menu has no parent, a menu item has its
// menu as parent. Captions carry '&' before the access key and "-" alone for a separator.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

class Menu : public Control {
 public:
  Menu(Form& f, std::string name, std::string caption = {}, Menu* parent = nullptr,
       std::string shortcut = {});
  const std::string& caption() const { return s_.text; }
  void setCaption(const std::string& c);
  // The menu this item belongs to (its container); null for a menu of the menu bar.
  Menu* parent() const { return static_cast<Menu*>(container()); }
  bool isSeparator() const { return s_.text == "-"; }
  // "Ctrl+S", "F3", "Shift+F3": the platform's shortcut names.
  const std::string& shortcut() const { return shortcut_; }
  bool checked() const { return s_.value != 0; }
  void setChecked(bool b);
  // A disabled or hidden item does not act, and neither does its shortcut.
  bool canAct() const;
  void userClick() override;

 private:
  std::string shortcut_;
};

}  // namespace ui
