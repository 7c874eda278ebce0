// The error trap around event handlers. Most handlers of the suite trap run-time errors and end
// silently, keeping what they already drew or wrote. A handler without a trap of its own would
// end the program on the platform; here it shows the error and the suite keeps running, so
// that nothing the user made is lost.
#pragma once

#include <functional>

namespace ui {

class Form;

enum class Trap {
  Default,  // whatever the owning form says (silent unless the form says otherwise)
  Silent,   // a run-time error ends the handler without a word
  Report,   // no trap of its own: the error is shown in a message box
};

// Runs `body` as an event handler of `owner` (which may be null). Returns false when the
// handler ended on an error.
bool runHandler(Form* owner, Trap trap, const std::function<void()>& body);

// Errors that must pass every trap: a failed test expectation of the headless backend, or the
// process asked to end.
struct Unstoppable {
  virtual ~Unstoppable() = default;
};

}  // namespace ui
