// The stock value (mask 18): the stock of every article at purchase and at
// sales prices, added up on screen article by article.
#pragma once

namespace programs::articles {

// Walks the articles in the list order; Esc answered "J" stops at once, a
// failed read ends with the status box. Otherwise waits for a key at the
// end.
void ShowStockValue();

}  // namespace programs::articles
