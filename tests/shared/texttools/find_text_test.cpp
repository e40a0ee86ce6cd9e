#include "shared/texttools/find_text.h"

#include <gtest/gtest.h>

namespace texttools {
namespace {

TEST(FindTextNoCase, FoldsOnlyAsciiLetters) {
  struct Case {
    std::string_view pattern, text;
    int start, expected;
  };
  const Case cases[] = {
      {"ort", "&&ORT  &", 1, 3},
      {"\x8E", "\x84", 1, 0},          // Ä does not find ä
      {"\x84", "x\x84", 1, 2},         // ä finds itself
      {"&", "&&ORT  &", 3, 8},         // the closing ampersand
      {"&&name1", "a &&NAME1 b", 0, 3},  // a start below 1 counts as 1
      {"&&name1", "a &&NAME1 b", -7, 3},
      {"ab", "abab", 2, 3},
      {"ab", "abab", 4, 0},            // the pattern no longer fits
      {"ab", "abab", 5, 0},            // start beyond the text
      {"abc", "ab", 1, 0},
      {"", "abc", 1, 0},
      {"x", "", 1, 0},
      {"b", "ab", 2, 2},               // the last position
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindTextNoCase(c.pattern, c.text, c.start), c.expected)
        << "'" << c.pattern << "' in '" << c.text << "' from " << c.start;
}

}  // namespace
}  // namespace texttools
