/*
 * Holds the one state object of the article program, made on first use. A reset assigns new
 * contents to the same object, so references to it remain valid.
 */
#include "programs/articles/article_state.h"

namespace programs::articles {

namespace {

ArticleState Fresh() {
  ArticleState s;
  s.record.Clear();
  s.supplier.Clear();
  s.search.Clear();
  return s;
}

}  // namespace

ArticleState& Articles() {
  static ArticleState state = Fresh();
  return state;
}

void ResetArticleState() { Articles() = Fresh(); }

}  // namespace programs::articles
