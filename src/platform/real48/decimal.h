// The decimal digits of a 6-byte real, for every number text of the suite
// (mask fields, list rows, printed lists): the shortest decimal that reads
// back as the same real, rounded half away from zero. Rounding that one,
// not the binary value, makes 2.345 round like the 2.345 it was typed as,
// though the stored value is a little below it.
#pragma once

#include <array>
#include <string>

#include "platform/real48/real48.h"

namespace platform::real48 {

// 0.d1 d2 ... dn x 10^point; no digits (count 0) means zero.
struct Decimal {
  std::array<char, 24> digits{};
  int count = 0;
  int point = 0;
  bool negative = false;

  // Digit `index` counted from the first, '0' outside the digits.
  char DigitAt(int index) const { return index >= 0 && index < count ? digits[static_cast<std::size_t>(index)] : '0'; }
};

Decimal ShortestDecimal(const Real48& r);
// Rounds to `decimals` digits behind the point, halves away from zero.
void RoundDecimal(Decimal& d, int decimals);

// The fixed-point text of the value with `decimals` (0 or more) decimals:
// a decimal point, no thousands separators, a leading '-' unless it rounds
// to zero, no padding.
std::string FixedPointString(const Real48& value, int decimals);

}  // namespace platform::real48
