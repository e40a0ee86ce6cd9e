/*
 * Draws the clock into a plain screen buffer filled with a known pattern and compares the cells,
 * so neither a console nor the system time is involved. The background character 'x' stays visible
 * wherever the clock writes nothing, which makes its gaps part of the expected text. A buffer
 * holds a character byte followed by an attribute byte for each cell, row after row.
 */
#include "shared/clock/clock_cells.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace screenclock {
namespace {

using platform::console::kColumns;
using platform::console::kScreenBytes;
using Buffer = std::array<std::uint8_t, kScreenBytes>;

constexpr std::uint8_t kAttribute = 0x1E;

Buffer Background() {
  Buffer b;
  for (std::size_t i = 0; i < b.size(); i += 2) {
    b[i] = 'x';
    b[i + 1] = kAttribute;
  }
  return b;
}

// Reads characters only: cell (1, 60) is at byte (1 * 80 + 60) * 2 = 280, and its attribute at 281
// is skipped.
std::string Cells(const Buffer& b, int row, int col, int n) {
  std::string s;
  for (int c = col; c < col + n; ++c) s += static_cast<char>(b[(row * kColumns + c) * 2]);
  return s;
}

// The seconds are set to 59 although the clock shows none, so rounding up to the next minute would
// be noticed.
platform::dos::DateTime At(int year, int month, int day, int weekday, int hour, int minute) {
  platform::dos::DateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.weekday = weekday;
  t.hour = hour;
  t.minute = minute;
  t.second = 59;
  return t;
}

TEST(ClockCells, WritesOnlyTheCharactersOfItsCells) {
  Buffer screen = Background();
  DrawClockCells(screen, 1, 60, At(2024, 2, 29, 4, 23, 59));
  // Reads one cell more on either side of the 18 clock cells. The 'x' after the weekday and the
  // two before the time are gaps that the clock leaves as they were.
  EXPECT_EQ(Cells(screen, 1, 59, 20), "xDox29.02.24xx23:59x");
  Buffer expected = Background();
  for (int c = 0; c < kClockCells; ++c) {
    const std::size_t at = (1 * kColumns + 60 + c) * 2;
    expected[at] = screen[at];
  }
  EXPECT_EQ(screen, expected);  // attributes and every other cell untouched
}

TEST(ClockCells, WeekdaysDatesAndTwoDigitYears) {
  struct Case {
    platform::dos::DateTime now;
    std::string shown;
  };
  // Weekdays count from 0 for Sunday to 6 for Saturday. Day, month, hour and minute keep their
  // leading zero, and the year 2000 shows as "00".
  const Case cases[] = {
      {At(2024, 3, 3, 0, 9, 5), "Sox03.03.24xx09:05"},
      {At(2024, 3, 4, 1, 0, 0), "Mox04.03.24xx00:00"},
      {At(2024, 3, 5, 2, 12, 30), "Dix05.03.24xx12:30"},
      {At(2025, 1, 1, 3, 0, 0), "Mix01.01.25xx00:00"},
      {At(2024, 2, 29, 4, 23, 59), "Dox29.02.24xx23:59"},
      {At(2023, 3, 1, 5, 7, 7), "Frx01.03.23xx07:07"},
      {At(2000, 1, 1, 6, 10, 10), "Sax01.01.00xx10:10"},
  };
  for (const auto& c : cases) {
    Buffer screen = Background();
    DrawClockCells(screen, 2, 0, c.now);
    EXPECT_EQ(Cells(screen, 2, 0, kClockCells), c.shown);
  }
}

TEST(ClockCells, NothingOutsideTheScreen) {
  const Buffer untouched = Background();
  // The whole clock must fit into its row or nothing is drawn. From column 63 it would need 63 +
  // 18 = 81 columns and spill into the next row; row 25 begins just behind the buffer.
  const std::pair<int, int> outside[] = {{0, 63}, {25, 0}, {-1, 0}, {0, -1}, {24, 79}};
  for (auto [row, col] : outside) {
    Buffer screen = Background();
    DrawClockCells(screen, row, col, At(2024, 1, 1, 1, 1, 1));
    EXPECT_EQ(screen, untouched) << row << "," << col;
  }
  Buffer screen = Background();
  DrawClockCells(screen, 24, 62, At(2024, 1, 1, 1, 1, 1));  // the last place that fits
  EXPECT_EQ(Cells(screen, 24, 62, kClockCells), "Mox01.01.24xx01:01");
}

}  // namespace
}  // namespace screenclock
