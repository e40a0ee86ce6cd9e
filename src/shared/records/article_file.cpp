// The one unit of the articles (QDAR.000).
#include "shared/records/article_file.h"

#include "shared/records/record_operations.h"

namespace records {

RECORDS_UNIT_INSTANCE(Article, kArticleFile)

bool ChangeArticleStock(std::string_view number, double quantity, ArticleRecord& rec) {
  const std::int16_t keyNumber = GetArticleKeyNumber();
  SetArticleKeyNumber(kArticleNumberKey);
  rec.Clear();
  rec.SetText(ArticleRecord::kNumber, number);
  bool changed = GetArticleRecord(kGetEqual, rec);
  if (changed) {
    ArticleRecord updated = rec;
    updated.SetValue(ArticleRecord::kStock, rec.Value(ArticleRecord::kStock) + quantity);
    changed = UpdateArticleRecord(updated);
    if (changed) rec = updated;
  } else if (LastArticleStatus() == kStatusKeyNotFound) {
    rec.Clear();
  } else {
    ShowArticleStatus();  // a damaged record, say: not taken for one that is not on file
    rec.Clear();
    rec.SetText(ArticleRecord::kNumber, number);
  }
  SetArticleKeyNumber(keyNumber);
  return changed;
}

}  // namespace records
