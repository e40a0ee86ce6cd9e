// The one unit of the booking-text proposals (QDBT.000).
#include "shared/records/booking_text_file.h"

namespace records {

Unit<BookingTextRecord>& BookingTextUnit() { return TheUnit<BookingTextRecord, kBookingTextFile>(); }

}  // namespace records
