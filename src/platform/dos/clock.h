// Date and time of the system clock, as the programs read them. Tests fix the
// time with SetFixedTime, or a started program with the environment variable
// QD_FIXED_TIME=YYYYMMDDHHMMSS, so that dated output can be compared.
#pragma once

namespace platform::dos {

struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  int weekday = 0;  // 0 = Sunday
};

DateTime CurrentDateTime();
void SetFixedTime(const DateTime& fixed);
void ClearFixedTime();

}  // namespace platform::dos
