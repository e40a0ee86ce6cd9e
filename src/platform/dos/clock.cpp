/*
 * Gives the current time from the first of three sources that has one: the time held in state, the
 * environment variable, then the system clock in local time. A time set by SetFixedTime therefore
 * hides the variable until ClearFixedTime drops it. The variable is read again on each call that
 * gets that far.
 */
#include "platform/dos/clock.h"

#include <sys/time.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace platform::dos {
namespace {

struct ClockState {
  std::optional<DateTime> fixed;
};
ClockState state;

int WeekdayOf(int y, int m, int d) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = d;
  // Noon keeps a daylight-saving shift in mktime from moving the result to a neighbouring day.
  t.tm_hour = 12;
  std::mktime(&t);
  return t.tm_wday;
}

std::optional<DateTime> FromEnvironment() {
  const char* v = std::getenv("QD_FIXED_TIME");
  if (!v || std::strlen(v) != 14) return std::nullopt;
  for (const char* p = v; *p; ++p)
    if (*p < '0' || *p > '9') return std::nullopt;
  auto num = [v](int at, int len) {
    int n = 0;
    for (int i = 0; i < len; ++i) n = n * 10 + (v[at + i] - '0');
    return n;
  };
  // For 20240229134501, num(4, 2) gives month 2 and num(6, 2) gives day 29; hundredths stays 0.
  DateTime dt;
  dt.year = num(0, 4);
  dt.month = num(4, 2);
  dt.day = num(6, 2);
  dt.hour = num(8, 2);
  dt.minute = num(10, 2);
  dt.second = num(12, 2);
  dt.weekday = WeekdayOf(dt.year, dt.month, dt.day);
  return dt;
}

}  // namespace

DateTime CurrentDateTime() {
  if (state.fixed) return *state.fixed;
  if (auto env = FromEnvironment()) return *env;
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  std::tm t{};
  time_t secs = tv.tv_sec;
  ::localtime_r(&secs, &t);
  DateTime dt;
  dt.year = t.tm_year + 1900;
  dt.month = t.tm_mon + 1;
  dt.day = t.tm_mday;
  dt.hour = t.tm_hour;
  dt.minute = t.tm_min;
  dt.second = t.tm_sec;
  dt.hundredths = static_cast<int>(tv.tv_usec / 10000);
  dt.weekday = t.tm_wday;
  return dt;
}

void SetFixedTime(const DateTime& fixed) { state.fixed = fixed; }
void ClearFixedTime() { state.fixed.reset(); }

}  // namespace platform::dos
