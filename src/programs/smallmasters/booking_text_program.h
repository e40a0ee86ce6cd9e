// The booking-text program QDMODBT: the list of the proposals of QDBT.000
// in letter order with a jump by letter, the entry screen that changes a
// proposal, the printed list, the start-up and the shut-down.
#pragma once

#include <string>

#include "shared/records/shared_records.h"

namespace programs::smallmasters {

// The main routine; returns the exit code (always 0).
int RunBookingTextProgram();

// Everything the program keeps between runs back to the start, for tests.
void ResetBookingTextProgram();

// What the program keeps while it runs: the output of the printed list and
// the record buffer of its list and entry screen.
struct BookingTextState {
  std::string listOutputName = "LPT1";
  records::BookingTextRecord record;
};
BookingTextState& BookingTexts();

// F5 of the list.
void PrintBookingTextList();

}  // namespace programs::smallmasters
