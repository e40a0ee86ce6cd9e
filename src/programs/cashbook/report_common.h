// What the cash book's evaluations and printed lists share: the list state
// they follow, money accounts, the range mask and the range walk of a
// printed list. The helpers every program's reports share (the stop
// question, dates, amounts, walk reads, list output) come from
// shared/reports and are used here by their plain names.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "programs/cashbook/cashbook_state.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/keys.h"
#include "shared/mask/standard_masks.h"
#include "shared/records/shared_records.h"
#include "shared/reports/entry_values.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

using reports::AccountParameter;
using reports::AmountText;
using reports::CashBookWalkComplete;
using reports::DefaultDate;
using reports::EditFieldsUntil;
using reports::EntryDate;
using reports::EntryKind;
using reports::GrossAmount;
using reports::IsExpense;
using reports::IsIncome;
using reports::LongDate;
using reports::NetAmount;
using reports::PaymentKind;
using reports::PrintToListOutput;
using reports::ReadCashBook;
using reports::ReadCostType;
using reports::ReportState;
using reports::ShortDate;
using reports::ShownAmount;
using reports::TodayText;
using reports::Trimmed;
using reports::TrimmedCompanyName;
using reports::VatAmount;
using reports::YearStartText;

// The cash-book list as the reports see it: its key (0 number, 1 date,
// 2 customer/supplier, 3 cost type), its layout (1-3), net or gross, and
// the list output name, which the output prompt writes back.
struct ListState {
  std::int16_t sortKey = 0;
  std::int16_t layout = 1;
  bool net = true;
  std::string* outputName = nullptr;
};

// A number or a date range of cash-book entries, as a list in number
// (key 0) or date order (key 1) asks for it.
struct EntryRange {
  std::int32_t fromNumber = 0;
  std::int32_t toNumber = 999999;
  std::string fromDate = "00000000";
  std::string toDate = "00000000";
};

// Key numbers of the cash-book file.
inline constexpr std::int16_t kKeyNumber = 0;
inline constexpr std::int16_t kKeyDate = 1;
inline constexpr std::int16_t kKeyPartner = 2;
inline constexpr std::int16_t kKeyCostType = 3;

// The pick list of F7 in the dialogs, and its help.
using mask::kPickListHelpMask;
using mask::kPickListMask;

// PgUp (backward) / PgDn in a dialog's customer or supplier number field:
// the one before or after number in number order, number := its number;
// a beep when there is none.
template <class Record>
void StepPartnerNumber(const lookup::LookupKind& kind, Record& rec, std::int32_t& number, bool backward) {
  rec.Set(Record::kNumber, number);
  if (lookup::StepRecord(kind, rec, backward))
    number = rec.Get(Record::kNumber);
  else
    mask::Beep(0);
}

// The gross amount added to a money balance: income adds it, an expense
// takes it off, any other kind leaves the balance as it is.
void AddToBalance(double& balance, const records::CashBookRecord& rec);

// The money account of a payment kind: K 1000, P 1100, B 1200; four blanks
// for any other kind, so that the columns after it stay in place.
std::string MoneyAccount(char paymentKind);

// The range mask maskNumber with its fields 1 and 2 bound to the range's
// numbers (key 0) or dates (any other key).
void ShowRangeMask(std::int16_t maskNumber, EntryRange& range, std::int16_t sortKey);

// The printed list of the entries of range on the current key (0 or 1 as
// sortKey), each entry through printEntry, with the page walk of every list
// (Esc asks the stop question); one line "Keine Eintr\x84ge im angegebenen
// Bereich gefunden " when the range holds no entry.
void PrintEntryRange(tools::PrintPage& page, const EntryRange& range, std::int16_t sortKey,
                     const std::function<void(const records::CashBookRecord&)>& printEntry);

}  // namespace programs::cashbook
