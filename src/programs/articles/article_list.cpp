#include "programs/articles/article_list.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

#include "programs/articles/article_state.h"
#include "shared/mask/fields.h"
#include "shared/records/article_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/text.h"

namespace programs::articles {

namespace real48 = platform::real48;
using records::ArticleRecord;
using records::SupplierRecord;

namespace {

constexpr std::int16_t kGetEqual = 5;
constexpr std::int16_t kFieldsPerRow = 5;

template <std::size_t N>
void CopyText(char (&target)[N], std::string_view source) {
  std::fill(std::begin(target), std::end(target), ' ');
  std::copy_n(source.begin(), std::min(N, source.size()), target);
}

template <std::size_t N>
void CopyArea(char (&target)[N], std::span<const std::uint8_t> source) {
  CopyText(target, std::string_view(reinterpret_cast<const char*>(source.data()), source.size()));
}

void FillRow(ArticleListRow& row) {
  const ArticleRecord& a = Articles().record;
  CopyArea(row.number, a.Area(ArticleRecord::kNumber));
  CopyArea(row.description, a.Area(ArticleRecord::kDescription));
  CopyArea(row.orderNumber, a.Area(ArticleRecord::kOrderNumber));
  CopyArea(row.orderDescription, a.Area(ArticleRecord::kOrderDescription));
  CopyArea(row.unit, a.Area(ArticleRecord::kUnit));
  row.purchasePrice = a.Get(ArticleRecord::kPurchasePrice);
  row.salesPrice = a.Get(ArticleRecord::kSalesPrice);
  row.stock = a.Get(ArticleRecord::kStock);
  row.stockValue = real48::Real48::FromDouble(row.stock.ToDouble() * row.purchasePrice.ToDouble());
  row.supplier = a.Get(ArticleRecord::kSupplier);
  CopyText(row.supplierText, "");
  if (row.supplier == 0) return;
  bool found = false;
  const std::string text = SupplierNameAndTown(row.supplier, found);
  CopyText(row.supplierText, found ? text : "?");
}

void ClearRowNumbers(ArticleListRow& row) {
  row.purchasePrice = real48::Real48{};
  row.salesPrice = real48::Real48{};
  row.supplier = 0;
  row.stock = real48::Real48{};
  row.stockValue = real48::Real48{};
}

// Filling a row reads the supplier by number.
void SupplierNumberKey() { records::SetSupplierKeyNumber(0); }

std::unique_ptr<ArticleList>& ListInstance() {
  static std::unique_ptr<ArticleList> list;
  return list;
}

template <std::size_t N>
void BindChars(std::int16_t field, char (&chars)[N]) {
  mask::BindField(field, std::span<char>(chars, N));
}

void BindLayout1Row(ArticleListRow& row, std::int16_t first) {
  BindChars(first, row.number);
  BindChars(first + 1, row.description);
  mask::BindField(first + 2, row.stock);
  BindChars(first + 3, row.unit);
  mask::BindField(first + 4, row.salesPrice);
}

void BindLayout2Row(ArticleListRow& row, std::int16_t first) {
  BindChars(first, row.orderNumber);
  BindChars(first + 1, row.supplierText);
  mask::BindField(first + 2, row.stock);
  BindChars(first + 3, row.unit);
  mask::BindField(first + 4, row.purchasePrice);
}

void BindLayout3Row(ArticleListRow& row, std::int16_t first) {
  BindChars(first, row.number);
  BindChars(first + 1, row.description);
  mask::BindField(first + 2, row.stock);
  mask::BindField(first + 3, row.purchasePrice);
  mask::BindField(first + 4, row.stockValue);
}

void BindLayout4Row(ArticleListRow& row, std::int16_t first) {
  BindChars(first, row.orderNumber);
  BindChars(first + 1, row.orderDescription);
  mask::BindField(first + 2, row.stock);
  mask::BindField(first + 3, row.purchasePrice);
  mask::BindField(first + 4, row.stockValue);
}

struct LayoutPlan {
  std::int16_t mask;
  void (*bindRow)(ArticleListRow&, std::int16_t);
};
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
  found = number != 0 && records::GetSupplierRecord(kGetEqual, supplier);
  if (!found) supplier.Clear();
  std::string name = supplier.Text(SupplierRecord::kName1);
  tools::TrimText(name);
  return name + " - " + supplier.Text(SupplierRecord::kTown);
}

ArticleList& ArticleListWindow() {
  std::unique_ptr<ArticleList>& list = ListInstance();
  if (!list)
    list = std::make_unique<ArticleList>(records::ArticleUnit(), std::span(Articles().record.bytes),
                                         listwindow::kAscending, FillRow, ClearRowNumbers, SupplierNumberKey);
  return *list;
}

void ResetArticleList() { ListInstance().reset(); }

void FillArticleListRow(int n) { ArticleListWindow().FillListRow(n); }
void ClearArticleList() { ArticleListWindow().ClearList(); }
bool ScrollArticleList(int n) { return ArticleListWindow().ScrollList(n); }
std::int16_t ArticleListFieldCount() { return ArticleListWindow().ListFieldCount(); }

void BindArticleListLayout(std::int16_t layout) {
  if (layout < 1 || layout > kLayoutCount) layout = 1;
  Articles().listLayout = layout;
  const LayoutPlan& plan = kLayouts[layout - 1];
  ArticleListWindow().BindList({.mask = plan.mask, .fieldsPerRow = kFieldsPerRow, .bindRow = plan.bindRow});
}

}  // namespace programs::articles
