#include "programs/articles/article_walk.h"

#include "platform/recordengine/recordengine.h"
#include "shared/records/article_file.h"

namespace programs::articles {

bool ReadArticle(std::int16_t op, records::ArticleRecord& rec) {
  if (records::GetArticleRecord(op, rec)) return true;
  if (!ArticleWalkComplete()) records::ShowArticleStatus();
  return false;
}

bool ArticleWalkComplete() {
  const records::RecordStatus status = records::LastArticleStatus();
  return status == records::kStatusOk || status == records::kStatusEndOfFile ||
         status == platform::recordengine::kStatusKeyNotFound;
}

}  // namespace programs::articles
