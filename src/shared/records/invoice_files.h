// The units of the invoicing files, typed for their records (typed_unit.h):
// InvoiceUnit (QDF1.000), InvoicePositionUnit (QDF2.000) and InvoiceTextUnit
// (QDF3.000). Their deletes show no status box of their own: a failed read
// by position has shown it.
#pragma once

#include "shared/records/invoice_records.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<InvoiceRecord>& InvoiceUnit();
Unit<InvoicePositionRecord>& InvoicePositionUnit();
Unit<InvoiceTextRecord>& InvoiceTextUnit();

// Keys of QDF1.000.
inline constexpr std::int16_t kInvoiceNumberKey = 0;
inline constexpr std::int16_t kInvoiceDateKey = 1;

}  // namespace records
