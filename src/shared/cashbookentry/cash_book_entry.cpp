/*
 * Builds cash-book records from entries, converts between net and gross, and inserts records under
 * the next free number. MakeCashBookRecord leaves the number open, and InsertCashBookEntry fetches
 * it just before the insert. The defaults come from the parameter file, each with a fallback for a
 * failed read.
 */
#include "shared/cashbookentry/cash_book_entry.h"

#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/last_record.h"
#include "shared/records/record_operations.h"

namespace cashbookentry {

using records::CashBookRecord;

std::int32_t NextEntryNumber() {
  CashBookRecord last;
  last.Clear();
  records::CashBookUnit().SetKeyNumber(0);
  switch (records::ReadLastRecord(records::CashBookUnit(), records::kGetLast, last.bytes)) {
    case records::LastRecord::kRead: return last.Get(CashBookRecord::kNumber) + 1;
    case records::LastRecord::kFailed: return 0;
    // Only an empty file goes on to the parameter below; a failed read has returned 0, which keeps
    // numbering from starting over.
    case records::LastRecord::kNone: break;
  }
  std::int32_t first = 1;
  // Set again so that nothing a failed read left in first is used.
  if (!params::ReadParameter(params::kMainParameterFile, params::FirstEntryNumberParameter, first)) first = 1;
  return first;
}

double GrossFactor(const Real48& vatRate) { return GrossFactor(vatRate.ToDouble()); }
double GrossFactor(double vatRate) { return vatRate / 100 + 1; }

// At 19 percent the factor is 1.19, so net 100 becomes 119, and NetOf divides 119 back to 100.
Real48 GrossOf(const Real48& net, const Real48& vatRate) {
  return Real48::FromDouble(GrossFactor(vatRate) * net.ToDouble());
}

Real48 NetOf(const Real48& gross, const Real48& vatRate) {
  return Real48::FromDouble(gross.ToDouble() / GrossFactor(vatRate));
}

Real48 DefaultVatRate() {
  Real48 rate;
  if (!params::ReadParameter(params::kMainParameterFile, params::VatRateParameter, rate)) rate = Real48{};
  return rate;
}

std::string DefaultCostType(EntryKind kind) {
  const int parameter =
      kind == EntryKind::kIncome ? params::IncomeCostTypeParameter : params::ExpenseCostTypeParameter;
  std::string number;
  if (!params::ReadParameter(params::kMainParameterFile, parameter, number)) return "";
  // Cuts or pads to four characters: "40" becomes "40  " and "12345" becomes "1234".
  number.resize(4, ' ');
  return number;
}

char DefaultPaymentKind() {
  std::string payment;
  if (!params::ReadParameter(params::kMainParameterFile, params::PaymentTypeParameter, payment) ||
      payment.empty())
    return 'K';
  return payment[0];
}

void FillCashBookRecord(const CashBookEntry& entry, CashBookRecord& rec) {
  rec.SetText(CashBookRecord::kDate, entry.date);
  rec.SetText(CashBookRecord::kKind, entry.kind == EntryKind::kIncome ? "E " : "A ");
  rec.Set(CashBookRecord::kPartner, entry.partner);
  rec.SetText(CashBookRecord::kInvoiceNumber, entry.invoiceNumber);
  rec.SetText(CashBookRecord::kCostType, entry.costType);
  rec.SetText(CashBookRecord::kText, entry.text);
  rec.Set(CashBookRecord::kVatRate, entry.vatRate);
  rec.Set(CashBookRecord::kAmount, entry.net);
  // A single char has no terminating zero, so its length is given.
  rec.SetText(CashBookRecord::kPaymentKind, std::string_view(&entry.paymentKind, 1));
}

CashBookRecord MakeCashBookRecord(const CashBookEntry& entry) {
  CashBookRecord rec;
  rec.Clear();
  FillCashBookRecord(entry, rec);
  return rec;
}

bool InsertCashBookEntry(CashBookRecord& rec, std::int32_t& position) {
  const std::int32_t number = NextEntryNumber();
  // Zero signals a failed read, so it must not be stored as a number.
  if (number == 0) return false;
  rec.Set(CashBookRecord::kNumber, number);
  if (!records::CashBookUnit().InsertRecord(rec)) return false;
  // Taken right after the insert, while the new entry is the current one; on failure position is
  // left unchanged.
  position = records::CashBookUnit().GetPosition();
  return true;
}

}  // namespace cashbookentry
