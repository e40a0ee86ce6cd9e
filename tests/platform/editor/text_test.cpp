/*
 * Checks the byte-level text helpers: turning loaded files into CR LF text, finding lines by
 * offset or number, and editing within a capacity. Expected offsets count CR and LF as one byte
 * each, and failing calls are checked for what they leave behind.
 */
#include "platform/editor/text.h"

#include <gtest/gtest.h>

#include <string>

namespace editor = platform::editor;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
std::string Str(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

}  // namespace

// LF followed by CR LF is two line ends, not one mixed pair, so "a\n\r\nb" keeps its empty line.
TEST(NormalizeLoaded, LineEndsBecomeCrLfAndTrailingCtrlZGoes) {
  struct Case {
    std::string raw, want;
  } cases[] = {
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\rb", "a\r\nb"},
      {"a\n\r\nb", "a\r\n\r\nb"},
      {"a\r\n\x1a\x1a", "a\r\n"},
      {"a\x1a"
       "b",
       "a\x1a"
       "b"},  // only at the very end
      {"", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(editor::NormalizeLoaded(Bytes(c.raw), 100, out)) << c.raw;
    EXPECT_EQ(Str(out), c.want) << c.raw;
  }
}

TEST(NormalizeLoaded, RefusesWhatGrowsPastCapacity) {
  std::vector<std::uint8_t> out;
  EXPECT_TRUE(editor::NormalizeLoaded(Bytes("ab\r\n"), 4, out));
  EXPECT_FALSE(editor::NormalizeLoaded(Bytes("abc\n"), 4, out)) << "LF grows to CR LF";
  // The call before left 4 bytes in out, so this shows that a refusal clears it.
  EXPECT_TRUE(out.empty());
  // Six raw bytes fit into 4 because capacity is measured after the trailing ones are dropped.
  EXPECT_TRUE(editor::NormalizeLoaded(Bytes("abcd\x1a\x1a"), 4, out));
}

TEST(TextLines, StartsEndsAndNumbers) {
  // Line starts are 0, 5 and 7, and the text ends at 12. A line's end is the offset of its CR, so
  // the empty line starts and ends at 5.
  editor::Text t{Bytes("one\r\n\r\nthree"), 100};
  EXPECT_EQ(editor::LineCount(t), 3u);
  EXPECT_EQ(editor::LineStart(t, 2), 0u);
  EXPECT_EQ(editor::LineEnd(t, 0), 3u);
  EXPECT_EQ(editor::LineStart(t, 5), 5u);
  EXPECT_EQ(editor::LineEnd(t, 5), 5u);
  EXPECT_EQ(editor::NextLineStart(t, 5), 7u);
  EXPECT_EQ(editor::PreviousLineStart(t, 9), 5u);
  EXPECT_EQ(editor::LineNumber(t, 12), 2u);
  EXPECT_TRUE(editor::IsLastLine(t, 8));
  EXPECT_EQ(editor::StartOfLine(t, 2), 7u);
  EXPECT_EQ(editor::StartOfLine(t, 9), 7u) << "past the end: the last line";
  EXPECT_EQ(editor::AtColumn(t, 0, 10), 3u);
  editor::Text trailing{Bytes("a\r\n"), 100};
  EXPECT_EQ(editor::LineCount(trailing), 2u);
  EXPECT_EQ(editor::StartOfLine(trailing, 1), 3u);
}

TEST(TextEdits, InsertStopsAtCapacity) {
  editor::Text t{Bytes("abc"), 5};
  EXPECT_TRUE(editor::InsertBytes(t, 1, Bytes("XY")));
  EXPECT_EQ(Str(t.bytes), "aXYbc");
  EXPECT_FALSE(editor::InsertBytes(t, 0, Bytes("Z")));
  EXPECT_EQ(Str(t.bytes), "aXYbc");
  // The arguments are offset and count: two bytes from 1 on, which are X and Y.
  editor::EraseBytes(t, 1, 2);
  EXPECT_EQ(Str(t.bytes), "abc");
}
