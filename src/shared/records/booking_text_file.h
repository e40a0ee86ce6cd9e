// The unit of the booking-text proposals (QDBT.000): the operations of unit_operations.h
// named for BookingText (OpenFileOf<BookingTextUnit>, GetBookingTextRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<BookingTextRecord>& BookingTextUnit();

}  // namespace records
