// Number texts for printed lists (decimal comma, thousands dots, a field
// that is too narrow filled with '+' or '-'; or the fixed-point form with
// a decimal point) and small integer helpers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/real48/real48.h"

namespace tools {

using platform::real48::Real48;

// The decimal text of value right-aligned in width characters (width 0 or
// less: no padding). A text longer than width gives width times '+' for a
// value above 0, else width times '-'.
std::string IntToText(std::int32_t value, int width);

// The value with `decimals` decimals (0..99), decimal comma and thousands
// dots, right-aligned in width characters; too long a text gives width times
// '+' for a value above 0, else '-'. The decimal value of the 6-byte real is
// rounded half away from zero: 2.345 gives 2,35. A value that rounds to zero
// has no sign. The double form converts to the 6-byte real first.
std::string RealToText(const Real48& value, int width, int decimals);
std::string RealToText(double value, int width, int decimals);

// The form of the article lists: the value with `decimals` decimals
// (0..99), a decimal point, no thousands separators and a leading '-' for
// a negative value, rounded as RealToText, right-aligned in width
// characters and wider when it needs more room.
std::string FixedPointText(const Real48& value, int width, int decimals);
std::string FixedPointText(double value, int width, int decimals);

// The value rounded to two decimals, halves away from zero (2.345 -> 2.35).
Real48 RoundToCents(const Real48& value);
double RoundToCents(double value);

// x := x + add, then aligned to step: for step above 1 up to the next
// multiple of step above x (a multiple rises by a whole step), for step
// below -1 towards zero to a multiple; step 0, 1, -1 only add. A result
// beyond the 32-bit range is held at its end.
void AddAndAlign(std::int32_t& x, std::int32_t add, std::int32_t step);

}  // namespace tools
