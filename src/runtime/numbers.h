// Numbers as the platform language has them: its whole-number types and conversions, the
// arithmetic that raises run-time errors instead of yielding infinities, reading a number from
// text (Val, CDbl) and writing one as text (Str, CStr). Format lives in format.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/format.h"

namespace runtime {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;

// Whole-number conversions round halves to the even neighbour (2.5 -> 2, 3.5 -> 4) and raise
// 6 (Overflow) outside the type's range and on NaN or infinity.
Integer CInt(double value);
Long CLng(double value);
Byte CByte(double value);
// Raises 6 when the value is outside the range of a Single.
Single CSng(double value);

// Strict conversions of a whole text (an input-box answer): blanks around the number are allowed,
// anything else that is not part of the number raises 13, and so does an empty text. Thousands
// separators (",") inside the whole part are skipped, "&H1F" and "&O17" are read as hex and octal.
// A number too large for a Double raises 6.
double CDbl(std::string_view text);
Integer CInt(std::string_view text);
Long CLng(std::string_view text);
// True when CDbl would accept the text.
bool IsNumeric(std::string_view text);

// The leading number of a text; never raises 13. Blanks, tabs and line feeds are dropped wherever
// they stand ("7 5" reads 75), a point is the decimal mark, reading stops at the first character
// that cannot continue the number ("3,5" reads 3), an exponent may be written with E or D, "&H"
// and "&O" start hex and octal numbers, and a text without a leading number reads 0.
// A number beyond the range of a Double ("1E400") raises 6 as the platform does: letting an
// infinity into a calculation would only move the failure somewhere less obvious.
double Val(std::string_view text);

double Fix(double value);  // towards zero
double Int(double value);  // towards minus infinity

// a / b: raises 11 when b is 0 and a is not, 6 for 0 / 0 and for a quotient beyond a Double.
double divide(double a, double b);
// a \ b and a Mod b: both operands are first rounded to Long (halves to even); a zero divisor
// raises 11. The remainder takes the sign of a.
Long intDivide(double a, double b);
Long Mod(double a, double b);

double Sqr(double value);  // 5 when negative
double Log(double value);  // 5 when not positive
double Exp(double value);  // 6 when the result is beyond a Double
Integer Sgn(double value);
double Abs(double value);
double Atn(double value);
double Sin(double value);
double Cos(double value);
double Tan(double value);
// Raises 6 when a computed value is not finite, the way the platform's arithmetic does.
double checked(double value);

// The platform's random generator: a 24-bit linear congruential sequence starting from the same
// seed in every process, so an unseeded run always draws the same numbers.
Single Rnd();
// Rnd(n): n > 0 the next number, n = 0 the last number again, n < 0 a number fixed by n that also
// restarts the sequence from it.
Single Rnd(double n);
// Seeds from the seconds since midnight.
void Randomize();
// Changes the sequence by the seed; the low byte of the current state stays.
void Randomize(double seed);

// Number to text with up to 15 significant digits (7 for a Single), trailing zeros dropped and the
// exponent form ("1E+15", "1.5E-05") below 0.0001 and from 1E+15 up (1E+07 for a Single).
// Str: a leading blank for a value that is not negative and no zero before the point (" .5",
// "-.5", " 0"). CStr: no blank and a zero before the point ("0.5", "-0.5", "0"): the general
// text of a number shown in a box.
std::string Str(double value);
std::string Str(Single value);
std::string CStr(double value);
std::string CStr(Single value);
std::string CStr(bool value);  // "True" / "False"

template <std::integral T>
requires(!std::same_as<T, bool>) std::string Str(T value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}
template <std::integral T>
requires(!std::same_as<T, bool>) std::string CStr(T value) {
  return std::to_string(value);
}

// The text of a stored number shown in a box: the same as CStr.
inline std::string numberText(double value) {
  return CStr(value);
}
inline std::string numberText(Single value) {
  return CStr(value);
}
template <std::integral T>
requires(!std::same_as<T, bool>) std::string numberText(T value) {
  return std::to_string(value);
}

// The text Write # gives a number: like Str but with no leading blank (".5", "-.5", "1E+20").
std::string writeNumberText(double value);
std::string writeNumberText(Single value);
// The same text added to the end of `out` (a record line of many numbers).
void appendWriteNumberText(std::string& out, double value);
void appendWriteNumberText(std::string& out, Single value);

}  // namespace runtime
