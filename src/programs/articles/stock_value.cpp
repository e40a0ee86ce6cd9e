/*
 * Adds up the stock value of all articles at both prices and shows the sums while they grow. The
 * sums are kept as doubles and copied into the bound Real48 fields at each draw. Only a walk that
 * reached the end of the file waits for a key.
 */
#include "programs/articles/stock_value.h"

#include "platform/real48/real48.h"
#include "programs/articles/article_walk.h"
#include "shared/mask/mask.h"
#include "shared/records/article_file.h"
#include "shared/tools/walk_progress.h"

namespace programs::articles {

using platform::real48::Real48;
using records::ArticleRecord;

namespace {

constexpr std::int16_t kStockValueMask = 18;
constexpr std::int16_t kStopQuestion = 13;

}  // namespace

void ShowStockValue() {
  Real48 purchaseShown{};
  Real48 salesShown{};
  double purchase = 0;
  double sales = 0;
  mask::ShowMask(kStockValueMask);
  mask::BindField(1, purchaseShown);
  mask::BindField(2, salesShown);
  // The sums grow on the screen as the articles are added up.
  tools::WalkProgress progress(
      [&](std::uint64_t) {
        purchaseShown = Real48::FromDouble(purchase);
        salesShown = Real48::FromDouble(sales);
        mask::DisplayFields(0);
      },
      kStopQuestion, 'J');
  ArticleRecord article;
  for (bool found = ReadArticle(records::kGetFirst, article); found; found = ReadArticle(records::kGetNext, article)) {
    // The step comes before the article is added, so a draw made here does not yet include it.
    if (!progress.Step()) return;
    const double stock = article.Value(ArticleRecord::kStock);
    purchase += stock * article.Value(ArticleRecord::kPurchasePrice);
    sales += stock * article.Value(ArticleRecord::kSalesPrice);
  }
  // Brings the last articles into the shown sums; an empty file shows zero for both.
  progress.DrawNow();
  if (!ArticleWalkComplete()) return;
  mask::WaitForAnyKey();
}

}  // namespace programs::articles
