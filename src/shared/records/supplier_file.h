// The unit of the suppliers (QDLI.000), typed for SupplierRecord
// (typed_unit.h).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<SupplierRecord>& SupplierUnit();

}  // namespace records
