// ShowMask of a full-screen mask with its presentation to a terminal: the
// time, and the bytes a terminal is sent for a full redraw and for a change
// of one field's text.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/console/console.h"
#include "platform/console/encoder.h"
#include "shared/mask/mask.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_writer.h"

namespace {

namespace console = platform::console;

// A frame in double lines over the whole screen, a blue work area with
// labels and a bright title bar.
maskc::MaskModel FullScreenMask() {
  maskc::MaskModel m;
  m.number = 1;
  m.kind = mask::format::kEntryMask;
  m.bottom = 24;
  m.right = 79;
  m.cells.assign(25 * 80, maskc::Cell{' ', 0x1F});
  // Indexes with a row width of 80, which fits only because the window starts at column 0 and ends
  // at 79.
  auto put = [&](int row, int column, std::uint8_t ch, std::uint8_t attr) {
    m.cells[static_cast<std::size_t>(row * 80 + column)] = maskc::Cell{ch, attr};
  };
  for (int c = 1; c < 79; ++c) {
    put(0, c, 0xCD, 0x1E);
    put(24, c, 0xCD, 0x1E);
    put(2, c, ' ', 0x70);
  }
  for (int r = 1; r < 24; ++r) {
    put(r, 0, 0xBA, 0x1E);
    put(r, 79, 0xBA, 0x1E);
  }
  put(0, 0, 0xC9, 0x1E);
  put(0, 79, 0xBB, 0x1E);
  put(24, 0, 0xC8, 0x1E);
  put(24, 79, 0xBC, 0x1E);
  const std::string title = " Kassenbuch - Buchung erfassen ";
  for (std::size_t i = 0; i < title.size(); ++i) put(2, static_cast<int>(25 + i), static_cast<std::uint8_t>(title[i]), 0x70);
  // Rows 5 to 19 hold fields 1 to 15: row 5 gives number 1. Field numbers must run in step with
  // their places, or the mask counts as damaged.
  for (int r = 5; r < 20; ++r) {
    const std::string label = "Feld " + std::to_string(r - 4) + " ....:";
    for (std::size_t i = 0; i < label.size(); ++i) put(r, static_cast<int>(4 + i), static_cast<std::uint8_t>(label[i]), 0x1B);
    mask::format::FieldDef f;
    f.number = static_cast<std::int16_t>(r - 4);
    f.row = static_cast<std::int16_t>(r);
    f.column = 20;
    f.length = 30;
    f.type = 1;
    f.normalAttr = 0x30;
    f.activeAttr = 0x70;
    f.flags = mask::format::kFlagInput;
    m.fields.push_back(f);
    // The same cells as the field above, column 20 with length 30, so 20 to 49, in its normal
    // attribute.
    for (int c = 20; c < 50; ++c) put(r, c, ' ', 0x30);
  }
  return m;
}

struct Setup {
  testsupport::TempDir dir;
  bool opened = false;
  Setup() {
    console::UseHeadless();
    mask::ResetMaskModule();
    maskc::MaskFileModel model;
    model.masks.push_back(FullScreenMask());
    const std::vector<std::uint8_t> bytes = maskc::BuildMaskFile(model);
    dir.Write("BENCH.MSK", std::string(bytes.begin(), bytes.end()));
    // Opened by its full path, since the benchmark does not enter the directory.
    opened = mask::OpenMaskFile((dir / "BENCH.MSK").string()) == mask::kMaskFileOpened;
  }
};

console::Cells ScreenNow() {
  console::Cells cells{};
  auto screen = console::Screen();
  // Copied, so a picture taken earlier stays as it was while ShowMask and WriteText change the
  // screen.
  std::copy(screen.begin(), screen.end(), cells.begin());
  return cells;
}

void FullRedraw(benchmark::State& state) {
  Setup setup;
  // The loop makes no pass after SkipWithError, so a missing mask is not timed.
  if (!setup.opened) state.SkipWithError("mask file not opened");
  // Taken before the first ShowMask and not updated: each pass is compared with an empty screen
  // and so encodes the whole mask again.
  const console::Cells blank = ScreenNow();
  const console::CursorView cursor;
  std::string out;
  for (auto _ : state) {
    mask::ShowMask(1);
    out.clear();
    console::EncodeChanges(blank, cursor, ScreenNow(), cursor, out);
    benchmark::DoNotOptimize(out.data());
  }
  // The size from the last pass, not a sum: out is cleared in each pass.
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(FullRedraw);

void OneFieldChange(benchmark::State& state) {
  Setup setup;
  if (!setup.opened) state.SkipWithError("mask file not opened");
  mask::ShowMask(1);
  console::Cells shown = ScreenNow();
  const console::CursorView cursor;
  // Both are 21 characters long, the second padded with blanks, so each fully covers the other.
  const std::string values[] = {"Bremer Baustoffe GmbH", "Kaiser & Sohn KG     "};
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    // Row 7 is field 3; attribute 0 keeps its 30h.
    mask::WriteText(7, 20, 0, values[i++ % 2]);
    out.clear();
    const console::Cells wanted = ScreenNow();
    console::EncodeChanges(shown, cursor, wanted, cursor, out);
    // Carried forward, so the next pass encodes the step from one text to the other and not from
    // the bare mask.
    shown = wanted;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(OneFieldChange);

}  // namespace

BENCHMARK_MAIN();
