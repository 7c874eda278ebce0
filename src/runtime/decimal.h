// Decimal digits of a double, shared by the number-to-text conversions of this library.
#pragma once

#include <string>

namespace runtime::detail {

// |value| correctly rounded to `significant` decimal digits: value = 0.d1d2d3... x 10^pointPos,
// so pointPos is the number of digits before the decimal point (negative for small values).
// Trailing zeros are kept. Zero gives no digits; value must be finite.
struct DecimalDigits {
  std::string digits;
  int pointPos = 0;
};
DecimalDigits decimalDigits(double value, int significant);

// The same digits in a fixed buffer, for the conversions that run once per number written:
// reports and data files write hundreds of thousands of numbers, and a heap string each is most
// of their cost. `significant` is at most kMostSignificant.
struct DigitBuffer {
  static constexpr int kMostSignificant = 17;
  char digits[kMostSignificant + 2];  // one more for a carry that adds a digit in front
  int count = 0;
  int pointPos = 0;
};
void decimalDigits(double value, int significant, DigitBuffer& out);

// Adds one unit in the last place of the `count` decimal digits at `digits`, carrying to the
// left. True when the carry ran out of the front (every digit was 9 and is now 0): the caller
// puts the new leading 1 where its form of the digits needs it.
bool addOneUnit(char* digits, int count);

// The general text form: up to `significant` digits, no trailing zeros, exponent form below
// 1E-4 and from 10^significant up. Raises Overflow for a value that is not finite.
std::string generalText(double value, int significant, bool leadingBlank, bool leadingZero);
// The same text added to the end of `out`.
void appendGeneralText(std::string& out, double value, int significant, bool leadingBlank,
                       bool leadingZero);

}  // namespace runtime::detail
