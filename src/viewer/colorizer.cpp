#include "viewer/colorizer.h"

#include <memory>

#include "runtime/text.h"
#include "viewer/general.h"
#include "viewer/ini_file.h"
#include "viewer/replacer.h"

namespace kvt {

using runtime::InStr;
using runtime::LCase;

namespace {

constexpr const char* kOutside = "\\plain\\f0\\fs20\\cf0\\highlight9 ";
constexpr const char* kTag = "\\plain\\f0\\fs20\\cf0\\highlight7\\b ";
constexpr const char* kString = "\\plain\\f0\\fs20\\cf4\\highlight8 ";
constexpr const char* kComment = "\\plain\\f0\\fs20\\cf3\\highlight8 ";
constexpr const char* kDocComment = "\\plain\\f0\\fs20\\cf13\\highlight8 ";
constexpr const char* kVariable = "\\plain\\f0\\fs20\\cf5\\highlight8 ";
// Predefined variables in red: their ground is the background, so a colour of their own is
// needed for them to show at all.
constexpr const char* kPredefinedVariable = "\\plain\\f0\\fs20\\cf1\\highlight8 ";
constexpr const char* kMemberTail = "\\plain\\f0\\fs20\\cf2\\highlight8 ";
constexpr const char* kKeyword = "\\plain\\f0\\fs20\\cf2\\highlight8\\b ";
constexpr const char* kFunction = "\\plain\\f0\\fs20\\cf0\\highlight8\\b ";
constexpr const char* kFunctionName = "\\plain\\f0\\fs20\\cf11\\highlight8\\b ";
constexpr const char* kClassName = "\\plain\\f0\\fs20\\cf4\\highlight8\\b ";
constexpr const char* kConstant = "\\plain\\f0\\fs20\\cf12\\highlight8 ";
constexpr const char* kOtherWord = "\\plain\\f0\\fs20\\cf0\\highlight8 ";
constexpr const char* kSingle = "\\plain\\f0\\fs20\\cf6\\highlight8 ";

bool isWordChar(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether ",name," is in a list; the lists are kept in lower case, so a lower-case name finds
// its entry whatever the case of either.
bool inList(const std::string& list, const std::string& lowerName) {
  std::string key;
  key.reserve(lowerName.size() + 2);
  key += ',';
  key += lowerName;
  key += ',';
  return list.find(key) != std::string::npos;
}

std::unique_ptr<clsColorizer>& instance() {
  static std::unique_ptr<clsColorizer> c;
  return c;
}

}  // namespace

clsColorizer::clsColorizer() {
  clsIniFile ini;
  ini.setFileExtension("syn");
  const char* section = "Syntax_PHP";
  keywordList = ini.ReadFrom(section, "keywords", kDefaultKeywords);
  functionList = ini.ReadFrom(section, "functions", kDefaultFunctions);
  constantList = ini.ReadFrom(section, "constants", kDefaultConstants);
  predefinedVarList = ini.ReadFrom(section, "preDefinedVars", kDefaultPreDefinedVars);
  if (!ini.Exists()) {
    ini.WriteTo(section, "keywords", keywordList);
    ini.WriteTo(section, "functions", functionList);
    ini.WriteTo(section, "constants", constantList);
    ini.WriteTo(section, "preDefinedVars", predefinedVarList);
  }
  keywordList = "," + LCase(keywordList) + ",";
  functionList = "," + LCase(functionList) + ",";
  constantList = "," + LCase(constantList) + ",";
  predefinedVarList = "," + LCase(predefinedVarList) + ",";
}

void clsColorizer::setBackgroundColor(ui::Color Color) {
  RgbParts bg = ColorToRgb(static_cast<Long>(Color));
  const int table[14][3] = {{0, 0, 0},       {255, 0, 0},     {0, 0, 128},    {0, 128, 0},
                            {64, 128, 128},  {0, 0, 255},     {128, 0, 0},    {255, 255, 0},
                            {bg.r, bg.g, bg.b}, {245, 245, 245}, {64, 64, 64}, {230, 110, 0},
                            {128, 0, 128},   {63, 95, 191}};
  std::string h = "{\\rtf1\\ansi\\deff0\\deftab480\\deflang1031\r\n";
  h += "{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n";
  h += "{\\colortbl";
  for (const auto& c : table)
    h += "\\red" + std::to_string(c[0]) + "\\green" + std::to_string(c[1]) + "\\blue" +
         std::to_string(c[2]) + ";";
  h += "}\r\n\\pard\\sl-240\\fs20";
  rtfHeader = h;
}

char clsColorizer::scan(long p) const {
  return p >= 1 && p <= static_cast<long>(scanCopy.size()) ? scanCopy[static_cast<size_t>(p - 1)]
                                                            : ' ';
}

// Positions `from` to `to` of the text (1-based, inclusive) as one run.
void clsColorizer::emit(const char* prefix, long from, long to, bool escape) {
  rtfBuilder.Append(prefix);
  if (to < from || from > n) return;
  std::string part = text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
  rtfBuilder.Append(escape ? EscapeRtf(part) : part);
}

std::string clsColorizer::Colorize(const std::string& PlainText) {
  rtfBuilder.Clear();
  rtfBuilder.Append(rtfHeader);
  text = PlainText;
  n = static_cast<long>(text.size());
  // One byte per character of the text, so that its positions index the text.
  scanCopy = LCase(text) + " ";
  long done = 0;
  for (long p = 1; p <= n; ++p) {
    if (scan(p) != '<') continue;
    if (done < p - 1) {
      emit(kOutside, done + 1, p - 1, true);
      done = p - 1;
    }
    if (scan(p + 1) != '?') continue;
    long start;
    std::string tag;
    if (runtime::UCase(text.substr(static_cast<size_t>(p - 1), 5)) == "<?PHP") {
      // As written: the coloured document is the one the editor saves.
      tag = text.substr(static_cast<size_t>(p - 1), 5);
      start = p + 5;
    } else if (text.compare(static_cast<size_t>(p - 1), 3, "<?=") == 0) {
      tag = "<?=";
      start = p + 3;
    } else {
      tag = "<?";
      start = p + 2;
    }
    rtfBuilder.Append(kTag + tag);
    long q = ColorizePhpBlock(start);
    done = q;
    p = q;
  }
  emit(kOutside, done + 1, n, true);
  rtfBuilder.Append("\\par }");
  return rtfBuilder.Value();
}

long clsColorizer::ColorizePhpBlock(long start) {
  std::string prev;
  auto lineComment = [&](long& p) {
    long e = InStr(p + 1, text, "\n");
    if (e > 0) {
      emit(kComment, p, e - 1, true);
      p = e - 1;
    } else {
      emit(kComment, p, n, true);
      p = n;
    }
  };
  for (long p = start; p <= n; ++p) {
    char c = scan(p);
    if (c == '\n') {
      rtfBuilder.Append("\\par ");
    } else if (c == '\r') {
      // the line feed makes the paragraph
    } else if (c == '"' || c == '\'') {
      long e = InStr(p + 1, text, std::string(1, c));
      while (e > 0 && text[static_cast<size_t>(e - 2)] == '\\' &&
             !(e - 2 >= 1 && text[static_cast<size_t>(e - 3)] == '\\'))
        e = e + 1 <= n ? InStr(e + 1, text, std::string(1, c)) : 0;
      if (e > 0) {
        emit(kString, p, e, true);
        p = e;
      } else {
        emit(kString, p, n, true);
        p = n;
      }
    } else if (c == '/' && scan(p + 1) == '/') {
      lineComment(p);
    } else if (c == '/' && scan(p + 1) == '*') {
      long e = InStr(p + 1, text, "*/");
      if (e > 0) {
        bool doc = scan(p + 2) == '*' && scan(p + 3) != '*';
        emit(doc ? kDocComment : kComment, p, e + 1, true);
        p = e + 1;
      } else {
        emit(kComment, p, n, true);
        p = n;
      }
    } else if (c == '#') {
      lineComment(p);
    } else if (c == '$') {
      long i = p + 1, m = 0;
      bool stopped = false;
      while (i <= n) {
        char d = scan(i);
        if (isWordChar(d)) {
          ++i;
        } else if ((d == '-' && scan(i + 1) == '>') || (d == ':' && scan(i + 1) == ':')) {
          m = i;
          i += 2;
        } else {
          stopped = true;
          break;
        }
      }
      long nameEnd = m > 0 ? m - 1 : i - 1;
      std::string name = text.substr(static_cast<size_t>(p - 1), static_cast<size_t>(nameEnd - p + 1));
      emit(inList(predefinedVarList, LCase(name)) ? kPredefinedVariable : kVariable, p, nameEnd,
           false);
      if (m > 0) emit(kMemberTail, m, std::min(i - 1, n), false);
      p = stopped ? i - 1 : i;
    } else if (c == '?' && scan(p + 1) == '>') {
      rtfBuilder.Append(std::string(kTag) + "?>");
      return p + 1;
    } else if (c == '_' || (c >= 'a' && c <= 'z')) {
      long i = p + 1;
      while (i <= n && isWordChar(scan(i))) ++i;
      std::string word = text.substr(static_cast<size_t>(p - 1), static_cast<size_t>(i - p));
      std::string lower = LCase(word);
      // Every word keeps the spelling of the text, however the lists spell it: the coloured
      // document is the one the editor saves.
      if (inList(keywordList, lower)) {
        rtfBuilder.Append(kKeyword + word);
      } else if (inList(functionList, lower)) {
        rtfBuilder.Append(kFunction + word);
      } else if (prev == "function") {
        rtfBuilder.Append(kFunctionName + word);
      } else if (prev == "class" || prev == "new" || prev == "extends") {
        rtfBuilder.Append(kClassName + word);
      } else if (inList(constantList, lower)) {
        rtfBuilder.Append(kConstant + word);
      } else {
        rtfBuilder.Append(kOtherWord + word);
      }
      prev = lower;
      p = i <= n ? i - 1 : i;
    } else if (c == '\\' || c == '{' || c == '}') {
      rtfBuilder.Append(std::string(kSingle) + "\\" + c);
    } else {
      // The character as written: a capital outside A-Z must not come back in lower case.
      rtfBuilder.Append(kSingle + std::string(1, text[static_cast<size_t>(p - 1)]));
    }
  }
  return n + 1;
}

std::string EscapeRtf(const std::string& text) {
  CReplacer& r = replacer();
  std::string s = r.FastReplace(text, "\\", "\\\\", 1, -1, 0);
  s = r.FastReplace(s, "{", "\\{", 1, -1, 0);
  s = r.FastReplace(s, "}", "\\}", 1, -1, 0);
  return r.FastReplace(s, "\n", "\\par ", 1, -1, 0);
}

clsColorizer& colorizer() {
  auto& c = instance();
  if (!c) c = std::make_unique<clsColorizer>();
  return *c;
}

void resetColorizer() {
  instance().reset();
}

}  // namespace kvt
