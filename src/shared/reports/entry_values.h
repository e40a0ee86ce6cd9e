// What a report reads from a cash-book entry: its date, kind and payment
// kind as they stand, and its net, VAT and gross amounts.
#pragma once

#include <string_view>

#include "shared/records/shared_records.h"

namespace reports {

// The entry's date as it stands (JJJJMMTT), without a copy.
std::string_view EntryDate(const records::CashBookRecord& rec);

char EntryKind(const records::CashBookRecord& rec);  // 'E' income, 'A' expense
bool IsIncome(const records::CashBookRecord& rec);
bool IsExpense(const records::CashBookRecord& rec);
char PaymentKind(const records::CashBookRecord& rec);
double NetAmount(const records::CashBookRecord& rec);
double VatAmount(const records::CashBookRecord& rec);    // rate / 100 x net
double GrossAmount(const records::CashBookRecord& rec);  // (rate / 100 + 1) x net
double ShownAmount(const records::CashBookRecord& rec, bool net);

}  // namespace reports
