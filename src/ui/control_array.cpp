#include "ui/control_array.h"

namespace ui {

ControlArrayBase::ControlArrayBase(Form& f, std::string name) : form_(f), name_(std::move(name)) {
  form_.registerArray(this);
}

ControlArrayBase::~ControlArrayBase() {
  form_.unregisterArray(this);
}

void ControlArrayBase::attach(Control& c, int index) {
  c.index_ = index;
  c.array_ = this;
}

void copyState(Control& to, const Control& from) {
  const int tabIndex = to.s_.tabIndex;  // a loaded member keeps its own place, last
  to.s_ = from.s_;
  to.s_.tabIndex = tabIndex;
  to.s_.visible = false;  // a loaded member is hidden until shown
  to.container_ = from.container_;
}

void markLoaded(Control& c) {
  c.designed_ = false;
  c.notify(Prop::All);
}

}  // namespace ui
