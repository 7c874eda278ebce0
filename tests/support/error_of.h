// The platform error number an action raises, 0 when it raises none.
#pragma once

#include <functional>

#include "runtime/error.h"

inline int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const runtime::Error& e) {
    return e.number();
  }
  return 0;
}
