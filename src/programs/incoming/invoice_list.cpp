/*
 * Builds the rows of the invoice list and binds them to the mask in one of two layouts. The list
 * window reads a record into the shared invoice buffer, FillRow turns that buffer into the row's
 * texts and numbers, and the layout's bind function ties them to fields. A row holds the values of
 * both layouts, so changing the layout needs other bindings but no other contents.
 */
#include "programs/incoming/invoice_list.h"

#include <algorithm>
#include <span>
#include <string>

#include "programs/incoming/incoming_state.h"
#include "shared/mask/fields.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/text.h"
#include "shared/records/record_operations.h"

namespace programs::incoming {

namespace real48 = platform::real48;
using records::IncomingInvoiceRecord;
using records::SupplierRecord;

namespace {

// Both bind functions use the fields first to first + 5; this number must change together with
// them.
constexpr std::int16_t kFieldsPerRow = 6;

void FillRow(IncomingInvoiceListRow& row) {
  // The source is the shared invoice buffer, so it must hold this row's record when the row is
  // filled.
  const IncomingState& s = Incoming();
  const IncomingInvoiceRecord& invoice = s.invoice;
  tools::CopyPadded(row.number, invoice.Area(IncomingInvoiceRecord::kNumber));
  tools::CopyPadded(row.date, invoice.Area(IncomingInvoiceRecord::kDate));
  tools::CopyPadded(row.text, invoice.Area(IncomingInvoiceRecord::kText));
  row.vatRate = invoice.Get(IncomingInvoiceRecord::kVatRate);
  // The file holds the net amount; the gross one is worked out from it and the record's own VAT
  // rate at each fill.
  row.amount = s.listNet ? invoice.Get(IncomingInvoiceRecord::kAmount) : real48::Real48::FromDouble(GrossOf(invoice));
  // CP437 FBh is the check mark.
  tools::CopyPadded(row.paidMark, invoice.IsPaid() ? "  \xFB " : "");
  row.supplier = invoice.Get(IncomingInvoiceRecord::kSupplier);
  std::string supplierText;
  // The result is not needed: for a supplier that is not on file the text is empty and the column
  // stays blank.
  SupplierNameAndTown(row.supplier, " -  ", false, supplierText);
  tools::CopyPadded(row.supplierText, supplierText);
}

void ClearRowNumbers(IncomingInvoiceListRow& row) {
  row.vatRate = real48::Real48{};
  row.amount = real48::Real48{};
  row.supplier = 0;
}

// Filling a row reads suppliers by number.
void NumberKeyForRows() { records::SupplierUnit().SetKeyNumber(0); }

// N comes from the array's type, so the span covers the whole array. A plain char pointer would
// not compile here.
template <std::size_t N>
void BindChars(std::int16_t field, char (&chars)[N]) {
  mask::BindField(field, std::span<char>(chars, N));
}

void BindLayout1Row(IncomingInvoiceListRow& row, std::int16_t first) {
  BindChars(first, row.number);
  BindChars(first + 1, row.date);
  mask::BindField(first + 2, row.supplier);
  BindChars(first + 3, row.supplierText);
  mask::BindField(first + 4, row.vatRate);
  mask::BindField(first + 5, row.amount);
}

// Text and paid mark take the places that supplier number and supplier text have in layout 1; VAT
// rate and amount stay at first + 4 and first + 5.
void BindLayout2Row(IncomingInvoiceListRow& row, std::int16_t first) {
  BindChars(first, row.number);
  BindChars(first + 1, row.date);
  BindChars(first + 2, row.text);
  BindChars(first + 3, row.paidMark);
  mask::BindField(first + 4, row.vatRate);
  mask::BindField(first + 5, row.amount);
}

// Keeps a layout's mask number and its bind function together, since the fields bound must be
// those of that mask.
struct LayoutPlan {
  std::int16_t mask;
  void (*bindRow)(IncomingInvoiceListRow&, std::int16_t);
};
constexpr LayoutPlan kLayouts[] = {{1, BindLayout1Row}, {16, BindLayout2Row}};

}  // namespace

// The record callback hands out the bytes of Incoming().invoice, the same buffer the entry screen
// edits. Reading rows therefore overwrites whatever invoice was in it.
listwindow::ProgramList<IncomingInvoiceListRow>& IncomingInvoiceRows() {
  static listwindow::ProgramList<IncomingInvoiceListRow> list(
      {.unit = records::AsFileUnit<records::IncomingInvoiceUnit>,
       .record = []() -> std::span<std::uint8_t> { return Incoming().invoice.bytes; },
       .order = listwindow::kNewestFirst,
       .fill = FillRow,
       .clear = ClearRowNumbers,
       .beforeScroll = NumberKeyForRows});
  return list;
}

IncomingInvoiceList& IncomingInvoiceListWindow() { return IncomingInvoiceRows().Get(); }

void FillIncomingInvoiceListRow(int n) { IncomingInvoiceListWindow().FillListRow(n); }
bool ScrollIncomingInvoiceList(int n) { return IncomingInvoiceListWindow().ScrollList(n); }
std::int16_t IncomingInvoiceListFieldCount() { return IncomingInvoiceListWindow().ListFieldCount(); }

void BindIncomingInvoiceListLayout(std::int16_t layout) {
  // Any value but 2 becomes 1, for instance a 7 from the parameter file, so the index below stays
  // 0 or 1. The corrected value is what goes into the state.
  if (layout != 2) layout = 1;
  Incoming().listLayout = layout;
  const LayoutPlan& plan = kLayouts[layout - 1];
  IncomingInvoiceListWindow().BindList(
      {.mask = plan.mask,
       .fieldsPerRow = kFieldsPerRow,
       .heading = true,
       .bindHeading = [] { mask::BindField(1, std::span<char>(Incoming().listHeading)); },
       .bindRow = plan.bindRow});
}

bool SupplierNameAndTown(std::int32_t number, std::string_view separator, bool trimTown, std::string& text) {
  // A local record is used, so the supplier buffer of the entry screen stays untouched.
  SupplierRecord supplier;
  supplier.Clear();
  supplier.Set(SupplierRecord::kNumber, number);
  // Cleared before the read, so a caller that ignores the result gets an empty text and not an old
  // one.
  text.clear();
  if (!records::SupplierUnit().GetRecord(records::kGetEqual, supplier)) return false;
  std::string name = supplier.Text(SupplierRecord::kName1);
  std::string town = supplier.Text(SupplierRecord::kTown);
  // The name loses its padding so that the separator follows it directly: "Meier" and "Bonn" with
  // " -  " give "Meier -  Bonn". The town's padding stays unless trimTown is set.
  tools::TrimText(name);
  if (trimTown) tools::TrimText(town);
  text = name + std::string(separator) + town;
  return true;
}

}  // namespace programs::incoming
