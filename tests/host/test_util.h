// Shared helpers of the host tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "runtime/error.h"
#include "support/error_of.h"
