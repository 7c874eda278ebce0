#include "runtime/date.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace runtime;

namespace {

std::chrono::system_clock::time_point localTime(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

}  // namespace

TEST(Date, PinnedClock) {
  setClock([] { return localTime(2024, 3, 5, 14, 7, 9) + std::chrono::milliseconds(250); });
  EXPECT_EQ(Now(), (DateTime{2024, 3, 5, 14, 7, 9, 250}));
  EXPECT_EQ(Date(), (DateTime{2024, 3, 5, 0, 0, 0, 0}));
  EXPECT_EQ(Time(), (DateTime{1899, 12, 30, 14, 7, 9, 250}));
  EXPECT_DOUBLE_EQ(Timer(), 14 * 3600 + 7 * 60 + 9.25);
  setClock(nullptr);
  EXPECT_GT(Now().year, 2000);
}

TEST(Date, NamedAndCustomFormats) {
  DateTime afternoon{2024, 3, 5, 14, 7, 9, 0};
  EXPECT_EQ(Format(afternoon, "Short Date"), "05-03-2024");
  EXPECT_EQ(Format(afternoon, "Long Date"), "5 March 2024");
  EXPECT_EQ(Format(afternoon, "Short Time"), "14:07");
  EXPECT_EQ(Format(afternoon, "Long Time"), "14:07:09");
  EXPECT_EQ(Format(afternoon, "Medium Time"), "02:07 PM");
  EXPECT_EQ(Format(afternoon, "General Date"), "05-03-2024 14:07:09");
  EXPECT_EQ(Format(afternoon, "dddd, mmm d yyyy hh:mm"), "Tuesday, Mar 5 2024 14:07");
  EXPECT_EQ(Format(afternoon, "ddd dd/mm/yy h:n:s a/p"), "Tue 05/03/24 2:7:9 p");
  EXPECT_EQ(Format(afternoon, "\"on\" d\\m"), "on 5m");
  EXPECT_EQ(Format(DateTime{2024, 1, 1, 0, 0, 0, 0}, "General Date"), "01-01-2024");
  EXPECT_EQ(Format(DateTime{2024, 1, 1, 0, 30, 0, 0}, "h:nn AM/PM"), "12:30 AM");
}
