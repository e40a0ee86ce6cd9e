/*
 * Lets the user enter a date range for one address, then adds up its matching cash-book entries
 * while the screen shows the running result. The cash book is read in the order of its partner
 * key, starting at the first date, and the walk stops at the first entry that Counts rejects. The
 * mask fields are bound to local variables and to the dates in the shared address state, so
 * changing those and calling DisplayFields is enough to update the screen.
 */
#include "programs/addresses/turnover_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "programs/addresses/address_state.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_operations.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/date_time.h"

namespace programs::addresses {

namespace key = mask::key;
using records::CashBookRecord;

namespace {

constexpr std::int16_t kTurnoverMask = 14;
constexpr std::int16_t kDateField = 2;
constexpr std::int16_t kCountField = 5;
constexpr std::int16_t kStatusField = 6;
constexpr std::int16_t kPartnerKey = 2;  // kind + partner + date
constexpr std::array<char, 8> kNoDate{'0', '0', '0', '0', '0', '0', '0', '0'};

// The limits of one walk. The two views own nothing: the end date points into the shared address
// state, which must stay unchanged while the walk runs.
struct Walk {
  std::int32_t number;
  std::string_view kind;
  std::string_view to;
};

// The entry belongs to the address and lies in the range.
bool Counts(const CashBookRecord& entry, const Walk& walk) {
  // Only the upper end, itself included, is tested, because the walk already starts at the first
  // date. Dates are compared as eight characters of text.
  return entry.Get(CashBookRecord::kPartner) == walk.number &&
         std::string_view(reinterpret_cast<const char*>(entry.Area(CashBookRecord::kDate).data()), 8) <= walk.to &&
         entry.Area(CashBookRecord::kKind)[0] == static_cast<std::uint8_t>(walk.kind[0]);
}

}  // namespace

// The address is a copy, so the name field bound below cannot write into the caller's record.
void ShowAddressTurnover(AddressRecord address) {
  AddressState& s = Addresses();
  platform::real48::Real48 sum{};
  std::int32_t count = 0;
  std::string countText;
  std::array<char, 20> status{};
  status.fill(' ');
  if (s.turnoverTo == kNoDate) tools::CompactDateText(s.turnoverTo);

  mask::ShowMask(kTurnoverMask);
  // A negative field length would turn into a huge size in the cast, hence the lower limit of 0.
  countText.assign(static_cast<std::size_t>(std::max<std::int16_t>(mask::GetFieldLength(kCountField), 0)), ' ');
  mask::BindField(1, address.Area(AddressRecord::kName1));
  mask::BindField(2, std::span<char>(s.turnoverFrom));
  mask::BindField(3, std::span<char>(s.turnoverTo));
  mask::BindField(4, sum);
  mask::BindStringField(kCountField, countText);
  mask::BindField(kStatusField, std::span<char>(status));
  mask::DisplayFields(0);
  std::int16_t field = kDateField;
  for (;;) {
    const mask::KeyCode k = mask::EditFields(field);
    if (k == key::kEsc) return;
    if (k == key::kEnter) break;
  }
  // The typed dates must be in their arrays before the start key is built from them.
  mask::ReadFields(0);

  const Walk walk{address.Get(AddressRecord::kNumber), Kind().turnoverKind,
                  std::string_view(s.turnoverTo.data(), s.turnoverTo.size())};
  CashBookRecord entry;
  entry.Clear();
  entry.SetText(CashBookRecord::kKind, walk.kind);
  entry.Set(CashBookRecord::kPartner, walk.number);
  entry.SetText(CashBookRecord::kDate, std::string_view(s.turnoverFrom.data(), s.turnoverFrom.size()));
  records::CashBookUnit().SetKeyNumber(kPartnerKey);
  // The sum is kept as a double and converted anew for each display, so rounding to Real48 does
  // not build up from entry to entry.
  double total = 0;
  // The walk ends on any failed read; one that is not the end of the file
  // shows the status box.
  for (bool read = reports::ReadCashBook(records::kGetGreaterOrEqual, entry); read && Counts(entry, walk);
       read = reports::ReadCashBook(records::kGetNext, entry)) {
    total += entry.Value(CashBookRecord::kAmount);
    sum = platform::real48::Real48::FromDouble(total);
    ++count;
    countText = "(" + std::to_string(count) + ")";
    mask::DisplayFields(0);
  }
  const std::string_view done = "-Auswertung beendet-";
  // Copies exactly 20 characters, the size of the status array, so the text must not be shorter
  // than that.
  std::copy_n(done.begin(), status.size(), status.begin());
  mask::DisplayFields(kStatusField);
  mask::GetKey();
}

}  // namespace programs::addresses
