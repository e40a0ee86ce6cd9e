// The unit of the cost types (QDKA.000): the operations of unit_operations.h
// named for CostType (OpenFileOf<CostTypeUnit>, GetCostTypeRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<CostTypeRecord>& CostTypeUnit();

}  // namespace records
