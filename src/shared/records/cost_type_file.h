// The unit of the cost types (QDKA.000), typed for CostTypeRecord
// (typed_unit.h).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<CostTypeRecord>& CostTypeUnit();

}  // namespace records
