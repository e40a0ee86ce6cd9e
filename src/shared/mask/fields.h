// The fields of the current mask as a program uses them: each field bound
// to one of the program's variables, the values shown in the fields, the
// edited screen text copied back, and the small per-field settings
// (character filter, type, colour).
//
// Field numbers run from 1 to the current mask's field count; where an
// operation takes 0 it means every field. A number outside the range is
// refused and changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/real48/real48.h"
#include "shared/mask/mask_types.h"

namespace mask {

// FieldType codes.
namespace fieldtype {
inline constexpr std::int16_t kText = 1, kUpperText = 2, kLowerText = 3;
inline constexpr std::int16_t kInt16 = 11, kInt32 = 12;
inline constexpr std::int16_t kReal = 21, kReal2 = 22;
inline constexpr std::int16_t kDate6 = 30, kDate8 = 31;  // YYMMDD, YYYYMMDD
inline constexpr std::int16_t kTime4 = 40, kTime6 = 41;  // HHMM, HHMMSS
}  // namespace fieldtype

// Binding. Each form binds a variable of one kind and is refused (false,
// nothing changed) when the field number is out of range or the field's
// type does not take that kind: int16 for 11, int32 for 12, Real48 for 21
// and 22, character storage for text (at least the field's length), dates
// (6 or 8 characters) and times (4 or 6). The variable must outlive the
// binding. A type changed later by SetFieldType that no longer fits the
// binding leaves the field out of DisplayFields and ReadFields.
bool BindField(std::int16_t field, std::int16_t& variable);
bool BindField(std::int16_t field, std::int32_t& variable);
bool BindField(std::int16_t field, platform::real48::Real48& variable);
bool BindField(std::int16_t field, std::span<std::uint8_t> storage);
bool BindField(std::int16_t field, std::span<char> storage);
// A character array of a program's row or record (its whole length).
template <std::size_t N>
bool BindField(std::int16_t field, char (&chars)[N]) {
  return BindField(field, std::span<char>(chars, N));
}
// The variables bound to the fields first, first + 1, ... in their order
// (the fields of a list row, say).
template <class... Variables>
void BindFieldsFrom(std::int16_t first, Variables&&... variables) {
  std::int16_t field = first;
  (BindField(field++, std::forward<Variables>(variables)), ...);
}
// A std::string grows and shrinks: bind it with BindStringField.
bool BindField(std::int16_t field, std::string& variable) = delete;
// A string of the field's length (text types; dates and times hold their
// digits): ReadFields sets its length to what it stores.
bool BindStringField(std::int16_t field, std::string& variable);

// Shows the bound variables' values in their fields (every bound field,
// input or not).
void DisplayFields(std::int16_t field);
// Copies the screen text of bound input fields into their variables.
void ReadFields(std::int16_t field);
// Blanks the cells of bound fields (characters only); variables untouched.
void ClearFields(std::int16_t field);
// Fields 1 to used displayed one by one, used + 1 to last blanked: a table
// whose rows are in use only up to a point.
void DisplayUsedFields(std::int16_t used, std::int16_t last);

// The field's length, 0 for a number out of range.
std::int16_t GetFieldLength(std::int16_t field);
// The character filter of a field: only these characters can be typed into
// it; an empty set switches the filter off.
void SetFieldChars(std::int16_t field, const CharSet& chars);
// Changes the FieldType of one field (or all, 0) to one of the codes above;
// any other type changes nothing.
void SetFieldType(std::int16_t field, std::uint8_t type);
// mode 1: set the normal attribute and paint the cells with it; mode 0 or
// below: only paint; mode 2: only set; other modes do nothing.
void SetFieldColour(std::int16_t field, std::uint8_t attribute, std::int16_t mode);
// mode 1 makes the field (0: every field) an input field, mode 0 a display
// field; other modes change nothing.
void SetFieldInput(std::int16_t field, std::int16_t mode);
// Gives the field (0: every field) flag bit 3: typing its last cell leaves
// the cursor there instead of ending the field.
void SetFieldStayAtEnd(std::int16_t field);
// True when every bit of mask is set in flags.
bool TestFlags(std::int16_t flags, std::int16_t mask);

// Shown forms of the stored dates and times; the characters are moved as
// they stand: YYMMDD -> DD.MM.YY, YYYYMMDD -> DD.MM.YYYY, HHMM -> HH:MM,
// HHMMSS -> HH:MM:SS. Missing characters count as blanks.
std::string FormatDate6(std::string_view yymmdd);
std::string FormatDate8(std::string_view yyyymmdd);
std::string FormatTime4(std::string_view hhmm);
std::string FormatTime6(std::string_view hhmmss);

}  // namespace mask
