// The one unit of the booking-text proposals (QDBT.000).
#include "shared/records/booking_text_file.h"

namespace records {

RECORDS_UNIT_INSTANCE(BookingText, kBookingTextFile)

}  // namespace records
