// Deleting every cash-book entry whose number (list sorted by number) or
// date (list sorted by date) lies in a range. The range typed last is
// offered again until the program ends.
#pragma once

namespace programs::cashbook {

// Expects the cash-book file on the list's key (CashBook().sortKey).
void DeleteEntryRange();
// Back to the start range (0..0, 00000000..00000000).
void ResetEntryRange();

}  // namespace programs::cashbook
