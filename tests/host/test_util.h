// Shared helpers of the host tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "runtime/error.h"

// The platform error number an action raises, 0 when it raises none.
inline int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const runtime::Error& e) {
    return e.number();
  }
  return 0;
}
