// The printed article list: the article file in the list order and in the
// list layout, 58 counted lines a page, with a running stock value in the
// layouts that show it (3 and 4).
#pragma once

namespace programs::articles {

// Asks for the output (mask 7; Ctrl-F2 keeps the name as the default in
// QD.PRM 63) and prints; Esc answered "J" stops the list.
void PrintArticleList();

}  // namespace programs::articles
