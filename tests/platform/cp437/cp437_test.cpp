/*
 * Checks the code page 437 conversions in both directions, byte to Unicode and UTF-8 text to
 * bytes, and then the case mapping on the same bytes. A sweep over the 256 byte values proves the
 * mapping reversible, and a list of known characters catches a table that is consistent but wrong.
 * Input that has no byte must turn into question marks, so a conversion yields text even from
 * malformed UTF-8.
 */
#include "platform/cp437/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace platform::cp437 {
namespace {

TEST(Cp437, EveryByteHasItsOwnCharacterAndComesBack) {
  std::string all;
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
    // The insert fails when an earlier byte already gave this character, so two bytes can't share
    // one.
    EXPECT_TRUE(seen.insert(ToUnicode(static_cast<std::uint8_t>(b))).second) << b;
    EXPECT_EQ(FromUnicode(ToUnicode(static_cast<std::uint8_t>(b))), b);
  }
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
}

TEST(Cp437, KnownCharacters) {
  struct Case {
    std::uint8_t byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0x01, "☺"}, {0x03, "♥"}, {0x1F, "▼"}, {0x7F, "⌂"}, {0x81, "ü"}, {0x84, "ä"},
      {0x8E, "Ä"}, {0x94, "ö"}, {0x99, "Ö"}, {0x9A, "Ü"}, {0xE1, "ß"}, {0xB3, "│"},
      {0xC4, "─"}, {0xC9, "╔"}, {0xDB, "█"}, {0xFE, "■"}, {0xFF, "\u00A0"}, {'A', "A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    EXPECT_EQ(FromUtf8(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.utf8;
  }
}

TEST(Cp437, ControlCodesMapToThemselvesAndNulShowsBlank) {
  EXPECT_EQ(FromUtf8("a\r\nb\t"), "a\r\nb\t");
  // Only the display form of byte 0 is a blank; the sweep above still wants a character of its own
  // for it.
  EXPECT_EQ(DisplayChar(0), U' ');
  EXPECT_EQ(DisplayChar(1), U'☺');
}

TEST(Cp437, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(FromUtf8("€"), "?");
  EXPECT_EQ(FromUtf8("a\xC3"), "a?");           // cut-off sequence
  EXPECT_EQ(FromUtf8("\xFF" "b"), "?b");        // not UTF-8 at all
  // One mark for each stray byte: E2 and 94 give two, then the x is read afresh.
  EXPECT_EQ(FromUtf8("\xE2\x94" "x"), "??x");   // broken three-byte sequence
  EXPECT_EQ(FromUtf8("😀"), "?");
  // The second argument replaces the question mark as the answer for a character without a byte.
  EXPECT_EQ(FromUnicode(U'€', 0), 0);
  EXPECT_EQ(FromUtf8("β"), "\xE1");  // looks like ß
}

TEST(Cp437, CasePairs) {
  const std::pair<std::uint8_t, std::uint8_t> pairs[] = {
      {'a', 'A'}, {'z', 'Z'}, {0x81, 0x9A}, {0x84, 0x8E}, {0x86, 0x8F},
      {0x87, 0x80}, {0x94, 0x99}, {0xA4, 0xA5},
  };
  for (const auto& [lower, upper] : pairs) {
    EXPECT_EQ(UpCaseChar(lower), upper) << int(lower);
    EXPECT_EQ(LowCaseChar(upper), lower) << int(upper);
    EXPECT_EQ(UpCaseChar(upper), upper);
    EXPECT_EQ(LowCaseChar(lower), lower);
  }
  // Everything else is its own case: ß, é, É, digits, the rest of the code page.
  int changed = 0;
  for (int b = 0; b < 256; ++b) {
    changed += UpCaseChar(static_cast<std::uint8_t>(b)) != b;
  }
  // The 26 ASCII letters and the six pairs from 0x81 on in the list above.
  EXPECT_EQ(changed, 26 + 6);
  for (int b : {0xE1, 0x82, 0x90, int{'5'}, int{'@'}, int{'['}}) {
    EXPECT_EQ(UpCaseChar(static_cast<std::uint8_t>(b)), b);
    EXPECT_EQ(LowCaseChar(static_cast<std::uint8_t>(b)), b);
  }
}

TEST(Cp437, FoldCaseMakesCasePairsEqual) {
  EXPECT_EQ(FoldCase(FromUtf8("Müller ßé")), FoldCase(FromUtf8("MÜLLER ßé")));
  EXPECT_EQ(FoldCase(FromUtf8("Müller")), FromUtf8("MÜLLER"));
  // These two have bytes of their own, 0x82 and 0x90, but form no case pair, so folding keeps them
  // apart.
  EXPECT_NE(FoldCase(FromUtf8("é")), FoldCase(FromUtf8("É")));
}

}  // namespace
}  // namespace platform::cp437
