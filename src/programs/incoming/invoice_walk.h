// The three walks over all incoming invoices in date order (unpaid
// totals, range delete, printed list) read through here, so that each
// ends on any failed read and shows a failure other than the end of the
// file: a cut-short walk is never taken as complete.
#pragma once

#include <cstdint>

#include "shared/records/incoming_invoice_file.h"

namespace programs::incoming {

bool ReadInvoice(std::int16_t op, records::IncomingInvoiceRecord& invoice);

}  // namespace programs::incoming
