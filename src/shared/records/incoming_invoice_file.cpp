// The one unit of the incoming invoices (QDER.000).
#include "shared/records/incoming_invoice_file.h"

namespace records {

RECORDS_UNIT_INSTANCE(IncomingInvoice, kIncomingInvoiceFile)

}  // namespace records
