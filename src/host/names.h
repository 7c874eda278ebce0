// Names as the program sees them and as they lie on disk. Program text is Latin-1 (the Windows
// code page of the suite); names on disk are UTF-8, so that files made by the suite read well in
// any Linux tool. Names are compared without regard to case, as on the platform's file system.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Latin-1 program text to a UTF-8 name on disk.
std::string programToDisk(std::string_view latin1);

// A name on disk to program text: valid UTF-8 is decoded (characters beyond Latin-1 become '?',
// as the platform's ANSI calls show them); bytes that are not valid UTF-8 are kept as they are.
std::string diskToProgram(std::string_view diskName);

// Latin-1 upper case (a-z and the accented letters; the others stay).
char upperLatin1(char c);
std::string upperLatin1(std::string_view text);
std::string lowerLatin1(std::string_view text);

// Program-text names equal without regard to case.
bool namesEqual(std::string_view a, std::string_view b);

// Orders names the way the platform's file system lists them: by upper case, then by bytes.
bool nameLess(std::string_view a, std::string_view b);

bool hasWildcards(std::string_view name);

// Matches a name against a pattern with '*' and '?' the way a directory search does: without
// regard to case, "*.*" matching every name, '?' before a point or at the end also matching
// nothing ("A?.TXT" finds A.TXT), "*." matching names without an extension.
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace host
