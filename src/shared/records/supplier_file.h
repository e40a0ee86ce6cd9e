// The unit of the suppliers (QDLI.000): the operations of unit_operations.h
// named for Supplier (OpenSupplierFile, GetSupplierRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/unit_operations.h"

namespace records {

RECORDS_UNIT_OPERATIONS(Supplier, SupplierRecord, kSupplierFile)

}  // namespace records
