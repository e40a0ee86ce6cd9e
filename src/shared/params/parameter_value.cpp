/*
 * Converts between the blank-padded text of a record and a caller's value, with the record's type
 * choosing the conversion. Reading goes through ConvertStoredValue, which falls back to 0 for
 * numbers it cannot parse. Writing goes through the three StoredTextFrom functions, which refuse
 * with nullopt instead. Both directions share the strict parsers, so a text counts as a number
 * under the same rules either way.
 */
#include "shared/params/parameter_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace params {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsTextType(std::int16_t type) {
  return type == kTypeString || type == kTypeStringUpper || type == kTypeStringLower;
}

bool FitsType(std::int16_t type, std::int64_t value) {
  if (type == kTypeInteger2)
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
  if (type == kTypeInteger4)
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
  return false;
}

// Length of the caller's date or time layout; 0 for other types.
std::size_t CharsLength(std::int16_t type) {
  switch (type) {
    case kTypeDate6: return 6;
    case kTypeDate8: return 8;
    case kTypeTime4: return 4;
    case kTypeTime6: return 6;
    default: return 0;
  }
}

// Day-first stored form <-> year-first caller form (the same swap both ways).
std::string SwapDate(std::int16_t type, std::string_view t) {
  if (type == kTypeDate6) return std::string(t.substr(4, 2)) + std::string(t.substr(2, 2)) + std::string(t.substr(0, 2));
  return std::string(t.substr(4, 4)) + std::string(t.substr(2, 2)) + std::string(t.substr(0, 2));
}

// Six characters swap back by the same cuts, as day, month and year are two long each: 991231
// becomes 311299. With eight the four-digit year stands in front and needs cuts of its own:
// 19991231 becomes 31121999.
std::string SwapDateToStored(std::int16_t type, std::string_view t) {
  if (type == kTypeDate6) return SwapDate(type, t);
  // JJJJMMTT -> TTMMJJJJ
  return std::string(t.substr(6, 2)) + std::string(t.substr(4, 2)) + std::string(t.substr(0, 4));
}

// Cuts a longer text as well as filling a shorter one, so SwapDate finds every position it takes.
// An empty date field comes out as blanks.
std::string PaddedTo(std::string text, std::size_t size) {
  text.resize(size, ' ');
  return text;
}

}  // namespace

std::optional<std::int64_t> ParseParameterInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Eighteen digits, leading zeros included, always fit 64 bits, so the loop below cannot
  // overflow.
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::optional<double> ParseParameterReal(std::string_view text) {
  std::string s(text);
  // Only the first comma is replaced: "1,5" is read as 1.5, but "1.234,5" turns into "1.234.5" and
  // is refused below.
  if (std::size_t comma = s.find(','); comma != std::string::npos) s[comma] = '.';
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so ".5" and "5." pass and "." alone
  // does not.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  // from_chars takes a leading minus but no plus, so a plus is skipped. The text cannot be empty
  // here, since at least one digit was found.
  const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
  double value = 0.0;
  auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatParameterReal(double value) {
  // Below this limit the value times 10000 stays under 1e18 and fits a long long. -0.05 scales to
  // -500: the sign is kept apart, because the whole part is 0, and "500" is padded to give
  // "-0.0500". A value that rounds to 0 gets no minus.
  if (std::fabs(value) < 1e14) {
    long long scaled = std::llround(value * 10000.0);
    std::string sign = scaled < 0 ? "-" : "";
    unsigned long long magnitude = static_cast<unsigned long long>(scaled < 0 ? -scaled : scaled);
    std::string fraction = std::to_string(magnitude % 10000);
    return sign + std::to_string(magnitude / 10000) + "." + std::string(4 - fraction.size(), '0') + fraction;
  }
  char buffer[400];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
  if (ec != std::errc()) return std::string();
  return std::string(buffer, end);
}

std::optional<int> ReferencedParameter(const ParameterText& value) {
  if (value[0] != '&' || value[1] == '&') return std::nullopt;
  ParameterText rest;
  rest.fill(' ');
  std::copy(value.begin() + 1, value.end(), rest.begin());
  std::optional<std::int64_t> number = ParseParameterInteger(TrimmedParameterText(rest));
  // 0 still means a reference, unlike nullopt: "&12" gives 12, while "&ABC" and "&40000", which is
  // beyond 16 bits, give 0.
  if (!number || !FitsType(kTypeInteger2, *number)) return 0;
  return static_cast<int>(*number);
}

ParameterValue ConvertStoredValue(std::int16_t type, const ParameterText& value) {
  ParameterValue out;
  std::string text = TrimmedParameterText(value);
  if (IsTextType(type)) {
    out.kind = ParameterValue::Kind::kText;
    out.text = text;
  } else if (type == kTypeInteger2 || type == kTypeInteger4) {
    out.kind = ParameterValue::Kind::kInteger;
    std::optional<std::int64_t> number = ParseParameterInteger(text);
    // The type's range counts too: a stored 40000 is delivered as 0 for type 11 and as 40000 for
    // type 12.
    out.integer = number && FitsType(type, *number) ? static_cast<std::int32_t>(*number) : 0;
  } else if (type == kTypeReal) {
    out.kind = ParameterValue::Kind::kReal;
    out.real = ParseParameterReal(text).value_or(0.0);
  } else if (std::size_t length = CharsLength(type); length > 0) {
    out.kind = ParameterValue::Kind::kChars;
    std::string chars = PaddedTo(text, length);
    out.text = (type == kTypeDate6 || type == kTypeDate8) ? SwapDate(type, chars) : chars;
  }
  return out;
}

std::optional<std::string> StoredTextFromString(std::int16_t type, std::string_view value) {
  if (IsTextType(type)) return std::string(value);
  if (type == kTypeInteger2 || type == kTypeInteger4) {
    std::optional<std::int64_t> number = ParseParameterInteger(value);
    if (!number) return std::nullopt;
    // The text is written anew from the number, so "+007" is stored as "7", and the range check is
    // left to StoredTextFromInteger.
    return StoredTextFromInteger(type, *number);
  }
  if (type == kTypeReal) {
    std::optional<double> number = ParseParameterReal(value);
    if (!number) return std::nullopt;
    return FormatParameterReal(*number);
  }
  std::size_t length = CharsLength(type);
  if (length == 0 || value.size() != length) return std::nullopt;
  if (type == kTypeDate6 || type == kTypeDate8) return SwapDateToStored(type, value);
  return std::string(value);
}

std::optional<std::string> StoredTextFromInteger(std::int16_t type, std::int64_t value) {
  if (IsTextType(type)) return std::to_string(value);
  if (type == kTypeInteger2 || type == kTypeInteger4) {
    if (!FitsType(type, value)) return std::nullopt;
    return std::to_string(value);
  }
  if (type == kTypeReal) return FormatParameterReal(static_cast<double>(value));
  return std::nullopt;
}

std::optional<std::string> StoredTextFromReal(std::int16_t type, double value) {
  // Keeps infinities and NaN from being stored as words.
  if (!std::isfinite(value)) return std::nullopt;
  if (IsTextType(type) || type == kTypeReal) return FormatParameterReal(value);
  if (type == kTypeInteger2 || type == kTypeInteger4) {
    // 3.0 is taken for an integer type, 3.5 is not. The limit has to be tested before the cast,
    // which is undefined for values outside 64 bits; the type's own range is checked afterwards.
    if (value != std::trunc(value) || std::fabs(value) > 1e12) return std::nullopt;
    return StoredTextFromInteger(type, static_cast<std::int64_t>(value));
  }
  return std::nullopt;
}

}  // namespace params
