/*
 * Prints one sheet for each cost type that has cash-book entries in the date range. The outer walk
 * goes through the cost types; for each, one probing read decides whether a sheet is needed, and
 * Sheet then reads the entries again from the start of the range. Both reads rely on the cash book
 * being on the key of cost type and date. The line count of the page steers the layout: 0 calls
 * for a header, 60 closes the page. After a read that finds nothing, the walk check tells a plain
 * end from a failure.
 */
#include "programs/cashbook/account_sheets.h"

#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_operations.h"
#include "shared/tools/numbers.h"

namespace programs::cashbook {

namespace {

using records::CashBookRecord;
using records::CostTypeRecord;

constexpr std::int16_t kDateMask = 44;
constexpr std::int16_t kSheetQuestionMask = 30;
constexpr std::int16_t kPageLines = 60;
constexpr std::int16_t kHeaderLines = 6;
constexpr char kRule = '\xC4';

struct AccountSheetState {
  std::string fromDate = "00000000";
  std::string toDate = "00000000";
};

AccountSheetState& State() { return ReportState<AccountSheetState>(); }

bool PagingParameter() {
  std::string text;
  // A missing or empty parameter means no paging; the test for empty text also guards the access
  // to its first character.
  return params::ReadParameter(params::kMainParameterFile, params::AccountSheetPagesParameter, text) && !text.empty() && text[0] == 'J';
}

void Line(tools::PrintPage& p, const std::string& text, bool counted = true) { p.Line("  " + text, counted); }

class AccountSheets {
 public:
  AccountSheets(tools::PrintPage& page, std::string_view from, std::string_view to, bool paging)
      : page_(page), from_(from), to_(to), paging_(paging) {
    company_ = tools::FitTextRight(TrimmedCompanyName(), 21);
  }

  // False when the print was stopped, or cut short by a failed read (the
  // status box has shown it; the output is closed where it stands).
  bool Run() {
    CostTypeRecord ct;
    bool more = ReadCostType(records::kGetFirst, ct);
    while (more) {
      const bool hasEntries = CostTypeHasEntries(ct.Text(CostTypeRecord::kNumber), from_, to_);
      // "No entries" can also come from a failed read, so this is checked before the cost type is
      // skipped.
      if (!CashBookWalkComplete()) return CutShort();
      if (hasEntries && !Sheet(ct)) return false;
      more = ReadCostType(records::kGetNext, ct);
    }
    if (!reports::WalkComplete(records::CostTypeUnit())) return CutShort();
    return true;
  }

 private:
  bool CutShort() {
    page_.Close();
    return false;
  }

  void Header(const CostTypeRecord& ct) {
    // Both forms are 10 characters wide (6 + 3 + 1 with the page number), which keeps the line at
    // 60 + 10 + 2 = 72 like the other rules.
    const std::string pageText = paging_ ? " Seite" + tools::IntToText(page_.PageNumber(), 3) + " " : std::string(10, kRule);
    Line(page_, std::string(60, kRule) + pageText + std::string(2, kRule));
    Line(page_, "Kontenblatt    " + ct.Text(CostTypeRecord::kNumber) + "  " + ct.Text(CostTypeRecord::kName) + company_);
    Line(page_, ShortDate(from_) + " - " + ShortDate(to_));
    Line(page_, std::string(72, kRule));
    Line(page_, "Nummer  Datum         Betrag  GKto  Text");
    Line(page_, std::string(72, kRule));
    // Six lines are printed above, so a page of 60 has room for 54 entries. A line added to the
    // header needs kHeaderLines raised.
    page_.SetLineCount(kHeaderLines);
  }

  // With a date of 8 characters and an account of 4, the text starts at column 36 and its 36
  // characters end the line at 72.
  void EntryLine(const CashBookRecord& rec) {
    Line(page_, tools::IntToText(rec.Get(CashBookRecord::kNumber), 6) + "  " + ShortDate(rec.Text(CashBookRecord::kDate)) +
                    " " + AmountText(GrossAmount(rec), 11) + "  " + MoneyAccount(PaymentKind(rec)) + "  " +
                    rec.Text(CashBookRecord::kText).substr(0, 36));
  }

  // Expects that CostTypeHasEntries was true: the first record read is printed without another
  // look at its cost type or date.
  bool Sheet(const CostTypeRecord& ct) {
    const std::string number = ct.Text(CostTypeRecord::kNumber);
    CashBookRecord rec;
    rec.Clear();
    rec.SetText(CashBookRecord::kCostType, number);
    rec.SetText(CashBookRecord::kDate, from_);
    // A plain end of the file lets the run go on with the next cost type; a failure closes the
    // output and ends it.
    if (!ReadCashBook(records::kGetGreaterOrEqual, rec)) return CashBookWalkComplete() || CutShort();
    bool ended = false;
    while (!ended) {
      if (page_.LineCount() == 0) {
        page_.BeginPageIfNeeded();
        Header(ct);
      }
      if (page_.StopRequested(kSheetQuestionMask, 'N')) return false;
      EntryLine(rec);
      // The record is compared only after a successful read. Dates compare as text, which needs
      // the year to come first.
      ended = !ReadCashBook(records::kGetNext, rec) || rec.Text(CashBookRecord::kCostType) != number ||
              rec.Text(CashBookRecord::kDate) > to_;
      if (ended && !CashBookWalkComplete()) return CutShort();
      if (ended) {
        // With paging the sheet is filled up to the page end, so the block below closes the page.
        // Without it, the count of 0 makes the next sheet print its header directly underneath.
        if (paging_) page_.FillTo(kPageLines); else page_.SetLineCount(0);
      }
      if (page_.LineCount() >= kPageLines) {
        Line(page_, std::string(72, kRule), false);
        page_.EndPage();
      }
    }
    return true;
  }

  tools::PrintPage& page_;
  std::string from_;
  std::string to_;
  bool paging_;
  std::string company_;
};

}  // namespace

// One read is enough, because the key sorts by date within the cost type. With entries on days 5
// and 20 and a range of 10 to 15, it lands on day 20 and the answer is false. A failed read gives
// false as well, so callers need CashBookWalkComplete to tell the two apart.
bool CostTypeHasEntries(std::string_view costType, std::string_view fromDate, std::string_view toDate) {
  CashBookRecord rec;
  rec.Clear();
  rec.SetText(CashBookRecord::kCostType, costType);
  rec.SetText(CashBookRecord::kDate, fromDate);
  if (!ReadCashBook(records::kGetGreaterOrEqual, rec)) return false;
  const std::string date = rec.Text(CashBookRecord::kDate);
  return rec.Text(CashBookRecord::kCostType) == costType && date >= fromDate && date <= toDate;
}

void WriteAccountSheets(tools::PrintPage& page, std::string_view fromDate, std::string_view toDate, bool paging) {
  // Closes only after a full run; CutShort has already closed the output after a failed read.
  if (AccountSheets(page, fromDate, toDate, paging).Run()) page.Close();
}

void PrintAccountSheets(const ListState& list) {
  const bool paging = PagingParameter();
  AccountSheetState& s = State();
  mask::ShowMask(kDateMask);
  // The fields are bound to the kept state, so the dates entered last appear again the next time,
  // until ResetAccountSheets.
  mask::BindStringField(1, s.fromDate);
  mask::BindStringField(2, s.toDate);
  mask::DisplayFields(0);
  if (!EditFieldsUntil(mask::key::kEnter)) return;
  PrintToListOutput(*list.outputName, kPageLines, [&](tools::PrintPage& page) {
    records::CashBookUnit().SetKeyNumber(kKeyCostType);
    WriteAccountSheets(page, s.fromDate, s.toDate, paging);
  });
}

void ResetAccountSheets() { State() = AccountSheetState{}; }

}  // namespace programs::cashbook
