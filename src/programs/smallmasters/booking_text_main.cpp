// QDMODBT, the booking-text proposals.
#include "platform/console/console.h"
#include "programs/smallmasters/booking_text_program.h"

// Hands the whole run to RunOnTerminal and returns its result.
int main() { return platform::console::RunOnTerminal(programs::smallmasters::RunBookingTextProgram); }
