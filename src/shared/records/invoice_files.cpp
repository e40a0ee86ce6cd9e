// The units of the invoicing files and the empty forms of their records.
#include "shared/records/invoice_files.h"

#include "shared/tools/numbers.h"

namespace records {

Unit<InvoiceRecord>& InvoiceUnit() { return TheUnit<InvoiceRecord, kInvoiceFile>(); }
Unit<InvoicePositionRecord>& InvoicePositionUnit() { return TheUnit<InvoicePositionRecord, kInvoicePositionFile>(); }
Unit<InvoiceTextRecord>& InvoiceTextUnit() { return TheUnit<InvoiceTextRecord, kInvoiceTextFile>(); }

void InvoiceRecord::Clear() {
  // Blanks go in first: four of them left in an Int32 field would read as 538976288, not 0.
  FillBlanks();
  const platform::real48::Real48 zero{};
  Set(kNumber, 0);
  Set(kCustomer, 0);
  Set(kCashBookEntry, 0);
  Set(kNet, zero);
  Set(kVatRate, zero);
}

void InvoicePositionRecord::Clear() {
  FillBlanks();
  Set(kInvoice, 0);
  Set(kPosition, 0);
  Set(kQuantity, 0);
  Set(kPrice, platform::real48::Real48{});
}

double InvoicePositionRecord::Net(double vatRate, bool netPrices) const {
  double value = Get(kQuantity) * Value(kPrice);
  // The price includes VAT here: quantity 2 at 119.00 with a rate of 19 gives 238 / 1.19 = 200.00
  // net. Rounding follows on the position's total, so no rounded unit price is multiplied by the
  // quantity.
  if (!netPrices) value /= 1 + vatRate / 100;
  return tools::RoundToCents(value);
}

void InvoiceTextRecord::Clear() {
  FillBlanks();
  Set(kInvoice, 0);
  Set(kPosition, 0);
}

}  // namespace records
