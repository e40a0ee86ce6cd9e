// F5 of the closing-text list: every text in kind and number order, 56 a
// page, indented by 5 and each page ended by a form feed.
#pragma once

namespace programs::smallmasters {

void PrintClosingTextList();

}  // namespace programs::smallmasters
