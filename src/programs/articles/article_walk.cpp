#include "programs/articles/article_walk.h"

#include "shared/records/article_file.h"
#include "shared/reports/walk_reads.h"

namespace programs::articles {

bool ReadArticle(std::int16_t op, records::ArticleRecord& rec) {
  return reports::ReadInWalk(records::ArticleUnit(), op, rec.bytes);
}

bool ArticleWalkComplete() {
  const records::RecordStatus status = records::LastArticleStatus();
  return status == records::kStatusOk || status == records::kStatusEndOfFile ||
         status == records::kStatusKeyNotFound;
}

}  // namespace programs::articles
