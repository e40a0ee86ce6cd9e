/*
 * Prints the cash book as a double-entry journal over a range of entry numbers or dates. The
 * dialog edits a range kept in the program state, and Enter starts the print to the list's output.
 * Each entry becomes three lines and adds to running sums, which the page's header and foot hooks
 * print. WriteJournal does the printing without the dialog and sets no file key itself.
 */
#include "programs/cashbook/journal_print.h"

#include <cmath>

#include "shared/mask/mask.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/tools/numbers.h"
#include "shared/tools/text.h"

namespace programs::cashbook {

namespace {

using records::CashBookRecord;

constexpr std::int16_t kDateRangeMask = 33;
constexpr std::int16_t kNumberRangeMask = 34;
constexpr std::int16_t kPageLines = 58;

struct JournalState {
  JournalRange range;
};

JournalState& State() { return ReportState<JournalState>(); }

// Totals from the first entry on, not reset at a page break, so a continuation page can carry them
// forward.
struct Sums {
  double debit = 0, credit = 0, vatDebit = 0, vatCredit = 0;
};

// Behind a label and blanks of 24 characters the sums end in columns 35, 46, 57 and 68, margin not
// counted. Entry ends its amounts in the same columns, given a date of ten and account numbers of
// four characters.
std::string SumColumns(const Sums& s) {
  return AmountText(s.debit, 11) + AmountText(s.credit, 11) + AmountText(s.vatDebit, 11) + AmountText(s.vatCredit, 11);
}

class Journal {
 public:
  Journal(tools::PrintPage& page, const JournalRange& range, std::int16_t sortKey, const std::string& outputVat,
          const std::string& inputVat)
      : page_(page), range_(range), sortKey_(sortKey), outputVat_(outputVat), inputVat_(inputVat) {
    page_.SetHeader([this](tools::PrintPage& p) { Header(p); });
    page_.SetFoot([this](tools::PrintPage& p) {
      Line(p, std::string(79, '\xC4'), false);
      Line(p, "Summen  :" + std::string(15, ' ') + SumColumns(sums_), false);
    });
  }

  void Run() {
    PrintEntryRange(page_, range_, sortKey_, [this](const CashBookRecord& rec) { Entry(rec); });
  }

 private:
  // Every line behind the journal's own margin of one blank.
  static void Line(tools::PrintPage& p, const std::string& text, bool counted = true) {
    p.Line(" " + text, counted);
  }

  std::string RangeText() const {
    // A key other than the number key counts as date order, here and in RunDialog, so partner and
    // cost-type order must be kept out by the caller.
    if (sortKey_ == kKeyNumber)
      return "von Nr." + tools::IntToText(range_.fromNumber, 6) + " bis Nr." + tools::IntToText(range_.toNumber, 6);
    return "vom " + LongDate(range_.fromDate) + " bis " + LongDate(range_.toDate);
  }

  void Header(tools::PrintPage& p) {
    const std::string company = TrimmedCompanyName();
    const std::string doubleRule(79, '\xCD');
    Line(p, doubleRule);
    Line(p, tools::FitText(company, 30) + " Journal " + RangeText() + "    Seite" +
                tools::IntToText(p.PageNumber(), 4));
    Line(p, doubleRule);
    Line(p, "Datum" + std::string(7, ' ') + "Nummer Konto/" + std::string(9, ' ') + "- Umsatz -" +
                std::string(7, ' ') + "- Ums.-Steuer -" + std::string(3, ' ') + "USt.  USt.");
    Line(p, "Buchungstext" + std::string(7, ' ') + "GKonto" + std::string(6, ' ') + "Soll" +
                std::string(6, ' ') + "Haben" + std::string(7, ' ') + "Soll" + std::string(6, ' ') +
                "Haben Kto.  Satz");
    Line(p, std::string(79, '\xC4'));
    if (p.IsContinuation()) {
      // The literal is split because b and e are hexadecimal digits and would otherwise be read as
      // part of the escape.
      Line(p, "\x9A" "bertrag:" + std::string(15, ' ') + SumColumns(sums_));
      Line(p, std::string(79, '\xC4'));
    }
  }

  // An expense credits the money account with the gross amount and debits the cost type with the
  // net amount, the tax going to the tax debit; an income mirrors this. An expense of 100 net and
  // 19 tax adds 119 to credit, 100 to debit and 19 to vatDebit, so both sides balance.
  void Entry(const CashBookRecord& rec) {
    const double net = NetAmount(rec);
    const double rate = rec.Value(CashBookRecord::kVatRate);
    const double vat = VatAmount(rec);
    const double gross = GrossAmount(rec);
    const std::string text = rec.Text(CashBookRecord::kText);
    const std::string rateText = AmountText(rate, 6);
    std::string first = LongDate(rec.Text(CashBookRecord::kDate)) + "  " +
                        tools::IntToText(rec.Get(CashBookRecord::kNumber), 6) + "   " +
                        MoneyAccount(PaymentKind(rec));
    std::string second = text.substr(0, 20) + " " + rec.Text(CashBookRecord::kCostType);
    if (IsExpense(rec)) {
      first += std::string(10, ' ') + AmountText(gross, 11);
      sums_.credit += gross;
      second += AmountText(net, 10);
      sums_.debit += net;
      // At rate 0 the tax amount, its account and the rate stay blank, as they do for an income.
      if (rate > 0) {
        second += std::string(11, ' ') + AmountText(vat, 11) + std::string(12, ' ') + inputVat_ + rateText;
        sums_.vatDebit += vat;
      }
    } else {
      first += AmountText(gross, 10);
      sums_.debit += gross;
      second += std::string(10, ' ') + AmountText(net, 11);
      sums_.credit += net;
      if (rate > 0) {
        second += std::string(11, ' ') + AmountText(vat, 11) + " " + outputVat_ + rateText;
        sums_.vatCredit += vat;
      }
    }
    // Characters 21 to 40 of the text. The text must have at least 20 characters, since substr
    // throws when its start lies past the end. The line is printed even when blank, so an entry
    // takes three lines.
    std::string third = text.substr(20, 20);
    tools::TrimText(third);
    Line(page_, first);
    Line(page_, second);
    Line(page_, tools::FitText(third, 20));
  }

  tools::PrintPage& page_;
  const JournalRange& range_;
  std::int16_t sortKey_;
  std::string outputVat_;
  std::string inputVat_;
  Sums sums_;
};

// True when the dialog ends with Enter.
bool RunDialog(JournalRange& r, std::int16_t sortKey) {
  ShowRangeMask(sortKey == kKeyNumber ? kNumberRangeMask : kDateRangeMask, r, sortKey);
  std::int16_t field = 1;
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode key = field == 3 ? mask::SelectField(field) : mask::EditFields(field);
    // Read before the key is tested, so that Enter prints with what was typed last.
    mask::ReadFields(0);
    if (key == mask::key::kEsc) return false;
    if (key == mask::key::kEnter) return true;
  }
}

}  // namespace

JournalRange& JournalPrintRange() { return State().range; }
void ResetJournalPrint() { State() = JournalState{}; }

void WriteJournal(tools::PrintPage& page, const JournalRange& range, std::int16_t sortKey,
                  const std::string& outputVatAccount, const std::string& inputVatAccount) {
  Journal(page, range, sortKey, outputVatAccount, inputVatAccount).Run();
}

void PrintJournal(const ListState& list) {
  const std::string inputVat = AccountParameter(params::InputVatAccountParameter);
  const std::string outputVat = AccountParameter(params::OutputVatAccountParameter);
  JournalRange& r = State().range;
  if (!RunDialog(r, list.sortKey)) return;
  PrintToListOutput(*list.outputName, kPageLines, [&](tools::PrintPage& page) {
    // Must be the same key as the one passed to WriteJournal, which chooses between number and
    // date range by it.
    records::CashBookUnit().SetKeyNumber(list.sortKey);
    WriteJournal(page, r, list.sortKey, outputVat, inputVat);
  });
}

}  // namespace programs::cashbook
