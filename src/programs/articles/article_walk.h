// The walk over the article file that the stock value and the printed
// list share: in the list order, into a record of the caller's own, ended
// by any failed read.
#pragma once

#include <cstdint>

#include "shared/records/article_record.h"
#include "shared/records/record_operations.h"

namespace programs::articles {

// One read of the walk. False on any failure; a failure other than the end
// of the file is shown in the status box, so that a cut-short walk is
// never taken as complete.
bool ReadArticle(std::int16_t op, records::ArticleRecord& rec);

// True when the walk's last read succeeded or found the end of the file.
bool ArticleWalkComplete();

}  // namespace programs::articles
