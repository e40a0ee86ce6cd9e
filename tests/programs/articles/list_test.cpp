// The article list: layouts, orders, parameters, the search and type-ahead.
#include <string>

#include "article_fixture.h"

namespace programs::articles::test {
namespace {

constexpr int kFirstRow = 6;        // screen row of list row 1
constexpr int kFirstColumn = 2;     // Nummer or Best.-Nr.
constexpr int kSecondColumn = 14;   // Bezeichnung, supplier or order description

class ArticleListTest : public ArticleTest {
 protected:
  void SetUp() override {
    ArticleTest::SetUp();
    AddSupplier(70001, "  Papier Nord GmbH ", "Hamburg");
    AddArticles({{"10-1", "Papier", 2.35, 4.49, 70001, 340, "Pack", "", "KP-80"},
                 {"20-1", "Ordner", 1.45, 2.99, 7, 210, "St\x81" "ck", "", "O-80"},
                 {"30-1", "Ablage", 3, 5, 0, 2}});
  }
  static std::string Number(int row) { return Cells(kFirstRow + row - 1, kFirstColumn, 10); }
  // A fill from the article found that reaches the end of the file shows
  // the last rows of the order, the highlight on that article.
  static std::string HighlightedNumber() { return Number(HighlightedRow()); }
};

TEST_F(ArticleListTest, FourLayoutsInTurnKeepTheHighlightedRow) {
  EXPECT_FALSE(Run("Down"));
  EXPECT_EQ(Number(1), "10-1      ");
  EXPECT_EQ(Cells(kFirstRow, kSecondColumn, 6), "Papier");
  EXPECT_EQ(Cells(kFirstRow, 48, 10), "    340.00");
  EXPECT_EQ(Cells(kFirstRow, 68, 10), "      4.49");
  EXPECT_EQ(HighlightedRow(), 2);

  EXPECT_FALSE(Run("Down F10"));
  EXPECT_EQ(Number(1), "KP-80     ");
  EXPECT_EQ(Cells(kFirstRow, kSecondColumn, 26), "Papier Nord GmbH - Hamburg");
  EXPECT_EQ(Cells(kFirstRow + 1, kSecondColumn, 2), "? ");  // supplier 7 is not on file
  EXPECT_EQ(Cells(kFirstRow + 2, kSecondColumn, 2), "  ");  // no supplier
  EXPECT_EQ(Cells(kFirstRow, 68, 10), "      2.35");

  EXPECT_FALSE(Run("Down F10 F10"));
  EXPECT_EQ(Cells(kFirstRow, 68, 11), "     799.00");  // 340 x 2.35

  EXPECT_FALSE(Run("Down F10 F10 F10 F10"));
  EXPECT_EQ(Number(1), "10-1      ");
  EXPECT_EQ(HighlightedRow(), 2);
}

TEST_F(ArticleListTest, LayoutAndOrderOutOfRangeCountAsTheirDefaults) {
  SetParameter(61, 9);
  SetParameter(62, 5);
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Number(1), "10-1      ");
  EXPECT_EQ(Cells(kFirstRow, kSecondColumn, 6), "Papier");

  SetParameter(61, 4);
  SetParameter(62, 1);
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Number(1), "          ");  // the order number of "Ablage", first by description
  EXPECT_EQ(Number(2), "O-80      ");
}

TEST_F(ArticleListTest, SortOrderChoiceAndEsc) {
  EXPECT_FALSE(Run("F7 Down Enter"));
  EXPECT_EQ(Number(1), "30-1      ");  // Ablage, Ordner, Papier
  EXPECT_EQ(Number(3), "10-1      ");
  EXPECT_FALSE(Run("F7 Down Down Enter"));  // supplier order: 0, 7, 70001
  EXPECT_EQ(Number(1), "30-1      ");
  EXPECT_EQ(Number(2), "20-1      ");
  EXPECT_FALSE(Run("F7"));
  EXPECT_TRUE(ScreenHas("Esc   = zurück"));
  EXPECT_FALSE(Run("Down F7 Down Esc"));
  EXPECT_EQ(Number(1), "10-1      ");
  EXPECT_EQ(HighlightedRow(), 2);
}

TEST_F(ArticleListTest, TypedCharacterOpensTheSearchWithIt) {
  EXPECT_FALSE(Run(""));
  EXPECT_TRUE(ScreenHas("Buchstabe/Ziffer = Suche"));  // the list's hint names both
  EXPECT_FALSE(Run("\"2\""));
  EXPECT_TRUE(ScreenHas("Artikel suchen"));
  EXPECT_EQ(Cells(10, 26, 10), "2         ");
  EXPECT_EQ(Cells(10, 10, 1), "»");

  EXPECT_FALSE(Run("\"2\" Enter"));
  EXPECT_EQ(HighlightedNumber(), "20-1      ");
}

TEST_F(ArticleListTest, SearchByDescriptionBeyondTheLastStartsAtTheFirstWithABeep) {
  EXPECT_FALSE(Run("Alt-S Down \"zz\" Enter"));
  EXPECT_EQ(Number(1), "30-1      ");  // first by description
  EXPECT_EQ(ToneCount(), 1u);
  // The order stays the one searched: typing starts the next search in its field.
  EXPECT_FALSE(Run("Alt-S Down \"zz\" Enter \"o\" Enter"));
  EXPECT_EQ(Number(1), "30-1      ");
  EXPECT_EQ(HighlightedNumber(), "20-1      ");
}

TEST_F(ArticleListTest, SearchBySupplierSteppedWithPageKeys) {
  AddSupplier(70002, "Zweiter", "Berlin");
  // PgDn from 0 is the first supplier; its articles come first.
  EXPECT_FALSE(Run("Alt-S Down Down PgDn Enter"));
  EXPECT_EQ(Number(1), "30-1      ");  // supplier order: 0, 7, 70001
  EXPECT_EQ(HighlightedNumber(), "10-1      ");
  EXPECT_EQ(ToneCount(), 0u);
}

// A stock receipt changes only the screen's article until it is saved:
// after Esc the row still shows the stored stock, after F2 the new one.
TEST_F(ArticleListTest, RowAfterTheEntryScreenShowsTheArticleAsStored) {
  const struct {
    const char* leave;
    const char* stock;
  } kCases[] = {{"Esc", "    340.00"}, {"F2", "    352.50"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.leave);
    EXPECT_FALSE(Run(std::string("Enter F9 \"12.5\" Enter ") + c.leave));
    EXPECT_EQ(Number(1), "10-1      ");
    EXPECT_EQ(Cells(kFirstRow, 48, 10), c.stock);
  }
}

TEST_F(ArticleListTest, SupplierProgramMissingIsANotice) {
  EXPECT_FALSE(Run("Alt-L"));
  EXPECT_NE(Line(24).find("QDMODLI nicht gefunden"), std::string::npos);
}

}  // namespace
}  // namespace programs::articles::test
