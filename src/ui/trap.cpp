#include "ui/trap.h"

#include <exception>
#include <string>

#include "runtime/error.h"
#include "ui/application.h"
#include "ui/form.h"

namespace ui {

bool runHandler(Form* owner, Trap trap, const std::function<void()>& body) {
  if (trap == Trap::Default) trap = owner ? owner->defaultTrap() : Trap::Silent;
  try {
    body();
    return true;
  } catch (const Unstoppable&) {
    throw;
  } catch (const runtime::Error& e) {
    if (trap == Trap::Silent) {
      app().note("error " + std::to_string(e.number()) + " ended a handler" +
                 (owner ? " of " + owner->name() : std::string()));
      return false;
    }
    app().reportUntrapped("Run-time error '" + std::to_string(e.number()) + "':\n\n" +
                          e.description());
    return false;
  } catch (const std::exception& e) {
    // Not an error of the program's own kind: always shown, never swallowed.
    app().reportUntrapped(std::string("Run-time error:\n\n") + e.what());
    return false;
  }
}

}  // namespace ui
