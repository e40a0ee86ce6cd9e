// The field table of the current mask: the field definitions that ShowMask
// loads, each with the program variable bound to it, and the character
// filter of each field number. PushScreen saves this table with the screen
// and PopScreen brings it back, bindings and filters included.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "platform/real48/real48.h"
#include "shared/mask/mask_format.h"
#include "shared/mask/mask_types.h"

namespace mask {

inline constexpr int kMaxFields = format::kMaxFields;  // 128

// The program variable a field is bound to; std::monostate = unbound.
// Showing a mask resets every loaded field to unbound (the slot is zero in
// the file). The kinds of variable are those of the field types: fixed
// character storage of the field's length, int16, int32, a 6-byte real,
// and a string (flag bit 6).
using FieldBinding = std::variant<std::monostate,
                                  std::span<std::uint8_t>,
                                  std::int16_t*,
                                  std::int32_t*,
                                  platform::real48::Real48*,
                                  std::string*>;

inline bool IsBound(const FieldBinding& binding) {
  return !std::holds_alternative<std::monostate>(binding);
}

// One entry of the field table.
struct MaskField {
  format::FieldDef def;
  FieldBinding binding;
};

// Character filter of one field number: when on, only the characters of
// the set can be typed into the field.
struct AllowedChars {
  bool on = false;
  CharSet chars;
};

using FieldTableArray = std::array<MaskField, kMaxFields>;
using AllowedCharsArray = std::array<AllowedChars, kMaxFields>;

// The whole table, index 0 = field 1. Entries above the current field count
// hold whatever an earlier mask left there.
FieldTableArray& FieldTable();
AllowedCharsArray& AllowedCharsTable();

// Field `number` of the current mask, or nullptr when the number lies
// outside 1 .. GetFieldCount(). ShowMask loads only fields that fit: the
// definition's number equals its place, and its 1 or more cells lie in one
// row of the screen (column + length <= 80).
MaskField* FieldAt(int number);
// The filter of a field number 1..128, or nullptr outside that range.
AllowedChars* AllowedCharsAt(int number);

}  // namespace mask
