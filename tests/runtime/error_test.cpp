#include "runtime/error.h"

#include <gtest/gtest.h>

TEST(RuntimeError, CarriesNumberAndPlatformText) {
  try {
    runtime::raise(runtime::errSubscript);
    FAIL();
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 9);
    EXPECT_EQ(e.description(), "Subscript out of range");
  }
}
