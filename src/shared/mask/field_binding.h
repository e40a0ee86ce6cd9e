// What the field operations share about bindings and field types: which
// kind of variable a type takes, the layout of dates and times, and the walk
// over one field or all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shared/mask/field_table.h"

namespace mask::internal {

bool IsTextType(std::int16_t type);
bool IsNumberType(std::int16_t type);  // 11, 12, 21, 22
bool IsRealType(std::int16_t type);    // 21, 22
bool IsDateTimeType(std::int16_t type);

// True when the field's binding is of the kind its type takes and has room
// for what the type stores.
bool BindingFits(const MaskField& field);

// How a date or time is stored and shown: the stored characters in order
// (year first for dates, hours first for times) and the column of each in
// the shown text; the other shown columns hold the separator.
struct DateTimeLayout {
  int storedLength;
  int shownLength;
  char separator;
  int columns[8];
};
// The layout of a date or time type; nullptr for other types.
const DateTimeLayout* LayoutOf(std::int16_t type);
std::string ShowDateTime(const DateTimeLayout& layout, std::string_view stored);

// The first n characters of a character binding, blanks where it has none.
std::string BoundChars(const FieldBinding& binding, std::size_t n);
// Stores text into a character binding: fixed storage gets as much as it
// holds, a string becomes the text.
void StoreChars(const FieldBinding& binding, std::string_view text);

// Calls fn for field n, or for every field when n is 0; nothing for a
// number out of range.
void ForEachField(std::int16_t n, const std::function<void(MaskField&)>& fn);

}  // namespace mask::internal
