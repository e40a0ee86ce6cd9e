// The drawing of the screen clock: weekday, date and time written into the
// character bytes of its cells, attributes left alone.
#pragma once

#include <cstdint>
#include <span>

#include "platform/console/console.h"
#include "platform/dos/clock.h"

namespace screenclock {

// Cells from (row, col) on: 0-1 weekday letters, 3-10 DD.MM.YY, 13-17 HH:MM;
// cells 2, 11 and 12 are not written. Nothing is drawn when the 18 cells do
// not fit on the row.
inline constexpr int kClockCells = 18;

void DrawClockCells(std::span<std::uint8_t, platform::console::kScreenBytes> screen, int row,
                    int col, const platform::dos::DateTime& now);

}  // namespace screenclock
