// The article entry screen (mask 3): one article, new, copied or existing,
// with its supplier looked up by number, the defaults of a new article,
// the order data taken from the article data while it is new, the
// hardcopy, the delete, and the stock receipt (mask 19).
#pragma once

#include <cstdint>

namespace programs::articles {

// position: the article's record position, 0 for a new article or a copy
// (Articles().copyArticle, the record buffer then holding the copied
// article). On return the position of an article stored new, 0 after a
// delete or when the article can no longer be read, else unchanged. row:
// the list row refilled after a save (1-15), 0 for none.
void EditArticle(std::int32_t& position, std::int16_t row);

}  // namespace programs::articles
