/*
 * Computes amounts from the record's stored net amount and percentage rate, without rounding here.
 */
#include "shared/reports/entry_values.h"

#include "shared/cashbookentry/cash_book_entry.h"

namespace reports {

using records::CashBookRecord;

char PaymentKind(const CashBookRecord& rec) {
  return static_cast<char>(rec.bytes[CashBookRecord::kPaymentKind.offset]);
}
double VatAmount(const CashBookRecord& rec) {
  // A rate of 19 and a net amount of 200 give 19 / 100 * 200 = 38.
  return rec.Value(CashBookRecord::kVatRate) / 100 * rec.Value(CashBookRecord::kAmount);
}
double GrossAmount(const CashBookRecord& rec) {
  return cashbookentry::GrossFactor(rec.Get(CashBookRecord::kVatRate)) * rec.Value(CashBookRecord::kAmount);
}
double ShownAmount(const CashBookRecord& rec, bool net) { return net ? NetAmount(rec) : GrossAmount(rec); }

}  // namespace reports
