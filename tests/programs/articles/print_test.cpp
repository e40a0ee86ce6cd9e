// The printed article lists against their golden files (CP437, CR LF), the
// output prompt's Ctrl-F2 and the stock value.
#include <string>

#include "article_fixture.h"
#include "programs/articles/article_print.h"
#include "programs/articles/article_state.h"
#include "programs/articles/stock_value.h"
#include "platform/recordengine/recordengine.h"
#include "support/record_calls.h"

namespace programs::articles::test {
namespace {

class ArticlePrintTest : public ArticleTest {
 protected:
  void SetUp() override {
    ArticleTest::SetUp();
    SetParameter(19, "B\x81robedarf Sommer GmbH");
    SetParameter(63, "liste.txt");
    AddSupplier(70001, "  Papier Nord GmbH", "Hamburg");
  }
  void AddSample() {
    AddArticles({{"10-1001", "Kopierpapier A4, 80 g/m\xFD", 2.35, 4.49, 70001, 340, "Pack", "500 Blatt, wei\xE1",
                  "KP-80-500", "Kopierpapier A4 80g hochwei\xE1", "5 Pack = 1 Karton"},
                 {"20-2001", "Ordner A4, 8 cm R\x81" "cken", 1.45, 2.99, 7, 210, "St\x81" "ck", "Kunststoff, blau",
                  "O-80-BL", "Ordner 80mm blau"},
                 {"30-3001", "Kugelschreiber", 0.12, 0.99, 0, -3.5, "St\x81" "ck", "", "", "", ""},
                 {"40-4001", "Aktenvernichter mit einer Bezeichnung, die", 1234567.891, 2000000, 70001, 12.345,
                  "St\x81" "ck", "l\x84nger ist als die Spalte des Ausdrucks", "AV-1", "Aktenvernichter", ""}});
  }
  std::string PrintedList(const std::string& script = "F5 Enter") {
    std::filesystem::remove(dir_ / "liste.txt");
    EXPECT_FALSE(Run(script));
    return dir_.Read("liste.txt");
  }
};

TEST_F(ArticlePrintTest, EveryLayoutWithAMissingSupplierInLayoutTwo) {
  AddSample();
  for (int layout = 1; layout <= 4; ++layout) {
    SetParameter(61, layout);
    ExpectGolden("articles_layout" + std::to_string(layout) + ".txt", PrintedList());
  }
}

TEST_F(ArticlePrintTest, LayoutThreeOverTwoPagesCarriesTheStockValueOver) {
  std::vector<std::string> numbers;
  std::vector<Article> articles;
  for (int i = 1; i <= 60; ++i) numbers.push_back("A-" + std::to_string(100 + i));
  for (int i = 0; i < 60; ++i)
    articles.push_back({numbers[static_cast<std::size_t>(i)].c_str(), "Artikel", 1.5, 3, 0, static_cast<double>(i + 1)});
  AddArticles(articles);
  SetParameter(61, 3);
  ExpectGolden("articles_two_pages.txt", PrintedList());
}

// An empty file shows the empty-list prompt, so the list and the stock
// value are called as the list calls them.
TEST_F(ArticlePrintTest, EmptyFileIsOneLineAndThePageEndAndNoStockValue) {
  ResetAllModules();
  ASSERT_EQ(mask::OpenMaskFile("QDMODAR.MSK"), 0);
  ASSERT_TRUE(records::ArticleUnit().OpenFile());
  ASSERT_TRUE(records::SupplierUnit().OpenFile());
  Articles().listOutputName = "liste.txt";
  headless::SetScript("Enter");
  PrintArticleList();
  ExpectGolden("articles_empty.txt", dir_.Read("liste.txt"));
  headless::SetScript("");
  EXPECT_THROW(ShowStockValue(), platform::console::ScriptExhausted);
  EXPECT_EQ(Cells(10, 41, 14), "          0.00");
  EXPECT_EQ(Cells(11, 41, 14), "          0.00");
}

TEST_F(ArticlePrintTest, CtrlF2KeepsTheOutputNameAndThePromptStays) {
  AddSample();
  EXPECT_FALSE(Run("F5 Ctrl-E \"PRN\" Ctrl-F2"));
  EXPECT_TRUE(ScreenHas("Ausgabe auf"));
  EXPECT_EQ(Parameter(63), "PRN");
  EXPECT_FALSE(Run("F5"));
  EXPECT_EQ(Cells(11, 29, 4), "PRN ");
}

TEST_F(ArticlePrintTest, EscInThePromptPrintsNothing) {
  AddSample();
  EXPECT_FALSE(Run("F5 Esc"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "liste.txt"));
}

// Esc uses no name: after an emptied name and Esc the list and the entry
// screen's hardcopy offer the last name used.
TEST_F(ArticlePrintTest, EscAfterAnEmptiedNameOffersTheLastNameUsed) {
  AddSample();
  for (const char* next : {"F5", "Enter F5"}) {
    SCOPED_TRACE(next);
    EXPECT_FALSE(Run(std::string("F5 Ctrl-E \"ALT.TXT\" Enter F5 Ctrl-E Esc ") + next));
    EXPECT_TRUE(ScreenHas("Ausgabe auf"));
    EXPECT_TRUE(ScreenHas("ALT.TXT"));
  }
}

TEST_F(ArticlePrintTest, StockValueAtPurchaseAndSalesPrices) {
  AddArticles({{"1", "a", 2.35, 4.49, 0, 340}, {"2", "b", 1.45, 2.99, 0, 210}, {"3", "c", 1, 2, 0, -1}});
  EXPECT_FALSE(Run("F9"));
  EXPECT_EQ(Cells(10, 41, 14), "       1102.50");  // 799 + 304.50 - 1
  EXPECT_EQ(Cells(11, 41, 14), "       2152.50");  // 1526.60 + 627.90 - 2
}

// A read that fails in the middle of the file ends the list and the stock
// value with the status box; neither is finished as if it were complete.
TEST_F(ArticlePrintTest, FailedReadEndsTheListAndTheStockValueWithTheStatusBox) {
  AddArticles({{"1", "a", 1, 2, 0, 10}, {"2", "b", 1, 2, 0, 20}, {"3", "c", 1, 2, 0, 30}, {"4", "d", 1, 2, 0, 40}});
  SetParameter(61, 3);
  {
    testsupport::RecordCallWatch calls;
    // The list reads four next articles (the last finds the end); the print's second fails.
    calls.FailCall(6, platform::recordengine::kStatusIoError, platform::recordengine::kOpGetNext);
    const std::string printed = PrintedList("F5 Enter Esc");
    EXPECT_NE(printed.find("     20.00"), std::string::npos);
    EXPECT_EQ(printed.find("     30.00"), std::string::npos);
    EXPECT_EQ(printed.find("Summe Lagerwert"), std::string::npos);
    EXPECT_EQ(ToneCount(), 1u);
    EXPECT_TRUE(Line(6).find("1 ") != std::string::npos);  // back in the list
  }
  {
    testsupport::RecordCallWatch calls;
    calls.FailCall(6, platform::recordengine::kStatusIoError, platform::recordengine::kOpGetNext);
    // The key after the status box is the last: the stock value does not wait for another.
    EXPECT_FALSE(Run("F9 Esc"));
    EXPECT_EQ(ToneCount(), 1u);
    EXPECT_FALSE(ScreenHas("zu Einkaufspreisen"));
  }
}

}  // namespace
}  // namespace programs::articles::test
