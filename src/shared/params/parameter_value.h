// Conversions between the text a parameter record holds and the value in the
// caller's layout, chosen by the record's ValueType.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/params/parameter_record.h"

namespace params {

// A decimal integer as the whole text: optional sign, digits.
std::optional<std::int64_t> ParseParameterInteger(std::string_view text);
// A decimal number as the whole text; the first ',' counts as the decimal point.
std::optional<double> ParseParameterReal(std::string_view text);
// Fixed-point with four decimals and '.', rounded half away from zero: 16.0000.
std::string FormatParameterReal(double value);

// nullopt when value is no reference; otherwise the number it names ('&'
// followed by anything but a second '&'), 0 when the rest is no number.
std::optional<int> ReferencedParameter(const ParameterText& value);

// What a read delivers, in the caller's layout.
struct ParameterValue {
  enum class Kind {
    kNone,     // no conversion (type 22 and unknown codes)
    kText,     // text types: the trimmed text
    kInteger,  // types 11 and 12
    kReal,     // type 21
    kChars,    // dates and times: the characters in the caller's order (JJMMTT ...)
  };
  Kind kind = Kind::kNone;
  std::string text;
  std::int32_t integer = 0;
  double real = 0.0;
};

// Converts a record's stored text by its type. A text that is no number
// gives 0 for the number types; dates and times are taken as they stand.
ParameterValue ConvertStoredValue(std::int16_t type, const ParameterText& value);

// The text a write stores for a value of the caller, by the record's type;
// nullopt when that type cannot take the value (a number out of the type's
// range, a text that is no number for a number type, a date of the wrong
// length, or a type without a text form).
std::optional<std::string> StoredTextFromString(std::int16_t type, std::string_view value);
std::optional<std::string> StoredTextFromInteger(std::int16_t type, std::int64_t value);
std::optional<std::string> StoredTextFromReal(std::int16_t type, double value);

}  // namespace params
