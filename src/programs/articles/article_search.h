// The search dialog of the article list (mask 20) and the choice of the
// list order (mask 10).
#pragma once

namespace programs::articles {

// Searches by number, description or supplier, each in its key order; the
// key of the field searched becomes the list order. True when the list is
// to be filled from the file's current record (the article found, or the
// first one with a beep when none is greater or equal).
bool ShowArticleSearch();

// True when an order was chosen, which is then the key of the article file.
bool ChooseArticleSortOrder();

}  // namespace programs::articles
