// Dates and times in the small way the program needs them: the clock, the seconds since
// midnight, and Format with the named formats and the usual d/m/y h:n:s codes.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

struct DateTime {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const DateTime&) const = default;
};

DateTime Now();
DateTime Date();  // today, time 0:00:00
DateTime Time();  // the time of day, on the platform's day zero (30 December 1899)
double Timer();   // seconds since midnight, with milliseconds

// Tests pin the clock; an empty function goes back to the system clock.
using Clock = std::function<std::chrono::system_clock::time_point()>;
void setClock(Clock clock);

// Named formats, after the regional settings of the program's users (India, English):
// "General Date" dd-mm-yyyy hh:nn:ss (the date alone at midnight, the time alone on day zero),
// "Short Date" dd-mm-yyyy, "Long Date" d mmmm yyyy, "Medium Date" dd-mmm-yy, "Short Time" hh:nn,
// "Medium Time" hh:nn AM/PM, "Long Time" hh:nn:ss.
// Codes: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn, s ss,
// AM/PM am/pm A/P a/p (12-hour clock); other characters, quoted text and \x stand as they are.
std::string Format(const DateTime& value, std::string_view pattern);

}  // namespace runtime
