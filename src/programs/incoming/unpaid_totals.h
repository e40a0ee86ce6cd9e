// F9 of the list: the net and gross sums and the count of all invoices not
// marked paid (mask 17), until Enter or Esc.
#pragma once

namespace programs::incoming {

void ShowUnpaidInvoiceTotals();

}  // namespace programs::incoming
