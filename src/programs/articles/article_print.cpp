#include "programs/articles/article_print.h"

#include <array>
#include <string>

#include "programs/articles/article_list.h"
#include "programs/articles/article_state.h"
#include "programs/articles/article_walk.h"
#include "shared/mask/fields.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/article_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/date_time.h"
#include "shared/tools/list_output.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"

namespace programs::articles {

using records::ArticleRecord;

namespace {

constexpr std::int16_t kStopQuestion = 13;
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
  ArticleListPrint(tools::PrintPage& page, std::int16_t layout) : page_(page), layout_(layout) {
    std::array<char, 6> date{};
    tools::ShortDateText(date);
    date_ = mask::FormatDate6(std::string_view(date.data(), date.size()));
    page_.SetHeader([this](tools::PrintPage& p) { Header(p); });
    page_.SetFoot([this](tools::PrintPage& p) { Foot(p); });
    page_.EndFinishedPagesWithLineEnd();
  }

  void Article(const ArticleRecord& a) {
    const double stock = a.Value(ArticleRecord::kStock);
    const double purchase = a.Value(ArticleRecord::kPurchasePrice);
    const std::string indent(11, ' ');
    switch (layout_) {
      case 2: {
        bool found = false;
        const std::string supplier = SupplierNameAndTown(a.Get(ArticleRecord::kSupplier), found);
        page_.Line(a.Text(ArticleRecord::kOrderNumber) + " " + tools::FitText(supplier, 39) + " " +
                   Number(stock, 10) + " " + a.Text(ArticleRecord::kUnit) + " " + Number(purchase, 9));
        break;
      }
      case 3:
      case 4: {
        const bool byOrder = layout_ == 4;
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

 private:
  bool ShowsStockValue() const { return layout_ == 3 || layout_ == 4; }

  void Header(tools::PrintPage& p) {
    p.Line("Artikelstamm  " + tools::FitText(tools::CompanyName(), 30) + std::string(6, ' ') + "Stand: " + date_ +
           std::string(5, ' ') + "Seite " + tools::IntToText(p.PageNumber(), 2));
    p.Line(kRule);
    p.Line(kHeadings[static_cast<std::size_t>(layout_ - 1)]);
    p.Line(kRule);
    if (ShowsStockValue()) p.Line(std::string(55, ' ') + "\x9A" "bertrag : " + Number(total_, 12), false);
  }

  void Foot(tools::PrintPage& p) {
    p.Line(kRule, false);
    p.Line(ShowsStockValue() ? std::string(47, ' ') + "Summe Lagerwert : " + Number(total_, 12) : "", false);
  }

  tools::PrintPage& page_;
  std::int16_t layout_;
  std::string date_;
  double total_ = 0;
};

}  // namespace

void PrintArticleList() {
  ArticleState& s = Articles();
  records::SetSupplierKeyNumber(0);
  tools::ListOutput output;
  if (tools::OpenListOutput(s.listOutputName, output, mask::kOutputPromptMask, mask::kOutputErrorMask, kOutputParameter) !=
      tools::kListOutputOpen)
    return;
  tools::PrintPage page(output, s.listOutputName, kPageLines);
  page.Write(tools::PrinterInitString());
  ArticleRecord article;
  if (!ReadArticle(records::kGetFirst, article)) {
    if (ArticleWalkComplete())
      tools::PrintEmptyList(page, "Keine Eintr\x84ge im Artikelstamm gefunden ");
    else
      page.Close();
    return;
  }
  ArticleListPrint list(page, s.listLayout);
  tools::PrintRecords(
      page, kStopQuestion, 'J', [&] { list.Article(article); }, [&] { return ReadArticle(records::kGetNext, article); },
      ArticleWalkComplete);
}

}  // namespace programs::articles
