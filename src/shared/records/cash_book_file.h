// The unit of the cash-book entries (QDKB.000): the operations of unit_operations.h
// named for CashBook (OpenCashBookFile, GetCashBookRecord ...).
#pragma once

#include "shared/records/shared_records.h"
#include "shared/records/unit_operations.h"

namespace records {

RECORDS_UNIT_OPERATIONS(CashBook, CashBookRecord, kCashBookFile)

}  // namespace records
