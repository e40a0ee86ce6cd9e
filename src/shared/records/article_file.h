// The unit of the articles (QDAR.000), typed for ArticleRecord (typed_unit.h),
// kept by the article program and read by invoicing, which changes the
// stock through ChangeArticleStock.
#pragma once

#include <string_view>

#include "shared/records/article_record.h"
#include "shared/records/typed_unit.h"

namespace records {

Unit<ArticleRecord>& ArticleUnit();

// Keys of QDAR.000.
inline constexpr std::int16_t kArticleNumberKey = 0;
inline constexpr std::int16_t kArticleDescriptionKey = 1;
inline constexpr std::int16_t kArticleSupplierKey = 2;

// The stock of the article with that number (on key 0, the key number put
// back afterwards) raised by quantity (lowered for a negative one) and
// stored; rec holds the article as stored. False when the article is not
// on file (rec then cleared), or it cannot be read or the update fails
// (status box, nothing changed, rec keeps the number).
bool ChangeArticleStock(std::string_view number, double quantity, ArticleRecord& rec);

}  // namespace records
