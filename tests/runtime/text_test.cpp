#include "runtime/text.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/error.h"
#include "support/error_of.h"

using namespace runtime;

TEST(Text, MidLeftRightEdges) {
  EXPECT_EQ(Mid("Beam", 2), "eam");
  EXPECT_EQ(Mid("Beam", 2, 2), "ea");
  EXPECT_EQ(Mid("Beam", 4, 10), "m");
  EXPECT_EQ(Mid("Beam", 5), "");
  EXPECT_EQ(Mid("Beam", 9, 1), "");
  EXPECT_EQ(Mid("Beam", 1, 0), "");
  EXPECT_EQ(errorOf([] { Mid("Beam", 0); }), errInvalidCall);
  EXPECT_EQ(errorOf([] { Mid("Beam", 1, -1); }), errInvalidCall);
  EXPECT_EQ(Left("Beam", 2), "Be");
  EXPECT_EQ(Left("Beam", 10), "Beam");
  EXPECT_EQ(Right("Beam", 3), "eam");
  EXPECT_EQ(Right("Beam", 10), "Beam");
  EXPECT_EQ(Right("Beam", 0), "");
  EXPECT_EQ(errorOf([] { Left("Beam", -1); }), errInvalidCall);
  EXPECT_EQ(errorOf([] { Right("Beam", -1); }), errInvalidCall);
  EXPECT_EQ(Len("C:\\KVT\\"), 7);
}

TEST(Text, InStrEdges) {
  EXPECT_EQ(InStr("portal.dat", "."), 7);
  EXPECT_EQ(InStr("portal.dat", "x"), 0);
  EXPECT_EQ(InStr(8, "a.b.c.d", "."), 0);
  EXPECT_EQ(InStr(3, "a.b.c", "."), 4);
  EXPECT_EQ(InStr(3, "abc", ""), 3);
  EXPECT_EQ(InStr(4, "abc", ""), 0);  // start past the end
  EXPECT_EQ(InStr("", ""), 0);
  EXPECT_EQ(InStr(1, "Tinput2.DAT", "dat", Compare::Text), 9);
  EXPECT_EQ(InStr(1, "Tinput2.DAT", "dat"), 0);
  EXPECT_EQ(errorOf([] { InStr(0, "abc", "a"); }), errInvalidCall);

  EXPECT_EQ(InStrRev("a.b.c", "."), 4);
  EXPECT_EQ(InStrRev("a.b.c", ".", 3), 2);
  EXPECT_EQ(InStrRev("abcabc", "bc", 5), 2);  // the match at 5 would end past the start
  EXPECT_EQ(InStrRev("abc", "x"), 0);
  EXPECT_EQ(InStrRev("abc", ""), 3);
  EXPECT_EQ(InStrRev("abc", "a", 4), 0);
  EXPECT_EQ(errorOf([] { InStrRev("abc", "a", 0); }), errInvalidCall);
}

TEST(Text, TrimAndCase) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim(" a  "), " a");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(UCase("fck = 20 n/mm2"), "FCK = 20 N/MM2");
  EXPECT_EQ(UCase("m\xFC\xDF\xE9\xFF\x9A"), "M\xDC\xDF\xC9\x9F\x8A");
  EXPECT_EQ(LCase("M\xDC\xC9\xD7"), "m\xFC\xE9\xD7");
}

TEST(Text, ReplaceSplitJoin) {
  EXPECT_EQ(Replace("a,b,,c", ",", ";"), "a;b;;c");
  EXPECT_EQ(Replace("abcabc", "b", "x", 3), "caxc");  // the result starts at start
  EXPECT_EQ(Replace("aaaa", "a", "b", 1, 2), "bbaa");
  EXPECT_EQ(Replace("ABab", "a", "-", 1, -1, Compare::Text), "-B-b");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("abc", "b", ""), "ac");
  EXPECT_EQ(errorOf([] { Replace("abc", "b", "x", 0); }), errInvalidCall);

  auto parts = Split("1,2.5,,x", ",");
  ASSERT_EQ(parts.ubound(), 3);
  EXPECT_EQ(parts(0), "1");
  EXPECT_EQ(parts(2), "");
  EXPECT_EQ(parts(3), "x");
  EXPECT_EQ(errorOf([&] { parts(4); }), errSubscript);
  auto empty = Split("", ",");
  EXPECT_EQ(empty.lbound(), 0);
  EXPECT_EQ(empty.ubound(), -1);
  EXPECT_EQ(Split("a,b,c", ",", 2)(1), "b,c");
  EXPECT_EQ(Split("abc", "").ubound(), 0);
  EXPECT_EQ(Split("a b").ubound(), 1);
  EXPECT_EQ(Join(parts, ";"), "1;2.5;;x");
  EXPECT_EQ(Join(std::vector<std::string>{"a", "b"}), "a b");
}

TEST(Text, CharactersAndComparison) {
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(String(3, '*'), "***");
  EXPECT_EQ(String(2, 65), "AA");
  EXPECT_EQ(String(2, "xy"), "xx");
  EXPECT_EQ(errorOf([] { Space(-1); }), errInvalidCall);
  EXPECT_EQ(errorOf([] { String(2, ""); }), errInvalidCall);
  EXPECT_EQ(Chr(13) + Chr(10), "\r\n");
  EXPECT_EQ(Chr(233), "\xE9");
  EXPECT_EQ(errorOf([] { Chr(256); }), errInvalidCall);
  EXPECT_EQ(Asc("A"), 65);
  EXPECT_EQ(Asc("\xE9"), 233);
  EXPECT_EQ(errorOf([] { Asc(""); }), errInvalidCall);
  EXPECT_EQ(StrReverse("abc"), "cba");
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Hex(-1), "FFFFFFFF");

  EXPECT_EQ(StrComp("a", "B"), 1);
  EXPECT_EQ(StrComp("a", "B", Compare::Text), -1);
  EXPECT_EQ(StrComp("abc", "ABC", Compare::Text), 0);
  EXPECT_EQ(StrComp("\xE9", "a"), 1);  // bytes compare unsigned
  EXPECT_TRUE(equalsText("tinput2.dat", "TINPUT2.DAT"));
  EXPECT_FALSE(equalsText("a", "ab"));
  EXPECT_LT(compareText("ab", "AC"), 0);
}

TEST(Text, CodePageAndUtf8) {
  EXPECT_EQ(latin1ToUtf8("m\xFC"), "m\xC3\xBC");
  EXPECT_EQ(latin1ToUtf8("\x80\x96"), "\xE2\x82\xAC\xE2\x80\x93");  // euro sign, en dash
  EXPECT_EQ(utf8ToLatin1("m\xC3\xBC \xE2\x82\xAC"), "m\xFC \x80");
  EXPECT_EQ(utf8ToLatin1("\xE4\xB8\xAD"), "?");  // not in the code page
  EXPECT_EQ(utf8ToLatin1("a\xC3"), "a?");        // cut short
  EXPECT_EQ(utf8ToLatin1("\xFF"
                         "b"),
            "?b");
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(utf8ToLatin1(latin1ToUtf8(all)), all);
}
