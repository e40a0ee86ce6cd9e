// The unit of the customers (QDKU.000), typed for CustomerRecord
// (typed_unit.h).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<CustomerRecord>& CustomerUnit();

}  // namespace records
