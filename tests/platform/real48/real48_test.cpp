/*
 * Checks the conversion between double and a 6-byte real: exact encodings, rounding, values out of
 * range, and access at offsets inside a record. Byte 0 holds the exponent, with 0x81 for 1.0, and
 * the top bit of byte 5 the sign; the other 39 bits are the fraction behind an implied leading
 * one. FromDouble reports through a status, which the tests preset to a value they do not expect,
 * so a status left unwritten fails.
 */
#include "platform/real48/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace platform::real48 {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

Real48 Of(Bytes b) { return Real48{b}; }

struct Encoding {
  double value;
  Bytes bytes;
};

TEST(Real48, KnownEncodings) {
  // 10.0 is 1.25 times 2^3: the exponent byte is 0x81 + 3 = 0x84, and the quarter is the second
  // fraction bit, 0x20 in byte 5. For -2.5 the same fraction gets the sign bit, giving 0xA0.
  const Encoding cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
      {10.0, {0x84, 0, 0, 0, 0, 0x20}},
      {-2.5, {0x82, 0, 0, 0, 0, 0xA0}},
      {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {kLargest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {-kLargest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {kSmallest, {0x01, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    ConvertStatus status = ConvertStatus::kNotANumber;
    EXPECT_EQ(Real48::FromDouble(c.value, &status), Of(c.bytes)) << c.value;
    EXPECT_EQ(status, ConvertStatus::kOk) << c.value;
  }
  // 0.1 is not exact: the stored value is the nearest 40-bit one.
  EXPECT_EQ(Of({0x81, 0, 0, 0, 0, 0}).ToDouble(), 1.0);
  EXPECT_EQ(Of({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}).ToDouble(), 0x1.999999999ap-4);
}

TEST(Real48, ZeroIgnoresEverythingButTheExponent) {
  EXPECT_EQ(Real48::FromDouble(0.0), Real48{});
  EXPECT_EQ(Real48::FromDouble(-0.0), Real48{});
  // Exponent byte 0 means zero, although the fraction is filled and the sign bit in 0x9A is set.
  const Real48 padded = Of({0, 0x12, 0x34, 0x56, 0x78, 0x9A});
  EXPECT_TRUE(padded.IsZero());
  EXPECT_FALSE(padded.IsNegative());
  EXPECT_EQ(padded.ToDouble(), 0.0);
  // Needed besides the comparison above, since -0.0 equals 0.0.
  EXPECT_FALSE(std::signbit(padded.ToDouble()));
}

TEST(Real48, RoundsToNearestEven) {
  // The distance between neighbouring stored values from 1 to 2. Half of it is a tie, and 2^-52 is
  // the smallest step a double can take off that tie.
  const double ulp = std::ldexp(1.0, -39);
  struct Case {
    double value;
    double expected;
  };
  const Case cases[] = {
      {1.0 + ulp / 2, 1.0},                                // tie, even stays
      {1.0 + 3 * ulp / 2, 1.0 + 2 * ulp},                  // tie, odd goes up
      {1.0 + ulp / 2 + std::ldexp(1.0, -52), 1.0 + ulp},   // just above the tie
      {1.0 + ulp / 2 - std::ldexp(1.0, -52), 1.0},         // just below the tie
      {-(1.0 + 3 * ulp / 2), -(1.0 + 2 * ulp)},            // the same for negatives
      {2.0 - ulp / 4, 2.0},                                // carry into the exponent
      {kSmallest * (1 - std::ldexp(1.0, -50)), kSmallest}, // rounds up to the smallest
  };
  for (const auto& c : cases) {
    ConvertStatus status = ConvertStatus::kNotANumber;
    EXPECT_EQ(Real48::FromDouble(c.value, &status).ToDouble(), c.expected) << c.value;
    EXPECT_EQ(status, ConvertStatus::kOk);
  }
}

TEST(Real48, ValuesThatDoNotFit) {
  // The exponent byte ends at 0xFF, which is 2^126, so 2^127 is the first power too big. Overflow
  // stores the largest value with the sign kept; underflow and NaN store zero.
  struct Case {
    double value;
    ConvertStatus status;
    double stored;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {std::ldexp(1.0, 127), ConvertStatus::kOverflow, kLargest},
      {-1e300, ConvertStatus::kOverflow, -kLargest},
      {inf, ConvertStatus::kOverflow, kLargest},
      {-inf, ConvertStatus::kOverflow, -kLargest},
      // Halfway between the largest (odd fraction) and 2^127 rounds up: too big.
      {std::ldexp(1.0, 127) - std::ldexp(1.0, 86), ConvertStatus::kOverflow, kLargest},
      {std::ldexp(1.0, -129), ConvertStatus::kUnderflow, 0.0},
      {-std::ldexp(1.0, -129), ConvertStatus::kUnderflow, 0.0},
      {std::numeric_limits<double>::denorm_min(), ConvertStatus::kUnderflow, 0.0},
      {std::numeric_limits<double>::quiet_NaN(), ConvertStatus::kNotANumber, 0.0},
  };
  for (const auto& c : cases) {
    ConvertStatus status = ConvertStatus::kOk;
    const Real48 r = Real48::FromDouble(c.value, &status);
    EXPECT_EQ(status, c.status) << c.value;
    EXPECT_EQ(r.ToDouble(), c.stored) << c.value;
  }
  // Just below the overflow tie still fits.
  ConvertStatus status = ConvertStatus::kNotANumber;
  // Values just under 2^127 lie 2^87 apart, which puts the tie 2^86 below it; 2^80 less rounds
  // down to kLargest.
  Real48::FromDouble(std::ldexp(1.0, 127) - std::ldexp(1.0, 86) - std::ldexp(1.0, 80), &status);
  EXPECT_EQ(status, ConvertStatus::kOk);
}

TEST(Real48, EveryPatternRoundTripsThroughDouble) {
  // A fixed seed gives the same patterns on each run, so a failure can be repeated.
  std::mt19937_64 random(48);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    Bytes b;
    for (int k = 0; k < 6; ++k) b[k] = static_cast<std::uint8_t>(bits >> (8 * k));
    // All patterns with exponent 0 mean zero and come back as six zero bytes, so they cannot
    // round-trip. The others can: a double has 52 fraction bits for the 39 here.
    if (b[0] == 0) continue;
    const Real48 r = Of(b);
    ConvertStatus status = ConvertStatus::kNotANumber;
    ASSERT_EQ(Real48::FromDouble(r.ToDouble(), &status), r) << r.ToDouble();
    ASSERT_EQ(status, ConvertStatus::kOk);
  }
}

TEST(Real48, LoadAndStoreAtRecordOffsets) {
  std::array<std::uint8_t, 10> record{};
  record.fill(0xEE);
  // The field covers bytes 3 to 8; bytes 2 and 9 are its neighbours and must keep 0xEE.
  ASSERT_TRUE(StoreDoubleAt(record, 3, -2.5));
  EXPECT_EQ(record[2], 0xEE);
  EXPECT_EQ(record[3], 0x82);
  EXPECT_EQ(record[8], 0xA0);
  EXPECT_EQ(record[9], 0xEE);
  double out = 1.0;
  ASSERT_TRUE(LoadDoubleAt(record, 3, out));
  EXPECT_EQ(out, -2.5);

  // A field that would run past the buffer is neither read nor written.
  EXPECT_FALSE(LoadDoubleAt(record, 5, out));
  EXPECT_EQ(out, 0.0);
  EXPECT_FALSE(StoreDoubleAt(record, 5, 1.0));
  // An offset beyond the end itself, where an unsigned size minus offset would wrap to a huge
  // number.
  EXPECT_FALSE(StoreDoubleAt(record, 11, 1.0));
  EXPECT_EQ(record[9], 0xEE);

  ConvertStatus status = ConvertStatus::kOk;
  // Overflow is not a failure of the store: it returns true, writes kLargest and tells only
  // through the status.
  ASSERT_TRUE(StoreDoubleAt(record, 0, 1e39, &status));
  EXPECT_EQ(status, ConvertStatus::kOverflow);
  EXPECT_EQ(Real48::Load(std::span(record).first<6>()).ToDouble(), kLargest);
}

}  // namespace
}  // namespace platform::real48
