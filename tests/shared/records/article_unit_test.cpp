// The article unit: its keys and the stock change invoicing makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records_fixture.h"
#include "shared/records/article_file.h"

namespace {

using records::ArticleRecord;

// Clearing comes first, so fields not set here are blank or zero. The result serves as a record to
// insert and also as the search value for a get.
ArticleRecord Article(const char* number, const char* description, std::int32_t supplier, double stock) {
  ArticleRecord rec;
  records::ArticleUnit().ClearRecord(rec);
  rec.SetText(ArticleRecord::kNumber, number);
  rec.SetText(ArticleRecord::kDescription, description);
  rec.Set(ArticleRecord::kSupplier, supplier);
  rec.SetValue(ArticleRecord::kStock, stock);
  return rec;
}

class ArticleUnitTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    CreateAllFiles();
    ASSERT_TRUE(records::ArticleUnit().OpenFile());
    // The three keys each give another order for these records. The small "o" of "ordner" matters:
    // by character code it would sort behind "Papier", without case it comes before it.
    for (ArticleRecord rec : {Article("20-1", "ordner", 7, 10), Article("10-1", "Papier", 3, 0.1),
                              Article("30-1", "Ablage", 3, 2)})
      ASSERT_TRUE(records::ArticleUnit().InsertRecord(rec));
  }
  static std::vector<std::string> Walk(std::int16_t key) {
    records::ArticleUnit().SetKeyNumber(key);
    std::vector<std::string> numbers;
    ArticleRecord rec;
    // Operation 12 starts at the first record of the chosen key and 6 goes on to the next, until a
    // get fails at the end.
    for (bool found = records::ArticleUnit().GetRecord(12, rec); found; found = records::ArticleUnit().GetRecord(6, rec))
      numbers.push_back(rec.Text(ArticleRecord::kNumber).substr(0, 4));
    return numbers;
  }
};

TEST_F(ArticleUnitTest, ClearedRecordIsBlanksWithZeroNumbers) {
  ArticleRecord rec;
  records::ArticleUnit().ClearRecord(rec);
  EXPECT_EQ(rec.Text(ArticleRecord::kUnit), "      ");
  EXPECT_EQ(rec.Get(ArticleRecord::kSupplier), 0);
  EXPECT_TRUE(rec.Get(ArticleRecord::kStock).IsZero());
  EXPECT_TRUE(rec.Get(ArticleRecord::kPurchasePrice).IsZero());
  EXPECT_EQ(rec.bytes[0], ' ');
}

TEST_F(ArticleUnitTest, ThreeOrdersNumberDescriptionWithoutCaseAndSupplier) {
  EXPECT_EQ(Walk(records::kArticleNumberKey), (std::vector<std::string>{"10-1", "20-1", "30-1"}));
  EXPECT_EQ(Walk(records::kArticleDescriptionKey), (std::vector<std::string>{"30-1", "20-1", "10-1"}));
  // Articles 10-1 and 30-1 share supplier 3, so this key has to accept duplicates.
  EXPECT_EQ(Walk(records::kArticleSupplierKey), (std::vector<std::string>{"10-1", "30-1", "20-1"}));
}

TEST_F(ArticleUnitTest, DuplicateNumberIsRefusedWithTheStatusBox) {
  // The refused insert shows a box that waits for a key; "A" closes it.
  platform::console::headless::SetScript("A");
  ArticleRecord rec = Article("10-1", "noch einmal", 0, 0);
  EXPECT_FALSE(records::ArticleUnit().InsertRecord(rec));
  EXPECT_EQ(records::ArticleUnit().LastStatus(), 5);
  EXPECT_EQ(ToneCount(), 1u);
}

TEST_F(ArticleUnitTest, StockChangeAddsExactlyAndKeepsTheKeyNumber) {
  records::ArticleUnit().SetKeyNumber(records::kArticleDescriptionKey);
  ArticleRecord rec;
  ASSERT_TRUE(records::ChangeArticleStock("10-1", 0.2, rec));
  // In binary 0.1 + 0.2 is not quite 0.3. The expected sum goes through the same field, so both
  // sides are rounded alike.
  EXPECT_EQ(rec.Value(ArticleRecord::kStock), Article("", "", 0, 0.1 + 0.2).Value(ArticleRecord::kStock));
  // The article is found by its number, yet the caller's description key must still be chosen
  // afterwards.
  EXPECT_EQ(records::ArticleUnit().KeyNumber(), records::kArticleDescriptionKey);
  ASSERT_TRUE(records::ChangeArticleStock("20-1", -3, rec));
  // Key 0 is the number order. The record is read again from the file to show that 10 - 3 = 7 was
  // stored and not only returned in rec.
  records::ArticleUnit().SetKeyNumber(0);
  ArticleRecord stored = Article("20-1", "", 0, 0);
  ASSERT_TRUE(records::ArticleUnit().GetRecord(5, stored));
  EXPECT_EQ(stored.Value(ArticleRecord::kStock), 7.0);

  // An unknown number returns false and leaves a blank record, not the data of the article changed
  // before.
  EXPECT_FALSE(records::ChangeArticleStock("99-9", 1, rec));
  EXPECT_EQ(rec.Text(ArticleRecord::kNumber), std::string(10, ' '));
}

}  // namespace
