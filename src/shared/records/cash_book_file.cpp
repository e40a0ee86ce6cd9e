// The one unit of the cash-book entries (QDKB.000).
#include "shared/records/cash_book_file.h"

namespace records {

Unit<CashBookRecord>& CashBookUnit() { return TheUnit<CashBookRecord, kCashBookFile>(); }

}  // namespace records
