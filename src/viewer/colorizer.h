// PHP colouring: turns a plain text into a complete RTF document in which the text outside
// PHP blocks lies on a light grey ground, the tags on yellow, and keywords, functions,
// constants, variables, strings and comments inside the blocks each have their colour. The
// word lists are read once from the word-list file beside the settings file.
#pragma once

#include <string>

#include "ui/types.h"
#include "viewer/append_string.h"

namespace kvt {

extern const char* const kDefaultKeywords;
extern const char* const kDefaultFunctions;
extern const char* const kDefaultConstants;
extern const char* const kDefaultPreDefinedVars;

class clsColorizer {
 public:
  clsColorizer();
  std::string getRTFTemplate() const { return rtfHeader + "\\par }"; }
  std::string Colorize(const std::string& PlainText);
  void setBackgroundColor(ui::Color Color);

 private:
  long ColorizePhpBlock(long start);
  void emit(const char* prefix, long from, long to, bool escape);
  char scan(long p) const;  // `scanCopy` at 1-based p; a blank beyond it
  std::string rtfHeader;
  std::string keywordList, functionList, constantList, predefinedVarList;
  std::string text;
  long n = 0;
  std::string scanCopy;
  CAppendString rtfBuilder;
};

// The one colouriser of the program, made on first use.
clsColorizer& colorizer();
// Forgets it, so that the next use reads the word lists again (tests).
void resetColorizer();

// Backslashes, braces and line feeds written as RTF.
std::string EscapeRtf(const std::string& text);

}  // namespace kvt
