/*
 * Fills and binds the on-screen cash-book list. The list window reads an entry into the program
 * state's record, FillRow turns that record into a row, and the bindRow function of the current
 * layout connects the row with the mask's fields. The layout and the net or gross choice are read
 * from the state whenever a row is filled, so a change of either needs the rows filled again.
 * Partners and cost types are looked up by number, which is why UseNumberKeys is the list's
 * beforeScroll step.
 */
#include "programs/cashbook/cashbook_list.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "programs/cashbook/cashbook_state.h"
#include "shared/mask/field_format.h"
#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/fields.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"
#include "shared/tools/text.h"

namespace programs::cashbook {

namespace real48 = platform::real48;
using records::CashBookRecord;
using records::CostTypeRecord;
using records::CustomerRecord;
using records::SupplierRecord;

namespace {

constexpr int kAmountTextWidth = 10;

// Only the name is trimmed; the town keeps its trailing blanks, so a name of 12 characters gives
// 12 + 3 + 40 = 55. The found flag is dropped, as the caller gets a text either way.
template <typename Record>
std::string NameAndTown(const lookup::LookupKind& kind, std::int32_t number) {
  Record partner;
  partner.Clear();
  partner.Set(Record::kNumber, number);
  tools::DiscardFlag(lookup::FindByNumber(kind, partner));
  std::string name1 = partner.Text(Record::kName1);
  tools::TrimText(name1);
  return name1 + " - " + partner.Text(Record::kTown);
}

// Layout 3: "name - town" of the entry's customer (income) or supplier.
void FillPartnerName(CashBookListRow& row, const CashBookRecord& entry) {
  tools::CopyPadded(row.name, PartnerNameAndTown(entry, entry.Area(CashBookRecord::kKind)[0] == 'E'));
}

// Layout 2: the cost type's name, "?" first when it is not on file.
void FillCostTypeName(CashBookListRow& row, const CashBookRecord& entry) {
  CostTypeRecord costType;
  costType.Clear();
  costType.SetText(CostTypeRecord::kNumber, entry.Text(CashBookRecord::kCostType));
  if (!lookup::FindByNumber(lookup::kCostTypeLookup, costType)) costType.Area(CostTypeRecord::kName)[0] = '?';
  tools::CopyPadded(row.costTypeName, costType.Area(CostTypeRecord::kName));
}

void FillRow(CashBookListRow& row) {
  const CashBookState& s = CashBook();
  const CashBookRecord& entry = s.record;
  row.number = entry.Get(CashBookRecord::kNumber);
  tools::CopyPadded(row.date, entry.Area(CashBookRecord::kDate));
  tools::CopyPadded(row.costType, entry.Area(CashBookRecord::kCostType));
  tools::CopyPadded(row.paymentKind, std::span(entry.bytes).subspan(CashBookRecord::kPaymentKind.offset, 2));
  const double rate = entry.Value(CashBookRecord::kVatRate);
  const double net = entry.Value(CashBookRecord::kAmount);
  // The stored amount is net: 200 at 19 percent gives a VAT of 38 and a gross amount of 238.
  const double vat = rate / 100 * net;
  row.vatRate = entry.Get(CashBookRecord::kVatRate);
  row.vatAmount = real48::Real48::FromDouble(vat);
  double shown = net;
  if (s.listAmountsNet) {
    row.amount = entry.Get(CashBookRecord::kAmount);
  } else {
    // The gross amount is worked out twice: vat + net is the number for layout 2, GrossFactor
    // times net the text for layouts 1 and 3.
    row.amount = real48::Real48::FromDouble(vat + net);
    shown = cashbookentry::GrossFactor(entry.Get(CashBookRecord::kVatRate)) * net;
  }
  // Both columns are blanked first, so that the one not used stays empty; a kind other than A or E
  // leaves both blank.
  std::fill(std::begin(row.incomeText), std::end(row.incomeText), ' ');
  std::fill(std::begin(row.expenseText), std::end(row.expenseText), ' ');
  const char kind = static_cast<char>(entry.Area(CashBookRecord::kKind)[0]);
  if (kind == 'A') AmountListText(real48::Real48::FromDouble(shown), row.expenseText);
  if (kind == 'E') AmountListText(real48::Real48::FromDouble(shown), row.incomeText);
  // These lookups run only for the layout that shows the result; otherwise the row's field is left
  // as it was.
  if (s.listLayout == 3) FillPartnerName(row, entry);
  if (s.listLayout == 2) FillCostTypeName(row, entry);
}

// Resets the numeric fields only; the texts and the position are not touched here.
void ClearRowNumbers(CashBookListRow& row) {
  row.number = 0;
  row.vatRate = real48::Real48{};
  row.vatAmount = real48::Real48{};
  row.amount = real48::Real48{};
}

void BindLayout1Row(CashBookListRow& row, std::int16_t first) {
  mask::BindFieldsFrom(first, row.number, row.date, row.paymentKind, row.incomeText, row.expenseText);
}

void BindLayout2Row(CashBookListRow& row, std::int16_t first) {
  mask::BindFieldsFrom(first, row.number, row.date, row.costType, row.costTypeName, row.vatRate, row.vatAmount,
                       row.amount);
}

void BindLayout3Row(CashBookListRow& row, std::int16_t first) {
  mask::BindFieldsFrom(first, row.number, row.date, row.name, row.incomeText, row.expenseText);
}

void BindHeading(HeadingText& heading) { mask::BindField(1, std::span<char>(heading)); }

// fieldsPerRow has to equal the number of fields bindRow binds, 7 for layout 2 and 5 for the
// others.
struct LayoutPlan {
  std::int16_t mask;
  std::int16_t fieldsPerRow;
  void (*bindRow)(CashBookListRow&, std::int16_t);
  bool rightHeading;
};
// Indexed by layout - 1, so the order of these entries is fixed.
constexpr LayoutPlan kLayouts[] = {
    {1, 5, BindLayout1Row, false},
    {12, 7, BindLayout2Row, true},
    {16, 5, BindLayout3Row, false},
};

}  // namespace

listwindow::ProgramList<CashBookListRow>& CashBookRows() {
  // The record callback hands out the state's record, which is the buffer FillRow reads from, so
  // the two must stay the same.
  static listwindow::ProgramList<CashBookListRow> list(
      {.unit = records::AsFileUnit<records::CashBookUnit>,
       .record = []() -> std::span<std::uint8_t> { return CashBook().record.bytes; },
       .order = listwindow::kNewestFirst,
       .fill = FillRow,
       .clear = ClearRowNumbers,
       .beforeScroll = UseNumberKeys});
  return list;
}

CashBookList& CashBookListWindow() { return CashBookRows().Get(); }

void UseNumberKeys() {
  records::CostTypeUnit().SetKeyNumber(0);
  records::CustomerUnit().SetKeyNumber(0);
  records::SupplierUnit().SetKeyNumber(0);
}

std::string PartnerNameAndTown(const CashBookRecord& entry, bool customer) {
  const std::int32_t number = entry.Get(CashBookRecord::kPartner);
  if (customer) return NameAndTown<CustomerRecord>(lookup::kCustomerLookup, number);
  return NameAndTown<SupplierRecord>(lookup::kSupplierLookup, number);
}

void AmountListText(const real48::Real48& amount, char (&text)[10]) {
  std::string shown = mask::internal::RealNumberText(amount, 60, 2);
  shown.erase(0, shown.find_first_not_of(' '));
  // 1234.5 becomes 1234.50 with three blanks before it; 12345678.90 has 11 characters and is cut
  // to 12345678.9. The text gets no terminating zero.
  if (shown.size() < kAmountTextWidth) shown.insert(0, kAmountTextWidth - shown.size(), ' ');
  std::copy_n(shown.begin(), kAmountTextWidth, text);
}

void FillCashBookListRow(int n) { CashBookListWindow().FillListRow(n); }
bool ScrollCashBookList(int n) { return CashBookListWindow().ScrollList(n); }
std::int16_t CashBookListFieldCount() { return CashBookListWindow().ListFieldCount(); }

void BindCashBookListLayout(std::int16_t layout) {
  // Settles the layout before it is stored, as it also serves as the index into kLayouts.
  if (layout != 2 && layout != 3) layout = 1;
  CashBookState& s = CashBook();
  s.listLayout = layout;
  const LayoutPlan& plan = kLayouts[layout - 1];
  HeadingText& heading = plan.rightHeading ? s.amountHeadingRight : s.amountHeading;
  // The heading is captured by reference; it belongs to the static program state and so outlives
  // the callback.
  CashBookListWindow().BindList({.mask = plan.mask,
                                 .fieldsPerRow = plan.fieldsPerRow,
                                 .heading = true,
                                 .bindHeading = [&heading] { BindHeading(heading); },
                                 .bindRow = plan.bindRow});
}

void BindCashBookListLayout1() { BindCashBookListLayout(1); }
void BindCashBookListLayout2() { BindCashBookListLayout(2); }
void BindCashBookListLayout3() { BindCashBookListLayout(3); }

}  // namespace programs::cashbook
