/*
 * Prints the invoices of a range and shows sums over the whole invoice file. The printed list
 * first asks for range and filter, which stay in the shared Invoicing() state, then ListWalk reads
 * from the lower bound upwards until a record lies beyond the upper one. The statistics ask
 * nothing and walk from the first record, redrawing the mask as they go. Both take the gross from
 * the same function, so net and VAT rate are the sole source of the amounts.
 */
#include "programs/invoicing/invoice_reports.h"

#include <array>
#include <span>
#include <string>

#include "programs/invoicing/invoicing_state.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/records/customer_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/date_time.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"
#include "shared/tools/walk_progress.h"

namespace programs::invoicing {

namespace key = mask::key;
using platform::real48::Real48;
using records::CustomerRecord;
using records::InvoiceRecord;

namespace {

constexpr std::int16_t kStatisticsMask = 15;
constexpr std::int16_t kNumberRangeMask = 16;
constexpr std::int16_t kDateRangeMask = 20;
constexpr std::int16_t kPageLines = 57;
// 78 characters wide, the width of a printed row.
const std::string kRule = "  " + std::string(76, '\xC4');

// The rate is a percentage: net 50 at 20 gives 50 * 1.2 = 60.
double Gross(const InvoiceRecord& invoice) {
  return invoice.Value(InvoiceRecord::kNet) * (1 + invoice.Value(InvoiceRecord::kVatRate) / 100);
}

// Chooses the dialog, the start key and the end test alike, so the three must follow the same list
// order.
bool ByDate() { return Invoicing().listOrder == records::kInvoiceDateKey; }

// The range dialog; false on Esc.
bool AskRange() {
  InvoiceRange& r = Invoicing().range;
  if (ByDate()) {
    mask::ShowMask(kDateRangeMask);
    mask::BindField(1, std::span<char>(r.fromDate));
    mask::BindField(2, std::span<char>(r.toDate));
  } else {
    mask::ShowMask(kNumberRangeMask);
    mask::BindField(1, r.fromNumber);
    mask::BindField(2, r.toNumber);
  }
  // The fields are bound straight to the shared range, so the last entries stand there when the
  // dialog opens again.
  mask::BindField(3, std::span<char>(&r.filter, 1));
  mask::SetFieldChars(3, mask::CharSetOf("ABO"));
  mask::DisplayFields(0);
  return reports::EditFieldsUntil(key::kEnter);
}

// The upper bound itself still belongs to the range: with toNumber 500, invoice 500 is printed and
// 501 ends the walk.
bool Beyond(const InvoiceRecord& invoice) {
  const InvoiceRange& r = Invoicing().range;
  // Dates are compared as 8-character text, which gives the right end only while that text sorts
  // in time order.
  if (ByDate()) return invoice.Text(InvoiceRecord::kDate) > std::string(r.toDate, 8);
  return invoice.Get(InvoiceRecord::kNumber) > r.toNumber;
}

// Open means a blank status, so an invoice with L, F or a dunning status appears under neither B
// nor O, just under A.
bool Listed(const InvoiceRecord& invoice) {
  const std::string status = invoice.Text(InvoiceRecord::kStatus);
  switch (Invoicing().range.filter) {
    case 'B': return status == "B ";
    case 'O': return status == "  ";
    default: return true;
  }
}

// The result is 6 characters wide in each case, which keeps the amount column in place.
std::string StatusText(const InvoiceRecord& invoice) {
  const std::string status = invoice.Text(InvoiceRecord::kStatus);
  if (status == "B ") return "bez.  ";
  if (status == "L " || status == "F ") return status + "    ";
  return std::string(6, ' ');
}

// Gives 41 characters with or without a customer found, so the date after it stays under its
// heading.
std::string CustomerText(std::int32_t number) {
  CustomerRecord customer;
  customer.Clear();
  customer.Set(CustomerRecord::kNumber, number);
  if (number <= 0 || !lookup::FindByNumber(lookup::kCustomerLookup, customer)) return std::string(41, ' ');
  std::string name = customer.Text(CustomerRecord::kName1);
  tools::TrimText(name);
  return tools::FitText(name + " - " + customer.Text(CustomerRecord::kName2), 41);
}

// One walk over the range with its running sums. Print positions the walk, Read moves it and notes
// why it stopped, Line prints and adds up, and Header and Foot are called back by the page. The
// page keeps callbacks that point to this object, so it must not be copied or end before the
// printing does.
class ListWalk {
 public:
  explicit ListWalk(tools::PrintPage& page) : page_(page) {
    std::array<char, 8> today{};
    tools::CompactDateText(std::span<char, 8>(today));
    // Taken once, so the page headings agree even when printing runs past midnight.
    today_ = mask::FormatDate8(std::string_view(today.data(), 8));
  }
  void Print() {
    invoice_.Clear();
    const InvoiceRange& r = Invoicing().range;
    // Sets just the field of the current list order; the rest of the key record stays cleared.
    if (ByDate())
      invoice_.SetText(InvoiceRecord::kDate, std::string_view(r.fromDate, 8));
    else
      invoice_.Set(InvoiceRecord::kNumber, r.fromNumber);
    // The first read decides between three outcomes: a record to print, an empty range, or a
    // failed read that must not be reported as empty.
    if (!Read(records::kGetGreaterOrEqual)) {
      if (complete_)
        tools::PrintEmptyList(page_, "Keine Eintr\x84ge gefunden ");
      else
        page_.Close();  // a failed read, not an empty range
      return;
    }
    page_.SetHeader([this](tools::PrintPage& p) { Header(p); });
    page_.SetFoot([this](tools::PrintPage& p) { Foot(p); });
    tools::PrintRecords(
        page_, mask::kStopQuestionMask, 'J', [this] { Line(); }, [this] { return Read(records::kGetNext); },
        [this] { return complete_; });
  }

 private:
  // False ends the walk in three ways: end of file, a failed read, or a record beyond the range.
  // Only a failed read with another status clears complete_; going beyond the range leaves it
  // true, since the list is then whole.
  bool Read(std::int16_t op) {
    if (!reports::ReadInWalk(records::InvoiceUnit(), op, invoice_.bytes)) {
      const records::RecordStatus status = records::InvoiceUnit().LastStatus();
      complete_ = status == records::kStatusEndOfFile || status == records::kStatusKeyNotFound;
      return false;
    }
    return !Beyond(invoice_);
  }
  void Header(tools::PrintPage& p) {
    p.Line("  Rechnungen" + tools::FitText(tools::CompanyName(), 30) + std::string(10, ' ') + "Stand: " + today_ +
           " Seite " + tools::IntToText(p.PageNumber(), 2));
    p.Line(kRule);
    // 14 characters and 37 blanks put "Datum" after 51 characters, where a row has its date: 2 + 6
    // + 1 + 41 + 1. A change of a column width in Line has to be made here too.
    p.Line("  Nummer Kunde" + std::string(37, ' ') + "Datum" + std::string(12, ' ') + "    Betrag");
    p.Line(kRule);
  }
  void Foot(tools::PrintPage& p) {
    p.Line(kRule, false);
    p.Line("  " + std::string(48, ' ') + "Summe ohne MwSt : " + tools::RealToText(net_, 10, 2), false);
    p.Line("  " + std::string(48, ' ') + "Summe incl MwSt : " + tools::RealToText(gross_, 10, 2), false);
  }
  void Line() {
    // The filter works here and not in Read, where a false would end the walk at the first invoice
    // that does not match. Skipped invoices do not enter the sums.
    if (!Listed(invoice_)) return;
    page_.Line("  " + tools::IntToText(invoice_.Get(InvoiceRecord::kNumber), 6) + " " +
               CustomerText(invoice_.Get(InvoiceRecord::kCustomer)) + " " +
               mask::FormatDate8(invoice_.Text(InvoiceRecord::kDate)) + " " + StatusText(invoice_) +
               tools::RealToText(invoice_.Get(InvoiceRecord::kNet), 10, 2));
    net_ += invoice_.Value(InvoiceRecord::kNet);
    gross_ += Gross(invoice_);
  }

  tools::PrintPage& page_;
  InvoiceRecord invoice_{};
  std::string today_;
  double net_ = 0;
  double gross_ = 0;
  bool complete_ = true;
};

}  // namespace

void PrintInvoiceList() {
  if (!AskRange()) return;
  records::CustomerUnit().SetKeyNumber(0);
  reports::PrintToListOutput(Invoicing().listOutputName, kPageLines, [](tools::PrintPage& page) {
    ListWalk walk(page);
    walk.Print();
  });
}

// The mask fields are bound to the local arrays, which the redraw refills from the running doubles
// before it displays them. The arrays therefore have to exist until the wait for a key is over.
void ShowInvoiceStatistics() {
  std::array<Real48, 6> sums{};  // net open, net F, net both, gross open, gross F, gross both
  std::array<std::int32_t, 3> counts{};
  double net[2] = {0, 0}, gross[2] = {0, 0};
  mask::ShowMask(kStatisticsMask);
  for (std::size_t i = 0; i < sums.size(); ++i) mask::BindField(static_cast<std::int16_t>(i + 1), sums[i]);
  for (std::size_t i = 0; i < counts.size(); ++i) mask::BindField(static_cast<std::int16_t>(i + 7), counts[i]);
  const auto redraw = [&](std::uint64_t) {
    for (int k = 0; k < 2; ++k) {
      // k = 1 (F) fills sums[1] and sums[4]; places 2 and 5 hold the totals of both kinds.
      sums[static_cast<std::size_t>(k)] = Real48::FromDouble(net[k]);
      sums[static_cast<std::size_t>(k + 3)] = Real48::FromDouble(gross[k]);
    }
    sums[2] = Real48::FromDouble(net[0] + net[1]);
    sums[5] = Real48::FromDouble(gross[0] + gross[1]);
    counts[2] = counts[0] + counts[1];
    mask::DisplayFields(0);
  };
  tools::WalkProgress pace(redraw);
  InvoiceRecord invoice;
  invoice.Clear();
  for (bool more = reports::ReadInWalk(records::InvoiceUnit(), records::kGetFirst, invoice.bytes); more;
       more = reports::ReadInWalk(records::InvoiceUnit(), records::kGetNext, invoice.bytes)) {
    const std::string status = invoice.Text(InvoiceRecord::kStatus);
    // Paid, L and dunned invoices give -1 and count in no sum, not even in the totals.
    const int kind = status == "  " ? 0 : status == "F " ? 1 : -1;
    if (kind >= 0) {
      net[kind] += invoice.Value(InvoiceRecord::kNet);
      gross[kind] += Gross(invoice);
      ++counts[static_cast<std::size_t>(kind)];
    }
    if (!pace.Step()) break;
  }
  // Draws once more, since records may have been added after the last redraw; a walk broken off
  // shows what it had reached.
  pace.DrawNow();
  mask::WaitForEnterOrEsc();
}

}  // namespace programs::invoicing
