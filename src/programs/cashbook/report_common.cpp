/*
 * Supplies the balance, account and range helpers that the cash-book reports build on.
 * PrintEntryRange finds the first entry of a range, hands each entry to the caller's printEntry
 * and leaves the paging to the shared print walk. It does not set the file's key, so the file must
 * already be on the one sortKey names.
 */
#include "programs/cashbook/report_common.h"

#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_operations.h"

namespace programs::cashbook {

using records::CashBookRecord;

void AddToBalance(double& balance, const CashBookRecord& rec) {
  if (IsIncome(rec)) balance += GrossAmount(rec);
  if (IsExpense(rec)) balance -= GrossAmount(rec);
}

std::string MoneyAccount(char paymentKind) {
  switch (paymentKind) {
    case 'K': return "1000";
    case 'P': return "1100";
    case 'B': return "1200";
    default: return "    ";
  }
}

void ShowRangeMask(std::int16_t maskNumber, EntryRange& range, std::int16_t sortKey) {
  mask::ShowMask(maskNumber);
  if (sortKey == kKeyNumber) {
    mask::BindField(1, range.fromNumber);
    mask::BindField(2, range.toNumber);
  } else {
    mask::BindStringField(1, range.fromDate);
    mask::BindStringField(2, range.toDate);
  }
}

namespace {

// Tests the upper end only; the greater-or-equal search has already passed over what lies before
// the range.
bool InRange(const CashBookRecord& rec, const EntryRange& range, std::int16_t sortKey) {
  if (sortKey == kKeyNumber) return rec.Get(CashBookRecord::kNumber) <= range.toNumber;
  return rec.Text(CashBookRecord::kDate) <= range.toDate;
}

}  // namespace

void PrintEntryRange(tools::PrintPage& page, const EntryRange& range, std::int16_t sortKey,
                     const std::function<void(const CashBookRecord&)>& printEntry) {
  CashBookRecord rec;
  rec.Clear();
  // Both start values are filled in, so the same search serves either key.
  rec.Set(CashBookRecord::kNumber, range.fromNumber);
  rec.SetText(CashBookRecord::kDate, range.fromDate);
  // A failed read and a first entry beyond the range both end here, before printEntry has been
  // called.
  if (!ReadCashBook(records::kGetGreaterOrEqual, rec) || !InRange(rec, range, sortKey)) {
    reports::PrintEmptyListOrStop(page, records::CashBookUnit(), "Keine Eintr\x84ge im angegebenen Bereich gefunden ");
    return;
  }
  tools::PrintRecords(
      page, mask::kStopQuestionMask, 'J', [&] { printEntry(rec); },
      [&] { return ReadCashBook(records::kGetNext, rec) && InRange(rec, range, sortKey); }, CashBookWalkComplete);
}

}  // namespace programs::cashbook
