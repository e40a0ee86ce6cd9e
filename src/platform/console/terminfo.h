// What the terminfo entry of the terminal declares, as far as the screen
// output needs it.
#pragma once

#include <string>

namespace platform::console {

struct TerminalTraits {
  bool known = false;       // terminfo has an entry for the terminal type
  bool addressable = true;  // it can put the cursor on a cell (cup)
  int colours = 16;         // fewer than 16: bright foregrounds are bold
  std::string enterAcs;     // smacs: lines from the alternate character set
  std::string exitAcs;      // rmacs
  std::string enableAcs;    // enacs: once, before the first smacs
  std::string acsPairs;     // acsc: pairs of line letter and the byte to send
};

// The traits of terminal type term; an unknown type (or none) keeps the
// defaults, which are those of xterm without the alternate character set.
TerminalTraits ReadTerminalTraits(const char* term);

}  // namespace platform::console
