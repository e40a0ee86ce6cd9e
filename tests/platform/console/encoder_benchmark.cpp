// Bytes and time of the terminal output: a full redraw of a framed mask
// screen, and the change of one 30-character field.
#include <benchmark/benchmark.h>

#include "platform/console/encoder.h"

namespace platform::console {
namespace {

// A mask-like screen: blue background, a double frame, labels and fields.
Cells MaskScreen() {
  Cells cells;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const std::size_t at = (row * kColumns + column) * 2;
      const bool edge = row == 2 || row == 22 || column == 2 || column == 77;
      const bool inside = row > 2 && row < 22 && column > 2 && column < 77;
      // edge also holds on rows 2 and 22 and columns 2 and 77 beyond the corners, so the range
      // test cuts it to the rectangle: row 2, column 0 stays blank.
      cells[at] = edge && (row >= 2 && row <= 22 && column >= 2 && column <= 77) ? 0xCD
                  : inside && column < 20 ? 'a' + row % 26
                                          : ' ';
      cells[at + 1] = inside && column >= 30 && column < 60 && row % 2 == 0 ? 0x70 : 0x1F;
    }
  }
  return cells;
}

// Takes the screen by value, so the caller's copy stays as the old state. Row 6 is even and so has
// a field in columns 30 to 59; all 30 cells change in both character and attribute.
Cells WithFieldChanged(Cells cells) {
  for (int column = 30; column < 60; ++column) {
    cells[(6 * kColumns + column) * 2] = 'x';
    cells[(6 * kColumns + column) * 2 + 1] = 0x4F;
  }
  return cells;
}

void BM_FullRedraw(benchmark::State& state) {
  const Cells screen = MaskScreen();
  std::string out;
  for (auto _ : state) {
    // Clearing keeps the string's memory, so later rounds do not time its growth.
    out.clear();
    EncodeFull(screen, CursorView{6, 30, true, false}, false, out);
    benchmark::DoNotOptimize(out.data());
  }
  // Each round encodes the same screen, so the size left by the last one holds for all.
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FullRedraw);

void BM_OneFieldChange(benchmark::State& state) {
  const Cells before = MaskScreen();
  const Cells after = WithFieldChanged(before);
  const CursorView from{4, 30, true, false};
  // The cursor moves as well, so its sequences count in the bytes and the time.
  const CursorView to{6, 59, true, false};
  std::string out;
  for (auto _ : state) {
    out.clear();
    EncodeChanges(before, from, after, to, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_OneFieldChange);

}  // namespace
}  // namespace platform::console

BENCHMARK_MAIN();
