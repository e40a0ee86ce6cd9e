#include "platform/console/keydecode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <span>

#include "platform/console/charset.h"
#include "platform/console/keynames.h"
#include "support/hex_text.h"

namespace platform::console {
namespace {

using testsupport::Hex;

struct TypedKey {
  const char* name;  // the key as the programs know it
  std::string_view raw;  // what xterm sends for it
};

// Every key of the PC key table as xterm (and tmux, which sends xterm's
// sequences) sends it, with the cursor keys in normal and application mode
// (Alt-1, Alt-2, Alt-3, Alt-7 and Alt-9 are second bindings, below).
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
    {"Alt-4", "\x1b" "4"}, {"Alt-5", "\x1b" "5"}, {"Alt-6", "\x1b" "6"},
    {"Alt-8", "\x1b" "8"}, {"Alt-0", "\x1b" "0"}, {"Alt-Minus", "\x1b-"}, {"Alt-Equals", "\x1b="},
    {"Alt-Minus", "\x1b\xc3\x9f"},  // Alt-ß on a German keyboard
    {"Alt-K", "\x1bK"},             // Alt-Shift-K
    {"Ctrl-2", std::string_view("\0", 1)},
};

// What each terminal sends for the keys, in its default settings, where it
// differs from xterm or is easily decoded wrongly. The Alt forms that the PC
// keyboard has no code for arrive as the plain key.
const TypedKey kXtermKeys[] = {
    {"Down", "\x1b[1;3B"}, {"PgDn", "\x1b[6;3~"}, {"Home", "\x1b[1;3H"},  // Alt forms
    {"Ctrl-Home", "\x1b[1;7H"},                                           // Ctrl-Alt-Home
    {"Shift-F1", "\x1b[1;2P"}, {"F11", "\x1b[23~"}, {"F12", "\x1b[24~"},
};

const TypedKey kRxvtKeys[] = {
    {"F1", "\x1b[11~"}, {"F2", "\x1b[12~"}, {"F3", "\x1b[13~"}, {"F4", "\x1b[14~"},
    {"F5", "\x1b[15~"}, {"F10", "\x1b[21~"},
    {"Shift-F3", "\x1b[25~"}, {"Shift-F4", "\x1b[26~"}, {"Shift-F5", "\x1b[28~"},
    {"Shift-F6", "\x1b[29~"}, {"Shift-F7", "\x1b[31~"}, {"Shift-F8", "\x1b[32~"},
    {"Shift-F9", "\x1b[33~"}, {"Shift-F10", "\x1b[34~"},
    {"Ctrl-F1", "\x1b[11^"}, {"Ctrl-F2", "\x1b[12^"}, {"Ctrl-F5", "\x1b[15^"}, {"Ctrl-F10", "\x1b[21^"},
    {"Alt-F1", "\x1b\x1b[11~"}, {"Alt-F10", "\x1b\x1b[21~"},
    {"Home", "\x1b[7~"}, {"End", "\x1b[8~"}, {"Home", "\x1b[7$"}, {"End", "\x1b[8$"},
    {"Ctrl-Home", "\x1b[7^"}, {"Ctrl-End", "\x1b[8^"}, {"Ctrl-PgUp", "\x1b[5^"},
    {"Ctrl-PgDn", "\x1b[6^"}, {"Ctrl-Del", "\x1b[3^"}, {"Ctrl-Home", "\x1b[7@"},
    {"Up", "\x1b[a"}, {"Down", "\x1b[b"}, {"Right", "\x1b[c"}, {"Left", "\x1b[d"},
    {"Ctrl-Up", "\x1bOa"}, {"Ctrl-Down", "\x1bOb"}, {"Ctrl-Right", "\x1bOc"}, {"Ctrl-Left", "\x1bOd"},
    {"Up", "\x1b\x1b[A"}, {"Home", "\x1b\x1b[7~"}, {"PgDn", "\x1b\x1b[6~"},  // Alt forms
    {"Alt-K", "\x1bk"}, {"Shift-Tab", "\x1b[Z"}, {"Backspace", "\x7f"}, {"Ctrl-Backspace", "\x08"},
};

const TypedKey kScreenKeys[] = {
    {"Home", "\x1b[1~"}, {"End", "\x1b[4~"}, {"Up", "\x1bOA"}, {"Left", "\x1bOD"},
    {"F1", "\x1bOP"}, {"F5", "\x1b[15~"}, {"F12", "\x1b[24~"},
    {"Ctrl-Home", "\x1b[1;5H"}, {"Ctrl-PgDn", "\x1b[6;5~"}, {"Shift-F1", "\x1b[1;2P"},
    {"Alt-K", "\x1bk"}, {"Down", "\x1b[1;3B"},
};

const TypedKey kLinuxConsoleKeys[] = {
    {"F1", "\x1b[[A"}, {"F2", "\x1b[[B"}, {"F3", "\x1b[[C"}, {"F4", "\x1b[[D"}, {"F5", "\x1b[[E"},
    {"F6", "\x1b[17~"}, {"F10", "\x1b[21~"},
    {"Shift-F3", "\x1b[25~"}, {"Shift-F10", "\x1b[34~"},
    {"Home", "\x1b[1~"}, {"End", "\x1b[4~"}, {"Ins", "\x1b[2~"}, {"Del", "\x1b[3~"},
    {"PgUp", "\x1b[5~"}, {"PgDn", "\x1b[6~"}, {"Up", "\x1b[A"}, {"Left", "\x1b[D"},
    {"Alt-K", "\x1bk"}, {"Backspace", "\x7f"}, {"Ctrl-Backspace", "\x08"},
};

const TypedKey kVteKeys[] = {
    {"F1", "\x1bOP"}, {"Shift-F2", "\x1b[1;2Q"}, {"Ctrl-F2", "\x1b[1;5Q"}, {"Alt-F2", "\x1b[1;3Q"},
    {"Home", "\x1b[H"}, {"End", "\x1b[F"}, {"Ctrl-Home", "\x1b[1;5H"}, {"Ctrl-End", "\x1b[1;5F"},
    {"Ctrl-PgUp", "\x1b[5;5~"}, {"Ctrl-PgDn", "\x1b[6;5~"}, {"Down", "\x1b[1;3B"},
    {"PgUp", "\x1b[5;3~"}, {"Alt-K", "\x1bk"}, {"Backspace", "\x7f"}, {"Ctrl-Backspace", "\x08"},
};

const TypedKey kPuttyKeys[] = {
    {"F1", "\x1b[11~"}, {"F4", "\x1b[14~"}, {"F5", "\x1b[15~"},
    {"Shift-F3", "\x1b[25~"}, {"Shift-F10", "\x1b[34~"}, {"Alt-F1", "\x1b\x1b[11~"},
    {"Home", "\x1b[1~"}, {"End", "\x1b[4~"}, {"PgUp", "\x1b[5~"}, {"PgDn", "\x1b[6~"},
    {"Home", "\x1b\x1b[1~"}, {"Up", "\x1b\x1b[A"}, {"PgDn", "\x1b\x1b[6~"},  // Alt forms
    {"Left", "\x1bOD"},  // Ctrl-Left comes as the application-mode arrow
    {"Alt-K", "\x1bk"}, {"Shift-Tab", "\x1b[Z"}, {"Backspace", "\x7f"}, {"Ctrl-Backspace", "\x08"},
};

// The second bindings, which every terminal can send.
const TypedKey kSecondBindings[] = {
    {"Ctrl-Enter", "\n"},      {"Ctrl-Home", "\x1b" "7"}, {"Ctrl-End", "\x1b" "1"},
    {"Ctrl-PgUp", "\x1b" "9"}, {"Ctrl-PgDn", "\x1b" "3"}, {"Ctrl-F2", "\x1b" "2"},
};

struct Terminal {
  const char* name;
  std::span<const TypedKey> keys;
};

void PrintTo(const Terminal& terminal, std::ostream* out) { *out << terminal.name; }

const Terminal kTerminals[] = {
    {"xterm (and tmux)", kTypedKeys}, {"xterm", kXtermKeys},        {"rxvt-unicode", kRxvtKeys},
    {"GNU screen", kScreenKeys},      {"Linux console", kLinuxConsoleKeys}, {"VTE", kVteKeys},
    {"PuTTY", kPuttyKeys},            {"every terminal", kSecondBindings},
};

std::string Decode(std::string_view raw) { return DecodeTerminalBytes(raw); }

// The same bytes, arriving one at a time with a look at the decoder after
// each, as slow input gives them.
std::string DecodeByteByByte(std::string_view raw) {
  KeyDecoder decoder;
  std::string keys;
  for (const char byte : raw) {
    decoder.Push(&byte, 1);
    decoder.Take(false, keys);
  }
  decoder.Take(true, keys);
  return keys;
}

class TerminalKeysTest : public ::testing::TestWithParam<Terminal> {};

TEST_P(TerminalKeysTest, EveryKeyAsTheTerminalSendsIt) {
  for (const auto& key : GetParam().keys) {
    EXPECT_EQ(Hex(Decode(key.raw)), Hex(KeyBytes(key.name).value())) << key.name << " " << Hex(std::string(key.raw));
    EXPECT_EQ(Hex(DecodeByteByByte(key.raw)), Hex(KeyBytes(key.name).value()))
        << key.name << " " << Hex(std::string(key.raw)) << " byte by byte";
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalKeysTest, ::testing::ValuesIn(kTerminals),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string_view(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST(KeyDecodeTest, CtrlLettersAndAltLetters) {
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

TEST(KeyDecodeTest, TextAndEscape) {
  EXPECT_EQ(Decode("Aä ß1"), "A\x84 \xE1" "1");
  EXPECT_EQ(Decode("€x"), "x");  // outside the code page: no key
  EXPECT_EQ(Decode("\x1b"), "\x1b");  // a lone Esc, after the wait
  EXPECT_EQ(Decode("\x1b[Aa\x1bOPb"), std::string("\0\x48" "a\0\x3B" "b", 6));
  // Alt with a key that has no Alt form on the PC keyboard is the key alone,
  // never Esc and the key: Esc would end a list or drop an entry.
  EXPECT_EQ(Decode("\x1b\x7f"), "\x08");
  EXPECT_EQ(Decode("\x1b\r"), "\r");
  EXPECT_EQ(Decode("\x1b\x1b"), "\x1b\x1b");  // Esc twice, quickly: both count
  EXPECT_EQ(Decode("\x1b\xc3\xa4"), "\x84");  // Alt-ä
  EXPECT_EQ(Decode("\x1b."), ".");
  // Sequences that only start like one that libtermkey splits.
  EXPECT_EQ(Decode("\x1bO"), *KeyBytes("Alt-O"));
  EXPECT_EQ(Decode("\x1b[7x"), "");  // an unknown sequence: no key
}

// In a one-byte character set the bytes typed are its characters.
TEST(KeyDecodeTest, KeysInAOneByteCharacterSet) {
  struct Typed {
    const char* codeset;
    std::string_view raw;
    std::string keys;
  };
  const Typed typed[] = {
      {"ISO-8859-1", "a\xE4\xDF", "a\x84\xE1"},  // a, ä, ß
      {"ISO-8859-1", "\x1b\xE4", "\x84"},        // Alt-ä
      {"ISO-8859-1", "\xBC", "\xAC"},             // ¼
      {"ISO-8859-15", "\xBC" "x", "x"},            // Œ: outside the code page
      {"ANSI_X3.4-1968", "a\xE4" "b", "ab"},       // LANG=C: ASCII only
      {"ISO-8859-1", "\x1b[A\x1bk", std::string("\0\x48\0\x25", 4)},
  };
  for (const auto& [codeset, raw, keys] : typed) {
    const CharacterSet set = MakeCharacterSet(codeset, "", "", "");
    KeyDecoder decoder(&set.input);
    std::string got;
    decoder.Push(raw.data(), raw.size());
    decoder.Take(true, got);
    EXPECT_EQ(Hex(got), Hex(keys)) << codeset << " " << Hex(std::string(raw));
  }
}

}  // namespace
}  // namespace platform::console
