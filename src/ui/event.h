// Events of forms and controls. A form's handler is a plain function bound to the event; the
// event runs it under the error trap of its form (see trap.h).
#pragma once

#include <functional>
#include <utility>
#include <vector>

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
  // A further listener besides the one handler: an object that follows a control's events
  // (an undo history). Listeners run first, in the order they were added, under the same trap.
  void listen(Handler h) { listeners_.push_back(std::move(h)); }

  // Raises the event; `owner` supplies the default trap. Returns false when the handler
  // ended on an error.
  template <class... A>
  bool fire(Form* owner, A&&... args) const {
    if (!handler_ && listeners_.empty()) return true;
    return runHandler(owner, trap_, [&] {
      for (const Handler& l : listeners_) l(args...);
      if (handler_) handler_(std::forward<A>(args)...);
    });
  }

 private:
  Handler handler_;
  std::vector<Handler> listeners_;
  Trap trap_ = Trap::Default;
};

}  // namespace ui
