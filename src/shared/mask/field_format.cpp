#include "shared/mask/field_format.h"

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
constexpr int kMaxWholeDigits = 18;

// A decimal number 0.d1 d2 ... dn x 10^point; no digits means zero.
struct Decimal {
  std::string digits;
  int point = 0;
  bool negative = false;
};

// The shortest decimal that reads back as the same 6-byte real.
Decimal ShortestDecimal(const real48::Real48& r) {
  Decimal d;
  if (r.IsZero()) return d;
  const double v = r.ToDouble();
  std::array<char, 48> text{};
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, v);
    real48::ConvertStatus status = real48::ConvertStatus::kOk;
    const real48::Real48 back = real48::Real48::FromDouble(std::strtod(text.data(), nullptr), &status);
    if (back == r && status == real48::ConvertStatus::kOk) break;
  }
  const char* p = text.data();  // [-]d.ddde+XX
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p != 'e' && *p != '\0'; ++p)
    if (*p != '.') d.digits += *p;
  d.point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds to `decimals` digits behind the point, halves away from zero.
void RoundDecimal(Decimal& d, int decimals) {
  const int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (!up) return;
  while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
  if (d.digits.empty()) {  // all nines (or nothing kept): 1 in the next place up
    d.digits.assign(1, '1');
    ++d.point;
    return;
  }
  ++d.digits.back();
}

char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)]
                                                                   : '0';
}

std::string FitToField(std::string text, int length) {
  if (length <= 0) return {};
  const auto width = static_cast<std::size_t>(length);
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
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  Decimal d = ShortestDecimal(value);
  RoundDecimal(d, decimals);
  std::string text;
  if (d.negative && !d.digits.empty()) text += '-';  // a value rounded to zero has no sign
  if (d.point <= 0) text += '0';
  for (int i = 0; i < d.point; ++i) text += DigitAt(d, i);
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(d, d.point + i);
  }
  return FitToField(std::move(text), length);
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
    if (i - first >= kMaxWholeDigits) return false;
    v = v * 10 + (text[i] - '0');
  }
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
  if (!digit) return false;
  value = std::strtod(number.c_str(), nullptr);
  return true;
}

}  // namespace mask::internal
