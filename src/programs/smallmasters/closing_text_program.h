// The closing-text program QDMODAT: the list of the closing texts of
// QDAT.000 in kind and number order, the entry screen with new texts and
// copies, the printed list, the start-up and the shut-down.
#pragma once

namespace programs::smallmasters {

// The main routine; returns the exit code (always 0).
int RunClosingTextProgram();

// Everything the program keeps between runs back to the start, for tests.
void ResetClosingTextProgram();

}  // namespace programs::smallmasters
