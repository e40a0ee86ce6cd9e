/*
 * Converts between doubles and 6-byte reals, and reads or writes them in byte records. Byte 0
 * holds the biased exponent, bytes 1 to 5 the fraction from low to high, and the top bit of byte 5
 * the sign. FromDouble rounds and checks the range, Compose packs the result, and the record
 * functions add a bounds check around them.
 */
#include "platform/real48/real48.h"

#include <cmath>
#include <cstring>

namespace platform::real48 {

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
// The leading 1 of a significand is not stored; its place in byte 5 is taken by the sign.
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;

// The 40-bit significand (hidden bit included) of a nonzero value.
std::uint64_t Significand(const Real48& r) {
  std::uint64_t fraction = r.bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | r.bytes[i];
  return kHiddenBit | fraction;
}

// Drops the hidden bit and leaves the top bit of byte 5 free for the sign. exponent must be 1 to
// 255, as only its low byte is kept.
Real48 Compose(bool negative, int exponent, std::uint64_t significand) {
  Real48 r;
  r.bytes[0] = static_cast<std::uint8_t>(exponent);
  std::uint64_t fraction = significand & kFractionMask;
  for (int i = 1; i <= 5; ++i) {
    r.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) r.bytes[5] |= 0x80;
  return r;
}

Real48 Saturated(bool negative) { return Compose(negative, 255, kHiddenBit | kFractionMask); }

void Report(ConvertStatus* status, ConvertStatus value) {
  if (status != nullptr) *status = value;
}

}  // namespace

double Real48::ToDouble() const {
  if (IsZero()) return 0.0;
  // 40 significant bits and exponents -128..126 fit a double exactly.
  double magnitude = std::ldexp(static_cast<double>(Significand(*this)),
                                bytes[0] - kBias - kFractionBits);
  return (bytes[5] & 0x80) != 0 ? -magnitude : magnitude;
}

Real48 Real48::FromDouble(double value, ConvertStatus* status) {
  Report(status, ConvertStatus::kOk);
  if (std::isnan(value)) {
    Report(status, ConvertStatus::kNotANumber);
    return Real48{};
  }
  const bool negative = std::signbit(value);
  if (std::isinf(value)) {
    Report(status, ConvertStatus::kOverflow);
    return Saturated(negative);
  }
  // Negative zero ends here as well and loses its sign.
  if (value == 0.0) return Real48{};

  // magnitude = m * 2^e with m in [0.5, 1); the double's 53 bits as an integer.
  int e = 0;
  const double m = std::frexp(std::fabs(value), &e);
  const auto bits53 = static_cast<std::uint64_t>(std::ldexp(m, 53));
  constexpr int kDropped = 53 - (kFractionBits + 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  const std::uint64_t rest = bits53 & ((std::uint64_t{1} << kDropped) - 1);
  std::uint64_t significand = bits53 >> kDropped;
  // Of the 53 bits the low 13 are dropped. A rest above 4096 rounds up, and exactly 4096 rounds to
  // the even significand.
  if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) ++significand;
  // 1.0 is 0.5 * 2^1 to frexp, so e is 1 and the stored exponent 129.
  int exponent = e - 1 + kBias;
  if (significand == (kHiddenBit << 1)) {  // rounded up to the next power of two
    significand = kHiddenBit;
    ++exponent;
  }
  // The range is tested after the carry above, which can lift exponent 0 to 1 or push 255 to 256.
  if (exponent < 1) {
    Report(status, ConvertStatus::kUnderflow);
    return Real48{};
  }
  if (exponent > 255) {
    Report(status, ConvertStatus::kOverflow);
    return Saturated(negative);
  }
  return Compose(negative, exponent, significand);
}

Real48 Real48::Load(std::span<const std::uint8_t, 6> at) {
  Real48 r;
  std::memcpy(r.bytes.data(), at.data(), r.bytes.size());
  return r;
}

void Real48::Store(std::span<std::uint8_t, 6> at) const {
  std::memcpy(at.data(), bytes.data(), bytes.size());
}

double LoadDouble(std::span<const std::uint8_t, 6> at) { return Real48::Load(at).ToDouble(); }

ConvertStatus StoreDouble(std::span<std::uint8_t, 6> at, double value) {
  ConvertStatus status = ConvertStatus::kOk;
  Real48::FromDouble(value, &status).Store(at);
  return status;
}

// Sets out to 0.0 when the 6 bytes do not fit in the record.
bool LoadDoubleAt(std::span<const std::uint8_t> record, std::size_t offset, double& out) {
  out = 0.0;
  // Comparing in two steps avoids offset + 6, which could wrap for a huge offset.
  if (offset > record.size() || record.size() - offset < 6) return false;
  out = LoadDouble(record.subspan(offset).first<6>());
  return true;
}

// True means that 6 bytes were written, even if the value was saturated or became zero; status
// tells which. When it returns false, neither record nor status is touched.
bool StoreDoubleAt(std::span<std::uint8_t> record, std::size_t offset, double value,
                   ConvertStatus* status) {
  if (offset > record.size() || record.size() - offset < 6) return false;
  const ConvertStatus result = StoreDouble(record.subspan(offset).first<6>(), value);
  Report(status, result);
  return true;
}

}  // namespace platform::real48
