#include "shared/tools/numbers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "shared/tools/text.h"

namespace tools {

namespace {

constexpr int kMaxDecimals = 99;

// A decimal number 0.d1 d2 ... dn x 10^point; no digits means zero.
struct Decimal {
  std::array<char, 24> digits{};
  int count = 0;
  int point = 0;
  bool negative = false;
};

// The shortest decimal that reads back as the same 6-byte real. Rounding
// this one, not the binary value, makes 2.345 round like the 2.345 it was
// typed as, though the stored value is a little below it.
Decimal ShortestDecimal(const Real48& r) {
  Decimal d;
  if (r.IsZero()) return d;
  const double v = r.ToDouble();
  std::array<char, 40> text{};
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, v);
    platform::real48::ConvertStatus status = platform::real48::ConvertStatus::kOk;
    const Real48 back = Real48::FromDouble(std::strtod(text.data(), nullptr), &status);
    if (back == r && status == platform::real48::ConvertStatus::kOk) break;  // not saturated
  }
  // text is [-]d.ddde+XX
  const char* p = text.data();
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  d.point = std::atoi(p + 1) + 1;
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

// Rounds to `decimals` digits behind the point, halves away from zero.
void RoundDecimal(Decimal& d, int decimals) {
  const int keep = d.point + decimals;
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[i] == '9') --i;
  if (i < 0) {  // all nines (or nothing kept): becomes 1 in the next place
    d.digits[0] = '1';
    d.count = 1;
    ++d.point;
    return;
  }
  ++d.digits[i];
  d.count = i + 1;
}

char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < d.count ? d.digits[index] : '0';
}

// Integer digits with a dot in front of every third from the right.
void AppendIntegerPart(const Decimal& d, std::string& out) {
  if (d.point <= 0) {
    out += '0';
    return;
  }
  for (int i = 0; i < d.point; ++i) {
    if (i > 0 && (d.point - i) % 3 == 0) out += '.';
    out += DigitAt(d, i);
  }
}

std::string FitToWidth(std::string text, int width, bool positive) {
  width = std::min(width, kMaxTextLength);
  if (width <= 0) return text;
  const auto w = static_cast<std::size_t>(width);
  if (text.size() > w) return std::string(w, positive ? '+' : '-');
  text.insert(0, w - text.size(), ' ');
  return text;
}

}  // namespace

std::string IntToText(std::int32_t value, int width) {
  return FitToWidth(std::to_string(value), width, value > 0);
}

std::string RealToText(const Real48& value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  Decimal d = ShortestDecimal(value);
  RoundDecimal(d, decimals);
  std::string text;
  if (d.negative && d.count > 0) text += '-';
  AppendIntegerPart(d, text);
  if (decimals > 0) {
    text += ',';
    for (int i = 0; i < decimals; ++i) text += DigitAt(d, d.point + i);
  }
  return FitToWidth(std::move(text), width, value.ToDouble() > 0);
}

std::string RealToText(double value, int width, int decimals) {
  return RealToText(Real48::FromDouble(value), width, decimals);
}

Real48 RoundToCents(const Real48& value) {
  Decimal d = ShortestDecimal(value);
  RoundDecimal(d, 2);
  if (d.count == 0) return Real48{};
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%s0.%.*se%d", d.negative ? "-" : "", d.count,
                d.digits.data(), d.point);
  return Real48::FromDouble(std::strtod(text.data(), nullptr));
}

double RoundToCents(double value) {
  return RoundToCents(Real48::FromDouble(value)).ToDouble();
}

void AddAndAlign(std::int32_t& x, std::int32_t add, std::int32_t step) {
  std::int64_t v = std::int64_t{x} + add;
  if (step > 1) {
    std::int64_t rest = v % step;
    if (rest < 0) rest += step;  // next multiple above, for negative x too
    v += step - rest;
  } else if (step < -1) {
    v -= v % step;
  }
  x = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tools
