/*
 * Prints the article list by giving a file walk three callbacks: the page header, the page foot
 * and the line or lines of the record just read. The walk and the callbacks share one record
 * buffer and one ArticleListPrint, which carries the layout, the date and the running stock value
 * from page to page. The supplier file must be on key 0 before the walk starts, because layout 2
 * looks up a supplier for each article.
 */
#include "programs/articles/article_print.h"

#include <array>
#include <string>

#include "programs/articles/article_list.h"
#include "programs/articles/article_state.h"
#include "shared/mask/fields.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/supplier_file.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/date_time.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"

namespace programs::articles {

using records::ArticleRecord;

namespace {

constexpr std::int16_t kPageLines = 58;
constexpr int kOutputParameter = params::kArticleParameterBase + params::ListOutputParameter;
constexpr std::size_t kLineWidth = 78;
const std::string kRule(kLineWidth, '\xC4');

// The column headings of layouts 1-4.
const std::array<std::string, kLayoutCount> kHeadings = {
    "Nummer     Bezeichung" + std::string(28, ' ') + "Lagerbestand Einheit       Vk",
    "Best.-Nr.  Lieferant" + std::string(29, ' ') + "Lagerbestand Einheit       Ek",
    "Nummer     Bezeichung" + std::string(25, ' ') + "Lagerbestand        Ek Lagerwert",
    "Best.-Nr.  Bestell-Bezeichnung" + std::string(15, ' ') + "Lagerbestand        Ek  Lagerwert",
};

std::string Number(double value, int width) { return tools::FixedPointText(value, width, 2); }

class ArticleListPrint {
 public:
  // The date is read once, so every page carries the same one even when printing runs past
  // midnight. The buffer has room for six characters and no closing zero, so its size is passed
  // along.
  ArticleListPrint(tools::PrintPage& page, std::int16_t layout) : page_(page), layout_(layout) {
    std::array<char, 6> date{};
    tools::ShortDateText(date);
    date_ = mask::FormatDate6(std::string_view(date.data(), date.size()));
  }

  // Layout 2 takes one line an article, the others two. With a 10-character number and a
  // 6-character unit, layout 1 makes 10+1+39+1+10+1+6+1+9 = 78, the width of the rules; a column
  // changed here has to change in kHeadings too.
  void Article(const ArticleRecord& a) {
    const double stock = a.Value(ArticleRecord::kStock);
    const double purchase = a.Value(ArticleRecord::kPurchasePrice);
    const std::string indent(11, ' ');
    switch (layout_) {
      case 2: {
        bool found = false;
        // The flag is not looked at: a supplier that is not on file prints with name and town
        // blank.
        const std::string supplier = SupplierNameAndTown(a.Get(ArticleRecord::kSupplier), found);
        page_.Line(a.Text(ArticleRecord::kOrderNumber) + " " + tools::FitText(supplier, 39) + " " +
                   Number(stock, 10) + " " + a.Text(ArticleRecord::kUnit) + " " + Number(purchase, 9));
        break;
      }
      case 3:
      case 4: {
        const bool byOrder = layout_ == 4;
        // Adds the product itself, not its two-decimal text: 4 pieces at 2.50 raise the total by
        // 10.00. The other layouts leave total_ at 0.
        total_ += stock * purchase;
        page_.Line(a.Text(byOrder ? ArticleRecord::kOrderNumber : ArticleRecord::kNumber) + " " +
                   a.Text(byOrder ? ArticleRecord::kOrderDescription : ArticleRecord::kDescription).substr(0, 35) +
                   " " + Number(stock, 10) + " " + Number(purchase, 9) + " " + Number(stock * purchase, 10));
        page_.Line(indent +
                   a.Text(byOrder ? ArticleRecord::kOrderDescription2 : ArticleRecord::kDescription2).substr(0, 35) +
                   " ");
        break;
      }
      default:
        page_.Line(a.Text(ArticleRecord::kNumber) + " " + a.Text(ArticleRecord::kDescription).substr(0, 39) + " " +
                   Number(stock, 10) + " " + a.Text(ArticleRecord::kUnit) + " " +
                   Number(a.Value(ArticleRecord::kSalesPrice), 9));
        page_.Line(indent + a.Text(ArticleRecord::kDescription2).substr(0, 39) + " ");
        break;
    }
  }

  void Header(tools::PrintPage& p) {
    p.Line("Artikelstamm  " + tools::FitText(tools::CompanyName(), 30) + std::string(6, ' ') + "Stand: " + date_ +
           std::string(5, ' ') + "Seite " + tools::IntToText(p.PageNumber(), 2));
    p.Line(kRule);
    // Layouts count from 1 and headings from 0, so layout_ must lie in 1 to 4.
    p.Line(kHeadings[static_cast<std::size_t>(layout_ - 1)]);
    p.Line(kRule);
    // The total so far is carried over, which is 0.00 before the first article. The literal is
    // split because "b" and "e" are hex digits and would otherwise be read as part of the \x9A
    // escape.
    if (ShowsStockValue()) p.Line(std::string(55, ' ') + "\x9A" "bertrag : " + Number(total_, 12), false);
  }

  void Foot(tools::PrintPage& p) {
    p.Line(kRule, false);
    // Layouts without a stock value print an empty line here, so the foot has two lines in every
    // layout; neither counts towards the page length.
    p.Line(ShowsStockValue() ? std::string(47, ' ') + "Summe Lagerwert : " + Number(total_, 12) : "", false);
  }

 private:
  bool ShowsStockValue() const { return layout_ == 3 || layout_ == 4; }

  tools::PrintPage& page_;
  std::int16_t layout_;
  std::string date_;
  double total_ = 0;
};

// Every article in the list order; the empty list ends its page as any
// printed list does, the pages of articles with the page end and CR LF.
void PrintArticles(tools::PrintPage& page) {
  ArticleRecord article;
  ArticleListPrint list(page, Articles().listLayout);
  reports::PrintFileList(page, {.unit = records::ArticleUnit(),
                                .record = article.bytes,
                                .emptyLine = "Keine Eintr\x84ge im Artikelstamm gefunden ",
                                .header = [&list](tools::PrintPage& p) { list.Header(p); },
                                .foot = [&list](tools::PrintPage& p) { list.Foot(p); },
                                .printRecord = [&] { list.Article(article); },
                                .pagesEndWithLineEnd = true});
}

}  // namespace

void PrintArticleList() {
  records::SupplierUnit().SetKeyNumber(0);
  reports::PrintToListOutput(Articles().listOutputName, kPageLines, PrintArticles, kOutputParameter);
}

}  // namespace programs::articles
