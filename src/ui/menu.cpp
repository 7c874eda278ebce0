#include "ui/menu.h"

#include "ui/form.h"

namespace ui {

Menu::Menu(Form& f, std::string name, std::string caption, Menu* parent, std::string shortcut)
    : Control(f, ControlKind::Menu, std::move(name), parent), shortcut_(std::move(shortcut)) {
  s_.text = std::move(caption);
}

void Menu::setCaption(const std::string& c) {
  s_.text = c;
  notify(Prop::Text);
}

void Menu::setChecked(bool b) {
  s_.value = b ? 1 : 0;
  notify(Prop::Value);
}

bool Menu::canAct() const {
  for (const Menu* m = this; m; m = m->parent())
    if (!m->state().enabled || !m->state().visible) return false;
  return form().enabled();
}

void Menu::userClick() {
  if (!canAct() || isSeparator()) return;
  Control::userClick();
}

}  // namespace ui
