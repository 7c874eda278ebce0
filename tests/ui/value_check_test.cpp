// The one strict reading of a box that holds a decimal number.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/value_check.h"

using namespace ui;

TEST(BoxNumber, ReadsOnlyAWholeDecimalNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"12", 12},        {" 0.9 ", 0.9},   {".5", 0.5},      {"-1.5", -1.5},  {"+2", 2},
      {"2.5E+3", 2500},  {"1d2", 100},     {"7.", 7},        {"0", 0},        {"\t3\t", 3},
      {"0,9", {}},       {"1,500", {}},    {"1O.5", {}},     {"0.3O", {}},    {"6m", {}},
      {"18O", {}},       {"6o", {}},       {"l2", {}},       {"abc", {}},     {".", {}},
      {"-", {}},         {"", {}},         {"   ", {}},       {"&H7FFFFFFF", {}},
      {"1e", {}},        {"1e+", {}},      {"7 5", {}},      {"nan", {}},     {"inf", {}},
      {"--1", {}},       {"1.2.3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(boxNumber(c.text), c.value);
  }
  EXPECT_EQ(boxNumber("1e400"), HUGE_VAL);
  EXPECT_EQ(boxNumber("-1E400"), -HUGE_VAL);
}

TEST(BoxNumber, TheProblemNamesTheBoxAndQuotesWhatWasTyped) {
  const std::string f = "Load factor";
  EXPECT_EQ(numberProblem("0,9", f, Need::NotZero),
            "\"Load factor\" holds \"0,9\", which is no number: please write a value, with a "
            "point for the decimals.");
  EXPECT_EQ(numberProblem(" 1O.5 ", f, Need::AboveZero),
            "\"Load factor\" holds \"1O.5\", which is no number: please write a value.");
  EXPECT_EQ(numberProblem("", f, Need::NotZero), "\"Load factor\" is empty: please write a value.");
  EXPECT_EQ(numberProblem("0", f, Need::NotZero), "\"Load factor\" must not be 0.");
  EXPECT_EQ(numberProblem("-0.9", f, Need::NotZero), "");
  EXPECT_EQ(numberProblem("1e400", f, Need::NotZero),
            "\"Load factor\" is far too large: please write a number below 100000000000.");
  // A box whose emptiness means nil takes nothing, and still refuses a slip.
  EXPECT_EQ(numberProblem("  ", f, Need::ZeroOrMore, Blank::Zero), "");
  EXPECT_EQ(numberProblem("", f, Need::AboveZero, Blank::Zero), "\"Load factor\" must be greater than 0.");
  EXPECT_EQ(numberProblem("-1", f, Need::ZeroOrMore, Blank::Zero),
            "\"Load factor\" must not be negative.");
}
