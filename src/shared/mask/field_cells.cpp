/*
 * Reads and changes the characters of single screen cells in the buffer that Cells() gives, where
 * each cell takes two bytes with the character first. Everything goes through CellChar and
 * SetCellChar: a cell off the screen reads as a blank and a write to it is dropped, so the
 * functions for fields, shifting and blanking do no bounds checks of their own.
 */
#include "shared/mask/field_cells.h"

#include "platform/console/console.h"
#include "shared/mask/mask_state.h"

namespace mask::internal {
namespace console = platform::console;

namespace {

bool OnScreen(int row, int column) {
  return row >= 0 && row < console::kRows && column >= 0 && column < console::kColumns;
}

std::size_t CharOffset(int row, int column) {
  return static_cast<std::size_t>(row * console::kColumns + column) * 2;
}

}  // namespace

std::uint8_t CellChar(int row, int column) {
  return OnScreen(row, column) ? Cells()[CharOffset(row, column)] : ' ';
}

void SetCellChar(int row, int column, std::uint8_t ch) {
  if (OnScreen(row, column)) Cells()[CharOffset(row, column)] = ch;
}

std::string FieldText(const format::FieldDef& field) {
  std::string text;
  for (int i = 0; i < field.length; ++i) text += static_cast<char>(CellChar(field.row, field.column + i));
  return text;
}

void WriteFieldChars(const format::FieldDef& field, std::string_view text) {
  for (int i = 0; i < field.length && i < static_cast<int>(text.size()); ++i)
    SetCellChar(field.row, field.column + i, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
}

void DeleteCharInRow(int row, int from, int last) {
  // Going left to right reads each cell before it is overwritten: "ABCD" with from on B becomes
  // "ACD" and a blank.
  for (int c = from; c < last; ++c) SetCellChar(row, c, CellChar(row, c + 1));
  SetCellChar(row, last, ' ');
}

void InsertCharInRow(int row, int from, int last) {
  // Going right to left is needed here; the other direction would copy the first character into
  // every cell up to last.
  for (int c = last; c > from; --c) SetCellChar(row, c, CellChar(row, c - 1));
  SetCellChar(row, from, ' ');
}

void BlankToEnd(int row, int from, int last) {
  for (int c = from; c <= last; ++c) SetCellChar(row, c, ' ');
}

void BlankToStart(int row, int from, int first) {
  for (int c = first; c <= from; ++c) SetCellChar(row, c, ' ');
}

int FindTextEnd(int row, int first, int last, int cursor) {
  int end = first;
  for (int c = last; c >= first; --c) {
    if (CellChar(row, c) != ' ') {
      end = c < last ? c + 1 : last;
      break;
    }
  }
  // With cells 10 to 19 and the last character at 14, End goes to 15, and pressed again at 15 it
  // goes to 19.
  return cursor == end ? last : end;
}

}  // namespace mask::internal
