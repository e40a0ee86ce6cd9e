// The entry screen of the cost types (mask 3): number and name, saved on
// F2, Ctrl-Enter or Enter in the name; F8 deletes. The sums stay as they
// are (a copy starts with none).
#pragma once

#include "shared/entryform/entry_form.h"

namespace programs::smallmasters {

const entryform::EntryForm& CostTypeForm();

}  // namespace programs::smallmasters
