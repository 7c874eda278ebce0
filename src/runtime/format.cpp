#include "runtime/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "runtime/decimal.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

namespace runtime {

namespace {

struct Token {
  enum Kind { Literal, Digit, Point, Exponent } kind;
  char ch = 0;            // '0' or '#' for Digit; 'E'/'e' for Exponent
  bool plusSign = false;  // Exponent: "E+" writes the sign always, "E-" only when negative
  std::string text;       // Literal
};

struct Pattern {
  std::vector<Token> integer;   // tokens before the point (literals included)
  std::vector<Token> fraction;  // tokens after the point up to the exponent
  std::vector<Token> exponent;  // the tokens after the exponent marker
  bool hasPoint = false;
  bool hasExponent = false;
  Token exponentMarker{Token::Exponent, 'E', true, {}};
  bool grouping = false;
  int scale = 0;  // commas right before the point: each divides by 1000
  bool percent = false;
};

bool isPlaceholder(char c) {
  return c == '0' || c == '#';
}

std::vector<std::string> splitSections(std::string_view pattern) {
  std::vector<std::string> sections(1);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '"') {
      std::size_t end = pattern.find('"', i + 1);
      if (end == std::string_view::npos) end = pattern.size();
      sections.back().append(pattern.substr(i, end - i + 1));
      i = end;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      sections.back().append(pattern.substr(i, 2));
      ++i;
    } else if (c == ';') {
      sections.emplace_back();
    } else {
      sections.back() += c;
    }
  }
  return sections;
}

Pattern parse(std::string_view s) {
  Pattern p;
  std::vector<Token>* part = &p.integer;
  auto literal = [&](std::string text) {
    if (!part->empty() && part->back().kind == Token::Literal)
      part->back().text += text;
    else
      part->push_back(Token{Token::Literal, 0, false, std::move(text)});
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      std::size_t end = s.find('"', i + 1);
      if (end == std::string_view::npos) end = s.size();
      literal(std::string(s.substr(i + 1, end - i - 1)));
      i = end;
    } else if (c == '\\') {
      if (i + 1 < s.size()) literal(std::string(1, s[++i]));
    } else if (isPlaceholder(c)) {
      part->push_back(Token{Token::Digit, c, false, {}});
    } else if (c == '.' && !p.hasPoint && !p.hasExponent) {
      p.hasPoint = true;
      part = &p.fraction;
    } else if (c == ',' && part == &p.integer) {
      // A comma followed by a placeholder groups thousands; one that ends the whole part scales.
      std::size_t j = i;
      while (j < s.size() && s[j] == ',') ++j;
      bool placeholderBefore = std::any_of(p.integer.begin(), p.integer.end(),
                                           [](const Token& t) { return t.kind == Token::Digit; });
      if (j < s.size() && isPlaceholder(s[j])) {
        if (placeholderBefore) p.grouping = true;
      } else if (placeholderBefore &&
                 (j == s.size() || s[j] == '.' || s[j] == 'E' || s[j] == 'e' || s[j] == ';')) {
        p.scale += static_cast<int>(j - i);
      } else {
        literal(std::string(s.substr(i, j - i)));
      }
      i = j - 1;
    } else if ((c == 'E' || c == 'e') && !p.hasExponent && i + 1 < s.size() &&
               (s[i + 1] == '+' || s[i + 1] == '-')) {
      p.hasExponent = true;
      p.exponentMarker = Token{Token::Exponent, c, s[i + 1] == '+', {}};
      ++i;
      part = &p.exponent;
    } else {
      if (c == '%') p.percent = true;
      literal(std::string(1, c));
    }
  }
  return p;
}

int countDigits(const std::vector<Token>& tokens) {
  return static_cast<int>(std::count_if(tokens.begin(), tokens.end(),
                                        [](const Token& t) { return t.kind == Token::Digit; }));
}

// Rounds the digit string at `cut` digits, halves away from zero. Returns true when a carry
// added a digit in front (so pointPos grows by one).
bool roundDigits(std::string& digits, int cut) {
  if (cut < 0) {
    digits.clear();
    return false;
  }
  if (cut >= static_cast<int>(digits.size())) return false;
  bool up = digits[cut] >= '5';
  digits.resize(cut);
  if (!up || !detail::addOneUnit(digits.data(), cut)) return false;
  digits.insert(digits.begin(), '1');
  return true;
}

// Digits [from, from + count) of a digit string that stands for 0.d1d2... shifted so that index
// 0 is the first digit; positions outside the string read as 0.
std::string digitRange(const std::string& digits, int from, int count) {
  std::string out;
  for (int i = from; i < from + count; ++i)
    out += (i >= 0 && i < static_cast<int>(digits.size())) ? digits[i] : '0';
  return out;
}

std::string groupThousands(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Formats |value| by one section; `isZero` reports whether every written digit is 0.
std::string formatSection(double value, int significant, const Pattern& p, bool& isZero) {
  int wholePlaces = countDigits(p.integer);
  int decimals = countDigits(p.fraction);
  detail::DecimalDigits d = detail::decimalDigits(value, significant);
  if (value != 0) {
    if (p.percent) d.pointPos += 2;
    d.pointPos -= 3 * p.scale;
  }
  int exponent = 0;
  if (p.hasExponent && value != 0) {
    exponent = d.pointPos - wholePlaces;
    d.pointPos = wholePlaces;
  }
  if (roundDigits(d.digits, d.pointPos + decimals)) {
    if (p.hasExponent) {
      ++exponent;
      d.digits.pop_back();
    } else {
      ++d.pointPos;
    }
  }
  std::string whole = d.pointPos > 0 ? digitRange(d.digits, 0, d.pointPos) : "";
  std::string fraction = digitRange(d.digits, d.pointPos, decimals);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  if (isZero) exponent = 0;

  // Whole part: every "0" from the leftmost one on is a digit that is always written.
  int minWhole = 0;
  for (std::size_t i = 0; i < p.integer.size(); ++i) {
    if (p.integer[i].kind == Token::Digit && p.integer[i].ch == '0') {
      minWhole = countDigits(std::vector<Token>(p.integer.begin() + i, p.integer.end()));
      break;
    }
  }
  if (static_cast<int>(whole.size()) < minWhole) whole.insert(0, minWhole - whole.size(), '0');

  std::string out;
  if (wholePlaces == 0) {
    for (const Token& t : p.integer) out += t.text;
    if (p.hasPoint || decimals > 0) out += whole;
  } else if (p.grouping) {
    bool placed = false;
    for (const Token& t : p.integer) {
      if (t.kind == Token::Literal) {
        out += t.text;
      } else if (!placed) {
        out += groupThousands(whole);
        placed = true;
      }
    }
  } else {
    // Digits fill the placeholders from the right; the leftmost one takes any extra digits.
    std::vector<std::string> slots(wholePlaces);
    int w = static_cast<int>(whole.size());
    for (int k = 0; k < wholePlaces; ++k) {
      int slot = wholePlaces - 1 - k;
      if (slot == 0) {
        slots[slot] = whole.substr(0, std::max(0, w - k));
      } else if (k < w) {
        slots[slot] = whole.substr(w - 1 - k, 1);
      }
    }
    int slot = 0;
    for (const Token& t : p.integer) out += t.kind == Token::Literal ? t.text : slots[slot++];
  }

  if (p.hasPoint) out += '.';
  int shown = decimals;
  {
    std::vector<char> kinds;
    for (const Token& t : p.fraction)
      if (t.kind == Token::Digit) kinds.push_back(t.ch);
    while (shown > 0 && kinds[shown - 1] == '#' && fraction[shown - 1] == '0') --shown;
  }
  int index = 0;
  for (const Token& t : p.fraction) {
    if (t.kind == Token::Literal) {
      out += t.text;
    } else {
      if (index < shown) out += fraction[index];
      ++index;
    }
  }

  if (p.hasExponent) {
    out += p.exponentMarker.ch;
    if (exponent < 0)
      out += '-';
    else if (p.exponentMarker.plusSign)
      out += '+';
    std::string e = std::to_string(std::abs(exponent));
    int minExp = 0;
    for (const Token& t : p.exponent)
      if (t.kind == Token::Digit && t.ch == '0') ++minExp;
    if (static_cast<int>(e.size()) < minExp) e.insert(0, minExp - e.size(), '0');
    bool written = false;
    for (const Token& t : p.exponent) {
      if (t.kind == Token::Literal) {
        out += t.text;
      } else if (!written) {
        out += e;
        written = true;
      }
    }
    if (!written) out += e;
  }
  return out;
}

// A pattern of digit placeholders alone, with at most one point and only "0" after it ("#",
// "#.00", "0.000"): the fixed-width numbers of every report. Such a pattern is written straight
// from the digits, with the same rounding as the general road, and without parsing it each time.
struct PlainPattern {
  int wholePlaces = 0;
  int alwaysWhole = 0;  // the placeholders from the leftmost "0" before the point on
  bool hasPoint = false;
  int decimals = 0;
};

bool plainPattern(std::string_view s, PlainPattern& p) {
  if (s.empty() || s.size() > 40) return false;
  std::size_t i = 0;
  for (; i < s.size() && (s[i] == '#' || s[i] == '0'); ++i) {
    ++p.wholePlaces;
    if (s[i] == '0' && p.alwaysWhole == 0) p.alwaysWhole = -1;  // counted below
  }
  if (p.alwaysWhole < 0) p.alwaysWhole = p.wholePlaces - static_cast<int>(s.find('0'));
  if (i < s.size() && s[i] == '.') {
    p.hasPoint = true;
    for (++i; i < s.size() && s[i] == '0'; ++i) ++p.decimals;
  }
  return i == s.size();
}

// |value| by a plain pattern, added to `out`; true when every written digit is 0.
bool appendPlain(std::string& out, double value, int significant, const PlainPattern& p) {
  detail::DigitBuffer d;
  detail::decimalDigits(value, significant, d);
  // Round the digits at the pattern's last decimal, halves away from zero.
  const int cut = d.pointPos + p.decimals;
  if (cut < 0) {
    d.count = 0;
  } else if (cut < d.count) {
    const bool up = d.digits[cut] >= '5';
    d.count = cut;
    if (up && detail::addOneUnit(d.digits, cut)) {
      for (int k = d.count; k > 0; --k) d.digits[k] = d.digits[k - 1];
      d.digits[0] = '1';
      ++d.count;
      ++d.pointPos;
    }
  }
  auto digitAt = [&d](int i) { return i >= 0 && i < d.count ? d.digits[i] : '0'; };
  int first = 0;  // the first whole digit that is not a leading zero
  while (first < d.pointPos && digitAt(first) == '0') ++first;
  const int wholeDigits = d.pointPos > first ? d.pointPos - first : 0;
  bool zero = wholeDigits == 0;
  for (int i = 0; i < p.decimals && zero; ++i) zero = digitAt(d.pointPos + i) == '0';
  for (int i = wholeDigits; i < p.alwaysWhole; ++i) out += '0';
  for (int i = first; i < d.pointPos; ++i) out += digitAt(i);
  if (p.hasPoint) out += '.';
  for (int i = 0; i < p.decimals; ++i) out += digitAt(d.pointPos + i);
  return zero;
}

// The text of a finite value by a plain pattern, right-aligned in `width` (0: as it is).
std::string formatPlain(double value, int significant, const PlainPattern& p, int width) {
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(width, 24)));
  text += '-';
  const bool zero = appendPlain(text, std::fabs(value), significant, p);
  if (!(value < 0) || zero) text.erase(0, 1);
  const int blanks = width - static_cast<int>(text.size());
  if (blanks > 0) text.insert(0, static_cast<std::size_t>(blanks), ' ');
  return text;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string formatNumber(double value, int significant, std::string_view pattern) {
  if (!std::isfinite(value) || pattern.empty() || equalsNoCase(pattern, "General Number"))
    return detail::generalText(value, significant, false, true);
  if (PlainPattern plain; plainPattern(pattern, plain))
    return formatPlain(value, significant, plain, 0);
  if (equalsNoCase(pattern, "Fixed")) pattern = "0.00";
  if (equalsNoCase(pattern, "Standard")) pattern = "#,##0.00";
  if (equalsNoCase(pattern, "Percent")) pattern = "0.00%";
  if (equalsNoCase(pattern, "Scientific")) pattern = "0.00E+00";
  if (equalsNoCase(pattern, "Yes/No")) return value != 0 ? "Yes" : "No";
  if (equalsNoCase(pattern, "True/False")) return value != 0 ? "True" : "False";
  if (equalsNoCase(pattern, "On/Off")) return value != 0 ? "On" : "Off";

  std::vector<std::string> sections = splitSections(pattern);
  std::string section = sections[0];
  bool writeSign = value < 0;
  if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    writeSign = false;
  } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  }
  bool isZero = false;
  std::string text = formatSection(std::fabs(value), significant, parse(section), isZero);
  return writeSign && !isZero ? "-" + text : text;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  return formatNumber(value, 15, pattern);
}

std::string Format(float value, std::string_view pattern) {
  return formatNumber(value, 7, pattern);
}

std::string Format(std::string_view text, std::string_view pattern) {
  if (pattern.empty() || !IsNumeric(text)) return std::string(text);
  return Format(CDbl(text), pattern);
}

std::string FormatRight(double value, std::string_view pattern, int width) {
  if (PlainPattern plain; std::isfinite(value) && plainPattern(pattern, plain))
    return formatPlain(value, 15, plain, width);
  std::string text = Format(value, pattern);
  const int n = width - static_cast<int>(text.size());
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') + text : text;
}

}  // namespace runtime
