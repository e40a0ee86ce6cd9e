/*
 * Supplies the article list with its rows and its four column layouts. The list window reads an
 * article into the shared record buffer, FillRow copies it into a row, and the bind function of
 * the current layout ties that row's members to mask fields. A row carries the values for all
 * layouts, so changing the layout changes the mask and the bindings but not how a row is filled.
 */
#include "programs/articles/article_list.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "programs/articles/article_state.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/fields.h"
#include "shared/records/article_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/text.h"

namespace programs::articles {

namespace real48 = platform::real48;
using records::ArticleRecord;
using records::SupplierRecord;

namespace {

// Must match the bind functions below, which each use the fields from first to first + 4.
constexpr std::int16_t kFieldsPerRow = 5;

// Works on the article that is in the shared record buffer at the time, so that must have been
// read before.
void FillRow(ArticleListRow& row) {
  const ArticleRecord& a = Articles().record;
  tools::CopyPadded(row.number, a.Area(ArticleRecord::kNumber));
  tools::CopyPadded(row.description, a.Area(ArticleRecord::kDescription));
  tools::CopyPadded(row.orderNumber, a.Area(ArticleRecord::kOrderNumber));
  tools::CopyPadded(row.orderDescription, a.Area(ArticleRecord::kOrderDescription));
  tools::CopyPadded(row.unit, a.Area(ArticleRecord::kUnit));
  row.purchasePrice = a.Get(ArticleRecord::kPurchasePrice);
  row.salesPrice = a.Get(ArticleRecord::kSalesPrice);
  row.stock = a.Get(ArticleRecord::kStock);
  // The stock value is not taken from the record but worked out at the purchase price: a stock of
  // 12 at 2.50 gives 30.
  row.stockValue = real48::Real48::FromDouble(row.stock.ToDouble() * row.purchasePrice.ToDouble());
  row.supplier = a.Get(ArticleRecord::kSupplier);
  // The text is blanked first because rows are reused. Supplier 0 leaves it blank, while a number
  // that is not on file shows "?".
  tools::CopyPadded(row.supplierText, "");
  if (row.supplier == 0) return;
  bool found = false;
  const std::string text = SupplierNameAndTown(row.supplier, found);
  tools::CopyPadded(row.supplierText, found ? text : "?");
}

// Resets the numbers only; the row's text members are not touched here.
void ClearRowNumbers(ArticleListRow& row) {
  row.purchasePrice = real48::Real48{};
  row.salesPrice = real48::Real48{};
  row.supplier = 0;
  row.stock = real48::Real48{};
  row.stockValue = real48::Real48{};
}

// Filling a row reads the supplier by number.
void SupplierNumberKey() { records::SupplierUnit().SetKeyNumber(0); }

// Layouts 1 and 2: a number, a text, the stock, the unit and a price.
void BindUnitRow(ArticleListRow& row, std::int16_t first, std::span<char> number, std::span<char> text,
                 real48::Real48& price) {
  // The fields are bound to the row's own members, so the row has to outlive the binding.
  mask::BindField(first, number);
  mask::BindField(first + 1, text);
  mask::BindField(first + 2, row.stock);
  mask::BindField(first + 3, row.unit);
  mask::BindField(first + 4, price);
}

// Layouts 3 and 4: a number, a text, the stock, the purchase price and the stock value.
void BindValueRow(ArticleListRow& row, std::int16_t first, std::span<char> number, std::span<char> text) {
  mask::BindField(first, number);
  mask::BindField(first + 1, text);
  mask::BindField(first + 2, row.stock);
  mask::BindField(first + 3, row.purchasePrice);
  mask::BindField(first + 4, row.stockValue);
}

void BindLayout1Row(ArticleListRow& row, std::int16_t first) {
  BindUnitRow(row, first, row.number, row.description, row.salesPrice);
}
void BindLayout2Row(ArticleListRow& row, std::int16_t first) {
  // The text column is the supplier's name and town, which FillRow has looked up, and the price is
  // the purchase price.
  BindUnitRow(row, first, row.orderNumber, row.supplierText, row.purchasePrice);
}
void BindLayout3Row(ArticleListRow& row, std::int16_t first) {
  BindValueRow(row, first, row.number, row.description);
}
void BindLayout4Row(ArticleListRow& row, std::int16_t first) {
  BindValueRow(row, first, row.orderNumber, row.orderDescription);
}

// A mask and the function that binds its rows belong together: the function's field order has to
// fit the mask's columns.
struct LayoutPlan {
  std::int16_t mask;
  void (*bindRow)(ArticleListRow&, std::int16_t);
};
// Indexed by layout number less one. If kLayoutCount grows without a new entry here, the added
// element has a null bindRow.
constexpr LayoutPlan kLayouts[kLayoutCount] = {
    {1, BindLayout1Row},
    {12, BindLayout2Row},
    {15, BindLayout3Row},
    {16, BindLayout4Row},
};

}  // namespace

std::string SupplierNameAndTown(std::int32_t number, bool& found) {
  SupplierRecord supplier;
  supplier.Clear();
  supplier.Set(SupplierRecord::kNumber, number);
  found = number != 0 && lookup::FindByNumber(lookup::kSupplierLookup, supplier);
  // A failed lookup must not leave data in the record. The result is then no usable name, so
  // callers have to look at found.
  if (!found) supplier.Clear();
  std::string name = supplier.Text(SupplierRecord::kName1);
  tools::TrimText(name);
  return name + " - " + supplier.Text(SupplierRecord::kTown);
}

// The list is built on the first call and lives until the program ends. Its record function must
// name the same buffer that FillRow reads, or rows would show a different article from the one
// just read.
listwindow::ProgramList<ArticleListRow>& ArticleRows() {
  static listwindow::ProgramList<ArticleListRow> list(
      {.unit = records::AsFileUnit<records::ArticleUnit>,
       .record = []() -> std::span<std::uint8_t> { return Articles().record.bytes; },
       .fill = FillRow,
       .clear = ClearRowNumbers,
       .beforeScroll = SupplierNumberKey});
  return list;
}

ArticleList& ArticleListWindow() { return ArticleRows().Get(); }

void FillArticleListRow(int n) { ArticleListWindow().FillListRow(n); }
bool ScrollArticleList(int n) { return ArticleListWindow().ScrollList(n); }
std::int16_t ArticleListFieldCount() { return ArticleListWindow().ListFieldCount(); }

void BindArticleListLayout(std::int16_t layout) {
  // A number outside the range, such as 0, becomes layout 1 before it is stored, so the shared
  // state receives a valid layout and the index below stays within the table. Layout 3 picks
  // kLayouts[2], which is mask 15.
  if (layout < 1 || layout > kLayoutCount) layout = 1;
  Articles().listLayout = layout;
  const LayoutPlan& plan = kLayouts[layout - 1];
  ArticleListWindow().BindList({.mask = plan.mask, .fieldsPerRow = kFieldsPerRow, .bindRow = plan.bindRow});
}

}  // namespace programs::articles
