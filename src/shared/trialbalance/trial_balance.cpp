/*
 * Asks for a date range, adds up its cash-book entries per cost type and writes the totals into
 * the cost-type records. ComputeTrialBalance runs the steps in a fixed order: dates, list of cost
 * types, summing, storing. The sums are gathered in memory in a TrialBalanceSums, which must hold
 * the cost types before the summing starts, since entries are only matched against that list. The
 * date range stays in a shared state after the computation, where the printed list reads it for
 * its heading.
 */
#include "shared/trialbalance/trial_balance.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/write_batch.h"
#include "shared/reports/entry_values.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/discard.h"
#include "shared/tools/walk_progress.h"

namespace trialbalance {

namespace {

using records::CashBookRecord;
using records::CostTypeRecord;

constexpr std::int16_t kCashBookDateKey = 1;
constexpr std::size_t kProgressCells = 23;

// Eight zeros stand for a range that has not been set; AskDates returns to them on Esc.
struct TrialBalanceState {
  std::string fromDate = "00000000";
  std::string toDate = "00000000";
};

TrialBalanceState& State() { return reports::ReportState<TrialBalanceState>(); }

// Every cost type in the file's current key order, with sums 0.
bool CollectCostTypes(TrialBalanceSums& sums) {
  CostTypeRecord ct;
  bool ok = reports::ReadCostType(records::kGetFirst, ct);
  while (ok) {
    sums.costTypes.push_back({ct.Text(CostTypeRecord::kNumber), 0, 0});
    ok = reports::ReadCostType(records::kGetNext, ct);
  }
  // The loop ends on any failed read. Only the end-of-file status shows that the list is whole;
  // with another status the caller gives up before anything is summed or stored.
  return records::CostTypeUnit().LastStatus() == records::kStatusEndOfFile;
}

// The progress mark: one cell on per entry, back to the first after the
// last; drawn at the pace of the walk, where the entries counted so far put
// it.
void PlaceMark(std::array<char, kProgressCells>& cells, std::uint64_t entries) {
  cells.fill(' ');
  // Entry 1 marks cell 0, entry 23 cell 22, and entry 24 cell 0 again. The test for 0 is needed
  // because entries is unsigned and 0 - 1 would wrap.
  if (entries > 0) cells[(entries - 1) % kProgressCells] = '\xAF';
}

// The dates; false after Esc, which puts both back to "00000000".
bool AskDates(std::int16_t maskNumber, std::array<char, kProgressCells>& progress) {
  TrialBalanceState& s = State();
  reports::DefaultDate(std::span<char, 8>(s.fromDate.data(), 8), reports::YearStartText());
  reports::DefaultDate(std::span<char, 8>(s.toDate.data(), 8), reports::TodayText());
  progress.fill(' ');
  mask::ShowMask(maskNumber);
  mask::BindStringField(1, s.fromDate);
  mask::BindStringField(2, s.toDate);
  // The mask keeps drawing from this array during the summing, which is why it belongs to
  // ComputeTrialBalance and not to this function.
  mask::BindField(3, std::span<char>(progress));
  mask::DisplayFields(0);
  if (reports::EditFieldsUntil(mask::key::kF10)) return true;
  s.fromDate = "00000000";
  s.toDate = "00000000";
  return false;
}

// The text of QD.PRM `number` cut to four characters, or nothing.
std::optional<std::string> VatAccount(int number) {
  std::string text;
  if (!params::ReadParameter(params::kMainParameterFile, number, text)) return std::nullopt;
  // Brings the text to the width of a cost-type number, so that the two can be compared: "84"
  // becomes "84  ".
  text.resize(4, ' ');
  return text.substr(0, 4);
}

void StoreSums(const std::string& number, double income, double expense) {
  CostTypeRecord ct;
  ct.Clear();
  ct.SetText(CostTypeRecord::kNumber, number);
  // The record is read again by its number, so that the update changes just the two sums and keeps
  // its other fields as they are now. A number no longer in the file is passed over.
  if (!records::CostTypeUnit().GetRecord(records::kGetEqual, ct)) return;
  // Unchanged sums cost no write.
  if (ct.Value(CostTypeRecord::kIncomeSum) == income && ct.Value(CostTypeRecord::kExpenseSum) == expense) return;
  ct.SetValue(CostTypeRecord::kIncomeSum, income);
  ct.SetValue(CostTypeRecord::kExpenseSum, expense);
  // A failed update has shown the status box; the other sums go on.
  tools::DiscardFlag(records::CostTypeUnit().UpdateRecord(ct));
}

// A cost-type number's four bytes as one value, for the lookup while summing.
template <typename Bytes>
std::uint32_t CostTypeKey(const Bytes& number) {
  // Packs the bytes with the first one highest; a short number is filled up with blanks, so "12"
  // gives 31322020h, the same as "12  ". The cast to an unsigned byte keeps characters above 7Fh
  // from spreading their sign over the bytes before them.
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < 4; ++i)
    key = (key << 8) | (i < number.size() ? static_cast<std::uint8_t>(number[i]) : std::uint8_t{' '});
  return key;
}

}  // namespace

bool SumTrialBalance(std::string_view fromDate, std::string_view toDate, bool net, TrialBalanceSums& sums,
                     const std::function<bool()>& onEntry) {
  // Cost types by their four bytes; the first of equal numbers counts.
  std::unordered_map<std::uint32_t, std::size_t> index;
  for (std::size_t i = 0; i < sums.costTypes.size(); ++i)
    index.emplace(CostTypeKey(sums.costTypes[i].number), i);
  // The walk has to run in date order: it starts at the first entry on or after fromDate and stops
  // at the first one past toDate.
  records::CashBookUnit().SetKeyNumber(kCashBookDateKey);
  CashBookRecord rec;
  rec.Clear();
  rec.SetText(CashBookRecord::kDate, fromDate);
  bool more = reports::ReadCashBook(records::kGetGreaterOrEqual, rec);
  // Dates written as JJJJMMTT sort as text just as they do by time, so a plain text comparison is
  // enough.
  while (more && reports::EntryDate(rec) <= toDate) {
    if (onEntry && !onEntry()) return false;
    const double rate = rec.Value(CashBookRecord::kVatRate);
    const double betrag = rec.Value(CashBookRecord::kAmount);
    // VAT is taken from the recorded amount whatever net says: a rate of 19 on 100 gives 19. net
    // only decides whether the cost type receives the recorded amount or that amount times the
    // gross factor.
    const double vat = rate / 100 * betrag;
    const double amount = net ? betrag : cashbookentry::GrossFactor(rate) * betrag;
    const auto found = index.find(CostTypeKey(rec.Area(CashBookRecord::kCostType)));
    // An entry whose cost type is not in the list still counts towards the VAT totals, but towards
    // no cost type.
    TrialBalanceSums::CostTypeSums* costType = found == index.end() ? nullptr : &sums.costTypes[found->second];
    if (reports::IsExpense(rec)) {
      sums.expenseVat += vat;
      if (costType) costType->expense += amount;
    } else if (reports::IsIncome(rec)) {
      sums.incomeVat += vat;
      if (costType) costType->income += amount;
    }
    more = reports::ReadCashBook(records::kGetNext, rec);
  }
  // A failed read also ends the loop, so the end of the loop alone does not prove that all entries
  // were summed.
  return reports::CashBookWalkComplete();
}

void StoreTrialBalance(const TrialBalanceSums& sums) {
  records::WriteBatch batch;
  TrialBalanceSums stored = sums;
  const std::optional<std::string> outputVat = VatAccount(params::OutputVatAccountParameter);
  const std::optional<std::string> inputVat = VatAccount(params::InputVatAccountParameter);
  for (TrialBalanceSums::CostTypeSums& ct : stored.costTypes) {
    // The VAT total replaces the income summed for this cost type and is not added to it; its
    // expense stays as summed. The input VAT account below does the same with the sides exchanged.
    if (outputVat && ct.number == *outputVat) ct.income = sums.incomeVat;
    if (inputVat && ct.number == *inputVat) ct.expense = sums.expenseVat;
    StoreSums(ct.number, ct.income, ct.expense);
  }
  static_cast<void>(batch.Finish());
}

bool ComputeTrialBalance(std::int16_t maskNumber, bool net) {
  std::array<char, kProgressCells> progress{};
  if (!AskDates(maskNumber, progress)) return false;
  // Exactly 23 characters, as many as progress has cells; the copy below does not check the
  // length, so a changed text must not be longer.
  const std::string_view moment = "    - M o m e n t -    ";
  std::copy(moment.begin(), moment.end(), progress.begin());
  mask::DisplayFields(0);
  TrialBalanceSums sums;
  if (!CollectCostTypes(sums)) return false;
  progress.fill(' ');
  tools::WalkProgress pace(
      [&progress](std::uint64_t entries) {
        PlaceMark(progress, entries);
        mask::DisplayFields(0);
      },
      mask::kStopQuestionMask, 'J');
  // A stop or a failed read leaves here with partial sums, which are dropped before
  // StoreTrialBalance could write them.
  if (!SumTrialBalance(State().fromDate, State().toDate, net, sums, [&pace] { return pace.Step(); })) return false;
  StoreTrialBalance(sums);
  return true;
}

std::string TrialBalanceFromDate() { return State().fromDate; }
std::string TrialBalanceToDate() { return State().toDate; }
// Both dates must be full eight-character texts, because AskDates lays spans of eight characters
// over them.
void SetTrialBalanceDates(std::string_view fromDate, std::string_view toDate) {
  State().fromDate = fromDate;
  State().toDate = toDate;
}
void ResetTrialBalance() { State() = TrialBalanceState{}; }

}  // namespace trialbalance
