/*
 * Checks the compiler that turns parameter source text into a file of fixed-size records, where a
 * parameter's number is also the index of its record. The tests decode single records from the
 * bytes and compare their fields padded to full width. Sources are given as pairs of name and
 * text, so an error can be matched by the name and line at its start. The last test goes through
 * real files, to see that an error leaves no output behind.
 */
#include "tools/paramc/param_compiler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shared/params/parameter_record.h"
#include "support/temp_dir.h"

namespace {

using paramc::CompileParameterSource;
using paramc::CompileParameterSources;
using paramc::ParameterSource;

// Record k starts k record sizes into the bytes, with slot 0 included. The bytes must hold at
// least k + 1 records, as nothing is checked here.
params::ParameterRecord RecordAt(const std::vector<std::uint8_t>& bytes, int k) {
  std::span<const std::uint8_t, params::kParameterRecordSize> at(bytes.data() + k * params::kParameterRecordSize,
                                                                  params::kParameterRecordSize);
  return params::DecodeParameterRecord(at);
}

// The trailing blanks are kept, which is why expected texts go through Padded before they are
// compared.
std::string Text(const params::ParameterText& field) { return std::string(field.data(), field.size()); }

// Widens the text to the 30 characters of a field. A longer text would be cut to 30, not refused.
std::string Padded(std::string_view text) {
  std::string out(text);
  out.resize(30, ' ');
  return out;
}

// The source also varies what the reader must put up with: a byte order mark, both kinds of line
// end, an empty line and a comment, type names in another case or with two blanks, and columns
// with or without blanks around the bar.
TEST(ParamCompiler, WritesRecordsAtTheirNumbersWithEmptySlotsBetween) {
  std::vector<std::string> errors;
  std::vector<std::uint8_t> bytes = CompileParameterSource(
      "\xEF\xBB\xBF# Kommentar\r\n"
      "\r\n"
      "  2 | String  K | N | Einheit         | stück\r\n"
      "4|real 4b|J|MwSt-Satz|16,5\n"
      "5 | String | J | Trenner | a | b\n"
      "6 | TTMMJJ | J | Datum | 311299\n",
      errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  // The highest number is 6, so with slot 0 the file has 7 records.
  ASSERT_EQ(bytes.size(), 7 * params::kParameterRecordSize);

  params::ParameterRecord two = RecordAt(bytes, 2);
  EXPECT_EQ(two.Number, 2);
  EXPECT_EQ(two.ValueType, params::kTypeStringLower);
  EXPECT_EQ(Text(two.Description), Padded("Einheit"));
  EXPECT_EQ(Text(two.Value), Padded("st\x81" "ck"));
  EXPECT_EQ(two.Listed, 'N');
  EXPECT_EQ(two.Reserved, ' ');
  EXPECT_EQ(Text(RecordAt(bytes, 4).Value), Padded("16,5"));
  EXPECT_EQ(Text(RecordAt(bytes, 5).Value), Padded("a | b")) << "the value takes the rest of the line";
  EXPECT_EQ(RecordAt(bytes, 6).ValueType, params::kTypeDate6);

  // Slots without a definition are not left as zeros: they hold an encoded empty record for that
  // slot's number. Slot 3, for example, is compared from byte 3 * 68 = 204 on.
  for (int empty : {0, 1, 3}) {
    std::vector<std::uint8_t> slot(bytes.begin() + empty * 68, bytes.begin() + empty * 68 + 68);
    params::ParameterRecordBytes expected = params::EncodeParameterRecord(params::EmptyParameterRecord(empty));
    EXPECT_TRUE(std::equal(slot.begin(), slot.end(), expected.begin())) << empty;
  }
}

TEST(ParamCompiler, LaterSourcesSetValuesOfDefinedParameters) {
  std::vector<std::string> errors;
  std::vector<std::uint8_t> bytes = CompileParameterSources(
      {{"base", "19 | String | J | Firmenname |\n33 | Real 4B | J | MwSt | 19.0000\n 3 | String | J | Ref | &19\n"},
       {"demo", "19 = Muster & Co.\n33 = 7\n"}},
      errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  EXPECT_EQ(Text(RecordAt(bytes, 19).Value), Padded("Muster & Co."));
  // Setting a value with '=' leaves the description from the first source as it was.
  EXPECT_EQ(Text(RecordAt(bytes, 19).Description), Padded("Firmenname"));
  EXPECT_EQ(Text(RecordAt(bytes, 33).Value), Padded("7"));
  // A reference is stored as written. It is checked when compiling but not replaced by the text of
  // parameter 19.
  EXPECT_EQ(Text(RecordAt(bytes, 3).Value), Padded("&19"));
}

TEST(ParamCompiler, ErrorsNameTheSourceLine) {
  // An empty message marks a line that must compile.
  struct Case {
    const char* line2;
    const char* message;
  };
  const Case cases[] = {
      {"x | String | J | Zwei | b", "number must come first"},
      {"0 | String | J | Zwei | b", "outside 1 to 32767"},
      {"40000 = b", "outside 1 to 32767"},
      {"2 String J Zwei b", "expected"},
      {"2 | Strin | J | Zwei | b", "unknown type \"Strin\""},
      {"2 | String | x | Zwei | b", "J or N"},
      {"2 | String | J |  | b", "description is empty"},
      {"2 | String | J | Zwei", "five columns"},
      {"2 | String | J | Eine viel zu lange Beschreibung | b", "description is longer than 30"},
      {"2 | String | J | Zwei | 1234567890123456789012345678901", "value is longer than 30"},
      {"2 | String | J | Zwei | 5 €", "outside code page 437"},
      {"2 | Integer 2B | J | Zwei | 70000", "no integer"},
      {"2 | Integer 4B | J | Zwei |", "no integer"},
      {"2 | Real 4B | J | Zwei | 1,5,0", "no number"},
      {"2 | TTMMJJ | J | Zwei | 3112", "6 digits"},
      {"2 | HHMMSS | J | Zwei | 23:59", "6 digits"},
      {"2 | String G | J | Zwei | Netto", "upper case"},
      {"2 | String K | J | Zwei | stück", ""},  // lower case with an umlaut is fine
      {"1 | String | J | Nochmal | b", "already defined at t:1"},
      {"1 = " , ""},
      {"9 = b", "not defined before"},
      {"2 | String | J | Zwei | &9", "parameter 9, which is not defined"},
      {"2 | String | J | Zwei | &X", "names no parameter number"},
      {"2 | String | J | Zwei | &2", "loop"},
      {"2 | String | J | Zwei | &&2", ""},
      {"1 = &1", "loop"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    std::vector<std::uint8_t> bytes =
        CompileParameterSources({{"t", std::string("1 | String | J | Eins | a\n") + c.line2 + "\n"}}, errors);
    if (*c.message == '\0') {
      EXPECT_TRUE(errors.empty()) << c.line2 << ": " << (errors.empty() ? "" : errors[0]);
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.line2;
    EXPECT_TRUE(bytes.empty()) << c.line2;
    EXPECT_EQ(errors[0].rfind("t:2: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

TEST(ParamCompiler, ReferenceChainsLongerThanTheReaderFollowsAreRefused) {
  std::string source = "1 | String | J | Ziel | x\n";
  for (int k = 2; k <= 18; ++k)
    source += std::to_string(k) + " | String | J | Verweis | &" + std::to_string(k - 1) + "\n";
  std::vector<std::string> errors;
  CompileParameterSources({{"t", source}}, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("t:18: ", 0), 0u) << errors[0];
}

TEST(ParamCompiler, FilesAreWrittenOnlyWhenEverythingCompiles) {
  testsupport::TempDir dir;
  dir.Write("a.src", "1 | String | J | Eins | a\n");
  dir.Write("bad.src", "1 = &7\n");
  std::vector<std::string> errors;
  EXPECT_TRUE(paramc::CompileParameterFiles({dir / "a.src"}, dir / "A.PRM", errors));
  EXPECT_EQ(dir.Read("A.PRM").size(), 2 * params::kParameterRecordSize);

  // The first source compiles by itself, but the bad reference in the second stops the whole
  // output. The error carries the full path of the file it is in, with lines counted within that
  // file.
  EXPECT_FALSE(paramc::CompileParameterFiles({dir / "a.src", dir / "bad.src"}, dir / "B.PRM", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind((dir / "bad.src").string() + ":1: ", 0), 0u) << errors[0];
  EXPECT_FALSE(std::filesystem::exists(dir / "B.PRM"));

  // The list is emptied so that the count below covers this call alone.
  errors.clear();
  EXPECT_FALSE(paramc::CompileParameterFiles({dir / "missing.src"}, dir / "C.PRM", errors));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / "C.PRM"));
}

}  // namespace
