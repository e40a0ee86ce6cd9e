// What the booking-text program keeps while it runs: the output of the
// printed list and the record buffer of its list.
#pragma once

#include <string>

#include "shared/records/shared_records.h"

namespace programs::smallmasters {

struct BookingTextState {
  std::string listOutputName = "LPT1";
  records::BookingTextRecord record;  // the list's record buffer
};

BookingTextState& BookingTexts();
void ResetBookingTextState();

}  // namespace programs::smallmasters
