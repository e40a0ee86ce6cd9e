/*
 * Drives an editor session through short marked texts and compares the text and cursor that come
 * out with another marked string. Make turns such a string into a session, commands or typed
 * characters change it, and Show turns it back. The table tests build a fresh session for each
 * row; the others keep one session across several steps, so there an expectation rests on the
 * commands before it.
 */
#include "platform/editor/session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace editor = platform::editor;
using editor::Command;
using editor::Session;

namespace {

// Texts are written with "\n" for CR LF and "|" for the cursor.
Session Make(std::string_view marked, std::size_t capacity = 1000) {
  Session s;
  s.text.capacity = capacity;
  std::vector<std::uint8_t> bytes;
  std::size_t cursor = 0;
  for (char c : marked) {
    // The cursor is a byte offset and a line end counts two, so "ab\n|cd" gives 4. Without a bar
    // it stays 0; with several bars the last one wins.
    if (c == '|')
      cursor = bytes.size();
    else if (c == '\n')
      bytes.insert(bytes.end(), {13, 10});
    else
      bytes.push_back(static_cast<std::uint8_t>(c));
  }
  editor::StartText(s, bytes);
  s.cursor = cursor;
  // Vertical moves aim for this column, so it has to match the marked cursor before the first
  // kLineUp or kLineDown.
  s.wantedColumn = editor::CursorColumn(s);
  s.rows = 5;
  s.columns = 20;
  return s;
}

std::string Show(const Session& s) {
  std::string out;
  const auto& b = s.text.bytes;
  // Runs one step past the last byte, or a cursor at the end of the text would not be printed.
  for (std::size_t i = 0; i <= b.size(); ++i) {
    if (i == s.cursor) out += '|';
    if (i == b.size()) break;
    // CR is dropped and the LF behind it writes the break, so each pair comes out as a single
    // "\n", the form the expectations use.
    if (b[i] == 13) continue;
    out += b[i] == 10 ? '\n' : static_cast<char>(b[i]);
  }
  return out;
}

std::string Run(std::string_view start, std::initializer_list<Command> commands) {
  Session s = Make(start);
  for (Command c : commands) editor::Execute(s, c);
  return Show(s);
}

// The command list only refers to its array, which lasts as long as the RunCases call it is
// written in. A Case must not be kept longer than that.
struct Case {
  const char* start;
  std::initializer_list<Command> commands;
  const char* want;
};

void RunCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(Run(c.start, c.commands), c.want) << "from: " << c.start;
}

// Drops each outcome, so a refused character shows up only in the text compared afterwards.
void Type(Session& s, std::string_view chars) {
  for (char c : chars) editor::TypeChar(s, static_cast<std::uint8_t>(c));
}

}  // namespace

// The way down from column 6 passes "x", which has one column, and still arrives at column 6 of
// the third line. Word moves skip blanks, punctuation and line ends, and stop at the end of the
// text when no word follows. The byte strings are split before "e" because a hex escape would take
// that letter as one more digit.
TEST(SessionMoves, CharactersLinesAndWords) {
  RunCases({
      {"ab\n|cd", {Command::kCharLeft}, "ab|\ncd"},
      {"ab|\ncd", {Command::kCharRight}, "ab\n|cd"},
      {"|ab", {Command::kCharLeft}, "|ab"},
      {"ab|", {Command::kCharRight}, "ab|"},
      {"abcdef|\nx\nabcdefgh", {Command::kLineDown, Command::kLineDown}, "abcdef\nx\nabcdef|gh"},
      {"abcdefgh\nx\nabc|", {Command::kLineUp, Command::kLineUp}, "abc|defgh\nx\nabc"},
      {"ab\nc|d", {Command::kLineDown}, "ab\nc|d"},
      {"|foo, bar\n  baz", {Command::kWordRight}, "foo, |bar\n  baz"},
      {"foo, |bar\n  baz", {Command::kWordRight}, "foo, bar\n  |baz"},
      {"foo, bar\n  |baz", {Command::kWordRight}, "foo, bar\n  baz|"},
      {"foo bar\n|baz", {Command::kWordLeft}, "foo |bar\nbaz"},
      {"foo ba|r", {Command::kWordLeft, Command::kWordLeft}, "|foo bar"},
      {"|Gr\x81\xE1"
       "e an",
       {Command::kWordRight},
       "Gr\x81\xE1"
       "e |an"},
      {"|\xB3 Summe\xB3 12", {Command::kWordRight, Command::kWordRight}, "\xB3 Summe\xB3 |12"},
      {"ab|cd\nef", {Command::kLineStart}, "|abcd\nef"},
      {"ab|cd\nef", {Command::kLineEnd}, "abcd|\nef"},
      {"ab\nc|d", {Command::kTextStart}, "|ab\ncd"},
      {"a|b\ncd", {Command::kTextEnd}, "ab\ncd|"},
  });
}

// A line end is deleted as a whole from either side, never half of the pair. kDeleteWord takes a
// word with the blanks behind it, but a comma alone. kInsertLine leaves the cursor before the new
// break, kNewLine puts it behind.
TEST(SessionDeletes, CharactersWordsAndLineEnds) {
  RunCases({
      {"ab|\ncd", {Command::kDeleteChar}, "ab|cd"},
      {"ab\n|cd", {Command::kDeleteLeft}, "ab|cd"},
      {"|ab", {Command::kDeleteLeft}, "|ab"},
      {"ab|", {Command::kDeleteChar}, "ab|"},
      {"|foo  bar", {Command::kDeleteWord}, "|bar"},
      {"x|, y", {Command::kDeleteWord}, "x| y"},
      {"ab|\ncd", {Command::kDeleteWord}, "ab|cd"},
      {"ab|cd\nef", {Command::kDeleteToLineEnd}, "ab|\nef"},
      {"ab|cd", {Command::kInsertLine}, "ab|\ncd"},
      {"ab|cd", {Command::kNewLine}, "ab\n|cd"},
  });
}

// The cursor keeps its column on the line that moves up: from column 1 of "bb" it lands behind
// "c". The last line has no break of its own, so the one before it goes too and the cursor moves
// to the line above. Deleting in an empty text changes nothing.
TEST(SessionDeletes, WholeLinesIncludingTheLastOne) {
  RunCases({
      {"a\nb|b\nc", {Command::kDeleteLine}, "a\nc|"},
      {"|a\nb", {Command::kDeleteLine}, "|b"},
      {"a\nb|", {Command::kDeleteLine}, "a|"},
      {"ab\n|", {Command::kDeleteLine}, "|ab"},
      {"ab|c", {Command::kDeleteLine}, "|"},
      {"|", {Command::kDeleteLine}, "|"},
      {"a\nb\nc|", {Command::kDeleteLine, Command::kDeleteLine, Command::kDeleteLine}, "|"},
  });
}

TEST(SessionTyping, InsertOverwriteAndTab) {
  Session s = Make("a|bc");
  Type(s, "XY");
  EXPECT_EQ(Show(s), "aXY|bc");
  EXPECT_TRUE(s.modified);
  s.insertMode = false;
  Type(s, "12");
  EXPECT_EQ(Show(s), "aXY12|");
  Type(s, "3");
  EXPECT_EQ(Show(s), "aXY123|") << "at the line end overwrite appends";

  Session t = Make("ab|\ncd");
  t.insertMode = false;
  Type(t, "Z");
  EXPECT_EQ(Show(t), "abZ|\ncd") << "overwrite never eats the line end";

  // From column 3 the tab inserts five blanks and reaches column 8; "d" is pushed along.
  Session tab = Make("abc|d");
  editor::Execute(tab, Command::kTab);
  EXPECT_EQ(Show(tab), "abc     |d");
}

// The limit counts bytes: three plus "d" fills all 4, so "e" is refused. One deleted character
// makes room for exactly one more.
TEST(SessionTyping, PastCapacityIsRefusedAndChangesNothing) {
  Session s = Make("abc|", 4);
  EXPECT_FALSE(editor::TypeChar(s, 'd').refused);
  editor::Outcome full = editor::TypeChar(s, 'e');
  EXPECT_TRUE(full.refused);
  EXPECT_EQ(s.message, editor::Message::kFull);
  EXPECT_EQ(Show(s), "abcd|");
  EXPECT_TRUE(editor::Execute(s, Command::kNewLine).refused) << "a line end needs two bytes";
  EXPECT_TRUE(editor::Execute(s, Command::kTab).refused);
  EXPECT_EQ(Show(s), "abcd|");
  editor::Execute(s, Command::kDeleteLeft);
  EXPECT_FALSE(editor::TypeChar(s, 'x').refused) << "room again after a delete";
}

// The marks span offsets 1 to 9: four bytes of "ine1", two for the line end, two of "li". The text
// is 7 + 7 + 5 = 19 bytes long, so the copy begins at 19 and the cursor stays in front of it.
TEST(SessionBlocks, CopyAcrossLinesMarksTheCopy) {
  Session s = Make("l|ine1\nline2\nline3");
  editor::Execute(s, Command::kBlockBegin);
  editor::Execute(s, Command::kLineDown);
  editor::Execute(s, Command::kCharRight);
  editor::Execute(s, Command::kBlockEnd);  // "ine1\nli"
  editor::Execute(s, Command::kTextEnd);
  EXPECT_FALSE(editor::Execute(s, Command::kBlockCopy).refused);
  EXPECT_EQ(Show(s), "line1\nline2\nline3|ine1\nli");
  EXPECT_EQ(s.block.begin, 19u);
  EXPECT_EQ(s.block.end, 19u + 8u);
  EXPECT_TRUE(s.modified);
}

TEST(SessionBlocks, CopyPastCapacityIsRefused) {
  Session s = Make("|abcd", 6);
  // Marks set directly instead of by commands. The block has 3 bytes, and 4 + 3 exceeds the
  // capacity of 6.
  s.block = {0, 3, true, true, false};
  EXPECT_TRUE(editor::Execute(s, Command::kBlockCopy).refused);
  EXPECT_EQ(Show(s), "|abcd");
  EXPECT_EQ(s.message, editor::Message::kFull);
}

TEST(SessionBlocks, MoveDeleteHideAndMarksFollowEdits) {
  Session s = Make("one two three|");
  s.block = {4, 8, true, true, false};  // "two "
  // The cursor stands at 13, behind the block. Taking out 4 bytes shifts the target to 9, where
  // the block goes back in with the cursor before it.
  editor::Execute(s, Command::kBlockMove);
  EXPECT_EQ(Show(s), "one three|two ");
  editor::Execute(s, Command::kTextStart);
  editor::Execute(s, Command::kBlockMove);
  EXPECT_EQ(Show(s), "|two one three");

  s.cursor = 2;
  EXPECT_TRUE(editor::Execute(s, Command::kBlockMove).refused) << "into itself";

  s.cursor = 0;
  Type(s, "X");  // at the begin mark: joins the block
  EXPECT_EQ(s.block.begin, 0u);
  EXPECT_EQ(s.block.end, 5u);
  s.cursor = 5;
  Type(s, "Y");  // at the end mark: stays outside
  EXPECT_EQ(s.block.end, 5u);
  editor::Execute(s, Command::kBlockHide);
  EXPECT_TRUE(editor::Execute(s, Command::kBlockDelete).refused) << "a hidden block is not there";
  // The same command shows the block again; without it the delete below would be refused as well.
  editor::Execute(s, Command::kBlockHide);
  editor::Execute(s, Command::kTextEnd);
  // Removes "Xtwo " from 0 to 5 and moves the cursor, which stood behind it, back by as much. The
  // marks are gone afterwards, hence kNoBlock for the copy.
  editor::Execute(s, Command::kBlockDelete);
  EXPECT_EQ(Show(s), "Yone three|");
  EXPECT_FALSE(s.block.hasBegin);
  EXPECT_TRUE(editor::Execute(s, Command::kBlockCopy).refused);
  EXPECT_EQ(s.message, editor::Message::kNoBlock);
}

TEST(SessionSearch, FindsOnWrapsAroundAndIgnoresCase) {
  Session s = Make("Kunde\nk\x84ufer KUNDE\n|ende");
  s.searchText = {'k', 'u', 'n', 'd', 'e'};
  // Nothing matches from the last line on, so the search goes on at the top and reports it.
  editor::Execute(s, Command::kFind);
  EXPECT_EQ(Show(s), "|Kunde\nk\x84ufer KUNDE\nende");
  EXPECT_EQ(s.message, editor::Message::kWrapped);
  // Starts beyond the match under the cursor, or it would find the first "Kunde" again. The
  // message is reset because this step did not wrap.
  editor::Execute(s, Command::kFindNext);
  EXPECT_EQ(Show(s), "Kunde\nk\x84ufer |KUNDE\nende");
  EXPECT_EQ(s.message, editor::Message::kNone);
  editor::Execute(s, Command::kFindNext);
  EXPECT_EQ(Show(s), "|Kunde\nk\x84ufer KUNDE\nende");

  s.searchText = {'K', 0x8E, 'U'};  // Ä matches ä
  editor::Execute(s, Command::kFind);
  EXPECT_EQ(Show(s), "Kunde\n|k\x84ufer KUNDE\nende");

  s.searchText = {'x', 'y'};
  EXPECT_TRUE(editor::Execute(s, Command::kFind).refused);
  EXPECT_EQ(s.message, editor::Message::kNotFound);
  EXPECT_EQ(Show(s), "Kunde\n|k\x84ufer KUNDE\nende") << "the cursor stays";
}

TEST(SessionWindow, LongLinesScrollSidewaysAndPagesMoveTheWindow) {
  Session s = Make("|" + std::string(30, 'x') + "\nshort");
  s.columns = 10;
  editor::Execute(s, Command::kLineEnd);
  editor::KeepCursorVisible(s);
  // The end is column 30, and ten columns ending there begin at 21.
  EXPECT_EQ(s.leftColumn, 21u);
  editor::Execute(s, Command::kLineDown);
  editor::KeepCursorVisible(s);
  EXPECT_EQ(s.leftColumn, 0u) << "the short line's end is back at the left";

  std::string lines;
  for (int i = 0; i < 20; ++i) lines += "line" + std::to_string(i) + "\n";
  // Twenty line ends make 21 lines, numbered 0 to 20, the last one empty.
  Session p = Make("|" + lines);  // 5 rows: a page is 4 lines
  editor::Execute(p, Command::kPageDown);
  EXPECT_EQ(editor::CursorLine(p), 4u);
  EXPECT_EQ(p.topLine, 4u);
  editor::Execute(p, Command::kWindowBottom);
  EXPECT_EQ(editor::CursorLine(p), 8u);
  editor::Execute(p, Command::kScrollDown);
  editor::Execute(p, Command::kPageUp);
  EXPECT_EQ(p.topLine, 1u);
  EXPECT_EQ(editor::CursorLine(p), 4u);
  editor::Execute(p, Command::kTextEnd);
  editor::KeepCursorVisible(p);
  EXPECT_EQ(p.topLine, 16u) << "the last of 21 lines in the bottom row";
  editor::Execute(p, Command::kTextStart);
  p.topLine = 0;
  // The top goes 4, 8, 12, 16 and then stays, since 16 + 5 covers all 21 lines.
  for (int i = 0; i < 6; ++i) editor::Execute(p, Command::kPageDown);
  EXPECT_EQ(p.topLine, 16u) << "paging down ends on a full last page";
}
