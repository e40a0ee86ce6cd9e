// The screen handed from a program to the program it starts: a file of the
// 4000 screen bytes and the cursor (row, column, shape start and end line),
// named in the environment variable kScreenFileVariable.
#pragma once

#include "platform/console/backend.h"

namespace platform::console::detail {

// Writes the frame to the hand-over file (made on first use, removed at
// exit) and names it in the environment.
bool WriteHandover(const Frame& frame);

// Reads the frame handed over by the calling program, when there is one,
// and takes the variable out of the environment.
bool ReadHandover(Frame& frame);

}  // namespace platform::console::detail
