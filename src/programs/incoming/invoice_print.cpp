/*
 * Prints the incoming invoices of a date range as two-line entries with a sum that runs through
 * the pages. The mask's fields are bound to the shared Incoming() state, and the title, the filter
 * and the range walk read their values from there. The walk starts at the first invoice on or
 * after the from date and hands each one to a single print object, whose sum feeds the foot and
 * the carry-over.
 */
#include "programs/incoming/invoice_print.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "programs/incoming/incoming_state.h"
#include "programs/incoming/invoice_list.h"
#include "shared/mask/mask.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"

namespace programs::incoming {

namespace key = mask::key;
using records::IncomingInvoiceRecord;
using tools::FitText;
using tools::FitTextRight;

namespace {

constexpr std::int16_t kPrintMask = 20;
constexpr std::int16_t kPageLines = 58;
constexpr std::size_t kLineWidth = 76;
constexpr std::size_t kSumWidth = 12;

const std::string kRule(kLineWidth, '\xC4');

// The print mask edited until Enter; false on Esc.
bool AskRange() {
  IncomingState& s = Incoming();
  mask::ShowMask(kPrintMask);
  mask::BindField(1, std::span<char>(s.printFrom));
  mask::BindField(2, std::span<char>(s.printTo));
  mask::BindField(3, std::span<char>(&s.printSelection, 1));
  mask::SetFieldChars(3, mask::CharSetOf("ABO"));
  mask::DisplayFields(0);
  return reports::EditFieldsUntil(key::kEnter);
}

std::string SumText(double sum) { return tools::RealToText(sum, static_cast<int>(kSumWidth), 2); }

std::string HeaderTitle(char selection) {
  if (selection == 'B') return "Bezahlte Eingangsrechnungen";
  if (selection == 'O') return "Offene Eingangsrechnungen  ";
  return "Eingangsrechnungen         ";
}

// Anything but B and O selects every invoice, matching the fallback title.
bool Selected(const IncomingInvoiceRecord& invoice, char selection) {
  if (selection == 'B') return invoice.IsPaid();
  if (selection == 'O') return !invoice.IsPaid();
  return true;
}

class InvoicePrint {
 public:
  InvoicePrint(tools::PrintPage& page) : page_(page) {}

  void Header() {
    const IncomingState& s = Incoming();
    // The parts fill kLineWidth exactly, 27 + 30 + 11 + 6 + 2 = 76, so the three titles must all
    // stay 27 characters long.
    std::string title = HeaderTitle(s.printSelection) + FitText(tools::CompanyName(), 30) + std::string(11, ' ') +
                        "Seite " + tools::IntToText(page_.PageNumber(), 2);
    page_.Line(title);
    page_.Line(kRule);
    page_.Line("Nummer" + std::string(9, ' ') + "Datum     " + " " + "Text/Lieferant" + std::string(6, ' ') +
               std::string(s.listHeading.data(), s.listHeading.size()) + std::string(7, ' ') + "MwSt" +
               std::string(5, ' ') + "Betrag");
    page_.Line(kRule);
    if (!page_.IsContinuation()) return;
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the b
    // and e of the word would be read as part of the character code.
    page_.Line(std::string(55, ' ') + "\x9A" "bertrag " + SumText(sum_));
    page_.Line();
  }

  void Foot() {
    page_.Line(kRule);
    page_.Line(std::string(58, ' ') + "Summe " + SumText(sum_));
  }

  void Invoice(const IncomingInvoiceRecord& invoice) {
    const IncomingState& s = Incoming();
    // An invoice left out here adds nothing to the sum either, so foot and carry-over cover the
    // selected invoices only.
    if (!Selected(invoice, s.printSelection)) return;
    const double amount = s.listNet ? invoice.Value(IncomingInvoiceRecord::kAmount) : GrossOf(invoice);
    sum_ += amount;
    page_.Line(FitText(invoice.Text(IncomingInvoiceRecord::kNumber), 14) + " " +
               mask::FormatDate8(invoice.Text(IncomingInvoiceRecord::kDate)) + " " +
               FitText(invoice.Text(IncomingInvoiceRecord::kText), 28) + " " + (invoice.IsPaid() ? "   \xFB " : "     ") +
               tools::RealToText(invoice.Get(IncomingInvoiceRecord::kVatRate), 5, 2) + " " +
               tools::RealToText(amount, 10, 2));
    const std::int32_t supplier = invoice.Get(IncomingInvoiceRecord::kSupplier);
    std::string name;
    // Without a supplier on file the entry keeps its second line, with the number and a dash.
    if (!SupplierNameAndTown(supplier, " - ", true, name)) name = "-";
    page_.Line(std::string(19, ' ') + tools::IntToText(supplier, 6) + " " + name.substr(0, 48));
  }

 private:
  tools::PrintPage& page_;
  double sum_ = 0;
};

void PrintRange(tools::PrintPage& page) {
  const IncomingState& s = Incoming();
  IncomingInvoiceRecord invoice;
  invoice.Clear();
  invoice.SetText(IncomingInvoiceRecord::kDate, DateTextView(s.printFrom));
  records::IncomingInvoiceUnit().SetKeyNumber(0);
  records::SupplierUnit().SetKeyNumber(0);
  // JJJJMMTT compares as text in date order (19991231 is less than 20000101), and the to date
  // itself is included. Ending the walk at the first later date relies on the date order of key 0.
  const auto inRange = [&] { return invoice.Text(IncomingInvoiceRecord::kDate) <= DateTextView(s.printTo); };
  // The range is tested only after a successful read, which also leaves the first invoice in the
  // buffer for printing.
  if (!ReadInvoice(records::kGetGreaterOrEqual, invoice) || !inRange()) {
    reports::PrintEmptyListOrStop(page, records::IncomingInvoiceUnit(), "Keine Eintr\x84ge gefunden ");
    return;
  }
  InvoicePrint print(page);
  page.EndFinishedPagesWithLineEnd();
  // Both callbacks hold print by reference, so they show the sum as it stands when they run; it is
  // not reset between pages.
  page.SetHeader([&](tools::PrintPage&) { print.Header(); });
  page.SetFoot([&](tools::PrintPage&) { print.Foot(); });
  // One buffer serves the whole walk, so an invoice must be printed before the next read
  // overwrites it.
  tools::PrintRecords(
      page, mask::kStopQuestionMask, 'J', [&] { print.Invoice(invoice); },
      [&] { return ReadInvoice(records::kGetNext, invoice) && inRange(); },
      [] { return reports::WalkComplete(records::IncomingInvoiceUnit()); });
}

}  // namespace

void PrintIncomingInvoiceList() {
  if (!AskRange()) return;
  reports::PrintToListOutput(Incoming().listOutputName, kPageLines, PrintRange);
}

}  // namespace programs::incoming
