// QDMODBT, the booking-text proposals.
#include "platform/console/console.h"
#include "programs/smallmasters/booking_text_program.h"

int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::smallmasters::RunBookingTextProgram();
  platform::console::RestoreTerminal();
  return code;
}
