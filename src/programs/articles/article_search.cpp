/*
 * Runs the search dialog of the article list and turns the field the cursor stands in into both
 * the search key and the new list order. The dialog edits the shared search record directly, while
 * the supplier number is a local copy that FindArticle writes into that record. A successful
 * search leaves the article file on the found record, from which the caller fills the list.
 * Choosing an order without searching goes through the shared order dialog.
 */
#include "programs/articles/article_search.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "programs/articles/article_state.h"
#include "shared/listwindow/sort_order.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/records/article_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"

namespace programs::articles {

namespace key = mask::key;
using records::ArticleRecord;
using records::SupplierRecord;

namespace {

constexpr std::int16_t kSearchMask = 20;
constexpr std::int16_t kPickMask = 25;


// Fields of mask 20: a marker before each search field, one per key.
constexpr std::int16_t kNumberField = 2;
constexpr std::int16_t kDescriptionField = 4;
constexpr std::int16_t kSupplierField = 6;
constexpr std::int16_t kSupplierNameField = 7;

// Orders 0, 1 and 2 belong to fields 2, 4 and 6, and OrderOf is the inverse: field 6 gives 6 / 2 -
// 1 = 2.
std::int16_t SearchField(std::int16_t order) { return static_cast<std::int16_t>(2 * order + 2); }
std::int16_t OrderOf(std::int16_t field) { return static_cast<std::int16_t>(field / 2 - 1); }

// The supplier before or after the shown number; a beep when there is none.
void StepSupplier(bool backward, std::int32_t& number) {
  SupplierRecord& supplier = Articles().supplier;
  // The step starts from the number on the screen, which may have been typed since the last read.
  // The number changes only when a record was found.
  supplier.Set(SupplierRecord::kNumber, number);
  if (lookup::StepRecord(lookup::kSupplierLookup, supplier, backward))
    number = supplier.Get(SupplierRecord::kNumber);
  else
    mask::Beep(0);
}

// The first article at or after the search record in the order of field;
// the first article of that order with a beep when there is none. False
// only when the file holds no article at all.
bool FindArticle(std::int16_t field, std::int32_t supplierNumber) {
  ArticleState& s = Articles();
  const std::int16_t order = OrderOf(field);
  if (order == records::kArticleSupplierKey) {
    s.supplier.Set(SupplierRecord::kNumber, supplierNumber);
    // Refreshes the supplier shown at the next search. The result does not matter, since articles
    // are searched by the number alone.
    tools::DiscardFlag(lookup::FindByNumber(lookup::kSupplierLookup, s.supplier));
  }
  // The order changes before the read, so it stays changed even when the search falls back to the
  // first article.
  s.sortKey = order;
  records::ArticleUnit().SetKeyNumber(order);
  s.search.Set(ArticleRecord::kSupplier, supplierNumber);
  // With articles 100 and 250 on file, a search for 200 lands on 250; a search for 900 finds
  // nothing, beeps and lands on 100.
  if (records::ArticleUnit().GetRecord(records::kGetGreaterOrEqual, s.search)) return true;
  mask::Beep(0);
  return records::ArticleUnit().GetRecord(records::kGetFirst, s.search);
}

}  // namespace

bool ShowArticleSearch() {
  ArticleState& s = Articles();
  std::array<char, 1> marker = {'\xAF'};
  std::int32_t supplierNumber = s.supplier.Get(SupplierRecord::kNumber);
  mask::ShowMask(kSearchMask);
  mask::BindField(kNumberField, s.search.Area(ArticleRecord::kNumber));
  mask::BindField(kDescriptionField, s.search.Area(ArticleRecord::kDescription));
  mask::BindField(kSupplierField, supplierNumber);
  mask::BindField(kSupplierNameField, s.supplier.Area(SupplierRecord::kName1));
  lookup::HoldFullNumberField(kSupplierField);
  const std::int16_t order = records::ArticleUnit().CheckedKeyNumber(s.sortKey);
  std::int16_t field = SearchField(order);
  // The marker goes one field before the search field of the current order, such as field 3 for
  // order 1. It stays there while the cursor moves.
  mask::BindField(static_cast<std::int16_t>(field - 1), std::span<char>(marker));
  records::SupplierUnit().SetKeyNumber(0);
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode k = mask::EditFields(field);
    // Typed values must reach the bound variables before the key is handled, as stepping and
    // searching use them. After Esc the typed number and description therefore remain in the
    // search record.
    mask::ReadFields(0);
    switch (k) {
      case key::kPgUp:
        if (field == kSupplierField) StepSupplier(true, supplierNumber);
        break;
      case key::kPgDn:
        if (field == kSupplierField) StepSupplier(false, supplierNumber);
        break;
      case key::kF7:
        if (field == kSupplierField && lookup::PickRecord(lookup::kSupplierLookup, kPickMask, 0, s.supplier))
          supplierNumber = s.supplier.Get(SupplierRecord::kNumber);
        break;
      case key::kUp:
        // Steps of two skip the marker fields and keep the cursor on 2, 4 or 6.
        if (field > kNumberField) field = static_cast<std::int16_t>(field - 2);
        break;
      case key::kDown:
        if (field < kSupplierField) field = static_cast<std::int16_t>(field + 2);
        break;
      case key::kEnter:
      case key::kF10:
        return FindArticle(field, supplierNumber);
      case key::kEsc:
        return false;
      default:
        break;
    }
  }
}

bool ChooseArticleSortOrder() {
  // The place of a name is its key number, so the names must stay in the order of the file's keys.
  static constexpr std::string_view kNames[] = {"    Nummer    ", "  Bezeichnung ", "   Lieferant  "};
  return listwindow::ChooseSortOrder(kNames, records::ArticleUnit(), Articles().sortKey);
}

}  // namespace programs::articles
