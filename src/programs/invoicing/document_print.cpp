/*
 * Prints the documents of one invoice by filling a form file with invoice, customer and sender
 * values and writing the lines to a paged list output. Open prepares output, form and page;
 * PrintPositions then reads the invoice, its first position and the customer, and loops over the
 * positions, with a head at the start of a page and a subtotal, or totals and closing texts, at
 * its end. A failed read sets readFailed in Document, which stops the print. The record units are
 * shared and keep their current record and key number between calls, so the order of reads
 * matters. The dunning letter prints only its form, then updates the invoice.
 */
#include "programs/invoicing/document_print.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "programs/invoicing/document_form.h"
#include "programs/invoicing/document_lines.h"
#include "programs/invoicing/invoicing_state.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/discard.h"
#include "shared/tools/date_time.h"
#include "shared/tools/list_output.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"

namespace programs::invoicing {

using records::ArticleRecord;
using records::ClosingTextRecord;
using records::CustomerRecord;
using records::InvoicePositionRecord;
using records::InvoiceRecord;
using records::InvoiceTextRecord;

namespace {

constexpr std::int16_t kMissingFormMask = 17;
constexpr int kMarginParameter = params::kInvoicingParameterBase + 15;
constexpr std::int16_t kMaxMargin = 20;  // a margin from QD.PRM is held within the page
// Handed to PrintPage as its page limit, and also the base from which PrintTextLine works out how
// many lines "@LZ" may still give.
constexpr std::int16_t kPageFull = 54;
constexpr std::int16_t kClosingTextsEnd = 60;
const std::string kRule(70, '\xC4');

// A failed read that is not a record missing is shown, and noted in
// failed when given: a document with such a gap is not printed on.
bool Read(bool found, records::RecordFileUnit& unit, bool* failed = nullptr) {
  // The read has already run as the argument found, so the unit still holds its status; another
  // operation on the unit in between would change what WalkComplete judges.
  if (!found && !reports::WalkComplete(unit)) {
    unit.ShowLastStatus();
    // Only ever set, never reset: one flag can go through several reads and keeps the first
    // failure.
    if (failed) *failed = true;
  }
  return found;
}

// The margin as blanks: a parameter of 5 gives 5, 35 gives 20, and -3 or an unreadable parameter
// gives none. The clamp has to come before the cast, which would turn a negative number into a
// huge length.
std::string MarginText() {
  std::int16_t margin = 0;
  if (!params::ReadParameter(params::kMainParameterFile, kMarginParameter, margin)) margin = 0;
  return std::string(static_cast<std::size_t>(std::clamp<std::int16_t>(margin, 0, kMaxMargin)), ' ');
}

// The invoice by number on key 0, the key number of the list put back.
bool ReadInvoice(std::int32_t number, InvoiceRecord& invoice, bool* failed = nullptr) {
  // Kept because the unit is shared with the list, which walks on its own key; it is put back
  // whether or not the invoice was found.
  const std::int16_t keyNumber = records::InvoiceUnit().KeyNumber();
  records::InvoiceUnit().SetKeyNumber(0);
  invoice.Clear();
  invoice.Set(InvoiceRecord::kNumber, number);
  const bool found = Read(records::InvoiceUnit().GetRecord(records::kGetEqual, invoice), records::InvoiceUnit(), failed);
  records::InvoiceUnit().SetKeyNumber(keyNumber);
  if (!found) invoice.Clear();
  return found;
}

void ReadCustomer(std::int32_t number, CustomerRecord& customer, bool& failed) {
  customer.Clear();
  customer.Set(CustomerRecord::kNumber, number);
  records::CustomerUnit().SetKeyNumber(0);
  // A number of 0 or less is not looked up and does not count as a failure. The record is cleared
  // in that case too, so the number set above does not stay in it.
  if (number <= 0 ||
      !Read(records::CustomerUnit().GetRecord(records::kGetEqual, customer), records::CustomerUnit(), &failed))
    customer.Clear();
}

// An article not on file leaves a cleared record and failed untouched: its line still prints, with
// the number and quantity that the position itself holds.
void ReadArticle(const std::string& number, ArticleRecord& article, bool& failed) {
  article.Clear();
  article.SetText(ArticleRecord::kNumber, number);
  const std::int16_t keyNumber = records::ArticleUnit().KeyNumber();
  records::ArticleUnit().SetKeyNumber(0);
  if (!Read(records::ArticleUnit().GetRecord(records::kGetEqual, article), records::ArticleUnit(), &failed)) article.Clear();
  records::ArticleUnit().SetKeyNumber(keyNumber);
}

std::string ReadText(const InvoicePositionRecord& position, bool& failed) {
  InvoiceTextRecord text;
  text.Clear();
  text.Set(InvoiceTextRecord::kInvoice, position.Get(InvoicePositionRecord::kInvoice));
  text.Set(InvoiceTextRecord::kPosition, position.Get(InvoicePositionRecord::kPosition));
  // A text position without a text line is no failure; it goes on with the text of a cleared
  // record.
  if (!Read(records::InvoiceTextUnit().GetRecord(records::kGetEqual, text), records::InvoiceTextUnit(), &failed))
    text.Clear();
  return text.Text(InvoiceTextRecord::kText);
}

bool IsArticlePosition(const InvoicePositionRecord& position) {
  return position.Text(InvoicePositionRecord::kArticle) != records::kTextPositionArticle;
}

// The positions of one invoice in their order.
bool FirstPosition(std::int32_t invoice, InvoicePositionRecord& position) {
  position.Clear();
  position.Set(InvoicePositionRecord::kInvoice, invoice);
  // With kGetGreater the walk starts behind number 0, so the first position it can give is number
  // 1.
  position.Set(InvoicePositionRecord::kPosition, 0);
  return reports::ReadInWalk(records::InvoicePositionUnit(), records::kGetGreater, position.bytes) &&
         position.Get(InvoicePositionRecord::kInvoice) == invoice;
}
// Goes on from the record the position unit stands on, so nothing else may read positions during
// the walk. False means the end of the invoice or a failed read; the caller tells them apart with
// WalkComplete.
bool NextPosition(std::int32_t invoice, InvoicePositionRecord& position) {
  return reports::ReadInWalk(records::InvoicePositionUnit(), records::kGetNext, position.bytes) &&
         position.Get(InvoicePositionRecord::kInvoice) == invoice;
}

// One document being printed: its output, page and values.
struct Document {
  // Declared before page, which is built on it, and so destroyed after it.
  tools::ListOutput output;
  // Empty until Open has both the output and the form. Line, EmptyLines and Stopped use it
  // unchecked, so they may be called only after that.
  std::optional<tools::PrintPage> page;
  std::string margin;
  FormValues values;
  std::vector<std::string> form;
  // A read failed (not a record missing): the document stops where it stands.
  bool readFailed = false;

  void Line(const std::string& text) { page->Line(margin + text); }
  void EmptyLines(int count) {
    for (int i = 0; i < count; ++i) page->Line();
  }
  // Esc confirmed: the printer reset, the output closed.
  bool Stopped() { return page->StopRequested(mask::kStopQuestionMask, 'J'); }
};

// Opens the output and reads the form: 0 and the document ready, the result
// of the output when it was not opened; a missing form is shown (the output
// closed again), and the result is 0 with no page.
std::int16_t Open(Document& d, std::string_view formFile) {
  d.margin = MarginText();
  std::array<char, 8> today{};
  tools::CompactDateText(today);
  // The date fills all 8 characters with no terminator, hence the length given with it.
  d.values.today.assign(today.data(), today.size());
  d.values.sender = texttools::ReadSenderData();
  // A reference into the program's shared state, not a copy: a name changed while the output is
  // opened stays changed for the next document.
  std::string& name = Invoicing().listOutputName;
  const std::int16_t opened = tools::OpenListOutput(name, d.output, mask::kOutputPromptMask,
                                                    mask::kOutputErrorMask);
  if (opened != tools::kListOutputOpen) return opened;
  // Read only once the output is open, so a missing form has to close it again. An empty form is
  // not a missing one: it gives a page without form lines.
  std::optional<std::vector<std::string>> lines = ReadFormLines(formFile);
  if (!lines) {
    d.output.Close();
    mask::Beep(0);
    mask::ShowMask(kMissingFormMask);
    mask::WaitForAnyKey();
    return 0;
  }
  d.form = std::move(*lines);
  d.page.emplace(d.output, name, kPageFull);
  return 0;
}

void PrintForm(Document& d, FormDocument document) {
  for (const std::string& line : d.form)
    if (!IsFormRemark(line)) d.Line(FillFormLine(line, d.values, document));
}

void PrintNothingFound(Document& d, std::string_view text) {
  d.page->Line(text);
  d.page->EndPage();
  d.page->Close();
}

// False when a read of the texts failed: the document then ends without them.
bool PrintClosingTexts(Document& d, std::string_view kind) {
  // Run twice over the same texts, first to count the active ones and then to print them, because
  // the fill before the block depends on their number. Both passes must apply the same conditions
  // or the block ends on the wrong line.
  const auto walk = [&](const auto& onText) {
    ClosingTextRecord text;
    text.Clear();
    text.SetText(ClosingTextRecord::kKind, kind);
    text.Set(ClosingTextRecord::kNumber, 0);
    bool more = reports::ReadInWalk(records::ClosingTextUnit(), records::kGetGreaterOrEqual, text.bytes);
    while (more && text.Text(ClosingTextRecord::kKind) == kind) {
      if (text.bytes[ClosingTextRecord::kActive.offset] == 'J') onText(text);
      more = reports::ReadInWalk(records::ClosingTextUnit(), records::kGetNext, text.bytes);
    }
    return reports::WalkComplete(records::ClosingTextUnit());
  };
  int count = 0;
  if (!walk([&](const ClosingTextRecord&) { ++count; })) return false;
  // The more texts, the higher the block starts: 3 active texts fill to 60 - 3 - 1 = 56.
  d.page->FillTo(static_cast<std::int16_t>(kClosingTextsEnd - count - 1));
  return walk([&](const ClosingTextRecord& text) { d.Line(text.Text(ClosingTextRecord::kText).substr(0, 64)); });
}

// The sums of a priced document while its positions print.
struct Sums {
  // total runs through the whole document, while subTotal starts again after each "@ZS". Amounts
  // of 100 and 50, "@ZS", then 25 print a subtotal of 150 and leave total 175, subTotal 25 and
  // pricedLines 3.
  double total = 0, subTotal = 0;
  int pricedLines = 0;
  bool totalsPrinted = false;
  void Add(double amount) {
    total += amount;
    subTotal += amount;
    ++pricedLines;
  }
};

void PrintTotals(Document& d, Sums& sums) {
  // An "@S" position may have printed the block already; the call at the end of the document then
  // adds no second one.
  if (sums.totalsPrinted) return;
  const InvoiceRecord& invoice = d.values.invoice;
  for (const std::string& line : InvoiceTotalsLines(sums.total, sums.pricedLines, invoice.Value(InvoiceRecord::kVatRate),
                                                    Invoicing().rules.netPrices))
    d.Line(line);
  sums.totalsPrinted = true;
}

void PrintArticleLine(Document& d, const InvoicePositionRecord& position, bool priced, Sums& sums) {
  ArticleRecord article;
  ReadArticle(position.Text(InvoicePositionRecord::kArticle), article, d.readFailed);
  // Leaves before anything is printed or added, so no half-filled line gets onto the page or into
  // the sums.
  if (d.readFailed) return;
  const std::int32_t quantity = position.Get(InvoicePositionRecord::kQuantity);
  // 10 columns and a blank: the second description line is indented by the same 11.
  const std::string head = tools::FitText(position.Text(InvoicePositionRecord::kArticle), 10) + " ";
  const std::string unit = tools::FitText(article.Text(ArticleRecord::kUnit), 6);
  if (priced) {
    const double price = position.Value(InvoicePositionRecord::kPrice), amount = quantity * price;
    d.Line(head + article.Text(ArticleRecord::kDescription).substr(0, 23) + " " + tools::IntToText(quantity, 6) +
           " " + unit + " " + tools::RealToText(price, 10, 2) + " " + tools::RealToText(amount, 10, 2) + " ");
    sums.Add(amount);
  } else {
    d.Line(head + article.Text(ArticleRecord::kDescription).substr(0, 40) + " " + tools::IntToText(quantity, 6) +
           " " + unit);
  }
  const std::string second = article.Text(ArticleRecord::kDescription2);
  if (second.find_first_not_of(' ') != std::string::npos) d.Line(std::string(11, ' ') + second.substr(0, 37) + " ");
}

void PrintTextLine(Document& d, const InvoicePositionRecord& position, bool priced, Sums& sums) {
  const std::string text = ReadText(position, d.readFailed);
  if (d.readFailed) return;
  // Empty lines may fill the page but not run past it: with 50 lines used, "@LZ10" gives 54 - 50 =
  // 4. The max keeps the limit from going negative on an overfull page.
  const ParsedText parsed = ParseTextCommand(text, std::max(0, kPageFull - d.page->LineCount()));
  switch (parsed.command) {
    case TextCommand::kEmptyLines: d.EmptyLines(parsed.emptyLines); return;
    case TextCommand::kRemark: return;
    case TextCommand::kSubTotal:
      // A document without prices drops the command without printing a line, as it does with "@S"
      // below.
      if (!priced) return;
      d.Line(SubTotalLine(sums.subTotal));
      sums.subTotal = 0;
      return;
    case TextCommand::kTotals:
      if (priced) PrintTotals(d, sums);
      return;
    case TextCommand::kNone: break;
  }
  const double price = position.Value(InvoicePositionRecord::kPrice);
  // A text without a price is plain text: it prints no amount and does not count as a priced line.
  if (!priced || price == 0) {
    d.Line(text.substr(0, 60));
    return;
  }
  const double amount = position.Get(InvoicePositionRecord::kQuantity) * price;
  // 60 columns of text and 10 of amount end in column 70, under the amounts of the article lines.
  d.Line(text.substr(0, 60) + tools::RealToText(amount, 10, 2));
  sums.Add(amount);
}

void PrintPageHead(Document& d, bool priced, const Sums& sums, FormDocument document) {
  d.page->Line({}, false);
  // Only the first page carries the form and the table head. Later pages of a priced document open
  // with the total carried over, those of a delivery note go straight on with positions.
  if (d.page->PageNumber() == 1) {
    PrintForm(d, document);
    d.Line(kRule);
    // The blanks set each title flush with the right edge of its column: with prices "Menge" ends
    // in column 29 + 7 + 5 = 41, as does the quantity at 11 + 23 + 1 + 6. A changed width in
    // PrintArticleLine needs a change here.
    const std::string head = "Art.-Nr." + std::string(3, ' ') + "Artikelbezeichnung";
    d.Line(priced ? head + std::string(7, ' ') + "Menge" + std::string(13, ' ') + "Preis" + std::string(5, ' ') + "Gesamt"
                  : head + std::string(24, ' ') + "Menge");
    d.Line(kRule);
  } else if (priced) {
    d.Line(CarryOverLine(sums.total));
    d.page->Line();
  }
}

// The position table of a priced document or a delivery note.
std::int16_t PrintPositions(std::int32_t invoiceNumber, std::string_view formFile, std::string_view kind, bool priced) {
  Document d;
  // A missing form has been shown by Open and comes back as 0 without a page, so both tests are
  // needed.
  if (const std::int16_t opened = Open(d, formFile); opened != 0 || !d.page) return opened;
  d.page->Write(tools::PrinterInitString());
  if (!ReadInvoice(invoiceNumber, d.values.invoice, &d.readFailed)) {
    if (!d.readFailed)
      PrintNothingFound(d, "Keine Eintr\x84ge gefunden ");
    else
      d.page->Close();
    return 0;
  }
  InvoicePositionRecord position;
  // Read ahead of the loop, so an invoice without positions gets its message instead of a form
  // with an empty table.
  if (!FirstPosition(invoiceNumber, position)) {
    if (reports::WalkComplete(records::InvoicePositionUnit()))
      PrintNothingFound(d, "Keine Positionen gefunden ");
    else
      d.page->Close();
    return 0;
  }
  ReadCustomer(d.values.invoice.Get(InvoiceRecord::kCustomer), d.values.customer, d.readFailed);
  if (d.readFailed) {
    d.page->Close();
    return 0;
  }
  const FormDocument document = priced ? FormDocument::kPriced : FormDocument::kDelivery;
  Sums sums;
  // The next position is read before the page is ended, since only then is it known whether the
  // page closes with a subtotal or with the totals and closing texts.
  for (bool more = true; more;) {
    if (d.page->BeginPageIfNeeded()) {
      d.values.page = d.page->PageNumber();
      PrintPageHead(d, priced, sums, document);
    }
    // No Close here: the confirmed stop has closed the output already.
    if (d.Stopped()) return 0;
    if (IsArticlePosition(position)) {
      PrintArticleLine(d, position, priced, sums);
    } else {
      PrintTextLine(d, position, priced, sums);
    }
    more = !d.readFailed && NextPosition(invoiceNumber, position);
    // A position that cannot be read: no sums or closing texts after a gap.
    if (d.readFailed || !reports::WalkComplete(records::InvoicePositionUnit())) {
      d.page->Close();
      return 0;
    }
    if (more && !d.page->IsFull()) continue;
    if (more) {
      if (priced && !sums.totalsPrinted) {
        d.page->Line();
        // Printed but not reset: only "@ZS" starts a new subtotal, so a group running over the
        // page break keeps its sum.
        d.Line(SubTotalLine(sums.subTotal));
      }
    } else {
      if (priced) PrintTotals(d, sums);
      if (!PrintClosingTexts(d, kind)) {
        d.page->Close();
        return 0;
      }
    }
    d.page->EndPage();
  }
  d.page->Close();
  return 0;
}

// The dunning date and status of the level, on the invoice as it is now.
void RecordDunning(std::int32_t invoiceNumber, std::int16_t level, const std::string& today) {
  // Indexed by level - 1, so level must be 1 to 3, which PrintDunningLetter checks: level 2 sets
  // kDunningDate2 and status "M2".
  static constexpr std::array<records::TextField, 3> kDates = {
      InvoiceRecord::kDunningDate1, InvoiceRecord::kDunningDate2, InvoiceRecord::kDunningDate3};
  InvoiceRecord invoice;
  if (!ReadInvoice(invoiceNumber, invoice)) return;
  const std::int32_t position = records::InvoiceUnit().GetPosition();
  invoice.SetText(kDates[static_cast<std::size_t>(level - 1)], today);
  invoice.SetText(InvoiceRecord::kStatus, "M" + std::to_string(level));
  // The record is written by the time it is read again by its position, so the result of that read
  // is dropped.
  if (records::InvoiceUnit().UpdateRecord(invoice)) tools::DiscardFlag(records::InvoiceUnit().GetDirect(position, invoice));
}

}  // namespace

std::int16_t PrintPricedDocument(std::int32_t invoiceNumber, std::string_view formFile, std::string_view kind) {
  return PrintPositions(invoiceNumber, formFile, kind, true);
}

std::int16_t PrintDeliveryNote(std::int32_t invoiceNumber, std::string_view formFile) {
  return PrintPositions(invoiceNumber, formFile, "LS", false);
}

std::int16_t PrintDunningLetter(std::int32_t invoiceNumber, std::int16_t level) {
  if (level < 1 || level > 3) return 0;
  Document d;
  // Level 2 takes the form "QD.F92".
  const std::string form = "QD.F9" + std::to_string(level);
  if (const std::int16_t opened = Open(d, form); opened != 0 || !d.page) return opened;
  // An invoice not on file is no failure here: the letter prints from a cleared record, and found
  // then keeps RecordDunning from running.
  const bool found = ReadInvoice(invoiceNumber, d.values.invoice, &d.readFailed);
  if (!d.readFailed) ReadCustomer(d.values.invoice.Get(InvoiceRecord::kCustomer), d.values.customer, d.readFailed);
  if (d.readFailed) {  // no letter with blanks where the invoice or the address should be
    d.page->Close();
    return 0;
  }
  PrintForm(d, FormDocument::kDunning);
  d.page->EndPage();
  d.page->Close();
  if (found) RecordDunning(invoiceNumber, level, d.values.today);
  return 0;
}

}  // namespace programs::invoicing
