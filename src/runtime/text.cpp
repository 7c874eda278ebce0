#include "runtime/text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/error.h"

namespace runtime {

namespace {

unsigned char upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0x9A:
      return 0x8A;  // s caron
    case 0x9C:
      return 0x8C;  // oe
    case 0x9E:
      return 0x8E;  // z caron
    case 0xFF:
      return 0x9F;  // y diaeresis
    default:
      return c;
  }
}

unsigned char lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

std::size_t findFrom(std::string_view s, std::string_view find, std::size_t from, Compare compare) {
  if (compare == Compare::Binary) return s.find(find, from);
  if (find.size() > s.size()) return std::string_view::npos;
  for (std::size_t i = from; i + find.size() <= s.size(); ++i) {
    bool match = true;
    for (std::size_t k = 0; k < find.size() && match; ++k)
      match =
          upper(static_cast<unsigned char>(s[i + k])) == upper(static_cast<unsigned char>(find[k]));
    if (match) return i;
  }
  return std::string_view::npos;
}

// Code points of 0x80..0x9F in the Windows code page; the five unassigned bytes keep their C1
// control code point so that they survive a round trip.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char codePageByte(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

Long Len(std::string_view s) {
  return static_cast<Long>(s.size());
}

std::string Mid(std::string_view s, Long start) {
  if (start < 1) raise(errInvalidCall);
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(start - 1));
}

std::string Mid(std::string_view s, Long start, Long length) {
  if (start < 1 || length < 0) raise(errInvalidCall);
  if (static_cast<std::size_t>(start) > s.size()) return {};
  return std::string(s.substr(start - 1, static_cast<std::size_t>(length)));
}

std::string Left(std::string_view s, Long length) {
  if (length < 0) raise(errInvalidCall);
  return std::string(s.substr(0, static_cast<std::size_t>(length)));
}

std::string Right(std::string_view s, Long length) {
  if (length < 0) raise(errInvalidCall);
  std::size_t n = std::min(s.size(), static_cast<std::size_t>(length));
  return std::string(s.substr(s.size() - n));
}

Long InStr(std::string_view s, std::string_view find) {
  return InStr(1, s, find);
}

Long InStr(Long start, std::string_view s, std::string_view find, Compare compare) {
  if (start < 1) raise(errInvalidCall);
  if (static_cast<std::size_t>(start) > s.size()) return 0;
  if (find.empty()) return start;
  std::size_t at = findFrom(s, find, static_cast<std::size_t>(start - 1), compare);
  return at == std::string_view::npos ? 0 : static_cast<Long>(at + 1);
}

Long InStrRev(std::string_view s, std::string_view find, Long start, Compare compare) {
  if (start == 0 || start < -1) raise(errInvalidCall);
  Long end = start == -1 ? Len(s) : start;
  if (end > Len(s)) return 0;
  if (find.empty()) return end;
  Long last = 0;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = findFrom(s, find, from, compare);
    if (at == std::string_view::npos || static_cast<Long>(at + find.size()) > end) break;
    last = static_cast<Long>(at + 1);
    from = at + 1;
  }
  return last;
}

std::string LTrim(std::string_view s) {
  std::size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
  std::size_t i = s.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

std::string Trim(std::string_view s) {
  return LTrim(RTrim(s));
}

std::string UCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(upper(static_cast<unsigned char>(c)));
  return out;
}

std::string LCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(lower(static_cast<unsigned char>(c)));
  return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view replacement,
                    Long start, Long count, Compare compare) {
  if (start < 1 || count < -1) raise(errInvalidCall);
  if (static_cast<std::size_t>(start) > s.size()) return {};
  std::string_view rest = s.substr(start - 1);
  if (find.empty() || count == 0) return std::string(rest);
  std::string out;
  std::size_t from = 0;
  for (Long done = 0; count == -1 || done < count; ++done) {
    std::size_t at = findFrom(rest, find, from, compare);
    if (at == std::string_view::npos) break;
    out.append(rest.substr(from, at - from)).append(replacement);
    from = at + find.size();
  }
  out.append(rest.substr(from));
  return out;
}

std::size_t lineEndLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  std::size_t end = at;
  while (end < text.size() && text[end] == '\r') ++end;
  // CRs before an LF end one line; a CR that no LF follows ends a line by itself.
  return end < text.size() && text[end] == '\n' ? end - at + 1 : 1;
}

std::vector<std::string> textLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = lineEndLength(text, i);
    if (end == 0) {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    i += end;
    start = i;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> SplitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = line.find(separator, start);
    fields.emplace_back(line.substr(start, at == std::string_view::npos ? line.npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

DynArray<std::string> Split(std::string_view s, std::string_view delimiter, Long limit,
                            Compare compare) {
  if (limit < -1) raise(errInvalidCall);
  DynArray<std::string> out;
  if (s.empty() || limit == 0) {
    out.redim(0, -1);
    return out;
  }
  std::vector<std::string> pieces;
  std::size_t from = 0;
  if (!delimiter.empty()) {
    while (limit == -1 || static_cast<Long>(pieces.size()) < limit - 1) {
      std::size_t at = findFrom(s, delimiter, from, compare);
      if (at == std::string_view::npos) break;
      pieces.emplace_back(s.substr(from, at - from));
      from = at + delimiter.size();
    }
  }
  pieces.emplace_back(s.substr(from));
  out.redim(0, static_cast<long>(pieces.size()) - 1);
  for (std::size_t i = 0; i < pieces.size(); ++i) out(i) = std::move(pieces[i]);
  return out;
}

std::string Space(Long n) {
  if (n < 0) raise(errInvalidCall);
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(Long n, char ch) {
  if (n < 0) raise(errInvalidCall);
  return std::string(static_cast<std::size_t>(n), ch);
}

std::string String(Long n, Long charCode) {
  if (charCode < 0) raise(errInvalidCall);
  return String(n, static_cast<char>(charCode % 256));
}

std::string String(Long n, std::string_view s) {
  if (s.empty()) raise(errInvalidCall);
  return String(n, s[0]);
}

std::string Chr(Long code) {
  if (code < 0 || code > 255) raise(errInvalidCall);
  return std::string(1, static_cast<char>(code));
}

Integer Asc(std::string_view s) {
  if (s.empty()) raise(errInvalidCall);
  return static_cast<unsigned char>(s[0]);
}

std::string StrReverse(std::string_view s) {
  return std::string(s.rbegin(), s.rend());
}

std::string Hex(Long value) {
  static const char digits[] = "0123456789ABCDEF";
  auto v = static_cast<std::uint32_t>(value);
  std::string out;
  do {
    out.insert(out.begin(), digits[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  return out;
}

int compareText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = upper(static_cast<unsigned char>(a[i]));
    unsigned char y = upper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalsText(std::string_view a, std::string_view b) {
  return compareText(a, b) == 0;
}

Integer StrComp(std::string_view a, std::string_view b, Compare compare) {
  if (compare == Compare::Text) return static_cast<Integer>(compareText(a, b));
  int c = a.compare(b);  // char_traits<char> compares as unsigned char
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string latin1ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    appendUtf8(out, c >= 0x80 && c < 0xA0 ? kHighControls[c - 0x80] : c);
  }
  return out;
}

std::string utf8ToLatin1(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80             ? 0
                : (c & 0xE0) == 0xC0 ? 1
                : (c & 0xF0) == 0xE0 ? 2
                : (c & 0xF8) == 0xF0 ? 3
                                     : -1;
    if (extra < 0) {
      out += '?';
      ++i;
      continue;
    }
    std::uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += codePageByte(cp);
    i += extra + 1;
  }
  return out;
}

}  // namespace runtime
