// The one strict reading of a box that holds a decimal number.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/headless/session.h"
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

// Below the smallest normal double a number is a slip, as one of twelve digits is: it would be
// written back as 9.99988867182683E-321, and an engine dividing by it stops.
TEST(BoxNumber, ANumberFarTooSmallIsRefusedAsOneFarTooLargeIs) {
  const std::string f = "Width";
  const std::string tooSmall =
      "\"Width\" is far too small: please write a number of at least 1E-307.";
  const std::string tooSmallInSize =
      "\"Width\" is far too small: please write a number of at least 1E-307 in size.";
  const std::string tooSmallOrNil =
      "\"Width\" is far too small: please write 0 or a number of at least 1E-307 in size.";
  struct Case {
    const char* text;
    Need need;
    std::string problem;
  };
  const Case cases[] = {
      {"1e-320", Need::AboveZero, tooSmall},     {"1E-400", Need::AboveZero, tooSmall},
      {"4.9e-324", Need::NotZero, tooSmallInSize}, {"-1e-320", Need::AnySign, tooSmallOrNil},
      {"1e-310", Need::ZeroOrMore, tooSmallOrNil}, {"1e-300", Need::AboveZero, ""},
      {"0", Need::ZeroOrMore, ""},               {"0e-400", Need::ZeroOrMore, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numberProblem(c.text, f, c.need), c.problem);
  }
}

TEST(WholeNumber, ReadsOnlyAWholeNumberAndQuotesAnyOtherText) {
  const std::string f = "I.P joint number";
  const std::string want = ": please write a whole number from 1 to 12.";
  struct Case {
    const char* text;
    std::optional<double> value;
    std::string problem;
  };
  const Case cases[] = {
      {"12", 12, ""},
      {" 3 ", 3, ""},
      {"1O", {}, "\"I.P joint number\" holds \"1O\", which is no whole number" + want},
      {"1,2", {}, "\"I.P joint number\" holds \"1,2\", which is no whole number" + want},
      {"1abc", {}, "\"I.P joint number\" holds \"1abc\", which is no whole number" + want},
      {"1.4", {}, "\"I.P joint number\" holds \"1.4\", which is no whole number" + want},
      {"9o", {}, "\"I.P joint number\" holds \"9o\", which is no whole number" + want},
      {"&H1", {}, "\"I.P joint number\" holds \"&H1\", which is no whole number" + want},
      {"", {}, "\"I.P joint number\" is empty" + want},
      {"0", 0, "\"I.P joint number\" cannot be 0" + want},
      {"13", 13, "\"I.P joint number\" cannot be 13" + want},
      {"1e400", {}, "\"I.P joint number\" cannot be 1e400" + want},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wholeNumber(c.text), c.value);
    EXPECT_EQ(wholeProblem(c.text, f, 1, 12), c.problem);
  }
  EXPECT_EQ(wholeProblem("", f, 0, 12, Blank::Zero), "");
  EXPECT_EQ(wholeProblem("", f, 1, 12, Blank::Zero),
            "\"I.P joint number\" cannot be 0: please write a whole number from 1 to 12.");
}

TEST(InputValue, AnAnswerThatIsNoNumberIsQuotedAndThePromptAskedAgain) {
  headless::Session s;
  const std::string prompt = "WRITE THE WIDTH OF THE MEMBER IN MT";
  const std::pair<const char*, std::string> slips[] = {
      {"0,3",
       "\"WIDTH IN MT\" holds \"0,3\", which is no number: please write a value, with a point "
       "for the decimals."},
      {"2O", "\"WIDTH IN MT\" holds \"2O\", which is no number: please write a value."},
      {"1e-320", "\"WIDTH IN MT\" is far too small: please write a number of at least 1E-307."},
      {"-0.3", "\"WIDTH IN MT\" must be greater than 0."},
  };
  for (const auto& [slip, refusal] : slips) {
    s->expectInputBox(prompt).answer(slip);
    s->expectMsgBox(refusal);
  }
  s->expectInputBox(prompt).answer(" 0.3 ");
  EXPECT_EQ(InputValue(prompt, "WIDTH IN MT", Need::AboveZero), 0.3);
  // Cancel, or an empty answer, is the user's choice not to answer: nothing, without a word.
  s->expectInputBox(prompt).answer("2,5");
  s->expectMsgBox(
      "\"WIDTH IN MT\" holds \"2,5\", which is no number: please write a value, with a point "
      "for the decimals.");
  s->expectInputBox(prompt).cancel();
  EXPECT_EQ(InputValue(prompt, "WIDTH IN MT", Need::AboveZero), std::nullopt);
  s->expectInputBox(prompt).answer("  ");
  EXPECT_EQ(InputValue(prompt, "WIDTH IN MT", Need::AboveZero), std::nullopt);
  // A whole number the same way, its range named.
  s->expectInputBox("Enter member no").answer("1l");
  s->expectMsgBox(
      "\"member number\" holds \"1l\", which is no whole number: please write a whole number "
      "from 1 to 3.");
  s->expectInputBox("Enter member no").answer("4");
  s->expectMsgBox("\"member number\" cannot be 4: please write a whole number from 1 to 3.");
  s->expectInputBox("Enter member no").answer("3");
  EXPECT_EQ(InputWhole("Enter member no", "member number", 1, 3), 3);
}
