// The journal: every entry of a number or date range booked as its money
// account against its cost type, with the VAT part on a VAT account, in
// debit and credit columns with carry-over lines and page sums.
#pragma once

#include <cstdint>
#include <string>

#include "programs/cashbook/report_common.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

using JournalRange = EntryRange;

// The dialog on mask 34 (by number) or 33 (by date), then the journal.
void PrintJournal(const ListState& list);

// The journal on an open output, from the current key (list.sortKey 0 or
// 1), after the printer initialisation; the VAT accounts of income and of
// expense entries as given.
void WriteJournal(tools::PrintPage& page, const JournalRange& range, std::int16_t sortKey,
                  const std::string& outputVatAccount, const std::string& inputVatAccount);

JournalRange& JournalPrintRange();
void ResetJournalPrint();

}  // namespace programs::cashbook
