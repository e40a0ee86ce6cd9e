// The booking-text program QDMODBT: the list of the proposals of QDBT.000
// in letter order with a jump by letter, the entry screen that changes a
// proposal, the printed list, the start-up and the shut-down.
#pragma once

namespace programs::smallmasters {

// The main routine; returns the exit code (always 0).
int RunBookingTextProgram();

// Everything the program keeps between runs back to the start, for tests.
void ResetBookingTextProgram();

}  // namespace programs::smallmasters
