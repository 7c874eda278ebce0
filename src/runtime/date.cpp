#include "runtime/date.h"

#include <array>
#include <cctype>
#include <ctime>

#include "runtime/text.h"

namespace runtime {

namespace {

Clock& clockHook() {
  static Clock clock;
  return clock;
}

const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
const std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

std::string twoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

std::size_t monthIndex(int month) {
  return static_cast<std::size_t>(((month - 1) % 12 + 12) % 12);
}

int weekday(const DateTime& d) {
  using namespace std::chrono;
  auto ymd = year{d.year} / month{static_cast<unsigned>(d.month)} /
             std::chrono::day{static_cast<unsigned>(d.day)};
  return static_cast<int>(std::chrono::weekday{sys_days{ymd}}.c_encoding());
}

bool startsWithNoCase(std::string_view s, std::size_t at, std::string_view word) {
  return s.size() - at >= word.size() && equalsText(s.substr(at, word.size()), word);
}

std::string namedPattern(const DateTime& v, std::string_view name) {
  bool midnight = v.hour == 0 && v.minute == 0 && v.second == 0;
  bool dayZero = v.year == 1899 && v.month == 12 && v.day == 30;
  if (equalsText(name, "General Date")) {
    if (dayZero) return "hh:nn:ss";
    return midnight ? "dd-mm-yyyy" : "dd-mm-yyyy hh:nn:ss";
  }
  if (equalsText(name, "Short Date")) return "dd-mm-yyyy";
  if (equalsText(name, "Long Date")) return "d mmmm yyyy";
  if (equalsText(name, "Medium Date")) return "dd-mmm-yy";
  if (equalsText(name, "Short Time")) return "hh:nn";
  if (equalsText(name, "Medium Time")) return "hh:nn AM/PM";
  if (equalsText(name, "Long Time")) return "hh:nn:ss";
  return std::string(name);
}

}  // namespace

void setClock(Clock clock) {
  clockHook() = std::move(clock);
}

DateTime Now() {
  auto now = clockHook() ? clockHook()() : std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  DateTime d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.hour = local.tm_hour;
  d.minute = local.tm_min;
  d.second = local.tm_sec;
  d.millisecond = static_cast<int>(ms.count() < 0 ? ms.count() + 1000 : ms.count());
  return d;
}

DateTime Date() {
  DateTime d = Now();
  d.hour = d.minute = d.second = d.millisecond = 0;
  return d;
}

DateTime Time() {
  DateTime now = Now();
  DateTime d;
  d.hour = now.hour;
  d.minute = now.minute;
  d.second = now.second;
  d.millisecond = now.millisecond;
  return d;
}

double Timer() {
  DateTime d = Now();
  return d.hour * 3600.0 + d.minute * 60.0 + d.second + d.millisecond / 1000.0;
}

std::string Format(const DateTime& value, std::string_view patternText) {
  std::string pattern = namedPattern(value, patternText);
  std::string_view p = pattern;
  std::string out;
  bool twelveHour = false;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (startsWithNoCase(p, i, "AM/PM") || startsWithNoCase(p, i, "A/P")) twelveHour = true;
  int hour = value.hour;
  if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
  bool afterHour = false;
  for (std::size_t i = 0; i < p.size();) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(p[i])));
    std::size_t run = 1;
    while (i + run < p.size() && std::tolower(static_cast<unsigned char>(p[i + run])) == c) ++run;
    if (startsWithNoCase(p, i, "AM/PM")) {
      bool upper = p[i] == 'A';
      out += value.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
      i += 5;
      continue;
    }
    if (startsWithNoCase(p, i, "A/P")) {
      bool upper = p[i] == 'A';
      out += value.hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
      i += 3;
      continue;
    }
    switch (c) {
      case 'd':
        if (run == 1)
          out += std::to_string(value.day);
        else if (run == 2)
          out += twoDigits(value.day);
        else if (run == 3)
          out += std::string(kWeekdays[weekday(value)]).substr(0, 3);
        else
          out += kWeekdays[weekday(value)];
        break;
      case 'm':
        if (afterHour && run <= 2) {
          out += run == 1 ? std::to_string(value.minute) : twoDigits(value.minute);
        } else if (run == 1) {
          out += std::to_string(value.month);
        } else if (run == 2) {
          out += twoDigits(value.month);
        } else if (run == 3) {
          out += std::string(kMonths[monthIndex(value.month)]).substr(0, 3);
        } else {
          out += kMonths[monthIndex(value.month)];
        }
        break;
      case 'y':
        out += run <= 2 ? twoDigits(value.year % 100) : std::to_string(value.year);
        break;
      case 'h':
        out += run == 1 ? std::to_string(hour) : twoDigits(hour);
        break;
      case 'n':
        out += run == 1 ? std::to_string(value.minute) : twoDigits(value.minute);
        break;
      case 's':
        out += run == 1 ? std::to_string(value.second) : twoDigits(value.second);
        break;
      case '"': {
        std::size_t end = p.find('"', i + 1);
        if (end == std::string_view::npos) end = p.size();
        out += p.substr(i + 1, end - i - 1);
        run = end + 1 - i;
        break;
      }
      case '\\':
        if (i + 1 < p.size()) out += p[i + 1];
        run = 2;
        break;
      default:
        out += p.substr(i, run);
    }
    if (c == 'h')
      afterHour = true;
    else if (c != ':' && c != ' ' && c != 'm')
      afterHour = false;
    i += run;
  }
  return out;
}

}  // namespace runtime
