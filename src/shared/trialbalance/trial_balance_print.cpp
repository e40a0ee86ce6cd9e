// The trial balance's printed list: the cost types with or without their
// stored sums, with the carry-over and the sum lines of each page.
#include "shared/records/cost_type_file.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"
#include "shared/trialbalance/trial_balance.h"

namespace trialbalance {

namespace {

using records::CostTypeRecord;

constexpr std::int16_t kPageLines = 58;

// Keeps running totals while the records are printed. Foot and header are callbacks that read
// these totals at the moment they are called, so the foot shows the sums up to that page and the
// next page's carry-over continues from them.
class TrialBalanceList {
 public:
  TrialBalanceList(tools::PrintPage& page, bool withSums, bool net)
      : page_(page), withSums_(withSums), net_(net), today_(reports::ShortDate(reports::TodayText())) {
    page_.SetHeader([this](tools::PrintPage& p) { Header(p); });
    page_.SetFoot([this](tools::PrintPage& p) {
      Line(p, std::string(76, '\xC4'), false);
      if (withSums_) {
        Line(p, "Summen   : " + std::string(29, ' ') + SumColumns(), false);
      } else {
        // A blank line takes the place of the sums, so the foot is two lines high in both forms of
        // the list.
        p.Line({}, false);
      }
    });
  }

  void Run() {
    CostTypeRecord ct;
    // One ct serves the whole walk: the first record is read here, then the callbacks below print
    // it and read the next one into the same buffer.
    if (!reports::ReadCostType(records::kGetFirst, ct)) {
      reports::PrintEmptyListOrStop(page_, records::CostTypeUnit(), "Keine Eintr\x84ge gefunden ");
      return;
    }
    tools::PrintRecords(
        page_, mask::kStopQuestionMask, 'J', [&] { CostTypeLine(ct); },
        [&] { return reports::ReadCostType(records::kGetNext, ct); },
        [] { return reports::WalkComplete(records::CostTypeUnit()); });
  }

 private:
  static void Line(tools::PrintPage& p, const std::string& text, bool counted = true) { p.Line("  " + text, counted); }

  // Three columns of 12 characters. After the 40 characters of label and blanks in front they fill
  // the 76 characters of the rule. Unlike in a single line, zero totals are printed too.
  std::string SumColumns() const {
    return reports::AmountText(income_, 12) + reports::AmountText(expense_, 12) +
           reports::AmountText(income_ - expense_, 12);
  }

  void Header(tools::PrintPage& p) {
    const std::string rule(76, '\xC4');
    Line(p,
         "Summen- und Saldenliste " + tools::FitText(tools::CompanyName(), 30) + today_ + "      Seite " +
             tools::IntToText(p.PageNumber(), 2),
         false);
    // The range comes from the shared dates and not from the records, so it is the one last set,
    // by the dialog or by SetTrialBalanceDates.
    if (withSums_)
      Line(p, "Mit Kassenbuchauswertung vom " + reports::LongDate(TrialBalanceFromDate()) + " bis " +
                  reports::LongDate(TrialBalanceToDate()) + std::string(16, ' ') + (net_ ? " Netto" : "Brutto"));
    Line(p, rule);
    Line(p, "Nr.   Bezeichnung" + std::string(27, ' ') + (withSums_ ? "Einnahme     Ausgabe       Saldo" : ""));
    Line(p, rule);
    // The first page has nothing to carry over. The literal is split after \x9A because the
    // following "be" would otherwise be read as more digits of the hex escape.
    if (p.IsContinuation() && withSums_)
      Line(p,
           "\x9A"
           "bertrag : " +
               std::string(29, ' ') + SumColumns());
  }

  void CostTypeLine(const CostTypeRecord& ct) {
    std::string line = ct.Text(CostTypeRecord::kNumber) + "  " + ct.Text(CostTypeRecord::kName) + "    ";
    if (withSums_) {
      const double income = ct.Value(CostTypeRecord::kIncomeSum);
      const double expense = ct.Value(CostTypeRecord::kExpenseSum);
      // A zero sum becomes 12 blanks to keep the next column in place; the balance is the last
      // column and can simply be left out.
      line += income != 0 ? reports::AmountText(income, 12) : std::string(12, ' ');
      line += expense != 0 ? reports::AmountText(expense, 12) : std::string(12, ' ');
      if (income != 0 && expense != 0) line += reports::AmountText(income - expense, 12);
      // From here on the foot and the carry-over include this cost type.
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

// Each list gets its own object, so the totals start at 0 and a second print does not add to the
// first.
void WriteTrialBalance(tools::PrintPage& page, bool withSums, bool net) { TrialBalanceList(page, withSums, net).Run(); }

void PrintTrialBalance(bool withSums, bool net, std::string& outputName) {
  reports::PrintToListOutput(outputName, kPageLines,
                             [withSums, net](tools::PrintPage& page) { WriteTrialBalance(page, withSums, net); });
}

}  // namespace trialbalance
