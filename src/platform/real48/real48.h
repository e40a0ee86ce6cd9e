// The 6-byte real number of the record files: byte 0 is the exponent with
// bias 129 (0 means zero), bytes 1-5 the 39-bit fraction below a hidden
// leading 1, least significant byte first, and bit 7 of byte 5 the sign.
// value = (-1)^sign * 1.fraction * 2^(exponent - 129)
//
// Every 6-byte real converts to a double exactly; a double converts to the
// nearest 6-byte real (ties to an even fraction), with a status for what did
// not fit.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform::real48 {

enum class ConvertStatus {
  kOk,
  kUnderflow,   // nonzero but below the smallest magnitude: stored as zero
  kOverflow,    // above the largest magnitude or infinite: stored as +-largest
  kNotANumber,  // NaN: stored as zero
};

struct Real48 {
  std::array<std::uint8_t, 6> bytes{};  // all zero: the value 0

  double ToDouble() const;
  // The nearest 6-byte real; status (when given) says whether it fitted.
  static Real48 FromDouble(double value, ConvertStatus* status = nullptr);

  // The 6 bytes at `at`, in record byte order.
  static Real48 Load(std::span<const std::uint8_t, 6> at);
  void Store(std::span<std::uint8_t, 6> at) const;

  bool IsZero() const { return bytes[0] == 0; }
  bool IsNegative() const { return !IsZero() && (bytes[5] & 0x80) != 0; }

  // Same bytes (two zeros with different padding bytes compare unequal).
  friend bool operator==(const Real48&, const Real48&) = default;
};

static_assert(sizeof(Real48) == 6 && alignof(Real48) == 1);

// The largest and the smallest nonzero magnitude.
inline constexpr double kLargest = 0x1.fffffffffep+126;  // (2 - 2^-39) * 2^126
inline constexpr double kSmallest = 0x1p-128;

// Conversions straight from and into record bytes: `at` must hold 6 bytes.
double LoadDouble(std::span<const std::uint8_t, 6> at);
ConvertStatus StoreDouble(std::span<std::uint8_t, 6> at, double value);

// The same for the 6 bytes at `offset` of a record buffer; false (nothing
// read or written, out = 0) when the buffer is too short.
bool LoadDoubleAt(std::span<const std::uint8_t> record, std::size_t offset, double& out);
bool StoreDoubleAt(std::span<std::uint8_t> record, std::size_t offset, double value,
                   ConvertStatus* status = nullptr);

}  // namespace platform::real48
