// The printed cash book: entries of a number or date range, optionally of
// one cost type, customer, supplier and payment kind, in the columns of the
// list's layout, with running sums at every page foot.
#pragma once

#include <cstdint>
#include <string>

#include "programs/cashbook/report_common.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

// The selection: the range and the filters; kept from call to call while
// the program runs.
struct CashBookSelection : EntryRange {
  std::string costType = "    ";  // four blanks: all
  std::int32_t customer = 0;      // 0: all
  std::int32_t supplier = 0;      // 0: all
  char paymentKind = ' ';         // blank: all
};

// The dialog on mask 22 (by number) or 23 (by date), then the list.
void PrintCashBook(const ListState& list);

// The list itself on an open output, from the current key of the cash
// book (0 or 1 as list.sortKey), after the printer initialisation.
void WriteCashBookList(tools::PrintPage& page, const CashBookSelection& selection, const ListState& list);

CashBookSelection& CashBookPrintSelection();
void ResetCashBookPrint();

}  // namespace programs::cashbook
