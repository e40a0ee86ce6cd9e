/*
 * Writes clock readings as fixed-width digits without separators or a terminating null. Each
 * function reads the clock once, so its own fields belong together, but a date and a time from two
 * calls may lie on either side of midnight.
 */
#include "shared/tools/date_time.h"

#include <cstddef>

#include "platform/dos/clock.h"

namespace tools {

namespace {

// Writes value as `digits` decimal digits, leading zeros included.
void PutDigits(std::span<char> out, std::size_t at, int digits, int value) {
  // Fills from the right: 7 in two digits writes 7, then 0, giving 07.
  for (int i = digits - 1; i >= 0; --i) {
    out[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

void CompactDateText(std::span<char, 8> d) {
  const platform::dos::DateTime now = platform::dos::CurrentDateTime();
  PutDigits(d, 0, 4, now.year);
  PutDigits(d, 4, 2, now.month);
  PutDigits(d, 6, 2, now.day);
}

void ShortDateText(std::span<char, 6> d) {
  const platform::dos::DateTime now = platform::dos::CurrentDateTime();
  PutDigits(d, 0, 2, now.year % 100);
  PutDigits(d, 2, 2, now.month);
  PutDigits(d, 4, 2, now.day);
}

void CompactTimeText(std::span<char, 6> t) {
  const platform::dos::DateTime now = platform::dos::CurrentDateTime();
  PutDigits(t, 0, 2, now.hour);
  PutDigits(t, 2, 2, now.minute);
  PutDigits(t, 4, 2, now.second);
}

}  // namespace tools
