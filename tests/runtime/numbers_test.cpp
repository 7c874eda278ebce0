#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "runtime/error.h"
#include "support/error_of.h"

using namespace runtime;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(Numbers, CIntRoundsHalvesToEvenAndRaisesOverflow) {
  struct Case {
    double in;
    int out;
  };
  for (Case c : {Case{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-1.5, -2},
                 {-2.5, -2},
                 {2.4999, 2},
                 {2.5001, 3},
                 {32767.4, 32767},
                 {-32768.5, -32768}})
    EXPECT_EQ(CInt(c.in), c.out) << c.in;
  for (double bad : {32767.5, -32768.51, 1e10, kNaN, kInf, -kInf})
    EXPECT_EQ(errorOf([&] { CInt(bad); }), errOverflow) << bad;
}

TEST(Numbers, CLngAndCByteRanges) {
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<Long>::min());
  EXPECT_EQ(CLng(1e6 + 0.5), 1000000);
  for (double bad : {2147483647.5, -2147483649.0, kNaN, kInf})
    EXPECT_EQ(errorOf([&] { CLng(bad); }), errOverflow) << bad;
  EXPECT_EQ(CByte(254.5), 254);
  EXPECT_EQ(errorOf([] { CByte(-1); }), errOverflow);
  EXPECT_EQ(errorOf([] { CSng(1e300); }), errOverflow);
}

TEST(Numbers, TextToWholeNumbersIsStrict) {
  EXPECT_EQ(CInt(std::string_view("12.5")), 12);
  EXPECT_EQ(CInt(std::string_view(" 13.5 ")), 14);
  EXPECT_EQ(CLng(std::string_view("-7")), -7);
  for (const char* bad : {"abc", "", "  ", "12abc"})
    EXPECT_EQ(errorOf([&] { CInt(std::string_view(bad)); }), errTypeMismatch) << bad;
  EXPECT_EQ(errorOf([] { CInt(std::string_view("40000")); }), errOverflow);
}

TEST(Numbers, DivisionErrors) {
  EXPECT_DOUBLE_EQ(divide(7, 2), 3.5);
  EXPECT_EQ(errorOf([] { divide(1, 0); }), errDivisionByZero);
  EXPECT_EQ(errorOf([] { divide(-1, 0); }), errDivisionByZero);
  EXPECT_EQ(errorOf([] { divide(0, 0); }), errOverflow);
  EXPECT_EQ(errorOf([] { divide(1e308, 1e-10); }), errOverflow);

  EXPECT_EQ(intDivide(7, 2), 3);
  EXPECT_EQ(intDivide(-7, 2), -3);
  EXPECT_EQ(intDivide(7.5, 2.5), 4);  // operands round first: 8 \ 2
  EXPECT_EQ(Mod(7, 3), 1);
  EXPECT_EQ(Mod(-7, 3), -1);
  EXPECT_EQ(Mod(10.5, 3), 1);  // 10 Mod 3
  EXPECT_EQ(Mod(std::numeric_limits<Long>::min(), -1), 0);
  EXPECT_EQ(errorOf([] { intDivide(1, 0); }), errDivisionByZero);
  EXPECT_EQ(errorOf([] { Mod(5, 0.4); }), errDivisionByZero);  // 0.4 rounds to 0
  EXPECT_EQ(errorOf([] { intDivide(std::numeric_limits<Long>::min(), -1); }), errOverflow);
}

TEST(Numbers, MathFunctions) {
  EXPECT_DOUBLE_EQ(Sqr(2.25), 1.5);
  EXPECT_EQ(errorOf([] { Sqr(-1); }), errInvalidCall);
  EXPECT_EQ(errorOf([] { Log(0); }), errInvalidCall);
  EXPECT_EQ(errorOf([] { Log(-2); }), errInvalidCall);
  EXPECT_EQ(errorOf([] { Exp(710); }), errOverflow);
  EXPECT_DOUBLE_EQ(Exp(0), 1);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Int(2.5), 2);
  EXPECT_EQ(Sgn(-0.1), -1);
  EXPECT_EQ(Sgn(0), 0);
  EXPECT_DOUBLE_EQ(Atn(1) * 4, M_PI);
}

TEST(Numbers, RndIsTheSameSequenceForTheSameSeed) {
  float first = Rnd(-1);
  EXPECT_NEAR(first, 0.2240070, 1e-7);
  EXPECT_EQ(Rnd(0), first);
  float second = Rnd();
  EXPECT_NEAR(second, 0.0358458, 1e-7);
  EXPECT_EQ(Rnd(-1), first);  // restarts
  EXPECT_EQ(Rnd(), second);
  Rnd(-1);
  Randomize(42);
  float seeded = Rnd();
  Rnd(-1);
  Randomize(42);
  EXPECT_EQ(Rnd(), seeded);
  EXPECT_NE(seeded, second);
  for (int i = 0; i < 1000; ++i) {
    float r = Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(Numbers, ValReadsTheLeadingNumber) {
  struct Case {
    const char* in;
    double out;
  };
  for (Case c : {Case{"7 5", 75},    {" 1 2.5", 12.5},
                 {"3,5", 3},         {"1E3", 1000},
                 {"1e3", 1000},      {"1D2", 100},
                 {"1e", 1},          {"1E+", 1},
                 {"2.5E-1", 0.25},   {"-.5", -0.5},
                 {"+3", 3},          {"- 4", -4},
                 {"abc", 0},         {"", 0},
                 {"  12abc", 12},    {"25 kN", 25},
                 {"1.2.3", 1.2},     {"\t\n7", 7},
                 {"\r7", 0},  // a carriage return is not skipped
                 {"--5", 0},         {".", 0},
                 {"&H10", 16},       {"&H1F", 31},
                 {"&hFFFF", -1},     {"&H8000", -32768},
                 {"&H10000", 65536}, {"&HFFFFFFFF", -1},
                 {"&O17", 15},       {"&17", 15},
                 {"&H", 0},          {"&HG", 0},
                 {"1E-400", 0},      {"0.30000000000000004", 0.30000000000000004}})
    EXPECT_EQ(Val(c.in), c.out) << '"' << c.in << '"';
  EXPECT_FALSE(std::signbit(Val("-0")));
  EXPECT_EQ(errorOf([] { Val("1E400"); }), errOverflow);
  EXPECT_EQ(errorOf([] { Val("&H100000000"); }), errOverflow);
}

TEST(Numbers, CDblTakesTheWholeTextOnly) {
  struct Case {
    const char* in;
    double out;
  };
  for (Case c : {Case{" 12.5 ", 12.5},
                 {"-.5", -0.5},
                 {"1E3", 1000},
                 {"1,000", 1000},
                 {"&H1F", 31},
                 {"5.", 5},
                 {"\t3\t", 3}})
    EXPECT_EQ(CDbl(c.in), c.out) << '"' << c.in << '"';
  for (const char* bad : {"abc", "", " ", ".", "-", "12abc", "1e", "1 2", ",5", "&H"})
    EXPECT_EQ(errorOf([&] { CDbl(bad); }), errTypeMismatch) << '"' << bad << '"';
  EXPECT_EQ(errorOf([] { CDbl("1E400"); }), errOverflow);
  EXPECT_TRUE(IsNumeric(" 4.5"));
  EXPECT_FALSE(IsNumeric("4.5x"));
}

TEST(Numbers, StrAndCStr) {
  struct Case {
    double in;
    const char* str;
    const char* cstr;
  };
  for (Case c : {Case{601.7499999999999, " 601.75", "601.75"},
                 {0.5, " .5", "0.5"},
                 {-0.5, "-.5", "-0.5"},
                 {0, " 0", "0"},
                 {-0.0, " 0", "0"},
                 {5, " 5", "5"},
                 {-2.25, "-2.25", "-2.25"},
                 {1e15, " 1E+15", "1E+15"},
                 {123456789012345, " 123456789012345", "123456789012345"},
                 {999999999999999.9, " 1E+15", "1E+15"},
                 {0.0001, " .0001", "0.0001"},
                 {0.00001, " 1E-05", "1E-05"},
                 {-1.5e-7, "-1.5E-07", "-1.5E-07"},
                 {1e100, " 1E+100", "1E+100"},
                 {1.0 / 3, " .333333333333333", "0.333333333333333"},
                 {2.0 / 3, " .666666666666667", "0.666666666666667"},
                 {0.1 + 0.2, " .3", "0.3"},
                 {578.846153846154, " 578.846153846154", "578.846153846154"},
                 {450, " 450", "450"}}) {
    EXPECT_EQ(Str(c.in), c.str) << c.in;
    EXPECT_EQ(CStr(c.in), c.cstr) << c.in;
  }
  EXPECT_EQ(numberText(0.25), "0.25");
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(-7), "-7");
  EXPECT_EQ(CStr(Long{-7}), "-7");
  EXPECT_EQ(CStr(true), "True");
  // Singles keep 7 significant digits.
  EXPECT_EQ(CStr(0.1f), "0.1");
  EXPECT_EQ(Str(1234567.0f), " 1234567");
  EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(CStr(static_cast<Single>(1.0 / 3)), "0.3333333");
}

TEST(Numbers, WriteNumberText) {
  EXPECT_EQ(writeNumberText(5.0), "5");
  EXPECT_EQ(writeNumberText(0.5), ".5");
  EXPECT_EQ(writeNumberText(-0.5), "-.5");
  EXPECT_EQ(writeNumberText(1e20), "1E+20");
  EXPECT_EQ(writeNumberText(0.0), "0");
}
