// The unit of the booking-text proposals (QDBT.000): the operations of unit_operations.h
// named for BookingText (OpenBookingTextFile, GetBookingTextRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/unit_operations.h"

namespace records {

RECORDS_UNIT_OPERATIONS(BookingText, BookingTextRecord, kBookingTextFile)

}  // namespace records
