// Text functions of the platform language. Texts are std::string holding bytes of the Windows
// code page (1252, a superset of Latin-1); positions are 1-based as in the language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/array.h"
#include "runtime/numbers.h"

namespace runtime {

enum class Compare { Binary, Text };

Long Len(std::string_view s);
// Mid(s, start[, length]): start < 1 or length < 0 raise 5; a start past the end gives "".
std::string Mid(std::string_view s, Long start);
std::string Mid(std::string_view s, Long start, Long length);
// Negative lengths raise 5; lengths past the end give the whole text.
std::string Left(std::string_view s, Long length);
std::string Right(std::string_view s, Long length);

// Position of `find` in `s` from `start` (1-based), 0 when not found. start < 1 raises 5;
// start past the end gives 0; an empty `find` gives start.
Long InStr(std::string_view s, std::string_view find);
Long InStr(Long start, std::string_view s, std::string_view find,
           Compare compare = Compare::Binary);
// The last match lying wholly within 1..start (start = -1: the whole text). start = 0 or below -1
// raises 5; a start past the end gives 0; an empty `find` gives start (Len(s) for -1).
Long InStrRev(std::string_view s, std::string_view find, Long start = -1,
              Compare compare = Compare::Binary);

// Blanks only; tabs stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Code-page aware: letters such as 0xFC (u with diaeresis) change case too.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Replaces up to `count` (-1: all) matches; the result starts at `start`, as in the platform,
// so the part before start is dropped. start < 1 or count < -1 raise 5.
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement,
                    Long start = 1, Long count = -1, Compare compare = Compare::Binary);

// The length of the line end at `at` of a text read from a file, 0 where none stands: LF, CR LF,
// a lone CR, and the CR CR LF some editors and transfers leave are each one line end.
std::size_t lineEndLength(std::string_view text, std::size_t at);

// The lines of a whole text, split at the line ends lineEndLength finds; a last line without its
// line end is a line, an empty text has none.
std::vector<std::string> textLines(std::string_view text);

// Every piece of a record line between separators, empty ones included; unlike Split, an empty
// line is one empty field.
std::vector<std::string> SplitFields(std::string_view line, char separator = ',');

// Zero-based pieces; an empty text gives an empty array (ubound -1), an empty delimiter the whole
// text as one piece, a limit > 0 at most that many pieces with the rest in the last one.
DynArray<std::string> Split(std::string_view s, std::string_view delimiter = " ", Long limit = -1,
                            Compare compare = Compare::Binary);

template <class Range>
std::string Join(const Range& pieces, std::string_view delimiter = " ") {
  std::string out;
  bool first = true;
  for (const auto& piece : pieces) {
    if (!first) out += delimiter;
    out += piece;
    first = false;
  }
  return out;
}

std::string Space(Long n);            // n < 0 raises 5
std::string String(Long n, char ch);  // n < 0 raises 5
std::string String(Long n, Long charCode);
std::string String(Long n, std::string_view s);  // first character of s; "" raises 5
std::string Chr(Long code);                      // 0..255, else 5
Integer Asc(std::string_view s);                 // first byte; "" raises 5
std::string StrReverse(std::string_view s);
std::string Hex(Long value);

// -1, 0 or 1. Binary compares bytes; Text ignores case.
Integer StrComp(std::string_view a, std::string_view b, Compare compare = Compare::Binary);
// Comparison without regard to case (-1, 0, 1) and equality without regard to case.
int compareText(std::string_view a, std::string_view b);
bool equalsText(std::string_view a, std::string_view b);

// Between the program's code-page texts and the UTF-8 of the window system. Characters that the
// code page lacks become "?", and so do malformed UTF-8 bytes.
std::string latin1ToUtf8(std::string_view s);
std::string utf8ToLatin1(std::string_view s);
// The code page's byte for a Unicode character, "?" for one it lacks.
char codePageByte(std::uint32_t codePoint);

}  // namespace runtime
