// The texts of number fields: how a value is shown in a field of a given
// length and how a field's text reads back as a value. Numbers in fields
// have a decimal point and no thousands separators; a text too long for the
// field is shown as the overflow marker, the field full of "-" when the
// text begins with "-", else full of "+".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/real48/real48.h"

namespace mask::internal {

// The value right-aligned in length characters (or the marker).
std::string WholeNumberText(std::int64_t value, int length);
// The value with `decimals` decimals, the last one rounded half away from
// zero on the shortest decimal that reads back as the same real (so 2.345
// shows 2.35), right-aligned in length characters (or the marker).
std::string RealNumberText(const platform::real48::Real48& value, int length, int decimals);
// As RealNumberText for a value typed into a field.
std::string RealNumberText(double value, int length, int decimals);

// True for the overflow marker: a text made only of "+" or only of "-".
bool IsOverflowMarker(std::string_view text);

// A whole number after leading blanks: an optional sign and digits up to
// the end of the text. False for anything else (a trailing blank, letters,
// no digits, more than 18 digits).
bool ParseWholeNumber(std::string_view text, std::int64_t& value);
// A decimal number after leading blanks: optional sign, digits with at most
// one ".", at least one digit, nothing after. False for anything else.
bool ParseDecimalNumber(std::string_view text, double& value);

}  // namespace mask::internal
