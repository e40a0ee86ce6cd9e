// F5 of the list: the printed list of the invoices of a date range, all of
// them or only the paid or the unpaid ones (mask 20), 58 lines a page with
// the carry-over from page 2 and the running sum in each page's foot. The
// range and the selection are kept for the next call.
#pragma once

namespace programs::incoming {

void PrintIncomingInvoiceList();

}  // namespace programs::incoming
