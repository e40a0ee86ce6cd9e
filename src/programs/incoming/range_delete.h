// F8 of the list: every invoice of a date range deleted after a J/N
// question (masks 10, 15 and the count in 99). The cash-book entries that
// paid them stay. The range is kept for the next call.
#pragma once

namespace programs::incoming {

void DeleteIncomingInvoiceRange();

}  // namespace programs::incoming
