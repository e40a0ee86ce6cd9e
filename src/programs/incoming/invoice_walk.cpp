/*
 * Wraps the file read so that callers can loop on one bool; end of file stays silent.
 */
#include "programs/incoming/invoice_walk.h"

namespace programs::incoming {

bool ReadInvoice(std::int16_t op, records::IncomingInvoiceRecord& invoice) {
  if (records::GetIncomingInvoiceRecord(op, invoice)) return true;
  if (!records::IsIncomingInvoiceAtEnd()) records::ShowIncomingInvoiceStatus();
  return false;
}

}  // namespace programs::incoming
