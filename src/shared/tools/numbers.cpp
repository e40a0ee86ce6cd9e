/*
 * Writes numbers as list texts by way of their decimal digits. A 6-byte real is turned into its
 * shortest decimal and rounded there, so a half is judged on the decimal digits and not on the
 * binary fraction. The list forms then pass through one width check that pads or fills with signs,
 * while the fixed-point form only pads. The double overloads convert to the 6-byte real first and
 * so give the same results.
 */
#include "shared/tools/numbers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/real48/decimal.h"
#include "shared/tools/text.h"

namespace tools {

namespace {

using platform::real48::Decimal;
using platform::real48::RoundDecimal;
using platform::real48::ShortestDecimal;

constexpr int kMaxDecimals = 99;

// Integer digits with a dot in front of every third from the right.
void AppendIntegerPart(const Decimal& d, std::string& out) {
  // The value is 0.digits times ten to the power of point, so point 0 or less means no integer
  // digits: 0.05 has point -1 and gets a single 0.
  if (d.point <= 0) {
    out += '0';
    return;
  }
  for (int i = 0; i < d.point; ++i) {
    // With point 7 the dots come before digits 1 and 4: 1234567 gives 1.234.567.
    if (i > 0 && (d.point - i) % 3 == 0) out += '.';
    out += d.DigitAt(i);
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
  // A value rounded to nothing has count 0, so -0.001 with two decimals gives 0,00 without a sign.
  if (d.negative && d.count > 0) text += '-';
  AppendIntegerPart(d, text);
  if (decimals > 0) {
    text += ',';
    for (int i = 0; i < decimals; ++i) text += d.DigitAt(d.point + i);
  }
  return FitToWidth(std::move(text), width, value.ToDouble() > 0);
}

std::string RealToText(double value, int width, int decimals) {
  return RealToText(Real48::FromDouble(value), width, decimals);
}

std::string FixedPointText(const Real48& value, int width, int decimals) {
  std::string text = platform::real48::FixedPointString(value, std::clamp(decimals, 0, kMaxDecimals));
  const auto w = static_cast<std::size_t>(std::clamp(width, 0, kMaxTextLength));
  if (text.size() < w) text.insert(0, w - text.size(), ' ');
  return text;
}

std::string FixedPointText(double value, int width, int decimals) {
  return FixedPointText(Real48::FromDouble(value), width, decimals);
}

Real48 RoundToCents(const Real48& value) {
  Decimal d = ShortestDecimal(value);
  RoundDecimal(d, 2);
  if (d.count == 0) return Real48{};
  std::array<char, 48> text{};
  // The precision limits the copy to count digits. 2.345 rounded has the digits 235 and point 1,
  // giving 0.235e1, which is 2.35.
  std::snprintf(text.data(), text.size(), "%s0.%.*se%d", d.negative ? "-" : "", d.count,
                d.digits.data(), d.point);
  return Real48::FromDouble(std::strtod(text.data(), nullptr));
}

double RoundToCents(double value) {
  return RoundToCents(Real48::FromDouble(value)).ToDouble();
}

void AddAndAlign(std::int32_t& x, std::int32_t add, std::int32_t step) {
  // Added in 64 bits, so the sum cannot overflow before it is clamped.
  std::int64_t v = std::int64_t{x} + add;
  if (step > 1) {
    std::int64_t rest = v % step;
    if (rest < 0) rest += step;  // next multiple above, for negative x too
    // With step 5, 7 goes to 10, 10 to 15 and -7 (rest 3) to -5.
    v += step - rest;
  } else if (step < -1) {
    v -= v % step;
  }
  x = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tools
