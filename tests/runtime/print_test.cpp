#include "runtime/print.h"

#include <gtest/gtest.h>

#include <vector>

using namespace runtime;

// The formatter on its own, as picture boxes and the printer use it: the column carries over
// from one statement to the next.
TEST(PrintFormatter, ColumnCarriesAcrossStatements) {
  PrintFormatter printer;
  std::string out;
  std::vector<PrintItem> first{printItem("Load"), Semi};
  printer.print(first, out);
  EXPECT_EQ(printer.column(), 5);
  std::vector<PrintItem> second{Comma, printItem(2.5), Tab(3), printItem("x")};
  printer.print(second, out);
  EXPECT_EQ(out, "Load           2.5 \r\n  x\r\n");
  EXPECT_EQ(printer.column(), 1);
  std::vector<PrintItem> third{printItem("ab\r\ncd"), Tab(), printItem(-1)};
  printer.print(third, out);
  EXPECT_EQ(out.substr(out.size() - 23), "ab\r\ncd            -1 \r\n");
}

TEST(PrintFormatter, ItemTexts) {
  EXPECT_EQ(PrintFormatter::itemText(printItem(5)), " 5 ");
  EXPECT_EQ(PrintFormatter::itemText(printItem(-0.5)), "-.5 ");
  EXPECT_EQ(PrintFormatter::itemText(printItem(1e15)), " 1E+15 ");
  EXPECT_EQ(PrintFormatter::itemText(printItem(false)), "False");
  EXPECT_EQ(PrintFormatter::itemText(printItem(Null)), "Null");
  EXPECT_EQ(PrintFormatter::itemText(printItem(Empty)), "");
  EXPECT_EQ(PrintFormatter::itemText(printItem('c')), "c");
}
