/*
 * Applies one editing command or typed byte at a time to a Session. Execute clears the old
 * message, lets Dispatch change the state, then renews the wanted column unless the command keeps
 * it; TypeChar does the same for a byte. Commands change the text's length only through Insert and
 * Erase, which also shift the cursor and both block marks, so those offsets can be read again
 * right after an edit. Edits leave the scroll position alone; KeepCursorVisible is the separate
 * step that brings the window back to the cursor.
 */
#include "platform/editor/session.h"

#include <algorithm>
#include <utility>

#include "platform/cp437/cp437.h"

namespace platform::editor {
namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr std::size_t kTabWidth = 8;
const std::uint8_t kLineBreak[] = {kCr, kLf};

Outcome Refuse(Session& s, Message message = Message::kNone) {
  s.message = message;
  return {kRunGoOn, true};
}

// Letters and digits, the CP437 accented letters 80h-A5h and sharp s; box
// drawing and other symbols separate words.
bool IsWordByte(std::uint8_t b) {
  return (b >= 0x80 && b <= 0xA5) || b == 0xE1 || b == '_' || (b >= '0' && b <= '9') ||
         (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// A position after an insert of count bytes at at.
void ShiftForInsert(std::size_t& pos, std::size_t at, std::size_t count) {
  // A position equal to at stays, so the cursor remains before the new bytes and callers that want
  // it behind them advance it themselves.
  if (pos > at) pos += count;
}

// A position after an erase of count bytes at at.
void ShiftForErase(std::size_t& pos, std::size_t at, std::size_t count) {
  // Erasing 3 bytes at 10 moves 14 to 11, while 11, 12 and 13 all fall back to 10.
  if (pos > at + count)
    pos -= count;
  else if (pos > at)
    pos = at;
}

bool Insert(Session& s, std::size_t at, std::span<const std::uint8_t> bytes) {
  // Tried first, so that a full text leaves the cursor, the marks and modified as they were.
  if (!InsertBytes(s.text, at, bytes)) return false;
  for (std::size_t* p : {&s.cursor, &s.block.begin, &s.block.end})
    ShiftForInsert(*p, at, bytes.size());
  s.modified = true;
  return true;
}

void Erase(Session& s, std::size_t at, std::size_t count) {
  // An erase of nothing, such as deleting to the line end when already there, must not set
  // modified.
  if (count == 0) return;
  EraseBytes(s.text, at, count);
  for (std::size_t* p : {&s.cursor, &s.block.begin, &s.block.end}) ShiftForErase(*p, at, count);
  s.modified = true;
}

std::uint8_t At(const Session& s, std::size_t pos) { return s.text.bytes[pos]; }
std::size_t Size(const Session& s) { return s.text.bytes.size(); }
std::size_t LastLine(const Session& s) { return LineCount(s.text) - 1; }

// Puts the cursor into line `line` at the wanted column.
void ToLine(Session& s, std::size_t line) {
  // Both steps clamp: a line past the last gives the last one, and a short line gives its end.
  s.cursor = AtColumn(s.text, StartOfLine(s.text, line), s.wantedColumn);
}

void CharLeft(Session& s) {
  if (s.cursor == 0) return;
  // At a line start the two bytes before the cursor are CR LF; stepping over one would land
  // between them.
  s.cursor -= s.cursor == LineStart(s.text, s.cursor) ? 2 : 1;
}

void CharRight(Session& s) {
  if (s.cursor == Size(s)) return;
  s.cursor += At(s, s.cursor) == kCr ? 2 : 1;
}

void WordRight(Session& s) {
  // Leaves the current word, then skips separators. CR and LF are separators too, so the move
  // crosses line ends and cannot stop inside a pair.
  std::size_t p = s.cursor;
  while (p < Size(s) && IsWordByte(At(s, p))) ++p;
  while (p < Size(s) && !IsWordByte(At(s, p))) ++p;
  s.cursor = p;
}

void WordLeft(Session& s) {
  std::size_t p = s.cursor;
  while (p > 0 && !IsWordByte(At(s, p - 1))) --p;
  while (p > 0 && IsWordByte(At(s, p - 1))) --p;
  s.cursor = p;
}

// One line less than the window, so that a line stays in view across a page move; a window of one
// row still moves by one.
std::size_t PageLines(const Session& s) { return s.rows > 1 ? s.rows - 1 : 1; }

void PageDown(Session& s) {
  std::size_t n = PageLines(s);
  std::size_t lastTop = LastLine(s) >= s.rows ? LastLine(s) - s.rows + 1 : 0;
  // The max matters after ScrollDown, which can take topLine past lastTop: paging down must not
  // scroll back.
  s.topLine = std::max(s.topLine, std::min(s.topLine + n, lastTop));  // a full last page
  ToLine(s, std::min(CursorLine(s) + n, LastLine(s)));
}

void PageUp(Session& s) {
  std::size_t n = PageLines(s);
  s.topLine = s.topLine > n ? s.topLine - n : 0;
  std::size_t line = CursorLine(s);
  ToLine(s, line > n ? line - n : 0);
}

void ScrollUp(Session& s) {
  if (s.topLine == 0) return;
  --s.topLine;
  // A cursor that was on the bottom row is now just below the window and is pulled up to its new
  // last row.
  if (CursorLine(s) >= s.topLine + s.rows) ToLine(s, s.topLine + s.rows - 1);
}

void ScrollDown(Session& s) {
  if (s.topLine >= LastLine(s)) return;
  ++s.topLine;
  if (CursorLine(s) < s.topLine) ToLine(s, s.topLine);
}

void DeleteChar(Session& s) {
  if (s.cursor == Size(s)) return;
  Erase(s, s.cursor, At(s, s.cursor) == kCr ? 2 : 1);
}

void DeleteLeft(Session& s) {
  if (s.cursor == 0) return;
  // From a line start this lands on the CR, so DeleteChar then takes the whole pair and joins the
  // lines.
  CharLeft(s);
  DeleteChar(s);
}

// Deletes the rest of the word and the blanks after it; at a line end it
// joins the next line.
void DeleteWord(Session& s) {
  if (s.cursor == Size(s)) return;
  std::size_t end = s.cursor;
  while (end < Size(s) && IsWordByte(At(s, end))) ++end;
  while (end < Size(s) && At(s, end) == kBlank) ++end;
  // Neither word nor blanks at the cursor: take one symbol, or both bytes of a line end.
  if (end == s.cursor) end += At(s, end) == kCr ? 2 : 1;
  Erase(s, s.cursor, end - s.cursor);
}

// Removes the cursor's line with its line end. The last line takes the line
// end before it; a text of one line is emptied.
void DeleteLine(Session& s) {
  std::size_t start = LineStart(s.text, s.cursor);
  if (!IsLastLine(s.text, start)) {
    Erase(s, start, NextLineStart(s.text, start) - start);
  } else if (start > 0) {
    // start - 2 is the CR of the line before, so the cursor falls back to that line's end.
    Erase(s, start - 2, Size(s) - (start - 2));
  } else {
    Erase(s, 0, Size(s));
  }
  s.cursor = AtColumn(s.text, LineStart(s.text, s.cursor), s.wantedColumn);
}

Outcome Tab(Session& s) {
  std::size_t column = CursorColumn(s);
  // Column 3 needs 5 blanks and column 8 a full 8, so the count is 1 to 8.
  std::size_t count = kTabWidth - column % kTabWidth;
  if (!s.insertMode) {
    // Overwrite mode only moves the cursor, and not beyond the end of the line.
    s.cursor = AtColumn(s.text, LineStart(s.text, s.cursor), column + count);
    return {};
  }
  std::vector<std::uint8_t> blanks(count, kBlank);
  if (!Insert(s, s.cursor, blanks)) return Refuse(s, Message::kFull);
  s.cursor += count;
  return {};
}

Outcome NewLine(Session& s, bool moveCursor) {
  if (!Insert(s, s.cursor, kLineBreak)) return Refuse(s, Message::kFull);
  // Insert left the cursor before the new pair; without this step it stays at the end of the
  // shortened line.
  if (moveCursor) s.cursor += 2;
  return {};
}

// Returns a copy, because the callers go on to change the vector that holds these bytes. The marks
// must be in order, which BlockShown has tested.
std::vector<std::uint8_t> BlockBytes(const Session& s) {
  auto first = s.text.bytes.begin();
  return {first + static_cast<std::ptrdiff_t>(s.block.begin),
          first + static_cast<std::ptrdiff_t>(s.block.end)};
}

void MarkBlock(Session& s, std::size_t begin, std::size_t length) {
  s.block = Block{begin, begin + length, true, true, false};
}

Outcome BlockCopy(Session& s) {
  if (!BlockShown(s)) return Refuse(s, Message::kNoBlock);
  std::vector<std::uint8_t> copy = BlockBytes(s);
  std::size_t at = s.cursor;
  if (!Insert(s, at, copy)) return Refuse(s, Message::kFull);
  MarkBlock(s, at, copy.size());
  return {};
}

Outcome BlockMove(Session& s) {
  if (!BlockShown(s)) return Refuse(s, Message::kNoBlock);
  // Strictly inside the block there is no target. On either edge the move is allowed and leaves
  // the text as it was.
  if (s.cursor > s.block.begin && s.cursor < s.block.end) return Refuse(s);
  std::vector<std::uint8_t> moved = BlockBytes(s);
  Erase(s, s.block.begin, moved.size());
  // Read only after Erase, which shifts the cursor: block [2, 5) with the cursor at 8 gives at 5
  // and the new block [5, 8).
  std::size_t at = s.cursor;
  Insert(s, at, moved);  // fits: the same bytes were just taken out
  MarkBlock(s, at, moved.size());
  return {};
}

Outcome BlockDelete(Session& s) {
  if (!BlockShown(s)) return Refuse(s, Message::kNoBlock);
  Erase(s, s.block.begin, s.block.end - s.block.begin);
  s.block = Block{};
  return {};
}

// The marks may be set in either order; while begin is not below end, BlockShown reports no block.
// Setting a mark also brings a hidden block back.
void MarkBlockEdge(Session& s, bool begin) {
  (begin ? s.block.begin : s.block.end) = s.cursor;
  (begin ? s.block.hasBegin : s.block.hasEnd) = true;
  s.block.hidden = false;
}

bool SameLetter(std::uint8_t a, std::uint8_t b) {
  return cp437::UpCaseChar(a) == cp437::UpCaseChar(b);
}

// Searches from `from` to the end, then from the start of the text, with
// upper and lower case alike.
Outcome Find(Session& s, std::size_t from) {
  const auto& pattern = s.searchText;
  if (pattern.empty()) return Refuse(s);
  const auto& bytes = s.text.bytes;
  // kFindNext passes cursor + 1, which is past the end when the cursor is at Size; the min keeps
  // the iterator valid.
  auto start = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size()));
  auto hit = std::search(start, bytes.end(), pattern.begin(), pattern.end(), SameLetter);
  if (hit == bytes.end()) {
    // Covers the whole text again, so a match lying across `from` is found, and a sole match at
    // the cursor is found once more with kWrapped.
    hit = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end(), SameLetter);
    if (hit == bytes.end()) return Refuse(s, Message::kNotFound);
    s.message = Message::kWrapped;
  }
  s.cursor = static_cast<std::size_t>(hit - bytes.begin());
  return {};
}

// Commands that end the edit loop, with their results.
struct Ending {
  Command command;
  int result;
};
constexpr Ending kEndings[] = {
    {Command::kPrint, kRunPrint},
    {Command::kSave, kRunSave},
    {Command::kSaveAndLeave, kRunSaveAndLeave},
    {Command::kLeave, kRunLeave},
    {Command::kLeaveNoSave, kRunLeaveNoSave},
    {Command::kLeaveSaved, kRunLeaveSaved},
    {Command::kHelp, kRunHelp},
};

// Moves that keep the wanted column for the next vertical move.
bool KeepsColumn(Command c) {
  // Going from column 40 through a line of 10 characters to a long one returns to column 40.
  // kDeleteLine belongs here because DeleteLine places the cursor by wantedColumn too.
  switch (c) {
    case Command::kLineUp:
    case Command::kLineDown:
    case Command::kPageUp:
    case Command::kPageDown:
    case Command::kScrollUp:
    case Command::kScrollDown:
    case Command::kWindowTop:
    case Command::kWindowBottom:
    case Command::kDeleteLine:
      return true;
    default:
      return false;
  }
}

Outcome Dispatch(Session& s, Command c) {
  switch (c) {
    case Command::kCharLeft:
      CharLeft(s);
      break;
    case Command::kCharRight:
      CharRight(s);
      break;
    case Command::kLineUp:
      if (CursorLine(s) > 0) ToLine(s, CursorLine(s) - 1);
      break;
    case Command::kLineDown:
      if (CursorLine(s) < LastLine(s)) ToLine(s, CursorLine(s) + 1);
      break;
    case Command::kWordLeft:
      WordLeft(s);
      break;
    case Command::kWordRight:
      WordRight(s);
      break;
    case Command::kLineStart:
      s.cursor = LineStart(s.text, s.cursor);
      break;
    case Command::kLineEnd:
      s.cursor = LineEnd(s.text, s.cursor);
      break;
    case Command::kWindowTop:
      ToLine(s, s.topLine);
      break;
    case Command::kWindowBottom:
      ToLine(s, s.topLine + s.rows - 1);
      break;
    case Command::kPageUp:
      PageUp(s);
      break;
    case Command::kPageDown:
      PageDown(s);
      break;
    case Command::kScrollUp:
      ScrollUp(s);
      break;
    case Command::kScrollDown:
      ScrollDown(s);
      break;
    case Command::kTextStart:
      s.cursor = 0;
      break;
    case Command::kTextEnd:
      s.cursor = Size(s);
      break;
    case Command::kDeleteChar:
      DeleteChar(s);
      break;
    case Command::kDeleteLeft:
      DeleteLeft(s);
      break;
    case Command::kDeleteWord:
      DeleteWord(s);
      break;
    case Command::kDeleteToLineEnd:
      Erase(s, s.cursor, LineEnd(s.text, s.cursor) - s.cursor);
      break;
    case Command::kDeleteLine:
      DeleteLine(s);
      break;
    case Command::kInsertLine:
      return NewLine(s, false);
    case Command::kNewLine:
      return NewLine(s, true);
    case Command::kTab:
      return Tab(s);
    case Command::kInsertToggle:
      s.insertMode = !s.insertMode;
      return {kRunInsertToggle, false};
    case Command::kBlockBegin:
      MarkBlockEdge(s, true);
      break;
    case Command::kBlockEnd:
      MarkBlockEdge(s, false);
      break;
    case Command::kBlockCopy:
      return BlockCopy(s);
    case Command::kBlockMove:
      return BlockMove(s);
    case Command::kBlockDelete:
      return BlockDelete(s);
    case Command::kBlockHide:
      s.block.hidden = !s.block.hidden;
      break;
    case Command::kGoBlockBegin:
      if (s.block.hasBegin) s.cursor = s.block.begin;
      break;
    case Command::kGoBlockEnd:
      if (s.block.hasEnd) s.cursor = s.block.end;
      break;
    case Command::kFind:
      return Find(s, s.cursor);
    case Command::kFindNext:
      return Find(s, s.cursor + 1);
    default:
      for (const Ending& e : kEndings)
        if (e.command == c) return {e.result, false};
      break;
  }
  return {};
}

}  // namespace

// Resets what belongs to the old text; capacity, insert mode, search text and window size carry
// over.
void StartText(Session& s, std::vector<std::uint8_t> bytes) {
  s.text.bytes = std::move(bytes);
  s.cursor = 0;
  s.wantedColumn = 0;
  s.modified = false;
  s.block = Block{};
  s.topLine = 0;
  s.leftColumn = 0;
  s.message = Message::kNone;
}

Outcome Execute(Session& s, Command command) {
  s.message = Message::kNone;
  Outcome outcome = Dispatch(s, command);
  if (!KeepsColumn(command)) s.wantedColumn = CursorColumn(s);
  return outcome;
}

Outcome TypeChar(Session& s, std::uint8_t ch) {
  s.message = Message::kNone;
  // Overwriting at a line end would destroy the CR of a pair, and at the end of the text there is
  // no byte to replace, so both cases insert even in overwrite mode.
  bool atLineEnd = s.cursor == Size(s) || At(s, s.cursor) == kCr;
  if (s.insertMode || atLineEnd) {
    const std::uint8_t one[] = {ch};
    if (!Insert(s, s.cursor, one)) return Refuse(s, Message::kFull);
  } else {
    s.text.bytes[s.cursor] = ch;
    s.modified = true;
  }
  ++s.cursor;
  s.wantedColumn = CursorColumn(s);
  return {};
}

std::size_t CursorLine(const Session& s) { return LineNumber(s.text, s.cursor); }

std::size_t CursorColumn(const Session& s) { return s.cursor - LineStart(s.text, s.cursor); }

bool BlockShown(const Session& s) {
  const Block& b = s.block;
  return b.hasBegin && b.hasEnd && !b.hidden && b.begin < b.end;
}

void KeepCursorVisible(Session& s) {
  std::size_t line = CursorLine(s);
  if (line < s.topLine) s.topLine = line;
  if (line >= s.topLine + s.rows) s.topLine = line - s.rows + 1;
  // With 80 columns, column 100 gives leftColumn 21; going back to column 10 gives 0.
  std::size_t column = CursorColumn(s);
  // Either way the cursor ends at the window's edge, with as much of the
  // line before it in view as fits.
  if (column < s.leftColumn || column >= s.leftColumn + s.columns)
    s.leftColumn = column + 1 > s.columns ? column + 1 - s.columns : 0;
}

}  // namespace platform::editor
