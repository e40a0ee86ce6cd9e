/*
 * Checks the tables that MakeCharacterSet builds from a codeset name and a terminal's
 * alternate-set strings. In one direction, glyphs turns a CP437 byte into the bytes to send and
 * tells whether they belong to the alternate set; in the other, input turns a byte read into a
 * Unicode character. The last test checks how the codeset name is taken from the locale and
 * recognised as UTF-8.
 */
#include "platform/console/charset.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/scoped_env.h"

namespace platform::console {
namespace {

// xterm's alternate character set: each letter stands for itself.
constexpr char kXtermPairs[] = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
// ESC ( 0 switches to the line drawing set, ESC ( B back to ASCII.
constexpr char kEnter[] = "\x1b(0";
constexpr char kExit[] = "\x1b(B";

TEST(CharacterSet, LatinOneSendsItsOwnCharactersAndLinesFromTheAlternateSet) {
  const CharacterSet set = MakeCharacterSet("ISO-8859-1", kXtermPairs, kEnter, kExit);
  struct Case {
    std::uint8_t cp437;
    const char* bytes;
    bool alternate;
  };
  // Double lines fall back to the single ones: 0xC4 and 0xCD both give q.
  const Case cases[] = {
      {'A', "A", false},    {0x84, "\xE4", false}, {0xE1, "\xDF", false},  // A, ä, ß
      {0xF8, "\xB0", false},                                             // ° is Latin-1
      {0xC4, "q", true},    {0xCD, "q", true},     {0xB3, "x", true},    {0xBA, "x", true},
      {0xC9, "l", true},    {0xBB, "k", true},     {0xC8, "m", true},    {0xBC, "j", true},
      {0xCC, "t", true},    {0xB9, "u", true},     {0xCB, "w", true},    {0xCA, "v", true},
      {0xCE, "n", true},    {0xB1, "a", true},
      {0xDB, "#", false},   // the full block: xterm's set has none
      {0xE3, "{", true},    // π from the alternate set
      {0xE2, "?", false},   // Γ is neither Latin-1 nor in the alternate set
  };
  for (const auto& c : cases) {
    // The cast prints the code as a number; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(set.glyphs[c.cp437].bytes, c.bytes) << int{c.cp437};
    EXPECT_EQ(set.glyphs[c.cp437].alternate, c.alternate) << int{c.cp437};
  }
}

TEST(CharacterSet, WithoutAnAlternateSetLinesAreAsciiAndAsciiHasNoUmlauts) {
  const CharacterSet set = MakeCharacterSet("ANSI_X3.4-1968", "", "", "");
  EXPECT_EQ(set.glyphs[0xC4].bytes, "-");
  EXPECT_EQ(set.glyphs[0xCD].bytes, "=");
  EXPECT_EQ(set.glyphs[0xBA].bytes, "|");
  EXPECT_EQ(set.glyphs[0xC9].bytes, "+");
  EXPECT_EQ(set.glyphs[0x84].bytes, "?");
  for (const auto& glyph : set.glyphs) EXPECT_FALSE(glyph.alternate);
}

TEST(CharacterSet, KeysAreReadInTheSet) {
  const CharacterSet latin1 = MakeCharacterSet("ISO-8859-1", "", "", "");
  EXPECT_EQ(latin1.input[0xE4], U'ä');
  EXPECT_EQ(latin1.input[0xA4], U'¤');
  EXPECT_EQ(latin1.input['k'], U'k');
  const CharacterSet latin9 = MakeCharacterSet("ISO-8859-15", "", "", "");
  // Byte 0xA4 tells the two sets apart: Latin-1 has the currency sign there, Latin-9 the euro.
  EXPECT_EQ(latin9.input[0xA4], U'€');
  const CharacterSet ascii = MakeCharacterSet("ANSI_X3.4-1968", "", "", "");
  // Zero marks a byte that has no character in the set.
  EXPECT_EQ(ascii.input[0xE4], U'\0');
}

TEST(CharacterSet, TheLocaleNamesTheSet) {
  EXPECT_TRUE(IsUtf8("UTF-8"));
  EXPECT_TRUE(IsUtf8("utf8"));
  EXPECT_FALSE(IsUtf8("ISO-8859-1"));
  {
    // LC_ALL overrides LANG and LC_CTYPE, so the machine's own settings do not matter here.
    testsupport::ScopedEnv all("LC_ALL", "C");
    EXPECT_FALSE(IsUtf8(LocaleCodeset()));
  }
  {
    testsupport::ScopedEnv all("LC_ALL", "C.UTF-8");
    EXPECT_TRUE(IsUtf8(LocaleCodeset()));
  }
}

}  // namespace
}  // namespace platform::console
