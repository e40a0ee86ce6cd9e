// The input loop over the current mask's fields, and the same walk as a
// highlight for menus and list rows.
#pragma once

#include <cstdint>

#include "shared/mask/mask_types.h"

namespace mask {

// Edits the input fields from fieldNumber on, moving by the key that ends
// each field (Up back, Down and Enter on) and calling KeyHook after every
// field reached. Returns the key that ended the loop, with fieldNumber the
// last input field edited. A start number outside the field count shows
// TM0003@ and returns Esc without visiting a field.
KeyCode EditFields(std::int16_t& fieldNumber);

// Moves a highlight over the input fields (Backspace, Left, Up back; Blank,
// Right, Down on) and returns the key that ended the walk, with fieldNumber
// the field highlighted then. A start number outside the field count shows
// TM0004@ and returns Esc.
KeyCode SelectField(std::int16_t& fieldNumber);

// A choice between the fields of a small window: SelectField until Enter
// (true, fieldNumber the chosen field) or Esc (false).
bool ChooseField(std::int16_t& fieldNumber);

}  // namespace mask
