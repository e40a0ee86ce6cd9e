/*
 * Writes the session's visible lines and a status line as character and attribute pairs into the
 * console's cells, then places the console cursor. DrawText walks the lines down from topLine, and
 * DrawLine picks each cell's byte and colour from the text and block. The scroll position is taken
 * as it stands, so KeepCursorVisible has to run before PlaceCursor.
 */
#include "platform/editor/view.h"

#include <algorithm>
#include <string>

#include "platform/console/console.h"

namespace platform::editor {
namespace {

// Each cell is two bytes, character first. Nothing is clipped, so row and column must be on the
// screen.
void PutCell(int row, int column, std::uint8_t ch, std::uint8_t attr) {
  auto screen = console::Screen();
  std::size_t at =
      (static_cast<std::size_t>(row) * console::kColumns + static_cast<std::size_t>(column)) * 2;
  screen[at] = ch;
  screen[at + 1] = attr;
}

// One text row: the line from the window's left column, blanks after its end.
void DrawLine(const Session& s, const Area& area, int row, std::size_t lineStart, bool exists) {
  std::size_t end = exists ? LineEnd(s.text, lineStart) : lineStart;
  bool block = BlockShown(s);
  std::uint8_t marked = InverseAttr(area.attr);
  for (int x = 0; x < area.Width(); ++x) {
    std::size_t pos = lineStart + s.leftColumn + static_cast<std::size_t>(x);
    bool inText = exists && pos < end;
    // Only cells holding text are marked; the blanks after a line's end keep the normal attribute.
    bool inBlock = inText && block && pos >= s.block.begin && pos < s.block.end;
    PutCell(area.top + row, area.left + x, inText ? s.text.bytes[pos] : ' ',
            inBlock ? marked : area.attr);
  }
}

}  // namespace

std::uint8_t InverseAttr(std::uint8_t attr) {
  // 0x1E becomes 0x61: the low three bits of each half swap, and bits 3 and 7 are dropped.
  return static_cast<std::uint8_t>(((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
}

void DrawText(const Session& s, const Area& area) {
  std::size_t lines = LineCount(s.text);
  std::size_t start = StartOfLine(s.text, s.topLine);
  for (std::size_t row = 0; row < s.rows; ++row) {
    bool exists = s.topLine + row < lines;
    DrawLine(s, area, static_cast<int>(row), start, exists);
    // On the last line start stays put; the rows below it have exists false and are drawn blank.
    if (exists && !IsLastLine(s.text, start)) start = NextLineStart(s.text, start);
  }
}

void DrawStatus(const Area& area, std::string_view left, std::string_view right) {
  std::string line(static_cast<std::size_t>(area.Width()), ' ');
  line.replace(0, std::min(left.size(), line.size()), left.substr(0, line.size()));
  std::size_t rightAt = line.size() - std::min(right.size(), line.size());
  // Written second, so the right text covers the left where they meet. In 10 columns, 3 characters
  // start at column 7.
  line.replace(rightAt, line.size() - rightAt, right.substr(0, line.size() - rightAt));
  std::uint8_t attr = InverseAttr(area.attr);
  for (std::size_t x = 0; x < line.size(); ++x)
    PutCell(area.StatusRow(), area.left + static_cast<int>(x), static_cast<std::uint8_t>(line[x]),
            attr);
}

void PlaceCursor(const Session& s, const Area& area) {
  // The subtraction is unsigned, so the cursor must not be above or left of the window.
  int row = static_cast<int>(CursorLine(s) - s.topLine);
  int column = static_cast<int>(CursorColumn(s) - s.leftColumn);
  console::SetCursorPosition(area.top + row, area.left + column);
}

}  // namespace platform::editor
