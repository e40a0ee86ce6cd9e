#include "platform/console/keydecode.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/console/keynames.h"

namespace platform::console {
namespace {

struct TypedKey {
  const char* name;  // the key as the programs know it
  std::string_view raw;  // what xterm sends for it
};

// Every key of the PC key table as xterm (and tmux, which sends xterm's
// sequences) sends it, with the cursor keys in normal and application mode.
const TypedKey kTypedKeys[] = {
    {"Enter", "\r"}, {"Tab", "\t"}, {"Shift-Tab", "\x1b[Z"}, {"Space", " "},
    {"Backspace", "\x7f"}, {"Ctrl-Backspace", "\x08"},
    {"Ctrl-Enter", "\n"}, {"Ctrl-Enter", "\x1b[27;5;13~"}, {"Ctrl-Enter", "\x1b[13;5u"},
    {"F1", "\x1bOP"}, {"F2", "\x1bOQ"}, {"F3", "\x1bOR"}, {"F4", "\x1bOS"},
    {"F5", "\x1b[15~"}, {"F6", "\x1b[17~"}, {"F7", "\x1b[18~"}, {"F8", "\x1b[19~"},
    {"F9", "\x1b[20~"}, {"F10", "\x1b[21~"}, {"F11", "\x1b[23~"}, {"F12", "\x1b[24~"},
    {"Shift-F1", "\x1b[1;2P"}, {"Shift-F2", "\x1b[1;2Q"}, {"Shift-F3", "\x1b[1;2R"},
    {"Shift-F4", "\x1b[1;2S"}, {"Shift-F5", "\x1b[15;2~"}, {"Shift-F6", "\x1b[17;2~"},
    {"Shift-F7", "\x1b[18;2~"}, {"Shift-F8", "\x1b[19;2~"}, {"Shift-F9", "\x1b[20;2~"},
    {"Shift-F10", "\x1b[21;2~"},
    {"Ctrl-F1", "\x1b[1;5P"}, {"Ctrl-F2", "\x1b[1;5Q"}, {"Ctrl-F3", "\x1b[1;5R"},
    {"Ctrl-F4", "\x1b[1;5S"}, {"Ctrl-F5", "\x1b[15;5~"}, {"Ctrl-F6", "\x1b[17;5~"},
    {"Ctrl-F7", "\x1b[18;5~"}, {"Ctrl-F8", "\x1b[19;5~"}, {"Ctrl-F9", "\x1b[20;5~"},
    {"Ctrl-F10", "\x1b[21;5~"},
    {"Alt-F1", "\x1b[1;3P"}, {"Alt-F2", "\x1b[1;3Q"}, {"Alt-F3", "\x1b[1;3R"},
    {"Alt-F4", "\x1b[1;3S"}, {"Alt-F5", "\x1b[15;3~"}, {"Alt-F6", "\x1b[17;3~"},
    {"Alt-F7", "\x1b[18;3~"}, {"Alt-F8", "\x1b[19;3~"}, {"Alt-F9", "\x1b[20;3~"},
    {"Alt-F10", "\x1b[21;3~"},
    {"Home", "\x1b[H"}, {"Home", "\x1bOH"}, {"Home", "\x1b[1~"},
    {"End", "\x1b[F"}, {"End", "\x1bOF"}, {"End", "\x1b[4~"},
    {"Up", "\x1b[A"}, {"Up", "\x1bOA"}, {"Down", "\x1b[B"}, {"Down", "\x1bOB"},
    {"Right", "\x1b[C"}, {"Right", "\x1bOC"}, {"Left", "\x1b[D"}, {"Left", "\x1bOD"},
    {"PgUp", "\x1b[5~"}, {"PgDn", "\x1b[6~"}, {"Ins", "\x1b[2~"}, {"Del", "\x1b[3~"},
    {"Up", "\x1b[1;2A"},  // Shift-Up is Up
    {"Ctrl-Left", "\x1b[1;5D"}, {"Ctrl-Right", "\x1b[1;5C"}, {"Ctrl-End", "\x1b[1;5F"},
    {"Ctrl-Home", "\x1b[1;5H"}, {"Ctrl-PgUp", "\x1b[5;5~"}, {"Ctrl-PgDn", "\x1b[6;5~"},
    {"Alt-1", "\x1b" "1"}, {"Alt-2", "\x1b" "2"}, {"Alt-3", "\x1b" "3"},
    {"Alt-4", "\x1b" "4"}, {"Alt-5", "\x1b" "5"}, {"Alt-6", "\x1b" "6"},
    {"Alt-7", "\x1b" "7"}, {"Alt-8", "\x1b" "8"}, {"Alt-9", "\x1b" "9"},
    {"Alt-0", "\x1b" "0"}, {"Alt-Minus", "\x1b-"}, {"Alt-Equals", "\x1b="},
    {"Alt-Minus", "\x1b\xc3\x9f"},  // Alt-ß on a German keyboard
    {"Alt-K", "\x1bK"},             // Alt-Shift-K
    {"Ctrl-2", std::string_view("\0", 1)},
};

class KeyDecodeTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ::setenv("TERM", GetParam(), 1); }
  std::string Decode(std::string_view raw) { return DecodeTerminalBytes(raw, GetParam()); }
};

TEST_P(KeyDecodeTest, EveryKeyOfTheTable) {
  for (const auto& key : kTypedKeys) {
    EXPECT_EQ(Decode(key.raw), KeyBytes(key.name).value()) << key.name;
  }
}

TEST_P(KeyDecodeTest, CtrlLettersAndAltLetters) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string ctrl = std::string("Ctrl-") + letter;
    const char byte = static_cast<char>(letter - 'A' + 1);
    if (letter != 'H') {  // 08h is Ctrl-Backspace
      EXPECT_EQ(Decode(std::string(1, byte)), KeyBytes(ctrl).value()) << ctrl;
    }
    const std::string alt = std::string("Alt-") + letter;
    const char lower = static_cast<char>(letter - 'A' + 'a');
    EXPECT_EQ(Decode(std::string("\x1b") + lower), KeyBytes(alt).value()) << alt;
  }
}

TEST_P(KeyDecodeTest, TextAndEscape) {
  EXPECT_EQ(Decode("Aä ß1"), "A\x84 \xE1" "1");
  EXPECT_EQ(Decode("€x"), "x");  // outside the code page: no key
  EXPECT_EQ(Decode("\x1b"), "\x1b");  // a lone Esc, after the wait
  EXPECT_EQ(Decode("\x1b[Aa\x1bOPb"), std::string("\0\x48" "a\0\x3B" "b", 6));
  // Esc typed just before a key that has no Alt form: both arrive.
  EXPECT_EQ(Decode("\x1b\x7f"), "\x1b\x08");
  EXPECT_EQ(Decode("\x1b\r"), "\x1b\r");
  EXPECT_EQ(Decode("\x1b\x1b[A"), std::string("\x1b\0\x48", 3));
  EXPECT_EQ(Decode("\x1b\xc3\xa4"), "\x1b\x84");  // Esc, ä
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeyDecodeTest,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen",
                                           "no-such-terminal"));

}  // namespace
}  // namespace platform::console
