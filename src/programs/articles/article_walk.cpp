/*
 * Ties the shared walk reads to the article file; they follow its current key, and completeness is
 * judged by the last read.
 */
#include "programs/articles/article_walk.h"

#include "shared/records/article_file.h"
#include "shared/reports/walk_reads.h"

namespace programs::articles {

bool ReadArticle(std::int16_t op, records::ArticleRecord& rec) {
  return reports::ReadInWalk(records::ArticleUnit(), op, rec.bytes);
}

bool ArticleWalkComplete() { return reports::WalkComplete(records::ArticleUnit()); }

}  // namespace programs::articles
