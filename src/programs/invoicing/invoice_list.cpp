/*
 * Fills the rows of the invoice list and ties them to the mask. The list window reads an invoice
 * into the one shared buffer of InvoiceListRecord, and FillRow turns that buffer into a row,
 * looking up the customer for name and town. Buffer and list object are made on first use and live
 * until the program ends, so a row has to be filled before the next read replaces the buffer.
 */
#include "programs/invoicing/invoice_list.h"

#include <span>
#include <string>

#include "shared/lookup/record_lookup.h"
#include "shared/mask/fields.h"
#include "shared/records/customer_file.h"
#include "shared/records/invoice_files.h"
#include "shared/tools/text.h"

namespace programs::invoicing {

using records::CustomerRecord;
using records::InvoiceRecord;

namespace {

constexpr std::int16_t kListMask = 1;
constexpr std::int16_t kFieldsPerRow = 7;

// The record serves as search key and as result: the number goes in first, and name and town are
// taken from it after the lookup. A number of 0 or less is not looked up and gives a blank text,
// as does a customer that is not found.
void FillCustomerText(InvoiceListRow& row, std::int32_t number) {
  CustomerRecord customer;
  customer.Clear();
  customer.Set(CustomerRecord::kNumber, number);
  if (number <= 0 || !lookup::FindByNumber(lookup::kCustomerLookup, customer)) {
    tools::CopyPadded(row.customerText, "");
    return;
  }
  std::string name = customer.Text(CustomerRecord::kName1);
  tools::TrimText(name);
  tools::CopyPadded(row.customerText, name + " - " + customer.Text(CustomerRecord::kTown));
}

void FillRow(InvoiceListRow& row) {
  const InvoiceRecord& invoice = InvoiceListRecord();
  // Cuts the number to its last five digits for the column: 123456 shows as 23456.
  row.number = invoice.Get(InvoiceRecord::kNumber) % 100000;
  const std::string date = invoice.Text(InvoiceRecord::kDate);
  tools::CopyPadded(row.date, date);
  row.customer = invoice.Get(InvoiceRecord::kCustomer);
  row.cashBookEntry = invoice.Get(InvoiceRecord::kCashBookEntry);
  FillCustomerText(row, row.customer);
  InvoiceStatusText(invoice, row.statusText);
  row.vatRate = invoice.Get(InvoiceRecord::kVatRate);
  // Net 200 at a VAT rate of 19 gives 200 * 1.19 = 238.
  row.gross = platform::real48::Real48::FromDouble(invoice.Value(InvoiceRecord::kNet) *
                                                   (1 + invoice.Value(InvoiceRecord::kVatRate) / 100));
}

void ClearRow(InvoiceListRow& row) {
  row.number = 0;
  row.customer = 0;
  row.cashBookEntry = 0;
  row.vatRate = platform::real48::Real48{};
  row.gross = platform::real48::Real48{};
}

template <std::size_t N>
void BindChars(std::int16_t field, char (&chars)[N]) {
  mask::BindField(field, std::span<char>(chars, N));
}

// Takes kFieldsPerRow consecutive mask fields, so that constant must grow with a new field here.
// With first = 8 the row uses fields 8 (number) to 14 (gross).
void BindRow(InvoiceListRow& row, std::int16_t first) {
  mask::BindField(first, row.number);
  BindChars(static_cast<std::int16_t>(first + 1), row.date);
  BindChars(static_cast<std::int16_t>(first + 2), row.customerText);
  BindChars(static_cast<std::int16_t>(first + 3), row.statusText);
  mask::BindField(static_cast<std::int16_t>(first + 4), row.cashBookEntry);
  mask::BindField(static_cast<std::int16_t>(first + 5), row.vatRate);
  mask::BindField(static_cast<std::int16_t>(first + 6), row.gross);
}

}  // namespace

records::InvoiceRecord& InvoiceListRecord() {
  static InvoiceRecord record;
  return record;
}

listwindow::ProgramList<InvoiceListRow>& InvoiceRows() {
  static listwindow::ProgramList<InvoiceListRow> list(
      {.unit = records::AsFileUnit<records::InvoiceUnit>,
       .record = []() -> std::span<std::uint8_t> { return InvoiceListRecord().bytes; },
       .order = listwindow::kNewestFirst,
       .fill = FillRow,
       .clear = ClearRow,
       .beforeScroll = [] { records::CustomerUnit().SetKeyNumber(0); }});
  return list;
}

InvoiceList& InvoiceListWindow() { return InvoiceRows().Get(); }

// Compares both status characters, so a one-letter status counts with its trailing blank.
void InvoiceStatusText(const InvoiceRecord& invoice, char (&text)[4]) {
  const std::string status = invoice.Text(InvoiceRecord::kStatus);
  std::string shown = "    ";
  if (status == "B ") shown = "bez.";
  else if (status == "F " || status == "L " || status == "M1" || status == "M2" || status == "M3") shown = status;
  tools::CopyPadded(text, shown);
}

void BindInvoiceList() {
  InvoiceListWindow().BindList({.mask = kListMask, .fieldsPerRow = kFieldsPerRow, .bindRow = BindRow});
}

bool ScrollInvoiceList(int n) { return InvoiceListWindow().ScrollList(n); }

// Reads into InvoiceListRecord because FillRow takes its values from there. A row or position of
// 0, or a failed read, leaves the row as it is.
void RefillInvoiceListRow(int n, std::int32_t position) {
  if (n <= 0 || position == 0) return;
  if (records::InvoiceUnit().GetDirect(position, InvoiceListRecord())) InvoiceListWindow().FillListRow(n);
}

}  // namespace programs::invoicing
