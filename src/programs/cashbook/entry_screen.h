// The entry screen of the cash book (mask 3): a new entry, a copy of the
// list's record buffer, or an existing entry to change or delete. An entry
// is an income with an optional customer or an expense with an optional
// supplier, whichever amount field holds a value; amounts are typed net or
// gross as the program state says and always stored net.
#pragma once

#include <cstdint>

namespace programs::cashbook {

// position 0: a new entry (a copy while CashBook().copyEntry is set), else
// the entry to edit, read again by that position. On return: the new
// entry's position after an insert, 0 after a delete or when the entry can
// no longer be read, else unchanged. row: the entry's list row (0 for new
// entries). Leaves the cash-book file on key 0 for new entries.
void EditCashBookEntry(std::int32_t& position, std::int16_t row);

}  // namespace programs::cashbook
