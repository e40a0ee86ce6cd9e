// Account sheets: per cost type, its cash-book entries of a date range in
// date order with their gross amounts and money accounts.
#pragma once

#include <string>
#include <string_view>

#include "programs/cashbook/report_common.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

// Dialog on mask 44, then the sheets; the cash book is left on key 3.
void PrintAccountSheets(const ListState& list);

// The sheets on an open output after the printer initialisation; the
// cash book must be on key 3 (cost type + date).
void WriteAccountSheets(tools::PrintPage& page, std::string_view fromDate, std::string_view toDate, bool paging);

// True when the cost type has an entry from..to (key 3 current).
bool CostTypeHasEntries(std::string_view costType, std::string_view fromDate, std::string_view toDate);

void ResetAccountSheets();

}  // namespace programs::cashbook
