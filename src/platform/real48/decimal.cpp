/*
 * Turns a Real48 into decimal digits, rounds those digits and writes them as text.
 * FixedPointString runs the three steps in that order, and Decimal carries the digits, point and
 * sign between them.
 */
#include "platform/real48/decimal.h"

#include <cstdio>
#include <cstdlib>

namespace platform::real48 {

Decimal ShortestDecimal(const Real48& r) {
  Decimal d;
  if (r.IsZero()) return d;
  const double v = r.ToDouble();
  std::array<char, 40> text{};
  // Tries one digit more each time until the text converts back to the same real.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, v);
    ConvertStatus status = ConvertStatus::kOk;
    const Real48 back = Real48::FromDouble(std::strtod(text.data(), nullptr), &status);
    // A text that overflows saturates to the largest real and could equal r by accident, so the
    // status must be kOk too.
    if (back == r && status == ConvertStatus::kOk) break;  // not saturated
  }
  // text is [-]d.ddde+XX
  const char* p = text.data();
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p != 'e' && *p != '\0' && d.count < static_cast<int>(d.digits.size()); ++p)
    if (*p != '.') d.digits[static_cast<std::size_t>(d.count++)] = *p;
  while (*p != 'e' && *p != '\0') ++p;
  // The 1 is added because Decimal puts the point before the first digit: 2.5e+00 becomes digits
  // 25 with point 1.
  d.point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  return d;
}

void RoundDecimal(Decimal& d, int decimals) {
  // The number of digits that stay: 2.345 has point 1, so 2 decimals keep 3, and the 5 behind them
  // rounds 234 up to 235.
  const int keep = d.point + decimals;
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.count = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') --i;
  // 9.99 to 1 decimal becomes digit 1 with point 2, which is 10.0.
  if (i < 0) {  // all nines (or nothing kept): becomes 1 in the next place
    d.digits[0] = '1';
    d.count = 1;
    ++d.point;
    return;
  }
  ++d.digits[static_cast<std::size_t>(i)];
  d.count = i + 1;
}

std::string FixedPointString(const Real48& value, int decimals) {
  Decimal d = ShortestDecimal(value);
  RoundDecimal(d, decimals);
  std::string text;
  // Tested after rounding, so -0.004 with 2 decimals gives 0.00 without a sign.
  if (d.negative && d.count > 0) text += '-';
  if (d.point <= 0) text += '0';
  for (int i = 0; i < d.point; ++i) text += d.DigitAt(i);
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += d.DigitAt(d.point + i);
  }
  return text;
}

}  // namespace platform::real48
