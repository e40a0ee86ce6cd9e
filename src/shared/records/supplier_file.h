// The unit of the suppliers (QDLI.000): the operations of unit_operations.h
// named for Supplier (OpenFileOf<SupplierUnit>, GetSupplierRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<SupplierRecord>& SupplierUnit();

}  // namespace records
