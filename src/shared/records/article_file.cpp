// The one unit of the articles (QDAR.000).
#include "shared/records/article_file.h"

#include "shared/records/record_operations.h"

namespace records {

Unit<ArticleRecord>& ArticleUnit() { return TheUnit<ArticleRecord, kArticleFile>(); }

bool ChangeArticleStock(std::string_view number, double quantity, ArticleRecord& rec) {
  const std::int16_t keyNumber = ArticleUnit().KeyNumber();
  ArticleUnit().SetKeyNumber(kArticleNumberKey);
  rec.Clear();
  rec.SetText(ArticleRecord::kNumber, number);
  bool changed = ArticleUnit().GetRecord(kGetEqual, rec);
  if (changed) {
    ArticleRecord updated = rec;
    updated.SetValue(ArticleRecord::kStock, rec.Value(ArticleRecord::kStock) + quantity);
    changed = ArticleUnit().UpdateRecord(updated);
    if (changed) rec = updated;
  } else if (ArticleUnit().LastStatus() == kStatusKeyNotFound) {
    rec.Clear();
  } else {
    ArticleUnit().ShowLastStatus();  // a damaged record, say: not taken for one that is not on file
    rec.Clear();
    rec.SetText(ArticleRecord::kNumber, number);
  }
  ArticleUnit().SetKeyNumber(keyNumber);
  return changed;
}

}  // namespace records
