// The entry screen of the booking texts (mask 3): the letter and the text
// of one proposal, saved on F2, Ctrl-Enter or Enter in the text.
#pragma once

#include "shared/entryform/entry_form.h"

namespace programs::smallmasters {

// The list never asks for a new proposal or a copy.
const entryform::EntryForm& BookingTextForm();

}  // namespace programs::smallmasters
