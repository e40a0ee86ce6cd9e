// Typing in a list: a letter (A-Z, a-z, the umlauts of code page 437), or a
// digit from the list's first search digit on, starts the list's search
// with that key.
#pragma once

#include "shared/mask/mask_types.h"

namespace listwindow {

bool IsSearchLetter(mask::KeyCode k);

// A letter, or a digit from firstDigit to 9.
bool StartsTypeAhead(mask::KeyCode k, char firstDigit);

// The search dialog (Alt-S) opens on the field of the list order, that
// field cleared (Ctrl-E) and k its first character.
void TypeAheadSearch(mask::KeyCode k);

}  // namespace listwindow
