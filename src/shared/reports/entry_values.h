// What a report reads from a cash-book entry: its date, kind and payment
// kind as they stand, and its net, VAT and gross amounts.
#pragma once

#include <string_view>

#include "shared/records/shared_records.h"

namespace reports {

// Those read once per entry of a walk are inline, so that a report's loop
// makes no call for them.

// The entry's date as it stands (JJJJMMTT), without a copy.
inline std::string_view EntryDate(const records::CashBookRecord& rec) {
  return {reinterpret_cast<const char*>(rec.bytes.data()) + records::CashBookRecord::kDate.offset,
          records::CashBookRecord::kDate.width};
}

// 'E' income, 'A' expense
inline char EntryKind(const records::CashBookRecord& rec) {
  return static_cast<char>(rec.bytes[records::CashBookRecord::kKind.offset]);
}
inline bool IsIncome(const records::CashBookRecord& rec) { return EntryKind(rec) == 'E'; }
inline bool IsExpense(const records::CashBookRecord& rec) { return EntryKind(rec) == 'A'; }
char PaymentKind(const records::CashBookRecord& rec);
inline double NetAmount(const records::CashBookRecord& rec) { return rec.Value(records::CashBookRecord::kAmount); }
double VatAmount(const records::CashBookRecord& rec);    // rate / 100 x net
double GrossAmount(const records::CashBookRecord& rec);  // (rate / 100 + 1) x net
double ShownAmount(const records::CashBookRecord& rec, bool net);

}  // namespace reports
