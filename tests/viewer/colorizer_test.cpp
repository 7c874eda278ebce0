// PHP colouring: the RTF runs of small samples, the replacer and the string buffer.
#include <gtest/gtest.h>

#include "app/suite.h"
#include "viewer/append_string.h"
#include "viewer/colorizer.h"
#include "viewer/ini_file.h"
#include "viewer/replacer.h"

namespace kvt {
namespace {

using testing::Suite;

const std::string kOutside = "\\plain\\f0\\fs20\\cf0\\highlight9 ";
const std::string kTag = "\\plain\\f0\\fs20\\cf0\\highlight7\\b ";
const std::string kString = "\\plain\\f0\\fs20\\cf4\\highlight8 ";
const std::string kComment = "\\plain\\f0\\fs20\\cf3\\highlight8 ";
const std::string kDoc = "\\plain\\f0\\fs20\\cf13\\highlight8 ";
const std::string kVariable = "\\plain\\f0\\fs20\\cf5\\highlight8 ";
const std::string kPredefined = "\\plain\\f0\\fs20\\cf1\\highlight8 ";
const std::string kTail = "\\plain\\f0\\fs20\\cf2\\highlight8 ";
const std::string kKeyword = "\\plain\\f0\\fs20\\cf2\\highlight8\\b ";
const std::string kFunction = "\\plain\\f0\\fs20\\cf0\\highlight8\\b ";
const std::string kFunctionName = "\\plain\\f0\\fs20\\cf11\\highlight8\\b ";
const std::string kClassName = "\\plain\\f0\\fs20\\cf4\\highlight8\\b ";
const std::string kConstant = "\\plain\\f0\\fs20\\cf12\\highlight8 ";
const std::string kWord = "\\plain\\f0\\fs20\\cf0\\highlight8 ";
const std::string kSingle = "\\plain\\f0\\fs20\\cf6\\highlight8 ";

// The runs of a coloured document, between its header and its closing.
std::string runs(const std::string& plain) {
  clsColorizer& c = colorizer();
  c.setBackgroundColor(ui::RGB(255, 255, 255));
  std::string header = c.getRTFTemplate();
  header.resize(header.size() - 6);  // without "\par }"
  std::string rtf = c.Colorize(plain);
  EXPECT_EQ(rtf.substr(0, header.size()), header);
  EXPECT_EQ(rtf.substr(rtf.size() - 6), "\\par }");
  return rtf.substr(header.size(), rtf.size() - header.size() - 6);
}

TEST(Colorizer, HeaderAndTemplate) {
  Suite s;
  clsColorizer& c = colorizer();
  c.setBackgroundColor(ui::RGB(230, 230, 230));
  EXPECT_EQ(c.getRTFTemplate(),
            "{\\rtf1\\ansi\\deff0\\deftab480\\deflang1031\r\n"
            "{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n"
            "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue128;"
            "\\red0\\green128\\blue0;\\red64\\green128\\blue128;\\red0\\green0\\blue255;"
            "\\red128\\green0\\blue0;\\red255\\green255\\blue0;\\red230\\green230\\blue230;"
            "\\red245\\green245\\blue245;\\red64\\green64\\blue64;\\red230\\green110\\blue0;"
            "\\red128\\green0\\blue128;\\red63\\green95\\blue191;}\r\n"
            "\\pard\\sl-240\\fs20\\par }");
}

TEST(Colorizer, RunsOfSmallSamples) {
  Suite s;
  struct Case {
    std::string text;
    std::string runs;
  };
  const std::vector<Case> cases = {
      {"", kOutside},
      {"a<?php $x=1; ?>b", kOutside + "a" + kTag + "<?php" + kSingle + " " + kVariable + "$x" +
                               kSingle + "=" + kSingle + "1" + kSingle + ";" + kSingle + " " +
                               kTag + "?>" + kOutside + "b"},
      {"a{b}\\c\nd", kOutside + "a\\{b\\}\\\\c\\par d"},
      {"<?=x<?y", kTag + "<?=" + kWord + "x" + kSingle + "<" + kSingle + "?" + kWord + "y" + kOutside},
      // Words keep the text's spelling; their kind gives the colour.
      {"<?ECHO true Function", kTag + "<?" + kFunction + "ECHO" + kSingle + " " + kConstant +
                                   "true" + kSingle + " " + kKeyword + "Function" + kOutside},
      {"<?function foo new Bar", kTag + "<?" + kKeyword + "function" + kSingle + " " +
                                     kFunctionName + "foo" + kSingle + " " + kKeyword + "new" +
                                     kSingle + " " + kClassName + "Bar" + kOutside},
      {"<?$x->y $a->b->c $ $this", kTag + "<?" + kVariable + "$x" + kTail + "->y" + kSingle + " " +
                                       kVariable + "$a->b" + kTail + "->c" + kSingle + " " +
                                       kVariable + "$" + kSingle + " " + kPredefined + "$this" +
                                       kOutside},
      {"<?'a\\'b' \"c\\\\\"d", kTag + "<?" + kString + "'a\\\\'b'" + kSingle + " " + kString +
                                   "\"c\\\\\\\\\"" + kWord + "d" + kOutside},
      {"<?/**x*/ /***/ /*x*/ /*/", kTag + "<?" + kDoc + "/**x*/" + kSingle + " " + kComment +
                                       "/***/" + kSingle + " " + kComment + "/*x*/" + kSingle +
                                       " " + kComment + "/*/" + kOutside},
      {"<?/* open ?> end", kTag + "<?" + kComment + "/* open ?> end" + kOutside},
      {"<?// note\r\n# more", kTag + "<?" + kComment + "// note\r" + "\\par " + kComment +
                                  "# more" + kOutside},
      {"<?x ?>\xC9", kTag + "<?" + kWord + "x" + kSingle + " " + kTag + "?>" + kOutside + "\xC9"},
      {"<?\xC9", kTag + "<?" + kSingle + "\xC9" + kOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(runs(c.text), c.runs);
  }
}

TEST(Colorizer, WordListsComeFromTheirFileWrittenWithTheDefaultsWhenMissing) {
  Suite s;
  resetColorizer();
  clsIniFile syn;
  syn.setFileExtension("syn");
  ASSERT_FALSE(syn.Exists());
  colorizer();
  EXPECT_EQ(syn.ReadFrom("Syntax_PHP", "constants", ""), kDefaultConstants);
  EXPECT_EQ(syn.ReadFrom("Syntax_PHP", "preDefinedVars", ""), kDefaultPreDefinedVars);

  syn.WriteTo("Syntax_PHP", "keywords", "banana");
  resetColorizer();
  EXPECT_EQ(runs("<?banana if"), kTag + "<?" + kKeyword + "banana" + kSingle + " " + kWord + "if" +
                                      kOutside);
  resetColorizer();
}

TEST(Colorizer, FastReplace) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    long start, count, compare;
    const char* result;
  };
  for (Case c : {Case{"aaa", "aa", "b", 1, -1, 0, "ba"}, Case{"a-a-a", "a", "xy", 1, 1, 0, "xy-a-a"},
                 Case{"a-a-a", "a", "b", 3, -1, 0, "a-b-b"}, Case{"aA", "A", "b", 1, -1, 1, "bb"},
                 Case{"aA", "A", "b", 0, -1, 0, "ab"}, Case{"", "a", "b", 1, -1, 0, ""},
                 Case{"abc", "", "x", 1, -1, 0, "abc"}, Case{"abcabc", "bc", "", 1, -1, 0, "aa"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(replacer().FastReplace(c.text, c.from, c.to, c.start, c.count, c.compare), c.result);
  }
  // More matches than the first position table holds.
  std::string many(2000, 'x');
  EXPECT_EQ(replacer().FastReplace(many, "x", "yz"), [] {
    std::string r;
    for (int i = 0; i < 2000; ++i) r += "yz";
    return r;
  }());
}

TEST(Colorizer, AppendStringDoublesItsCapacity) {
  CAppendString b;
  b.Append("ab");
  EXPECT_EQ(b.capacity(), 4);
  b.Append("cde");
  EXPECT_EQ(b.capacity(), 10);
  EXPECT_EQ(b.Value(), "abcde");
  b.Clear();
  EXPECT_EQ(b.Value(), "");
  EXPECT_EQ(b.capacity(), 0);
}

}  // namespace
}  // namespace kvt
