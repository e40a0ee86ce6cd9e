// F5 of the booking-text list: every proposal in letter order, 56 a page.
#pragma once

namespace programs::smallmasters {

void PrintBookingTextList();

}  // namespace programs::smallmasters
