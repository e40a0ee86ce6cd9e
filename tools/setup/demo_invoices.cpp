/*
 * Turns the rows of the invoice table into records and derives cash-book entries from the paid
 * invoices. ReadDemoInvoices hands the rows in file order to one Reader, where an R row opens an
 * invoice and the P rows after it add positions to that last invoice and to its running net. The
 * first bad row ends the read, and what was read before it stays in the output. The sums are
 * rounded once all rows are in, so BookDemoInvoices, which copies the net as its amount, has to
 * run after a successful read.
 */
#include "tools/setup/demo_invoices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/setup/demo_table.h"

namespace setup {

namespace {

using records::ArticleRecord;
using records::CashBookRecord;
using records::CustomerRecord;
using records::InvoicePositionRecord;
using records::InvoiceRecord;
using records::InvoiceTextRecord;

// R and P rows share this width, since ReadDemoTable refuses a row with another number of cells.
// That is why Reader may index cells 0 to 7 without a check of its own.
constexpr std::size_t kColumns = 8;

// TT.MM as the last such day on or before lastDay, JJJJMMTT.
bool DateCell(const DemoRow& row, const std::string& day, std::chrono::year_month_day lastDay, std::string& out,
              std::ostream& errors) {
  if (day.size() != 5 || day[2] != '.') {
    errors << row.where << ": a date TT.MM expected, not \"" << day << "\"\n";
    return false;
  }
  // Month before day makes the plain string comparison below a comparison of dates.
  const std::string monthDay = day.substr(3, 2) + day.substr(0, 2);
  const unsigned lastMonthDay = static_cast<unsigned>(lastDay.month()) * 100 + static_cast<unsigned>(lastDay.day());
  // Months before October give three digits and need the zero: 15 March is 315 and becomes "0315".
  // With that last day in 2024, "20.11" becomes "1120", which is greater, so the result is
  // "20231120"; "15.03" is equal and stays in 2024.
  const std::string last = (lastMonthDay < 1000 ? "0" : "") + std::to_string(lastMonthDay);
  const int year = static_cast<int>(lastDay.year()) - (monthDay > last ? 1 : 0);
  out = std::to_string(year) + monthDay;
  return true;
}

// Empty parts are dropped, so an empty cell gives an empty list and "01.03, 15.03" gives two dates
// without the blank.
std::vector<std::string> SplitCommas(const std::string& cell) {
  std::vector<std::string> parts;
  std::stringstream in(cell);
  for (std::string part; std::getline(in, part, ',');) {
    part.erase(0, part.find_first_not_of(' '));
    // For a part that was all blanks the search gives npos, and npos + 1 wraps to 0, so the erase
    // stays in range.
    part.erase(part.find_last_not_of(' ') + 1);
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// The pointer leads into the caller's vector and holds only while that vector is not changed; null
// means no such number.
const CustomerRecord* FindCustomer(const std::vector<CustomerRecord>& customers, std::int32_t number) {
  for (const CustomerRecord& c : customers)
    if (c.Get(CustomerRecord::kNumber) == number) return &c;
  return nullptr;
}

const ArticleRecord* FindArticle(const std::vector<ArticleRecord>& articles, const std::string& number) {
  // The number sought passes through a record field too, so both sides are compared in the form
  // the field gives back and not as the raw cell.
  ArticleRecord probe;
  probe.SetText(ArticleRecord::kNumber, number);
  for (const ArticleRecord& a : articles)
    if (a.Text(ArticleRecord::kNumber) == probe.Text(ArticleRecord::kNumber)) return &a;
  return nullptr;
}

// Keeps references to the customers, the articles, the output and the error stream, so all of them
// must outlive it. Its only memory between rows is the last element of the output's invoices.
class Reader {
 public:
  Reader(std::chrono::year_month_day lastDay, bool netPrices, const std::vector<CustomerRecord>& customers,
         const std::vector<ArticleRecord>& articles, DemoInvoices& out, std::ostream& errors)
      : lastDay_(lastDay), netPrices_(netPrices), customers_(customers), articles_(articles), out_(out), errors_(errors) {}

  bool Row(const DemoRow& row) {
    if (row.cells[0] == "R") return Header(row);
    if (row.cells[0] == "P") return Position(row);
    errors_ << row.where << ": R or P expected\n";
    return false;
  }

 private:
  bool Header(const DemoRow& row) {
    InvoiceRecord rec;
    rec.Clear();
    std::int32_t number = 0, customer = 0;
    std::int64_t rate = 0;
    std::string date;
    if (!IntegerCell(row, 1, number, errors_) || !DateCell(row, row.cells[2], lastDay_, date, errors_) ||
        !IntegerCell(row, 3, customer, errors_) || !CentsCell(row, 5, rate, errors_))
      return false;
    if (!FindCustomer(customers_, customer)) {
      errors_ << row.where << ": customer " << customer << " is not in the customer table\n";
      return false;
    }
    rec.Set(InvoiceRecord::kNumber, number);
    rec.SetText(InvoiceRecord::kDate, date);
    rec.SetText(InvoiceRecord::kStatus, row.cells[4]);
    rec.Set(InvoiceRecord::kCustomer, customer);
    // CentsCell serves for the rate as well: "7.5" is read as 750 and stored as 7.5.
    rec.SetValue(InvoiceRecord::kVatRate, static_cast<double>(rate) / 100.0);
    const std::vector<std::string> dates = SplitCommas(row.cells[7]);
    std::string booked;
    // The meaning of the last cell depends on this flag. With J it must hold exactly one date, the
    // payment; otherwise it holds the dunning dates, which fill the three fields from the first
    // on, and booked stays empty.
    if (row.cells[6] == "J") {
      if (dates.size() != 1 || !DateCell(row, dates[0], lastDay_, booked, errors_)) return false;
    } else {
      static constexpr records::TextField kDunning[] = {InvoiceRecord::kDunningDate1, InvoiceRecord::kDunningDate2,
                                                        InvoiceRecord::kDunningDate3};
      if (dates.size() > 3) {
        errors_ << row.where << ": at most three dunning dates\n";
        return false;
      }
      for (std::size_t i = 0; i < dates.size(); ++i) {
        std::string dunned;
        if (!DateCell(row, dates[i], lastDay_, dunned, errors_)) return false;
        rec.SetText(kDunning[i], dunned);
      }
    }
    // These three vectors share one index, so they grow together, and only after the last check
    // that can refuse the row.
    out_.invoices.push_back(rec);
    out_.bookedOn.push_back(booked);
    out_.where.push_back(row.where);
    return true;
  }

  bool Position(const DemoRow& row) {
    std::int32_t invoice = 0, number = 0, quantity = 0;
    std::int64_t cents = 0;
    if (!IntegerCell(row, 1, invoice, errors_) || !IntegerCell(row, 2, number, errors_) ||
        !IntegerCell(row, 4, quantity, errors_) || !CentsCell(row, 5, cents, errors_))
      return false;
    // Only the latest invoice is compared, so a position of 1001 that comes after the R row of
    // 1002 is refused even though 1001 exists.
    if (out_.invoices.empty() || out_.invoices.back().Get(InvoiceRecord::kNumber) != invoice) {
      errors_ << row.where << ": the position does not follow its invoice " << invoice << "\n";
      return false;
    }
    InvoiceRecord& header = out_.invoices.back();
    InvoicePositionRecord rec;
    rec.Clear();
    rec.Set(InvoicePositionRecord::kInvoice, invoice);
    rec.Set(InvoicePositionRecord::kPosition, number);
    rec.Set(InvoicePositionRecord::kQuantity, quantity);
    double price = static_cast<double>(cents) / 100.0;
    // A text position always counts as quantity 1, whatever its quantity cell says, though that
    // cell must still be an integer. Its line goes into a separate record, tied to the position by
    // the same invoice and position numbers. A price of 0 stays 0 here, as there is no article to
    // take one from.
    if (row.cells[3] == "TEXT") {
      rec.SetText(InvoicePositionRecord::kArticle, records::kTextPositionArticle);
      rec.Set(InvoicePositionRecord::kQuantity, 1);
      InvoiceTextRecord text;
      text.Clear();
      text.Set(InvoiceTextRecord::kInvoice, invoice);
      text.Set(InvoiceTextRecord::kPosition, number);
      std::string line;
      if (!Cp437Cell(row, 6, InvoiceTextRecord::kText.width, line, errors_)) return false;
      text.SetText(InvoiceTextRecord::kText, line);
      out_.texts.push_back(text);
    } else {
      const ArticleRecord* article = FindArticle(articles_, row.cells[3]);
      if (!article) {
        errors_ << row.where << ": article " << row.cells[3] << " is not in the article table\n";
        return false;
      }
      rec.SetText(InvoicePositionRecord::kArticle, row.cells[3]);
      if (cents == 0) price = article->Value(ArticleRecord::kSalesPrice);
    }
    rec.SetValue(InvoicePositionRecord::kPrice, price);
    // The net needs the VAT rate of the header, which is there because the R row came first. The
    // header's net field itself serves as the running sum.
    const double net = header.Value(InvoiceRecord::kNet) +
                       rec.Net(header.Value(InvoiceRecord::kVatRate), netPrices_);
    header.SetValue(InvoiceRecord::kNet, net);
    out_.positions.push_back(rec);
    return true;
  }

  std::chrono::year_month_day lastDay_;
  bool netPrices_;
  const std::vector<CustomerRecord>& customers_;
  const std::vector<ArticleRecord>& articles_;
  DemoInvoices& out_;
  std::ostream& errors_;
};

}  // namespace

bool ReadDemoInvoices(const std::filesystem::path& file, std::chrono::year_month_day lastDay, bool netPrices,
                      const std::vector<CustomerRecord>& customers, const std::vector<ArticleRecord>& articles,
                      DemoInvoices& out, std::ostream& errors) {
  std::vector<DemoRow> rows;
  if (!ReadDemoTable(file, kColumns, rows, errors)) return false;
  Reader reader(lastDay, netPrices, customers, articles, out, errors);
  for (const DemoRow& row : rows)
    if (!reader.Row(row)) return false;
  // Adding doubles leaves small remainders: 0.1 + 0.2 gives 0.30000000000000004, which times 100
  // rounds to 30 and comes back as 0.3.
  for (InvoiceRecord& invoice : out.invoices)  // the sum of rounded nets, as the program keeps it
    invoice.SetValue(InvoiceRecord::kNet, std::round(invoice.Value(InvoiceRecord::kNet) * 100) / 100);
  return true;
}

std::vector<DemoBooking> BookDemoInvoices(const DemoInvoices& demo, const std::vector<CustomerRecord>& customers,
                                          const std::string& costType) {
  std::vector<DemoBooking> bookings;
  for (std::size_t i = 0; i < demo.invoices.size(); ++i) {
    // An empty payment date is the only mark of an unpaid invoice; the status is not looked at.
    if (demo.bookedOn[i].empty()) continue;
    const InvoiceRecord& invoice = demo.invoices[i];
    const std::int32_t number = invoice.Get(InvoiceRecord::kNumber);
    const CustomerRecord* customer = FindCustomer(customers, invoice.Get(InvoiceRecord::kCustomer));
    // A customer that is not found leaves the name empty, and the entry is still made.
    std::string shortName = customer ? customer->Text(CustomerRecord::kShortName) : "";
    shortName.erase(shortName.find_last_not_of(' ') + 1);
    const std::string date = invoice.Text(InvoiceRecord::kDate);
    CashBookRecord entry;
    entry.Clear();
    entry.SetText(CashBookRecord::kDate, demo.bookedOn[i]);
    entry.SetText(CashBookRecord::kKind, "E ");
    entry.Set(CashBookRecord::kPartner, invoice.Get(InvoiceRecord::kCustomer));
    entry.SetText(CashBookRecord::kInvoiceNumber, std::to_string(number));
    entry.SetText(CashBookRecord::kCostType, costType);
    // The fixed offsets rely on a date of the form JJJJMMTT. Invoice 1001 of 20240315 for the
    // short name "Shop" reads "Shop Rg. 1001 v. 15.03.24".
    entry.SetText(CashBookRecord::kText, shortName.substr(0, 10) + " Rg. " + std::to_string(number) + " v. " +
                                             date.substr(6, 2) + "." + date.substr(4, 2) + "." + date.substr(2, 2));
    entry.Set(CashBookRecord::kVatRate, invoice.Get(InvoiceRecord::kVatRate));
    entry.Set(CashBookRecord::kAmount, invoice.Get(InvoiceRecord::kNet));
    entry.SetText(CashBookRecord::kPaymentKind, "B");
    // The index travels with the entry, so the link to the invoice survives the sort below.
    bookings.push_back({entry, i});
  }
  // JJJJMMTT strings sort as dates. The stable sort keeps payments of the same day in the order of
  // the invoice table.
  std::stable_sort(bookings.begin(), bookings.end(), [](const DemoBooking& a, const DemoBooking& b) {
    return a.entry.Text(CashBookRecord::kDate) < b.entry.Text(CashBookRecord::kDate);
  });
  return bookings;
}

}  // namespace setup
