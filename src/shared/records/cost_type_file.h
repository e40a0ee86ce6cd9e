// The unit of the cost types (QDKA.000): the operations of unit_operations.h
// named for CostType (OpenCostTypeFile, GetCostTypeRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/unit_operations.h"

namespace records {

RECORDS_UNIT_OPERATIONS(CostType, CostTypeRecord, kCostTypeFile)

}  // namespace records
