/*
 * Checks that the sender's lines are read from the parameter file in a fixed order and then filled
 * into the placeholders of a text line. Each test writes its own QD.PRM into a temporary
 * directory, points QVPATH to it and only then initialises the parameter unit.
 */
#include "shared/texttools/sender_data.h"

#include <gtest/gtest.h>

#include "shared/params/parameter_file.h"
#include "shared/params/parameter_test_files.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace texttools {
namespace {

TEST(ReadSenderData, TheBankComesBeforeItsCode) {
  testsupport::TempDir dir;
  // The file holds the bank code (506) before the bank's name (507), while SenderData has the name
  // first. Reading the parameters simply in rising order would swap the two.
  dir.Write("QD.PRM", paramtest::ParameterFileBytes({
                          {500, {1, "Muster GmbH"}},
                          {501, {1, ""}},
                          {502, {1, "Hauptstr. 1"}},
                          {503, {1, "53111 Bonn"}},
                          {504, {1, "0228 123"}},
                          {505, {12, "4711"}},
                          {506, {12, "99912345"}},
                          {507, {1, "Sparkasse"}},
                      }));
  testsupport::ScopedEnv qvpath("QVPATH", dir.path().string());
  params::InitParameterFileUnit();
  const SenderData sender = ReadSenderData();
  const SenderData expected = {"Muster GmbH", "", "Hauptstr. 1", "53111 Bonn", "0228 123", "4711", "Sparkasse", "99912345"};
  EXPECT_EQ(sender, expected);

  // Covers three cases: the bank left-aligned in 15 characters, the code right-aligned in 10, and
  // the empty second name, which leaves 11 blanks.
  PlaceholderLine line("&&ABSBANK     & BLZ &&ABSBLZ/&|&&ABSNAME2&");
  FillSenderPlaceholders(sender, line);
  EXPECT_EQ(line.Text(), "Sparkasse       BLZ   99912345|" + std::string(11, ' '));
}

TEST(ReadSenderData, MissingParametersGiveEmptyLines) {
  testsupport::TempDir dir;
  dir.Write("QD.PRM", paramtest::ParameterFileBytes({{500, {1, "Nur Name"}}}));
  testsupport::ScopedEnv qvpath("QVPATH", dir.path().string());
  params::InitParameterFileUnit();
  const SenderData sender = ReadSenderData();
  EXPECT_EQ(sender[0], "Nur Name");
  // The parameters 501 to 507 are not in the file; each gives an empty line and the lines keep
  // their places.
  for (std::size_t i = 1; i < kSenderLineCount; ++i) EXPECT_EQ(sender[i], "") << i;
}

}  // namespace
}  // namespace texttools
