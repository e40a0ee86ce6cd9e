// Text written at the cursor as a plain console program writes it: into the
// screen cells from the cursor on, carriage return to column 0, line feed
// one row down, scrolling the screen up at the bottom.
#pragma once

#include <string_view>

namespace tools {

// Writes CP437 text at the cursor; the cells keep their attributes.
void WriteConsoleText(std::string_view text);

}  // namespace tools
