// The unit of the booking-text proposals (QDBT.000), typed for
// BookingTextRecord (typed_unit.h).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<BookingTextRecord>& BookingTextUnit();

}  // namespace records
