#include "host/names.h"

#include <vector>

namespace host {

std::string programToDisk(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (char ch : latin1) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

namespace {
// Length of the UTF-8 sequence at text[i] and its code point; 0 when it is not valid UTF-8.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > text.size()) return 0;
  cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}
}  // namespace

std::string diskToProgram(std::string_view diskName) {
  std::string out;
  out.reserve(diskName.size());
  for (std::size_t i = 0; i < diskName.size();) {
    char32_t cp = 0;
    std::size_t len = decodeUtf8(diskName, i, cp);
    if (len == 0) return std::string(diskName);  // not UTF-8: a legacy name, taken as Latin-1
    out += cp <= 0xFF ? static_cast<char>(cp) : '?';
    i += len;
  }
  return out;
}

char upperLatin1(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
    return static_cast<char>(c - 0x20);
  return ch;
}

static char lowerChar(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    return static_cast<char>(c + 0x20);
  return ch;
}

std::string upperLatin1(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperLatin1(c);
  return out;
}

std::string lowerLatin1(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerChar(c);
  return out;
}

bool namesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperLatin1(a[i]) != upperLatin1(b[i])) return false;
  return true;
}

bool nameLess(std::string_view a, std::string_view b) {
  std::string ua = upperLatin1(a), ub = upperLatin1(b);
  auto cmp = [](const std::string& x, const std::string& y) {
    return std::string_view(x).compare(std::string_view(y));
  };
  int c = cmp(ua, ub);
  if (c != 0) return c < 0;
  return a < b;
}

bool hasWildcards(std::string_view name) {
  return name.find_first_of("*?") != name.npos;
}

namespace {
// The file system's own wildcard forms, after the rewrite a directory search applies.
enum : char { kDosStar = '<', kDosQm = '>', kDosDot = '"' };

std::string dosPattern(std::string_view pattern) {
  if (pattern == "*.*") return "*";
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c == '?')
      out += kDosQm;
    else if (c == '*' && next == '.')
      out += kDosStar;
    else if (c == '.' && (next == '?' || next == '*' || next == '\0'))
      out += kDosDot;
    else
      out += upperLatin1(c);
  }
  return out;
}

class Matcher {
 public:
  Matcher(std::string name, std::string pattern)
      : n_(std::move(name)),
        p_(std::move(pattern)),
        memo_((n_.size() + 1) * (p_.size() + 1), -1),
        lastDot_(n_.rfind('.')) {}

  bool match(std::size_t i, std::size_t j) {
    signed char& m = memo_[i * (n_.size() + 1) + j];
    if (m < 0) m = compute(i, j) ? 1 : 0;
    return m == 1;
  }

 private:
  bool compute(std::size_t i, std::size_t j) {
    if (i == p_.size()) return j == n_.size();
    bool atEnd = j == n_.size();
    switch (p_[i]) {
      case '*':
        for (std::size_t k = j; k <= n_.size(); ++k)
          if (match(i + 1, k)) return true;
        return false;
      case kDosStar: {
        // Any run of characters that stops short of the name's last point.
        std::size_t limit = (lastDot_ != n_.npos && lastDot_ >= j) ? lastDot_ : n_.size();
        for (std::size_t k = j; k <= limit; ++k)
          if (match(i + 1, k)) return true;
        return false;
      }
      case kDosQm:
        if (atEnd || n_[j] == '.') return match(i + 1, j);
        return match(i + 1, j + 1);
      case kDosDot:
        if (atEnd) return match(i + 1, j);
        return n_[j] == '.' && match(i + 1, j + 1);
      default:
        return !atEnd && n_[j] == p_[i] && match(i + 1, j + 1);
    }
  }

  std::string n_, p_;
  std::vector<signed char> memo_;
  std::size_t lastDot_;
};
}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  return Matcher(upperLatin1(name), dosPattern(pattern)).match(0, 0);
}

}  // namespace host
