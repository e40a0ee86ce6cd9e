/*
 * Puts the clock's text directly into the screen buffer, one character byte for each cell it uses.
 * DrawClockCells checks the position once before the first write, and the two helpers rely on
 * that, as they test no bounds themselves.
 */
#include "shared/clock/clock_cells.h"

#include <cstddef>

namespace screenclock {

namespace {

constexpr char kWeekdayLetters[] = "SoMoDiMiDoFrSa";  // two per day from Sunday
constexpr int kTimeOffset = 13;

using Screen = std::span<std::uint8_t, platform::console::kScreenBytes>;

void PutChar(Screen screen, std::size_t cell, char ch) {
  screen[cell * 2] = static_cast<std::uint8_t>(ch);
}

// Keeps the last two digits with a leading zero: 2024 gives "24" and 5 gives "05". The value must
// not be negative.
void PutTwoDigits(Screen screen, std::size_t cell, int value) {
  value %= 100;
  PutChar(screen, cell, static_cast<char>('0' + value / 10));
  PutChar(screen, cell + 1, static_cast<char>('0' + value % 10));
}

}  // namespace

void DrawClockCells(Screen screen, int row, int col, const platform::dos::DateTime& now) {
  using platform::console::kColumns;
  using platform::console::kRows;
  if (row < 0 || row >= kRows || col < 0 || col + kClockCells > kColumns) return;
  const auto first = static_cast<std::size_t>(row * kColumns + col);

  // A weekday outside 0-6 is shown as Sunday, which keeps the index inside the letters; 3 reads
  // letters 6 and 7, "Mi".
  const int weekday = now.weekday >= 0 && now.weekday < 7 ? now.weekday : 0;
  PutChar(screen, first, kWeekdayLetters[weekday * 2]);
  PutChar(screen, first + 1, kWeekdayLetters[weekday * 2 + 1]);
  PutTwoDigits(screen, first + 3, now.day);
  PutChar(screen, first + 5, '.');
  PutTwoDigits(screen, first + 6, now.month);
  PutChar(screen, first + 8, '.');
  PutTwoDigits(screen, first + 9, now.year);

  const std::size_t time = first + kTimeOffset;
  PutTwoDigits(screen, time, now.hour);
  PutChar(screen, time + 2, ':');
  PutTwoDigits(screen, time + 3, now.minute);
}

}  // namespace screenclock
