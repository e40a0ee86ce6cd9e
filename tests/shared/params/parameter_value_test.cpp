/*
 * Checks the conversions between parameter values and their texts without any file. The parsers
 * and the type lookup give a result that tests false for text they refuse, which keeps a refusal
 * apart from a genuine 0.
 */
#include "shared/params/parameter_value.h"

#include <gtest/gtest.h>

namespace {

using namespace params;

TEST(ParameterValue, RealTextsRoundHalfAwayFromZero) {
  // 1.03125 is exact in binary, so it is a true tie at the fourth decimal; rounding to even would
  // give 1.0312. A tiny negative value loses its minus sign.
  const std::pair<double, const char*> cases[] = {
      {16.0, "16.0000"}, {16.5, "16.5000"}, {0.0, "0.0000"},     {-1.5, "-1.5000"},
      {1.03125, "1.0313"}, {-1.03125, "-1.0313"}, {-0.00001, "0.0000"}, {1e15, "1000000000000000.0000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatParameterReal(value), text) << value;
}

TEST(ParameterValue, NumberTextsAreWholeNumbersOrNothing) {
  EXPECT_EQ(ParseParameterInteger("+12"), 12);
  EXPECT_EQ(ParseParameterInteger("-0042"), -42);
  for (const char* bad : {"", "-", "12a", " 12", "1.0", "0x10"}) EXPECT_FALSE(ParseParameterInteger(bad)) << bad;
  EXPECT_EQ(ParseParameterReal("16,5"), 16.5);
  EXPECT_EQ(ParseParameterReal("-2.25e1"), -22.5);
  EXPECT_EQ(ParseParameterReal(".5"), 0.5);
  for (const char* bad : {"", ",", "1,5,0", "1.5.0", "inf", "nan", "1e", "e5", "16 %"})
    EXPECT_FALSE(ParseParameterReal(bad)) << bad;
}

TEST(ParameterValue, TypeNamesMatchWithoutRegardToCaseOrBlanks) {
  EXPECT_EQ(ParameterTypeFromName("real 4b"), kTypeReal);
  EXPECT_EQ(ParameterTypeFromName("String  G"), kTypeStringUpper);
  EXPECT_EQ(ParameterTypeFromName("string g"), kTypeStringUpper);
  EXPECT_EQ(ParameterTypeFromName("31"), kTypeDate8);
  // The number of blanks does not matter, but leaving them out altogether does.
  EXPECT_FALSE(ParameterTypeFromName("StringG"));
  EXPECT_FALSE(ParameterTypeFromName("5"));
  EXPECT_EQ(ParameterTypeName(kTypeReal), "Real    4B");
  EXPECT_EQ(ParameterTypeName(5), "----------");
}

}  // namespace
