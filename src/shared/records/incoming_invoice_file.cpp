// The one unit of the incoming invoices (QDER.000).
#include "shared/records/incoming_invoice_file.h"

namespace records {

Unit<IncomingInvoiceRecord>& IncomingInvoiceUnit() { return TheUnit<IncomingInvoiceRecord, kIncomingInvoiceFile>(); }

}  // namespace records
