// The cell primitives: cursor, text and attributes written straight into
// the screen cells.
#include <algorithm>

#include "platform/console/console.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/screen.h"

namespace mask {
namespace console = platform::console;

namespace {

constexpr int kCellCount = console::kRows * console::kColumns;
constexpr std::uint8_t kAttributeEscape = 0xFF;

// The cell index of (row, column) counted along the rows, so that a column
// past 79 lands in the next row.
int CellIndex(int row, int column) { return row * console::kColumns + column; }
bool OnScreen(int cell) { return cell >= 0 && cell < kCellCount; }

}  // namespace

void GotoRowCol(std::int16_t row, std::int16_t column) { console::SetCursorPosition(row, column); }

void GetRowCol(std::int16_t& row, std::int16_t& column) {
  int r = 0, c = 0;
  console::GetCursorPosition(r, c);
  row = static_cast<std::int16_t>(r);
  column = static_cast<std::int16_t>(c);
}

void WriteText(std::int16_t row, std::int16_t column, std::uint8_t attribute, std::string_view text) {
  auto cells = internal::Cells();
  int cell = CellIndex(row, column);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<std::uint8_t>(text[i]);
    if (ch == kAttributeEscape) {
      if (++i < text.size()) attribute = static_cast<std::uint8_t>(text[i]);
      continue;
    }
    if (OnScreen(cell)) {
      const auto at = static_cast<std::size_t>(cell) * 2;
      cells[at] = ch;
      if (attribute != 0) cells[at + 1] = attribute;
    }
    ++cell;
  }
}

void PaintAttr(std::int16_t row, std::int16_t column, std::int16_t length, std::uint8_t attribute) {
  auto cells = internal::Cells();
  const int first = CellIndex(row, column);
  for (int cell = std::max(first, 0); cell < first + length && cell < kCellCount; ++cell)
    cells[static_cast<std::size_t>(cell) * 2 + 1] = attribute;
}

std::string ReadScreenText(std::int16_t row, std::int16_t column, std::int16_t length) {
  if (length <= 0) return {};
  auto cells = internal::Cells();
  std::string text(static_cast<std::size_t>(length), ' ');
  const int first = CellIndex(row, column);
  for (int i = 0; i < length; ++i)
    if (OnScreen(first + i)) text[static_cast<std::size_t>(i)] = static_cast<char>(cells[static_cast<std::size_t>(first + i) * 2]);
  return text;
}

std::string FillString(std::uint8_t ch, std::int16_t n) {
  if (n < 0 || n > 255) return {};
  return std::string(static_cast<std::size_t>(n), static_cast<char>(ch));
}

}  // namespace mask
