// The unit of the cash-book entries (QDKB.000): the operations of unit_operations.h
// named for CashBook (OpenFileOf<CashBookUnit>, GetCashBookRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<CashBookRecord>& CashBookUnit();

}  // namespace records
