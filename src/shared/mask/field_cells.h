// Character cells of one screen row as the field editors change them
// (characters only, attributes kept). Columns outside the row are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/mask/mask_format.h"

namespace mask::internal {

std::uint8_t CellChar(int row, int column);
void SetCellChar(int row, int column, std::uint8_t ch);

// The characters of a field's cells, and writing characters into them (at
// most the field's length; attributes kept).
std::string FieldText(const format::FieldDef& field);
void WriteFieldChars(const format::FieldDef& field, std::string_view text);

// Cells from + 1 .. last move one left; last becomes a blank.
void DeleteCharInRow(int row, int from, int last);
// Cells from .. last - 1 move one right; from becomes a blank.
void InsertCharInRow(int row, int from, int last);
void BlankToEnd(int row, int from, int last);
void BlankToStart(int row, int from, int first);
// Where End puts the cursor: after the last non-blank cell (first when all
// are blank, last when the last cell is used), or last when the cursor
// stands there already.
int FindTextEnd(int row, int first, int last, int cursor);

}  // namespace mask::internal
