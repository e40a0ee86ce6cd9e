#include "programs/cashbook/range_delete.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "programs/cashbook/cashbook_state.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/range_delete_walk.h"
#include "shared/reports/report_helpers.h"
#include "shared/tools/notice.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

namespace key = mask::key;
using records::CashBookRecord;

namespace {

constexpr std::int16_t kWarningMask = 17;
constexpr std::int16_t kDateRangeMask = 18;
constexpr std::int16_t kNumberRangeMask = 20;
constexpr std::int16_t kCountField = 3;
using records::kGetGreaterOrEqual;
using records::kGetNext;
constexpr std::int16_t kByNumber = 0;
constexpr std::int16_t kByDate = 1;
// The width of the range masks' key line, which says the walk is done
// once it is.
constexpr std::size_t kKeyLineWidth = 56;

using DateText = std::array<char, 8>;

struct RangeState {
  std::int32_t fromNumber = 0;
  std::int32_t toNumber = 0;
  DateText fromDate{'0', '0', '0', '0', '0', '0', '0', '0'};
  DateText toDate{'0', '0', '0', '0', '0', '0', '0', '0'};
};

RangeState& Range() {
  static RangeState range;
  return range;
}

bool ConfirmWarning() {
  mask::ShowMask(kWarningMask);
  return mask::AwaitEnterOrEsc();
}

// The range mask of the order, edited until Enter; false on Esc.
bool AskRange(std::int16_t order, std::int32_t& count) {
  RangeState& r = Range();
  if (order == kByNumber) {
    mask::ShowMask(kNumberRangeMask);
    mask::BindField(1, r.fromNumber);
    mask::BindField(2, r.toNumber);
  } else {
    mask::ShowMask(kDateRangeMask);
    mask::BindField(1, std::span<char>(r.fromDate));
    mask::BindField(2, std::span<char>(r.toDate));
  }
  mask::BindField(kCountField, count);
  mask::DisplayFields(0);
  return reports::EditFieldsUntil(key::kEnter);
}

bool InRange(const CashBookRecord& entry, std::int16_t order) {
  const RangeState& r = Range();
  if (order == kByNumber) {
    const std::int32_t number = entry.Get(CashBookRecord::kNumber);
    return number >= r.fromNumber && number <= r.toNumber;
  }
  const std::string date = entry.Text(CashBookRecord::kDate);
  const std::string_view from(r.fromDate.data(), r.fromDate.size());
  const std::string_view to(r.toDate.data(), r.toDate.size());
  return date >= from && date <= to;
}

// Deletes from the start of the range in key order until an entry lies
// outside it or a read fails (a failure other than the end of the file is
// shown). Counts the deletes that are committed. False when the user
// stopped it or a batch could not be committed.
bool DeleteInRange(std::int16_t order, std::int32_t& count) {
  CashBookRecord entry;
  entry.Clear();
  const RangeState& r = Range();
  entry.SetText(CashBookRecord::kDate, std::string_view(r.fromDate.data(), r.fromDate.size()));
  entry.Set(CashBookRecord::kNumber, r.fromNumber);
  const records::RangeDeleteSteps steps{
      [&] { return records::CashBookUnit().GetRecord(kGetGreaterOrEqual, entry); },
      [&] { return records::CashBookUnit().GetRecord(kGetNext, entry); },
      [&] { return InRange(entry, order); },
      [] { return records::CashBookUnit().DeleteRecord(records::CashBookUnit().GetPosition()); },
      [] { mask::DisplayFields(kCountField); }};
  if (!records::DeleteRange(steps, count, mask::kStopQuestionMask, records::StopCheck::kAfterEachDelete)) return false;
  // The walk ended on a read: a failure other than the end of the file is shown.
  if (records::CashBookUnit().LastStatus() != records::kStatusOk && !records::CashBookUnit().IsAtEnd())
    records::CashBookUnit().ShowLastStatus();
  return true;
}

}  // namespace

void DeleteEntryRange() {
  if (!ConfirmWarning()) return;
  const std::int16_t order = CashBook().sortKey;
  std::int32_t count = 0;
  if (order == kByNumber || order == kByDate) {
    if (!AskRange(order, count)) return;
    if (!DeleteInRange(order, count)) return;
    records::ShowRangeDeleteDone("   L\x94schen beendet - weiter mit einer Taste", kKeyLineWidth);
  } else {
    tools::ShowNotice(" Bereichsl\x94schen nur nach Nummer oder Datum sortiert - bitte eine Taste ");
    return;
  }
  mask::WaitForAnyKey();
}

void ResetEntryRange() { Range() = RangeState{}; }

}  // namespace programs::cashbook
