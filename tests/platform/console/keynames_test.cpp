/*
 * Checks KeyBytes, which turns a key name into the bytes a program reads for that key: one byte
 * for a plain key, a 0 and a scan code for an extended one, and no value for a name without a
 * code.
 */
#include "platform/console/keynames.h"

#include <gtest/gtest.h>

namespace platform::console {
namespace {

// The braces build a string of exactly two characters, so the leading 0 is kept.
std::string Ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }
std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

TEST(KeyNames, PlainBytes) {
  // Ctrl with a letter gives its place in the alphabet, so Ctrl-Z is 26. Case does not matter.
  const std::pair<const char*, int> cases[] = {
      {"Enter", 13}, {"Ctrl-Enter", 10}, {"Esc", 27}, {"Tab", 9}, {"Backspace", 8},
      {"Ctrl-Backspace", 127}, {"Space", 32}, {"Ctrl-A", 1}, {"Ctrl-C", 3},
      {"Ctrl-Z", 26}, {"ctrl-b", 2},
  };
  for (const auto& [name, byte] : cases) EXPECT_EQ(KeyBytes(name), Byte(byte)) << name;
}

TEST(KeyNames, ExtendedKeysOfTheWholeTable) {
  // Ctrl-2 is 0 and 03h, unlike Ctrl-C, which is the single byte 3.
  const std::pair<const char*, int> cases[] = {
      {"Shift-Tab", 0x0F}, {"Alt-Q", 0x10}, {"Alt-P", 0x19}, {"Alt-Y", 0x15},
      {"Alt-A", 0x1E}, {"Alt-H", 0x23}, {"Alt-K", 0x25}, {"Alt-L", 0x26},
      {"Alt-Z", 0x2C}, {"Alt-M", 0x32}, {"alt-k", 0x25}, {"F1", 0x3B},
      {"F10", 0x44}, {"Home", 0x47}, {"Up", 0x48}, {"PgUp", 0x49}, {"Left", 0x4B},
      {"Right", 0x4D}, {"End", 0x4F}, {"Down", 0x50}, {"PgDn", 0x51}, {"Ins", 0x52},
      {"Del", 0x53}, {"Shift-F1", 0x54}, {"Shift-F10", 0x5D}, {"Ctrl-F1", 0x5E},
      {"Ctrl-F10", 0x67}, {"Alt-F1", 0x68}, {"Alt-F10", 0x71}, {"Ctrl-Left", 0x73},
      {"Ctrl-Right", 0x74}, {"Ctrl-End", 0x75}, {"Ctrl-PgDn", 0x76},
      {"Ctrl-Home", 0x77}, {"Alt-1", 0x78}, {"Alt-9", 0x80}, {"Alt-0", 0x81},
      {"Alt-Minus", 0x82}, {"Alt-Equals", 0x83}, {"Ctrl-PgUp", 0x84},
      {"Ctrl-2", 0x03}, {"F11", 0x85}, {"Alt-F12", 0x8C},
  };
  for (const auto& [name, scan] : cases) EXPECT_EQ(KeyBytes(name), Ext(scan)) << name;
}

TEST(KeyNames, EveryLetterHasItsAltScanCode) {
  const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  // Scan codes rise by one along each keyboard row: K is at index 7 of the second row, so Alt-K is
  // 1Eh + 7 = 25h.
  const int firstScan[] = {0x10, 0x1E, 0x2C};
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; rows[r][i] != '\0'; ++i) {
      const std::string name = std::string("Alt-") + rows[r][i];
      EXPECT_EQ(KeyBytes(name), Ext(firstScan[r] + i)) << name;
    }
  }
}

TEST(KeyNames, NamesWithoutCode) {
  // The whole name must match, so an unfinished prefix or a trailing character is refused, as is a
  // bare letter.
  for (const char* name : {"", "F0", "F13", "Shift-Up", "Alt-Enter", "Ctrl-Shift-F1", "Hyper-A",
                           "Ctrl-", "A", "Frobnicate", "Shift-F1x"}) {
    EXPECT_EQ(KeyBytes(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace platform::console
