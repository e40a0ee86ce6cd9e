/*
 * Holds the one booking-text state, created on first use, and resets it in place.
 */
#include "programs/smallmasters/booking_text_state.h"

namespace programs::smallmasters {

BookingTextState& BookingTexts() {
  static BookingTextState state;
  return state;
}

void ResetBookingTextState() {
  BookingTexts() = BookingTextState{};
  BookingTexts().record.Clear();
}

}  // namespace programs::smallmasters
