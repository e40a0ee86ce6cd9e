// The printed list of invoices (F5 on the list): a range of numbers or
// dates by the list's order and a filter (A all, B paid, O open), with the
// net and gross sums; and the statistics (F9): sums and counts of the open
// and the F invoices.
#pragma once

namespace programs::invoicing {

void PrintInvoiceList();
void ShowInvoiceStatistics();

}  // namespace programs::invoicing
