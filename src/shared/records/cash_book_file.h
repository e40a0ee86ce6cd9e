// The unit of the cash-book entries (QDKB.000), typed for CashBookRecord
// (typed_unit.h): records::CashBookUnit().GetRecord(op, entry) ...
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<CashBookRecord>& CashBookUnit();

}  // namespace records
