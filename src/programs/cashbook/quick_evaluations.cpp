/*
 * Walks the cash book to find a cash shortfall or to add up amounts, which masks show while the
 * walk runs. The customer and supplier turnover share one dialog template, which takes its
 * differences from a PartnerKind and leaves the adding to SumPartnerTurnover;
 * ShowPaymentTypeTotals leaves it to SumPaymentTotals in the same way. The adding functions know
 * no mask and report progress through a callback. The shortfall and turnover walks switch the
 * file's key and do not switch it back, so a caller that needs another key must set it again.
 */
#include "programs/cashbook/quick_evaluations.h"

#include <array>
#include <string>

#include "platform/real48/real48.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/walk_progress.h"

namespace programs::cashbook {

namespace {

using platform::real48::Real48;
using records::CashBookRecord;

constexpr std::int16_t kTurnoverMask = 38;
constexpr std::int16_t kPaymentTotalsMask = 43;

struct TurnoverDates {
  std::string fromDate = "00000000";
  std::string toDate = "00000000";
};

struct QuickEvaluationState {
  TurnoverDates customer;
  TurnoverDates supplier;
};

// Holds the dates typed last, separately for customers and suppliers, until ResetQuickEvaluations
// puts the zeros back.
QuickEvaluationState& State() { return ReportState<QuickEvaluationState>(); }

// What differs between the customer and the supplier turnover.
template <typename Record>
struct PartnerKind {
  char kind;
  const char* title;  // 20 characters
  const char* label;  // 10 characters
  // Refers into State(), so what is typed in the mask's date fields is still there at the next
  // call.
  TurnoverDates& dates;
  const lookup::LookupKind& lookup;
};

// Enter: the partner with the typed number; a beep when there is none, and
// a refused number keeps no name beside it.
template <typename Record>
void FindPartner(Record& rec, std::int32_t& number, const PartnerKind<Record>& k) {
  rec.Set(Record::kNumber, number);
  if (!lookup::CheckNumber(k.lookup, rec)) mask::Beep(0);
}

template <typename Record>
void EvaluatePartnerTurnover(const PartnerKind<Record>& k, const ListState& list) {
  records::CashBookUnit().SetKeyNumber(kKeyPartner);
  // The span takes eight characters of the string's own buffer, so toDate must stay exactly eight
  // long.
  DefaultDate(std::span<char, 8>(k.dates.toDate.data(), 8), TodayText());
  std::array<char, 20> title{};
  std::array<char, 10> label{};
  // Copies a fixed 20 and 10 characters without looking for a terminator, so the literals must be
  // padded with blanks to at least that length.
  std::copy_n(k.title, title.size(), title.begin());
  std::copy_n(k.label, label.size(), label.begin());
  std::string heading = AmountHeading(list.net);
  Real48 sum;
  std::int32_t count = 0;
  std::int32_t number = 0;
  Record partner;
  partner.Clear();
  mask::ShowMask(kTurnoverMask);
  mask::BindField(1, std::span<char>(title));
  mask::BindStringField(2, k.dates.fromDate);
  mask::BindStringField(3, k.dates.toDate);
  mask::BindField(4, std::span<char>(label));
  mask::BindField(5, number);
  mask::BindField(6, partner.Area(Record::kName1));
  lookup::HoldFullNumberField(5);
  mask::BindField(7, sum);
  mask::BindField(8, count);
  mask::BindStringField(9, heading);
  mask::DisplayFields(0);
  std::int16_t field = 2;
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode key = mask::EditFields(field);
    mask::ReadFields(0);
    switch (key) {
      case mask::key::kEnter:
      case mask::key::kDown:
        // Enter and Down lead through the typed fields 2, 3 and 5. In field 5 Enter looks the
        // partner up, while Down does nothing. The other keys of this switch, apart from Up, act
        // the same from any field.
        if (field == 2) {
          field = 3;
        } else if (field == 3) {
          field = 5;
        } else if (field == 5 && key == mask::key::kEnter) {
          FindPartner(partner, number, k);
        }
        break;
      case mask::key::kUp:
        if (field == 3) field = 2; else if (field == 5) field = 3;
        break;
      case mask::key::kPgUp: StepPartnerNumber(k.lookup, partner, number, true); break;
      case mask::key::kPgDn: StepPartnerNumber(k.lookup, partner, number, false); break;
      case mask::key::kF7:
        tools::DiscardFlag(lookup::PickRecord(k.lookup, kPickListMask, kPickListHelpMask, partner));
        // Taken over whatever the pick returned, so that the number field follows the record whose
        // name is shown beside it.
        number = partner.Get(Record::kNumber);
        break;
      case mask::key::kF10: {
        // The old result is cleared and drawn first, so it does not stand beside new dates or a
        // new number. The walk uses the number in the field, so no Enter is needed before F10.
        sum = Real48{};
        count = 0;
        mask::DisplayFields(0);
        tools::WalkProgress pace;
        const PartnerTurnover total = SumPartnerTurnover(k.kind, number, k.dates.fromDate, k.dates.toDate, list.net,
                                                         [&](const PartnerTurnover& t) {
                                                           // Redraws only when the pace allows it, not after
                                                           // each entry; the walk itself adds in double and
                                                           // converts just for the bound field.
                                                           if (!pace.Due()) return;
                                                           sum = Real48::FromDouble(t.sum);
                                                           count = t.count;
                                                           mask::DisplayFields(0);
                                                         });
        // The last entries may have fallen between two redraws, so the final values are set and
        // drawn once more.
        sum = Real48::FromDouble(total.sum);
        count = total.count;
        mask::DisplayFields(0);
        tools::TripleBeep();
        break;
      }
      case mask::key::kEsc: return;
      default: break;
    }
  }
}

}  // namespace

std::int32_t FindCashShortfall() {
  records::CashBookUnit().SetKeyNumber(kKeyDate);
  CashBookRecord rec;
  double balance = 0;
  bool more = ReadCashBook(records::kGetFirst, rec);
  while (more) {
    // Entries paid by other kinds are passed over and cannot trigger the result.
    if (PaymentKind(rec) == 'K') {
      AddToBalance(balance, rec);
      // Rounded before the test, so that a tiny remainder of double arithmetic such as -0.0000001
      // counts as zero. With income of 100.00 and then an expense of 120.00 the balance is -20.00,
      // and the position of that expense is returned.
      if (tools::RoundToCents(balance) < 0) return records::CashBookUnit().GetPosition();
    }
    more = ReadCashBook(records::kGetNext, rec);
  }
  return 0;
}

PartnerTurnover SumPartnerTurnover(char kind, std::int32_t partner, std::string_view fromDate, std::string_view toDate,
                                   bool net, const std::function<void(const PartnerTurnover&)>& onEntry) {
  records::CashBookUnit().SetKeyNumber(kKeyPartner);
  // The braces make a string of two characters, for example "E ", which is compared whole with the
  // record's kind text below.
  const std::string kindText{kind, ' '};
  CashBookRecord rec;
  // Kind, partner and start date place the search at the partner's first entry on or after
  // fromDate. From there key order is relied on: the first entry of another kind or partner, or
  // with a date after toDate, ends the walk. Dates compare as text, year first.
  rec.Clear();
  rec.SetText(CashBookRecord::kKind, kindText);
  rec.Set(CashBookRecord::kPartner, partner);
  rec.SetText(CashBookRecord::kDate, fromDate);
  PartnerTurnover t;
  bool more = ReadCashBook(records::kGetGreaterOrEqual, rec);
  while (more && rec.Text(CashBookRecord::kKind) == kindText && rec.Get(CashBookRecord::kPartner) == partner &&
         rec.Text(CashBookRecord::kDate) <= toDate) {
    ++t.count;
    t.sum += ShownAmount(rec, net);
    if (onEntry) onEntry(t);
    more = ReadCashBook(records::kGetNext, rec);
  }
  return t;
}

// Adds to what totals already holds, so the caller passes zeros for a fresh evaluation. No key is
// set, because the order does not change the sums.
bool SumPaymentTotals(PaymentTotals& totals, const std::function<bool(const PaymentTotals&)>& onEntry) {
  CashBookRecord rec;
  bool more = ReadCashBook(records::kGetFirst, rec);
  while (more) {
    double* balance = nullptr;
    switch (PaymentKind(rec)) {
      case 'K': balance = &totals.cash; break;
      case 'B': balance = &totals.bank; break;
      case 'P': balance = &totals.post; break;
      default: break;
    }
    // Another payment kind leaves the pointer null and changes no balance, but its entry still
    // reaches onEntry, so progress and the stop check go on.
    if (balance) AddToBalance(*balance, rec);
    if (onEntry && !onEntry(totals)) return false;
    more = ReadCashBook(records::kGetNext, rec);
  }
  // The loop ends alike when there is no further entry and when a read fails, so the result is
  // asked for separately.
  return CashBookWalkComplete();
}

void EvaluateCustomerTurnover(const ListState& list) {
  EvaluatePartnerTurnover(PartnerKind<records::CustomerRecord>{'E', "Kundenumsatz        ", "Kunde     ",
                                                              State().customer, lookup::kCustomerLookup},
                          list);
}

void EvaluateSupplierTurnover(const ListState& list) {
  EvaluatePartnerTurnover(PartnerKind<records::SupplierRecord>{'A', "Lieferantenumsatz   ", "Lieferant ",
                                                              State().supplier, lookup::kSupplierLookup},
                          list);
}

void ShowPaymentTypeTotals() {
  std::array<Real48, 3> shown{};
  mask::ShowMask(kPaymentTotalsMask);
  for (std::int16_t i = 0; i < 3; ++i) mask::BindField(static_cast<std::int16_t>(i + 1), shown[static_cast<std::size_t>(i)]);
  mask::DisplayFields(0);
  PaymentTotals totals;
  // The drawing callback reads totals and shown by reference; both are declared before pace and
  // outlive it.
  tools::WalkProgress pace([&](std::uint64_t) {
    shown = {Real48::FromDouble(totals.cash), Real48::FromDouble(totals.bank), Real48::FromDouble(totals.post)};
    mask::DisplayFields(0);
  });
  const bool complete = SumPaymentTotals(totals, [&](const PaymentTotals&) { return pace.Step(); });
  // Draws the final balances, or those reached when the walk was stopped; only a complete walk
  // then waits for a key.
  pace.DrawNow();
  if (!complete) return;
  mask::WaitForAnyKey();
}

void ResetQuickEvaluations() { State() = QuickEvaluationState{}; }

}  // namespace programs::cashbook
