#include "ui/common_controls.h"

#include "runtime/error.h"
#include "ui/form.h"

namespace ui {

ImageList::ImageList(Form& f, std::string name)
    : Control(f, ControlKind::ImageList, std::move(name)) {
  s_.visible = false;
}

void ImageList::Add(const std::string& key, PicturePtr picture) {
  images_.push_back(Entry{key, std::move(picture)});
}

// ---- TabStrip ---------------------------------------------------------------------------

TabStrip::TabStrip(Form& f, std::string name, Place p, Control* container)
    : Control(f, ControlKind::TabStrip, std::move(name), container) {
  s_.rect = Rect{p.left, p.top, p.width, p.height};
}

void TabStrip::AddTab(const std::string& caption, const std::string& key) {
  tabs_.push_back(Tab{caption, key, {}});
  if (selected_ == 0) selected_ = 1;
  notify(Prop::Items);
}

std::string TabStrip::selectedCaption() const {
  if (selected_ < 1 || selected_ > static_cast<int>(tabs_.size())) return {};
  return tabs_[static_cast<size_t>(selected_ - 1)].caption;
}

void TabStrip::setSelectedIndex(int index) {
  ensureFormLoaded();
  if (index < 1 || index > static_cast<int>(tabs_.size()))
    runtime::raise(35600, "Index out of bounds");
  selected_ = index;
  notify(Prop::Selection);
  Click.fire(&form());
}

void TabStrip::userSelect(int index) {
  if (!effectivelyEnabled()) return;
  if (index < 1 || index > static_cast<int>(tabs_.size())) return;
  setSelectedIndex(index);
}

void TabStrip::saveDesignExtra() {
  designTabs_ = tabs_;
  designSelected_ = selected_;
}

void TabStrip::restoreDesignExtra() {
  tabs_ = designTabs_;
  selected_ = designSelected_;
}

// ---- Toolbar ----------------------------------------------------------------------------

Toolbar::Toolbar(Form& f, std::string name, Place p)
    : Control(f, ControlKind::Toolbar, std::move(name)) {
  s_.rect = Rect{p.left, p.top, p.width, p.height == 0 ? 350 : p.height};
}

void Toolbar::AddButton(Button b) {
  buttons_.push_back(std::move(b));
  notify(Prop::Items);
}

Toolbar::Button* Toolbar::button(const std::string& key) {
  for (auto& b : buttons_)
    if (b.key == key) return &b;
  return nullptr;
}

void Toolbar::setButtonValue(const std::string& key, bool pressed) {
  if (Button* b = button(key)) {
    b->value = pressed;
    notify(Prop::Items);
  }
}

void Toolbar::setButtonEnabled(const std::string& key, bool enabled) {
  if (Button* b = button(key)) {
    b->enabled = enabled;
    notify(Prop::Items);
  }
}

void Toolbar::userButtonClick(const std::string& key) {
  if (!effectivelyEnabled()) return;
  Button* b = button(key);
  if (!b || !b->enabled || !b->visible || b->style == ToolButtonStyle::Separator ||
      b->style == ToolButtonStyle::Placeholder)
    return;
  if (b->style == ToolButtonStyle::Check) {
    b->value = !b->value;
    notify(Prop::Items);
  }
  Button copy = *b;
  ButtonClick.fire(&form(), copy);
}

void Toolbar::saveDesignExtra() {
  designButtons_ = buttons_;
}
void Toolbar::restoreDesignExtra() {
  buttons_ = designButtons_;
}

// ---- StatusBar --------------------------------------------------------------------------

StatusBar::StatusBar(Form& f, std::string name, Place p)
    : Control(f, ControlKind::StatusBar, std::move(name)) {
  s_.rect = Rect{p.left, p.top, p.width, p.height == 0 ? 300 : p.height};
}

void StatusBar::AddPanel(Panel p) {
  panels_.push_back(std::move(p));
  notify(Prop::Items);
}

StatusBar::Panel* StatusBar::panel(const std::string& key) {
  for (auto& p : panels_)
    if (p.key == key) return &p;
  return nullptr;
}

void StatusBar::setPanelText(const std::string& key, const std::string& text) {
  if (Panel* p = panel(key)) {
    p->text = text;
    notify(Prop::Items);
  }
}

void StatusBar::saveDesignExtra() {
  designPanels_ = panels_;
}
void StatusBar::restoreDesignExtra() {
  panels_ = designPanels_;
}

}  // namespace ui
