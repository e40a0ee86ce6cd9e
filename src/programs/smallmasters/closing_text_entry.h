// The entry screen of the closing texts (mask 3): kind, number, text and
// active mark, checked and saved on F2, Ctrl-Enter or Enter in the active
// mark; F8 deletes.
#pragma once

#include <string_view>

#include "shared/entryform/entry_form.h"

namespace programs::smallmasters {

const entryform::EntryForm& ClosingTextForm();

// The kinds of document a closing text belongs to.
bool IsClosingTextKind(std::string_view kind);

}  // namespace programs::smallmasters
