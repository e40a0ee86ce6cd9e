/*
 * Writes text straight into the screen cells, two bytes each with the character first, and tracks
 * the cursor in local variables that are set back once at the end.
 */
#include "shared/tools/console_text.h"

#include <algorithm>

#include "platform/console/console.h"

namespace tools {
namespace console = platform::console;

namespace {

constexpr std::size_t kRowBytes = console::kColumns * 2;

void ScrollUp() {
  auto cells = console::Screen();
  // The target lies before the source, so this forward copy may overlap; attributes move along
  // with their characters.
  std::copy(cells.begin() + kRowBytes, cells.end(), cells.begin());
  for (std::size_t at = cells.size() - kRowBytes; at < cells.size(); at += 2) {
    cells[at] = ' ';
    cells[at + 1] = 0x07;
  }
}

void LineFeed(int& row) {
  if (row < console::kRows - 1) {
    ++row;
  } else {
    ScrollUp();
  }
}

}  // namespace

void WriteConsoleText(std::string_view text) {
  int row = 0, column = 0;
  console::GetCursorPosition(row, column);
  auto cells = console::Screen();
  for (char ch : text) {
    if (ch == '\r') {
      column = 0;
    } else if (ch == '\n') {
      LineFeed(row);
    } else {
      cells[static_cast<std::size_t>(row * console::kColumns + column) * 2] = static_cast<std::uint8_t>(ch);
      // A full row wraps at once, so column stays a valid index. A character in the last cell of
      // the bottom row therefore already scrolls the screen.
      if (++column == console::kColumns) {
        column = 0;
        LineFeed(row);
      }
    }
  }
  console::SetCursorPosition(row, column);
  // Such text is what a program tells as it ends: it stays readable.
  console::KeepScreenAtEnd();
}

}  // namespace tools
