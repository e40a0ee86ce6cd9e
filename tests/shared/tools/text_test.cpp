/*
 * Pins the limits of the small text helpers. CopyToText, FillText and IsBlankArea work on at most
 * 255 bytes and answer a count out of range with an empty text or false, not with a shortened
 * result. TrimText and RemoveChar change the string they are given. Only the byte 20h counts as a
 * blank, so a tab is kept.
 */
#include "shared/tools/text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tools {
namespace {

// The span points into the caller's characters and copies nothing, so they must outlive it.
std::span<const char> Bytes(std::string_view s) { return {s.data(), s.size()}; }

TEST(CopyToText, TakesOrTrimsTheBytes) {
  struct Case {
    std::string_view src;
    int n;
    std::string expected;
  };
  // The sign of n picks the mode: 5 takes five bytes as they are, -5 takes five and drops the
  // outer blanks, so "  ab " becomes "ab".
  const Case cases[] = {
      {"  ab ", -5, "ab"},
      {"  ab ", 5, "  ab "},
      {"abc  ", 3, "abc"},
      {"\t a ", -4, "\t a"},  // a tab is no blank
      {"     ", -5, ""},
      {"abc", 0, ""},
      {"abc", 4, ""},   // more than src holds
      {"abc", -4, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CopyToText(Bytes(c.src), c.n), c.expected) << c.src << " " << c.n;

  // Longer than both counts, so that 256 fails on the limit of 255 and not on a short source.
  const std::string big(300, 'x');
  EXPECT_EQ(CopyToText(Bytes(big), 255), std::string(255, 'x'));
  EXPECT_EQ(CopyToText(Bytes(big), 256), "");
  EXPECT_EQ(CopyToText(Bytes(big), -256), "");

  const std::uint8_t record[] = {' ', 0x81, 'x', ' '};  // CP437 bytes
  EXPECT_EQ(CopyToText(std::span(record), -4), "\x81x");
}

TEST(FillText, OnlyWithinZeroTo255) {
  EXPECT_EQ(FillText('-', 3), "---");
  EXPECT_EQ(FillText('x', 0), "");
  EXPECT_EQ(FillText('x', 255).size(), 255u);
  EXPECT_EQ(FillText('x', 256), "");
  EXPECT_EQ(FillText('x', -1), "");
}

TEST(IsBlankArea, OnlyTheByte20hIsBlank) {
  struct Case {
    std::string_view src;
    int n;
    bool expected;
  };
  // Only the first n bytes count: "  a" is blank for 2 but not for 3. No bytes at all are blank.
  const Case cases[] = {
      {"   ", 3, true},  {"  a", 2, true},  {"  a", 3, false}, {"\t", 1, false},
      {"\0", 1, false}, {"x", 0, true},    {" ", -1, false},  {"  ", 3, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsBlankArea(Bytes(c.src), c.n), c.expected) << c.n;
  const std::string blanks(300, ' ');
  EXPECT_TRUE(IsBlankArea(Bytes(blanks), 255));
  EXPECT_FALSE(IsBlankArea(Bytes(blanks), 256));
}

TEST(TrimText, RemovesOuterBlanksOnly) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"  a b  ", "a b"}, {"     ", ""}, {"", ""}, {"\tx ", "\tx"}, {"x", "x"},
  };
  // Taken by value, because TrimText works in place and the table is const.
  for (auto c : cases) {
    TrimText(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(RemoveChar, ClosesTheGaps) {
  std::string s = "a b c";
  RemoveChar(s, ' ');
  EXPECT_EQ(s, "abc");
  s = "..x..";
  RemoveChar(s, '.');
  EXPECT_EQ(s, "x");
  RemoveChar(s, 'x');
  EXPECT_EQ(s, "");
}

}  // namespace
}  // namespace tools
