/*
 * Sums the cash-book entries of a date range by cost type, stores the sums in the cost-type
 * records and prints those records as a list. ComputeTrialBalance does the first part: it asks for
 * the dates, collects the cost types, walks the cash book and stores the result last. The printing
 * part sums no entries itself; it reads the income and expense sums that the cost-type file holds
 * at that moment. The two parts also share the date range in State(), which the dialog fills and
 * the page header prints.
 */
#include "programs/cashbook/trial_balance.h"

#include <array>
#include <unordered_map>

#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/report_common.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"

namespace programs::cashbook {

namespace {

namespace op = platform::recordengine;
using records::CashBookRecord;
using records::CostTypeRecord;

constexpr std::int16_t kPageLines = 58;
// Width of the progress field, and also the exact length of the waiting text that
// ComputeTrialBalance copies into it.
constexpr std::size_t kProgressCells = 23;
// Numbers of the QD.PRM texts that name the cost types taking the VAT sums: this one receives the
// expense VAT, the next one the income VAT.
constexpr int kInputVatAccountParameter = 113;
constexpr int kOutputVatAccountParameter = 114;

struct TrialBalanceState {
  std::string fromDate = "00000000";
  std::string toDate = "00000000";
};

TrialBalanceState& State() { return ReportState<TrialBalanceState>(); }

// Every cost type in the file's current key order, with sums 0.
bool CollectCostTypes(TrialBalanceSums& sums) {
  CostTypeRecord ct;
  bool ok = ReadCostType(op::kOpGetFirst, ct);
  while (ok) {
    sums.costTypes.push_back({ct.Text(CostTypeRecord::kNumber), 0, 0});
    ok = ReadCostType(op::kOpGetNext, ct);
  }
  // The loop ends on any failed read, so the status separates the real end of the file from an
  // error. After an error the caller gives up before it sums or stores anything.
  return records::LastCostTypeStatus() == op::kStatusEndOfFile;
}

// The progress mark: one cell on per entry, back to the first after the last.
class Progress {
 public:
  explicit Progress(std::array<char, kProgressCells>& cells) : cells_(cells) {}
  void Step() {
    // mark_ counts from 1, with 0 before the first step. From 23, cell index 22 is blanked, 23 %
    // 23 + 1 gives 1, and the mark reappears at index 0.
    if (mark_ > 0) cells_[mark_ - 1] = ' ';
    mark_ = mark_ % kProgressCells + 1;
    cells_[mark_ - 1] = '\xAF';
  }

 private:
  std::array<char, kProgressCells>& cells_;
  std::size_t mark_ = 0;
};

// The dates; false after Esc, which puts both back to "00000000".
bool AskDates(std::int16_t maskNumber, std::array<char, kProgressCells>& progress) {
  TrialBalanceState& s = State();
  // The spans cover eight characters inside the strings, so both dates must be at least that long
  // here.
  DefaultDate(std::span<char, 8>(s.fromDate.data(), 8), YearStartText());
  DefaultDate(std::span<char, 8>(s.toDate.data(), 8), TodayText());
  progress.fill(' ');
  mask::ShowMask(maskNumber);
  mask::BindStringField(1, s.fromDate);
  mask::BindStringField(2, s.toDate);
  mask::BindField(3, std::span<char>(progress));
  mask::DisplayFields(0);
  if (EditFieldsUntil(mask::key::kF10)) return true;
  s.fromDate = "00000000";
  s.toDate = "00000000";
  return false;
}

// The text of QD.PRM `number` cut to four characters, or nothing.
std::optional<std::string> VatAccount(int number) {
  std::string text;
  if (!params::ReadParameter("QD.PRM", number, text)) return std::nullopt;
  // resize pads as well as cuts: "12" gets two blanks and "12345" becomes "1234". The result is
  // compared with whole cost-type numbers.
  text.resize(4, ' ');
  return text.substr(0, 4);
}

// Fetches the record again by its number, so that the update changes the two sums and keeps the
// other fields. A number that is no longer found is passed over.
void StoreSums(const std::string& number, double income, double expense) {
  CostTypeRecord ct;
  ct.Clear();
  ct.SetText(CostTypeRecord::kNumber, number);
  if (!records::GetCostTypeRecord(op::kOpGetEqual, ct)) return;
  // Saves the write when both sums are already stored. The comparison is exact, so a tiny
  // difference merely causes one more update.
  if (ct.Value(CostTypeRecord::kIncomeSum) == income && ct.Value(CostTypeRecord::kExpenseSum) == expense) return;
  ct.SetValue(CostTypeRecord::kIncomeSum, income);
  ct.SetValue(CostTypeRecord::kExpenseSum, expense);
  records::UpdateCostTypeRecord(ct);
}

// A cost-type number's four bytes as one value, for the lookup while summing.
template <typename Bytes>
std::uint32_t CostTypeKey(const Bytes& number) {
  // Packs the first byte highest and fills a short number with blanks, so "41" and "41" followed
  // by two blanks give the same key. The cast to an unsigned byte keeps characters above 127 from
  // spilling into the higher bytes.
  std::uint32_t key = 0;
  for (std::size_t i = 0; i < 4; ++i)
    key = (key << 8) | (i < number.size() ? static_cast<std::uint8_t>(number[i]) : std::uint8_t{' '});
  return key;
}

// Prints one line per cost type and adds up the printed sums as it goes. Header and foot are
// callbacks that read these running totals when the page calls them, so they show the state at
// that point of the list.
class TrialBalanceList {
 public:
  TrialBalanceList(tools::PrintPage& page, bool withSums, bool net)
      : page_(page), withSums_(withSums), net_(net), today_(ShortDate(TodayText())) {
    page_.SetHeader([this](tools::PrintPage& p) { Header(p); });
    page_.SetFoot([this](tools::PrintPage& p) {
      Line(p, std::string(76, '\xC4'), false);
      if (withSums_) {
        Line(p, "Summen   : " + std::string(29, ' ') + SumColumns(), false);
      } else {
        // An empty line stands in for the sums, so the foot has two lines in both forms of the
        // list.
        p.Line({}, false);
      }
    });
  }

  void Run() {
    CostTypeRecord ct;
    if (!ReadCostType(op::kOpGetFirst, ct)) {
      tools::PrintEmptyList(page_, "Keine Eintr\x84ge gefunden ");
      return;
    }
    tools::PrintRecords(
        page_, kStopQuestionMask, 'J', [&] { CostTypeLine(ct); }, [&] { return ReadCostType(op::kOpGetNext, ct); });
  }

 private:
  static void Line(tools::PrintPage& p, const std::string& text, bool counted = true) {
    p.Line("  " + text, counted);
  }

  // Three columns of 12 characters. With the 11-character label and 29 blanks before them, foot
  // and carry-over lines reach 76, the width of the rule.
  std::string SumColumns() const {
    return AmountText(income_, 12) + AmountText(expense_, 12) + AmountText(income_ - expense_, 12);
  }

  void Header(tools::PrintPage& p) {
    const std::string rule(76, '\xC4');
    Line(p, "Summen- und Saldenliste " + tools::FitText(tools::CompanyName(), 30) + today_ + "      Seite " +
                tools::IntToText(p.PageNumber(), 2),
         false);
    if (withSums_)
      Line(p, "Mit Kassenbuchauswertung vom " + LongDate(State().fromDate) + " bis " + LongDate(State().toDate) +
                  std::string(16, ' ') + (net_ ? " Netto" : "Brutto"));
    Line(p, rule);
    Line(p, "Nr.   Bezeichnung" + std::string(27, ' ') + (withSums_ ? "Einnahme     Ausgabe       Saldo" : ""));
    Line(p, rule);
    // The literal is split because a hex escape takes in all hex digits that follow; unsplit, it
    // would swallow the "be" of the word.
    if (p.IsContinuation() && withSums_) Line(p, "\x9A" "bertrag : " + std::string(29, ' ') + SumColumns());
  }

  void CostTypeLine(const CostTypeRecord& ct) {
    std::string line = ct.Text(CostTypeRecord::kNumber) + "  " + ct.Text(CostTypeRecord::kName) + "    ";
    if (withSums_) {
      const double income = ct.Value(CostTypeRecord::kIncomeSum);
      const double expense = ct.Value(CostTypeRecord::kExpenseSum);
      // A zero sum leaves its 12 columns blank so that the next column keeps its place. The
      // balance appears only when both sums are nonzero: income 100 with expense 0 prints no
      // balance, yet the 100 still enters the totals.
      line += income != 0 ? AmountText(income, 12) : std::string(12, ' ');
      line += expense != 0 ? AmountText(expense, 12) : std::string(12, ' ');
      if (income != 0 && expense != 0) line += AmountText(income - expense, 12);
      income_ += income;
      expense_ += expense;
    }
    Line(page_, line);
  }

  tools::PrintPage& page_;
  bool withSums_;
  bool net_;
  std::string today_;
  double income_ = 0;
  double expense_ = 0;
};

}  // namespace

// Needs sums.costTypes filled beforehand, since amounts go only to cost types found there. On
// false, sums holds what was added up to that point and must not be taken as a full result.
bool SumTrialBalance(std::string_view fromDate, std::string_view toDate, bool net, TrialBalanceSums& sums,
                     const std::function<bool()>& onEntry) {
  // Cost types by their four bytes; the first of equal numbers counts.
  std::unordered_map<std::uint32_t, std::size_t> index;
  for (std::size_t i = 0; i < sums.costTypes.size(); ++i)
    index.emplace(CostTypeKey(sums.costTypes[i].number), i);
  records::SetCashBookKeyNumber(kKeyDate);
  CashBookRecord rec;
  rec.Clear();
  rec.SetText(CashBookRecord::kDate, fromDate);
  bool more = ReadCashBook(op::kOpGetGreaterOrEqual, rec);
  // Dates are compared as text, which is their time order because year, month and day stand in
  // that sequence. The end date itself is included.
  while (more && EntryDate(rec) <= toDate) {
    // Asked before the entry is added, so the entry at which the user stops is missing from the
    // sums.
    if (onEntry && !onEntry()) return false;
    const double rate = rec.Value(CashBookRecord::kVatRate);
    const double betrag = rec.Value(CashBookRecord::kAmount);
    // The stored amount is taken as net. With rate 19 and amount 100, vat is 19 and the gross
    // amount 119; the net report adds 100 instead.
    const double vat = rate / 100 * betrag;
    const double amount = net ? betrag : (rate / 100 + 1) * betrag;
    const auto found = index.find(CostTypeKey(rec.Area(CashBookRecord::kCostType)));
    // An entry whose cost type is not in the list still counts in the VAT sums below.
    TrialBalanceSums::CostTypeSums* costType = found == index.end() ? nullptr : &sums.costTypes[found->second];
    if (IsExpense(rec)) {
      sums.expenseVat += vat;
      if (costType) costType->expense += amount;
    } else if (IsIncome(rec)) {
      sums.incomeVat += vat;
      if (costType) costType->income += amount;
    }
    more = ReadCashBook(op::kOpGetNext, rec);
  }
  return CashBookWalkComplete();
}

// Changes a copy, so the caller's sums stay as they were summed. For the two VAT cost types the
// VAT sum replaces one side, it is not added: output VAT becomes the income, input VAT the
// expense. A parameter that cannot be read leaves its side alone.
void StoreTrialBalance(const TrialBalanceSums& sums) {
  TrialBalanceSums stored = sums;
  const std::optional<std::string> outputVat = VatAccount(kOutputVatAccountParameter);
  const std::optional<std::string> inputVat = VatAccount(kInputVatAccountParameter);
  for (TrialBalanceSums::CostTypeSums& ct : stored.costTypes) {
    if (outputVat && ct.number == *outputVat) ct.income = sums.incomeVat;
    if (inputVat && ct.number == *inputVat) ct.expense = sums.expenseVat;
    StoreSums(ct.number, ct.income, ct.expense);
  }
}

// Every return of false comes before StoreTrialBalance, so Esc, a stop or a failed read leaves the
// stored sums of the previous run untouched.
bool ComputeTrialBalance(std::int16_t maskNumber, bool net) {
  std::array<char, kProgressCells> progress{};
  if (!AskDates(maskNumber, progress)) return false;
  // Exactly 23 characters, as many as progress has cells; std::copy checks no bounds, so a longer
  // text would write past the array.
  const std::string_view moment = "    - M o m e n t -    ";
  std::copy(moment.begin(), moment.end(), progress.begin());
  mask::DisplayFields(0);
  TrialBalanceSums sums;
  if (!CollectCostTypes(sums)) return false;
  progress.fill(' ');
  Progress mark(progress);
  const auto onEntry = [&mark] {
    mark.Step();
    mask::DisplayFields(0);
    return !StopConfirmed();
  };
  if (!SumTrialBalance(State().fromDate, State().toDate, net, sums, onEntry)) return false;
  StoreTrialBalance(sums);
  return true;
}

void WriteTrialBalance(tools::PrintPage& page, bool withSums, bool net) {
  TrialBalanceList(page, withSums, net).Run();
}

void PrintTrialBalance(bool withSums, bool net, std::string& outputName) {
  PrintToListOutput(outputName, kPageLines,
                    [withSums, net](tools::PrintPage& page) { WriteTrialBalance(page, withSums, net); });
}

std::string TrialBalanceFromDate() { return State().fromDate; }
std::string TrialBalanceToDate() { return State().toDate; }
// Sets the range without the dialog. Both dates must have eight characters, because AskDates later
// writes into the strings in place.
void SetTrialBalanceDates(std::string_view fromDate, std::string_view toDate) {
  State().fromDate = fromDate;
  State().toDate = toDate;
}
void ResetTrialBalance() { State() = TrialBalanceState{}; }

}  // namespace programs::cashbook
