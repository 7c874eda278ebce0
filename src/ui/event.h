// Events of forms and controls. A form's handler is a plain function bound to the event; the
// event runs it under the error trap of its form (see trap.h).
#pragma once

#include <functional>
#include <utility>

#include "ui/trap.h"

namespace ui {

class Form;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Binds the one handler of this event (the platform has one handler per event).
  void operator=(Handler h) { handler_ = std::move(h); }
  void bind(Handler h, Trap trap = Trap::Default) {
    handler_ = std::move(h);
    trap_ = trap;
  }
  void setTrap(Trap trap) { trap_ = trap; }
  explicit operator bool() const { return static_cast<bool>(handler_); }

  // Raises the event; `owner` supplies the default trap. Returns false when the handler
  // ended on an error.
  template <class... A>
  bool fire(Form* owner, A&&... args) const {
    if (!handler_) return true;
    return runHandler(owner, trap_, [&] { handler_(std::forward<A>(args)...); });
  }

 private:
  Handler handler_;
  Trap trap_ = Trap::Default;
};

}  // namespace ui
