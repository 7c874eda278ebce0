#include "runtime/numbers.h"

#include "runtime/not_finite.h"

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include "runtime/decimal.h"
#include "runtime/error.h"

namespace runtime {

namespace detail {

void decimalDigits(double value, int significant, DigitBuffer& out) {
  out.count = 0;
  out.pointPos = 0;
  if (value == 0) return;
  const double magnitude = std::fabs(value);
  char buf[48];
  auto take = [&out, &buf](std::to_chars_result r) {  // d.ddddde+XX
    out.count = 0;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
      if (*p != '.') out.digits[out.count++] = *p;
    int exponent = 0;
    ++p;  // the 'e'
    if (p < r.ptr && *p == '+') ++p;
    std::from_chars(p, r.ptr, exponent);
    out.pointPos = exponent + 1;
  };
  auto pad = [&out, significant] {
    while (out.count < significant) out.digits[out.count++] = '0';
  };
  // The shortest text that reads back as the value (at most 17 digits) is far cheaper to find
  // than a correctly rounded one. A normal double lies within half a unit of its last binary
  // place of that text: 2^-53 of the value, under 11.1 units of the text's 17th digit.
  if (significant <= 15 && magnitude >= std::numeric_limits<double>::min()) {
    take(std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific));
    // No more digits than asked for: half a unit of a 15th digit is 50 units of a 17th at the
    // least, so the text is the value correctly rounded.
    if (out.count <= significant) return pad();
    // Digits 16 and 17 at least 12 units of a 17th digit away from a half: the value is on the
    // same side of that half as its text, so rounding the text rounds the value.
    if (significant == 15) {
      const int tail = (out.digits[15] - '0') * 10 + (out.count > 16 ? out.digits[16] - '0' : 0);
      if (tail <= 38 || tail >= 62) {
        out.count = 15;
        if (tail >= 62 && addOneUnit(out.digits, 15)) {
          out.digits[0] = '1';  // 9.99...9 became 10.00...0: the count stays 15
          ++out.pointPos;
        }
        return;
      }
    }
  }
  take(std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                     significant - 1));
  pad();
}

bool addOneUnit(char* digits, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

DecimalDigits decimalDigits(double value, int significant) {
  DigitBuffer b;
  decimalDigits(value, significant, b);
  return {std::string(b.digits, static_cast<std::size_t>(b.count)), b.pointPos};
}

void appendGeneralText(std::string& out, double value, int significant, bool leadingBlank,
                       bool leadingZero) {
  // No text of a number that is not finite ever reaches a box, a label or a file: a calculation
  // that overflowed stops here as the arithmetic would have stopped it, with Overflow.
  if (!std::isfinite(value)) raise(errOverflow, kNotFiniteDescription);
  // Sign, up to 17 digits, a point, up to three zeros after it or a four-character exponent.
  char text[48];
  char* p = text;
  if (value < 0)
    *p++ = '-';
  else if (leadingBlank)
    *p++ = ' ';
  if (value == 0) {
    *p++ = '0';
    out.append(text, p);
    return;
  }
  DigitBuffer d;
  decimalDigits(value, significant, d);
  int n = d.count;
  while (n > 1 && d.digits[n - 1] == '0') --n;
  auto copy = [&p](const char* from, int count) {
    for (int i = 0; i < count; ++i) *p++ = from[i];
  };
  const int exponent = d.pointPos - 1;
  if (exponent >= significant || exponent < -4) {
    *p++ = d.digits[0];
    if (n > 1) {
      *p++ = '.';
      copy(d.digits + 1, n - 1);
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);
    if (e < 10) *p++ = '0';
    p = std::to_chars(p, text + sizeof text, e).ptr;
  } else if (d.pointPos <= 0) {
    if (leadingZero) *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < -d.pointPos; ++i) *p++ = '0';
    copy(d.digits, n);
  } else if (n <= d.pointPos) {
    copy(d.digits, n);
    for (int i = n; i < d.pointPos; ++i) *p++ = '0';
  } else {
    copy(d.digits, d.pointPos);
    *p++ = '.';
    copy(d.digits + d.pointPos, n - d.pointPos);
  }
  out.append(text, p);
}

std::string generalText(double value, int significant, bool leadingBlank, bool leadingZero) {
  std::string out;
  appendGeneralText(out, value, significant, leadingBlank, leadingZero);
  return out;
}

}  // namespace detail

namespace {

// Nearest whole number with halves to the even neighbour, independent of the FPU rounding mode.
double roundHalfEven(double v) {
  double r = std::round(v);  // halves away from zero
  if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0) r -= std::copysign(1.0, v);
  return r;
}

template <class T>
T roundTo(double value) {
  if (!std::isfinite(value)) raise(errOverflow);
  double r = roundHalfEven(value);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max()))
    raise(errOverflow);
  return static_cast<T>(r);
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&H..." / "&O..." / "&..." starting at text[0] == '&'. Reads digits while they fit the radix;
// `used` receives the characters consumed (0 when no digit follows). Values up to 16 bits are
// taken as Integer and up to 32 bits as Long, so "&HFFFF" is -1 as in the platform.
double radixNumber(std::string_view text, std::size_t& used) {
  std::size_t i = 1;
  int radix = 8;
  if (i < text.size() && (text[i] == 'H' || text[i] == 'h')) {
    radix = 16;
    ++i;
  } else if (i < text.size() && (text[i] == 'O' || text[i] == 'o')) {
    ++i;
  }
  std::uint64_t value = 0;
  std::size_t start = i;
  for (; i < text.size(); ++i) {
    int v = hexValue(text[i]);
    if (v < 0 || v >= radix) break;
    value = value * radix + v;
    if (value > 0xFFFFFFFFull) raise(errOverflow);
  }
  used = i == start ? 0 : i;
  if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// A decimal number made of its parts; raises 6 when it is beyond a Double, gives 0 below the
// smallest one.
double composeNumber(bool negative, std::string_view whole, std::string_view fraction,
                     long exponent) {
  std::string text;
  text.reserve(whole.size() + fraction.size() + 16);
  text.append(whole).append(".").append(fraction);
  if (text == ".") return 0;
  text += 'e';
  text += std::to_string(exponent);
  double value = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the position of the first significant digit.
    std::size_t lead = whole.find_first_not_of('0');
    long magnitude;
    if (lead != std::string_view::npos) {
      magnitude = static_cast<long>(whole.size() - lead);
    } else {
      std::size_t f = fraction.find_first_not_of('0');
      if (f == std::string_view::npos) return 0;
      magnitude = -static_cast<long>(f);
    }
    if (magnitude + exponent > 0) raise(errOverflow);
    return 0;
  }
  if (value == 0) return 0;  // no negative zero
  return negative ? -value : value;
}

long readExponentDigits(std::string_view text, std::size_t& i) {
  long e = 0;
  while (i < text.size() && isDigit(text[i])) {
    if (e < 100000) e = e * 10 + (text[i] - '0');
    ++i;
  }
  return e;
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::uint32_t rndState = 0x50000;

std::uint32_t nextRnd() {
  rndState = (rndState * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return rndState;
}

}  // namespace

Integer CInt(double value) {
  return roundTo<Integer>(value);
}
Long CLng(double value) {
  return roundTo<Long>(value);
}
Byte CByte(double value) {
  return roundTo<Byte>(value);
}

Single CSng(double value) {
  if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max()) raise(errOverflow);
  return static_cast<Single>(value);
}

double CDbl(std::string_view text) {
  std::string_view s = trimBlanks(text);
  if (s.empty()) raise(errTypeMismatch);
  if (s[0] == '&') {
    std::size_t used = 0;
    double v = radixNumber(s, used);
    if (used == 0 || used != s.size()) raise(errTypeMismatch);
    return v;
  }
  std::size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  std::string whole;
  while (i < s.size() && (isDigit(s[i]) || (s[i] == ',' && !whole.empty()))) {
    if (s[i] != ',') whole += s[i];
    ++i;
  }
  std::string_view fraction;
  if (i < s.size() && s[i] == '.') {
    std::size_t start = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    fraction = s.substr(start, i - start);
  }
  if (whole.empty() && fraction.empty()) raise(errTypeMismatch);
  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    bool negExp = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
    if (i >= s.size() || !isDigit(s[i])) raise(errTypeMismatch);
    exponent = readExponentDigits(s, i);
    if (negExp) exponent = -exponent;
  }
  if (i != s.size()) raise(errTypeMismatch);
  return composeNumber(negative, whole, fraction, exponent);
}

Integer CInt(std::string_view text) {
  return CInt(CDbl(text));
}
Long CLng(std::string_view text) {
  return CLng(CDbl(text));
}

bool IsNumeric(std::string_view text) {
  try {
    CDbl(text);
    return true;
  } catch (const Error& e) {
    return e.number() == errOverflow;
  }
}

namespace {

// A plain decimal as the suite's own files hold it ("-12.5", ".003125", "1.5E-05"): a sign
// only in front, no blanks, an exponent of at most four digits. Read straight from the text it
// gives the very number the general reading below composes, without copying the text twice.
bool readPlainDecimal(std::string_view s, double& value) {
  std::size_t i = 0, n = s.size();
  if (i < n && s[i] == '-') ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    if (isDigit(s[i])) {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < n) {
    if (s[i] != 'E' && s[i] != 'e') return false;
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t first = i;
    while (i < n && isDigit(s[i])) ++i;
    if (i == first || i - first > 4 || i != n) return false;
  }
  const auto r = std::from_chars(s.data(), s.data() + n, value);
  if (r.ec != std::errc() || r.ptr != s.data() + n) return false;
  if (value == 0) value = 0;  // no negative zero
  return true;
}

}  // namespace

double Val(std::string_view text) {
  if (double v; readPlainDecimal(text, v)) return v;
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  if (s.empty()) return 0;
  if (s[0] == '&') {
    std::size_t used = 0;
    double v = radixNumber(s, used);
    return used == 0 ? 0 : v;
  }
  std::size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  std::size_t start = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  std::string_view whole(s.data() + start, i - start);
  std::string_view fraction;
  if (i < s.size() && s[i] == '.') {
    start = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    fraction = std::string_view(s.data() + start, i - start);
  }
  if (whole.empty() && fraction.empty()) return 0;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    bool negExp = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
    exponent = readExponentDigits(s, i);
    if (negExp) exponent = -exponent;
  }
  return composeNumber(negative, whole, fraction, exponent);
}

double Fix(double value) {
  return std::trunc(value);
}
double Int(double value) {
  return std::floor(value);
}

double divide(double a, double b) {
  if (b == 0) raise(a == 0 || std::isnan(a) ? errOverflow : errDivisionByZero);
  return checked(a / b);
}

Long intDivide(double a, double b) {
  Long x = CLng(a), y = CLng(b);
  if (y == 0) raise(errDivisionByZero);
  if (x == std::numeric_limits<Long>::min() && y == -1) raise(errOverflow);
  return x / y;
}

Long Mod(double a, double b) {
  Long x = CLng(a), y = CLng(b);
  if (y == 0) raise(errDivisionByZero);
  if (y == -1) return 0;
  return x % y;
}

double Sqr(double value) {
  if (value < 0 || std::isnan(value)) raise(errInvalidCall);
  return std::sqrt(value);
}

double Log(double value) {
  if (!(value > 0)) raise(errInvalidCall);
  return std::log(value);
}

double Exp(double value) {
  return checked(std::exp(value));
}

Integer Sgn(double value) {
  return value > 0 ? 1 : (value < 0 ? -1 : 0);
}
double Abs(double value) {
  return std::fabs(value);
}
double Atn(double value) {
  return std::atan(value);
}
double Sin(double value) {
  return std::sin(value);
}
double Cos(double value) {
  return std::cos(value);
}
double Tan(double value) {
  return std::tan(value);
}

double checked(double value) {
  if (!std::isfinite(value)) raise(errOverflow);
  return value;
}

Single Rnd() {
  return static_cast<Single>(nextRnd()) / 16777216.0f;
}

Single Rnd(double n) {
  if (n == 0) return static_cast<Single>(rndState) / 16777216.0f;
  if (n < 0) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(static_cast<float>(n));
    rndState = (bits + (bits >> 24)) & 0xFFFFFFu;
  }
  return Rnd();
}

void Randomize() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  Randomize(local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ms.count() / 1000.0);
}

void Randomize(double seed) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
  std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
  std::uint32_t mixed = ((high & 0xFFFFu) ^ (high >> 16)) << 8;
  rndState = (rndState & 0xFFu) | (mixed & 0xFFFF00u);
}

std::string Str(double value) {
  return detail::generalText(value, 15, true, false);
}
std::string Str(Single value) {
  return detail::generalText(value, 7, true, false);
}
std::string CStr(double value) {
  return detail::generalText(value, 15, false, true);
}
std::string CStr(Single value) {
  return detail::generalText(value, 7, false, true);
}
std::string CStr(bool value) {
  return value ? "True" : "False";
}
void appendWriteNumberText(std::string& out, double value) {
  detail::appendGeneralText(out, value, 15, false, false);
}
void appendWriteNumberText(std::string& out, Single value) {
  detail::appendGeneralText(out, value, 7, false, false);
}
std::string writeNumberText(double value) {
  std::string out;
  appendWriteNumberText(out, value);
  return out;
}
std::string writeNumberText(Single value) {
  std::string out;
  appendWriteNumberText(out, value);
  return out;
}

}  // namespace runtime
