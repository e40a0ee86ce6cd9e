/*
 * Pins down how numbers become text and how they are rounded or aligned, mostly through tables of
 * inputs and exact expected results. Two text styles are covered: one with a decimal comma and
 * dots between thousands that fills its field on overflow, and one with a decimal point that grows
 * instead. The rounding tables share one rule, halves away from zero, judged on the decimal value
 * rather than its binary neighbour. Each case stands alone, and a failure prints its input.
 */
#include "shared/tools/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tools {
namespace {

TEST(IntToText, AlignsAndFillsOnOverflow) {
  struct Case {
    std::int32_t value;
    int width;
    std::string expected;
  };
  // The sign counts towards the width, so -123 needs four places and overflows three. The fill
  // character shows the sign of the lost number. Width 0 sets no limit.
  const Case cases[] = {
      {12345, 3, "+++"},
      {-5, 1, "-"},
      {-123, 3, "---"},
      {7, 0, "7"},
      {42, 5, "   42"},
      {-42, -3, "-42"},
      {0, 1, "0"},
      {std::numeric_limits<std::int32_t>::min(), 0, "-2147483648"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IntToText(c.value, c.width), c.expected) << c.value << "/" << c.width;
  EXPECT_EQ(IntToText(1, 300), std::string(254, ' ') + "1");  // a text holds 255 at most
}

TEST(RealToText, CommaDotsAndOverflow) {
  struct Case {
    double value;
    int width, decimals;
    std::string expected;
  };
  // Dots and the comma count towards the width: 999.5 becomes 999,50, six characters for a field
  // of five. The fill follows the value before rounding, so 0.001 gives '+' although it would
  // print as 0,00. No dot may stand between the minus and a full first group, as in -123.456.
  const Case cases[] = {
      {0, 6, 2, "  0,00"},
      {999.5, 5, 2, "+++++"},
      {-1000, 0, 2, "-1.000,00"},
      {1234567.891, 0, 2, "1.234.567,89"},
      {-123456, 0, 0, "-123.456"},
      {-1234.5, 0, 2, "-1.234,50"},
      {123456, 0, 0, "123.456"},
      {100, 0, 0, "100"},
      {1000, 0, 0, "1.000"},
      {123.456, 10, 1, "     123,5"},
      {-5, 4, 2, "----"},
      {0, 3, 2, "---"},       // zero overflows with '-'
      {0.001, 1, 2, "+"},
      {12, 5, 2, "12,00"},    // exactly as wide: no fill
      {-0.25, 0, 3, "-0,250"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RealToText(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(FixedPointText, DecimalPointNoSeparatorsWiderWhenNeeded) {
  struct Case {
    double value;
    int width, decimals;
    std::string expected;
  };
  // A number too long for its field is printed whole: 1234567.89 takes ten characters in a width
  // of nine.
  const Case cases[] = {
      {0, 10, 2, "      0.00"},
      {1234567.891, 9, 2, "1234567.89"},  // wider than its width
      {-3.5, 10, 2, "     -3.50"},
      {2.345, 0, 2, "2.35"},
      {-0.001, 6, 2, "  0.00"},  // rounds to zero: no sign
      {12.5, 4, 0, "  13"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FixedPointText(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(RealToText, RoundsTheDecimalValueHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    std::string expected;
  };
  // The double nearest 1.005 lies slightly below it, so rounding the binary value would give 1,00
  // instead of 1,01.
  const Case cases[] = {
      {2.345, 2, "2,35"},         // stored a little below 2.345
      {-2.345, 2, "-2,35"},
      {1.005, 2, "1,01"},
      {0.125, 2, "0,13"},         // exact binary half
      {2.344999, 2, "2,34"},
      {0.005, 2, "0,01"},
      {0.004, 2, "0,00"},
      {-0.004, 2, "0,00"},        // no sign on a value that rounds to zero
      {999.995, 2, "1.000,00"},   // carry through all nines and a new group
      {0.5, 0, "1"},
      {-0.5, 0, "-1"},
      {0.1 + 0.2, 2, "0,30"},
      {19.99 * 3, 2, "59,97"},
      {123456789.125, 2, "123.456.789,13"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RealToText(c.value, 0, c.decimals), c.expected) << c.value;
}

TEST(RealToText, ExtremeValuesStayWithinAText) {
  const std::string largest = RealToText(platform::real48::kLargest, 0, 2);
  EXPECT_EQ(largest.substr(0, 8), "170.141.");
  // 39 digits take 12 dots, and the comma with two decimals adds 3, which makes 54 characters.
  EXPECT_EQ(largest.size(), 39u + 12 + 3);
  EXPECT_EQ(RealToText(platform::real48::kSmallest, 0, 2), "0,00");
  // Decimals are capped at 99, after the two characters "1,". A negative count acts like 0, so 1.5
  // rounds to 2.
  EXPECT_EQ(RealToText(1.5, 0, 500).size(), 2u + 99);
  EXPECT_EQ(RealToText(1.5, 0, -1), "2");
}

TEST(RoundToCents, HalvesAwayFromZero) {
  struct Case {
    double value, expected;
  };
  const Case cases[] = {
      {2.345, 2.35},   {-2.345, -2.35}, {1.005, 1.01},         {2.344999, 2.34},
      {0.004, 0.0},    {-0.005, -0.01}, {123456.785, 123456.79}, {0.0, 0.0},
      {1e12 + 0.125, 1e12 + 0.13},      {99.999, 100.0},
  };
  for (const auto& c : cases) {
    // Expected values pass through Real48 too, because its precision is lower than a double's and
    // a plain 2.35 would not compare equal.
    EXPECT_EQ(RoundToCents(Real48::FromDouble(c.value)), Real48::FromDouble(c.expected))
        << c.value;
    EXPECT_EQ(RoundToCents(c.value), Real48::FromDouble(c.expected).ToDouble()) << c.value;
  }
  // Far beyond the 32-bit range of cents.
  EXPECT_EQ(RoundToCents(3e10 + 0.5), 3e10 + 0.5);
}

TEST(AddAndAlign, StepsUpOrTowardsZero) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t x, add, step, expected;
  };
  // The sum x + add is aligned, not x alone: 7 + 3 is already a multiple of 10 and so rises to 20.
  // A negative step drops the remainder towards zero and leaves a multiple alone, while steps of
  // 1, 0 and -1 only add. Results past the 32-bit range are held at its end: kMax - 5 would rise
  // to 2147483650. The step kMin has no positive counterpart in 32 bits, so its size can't be
  // taken by plain negation.
  const Case cases[] = {
      {10, 0, 10, 20},   // a multiple rises a whole step
      {13, 0, 10, 20},
      {7, 3, 10, 20},
      {13, 0, -10, 10},
      {-13, 0, -10, -10},
      {20, 0, -10, 20},
      {5, 3, 1, 8},
      {5, 3, 0, 8},
      {5, 3, -1, 8},
      {-13, 0, 10, -10},  // the next multiple above, not 0
      {-5, 0, 10, 0},
      {-10, 0, 10, 0},
      {kMax, 1, 0, kMax},  // held at the end of the range
      {kMax - 5, 0, 10, kMax},
      {kMin, -1, 0, kMin},
      {5, 0, kMin, 0},
  };
  for (const auto& c : cases) {
    // The result is written back into the first argument, so each case works on a copy.
    std::int32_t x = c.x;
    AddAndAlign(x, c.add, c.step);
    EXPECT_EQ(x, c.expected) << c.x << " + " << c.add << " step " << c.step;
  }
}

}  // namespace
}  // namespace tools
