// The one unit of the cash-book entries (QDKB.000).
#include "shared/records/cash_book_file.h"

namespace records {

RECORDS_UNIT_INSTANCE(CashBook, kCashBookFile)

}  // namespace records
