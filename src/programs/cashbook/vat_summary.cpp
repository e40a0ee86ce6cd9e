/*
 * Sums the cash-book entries of a date range by VAT rate and shows the table on screen.
 * ShowVatSummary binds the mask fields to the table in State(), asks for the dates and lets
 * SumVatRates walk the entries by date. While walking, the double sums of a row collect the
 * amounts; ComputeVatRows derives the displayed Real48 columns and the totals from them, for
 * interim displays as well as at the end. The income nets are cut to whole units after the walk,
 * just before the final display.
 */
#include "programs/cashbook/vat_summary.h"

#include <cmath>

#include "shared/entryform/entry_form.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_operations.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/walk_progress.h"

namespace programs::cashbook {

namespace {

using records::CashBookRecord;

constexpr std::int16_t kSummaryMask = 21;
constexpr std::int16_t kNothingFoundMask = 41;
constexpr std::int16_t kHelpMask = 42;
constexpr std::int16_t kFieldsPerRow = 8;
// The field numbers depend on each other: 11 rows of 8 fields from field 3 end at 90, the 11
// cursor fields take 91 to 101, and the six totals follow. A change to the row count or row width
// moves them all.
constexpr std::int16_t kLastRowField = 90;
constexpr std::int16_t kFirstCursorField = 91;
constexpr std::int16_t kFirstTotalField = 102;
constexpr std::int16_t kLastTotalField = 107;
constexpr std::int16_t kWarningField = 108;
constexpr double kNoRate = 999999;

struct VatSummaryState {
  VatRateTable table;
  std::string fromDate = "00000000";
  std::string toDate = "00000000";
  std::string warning;
};

VatSummaryState& State() { return ReportState<VatSummaryState>(); }

double D(const Real48& r) { return r.ToDouble(); }
Real48 R(double d) { return Real48::FromDouble(d); }

// The first entry on or after fromDate by date.
bool FirstEntry(CashBookRecord& rec, std::string_view fromDate) {
  records::CashBookUnit().SetKeyNumber(kKeyDate);
  rec.Clear();
  rec.SetText(CashBookRecord::kDate, fromDate);
  return ReadCashBook(records::kGetGreaterOrEqual, rec);
}

// Binds the fields to the table's own members, so the table must stay where it is while the mask
// is in use. Rows may still move within it, because a field belongs to a place in the table and
// not to a rate.
void BindVatRateTable(VatRateTable& t) {
  for (std::int16_t i = 0; i < kVatRateRows; ++i) {
    VatRateRow& row = t.rows[static_cast<std::size_t>(i)];
    const auto f = static_cast<std::int16_t>(3 + kFieldsPerRow * i);
    mask::BindField(f, row.rate);
    mask::BindField(static_cast<std::int16_t>(f + 1), std::span<char>(&row.mark, 1));
    Real48* amounts[] = {&row.incomeNet, &row.incomeVat, &row.expenseNet, &row.expenseVat, &row.netDifference,
                         &row.vatDifference};
    for (std::int16_t k = 0; k < 6; ++k) mask::BindField(static_cast<std::int16_t>(f + 2 + k), *amounts[k]);
  }
  for (std::int16_t k = 0; k < 6; ++k)
    mask::BindField(static_cast<std::int16_t>(kFirstTotalField + k), t.totals[static_cast<std::size_t>(k)]);
}

void DisplayRange(std::int16_t first, std::int16_t last) {
  for (std::int16_t f = first; f <= last; ++f) mask::DisplayFields(f);
}

void DisplayTable(const VatRateTable& t) {
  mask::DisplayUsedFields(LastVatRowField(t), kLastRowField);
  DisplayRange(kFirstTotalField, kLastTotalField);
}

// The date dialog; false after Esc.
bool AskDates() {
  std::int16_t field = 1;
  for (;;) {
    DisplayRange(1, 2);
    const mask::KeyCode key = mask::EditFields(field);
    // Both dates are read back before the key is handled, so leaving with F10 uses the text as
    // last entered.
    mask::ReadFields(1);
    mask::ReadFields(2);
    switch (key) {
      case mask::key::kF1: mask::ShowMask(kHelpMask); break;
      case mask::key::kUp:
        if (field == 2) field = 1;
        break;
      case mask::key::kEnter:
      case mask::key::kDown:
        if (field == 1) field = 2;
        break;
      case mask::key::kEsc: return false;
      case mask::key::kF10: return true;
      default: break;
    }
  }
}

void ShowWarning(VatSummaryState& s) {
  s.warning = s.table.unlistedEntries == 0
                  ? std::string()
                  : "Mehr als 11 Steuers\x84tze: " + std::to_string(s.table.unlistedEntries) +
                        " Buchung(en) nicht enthalten";
  // Fitted to the field's length, so that an empty warning shows as blanks.
  s.warning = tools::FitText(s.warning, static_cast<std::size_t>(mask::GetFieldLength(kWarningField)));
  mask::DisplayFields(kWarningField);
  if (s.table.unlistedEntries != 0) mask::Beep(0);
}

void ResultLoop(const VatRateTable& t, const ListState& list) {
  std::int16_t cursor = kFirstCursorField;
  // Needs at least one row: with count 3 the cursor runs from 91 to 93, with 0 the last field
  // would lie before the first. ShowVatSummary returns earlier when nothing was found.
  const auto lastCursor = static_cast<std::int16_t>(kFirstCursorField + t.count - 1);
  for (;;) {
    switch (mask::SelectField(cursor)) {
      case mask::key::kDown:
        if (cursor < lastCursor) ++cursor;
        break;
      case mask::key::kUp:
        if (cursor > kFirstCursorField) --cursor;
        break;
      case mask::key::kPgUp: cursor = kFirstCursorField; break;
      case mask::key::kPgDn: cursor = lastCursor; break;
      case mask::key::kF1: mask::ShowMask(kHelpMask); break;
      case mask::key::kF5:
        entryform::PrintScreenArea({}, *list.outputName);
        break;
      case mask::key::kEsc: return;
      default: break;
    }
  }
}

}  // namespace

VatRateTable& VatRates() { return State().table; }

void ClearVatRateTable(VatRateTable& t) { t = VatRateTable{}; }

// Compares the stored rates exactly, so two rates that differ at all get separate rows. The search
// ends at count, which keeps the filler rates of unused rows from matching.
std::int16_t FindVatRateRow(const VatRateTable& t, const Real48& rate) {
  for (std::int16_t i = 0; i < t.count; ++i)
    if (t.rows[static_cast<std::size_t>(i)].rate == rate) return static_cast<std::int16_t>(i + 1);
  return 0;
}

// VAT is calculated once from the summed net, not entry by entry, and is not rounded to cents.
// With rate 19, income 200 and expense 50 the VAT columns are 38 and 9.5, the differences 150 and
// 28.5.
void ComputeVatRow(VatRateTable& t, std::int16_t i) {
  VatRateRow& row = t.rows[static_cast<std::size_t>(i - 1)];
  const double rate = D(row.rate);
  row.mark = '%';
  row.incomeNet = R(row.incomeSum);
  row.expenseNet = R(row.expenseSum);
  row.incomeVat = R(D(row.incomeNet) * rate / 100);
  row.expenseVat = R(D(row.expenseNet) * rate / 100);
  row.netDifference = R(D(row.incomeNet) - D(row.expenseNet));
  row.vatDifference = R(D(row.netDifference) * rate / 100);
}

// Derives everything anew from the double sums, so it can be repeated during the walk without
// counting anything twice. For the same reason it would undo TruncateIncomeNets.
void ComputeVatRows(VatRateTable& t) {
  for (std::int16_t i = 1; i <= t.count; ++i)
    if (t.rows[static_cast<std::size_t>(i - 1)].mark == '%') ComputeVatRow(t, i);
  ComputeVatTotals(t);
}

void ComputeVatTotals(VatRateTable& t) {
  std::array<double, 6> sums{};
  // Adds all eleven rows, whatever count says, so unused rows must hold zero amounts.
  for (const VatRateRow& row : t.rows) {
    const Real48 amounts[] = {row.incomeNet,  row.incomeVat,     row.expenseNet,
                              row.expenseVat, row.netDifference, row.vatDifference};
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += D(amounts[k]);
  }
  for (std::size_t k = 0; k < sums.size(); ++k) t.totals[k] = R(sums[k]);
}

// Far below a cent and far above the binary noise of a sum of cents.
constexpr double kSumNoise = 1e-7;

// Toward zero; a sum a hair below a whole unit through binary noise is
// that unit, but 0.995 is 0.
double WholeUnits(double value) { return value < 0 ? std::trunc(value - kSumNoise) : std::trunc(value + kSumNoise); }

// Changes the income net column and its total alone; VAT and differences keep the values computed
// from the uncut nets. An income of 100.75 shows as 100, while its difference to an expense of 50
// stays 50.75.
void TruncateIncomeNets(VatRateTable& t) {
  for (VatRateRow& row : t.rows) row.incomeNet = R(WholeUnits(D(row.incomeNet)));
  ComputeVatTotals(t);
}

std::int16_t LastVatRowField(const VatRateTable& t) {
  return static_cast<std::int16_t>(t.count * kFieldsPerRow + 2);
}

// A rate not listed yet gets its row at its sorted place while fewer than
// 11 rates are listed, so that the rows are in order at every step.
std::int16_t AddVatRate(VatRateTable& t, const Real48& rate) {
  // 0 tells the caller that the table is full; the check also guarantees the free row that the
  // move below needs.
  if (t.count >= kVatRateRows) return 0;
  std::size_t i = 0;
  while (i < static_cast<std::size_t>(t.count) && D(t.rows[i].rate) < D(rate)) ++i;
  // Opens a gap at i. With rates 0, 7 and 19 listed, 16 stops at i = 2, 19 moves to rows[3] and
  // the result is 3. Row numbers obtained earlier may be off afterwards, so SumVatRates looks the
  // rate up again for each entry.
  std::move_backward(t.rows.begin() + static_cast<std::ptrdiff_t>(i), t.rows.begin() + t.count,
                     t.rows.begin() + t.count + 1);
  t.rows[i] = VatRateRow{};
  t.rows[i].rate = rate;
  ++t.count;
  return static_cast<std::int16_t>(i + 1);
}

bool SumVatRates(VatRateTable& t, std::string_view fromDate, std::string_view toDate,
                 const std::function<bool()>& onEntry) {
  CashBookRecord rec;
  bool more = FirstEntry(rec, fromDate);
  while (more && EntryDate(rec) <= toDate) {
    const Real48 rate = rec.Get(CashBookRecord::kVatRate);
    std::int16_t i = FindVatRateRow(t, rate);
    if (i == 0) i = AddVatRate(t, rate);
    if (i == 0) {
      ++t.unlistedEntries;
    } else {
      VatRateRow& row = t.rows[static_cast<std::size_t>(i - 1)];
      // An entry that is neither income nor expense adds no amount, though its rate still gets a
      // marked row.
      if (IsIncome(rec)) row.incomeSum += NetAmount(rec);
      if (IsExpense(rec)) row.expenseSum += NetAmount(rec);
      row.mark = '%';
    }
    if (onEntry && !onEntry()) {
      // The columns are brought up to date here too, so a stopped walk leaves a table that matches
      // the entries added so far, including the current one.
      ComputeVatRows(t);
      return false;
    }
    more = ReadCashBook(records::kGetNext, rec);
  }
  ComputeVatRows(t);
  return CashBookWalkComplete();
}

void ShowVatSummary(const ListState& list) {
  VatSummaryState& s = State();
  ClearVatRateTable(s.table);
  DefaultDate(std::span<char, 8>(s.fromDate.data(), 8), YearStartText());
  DefaultDate(std::span<char, 8>(s.toDate.data(), 8), TodayText());
  mask::ShowMask(kSummaryMask);
  mask::BindStringField(1, s.fromDate);
  mask::BindStringField(2, s.toDate);
  BindVatRateTable(s.table);
  s.warning.assign(static_cast<std::size_t>(mask::GetFieldLength(kWarningField)), ' ');
  mask::BindStringField(kWarningField, s.warning);
  if (!AskDates()) return;
  // Fills the rows with a rate that marks them as unused; AddVatRate overwrites them from the top
  // as rates turn up.
  for (VatRateRow& row : s.table.rows) row.rate = R(kNoRate);
  s.table.count = 0;
  // The table is drawn and Esc looked for at the pace of a long walk.
  tools::WalkProgress pace(
      [&s](std::uint64_t) {
        // During the walk only the double sums are current, so the columns must be computed before
        // the table is drawn.
        ComputeVatRows(s.table);
        DisplayTable(s.table);
      },
      mask::kStopQuestionMask, 'J');
  const auto onEntry = [&pace] { return pace.Step(); };
  if (!SumVatRates(s.table, s.fromDate, s.toDate, onEntry)) return;
  // Must come after the walk, since the interim display above would compute the uncut nets again.
  TruncateIncomeNets(s.table);
  DisplayTable(s.table);
  DisplayRange(kFirstTotalField, kLastTotalField);
  // Drops keys pressed during the walk, which would otherwise answer the message or act on the
  // result at once.
  mask::FlushKeyboard();
  if (s.table.count == 0) {
    mask::Beep(0);
    mask::ShowMask(kNothingFoundMask);
    mask::GetKey();
    return;
  }
  ShowWarning(s);
  ResultLoop(s.table, list);
}

void InitVatSummaryUnit() {}
void ResetVatSummary() { State() = VatSummaryState{}; }

}  // namespace programs::cashbook
