/*
 * Turns numbers into right-aligned field text and reads edited field text back into numbers. A
 * number too wide for its field is shown as a row of signs, which IsOverflowMarker recognises so
 * that a reader can keep the old value instead of taking the row for input. The parsers tell by
 * their result whether the text was a number, and on false they leave value untouched.
 */
#include "shared/mask/field_format.h"

#include "platform/real48/decimal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace mask::internal {
namespace real48 = platform::real48;

namespace {

// Field lengths are at most one screen row; more decimals than that can
// never be shown.
constexpr int kMaxDecimals = 80;
// Eighteen nines still fit in 64 signed bits, so the sum in ParseWholeNumber cannot overflow.
constexpr int kMaxWholeDigits = 18;

std::string FitToField(std::string text, int length) {
  if (length <= 0) return {};
  const auto width = static_cast<std::size_t>(length);
  // The marker keeps the sign of the number: in four cells 12345 becomes "++++" and -1234 becomes
  // "----".
  if (text.size() > width) return std::string(width, text.front() == '-' ? '-' : '+');
  text.insert(0, width - text.size(), ' ');
  return text;
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string WholeNumberText(std::int64_t value, int length) {
  return FitToField(std::to_string(value), length);
}

std::string RealNumberText(const real48::Real48& value, int length, int decimals) {
  return FitToField(real48::FixedPointString(value, std::clamp(decimals, 0, kMaxDecimals)), length);
}

std::string RealNumberText(double value, int length, int decimals) {
  return RealNumberText(real48::Real48::FromDouble(value), length, decimals);
}

bool IsOverflowMarker(std::string_view text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  return std::all_of(text.begin(), text.end(), [&](char c) { return c == text.front(); });
}

bool ParseWholeNumber(std::string_view text, std::int64_t& value) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first = i;
  std::int64_t v = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Leading zeros count towards the limit as well.
    if (i - first >= kMaxWholeDigits) return false;
    v = v * 10 + (text[i] - '0');
  }
  // Needs at least one digit and nothing behind the last one, so blanks, a lone sign and "12" with
  // a trailing blank are all refused.
  if (i == first || i != text.size()) return false;
  value = negative ? -v : v;
  return true;
}

bool ParseDecimalNumber(std::string_view text, double& value) {
  std::size_t i = SkipBlanks(text);
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
    number += text[i];
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, while "-." does not.
  if (!digit) return false;
  value = std::strtod(number.c_str(), nullptr);
  return true;
}

}  // namespace mask::internal
