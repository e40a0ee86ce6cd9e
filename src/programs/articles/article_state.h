// What the whole article program shares while it runs: the list's layout
// and order, the output name of the printed list, the copy flag of the
// entry screen, the list's record buffer (the article read last, which a
// copy starts from), the supplier buffer the rows and the search read, and
// the search record kept from one search to the next.
#pragma once

#include <cstdint>
#include <string>

#include "shared/records/article_record.h"
#include "shared/records/shared_records.h"

namespace programs::articles {

struct ArticleState {
  std::int16_t listLayout = 1;  // 1..4
  std::int16_t sortKey = 0;     // key of QDAR.000: 0 number, 1 description, 2 supplier
  std::string listOutputName = "LPT1";
  bool copyArticle = false;     // the next new article copies `record`
  records::ArticleRecord record;
  records::SupplierRecord supplier;
  records::ArticleRecord search;
};

// The program's state; ResetArticleState puts it back to the start values
// (layout 1, number order, empty buffers).
ArticleState& Articles();
void ResetArticleState();

}  // namespace programs::articles
