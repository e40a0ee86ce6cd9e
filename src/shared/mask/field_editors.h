// The field editors: each edits the text of one field directly in its
// screen cells (the bound variable changes only with ReadFields) and
// returns the key that ended the editing, for the field loop to act on.
// They take the field's definition; a date or time type given with the
// column and length of one of its parts edits that part, starting at the
// cursor column.
#pragma once

#include "shared/mask/mask_format.h"
#include "shared/mask/mask_types.h"

namespace mask {

// Text, and the typing, cursor and deleting keys every editor shares.
KeyCode EditTextField(const format::FieldDef& field);
// Whole and real numbers (and one part of a date or time): the text is
// edited at the left edge and put back right-aligned, a real rewritten with
// the field's decimals.
KeyCode EditNumberField(const format::FieldDef& field);
// Dates and times, part by part; a key that leaves the field is taken only
// when the field holds a valid date or time (Esc always).
KeyCode EditDateField(const format::FieldDef& field);
KeyCode EditTimeField(const format::FieldDef& field);

// Whether the field's cells hold a valid date (DD.MM.YY or DD.MM.YYYY; an
// empty date of blanks or zeros included) or time (HH:MM, HH:MM:SS, up to
// 24:00 and 24:00:00).
bool CheckDate(const format::FieldDef& field);
bool CheckTime(const format::FieldDef& field);

}  // namespace mask
