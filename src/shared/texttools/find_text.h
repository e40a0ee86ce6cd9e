// The case-free search of the placeholders: only a-z fold to A-Z; ä, ö, ü
// and every other byte compare as they are.
#pragma once

#include <string_view>

namespace texttools {

// Position (1-based) of the first occurrence of pattern in text at or after
// start, 0 when there is none. A start below 1 counts as 1; a start beyond
// the text and an empty pattern give 0.
int FindTextNoCase(std::string_view pattern, std::string_view text, int start);

}  // namespace texttools
